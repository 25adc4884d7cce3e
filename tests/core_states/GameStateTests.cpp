// The transition table, nested changes and the state-bound widgets.
#include "../support/EngineFixture.h"

#include "core/states/ChangeGameStateButton.h"
#include "core/states/GameStateManager.h"
#include "core/states/GameStateSwitchableController.h"
#include "core/states/GameStateSwitchableUiElement.h"
#include "core/states/LocalGameStateManager.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "levels/results/GameScreen.h"
#include "ui/screens/ScreensManager.h"

#include "engine/ui/Button.h"

using engine::SceneObject;

// Covers the game state machine and the widgets bound to it. SetGameState looks up an entry for
// the pair of previous and new state, runs the first match, then announces the change through
// OnGameStateChanged. The tests record that order, including a change made from inside an entry,
// and check the transitions wired up in the "Main" scene. The widget tests then confirm that
// elements and buttons follow the state only between Show and Hide.
class GameStateTest : public EngineFixture {
protected:
    // Adds the manager only when no object of that name exists, so repeated calls within a test
    // share one. The component is added before Instance is asked for it.
    GameStateManager* Manager() {
        if (!SceneObject::Find("GameStateManager"))
            SceneObject::Create("GameStateManager")->AddComponent<GameStateManager>();
        return GameStateManager::Instance();
    }
};

TEST_F(GameStateTest, FirstExactMatchOfThePreviousStateRunsOnceAndEveryChangeIsAnnounced) {
    GameStateManager* m = Manager();
    std::vector<std::string> log;
    m->RegisterState(GameState::Game, GameState::Menu, [&] { log.push_back("menu->game #1"); });
    // Same pair as the entry above, so it must never run: the search stops at the first match, and
    // registration order decides which one that is.
    m->RegisterState(GameState::Game, GameState::Menu, [&] { log.push_back("menu->game #2"); });
    // One entry may list several previous states, and being in either of them is enough to match.
    m->RegisterState(GameState::Game, {GameState::Shop, GameState::Finish}, [&] { log.push_back("shop|finish->game"); });
    m->OnGameStateChanged.AddListener([&](GameState s) { log.push_back(std::string("event ") + ToString(s)); });

    struct Step { GameState to; std::vector<std::string> expect; };
    std::vector<Step> steps = {
        {GameState::Game, {"event Game"}},                     // None -> Game: no entry
        {GameState::Game, {}},                                 // unchanged: nothing at all
        {GameState::Menu, {"event Menu"}},
        {GameState::Game, {"menu->game #1", "event Game"}},    // first match only
        {GameState::Finish, {"event Finish"}},
        {GameState::Game, {"shop|finish->game", "event Game"}},
    };
    // The steps form a chain: the target of each one is the previous state of the next, so
    // reordering them changes which entries match. Clearing the log leaves only what the current
    // step produced.
    for (const Step& step : steps) {
        log.clear();
        m->SetGameState(step.to);
        EXPECT_EQ(log, step.expect) << ToString(step.to);
    }
}

TEST_F(GameStateTest, NestedChangeCompletesFirstAndOuterListenersSeeTheNewerState) {
    GameStateManager* m = Manager();
    // Nothing has set a state yet, so the first change to Finish matches None as its previous
    // state and runs this entry.
    m->RegisterState(GameState::Finish, GameState::None, [m] { m->SetGameState(GameState::Menu); });
    std::vector<GameState> seen;
    m->OnGameStateChanged.AddListener([&](GameState s) { seen.push_back(s); });
    m->SetGameState(GameState::Finish);
    EXPECT_EQ(m->GetGameState(), GameState::Menu);
    // The entry runs before the outer change is announced. Its inner change to Menu announces Menu
    // first; then the outer call announces the current state, which is also Menu, so no listener
    // hears Finish.
    EXPECT_EQ(seen, (std::vector<GameState>{GameState::Menu, GameState::Menu}));
}

