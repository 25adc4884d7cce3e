// The duel's pause: focus loss holds game time and its return resumes;
// Escape and the buttons open and close the menu; slow motion survives it.
#include "../support/EngineFixture.h"

#include "core/time/TimeManager.h"
#include "ui/hud/DuelPause.h"
#include "ui/widgets/AnimatedSettingsComponent.h"
#include "ui/widgets/SwitchableUiImage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace {

// A pause whose "a level is being fought" is the test's to say.
class TestPause : public DuelPause {
    ENGINE_TYPE(TestPause, DuelPause)
public:
    bool playing = true;
    bool CanPause() const override { return playing; }
};

} // namespace

ENGINE_REGISTER(TestPause)

class PauseTest : public EngineFixture {
protected:
    // The screen is put together by hand: a root that carries the pause, with the pause button and
    // the menu as its children and the resume button inside the menu. Input is reset and time set
    // to its default first, so a test starts from normal speed with no key held.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::Reset();
        engine::Input::Attach(Runtime());
        TimeManager::Instance()->SetDefaultImmediate();
        engine::SceneObject* root = engine::SceneObject::Create("GameScreen");
        pauseButton = engine::SceneObject::Create("PauseButton", root->GetTransform())->AddComponent<engine::Button>();
        menu = engine::SceneObject::Create("PauseMenu", root->GetTransform());
        resumeButton = engine::SceneObject::Create("Resume", menu->GetTransform())->AddComponent<engine::Button>();
        pause = root->AddComponent<TestPause>();
        pause->_pauseButton = pauseButton;
        pause->_menu = menu;
        pause->_resumeButton = resumeButton;
        pause->Awake(); // again, now that its buttons are set
        Frames(2);
    }

    // Press and release go into separate frames, so each is seen on its own. Without the release,
    // a second call would not be a new press, and the toggle test calls this twice in a row.
    void PressEscape() {
        engine::Input::Queue(engine::InputEvent::KeyEvent(engine::KeyCode::Escape, true));
        Frames(1);
        engine::Input::Queue(engine::InputEvent::KeyEvent(engine::KeyCode::Escape, false));
        Frames(1);
    }

    /// Game seconds that pass over `frames` frames.
    double GameSecondsOver(int frames) {
        // At normal speed 60 frames give 1 second, at a time scale of 0.25 they give 0.25, and
        // while paused the difference is exactly 0.
        double start = engine::Time::GameTime();
        Frames(frames);
        return engine::Time::GameTime() - start;
    }

    TestPause* pause = nullptr;
    engine::Button* pauseButton = nullptr;
    engine::Button* resumeButton = nullptr;
    engine::SceneObject* menu = nullptr;
};

TEST_F(PauseTest, LosingFocusHoldsGameTimeAndPhysicsAndItsReturnResumes) {
    EXPECT_FALSE(menu->IsActiveSelf());
    EXPECT_TRUE(pauseButton->GetSceneObject()->IsActiveSelf());
    // No frame runs before the checks that follow, so the pause has to react to the focus change
    // itself and not at its next update.
    Runtime().Focus(false);
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_TRUE(pause->IsPausedByFocus());
    EXPECT_TRUE(menu->IsActiveSelf());
    EXPECT_FALSE(pauseButton->GetSceneObject()->IsActiveSelf());
    double fixedBefore = engine::Time::FixedTime();
    // These frames would be 2 seconds at normal speed.
    EXPECT_EQ(GameSecondsOver(120), 0);
    EXPECT_EQ(engine::Time::FixedTime(), fixedBefore) << "no physics step while paused";

    Runtime().Focus(true);
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_FALSE(menu->IsActiveSelf());
    // One second for 60 frames also shows that the 120 frames held back are not caught up after
    // the pause.
    EXPECT_NEAR(GameSecondsOver(60), 1.0, 1e-3);
    EXPECT_GT(engine::Time::FixedTime(), fixedBefore);
}

TEST_F(PauseTest, APauseChosenByThePlayerOutlastsTheFocusComingBack) {
    pauseButton->Click();
    EXPECT_TRUE(pause->IsPaused());
    // Focus is lost while the player's pause is already on. That must not turn it into a pause by
    // focus, or the next line would lift it.
    Runtime().Focus(false);
    Runtime().Focus(true);
    EXPECT_TRUE(pause->IsPaused()) << "the player's own pause waits for resume";
    resumeButton->Click();
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_GT(GameSecondsOver(6), 0);
}

