// What outlives a level (screens, their markers, the game container) after
// the level that they pointed into has gone, played through the main scene.
#include "../support/DuelEnding.h"
#include "../support/EngineFixture.h"

#include "combat/camera/CameraController.h"
#include "combat/characters/CharacterBase.h"
#include "combat/finish/FatalityStartScreen.h"
#include "combat/finish/LevelFinishController.h"
#include "core/bootstrap/GameContainer.h"
#include "core/save/StatisticsManager.h"
#include "core/states/GameStateManager.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "levels/results/FinishWinScreen.h"
#include "ui/markers/TransformWorldObjectConnectorUiElement.h"
#include "ui/markers/WorldObjectConnectorTransformTarget.h"
#include "ui/screens/ScreensManager.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/SaveStore.h"

#include <fstream>

// Plays levels through the main scene and checks what still refers to a level once it has been
// replaced or destroyed. Boot comes before any use of the current level: it loads the scene and
// waits for the menu. Most tests then set the state to Game, step frames and kill the loser to
// reach the finish. WaitFor steps the frames and calls StopGradingIfShown before each one, so the
// test that needs the grading dial has loops of its own. The physics fixture stands apart and
// prepares a content folder before the engine starts.
class LevelTeardownTest : public EngineFixture {
protected:
    void Boot() {
        ASSERT_TRUE(engine::LoadScene("Main"));
        Frames(2);
        WaitFor([] { return State() == GameState::Menu; });
    }
    static GameState State() { return GameStateManager::Instance()->GetGameState(); }
    static CommonLevelsManager* Levels() { return CommonLevelsManager::Instance(); }
    // Gives null when there is no level or no camera rig, so callers assert on the result before
    // comparing it.
    static engine::Camera* LevelCamera() {
        CommonLevel* level = Levels()->CurrentLevel();
        CameraController* rig = level ? level->CameraController() : nullptr;
        return rig ? rig->CurrentCamera() : nullptr;
    }
    // Polls the condition before each frame and gives up after the frame limit, so a state that
    // never comes is a failure and not a hang. The condition is evaluated once more at the end, so
    // it must be repeatable and free of side effects.
    template <class F> void WaitFor(F done, int frames = 900) {
        for (int i = 0; i < frames && !done(); ++i) {
            duel_ending::StopGradingIfShown();
            Frames(1);
        }
        ASSERT_TRUE(done());
    }
    /// Plays the current level to a win and presses NEXT on the win screen.
    void WinAndGoOn() {
        GameStateManager::Instance()->SetGameState(GameState::Game);
        Frames(5);
        ASSERT_TRUE(duel_ending::KillLoser(true));
        WaitFor([] { return State() == GameState::Finish && ScreensManager::Instance()->GetCurrentScreen<FinishWinScreen>(); });
        // Kept only to be compared with the new pointer; the old level may be gone by the time the
        // wait ends.
        CommonLevel* before = Levels()->CurrentLevel();
        ScreensManager::Instance()->GetCurrentScreen<FinishWinScreen>()->Finish();
        // Both halves are needed: the level must have changed and the game must be back in the
        // menu, from where the caller starts the next duel.
        WaitFor([&] { return Levels()->CurrentLevel() != before && State() == GameState::Menu; });
    }
};

TEST_F(LevelTeardownTest, TheContainersCameraIsTheCurrentLevelsAndMarkersFollowItIntoTheNextLevel) {
    Boot();
    engine::Camera* first = LevelCamera();
    ASSERT_TRUE(first);
    EXPECT_EQ(GameContainer::Instance()->MainCamera(), first);
    GameStateManager::Instance()->SetGameState(GameState::Game);
    Frames(5);
    // A screen's marker over a target that outlives the levels.
    auto* target = engine::SceneObject::Create("MarkerTarget")->AddComponent<WorldObjectConnectorTransformTarget>();
    // Target, marker and point are kept out of scene unloading, so what changes under the marker
    // is the level and its camera.
    engine::DontDestroyOnLoad(target->GetSceneObject());
    engine::SceneObject* markerObject = engine::SceneObject::Create("Marker");
    engine::DontDestroyOnLoad(markerObject);
    engine::SceneObject* point = engine::SceneObject::Create("Point", markerObject->GetTransform());
    auto* marker = markerObject->AddComponent<TransformWorldObjectConnectorUiElement>();
    // The marker is built by hand, so its point and switcher list are filled in before Initialize
    // is called.
    marker->_targetPoint = point;
    marker->_activitySwitcher.enabledSceneObjects = {point};
    marker->Initialize(target);
    std::vector<TransformWorldObjectConnectorUiElement*> markers{marker};
    // The first pass checks the level that was booted; the second wins it and checks that the same
    // marker has moved to the next level's camera.
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        if (level > 0) {
            WinAndGoOn();
            GameStateManager::Instance()->SetGameState(GameState::Game);
            Frames(5);
        }
        engine::Camera* camera = LevelCamera();
        ASSERT_TRUE(camera);
        EXPECT_EQ(GameContainer::Instance()->MainCamera(), camera);
        for (auto* m : markers) EXPECT_EQ(m->_currentCamera.Get(), camera);
    }
    // Torn down with the level destroyed under them: the markers forget its camera.
    engine::Camera* gone = LevelCamera();
    // The level is destroyed directly and not through the manager's CreateLevel, so this step asks
    // for no successor whose camera the markers could take up.
    engine::Destroy(Levels()->CurrentLevel()->GetSceneObject());
    Frames(3); // under AddressSanitizer a read of the freed camera or fighter stops the test here
    // The old camera is used only as an address to compare with and is not read.
    for (auto* m : markers) EXPECT_NE(m->_currentCamera.Get(), gone);
}