TEST_F(GameStateTest, GameTransitionsShowTheGameScreenAndStartTheLevel) {
    ASSERT_TRUE(engine::LoadScene("Main"));
    Frames(1); // the game manager creates the first level
    GameStateManager* m = GameStateManager::Instance();
    // The scene brings its own manager here, and it has to be the local variant rather than the
    // plain one that Manager() would add.
    ASSERT_TRUE(dynamic_cast<LocalGameStateManager*>(m));
    auto* levels = CommonLevelsManager::Instance();
    struct Case { GameState from; GameState to; bool screenShown; bool levelStarted; };
    for (Case c : {Case{GameState::Finish, GameState::Menu, true, false}, Case{GameState::Shop, GameState::Menu, false, false},
                   Case{GameState::Menu, GameState::Game, false, true}, Case{GameState::Finish, GameState::Game, false, false},
                   Case{GameState::None, GameState::Game, false, false}}) {
        // Entering the starting state can itself show the screen or start a level, so the screen
        // is hidden and the start count read only afterwards. In the third case the state is
        // already Menu, and this call does nothing.
        m->SetGameState(c.from);
        ScreenBaseHideInfo instant;
        // An animated hide could leave the screen active for some frames and spoil the check
        // below, which runs without ticking a frame.
        instant.ShouldHideWithAnimation = false;
        ScreensManager::Instance()->HideScreen<GameScreen>(&instant);
        // The counter keeps growing over the cases, so each case compares the difference and not
        // the total.
        int started = levels->LevelsStarted();
        m->SetGameState(c.to);
        bool shown = ScreensManager::Instance()->GetScreen<GameScreen>()->IsActive();
        EXPECT_EQ(shown, c.screenShown) << ToString(c.from) << "->" << ToString(c.to);
        EXPECT_EQ(levels->LevelsStarted() - started, c.levelStarted ? 1 : 0) << ToString(c.from) << "->" << ToString(c.to);
    }
}

TEST_F(GameStateTest, SwitchableControllerAppliesTheStateAtOnceAndFollowsChanges) {
    GameStateManager* m = Manager();
    // Set before the controller exists, so no change event will reach it. Show must read the
    // current state by itself.
    m->SetGameState(GameState::Game);
    auto* root = SceneObject::Create("Hud");
    auto* controller = root->AddComponent<GameStateSwitchableController>();
    auto make = [&](const char* name, std::vector<GameState> states) {
        auto* o = SceneObject::Create(name, root->GetTransform());
        o->AddComponent<GameStateSwitchableUiElement>()->_activeStates = std::move(states);
        return o;
    };
    auto* inGame = make("InGame", {GameState::Game});
    auto* inMenu = make("InMenu", {GameState::Menu, GameState::Finish});
    auto* never = make("Never", {});
    auto* hiddenAtCreate = make("Hidden", {GameState::Game});
    // Its list contains Game, the current state, so it would be switched on if Create collected
    // it. Staying inactive proves that it was skipped.
    hiddenAtCreate->SetActive(false);
    controller->Create(); // inactive elements are not collected
    controller->Show();
    EXPECT_TRUE(inGame->IsActiveSelf());
    EXPECT_FALSE(inMenu->IsActiveSelf());
    // An empty list matches no state, so the element is switched off rather than left alone.
    EXPECT_FALSE(never->IsActiveSelf());
    EXPECT_FALSE(hiddenAtCreate->IsActiveSelf());
    m->SetGameState(GameState::Finish);
    EXPECT_FALSE(inGame->IsActiveSelf());
    EXPECT_TRUE(inMenu->IsActiveSelf());
    controller->Hide();
    // Game is not in this element's list, so a controller still listening after Hide would switch
    // it off.
    m->SetGameState(GameState::Game);
    EXPECT_TRUE(inMenu->IsActiveSelf()); // keeps its last activity once hidden
}

TEST_F(GameStateTest, ButtonSetsItsStateOnlyWhileShown) {
    GameStateManager* m = Manager();
    auto* o = SceneObject::Create("Play");
    auto* button = o->AddComponent<engine::Button>();
    auto* change = o->AddComponent<ChangeGameStateButton>();
    change->_switchState = GameState::Shop;
    change->Show(); // takes the button on its own object
    change->Show(); // a second show must not subscribe twice
    EXPECT_EQ(button->onClick.ListenerCount(), 1);
    button->Click();
    EXPECT_EQ(m->GetGameState(), GameState::Shop);
    change->Hide();
    // Moves away from Shop first; otherwise a click that still reached the hidden widget would set
    // the same state and go unnoticed.
    m->SetGameState(GameState::Menu);
    button->Click();
    EXPECT_EQ(m->GetGameState(), GameState::Menu);
}
