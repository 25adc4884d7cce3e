// Designer data: bad controllers are reported with the file and the field
// and what is left still plays; parameters asked for wrongly warn once;
// animators come from templates and files.
#include "AnimatorFixture.h"

#include "engine/data/Template.h"

using engine::Animator;
using engine::LogLevel;

TEST_F(AnimatorTest, BadControllerDataNamesTheFileAndFieldAndLeavesThePieceOut) {
    struct Case {
        std::string fields;
        std::string error;
    };
    const std::string two = R"({"name": "A", "transitions": [%T%]}, {"name": "B"})";
    // t replaces the three characters %T% inside A's transition list, so it can also hold several
    // transitions joined by commas. B has none and serves as the valid target.
    auto withTransition = [&](const std::string& t, const std::string& params = "[]") {
        std::string states = two;
        states.replace(states.find("%T%"), 3, t);
        return R"({"parameters": )" + params + R"(, "layers": [{"states": [)" + states + "]}]}";
    };
    const std::string trigger = R"([{"name": "Go", "type": "Trigger"}, {"name": "f", "type": "Float"}])";
    const std::vector<Case> cases = {
        {withTransition(R"({"to": "Bee", "conditions": [{"parameter": "Go"}]})", trigger),
         "fields.layers[0].states[0].transitions[0].to: no state \"Bee\""},
        {withTransition(R"({"to": "B", "conditions": [{"parameter": "Og"}]})", trigger),
         "fields.layers[0].states[0].transitions[0].conditions[0]: no parameter \"Og\""},
        {withTransition(R"({"to": "B", "conditions": [{"parameter": "f", "mode": "Equals"}]})", trigger),
         "conditions[0]: mode Equals does not test the Float parameter \"f\""},
        {withTransition(R"({"to": "B", "conditions": [{"parameter": "Go", "mode": "IfNot"}]})", trigger),
         "mode IfNot does not test the Trigger parameter \"Go\""},
        {withTransition(R"({"to": "B"})", trigger), "transitions[0]: a transition needs conditions or an exit time"},
        {R"({"layers": [{"defaultState": "Idel", "states": [{"name": "A"}]}]})",
         "fields.layers[0].defaultState: no state \"Idel\" (the first state is used)"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
         "fields.layers[0].states[1].name: a second state named \"A\""},
        {R"({"parameters": [{"name": "f", "type": "Int"}], "layers": [{"states": [{"name": "A", "speedParameter": "f"}]}]})",
         "fields.layers[0].states[0].speedParameter: \"f\" is not a Float parameter"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so an error from an earlier case cannot make a later one
        // pass.
        engine::LogCapture log;
        // false turns off the fixture's own check for a clean log. That path also returns before
        // Graph() is called, hence the call below; errors from both steps land in the same log.
        auto controller = Controller(c.fields, false);
        // A faulty field must not cost the whole controller: it is still built.
        ASSERT_TRUE(controller) << c.fields;
        controller->Graph();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "test-controller.json: ")) << c.fields;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << "expected: " << c.error << "\nin: " << c.fields
                                                             << "\ngot: " << (log.Entries().empty() ? "" : log.Entries()[0].message);
    }

    {
        engine::LogCapture log;
        Controller(R"({"layers": []})", false)->Graph();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "fields.layers: a controller needs a layer"));
    }

    // The good parts of a broken controller still play.
    engine::LogCapture log;
    // The first transition names a missing state and is dropped. The second tests the same trigger
    // and has no duration, so one frame is enough to reach B.
    Play(Controller(withTransition(R"({"to": "Bee", "conditions": [{"parameter": "Go"}]},
                                      {"to": "B", "conditions": [{"parameter": "Go"}]})", trigger), false));
    animator->SetTrigger("Go");
    Frames(1, 0.1);
    EXPECT_EQ(State(), "B");
}

TEST_F(AnimatorTest, BadBehaviourDataIsReportedWhenTheControllerIsRead) {
    struct Case {
        std::string behaviour, error;
    };
    // In order: a misspelt type, a real type that is not a state behaviour, an unknown key inside
    // "fields", and a misspelt "fields" itself.
    const std::vector<Case> cases = {
        {R"({"type": "RecordingBehavour"})", "behaviours[0].type: \"RecordingBehavour\" is not a registered state behaviour"},
        {R"({"type": "Animator"})", "\"Animator\" is not a registered state behaviour"},
        {R"({"type": "RecordingBehaviour", "fields": {"lable": "x"}})", "behaviours[0].fields.lable: unknown field"},
        {R"({"type": "RecordingBehaviour", "field": {}})", "behaviours[0].field: unknown field of a state behaviour"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // Graph() is not called here: the type and fields of a behaviour have to be checked while
        // the asset is built, before anything asks for the states.
        Controller(R"({"layers": [{"states": [{"name": "A", "behaviours": [)" + c.behaviour + "]}]}]}", false);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "test-controller.json: fields.layers[0].states[0]." )) << c.behaviour;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.error;
    }
}