TEST_F(PauseTest, SlowMotionComesBackAfterThePauseAndItsEndDuringThePauseDoesNotRestartTime) {
    TimeManager::Instance()->SetTimeScale(0.25f);
    pause->Pause();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // Two values are in play: the pause sets the engine's time scale to 0, while the TimeManager
    // keeps the scale the game asked for, which is what comes back at the end.
    EXPECT_FLOAT_EQ(TimeManager::Instance()->CurrentValue(), 0.25f);
    // The hit's slow motion eases back to normal while the menu is open.
    TimeManager::Instance()->SetDefault(0.1f);
    EXPECT_EQ(GameSecondsOver(30), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    pause->Resume();
    // The scale was 0.25 when the pause began, yet 1 comes back: Resume has to take the
    // TimeManager's present value, not one remembered from the start of the pause.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);

    // The opposite case: nothing changes during the pause, so the slow motion must still be there
    // afterwards.
    TimeManager::Instance()->SetTimeScale(0.25f);
    pause->Pause();
    pause->Resume();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.25f);
    EXPECT_NEAR(GameSecondsOver(60), 0.25, 1e-3);
}

TEST_F(PauseTest, EscapeTogglesThePauseOnlyWhileALevelIsFought) {
    PressEscape();
    EXPECT_TRUE(pause->IsPaused());
    PressEscape();
    EXPECT_FALSE(pause->IsPaused());

    pause->playing = false; // the menu, a result screen, a finishing sequence
    // The pause notices the changed answer of CanPause in its frame update, which hides the
    // button.
    Frames(1);
    EXPECT_FALSE(pauseButton->GetSceneObject()->IsActiveSelf());
    // Escape and the loss of focus are both tried before the check, so neither may start a pause
    // while CanPause is false.
    PressEscape();
    Runtime().Focus(false);
    EXPECT_FALSE(pause->IsPaused());
    Runtime().Focus(true);
    EXPECT_GT(GameSecondsOver(6), 0);
}

TEST_F(PauseTest, ALevelThatStopsBeingFoughtWhilePausedLeavesTimeRunning) {
    pause->Pause();
    pause->playing = false;
    // One frame has to be enough for the pause to lift itself. If it stayed, time would stand at 0
    // on a screen where the player has no duel to resume.
    Frames(1);
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_FALSE(menu->IsActiveSelf());
    EXPECT_GT(GameSecondsOver(6), 0);
}

TEST_F(PauseTest, ThePauseMenusSettingsOpenWithTheGearAndCloseWithTheMenu) {
    // The shipped game screen's pause menu and its settings panel.
    auto screen = engine::Resources::LoadTemplate("Screens/GameScreen");
    ASSERT_TRUE(screen);
    engine::SceneObject* shipped = engine::Instantiate(*screen);
    auto* shippedPause = shipped->GetComponent<DuelPause>();
    ASSERT_TRUE(shippedPause && shippedPause->_settings) << "the pause menu has a settings panel";
    AnimatedSettingsComponent* settings = shippedPause->_settings;
    ASSERT_EQ(settings->_settingsButtons.size(), 1u);
    engine::Transform* menuRoot = shippedPause->_menu->GetTransform();
    EXPECT_TRUE(settings->GetTransform()->IsChildOf(menuRoot)) << "inside the pause menu";
    engine::Button* gear = settings->_settingsButtons[0]->Button();
    ASSERT_TRUE(gear);

    // The fixture's pause takes over the shipped settings panel, so the test still decides through
    // CanPause whether a pause is allowed.
    pause->_settings = settings;
    pause->Pause();
    menu->SetActive(true);
    // The panel is a child of the shipped menu, not of the fixture's, so that menu has to be
    // active too for the panel to be active in the scene.
    shippedPause->_menu->SetActive(true);
    Frames(1);
    EXPECT_FALSE(settings->IsOpen());
    gear->onClick.Invoke();
    // Game time stands at 0 during these frames, so an opening that waited for game seconds would
    // not get anywhere.
    Frames(30);
    EXPECT_TRUE(settings->IsOpen()) << "the gear opens the switches while the game stands still";
    pause->Resume();
    EXPECT_FALSE(settings->IsOpen()) << "closed with the menu";
    // The event is raised directly, so a handler left on the gear would still run and open the
    // panel.
    gear->onClick.Invoke();
    EXPECT_FALSE(settings->IsOpen()) << "no longer listening once the menu is closed";
}
