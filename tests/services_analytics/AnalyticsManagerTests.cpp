// The facade: which back ends get an event, in what order and form, the
// pushes of buffered events, and what one failing back end costs the others.
#include "AnalyticsTestSupport.h"

#include "services/analytics/EditorAnalyticsImplementation.h"

#include "engine/log/Log.h"

using engine::AnalyticsParameters;

// Adds nothing to the base fixture; the name only groups these tests, which build their own
// managers.
class AnalyticsManagerTest : public AnalyticsFixture {};

// A back end of type None has no bits that could be missing, so it gets the event under each mask
// here, None included. Editor under the mask Telemetry is passed over, as its bit is absent; under
// Editor | Telemetry both get the event.
TEST_F(AnalyticsManagerTest, AnEventReachesTheBackEndsWhoseTypeBitsAreAllInTheMask) {
    struct Case {
        AnalyticsType mask;
        std::vector<std::string> receivers;
    };
    const std::vector<Case> cases = {
        {AnalyticsType::All, {"editor", "telemetry", "none"}},
        {AnalyticsType::Editor, {"editor", "none"}},
        {AnalyticsType::Telemetry, {"telemetry", "none"}},
        {AnalyticsType::Editor | AnalyticsType::Telemetry, {"editor", "telemetry", "none"}},
        {AnalyticsType::None, {"none"}},
    };
    AnalyticsManager* manager = MakeManager({Recording("editor", AnalyticsType::Editor),
                                             Recording("telemetry", AnalyticsType::Telemetry),
                                             Recording("none", AnalyticsType::None)});
    for (const Case& c : cases) {
        SCOPED_TRACE("mask " + ToString(c.mask));
        // CallsOf reads the list from its start, so calls left by the case before would show up in
        // this one's result.
        RecordedCalls().clear();
        manager->SendEvent("level_start", c.mask);
        std::vector<std::string> expected;
        for (const auto& r : c.receivers) expected.push_back(r + ":level_start");
        EXPECT_EQ(CallsOf("SendEvent"), expected);
    }
}

TEST_F(AnalyticsManagerTest, BackEndsGetTheEventInListOrderWithOrWithoutTheDictionary) {
    AnalyticsManager* manager = MakeManager({Recording("a", AnalyticsType::Editor), Recording("b", AnalyticsType::Telemetry)});
    ASSERT_EQ(CallsOf("Initialize"), (std::vector<std::string>{"a", "b"}));

    AnalyticsParameters parameters{{"level_number", 3}, {"level_name", "citylevel1"}, {"level_random", false}};
    // Drops the two Initialize records, so that calls[0] to calls[3] below are exactly the four
    // SendEvent calls.
    RecordedCalls().clear();
    manager->SendEvent("level_start", parameters, AnalyticsType::All);
    manager->SendEvent("rate_us", nullptr, AnalyticsType::All);

    // Each event goes to the whole list before the next one: indices 0 and 1 are level_start, 2
    // and 3 are rate_us. ASSERT, because the indexed reads below need four entries.
    ASSERT_EQ(CallsOf("SendEvent"), (std::vector<std::string>{"a:level_start", "b:level_start", "a:rate_us", "b:rate_us"}));
    const auto& calls = RecordedCalls();
    EXPECT_EQ(calls[0].parameters, parameters);
    EXPECT_EQ(calls[1].parameters, parameters);
    // No dictionary: the parameterless operation, not an empty dictionary.
    EXPECT_FALSE(calls[2].parameters.has_value());
    EXPECT_FALSE(calls[3].parameters.has_value());
}

// The list is walked slot by slot and repeats are not merged, but both slots of one asset share
// the implementation that the asset hands out. A list of three thus gives three Initialize calls
// on two objects.
TEST_F(AnalyticsManagerTest, AnAssetListedTwiceIsOneBackEndInitialisedAndServedTwice) {
    auto twice = Recording("twice", AnalyticsType::Telemetry);
    AnalyticsManager* manager = MakeManager({twice, Recording("once", AnalyticsType::Editor), twice});
    ASSERT_EQ(manager->CurrentImplementations().size(), 3u);
    EXPECT_EQ(manager->CurrentImplementations()[0], manager->CurrentImplementations()[2]);
    EXPECT_EQ(manager->CurrentImplementations()[0], twice->Implementation());
    EXPECT_EQ(CallsOf("Initialize"), (std::vector<std::string>{"twice", "once", "twice"}));

    manager->SendEvent("level_finish");
    EXPECT_EQ(CallsOf("SendEvent"), (std::vector<std::string>{"twice:level_finish", "once:level_finish", "twice:level_finish"}));
}

