// The show and hide protocol, the popup stack, the universal screen and the blocker.
#include "../support/EngineFixture.h"

#include "ui/screens/ScreensManager.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "media/assets/GuidMapper.h"

#include <fstream>

namespace {
// Widgets are created from templates and cannot be handed the fixture, so they write through this
// pointer. It is null outside a test's set-up and tear-down, and messages are then dropped.
std::vector<std::string>* g_log = nullptr;
void Say(const std::string& s) {
    if (g_log) g_log->push_back(s);
}
} // namespace

// Records the calls a screen passes on to its components, so that tests can compare their order
// with the screen's own events.
class TestWidget : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(TestWidget, engine::Component)
public:
    void Create() override { Say("widget create"); }
    void Initialize(const ScreenBaseShowInfo*) override { Say("widget initialize"); }
    void Show() override { Say("widget show"); }
    void Hide() override { Say("widget hide"); }
};
ENGINE_REGISTER(TestWidget)

class TestAnimatedScreen : public ScreenBase {
    // The subclasses are empty: they only provide distinct types for ShowScreen, GetScreen and
    // ShowPopup to look up. Their differences come from the templates and from the lists filled in
    // SetUp.
    ENGINE_TYPE(TestAnimatedScreen, ScreenBase)
};
ENGINE_REGISTER(TestAnimatedScreen)
class TestPlainScreen : public ScreenBase {
    ENGINE_TYPE(TestPlainScreen, ScreenBase)
};
ENGINE_REGISTER(TestPlainScreen)
class TestUniversal : public ScreenBase {
    ENGINE_TYPE(TestUniversal, ScreenBase)
};
ENGINE_REGISTER(TestUniversal)
class TestPopup : public PopupBase {
    ENGINE_TYPE(TestPopup, PopupBase)
};
ENGINE_REGISTER(TestPopup)
class TestUniversalPopup : public PopupBase {
    ENGINE_TYPE(TestUniversalPopup, PopupBase)
};
ENGINE_REGISTER(TestUniversalPopup)

class ScreensTest : public EngineFixture {
protected:
    // The order matters: the guid map must be on disk before the mapper is reset, and the manager
    // must have its lists and templates before its object is activated.
    void SetUp() override {
        EngineFixture::SetUp();
        g_log = &log;
        streaming = saveDir / "StreamingAssets";
        std::filesystem::create_directories(streaming);
        engine::Application::SetStreamingAssetsPath(streaming.string());
        std::ofstream map(streaming / "guids");
        const char* names[] = {"TestAnimatedScreen", "TestPlainScreen", "TestPopup", "TestUniversalPopup"};
        // Each line is a 32-character guid, 31 letters and one digit, followed by the path with no
        // separator. The same guids are built again below for screensAssets, so both loops must
        // keep the same numbering.
        for (int i = 0; i < 4; ++i) map << std::string(31, 'a') << i << "data/Resources/Tests/Screens/" << names[i] << ".json\n";
        map.close();
        GuidMapper::Reset();
        auto* o = engine::SceneObject::Create("ScreensManager");
        // Kept inactive while its fields are filled, because the component's start-up would
        // otherwise run with empty lists.
        o->SetActive(false);
        auto* m = o->AddComponent<ScreensManager>();
        for (int i = 0; i < 4; ++i) m->screensAssets.emplace_back(std::string(31, 'a') + std::to_string(i));
        // Entries 1 and 3 are TestPlainScreen and TestUniversalPopup: these two want the universal
        // screen, the other two do not.
        m->screensAssetsWithUniversalScreen = {m->screensAssets[1], m->screensAssets[3]};
        m->universalScreenTemplate = engine::Resources::LoadTemplate("Tests/Screens/TestUniversal");
        m->uiBlockerTemplate = engine::Resources::LoadTemplate("Tests/Screens/TestBlocker");
        o->SetActive(true);
        manager = ScreensManager::Instance();
    }
    void TearDown() override {
        // Cleared first, so that widgets hidden or destroyed during the base tear-down do not
        // write to the log.
        g_log = nullptr;
        // The path and the guid map are shared by the whole process. Left as they are, they would
        // point later tests at this test's own folder.
        engine::Application::SetStreamingAssetsPath(TEST_BINARY_DIR "/StreamingAssets");
        GuidMapper::Reset();
        EngineFixture::TearDown();
    }
    // Adds listeners on every call, so watching a screen twice would log its events twice. Tests
    // clear the log around it to drop what came before.
    void Watch(ScreenBase* s, const std::string& name) {
        s->OnShown.Add([this, name] { log.push_back(name + " shown"); });
        s->OnStartHide.Add([this, name] { log.push_back(name + " start hide"); });
        s->OnHide.Add([this, name] { log.push_back(name + " hidden"); });
    }
    std::vector<std::string> log;
    std::filesystem::path streaming;
    ScreensManager* manager = nullptr;
};