TEST_F(LevelTeardownTest, TheWinScreenShowsItsFatalityObjectsAfterAPerfectFinishingSequence) {
    // The first main location's third level is the boss.
    ASSERT_TRUE(engine::SaveStore::Save(StatisticsManager::CurrentLocationIndexKey, 1));
    // Indices count from zero, so 2 is the third level. Both keys are saved before Boot because
    // the level is picked while booting; the Boss check below confirms that the pair led to the
    // right one.
    ASSERT_TRUE(engine::SaveStore::Save(StatisticsManager::CurrentLocationLevelIndexKey, 2));
    Boot();
    auto* level = dynamic_cast<Level*>(Levels()->CurrentLevel());
    ASSERT_TRUE(level);
    ASSERT_EQ(level->LevelType(), "Boss");
    auto* win = ScreensManager::Instance()->GetScreen<FinishWinScreen>();
    ASSERT_TRUE(win);
    ASSERT_FALSE(win->_fatalitySwitcher.enabledSceneObjects.empty());
    engine::SceneObject* fatality = win->_fatalitySwitcher.enabledSceneObjects[0];

    GameStateManager::Instance()->SetGameState(GameState::Game);
    Frames(5);
    ASSERT_TRUE(duel_ending::KillLoser(true));
    FatalityStartScreen* grading = nullptr;
    // WaitFor would not do here, as it calls StopGradingIfShown before every frame and this test
    // needs the dial to stay. The loop ends once the dial is active and not on its way out.
    for (int i = 0; i < 900 && !(grading && grading->IsActive() && !grading->IsHiding()); ++i) {
        Frames(1);
        grading = ScreensManager::Instance()->GetCurrentScreen<FatalityStartScreen>();
    }
    ASSERT_TRUE(grading && grading->IsActive()) << "no grading dial after the boss's death";
    SuccessfulActionInfo perfect;
    perfect.ActionType = SuccessfulActionType::Perfect;
    // Stands in for the player's input: the event is raised by hand with a perfect result.
    grading->OnSuccessfulAction.Invoke(perfect);
    grading->OnSuccessfulAction.Clear(); // as the screen does once it has graded
    // Twice the usual frame limit, since the whole finishing sequence has to play before the win
    // screen comes.
    for (int i = 0; i < 1800 && !ScreensManager::Instance()->GetCurrentScreen<FinishWinScreen>(); ++i) Frames(1);
    // Checked on the level first, so a sequence that was cut short is told apart from a win screen
    // that did not take the result over.
    ASSERT_TRUE(level->LevelFinishController()->IsFatalityCompleted()) << "the sequence did not play to its end";
    EXPECT_TRUE(win->IsFatalityCompleted());
    EXPECT_TRUE(fatality->IsActiveSelf());
}

TEST_F(LevelTeardownTest, TheWinScreenKeepsItsFatalityObjectsOffAfterAnOrdinaryWin) {
    Boot();
    auto* win = ScreensManager::Instance()->GetScreen<FinishWinScreen>();
    ASSERT_TRUE(win && !win->_fatalitySwitcher.enabledSceneObjects.empty());
    GameStateManager::Instance()->SetGameState(GameState::Game);
    Frames(5);
    ASSERT_TRUE(duel_ending::KillLoser(true));
    // The counterpart of the test above: WaitFor calls StopGradingIfShown on the way, so no
    // perfect result is ever raised.
    WaitFor([] { return ScreensManager::Instance()->GetCurrentScreen<FinishWinScreen>() != nullptr; });
    EXPECT_FALSE(win->IsFatalityCompleted());
    EXPECT_FALSE(win->_fatalitySwitcher.enabledSceneObjects[0]->IsActiveSelf());
}

