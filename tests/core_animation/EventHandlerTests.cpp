// Animation event handlers: first matching entry, exact keys, groups and
// combinations of any handler, and a combination that holds itself.
#include "AnimatorUtilsFixture.h"

#include "core/animation/AnimationEventKeys.h"
#include "core/animation/AnimationGroupEventHandler.h"
#include "core/animation/AnimationKeysEventHandler.h"
#include "core/animation/AnimationSoundsEventHandler.h"
#include "core/animation/CombineAnimationEventHandler.h"

#include "engine/data/Template.h"

using engine::LogLevel;
using engine::SceneObject;

// Both clip keys fall inside the 0.3 s played. "Finish" fits two entries, but only the first one's
// event goes out, so one name is heard. The "finish" entry differs in case and stays silent, and
// "Unknown" fits no entry and sends nothing.
TEST_F(AnimatorUtilsTest, KeysHandlerSendsTheEventOfTheFirstEntryWithExactlyThatKey) {
    KeyListener listener;
    // Every event the entries could send is subscribed, so a wrong match would show up in heard
    // instead of passing unnoticed.
    for (const char* key : {AnimationEventKeys::FatalityFinish, "Second", "Lower"})
        EventsManager::Instance()->Subscribe(key, &listener);
    auto* object = SceneObject::Create("FinishingSequence");
    auto* handler = object->AddComponent<AnimationKeysEventHandler>();
    handler->_infos = {{"Finish", AnimationEventKeys::FatalityFinish}, {"Finish", "Second"}, {"finish", "Lower"}};
    Animate(object, KeysAt({{0.1f, "Finish"}, {0.2f, "Unknown"}}));
    Frames(18); // 0.3 s
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"FatalityFinish"}));
    // The listener is a local, so it has to leave the event manager before the test returns.
    EventsManager::Instance()->UnsubscribeAll(&listener);
}