TEST_F(ScreensTest, UnknownScreenIsReportedByName) {
    engine::LogCapture capture;
    EXPECT_EQ(manager->ShowScreen("NoSuchScreen"), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Can't find screen NoSuchScreen"));
}

TEST_F(ScreensTest, NewInstancesStartHiddenAndHideScreenOfANeverShownScreenOnlyCreatesIt) {
    // Hiding by type creates the instance if there is none, but must not count as having shown it.
    manager->HideScreen<TestAnimatedScreen>();
    auto* s = manager->GetScreen<TestAnimatedScreen>();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->IsActive()); // its template is saved visible
    EXPECT_FALSE(s->WasShowed());
    EXPECT_EQ(s->GetSceneObject()->GetName(), "TestAnimatedScreen");
    EXPECT_EQ(s->SnakeCaseScreenName(), "test_animated_screen");
}

TEST_F(ScreensTest, AnimatedHideEndsOnTheStateExitBeforeTheNextScreenShows) {
    auto* a = manager->ShowScreen<TestAnimatedScreen>();
    Frames(30);
    // GetScreen creates B ahead of time so its events can be watched before the switch begins.
    auto* b = manager->GetScreen<TestPlainScreen>();
    Watch(a, "A");
    Watch(b, "B");
    log.clear();
    EXPECT_EQ(manager->ShowScreen<TestPlainScreen>(), b); // returned before it is visible
    EXPECT_FALSE(b->IsActive());
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(a->raycaster->IsEnabled()); // input stops at the start of a hide
    // At this point B has logged nothing: its show waits until A's hide animation has finished,
    // which takes further frames.
    EXPECT_EQ(log, (std::vector<std::string>{"widget hide", "A start hide"}));
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"widget hide", "A start hide", "A hidden", "B shown"}));
    EXPECT_FALSE(a->IsActive());
    EXPECT_TRUE(b->IsActive());
    EXPECT_EQ(manager->CurrentScreen(), b);
}

// Without a hide animation the hide completes inside the call, so OnHide comes before OnStartHide,
// the reverse of the animated case. Listeners must not rely on the start event arriving first.
TEST_F(ScreensTest, InstantHideFiresOnHideInsideHideBeforeOnStartHide) {
    auto* b = manager->ShowScreen<TestPlainScreen>();
    Watch(b, "B");
    log.clear();
    ScreenBaseHideInfo info;
    b->Hide(&info);
    EXPECT_EQ(log, (std::vector<std::string>{"B hidden", "B start hide"}));
}

TEST_F(ScreensTest, ShowingTheCurrentScreenAgainInitializesAndShowsItAnew) {
    manager->ShowScreen<TestAnimatedScreen>();
    Frames(30);
    log.clear();
    manager->ShowScreen<TestAnimatedScreen>();
    Frames(30);
    // There is no "widget create" here: the same instance is hidden, initialised and shown again,
    // not built anew.
    EXPECT_EQ(log, (std::vector<std::string>{"widget hide", "widget initialize", "widget show"}));
    EXPECT_TRUE(manager->GetScreen<TestAnimatedScreen>()->IsActive());
}