// ---------------------------------------------------------------- physics settings at boot

class PhysicsAtBootTest : public EngineFixture {
protected:
    std::string ContentDir() const override { return _content.string(); }
    // The folder is filled before the base SetUp runs, because the engine started there takes its
    // content from ContentDir.
    void SetUp() override {
        _content = std::filesystem::temp_directory_path() / ("ragdoll-physics-content-" + std::to_string(getpid()));
        std::filesystem::remove_all(_content);
        std::filesystem::create_directories(_content);
        // The ignore list below names layers, so the file that defines them has to be in the
        // folder too.
        std::filesystem::copy_file(TEST_SOURCE_DIR "/data/Layers.json", _content / "Layers.json");
        std::ofstream(_content / "PhysicsSettings.json")
            << R"({"gravity": [0, -2.5, 0], "solverIterations": 14, "ignore": [["Ragdoll", "Ground"]]})";
        EngineFixture::SetUp();
    }
    void TearDown() override {
        // The engine goes down first, and only then is the folder it was started from removed.
        EngineFixture::TearDown();
        std::filesystem::remove_all(_content);
    }
    std::filesystem::path _content;
};

TEST_F(PhysicsAtBootTest, TheContentFoldersPhysicsSettingsApplyToTheGamesWorld) {
    const engine::PhysicsSettings& s = engine::PhysicsWorld::Current().Settings();
    EXPECT_FLOAT_EQ(s.gravity.y, -2.5f);
    EXPECT_EQ(s.solverIterations, 14);
    int ragdoll = engine::Layers::NameToLayer("Ragdoll"), ground = engine::Layers::NameToLayer("Ground");
    // A negative layer would make both the array index and the shift below invalid, so the test
    // stops here if a name is unknown.
    ASSERT_GE(ragdoll, 0);
    ASSERT_GE(ground, 0);
    // Each layer has a mask with one bit per other layer. If Ragdoll were 8 and Ground 3, this
    // would test bit 3 of entry 8, which the ignore pair must clear. The next check makes sure
    // that Ragdoll still meets itself, so the mask was not simply emptied.
    EXPECT_EQ(s.collisionMasks[size_t(ragdoll)] & (1u << ground), 0u);
    EXPECT_NE(s.collisionMasks[size_t(ragdoll)] & (1u << ragdoll), 0u);
}

// A level is replaced in the middle of a frame (the result screen's button);
// the frame's physics steps come after, and must not see the old level.
TEST_F(LevelTeardownTest, AReplacedLevelTakesNoPartInTheNewLevelsFirstPhysicsSteps) {
    Boot();
    CommonLevel* old = Levels()->CurrentLevel();
    auto* oldLevel = dynamic_cast<Level*>(old);
    ASSERT_TRUE(oldLevel);
    CharacterBase* oldPlayer = oldLevel->GetCharacter(CharacterTeam::Player);
    ASSERT_TRUE(oldPlayer && oldPlayer->CenterPoint());
    // Taken by value, since the point it comes from belongs to the level about to be replaced.
    const glm::vec3 at = oldPlayer->CenterPoint()->GetPosition();
    // Climbs from the collider to its root looking for the old level. It is called again after the
    // replacement, so it relies on the old level object staying readable until a frame has run.
    auto inOldLevel = [&](engine::Collider* c) {
        for (engine::Transform* t = c->GetTransform(); t; t = t->GetParent())
            if (t == old->GetTransform()) return true;
        return false;
    };
    int before = 0;
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, 3.0f)) before += inOldLevel(c);
    // Without colliders here to begin with, the zero expected afterwards would prove nothing.
    ASSERT_GT(before, 0) << "the old level's fighter and ground are there";

    Levels()->CreateLevel(); // the same entry again: the level was not won
    ASSERT_NE(Levels()->CurrentLevel(), old);
    int after = 0;
    // No frame is stepped between the replacement and this query, so the old colliders must have
    // left the world during CreateLevel itself. Those of the new level may well be in the same
    // place and are not counted.
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, 3.0f)) after += inOldLevel(c);
    EXPECT_EQ(after, 0) << "colliders of the replaced level are still in the world";
}