TEST_F(AnimatorTest, ParametersAskedForWronglyWarnOncePerName) {
    Play(Controller(R"({"parameters": [{"name": "Speed", "type": "Float", "defaultFloat": 1.5},
                                       {"name": "Count", "type": "Int", "defaultInt": 2},
                                       {"name": "On", "type": "Bool", "defaultBool": true}],
                       "layers": [{"states": [{"name": "A"}]}]})"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Count")), 2);
    EXPECT_TRUE(animator->GetBool("On"));
    EXPECT_TRUE(animator->HasParameter("Count"));
    // Parameter names are case-sensitive.
    EXPECT_FALSE(animator->HasParameter("count"));
    EXPECT_EQ(animator->GetParameterCount(), 3);
    // Parameters are indexed from 0 in the order of the data, so index 1 is "Count".
    ASSERT_TRUE(animator->GetParameter(1));
    EXPECT_EQ(animator->GetParameter(1)->name, "Count");

    engine::LogCapture log;
    // Six wrong calls but two names, so two warnings: one for "Sped" and one for "Speed". Warning
    // on each call would give 6.
    for (int i = 0; i < 3; ++i) {
        animator->SetFloat("Sped", 2);
        animator->SetInteger("Speed", 1); // a Float asked for as an Int
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator on 'Rig': no parameter \"Sped\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "parameter \"Speed\" is not of the type asked for"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f) << "a refused set changes nothing";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    auto* empty = engine::SceneObject::Create("Empty")->AddComponent<Animator>();
    // Two different names, yet one warning: without a controller the complaint is about the
    // animator, not the parameter. It is the third in this log, after the two above.
    empty->SetTrigger("Show");
    empty->SetTrigger("Hide");
    Frames(1, 0.1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator on 'Empty': no controller is playing"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    // Asking for the state without a controller is allowed and gives an info with an empty name.
    EXPECT_EQ(empty->GetCurrentAnimatorStateInfo(0).name, "");
}

TEST_F(AnimatorTest, AnimatorsComeFromTemplatesWithControllerFiles) {
    auto doc = nlohmann::json::parse(R"({"name": "Dummy", "components": [
        {"type": "Animator", "fields": {"controller": "Animation/Tests/Bob", "updateMode": "UnscaledTime", "speed": 2}}],
        "children": [{"name": "Head"}]})");
    // Capturing starts before the template is made, so trouble with the controller file would be
    // counted too.
    engine::LogCapture log;
    engine::Template tmpl(doc, "dummy.json");
    auto* object = engine::Instantiate(tmpl);
    ASSERT_TRUE(object);
    auto* a = object->GetComponent<Animator>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
    EXPECT_FLOAT_EQ(a->speed, 2);
    // Scaled time stands still from here on, so the movement below shows that updateMode was taken
    // from the template.
    engine::Time::SetTimeScale(0);
    Frames(1, 0.125);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Bob");
    // 0.125 s at speed 2 is 0.25 s, which is a quarter of the clip. The template's speed therefore
    // applies as well.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25, 1e-5);
    EXPECT_NEAR(object->GetTransform()->Find("Head")->GetLocalPosition().y, 0.25f, 1e-5);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);

    // A copy plays on its own.
    auto* copy = engine::Instantiate(*object);
    ASSERT_TRUE(copy && copy->GetComponent<Animator>());
    // Both animators point at one controller object; copying the scene object does not clone the
    // asset.
    EXPECT_EQ(copy->GetComponent<Animator>()->GetController(), a->GetController());
}