// The component is built by hand, as MakeManager sets only the list. _editorSettings makes
// ShouldIncludeEditor true but adds nothing to the receivers: one asset listed, one call.
TEST_F(AnalyticsManagerTest, TheEditorSettingsAloneListNoBackEnd) {
    auto* object = engine::SceneObject::Create("AnalyticsManager");
    auto* component = object->AddComponent<AnalyticsManager>();
    component->_availableAnalytics = {Recording("listed", AnalyticsType::Telemetry)};
    component->_editorSettings = Recording("editor-only", AnalyticsType::Editor);
    AnalyticsManager* manager = AnalyticsManager::Instance();
    EXPECT_TRUE(manager->ShouldIncludeEditor());
    manager->SendEvent("level_start");
    EXPECT_EQ(CallsOf("SendEvent"), (std::vector<std::string>{"listed:level_start"}));

    // Changed on the live component: the answer has to follow the field, not a value kept from
    // set-up.
    component->_editorSettings = nullptr;
    EXPECT_FALSE(manager->ShouldIncludeEditor());
}

TEST_F(AnalyticsManagerTest, ForceSendReachesEveryBackEndWhateverItsType) {
    AnalyticsManager* manager = MakeManager({Recording("editor", AnalyticsType::Editor),
                                             Recording("telemetry", AnalyticsType::Telemetry),
                                             Recording("none", AnalyticsType::None)});
    manager->ForceSendAllEvents();
    EXPECT_EQ(CallsOf("ForceSendAll"), (std::vector<std::string>{"editor", "telemetry", "none"}));
}