TEST_F(AnimatorUtilsTest, SoundsHandlerPlaysTheSoundOfTheFirstMatchingEntry) {
    auto* object = SceneObject::Create("Fighter");
    auto* handler = object->AddComponent<AnimationSoundsEventHandler>();
    handler->_eventInfos = {{"Step", "footstep_a"}, {"Step", "footstep_b"}};
    Animate(object, KeysAt({{0.1f, "Step"}, {0.2f, "step"}}));
    // The capture opens after the set-up, so the counts below cover only what is logged while the
    // clip plays.
    engine::LogCapture log;
    Frames(18);
    // No clips are loaded here, so the sound service names what it was asked for.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing sound footstep_a"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "footstep_b"));
    // One error in all means one sound was asked for: the second "Step" entry was passed over, and
    // the lower-case "step" key at 0.2 s matched nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Runs the same check on the group (false) and the combination (true), which take the same handler
// list through different fields.
TEST_F(AnimatorUtilsTest, GroupsAndCombinationsPassTheKeyToEveryHandlerInOrder) {
    for (bool combine : {false, true}) {
        std::vector<std::string> order;
        auto* first = SceneObject::Create("First")->AddComponent<RecordingHandler>();
        auto* second = SceneObject::Create("Second")->AddComponent<RecordingHandler>();
        // Both recorders append to one vector, because separate lists could not show the order of
        // calls between handlers.
        first->shared = second->shared = &order;
        // Any kind of handler may be held: here a keys handler as well.
        KeyListener listener;
        EventsManager::Instance()->Subscribe("Sent", &listener);
        auto* keys = SceneObject::Create("Keys")->AddComponent<AnimationKeysEventHandler>();
        keys->_infos = {{"Go", "Sent"}};

        auto* object = SceneObject::Create("Hub");
        // The first recorder is listed twice on purpose: a handler is called once for each place
        // it holds, which gives First, Second, First. The keys handler writes nothing to order, so
        // its call is checked through the listener instead.
        std::vector<AnimationEventHandler*> list = {first, second, first, keys};
        if (combine) object->AddComponent<CombineAnimationEventHandler>()->_eventHandlers = list;
        else object->AddComponent<AnimationGroupEventHandler>()->_handlers = list;
        Animate(object, KeysAt({{0.05f, "Go"}}));
        Frames(6);
        EXPECT_EQ(order, (std::vector<std::string>{"First:Go", "Second:Go", "First:Go"})) << "combine " << combine;
        EXPECT_EQ(listener.heard.size(), 1u);
        EventsManager::Instance()->UnsubscribeAll(&listener);
        // The hub goes at once, so that the group of the first round is not still playing during
        // the second.
        engine::DestroyImmediate(object);
    }
}

// Takes the template route: the first reference resolves to the handler that holds the list, so
// instantiating drops that entry and keeps the child.
TEST_F(AnimatorUtilsTest, CombinationListingItselfIsRefusedWithAnError) {
    auto doc = nlohmann::json::parse(R"({"name": "Fx", "components": [
        {"type": "CombineAnimationEventHandler", "fields": {"_eventHandlers": [{"ref": ""}, {"ref": "Child"}]}}],
        "children": [{"name": "Child", "components": [{"type": "RecordingHandler"}]}]})");
    engine::Template tmpl(doc, "fx.json");
    // The capture must be open before Instantiate, since the error is logged there and not when a
    // key arrives.
    engine::LogCapture log;
    SceneObject* fx = engine::Instantiate(tmpl);
    ASSERT_TRUE(fx);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "CombineAnimationEventHandler on 'Fx(Clone)': _eventHandlers[0] is the handler itself; it is left out"));
    auto* combine = fx->GetComponent<CombineAnimationEventHandler>();
    ASSERT_EQ(combine->_eventHandlers.size(), 1u);
    combine->OnEvent("Go");
    EXPECT_EQ(fx->GetTransform()->Find("Child")->GetSceneObject()->GetComponent<RecordingHandler>()->keys,
              (std::vector<std::string>{"Go"}));
    // Still one error after the key was passed on: with the entry gone from the list, the call has
    // nothing more to report.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// The loop spans two objects, so neither list names its own holder. The key goes from the
// combination to the group, then to the leaf, then back to the combination, which logs the error
// and stops there. The leaf stands before the loop in the list and hears the key once.
TEST_F(AnimatorUtilsTest, LoopThroughAGroupIsCutWithAnErrorNotRecursion) {
    auto* combine = SceneObject::Create("Combine")->AddComponent<CombineAnimationEventHandler>();
    auto* group = SceneObject::Create("Group")->AddComponent<AnimationGroupEventHandler>();
    auto* leaf = SceneObject::Create("Leaf")->AddComponent<RecordingHandler>();
    combine->_eventHandlers = {group};
    group->_handlers = {leaf, combine}; // set in code, after Awake: only the call can catch it
    engine::LogCapture log;
    combine->OnEvent("Go");
    EXPECT_EQ(leaf->keys, (std::vector<std::string>{"Go"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CombineAnimationEventHandler on 'Combine' holds itself"));
    combine->OnEvent("Again"); // the guard is released after each key
    EXPECT_EQ(leaf->keys, (std::vector<std::string>{"Go", "Again"}));
}

// A clip event reaches OnEvent only when its function name is "OnEvent"; the key then travels in
// the string parameter. Another name returns false and records nothing, which is why the list
// holds just "Hit" at the end.
TEST_F(AnimatorUtilsTest, HandlersTakeOnlyOnEventCalls) {
    auto* object = SceneObject::Create("Rig");
    auto* handler = object->AddComponent<RecordingHandler>();
    engine::AnimationEvent e;
    e.functionName = "StartAttack";
    EXPECT_FALSE(handler->OnAnimationEvent(e));
    e.functionName = "OnEvent";
    e.stringParameter = "Hit";
    EXPECT_TRUE(handler->OnAnimationEvent(e));
    EXPECT_EQ(handler->keys, (std::vector<std::string>{"Hit"}));
}