TEST_F(ScreensTest, DrawingOrderIsCurrentScreenThenUniversalThenNewestPopup) {
    auto* current = manager->ShowScreen<TestPlainScreen>(); // wants the universal screen
    ScreenBase* universal = manager->UniversalScreen();
    ASSERT_TRUE(universal);
    EXPECT_TRUE(universal->IsActive());
    auto* popup = manager->ShowPopup<TestPopup>();
    // Siblings with a higher index are drawn later and so lie on top.
    auto index = [](ScreenBase* s) { return s->GetTransform()->GetSiblingIndex(); };
    EXPECT_LT(index(current), index(universal));
    EXPECT_LT(index(universal), index(popup));
}

TEST_F(ScreensTest, BlockerCountsItsBlocksAndOtherHidesDoNotReleaseThem) {
    manager->BlockUi();
    manager->BlockUi();
    EXPECT_TRUE(manager->GetUiBlocker()->IsActive());
    manager->UnBlockUi();
    EXPECT_TRUE(manager->GetUiBlocker()->IsActive()) << "the second block still holds";
    manager->ShowPopup<TestPopup>();
    manager->HidePopup<TestPopup>();
    EXPECT_TRUE(manager->GetUiBlocker()->IsActive()) << "an unrelated hide released a held block";
    manager->UnBlockUi();
    EXPECT_FALSE(manager->GetUiBlocker()->IsActive());
    manager->UnBlockUi(); // one too many: ignored, the next block still counts
    // If the extra release took the count to -1, the next BlockUi would only bring it back to 0
    // and the screen would stay usable.
    EXPECT_EQ(manager->BlockCount(), 0);
    manager->BlockUi();
    EXPECT_TRUE(manager->GetUiBlocker()->IsActive());
    manager->UnBlockUi();
    EXPECT_FALSE(manager->GetUiBlocker()->IsActive());
}

TEST_F(ScreensTest, PopupShownAgainDuringItsAnimatedHideEndsVisibleAndUsable) {
    auto* popup = manager->ShowPopup<TestPopup>();
    Frames(30);
    manager->HidePopup(popup, nullptr);
    EXPECT_TRUE(popup->IsHiding());
    // Two frames end in the middle of the hide animation. The 60 after the new show run well past
    // its end, so a leftover finish of the old hide would switch the popup off and be noticed.
    Frames(2);
    manager->ShowPopup(popup, nullptr);
    Frames(60);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_FALSE(popup->IsHiding());
    EXPECT_TRUE(popup->raycaster->IsEnabled());
    // Its close button still closes it, once.
    auto* close = popup->closeButtons.at(0);
    // The popup has been shown twice by now; a second listener would mean that each show adds one
    // without removing the last.
    EXPECT_EQ(close->onClick.ListenerCount(), 1);
    close->Click();
    EXPECT_TRUE(popup->IsHiding());
    Frames(30);
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(ScreensTest, HidingAPopupThatWantedTheUniversalScreenHidesItWhenNothingElseWantsIt) {
    manager->ShowScreen<TestAnimatedScreen>(); // does not want it
    Frames(30);
    ScreenBase* universal = manager->UniversalScreen();
    auto* popup = manager->ShowPopup<TestUniversalPopup>();
    EXPECT_TRUE(universal->IsActive());
    manager->HidePopup(popup, nullptr);
    // Checked without running a frame: the universal screen goes as soon as the hide is requested.
    EXPECT_FALSE(universal->IsActive());

    manager->ShowScreen<TestPlainScreen>(); // wants it
    Frames(30);
    manager->ShowPopup<TestUniversalPopup>();
    manager->HidePopup<TestUniversalPopup>();
    EXPECT_TRUE(universal->IsActive()); // the current screen still wants it
}

TEST_F(ScreensTest, ShowingAShownPopupOnlyBringsItOnTop) {
    auto* first = manager->ShowPopup<TestPopup>();
    manager->ShowPopup<TestUniversalPopup>();
    log.clear();
    Watch(first, "P");
    manager->ShowPopup(first, nullptr);
    // A popup that is already open is not shown afresh, so no events fire. It must also not be
    // listed twice, and it becomes the last child of its parent, which is the top.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager->ShowedPopups().size(), 2u);
    EXPECT_EQ(first->GetTransform()->GetSiblingIndex(), first->GetTransform()->GetParent()->GetChildCount() - 1);
}