// The steps share one manager and run in table order. Losing focus and then pausing pushes twice,
// once per step, so the first push does not stand in for the second.
TEST_F(AnalyticsManagerTest, LosingFocusPausingAndQuittingPushTheBuffersRegainingFocusAndResumingDoNot) {
    MakeManager({Recording("sdk", AnalyticsType::Telemetry)});
    struct Step {
        const char* what;
        std::function<void()> act;
        size_t pushes;
    };
    const std::vector<Step> steps = {
        {"focus gained", [&] { Runtime().Focus(true); }, 0},
        {"focus lost", [&] { Runtime().Focus(false); }, 1},
        {"paused", [&] { Runtime().Pause(true); }, 1},
        {"resumed", [&] { Runtime().Pause(false); }, 0},
        {"quit", [&] { Runtime().Quit(); }, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The expected count is for this step alone; with one back end in the list, one record is
        // one push.
        RecordedCalls().clear();
        step.act();
        EXPECT_EQ(CallsOf("ForceSendAll").size(), step.pushes);
    }
}

// Record stores a call before it throws, so the broken back end shows up too and three calls are
// expected, with the broken one in the middle.
TEST_F(AnalyticsManagerTest, AThrowingBackEndIsLoggedAndTheOthersStillGetTheCall) {
    struct Case {
        const char* throwOn;
        const char* operation;
        std::function<void(AnalyticsManager&)> act;
        const char* logged; // what the error names
    };
    // The Initialize case needs no action, as MakeManager already triggers it. "any" throws an
    // int, which has no message to log, so only the event name is expected; it also fails in
    // Initialize, and the later SendEvent must still be tried.
    const std::vector<Case> cases = {
        {"Initialize", "Initialize", [](AnalyticsManager&) {}, "Initialize: the SDK is down"},
        {"SendEvent", "SendEvent", [](AnalyticsManager& m) { m.SendEvent("level_finish", AnalyticsParameters{{"result", "win"}}); },
         "level_finish: the SDK is down"},
        {"ForceSendAll", "ForceSendAll", [](AnalyticsManager& m) { m.ForceSendAllEvents(); }, "ForceSendAll: the SDK is down"},
        {"any", "SendEvent", [](AnalyticsManager& m) { m.SendEvent("rate_us"); }, "failed on rate_us"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("throws on ") + c.throwOn);
        StartEngine(); // a fresh manager per case
        RecordedCalls().clear();
        // Opened before MakeManager, since an Initialize failure is logged while the manager is
        // set up.
        engine::LogCapture log;
        AnalyticsManager* manager = MakeManager({Recording("first", AnalyticsType::Editor),
                                                 Recording("broken", AnalyticsType::Telemetry, c.throwOn),
                                                 Recording("last", AnalyticsType::None)});
        c.act(*manager);
        std::vector<std::string> calls = CallsOf(c.operation);
        ASSERT_EQ(calls.size(), 3u);
        // Only the name is compared, because a SendEvent entry reads like "first:level_finish"
        // while the other operations give plain "first".
        EXPECT_EQ(calls.front().substr(0, 5), "first");
        EXPECT_EQ(calls.back().substr(0, 4), "last");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the Telemetry back end failed on")) << c.throwOn;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    }
}

TEST_F(AnalyticsManagerTest, AnUnsetListEntryIsAnErrorNamingItsIndexAndTheRestStillWork) {
    engine::LogCapture log;
    // The index in the message counts from zero, so the null second entry is 1. It is reported
    // during set-up, hence the capture comes first.
    AnalyticsManager* manager = MakeManager({Recording("a", AnalyticsType::Editor), nullptr, Recording("b", AnalyticsType::Editor)});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_availableAnalytics[1] is not set"));
    manager->SendEvent("level_start");
    EXPECT_EQ(CallsOf("SendEvent"), (std::vector<std::string>{"a:level_start", "b:level_start"}));
}

// The manager as the designer sets it up: a template listing assets by path
// and inline, one of them twice.
class AnalyticsManagerTemplateTest : public AnalyticsFixture {
protected:
    // The test below calls Instance() without MakeManager, so the manager comes from the template
    // in this folder.
    std::string ContentDir() const override { return TEST_SOURCE_DIR "/tests/services_analytics/fixtures"; }
};

TEST_F(AnalyticsManagerTemplateTest, TheTemplateListsTheBackEndsInItsOrder) {
    engine::LogCapture log;
    AnalyticsManager* manager = AnalyticsManager::Instance();
    EXPECT_EQ(CallsOf("Initialize"), (std::vector<std::string>{"sdk", "inline", "sdk"}));
    EXPECT_TRUE(manager->ShouldIncludeEditor());
    // The mask filters back ends from a template as well: "inline" is left out, and "sdk" is
    // served once for each of its two slots.
    manager->SendEvent("video_ads_started", AnalyticsType::Telemetry);
    EXPECT_EQ(CallsOf("SendEvent"), (std::vector<std::string>{"sdk:video_ads_started", "sdk:video_ads_started"}));
    // This data folder has no shipped analytics settings; their absence is quiet.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// The log back end's text, exactly: developers read it and tests grep it.
TEST(EditorAnalyticsImplementationTest, LogsTheEventAloneOrWithOneLinePerParameter) {
    struct Case {
        const char* name;
        // nullopt selects the one-argument SendEvent; an empty dictionary is a separate case with
        // a different text.
        std::optional<AnalyticsParameters> parameters;
        std::string logged;
    };
    // Without a dictionary the text ends right after the event. With one, even an empty one, the
    // first line ends in a newline and so does each parameter line. Booleans read True and False,
    // and a whole float loses its fraction: 13.0f gives 13, 12.5f gives 12.5.
    const std::vector<Case> cases = {
        {"rate_us", std::nullopt, "Send event <color=green>rate_us</color>"},
        {"level_finish",
         AnalyticsParameters{{"level_number", 3}, {"level_random", true}, {"time", 12.5f}, {"result", "win"}},
         "Send event <color=green>level_finish</color>\n"
         "<color=blue>level_number : 3</color>\n"
         "<color=blue>level_random : True</color>\n"
         "<color=blue>time : 12.5</color>\n"
         "<color=blue>result : win</color>\n"},
        {"video_ads_watch", AnalyticsParameters{{"connection", false}, {"time", 13.0f}},
         "Send event <color=green>video_ads_watch</color>\n"
         "<color=blue>connection : False</color>\n"
         "<color=blue>time : 13</color>\n"},
        {"level_start", AnalyticsParameters{}, "Send event <color=green>level_start</color>\n"},
    };
    EditorAnalyticsImplementation editor;
    EXPECT_EQ(editor.Type(), AnalyticsType::Editor);
    for (const Case& c : cases) {
        engine::LogCapture log;
        if (c.parameters)
            editor.SendEvent(c.name, *c.parameters);
        else
            editor.SendEvent(c.name);
        ASSERT_EQ(log.Entries().size(), 1u) << c.name;
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Info);
        EXPECT_EQ(log.Entries()[0].message, c.logged);
    }
}
