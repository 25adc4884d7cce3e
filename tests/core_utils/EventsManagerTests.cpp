// The string-keyed events service.
#include "../support/EngineFixture.h"

#include "core/utils/EventHandlerBase.h"
#include "core/utils/EventKeys.h"
#include "core/utils/EventsManager.h"

#include "engine/core/SceneObject.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace {
// Drives the events service, reached through `events()`, with two kinds of subscriber. `Recorder`
// is a plain handler that writes each delivery to the fixture's log and can then run a callback,
// which lets a test change subscriptions in the middle of a send. `InputListener` is a component,
// used to check what happens to subscriptions when its object is destroyed. Handlers are
// subscribed by address, so they have to stay in place while events are sent.
struct Recorder : IEventHandler {
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> onEvent;
    void OnEvent(const std::string& key, const EventParams& pars) override {
        std::string entry = name + "<" + key;
        // The pointer form of `any_cast` gives null on a type mismatch instead of throwing, so
        // parameters other than int are left out. Sending {1, 2} under "K" to "a" logs "a<K,1,2".
        for (const std::any& p : pars)
            if (const int* i = std::any_cast<int>(&p)) entry += "," + std::to_string(*i);
        log->push_back(entry);
        // Runs after the entry is logged, so the log shows this delivery even if the callback
        // changes the subscriptions.
        if (onEvent) onEvent();
    }
};

// Has no unsubscribe code of its own, so its removal on destruction has to come from outside this
// class.
class InputListener : public EventHandlerBase {
public:
    int received = 0;
    void OnEvent(const std::string&, const EventParams&) override { ++received; }
};
} // namespace

class EventsManagerTest : public EngineFixture {
protected:
    std::vector<std::string> log;
    Recorder Make(std::string name) {
        Recorder r;
        r.name = std::move(name);
        r.log = &log;
        return r;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    EventsManager& events() { return *EventsManager::Instance(); }
};

TEST_F(EventsManagerTest, SubscribeSendUnsubscribeByKey) {
    Recorder a = Make("a"), b = Make("b");
    events().Subscribe(EventKeys::GameDefaultInputDown, &a);
    events().Subscribe(EventKeys::GameDefaultInputDown, &b);
    events().Subscribe(EventKeys::GameDefaultInputUp, &b);
    // The spelled-out key must reach those who subscribed through the constant, because lookup
    // goes by text.
    events().Send("GameDefaultInputDown", {1, 2});
    events().Send("NobodyListens");
    EXPECT_EQ(Take(), (std::vector<std::string>{"a<GameDefaultInputDown,1,2", "b<GameDefaultInputDown,1,2"}));
    events().Unsubscribe(EventKeys::GameDefaultInputDown, &a);
    events().Unsubscribe(EventKeys::GameDefaultInputDown, &a); // nothing left to remove
    events().Send(EventKeys::GameDefaultInputDown);
    events().Send(EventKeys::GameDefaultInputUp);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b<GameDefaultInputDown", "b<GameDefaultInputUp"}));
}

TEST_F(EventsManagerTest, AutoUnsubscribeRemovesExactlyTheEntryThatFired) {
    Recorder h = Make("h");
    events().Subscribe("Key", &h, false);
    events().Subscribe("Key", &h, true); // the same handler, once for good and once for one event
    events().Send("Key");
    EXPECT_EQ(Take().size(), 2u);
    EXPECT_EQ(events().SubscriberCount("Key"), 1);
    // Two sends yield two entries in total, one each from the permanent subscription. Removing by
    // handler alone would have dropped both entries after the first send.
    events().Send("Key");
    events().Send("Key");
    EXPECT_EQ(Take().size(), 2u) << "the permanent entry stays";
}

TEST_F(EventsManagerTest, AnAutoEntryAddedDuringDeliveryWaitsForTheNextEvent) {
    Recorder late = Make("late");
    Recorder first = Make("first");
    // Adds an auto entry while the same key is being delivered. Dropping all auto entries at the
    // end of the send would lose `late` before it was ever called.
    first.onEvent = [&] { events().Subscribe("FatalityFinish", &late, true); };
    events().Subscribe("FatalityFinish", &first, true);
    events().Send("FatalityFinish");
    EXPECT_EQ(Take(), (std::vector<std::string>{"first<FatalityFinish"}));
    EXPECT_EQ(events().SubscriberCount("FatalityFinish"), 1); // late kept, first gone
    // This send fires `late` and removes it, so the next one reaches nobody and only one entry is
    // logged.
    events().Send("FatalityFinish");
    events().Send("FatalityFinish");
    EXPECT_EQ(Take(), (std::vector<std::string>{"late<FatalityFinish"}));
}

TEST_F(EventsManagerTest, HandlersUnsubscribedDuringDeliveryAreNotCalled) {
    Recorder a = Make("a"), b = Make("b");
    a.onEvent = [&] { events().Unsubscribe("K", &b); };
    // `a` must be subscribed first: handlers are called in order, and its callback has to run
    // before the turn of `b`.
    events().Subscribe("K", &a);
    events().Subscribe("K", &b);
    events().Send("K");
    EXPECT_EQ(Take(), (std::vector<std::string>{"a<K"}));
}

TEST_F(EventsManagerTest, ADestroyedHandlerComponentLeavesEveryKey) {
    auto* object = engine::SceneObject::Create("Listener");
    auto* listener = object->AddComponent<InputListener>();
    events().Subscribe(EventKeys::GameDefaultInputDown, listener);
    // A second key shows that destruction clears the listener from each list it is in, not just
    // one.
    events().Subscribe(EventKeys::GameDefaultInputUp, listener);
    events().Send(EventKeys::GameDefaultInputDown);
    EXPECT_EQ(listener->received, 1);
    engine::DestroyImmediate(object);
    EXPECT_EQ(events().SubscriberCount(EventKeys::GameDefaultInputDown), 0);
    EXPECT_EQ(events().SubscriberCount(EventKeys::GameDefaultInputUp), 0);
    events().Send(EventKeys::GameDefaultInputUp); // would call a dead handler otherwise
}
