/*
 * Plays the game by queueing mouse events, with one handler picked per frame. Update first
 * finishes a pending tap, then tests adverts, popups and screens in a fixed order; whatever covers
 * the game must be tested before what lies under it. Handlers call Enter, which drops the state of
 * the previous activity, and mostly act through TapWhenReady, which adds the pause and keeps a tap
 * apart from a held steering press. Fights use that held press instead, tracked by _pointerDown,
 * _pressAt and _upAt. Choices draw on one random sequence, so adding or reordering a draw changes
 * the later play of a given seed.
 */
#include "lab/AutoplayDriver.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/EnemyImplementation.h"
#include "combat/characters/HealthComponent.h"
#include "combat/characters/PlayerImplementation.h"
#include "combat/bots/MovingBotState.h"
#include "combat/finish/FatalityStartScreen.h"
#include "combat/finish/LevelFinishController.h"
#include "combat/finish/SuccessfulActionUiController.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "core/states/ChangeGameStateButton.h"
#include "core/states/GameStateManager.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "levels/results/FinishScreenBase.h"
#include "ui/universal/CommonUniversalScreen.h"
#include "levels/results/GameScreen.h"
#include "meta/shop/ShopScreenBase.h"
#include "services/ads/AdvertisementManager.h"
#include "services/privacy/PrivacyPolicyPopup.h"
#include "economy/popups/ChooseRewardPanelBase.h"
#include "economy/popups/ClaimRewardButton.h"
#include "economy/popups/RewardPopupChooseReward.h"
#include "meta/chests/ChestRoomElementBase.h"
#include "meta/chests/ChestRoomManager.h"
#include "meta/chests/ChestRoomScreenBase.h"
#include "meta/chests/OpenChestRoomButton.h"
#include "services/rate/RatePopup.h"
#include "meta/daily/BaseDailyRewardScreen.h"
#include "meta/missions/DailyMissionBase.h"
#include "meta/missions/DailyMissionExampleUi.h"
#include "meta/missions/DailyMissionExampleUiElement.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/missions/OpenMissionsButton.h"
#include "ui/screens/ScreensManager.h"

#include "engine/app/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/mobile/MediationSdk.h"
#include "engine/mobile/OfflineMediationSdk.h"
#include "engine/mobile/SimulatedAdView.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

ENGINE_REGISTER(AutoplayDriver)

namespace {
float Between(engine::Random& random, glm::vec2 range) { return random.Range(range.x, range.y); }

bool IsShown(const ScreenBase* screen) { return screen && screen->IsActive() && !screen->IsHiding(); }

// Averages two opposite corners: (100, 200) and (300, 260) give (200, 230). A button without a
// RectTransform is tapped at its transform's position.
glm::vec2 Middle(const engine::Selectable* button) {
    auto* rect = button->GetSceneObject()->GetComponent<engine::RectTransform>();
    if (!rect) return glm::vec2(button->GetTransform()->GetPosition());
    auto corners = rect->GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

bool IsUsable(const engine::Selectable* button) {
    return engine::Object::IsAlive(button) && button->IsActiveAndEnabled() && button->IsInteractable();
}
} // namespace

// Only the tuning values are reflected; pointer, timer and counter state belongs to the run and
// stays out of data.
void AutoplayDriver::Reflect(engine::Reflector<AutoplayDriver>& r) {
    r.Field("_perfectAim", &AutoplayDriver::_perfectAim)
        .Field("_mediumAim", &AutoplayDriver::_mediumAim)
        .Field("_buttonDelay", &AutoplayDriver::_buttonDelay)
        .Field("_decisionTime", &AutoplayDriver::_decisionTime);
}

void AutoplayDriver::Initialize() {
    // Without a current engine the seed is 1, so the play is still repeatable.
    engine::Engine* engine = engine::Engine::Current();
    Reseed(engine ? engine->Seed() : 1);
}

void AutoplayDriver::OnDestroy() {
    // Covers both a held steering press and a tap whose release is still due, so the button is not
    // left down once the driver is gone.
    if (_pointerDown || _upPending) engine::Input::Queue(engine::InputEvent::MouseButton(0, false, _upAt));
}

// Handlers call this every frame, so staying in the same activity must change nothing, or the
// button pause would never run out. On a real change the steering press is lifted, the pause
// starts over and Grade will pick a new aim.
void AutoplayDriver::Enter(Activity activity) {
    if (activity == _activity) return;
    if (_activity == Activity::Fighting) SetSteer(Steer::Released);
    _activity = activity;
    _seenButton = nullptr;
    _aim = SuccessfulActionType::None;
}

void AutoplayDriver::Update() {
    // A tap is a press in one frame and a release in the next.
    if (_upPending) {
        // The release takes the whole frame: returning here keeps a handler from queueing a new
        // press beside it.
        engine::Input::Queue(engine::InputEvent::MouseButton(0, false, _upAt));
        _upPending = false;
        return;
    }
    // An interstitial's show ends for the game once it is displayed, but its
    // card stays up, taking the pointer, until it is closed.
    engine::SimulatedAdView* view = OpenAdView();
    // Either sign is enough. The manager can be showing while there is no simulated card, in which
    // case Advert gets null and just waits.
    if (view || (AdvertisementManager::HasInstance() && AdvertisementManager::Instance()->IsShowing())) {
        Advert(view);
        return;
    }
    // A prompt over the game takes the pointer until it is answered.
    if (auto* consent = ShownPopup<PrivacyPolicyPopup>()) {
        Consent(consent);
        return;
    }
    if (auto* choice = ShownPopup<RewardPopupChooseReward>()) {
        Choose(choice);
        return;
    }
    // Reached only when neither an advert nor the choice popup is up, so an advert opened from the
    // choice does not end it. Counting here, and not at the tap, lets a choice that needed two
    // taps count once.
    if (_choosing) {
        _choosing = false;
        ++_choices;
    }
    if (auto* room = ShownPopup<ChestRoomScreenBase>()) {
        ChestRoom(room);
        return;
    }
    if (auto* daily = ShownPopup<DailyRewardScreen>()) {
        Enter(Activity::Prompt);
        TapWhenReady(daily->claimButton);
        return;
    }
    if (auto* missions = ShownPopup<DailyMissionExampleUi>()) {
        Missions(missions);
        return;
    }
    if (auto* rate = ShownPopup<RatePopup>()) {
        Enter(Activity::Prompt);
        if (!rate->closeButtons.empty()) TapWhenReady(rate->closeButtons.front());
        return;
    }
    // Either manager may not exist yet; a null screen then fails the casts below and the state
    // None matches no handler.
    ScreenBase* screen = ScreensManager::HasInstance() ? ScreensManager::Instance()->CurrentScreen() : nullptr;
    GameState state = GameStateManager::HasInstance() ? GameStateManager::Instance()->GetGameState() : GameState::None;
    if (auto* grading = dynamic_cast<FatalityStartScreen*>(screen); grading && IsShown(grading)) {
        Grade(grading);
        return;
    }
    if (auto* result = dynamic_cast<FinishScreenBase*>(screen);
        result && IsShown(result) && state == GameState::Finish && !result->IsFinished()) {
        Result(result->_nextButton);
        return;
    }
    CommonLevel* current = CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->CurrentLevel() : nullptr;
    auto* level = dynamic_cast<Level*>(current);
    // Once the level is finished or finishing, this test fails and the next Enter with another
    // activity lifts the steering press.
    if (state == GameState::Game && level && level->CurrentState() == CommonLevelState::Started && !level->IsLevelFinished() &&
        !(level->LevelFinishController() && level->LevelFinishController()->IsFinishing())) {
        Fight(level);
        return;
    }
    if (state == GameState::Menu && dynamic_cast<GameScreen*>(screen) && IsShown(screen)) {
        Menu();
        return;
    }
    if (auto* shop = dynamic_cast<HorizontalShopScreen*>(screen); shop && IsShown(shop)) {
        Shop(shop);
        return;
    }
    // Nothing to act on. Entering Waiting still matters, since it releases the steering when a
    // fight has just ended.
    Enter(Activity::Waiting);
}

// ---------------------------------------------------------------- buttons

bool AutoplayDriver::TapWhenReady(engine::Selectable* button) {
    // While the button is unusable the countdown stands still but is not reset, so the pause
    // resumes if the same button becomes usable again.
    if (!IsUsable(button)) return false;
    // First sight of a button only draws its pause. One button is remembered at a time, so a
    // caller that switches between two buttons restarts the pause at each switch.
    if (_seenButton != button) {
        _seenButton = button;
        _buttonWait = Between(_random, _buttonDelay);
        return false;
    }
    // Unscaled time keeps the pause running when game time is slowed or stopped.
    _buttonWait -= engine::Time::UnscaledDeltaTime();
    if (_buttonWait > 0) return false;
    if (_pointerDown) {
        PointerUp(); // the finger leaves the touch area first
        return false;
    }
    // A release queued this frame must be seen before the next press, so the tap moves to a later
    // frame. The pause has already run out by then and is not drawn again.
    if (_releasedFrame == engine::Time::FrameCount()) return false;
    TapAt(Middle(button));
    // Forgetting the button gives it a fresh pause if it is still there and has to be tapped
    // again.
    _seenButton = nullptr;
    return true;
}

// Moves the pointer first so the press lands on the target. _pointerDown stays false because it
// marks steering presses only; _upPending makes the next Update release at the same point.
void AutoplayDriver::TapAt(glm::vec2 at) {
    engine::Input::Queue(engine::InputEvent::MouseMove(at));
    engine::Input::Queue(engine::InputEvent::MouseButton(0, true, at));
    _upPending = true;
    _upAt = at;
    ++_taps;
}

void AutoplayDriver::Menu() {
    Enter(Activity::Menu);
    ScreenBase* screen = ScreensManager::Instance()->CurrentScreen();
    // The shopper is asked only while no tap is waiting; its answer is kept across frames until
    // TapWhenReady has made the tap. The static_cast relies on Update having checked the screen's
    // type before calling Menu.
    if (!_menuTap) _menuTap = _shopper.MenuTap(*static_cast<GameScreen*>(screen));
    if (_menuTap) {
        if (TapWhenReady(_menuTap)) _menuTap = nullptr;
        return;
    }
    // Completed missions are claimed between levels, as a player collects them.
    if (engine::Button* missions = MissionsButtonToClaim(screen)) {
        TapWhenReady(missions);
        return;
    }
    // Keys enough for the chest room: go there before the next level.
    for (OpenChestRoomButton* chests : screen->GetComponentsInChildren<OpenChestRoomButton>()) {
        // The return below holds the menu here through the pause, so the play button is not
        // considered while the chest room can be opened.
        if (IsUsable(chests->_button) && chests->_button->GetSceneObject()->IsActiveInHierarchy() &&
            ChestRoomManager::Instance()->CanShowScreen()) {
            TapWhenReady(chests->_button);
            return;
        }
    }
    for (engine::Button* button : screen->GetComponentsInChildren<engine::Button>()) {
        auto* change = button->GetSceneObject()->GetComponent<ChangeGameStateButton>();
        // The play button is recognised by the state it switches to, not by its name or place, so
        // any button leading to GameState::Game will do.
        if (change && change->SwitchState() == GameState::Game) {
            TapWhenReady(button);
            return;
        }
    }
}

engine::Button* AutoplayDriver::MissionsButtonToClaim(ScreenBase* menu) {
    if (!DailyMissionManager::HasInstance()) return nullptr;
    bool claimable = false;
    // One completed mission is enough. With none, the null result lets Menu go on to the chest
    // room and play buttons.
    for (const auto& m : DailyMissionManager::Instance()->ActiveMissions()) claimable = claimable || m->IsCompleted();
    if (!claimable) return nullptr;
    for (OpenMissionsButton* open : menu->GetComponentsInChildren<OpenMissionsButton>())
        if (IsUsable(open->_button)) return open->_button;
    return nullptr;
}

// Claims one mission per tap, taking the first completed one with a usable button. The screen is
// closed only when no such element is left; elements without a mission are passed over.
void AutoplayDriver::Missions(DailyMissionExampleUi* screen) {
    Enter(Activity::Prompt);
    for (DailyMissionExampleUiElement* element : screen->Elements())
        if (element->Mission() && element->Mission()->IsCompleted() && IsUsable(element->_claimButton)) {
            TapWhenReady(element->_claimButton);
            return;
        }
    if (!screen->closeButtons.empty()) TapWhenReady(screen->closeButtons.front());
}

void AutoplayDriver::Shop(HorizontalShopScreen* shop) {
    Enter(Activity::Shop);
    // The shopper's answer is kept until the tap is made, then it is asked for the next step. A
    // null answer leaves this frame idle.
    if (!_shopTap) _shopTap = _shopper.ShopTap(*shop);
    if (_shopTap && TapWhenReady(_shopTap)) _shopTap = nullptr;
}

// Returns the first match in the manager's order. Popups that are already hiding do not count, so
// a closing popup no longer blocks the screen below it.
template <class T> T* AutoplayDriver::ShownPopup() {
    if (!ScreensManager::HasInstance()) return nullptr;
    for (PopupBase* popup : ScreensManager::Instance()->ShowedPopups())
        if (auto* p = dynamic_cast<T*>(popup); p && IsShown(p)) return p;
    return nullptr;
}

void AutoplayDriver::Choose(RewardPopupChooseReward* popup) {
    Enter(Activity::Prompt);
    ChooseRewardPanelBase* panel = popup->chooseRewardPanelBase;
    // While the panel waits for its advert nothing is tapped and the choice's state is kept.
    if (!engine::Object::IsAlive(panel) || panel->IsAdvertPending()) return;
    // Runs once per choice, until Update sees the popup gone. The parity of _choices picks the
    // side: choice 0 is plain, 1 special, 2 plain again.
    if (!_choosing) {
        _choosing = true;
        _choiceTapped = false;
        _choiceIsSpecial = _choices % 2 == 1;
    }
    // An advert that was not watched leaves the choice up: take the plain side then.
    if (_choiceTapped && _choiceIsSpecial) _choiceIsSpecial = false;
    ClaimRewardButton* side = _choiceIsSpecial ? panel->specialClaim : panel->defaultClaim;
    // A panel without a live plain side is answered with the special one, even on a plain turn.
    if (!engine::Object::IsAlive(side)) side = panel->specialClaim;
    if (engine::Object::IsAlive(side) && TapWhenReady(side->claimButton)) _choiceTapped = true;
}

void AutoplayDriver::ChestRoom(ChestRoomScreenBase* room) {
    Enter(Activity::Prompt);
    ChestRoomManager* manager = ChestRoomManager::Instance();
    // While openings remain this branch always returns, so the room is not left early; if no chest
    // can be tapped yet, it waits.
    if (manager->CurrentChestData().CanOpenSlotsCount > 0) {
        for (ChestRoomElementBase* chest : room->_chestRoomElements)
            if (chest && !chest->IsOpened() && IsUsable(chest->_button)) {
                if (TapWhenReady(chest->_button)) ++_chestsOpened;
                return;
            }
        return;
    }
    // Openings used up: every other attempt the advert's, else leave.
    const bool wantMore = _chestAttemptsDone % 2 == 0;
    // The count starts at 0, so the first time openings run out the advert is tried and the count
    // becomes 1; the next time it leaves and the count becomes 2. If the advert's button is
    // missing or hidden, an even count falls through to leaving.
    if (wantMore && IsUsable(room->_rewardedKeysButton) && room->_rewardedKeysButton->GetSceneObject()->IsActiveInHierarchy()) {
        if (TapWhenReady(room->_rewardedKeysButton)) ++_chestAttemptsDone;
        return;
    }
    // The continue button is preferred; the other is used when continue is not usable or not
    // visible.
    for (engine::Button* leave : {room->_continueButton, room->_noThanksButton})
        if (IsUsable(leave) && leave->GetSceneObject()->IsActiveInHierarchy()) {
            if (TapWhenReady(leave)) ++_chestAttemptsDone;
            return;
        }
}

void AutoplayDriver::Consent(PrivacyPolicyPopup* popup) {
    Enter(Activity::Prompt);
    // As a player: tick the box, then accept.
    if (popup->acceptToggle && !popup->acceptToggle->IsOn()) TapWhenReady(popup->acceptToggle);
    else TapWhenReady(popup->acceptButton);
}

void AutoplayDriver::Result(engine::Button* next) {
    Enter(Activity::Result);
    // Watches the won coins land, as a player would, before moving on.
    auto* universal = ScreensManager::Instance()->GetUniversalScreen<CommonUniversalScreen>();
    // Returning before TapWhenReady also means the pause does not count down until the coins have
    // landed.
    if (universal && universal->IsFlying()) return;
    TapWhenReady(next);
}

engine::SimulatedAdView* AutoplayDriver::OpenAdView() {
    engine::OfflineMediationSdk* sdk = engine::MediationSdk::Offline();
    return sdk ? sdk->CurrentView() : nullptr;
}

void AutoplayDriver::Advert(engine::SimulatedAdView* view) {
    Enter(Activity::Advert);
    if (_pointerDown) PointerUp();
    // Closed only once it has run its course, so a rewarded one pays.
    if (view && view->IsCompleted()) TapWhenReady(view->CloseButton());
}

// ---------------------------------------------------------------- grading

void AutoplayDriver::Grade(FatalityStartScreen* screen) {
    Enter(Activity::Grading);
    // After the stop there is nothing left to time, and without an indicator there is no ratio to
    // read.
    if (screen->IsStopped() || !screen->_successfulAction) return;
    SuccessfulActionUiController* indicator = screen->_successfulAction;
    float ratio = indicator->CurrentRatio();
    if (_aim == SuccessfulActionType::None) {
        // One draw is split by the two chances. With 0.5 and 0.3, a pick of 0.42 aims at Perfect,
        // 0.65 at Medium and 0.9 at Bad.
        float pick = _random.Value();
        _aim = pick < _perfectAim ? SuccessfulActionType::Perfect
             : pick < _perfectAim + _mediumAim ? SuccessfulActionType::Medium
                                               : SuccessfulActionType::Bad;
        _gradeWait = _random.Range(0.4f, 1.2f);
        // Both timers start now, so a wait of 0.8 s gives up at 4.8 s, leaving 4 s to catch the
        // band.
        _gradeGiveUp = _gradeWait + 4.0f;
        // The first frame only records the ratio, because the needle's step needs two readings.
        _lastRatio = ratio;
        return;
    }
    float step = ratio - _lastRatio; // the needle moves one more frame before the tap lands
    // Stored before the early returns below, so the step always spans one frame, even while
    // waiting.
    _lastRatio = ratio;
    float dt = engine::Time::UnscaledDeltaTime();
    _gradeWait -= dt;
    _gradeGiveUp -= dt;
    if (_gradeWait > 0) return;
    if (_pointerDown) {
        PointerUp();
        return;
    }
    const SuccessfulActionSettings* bands = indicator->_settings.get();
    float predicted = ratio + step;
    const float margin = 0.02f;
    // A ratio with no matching band counts as Bad. Without settings everything is Bad, so another
    // aim is never met and the tap comes from the give-up timer.
    auto gradeAt = [&](float r) {
        const SuccessfulActionInfo* info = bands ? bands->TypeForRatio(r) : nullptr;
        return info ? info->ActionType : SuccessfulActionType::Bad;
    };
    // If the ratio went from 0.40 to 0.43, the prediction is 0.46 and the points tested are 0.44,
    // 0.46 and 0.48. All must carry the aimed grade, which keeps the tap off the band's edges when
    // frame times vary.
    bool inBand = gradeAt(predicted - margin) == _aim && gradeAt(predicted) == _aim && gradeAt(predicted + margin) == _aim;
    // After giving up it taps wherever the needle is, so the grade reached can differ from the one
    // aimed at.
    if ((inBand || _gradeGiveUp <= 0) && IsUsable(screen->_stopButton)) TapAt(Middle(screen->_stopButton));
}

// ---------------------------------------------------------------- steering

glm::vec2 AutoplayDriver::HomePoint() const {
    // The points are fractions of the screen: on 1000 by 2000, the first is (500, 640). The first
    // one with no UI under it wins.
    glm::vec2 size = engine::Screen::Size();
    // Low in the middle of the screen, where the touch area is free of widgets.
    for (glm::vec2 at : {glm::vec2(0.5f, 0.32f), glm::vec2(0.35f, 0.4f), glm::vec2(0.65f, 0.4f), glm::vec2(0.5f, 0.55f)})
        if (engine::EventSystem::RaycastAll(at * size).empty()) return at * size;
    // With every candidate covered, the first is used anyway.
    return glm::vec2(0.5f, 0.32f) * size;
}

void AutoplayDriver::PointerDown(glm::vec2 at) {
    engine::Input::Queue(engine::InputEvent::MouseMove(at));
    engine::Input::Queue(engine::InputEvent::MouseButton(0, true, at));
    _pointerDown = true;
    // Drags are measured from this point, so it stays fixed until the next press, while _upAt
    // follows the pointer.
    _pressAt = at;
    _upAt = at;
    ++_presses;
}

void AutoplayDriver::PointerMove(glm::vec2 at) {
    engine::Input::Queue(engine::InputEvent::MouseMove(at));
    _upAt = at;
}

void AutoplayDriver::PointerUp() {
    engine::Input::Queue(engine::InputEvent::MouseButton(0, false, _upAt));
    _pointerDown = false;
    // Fight and TapWhenReady compare this with the current frame to keep a release and the next
    // press in separate frames.
    _releasedFrame = engine::Time::FrameCount();
}

void AutoplayDriver::SetSteer(Steer steer) {
    // Keeping the same steer leaves the held press alone. A change only lifts it; Fight makes the
    // new press in a later frame.
    if (steer == _steer) return;
    // Each way of steering is its own press: the drag's start decides forwards or back.
    if (_pointerDown) PointerUp();
    _steer = steer;
}

bool AutoplayDriver::IsSafe(CharacterBase* player, Steer steer) {
    // Standing up and letting go do not push the fighter, so no floor is looked for.
    if (steer != Steer::Advance && steer != Steer::Retreat) return true;
    engine::Transform* a = player->CenterPoint();
    glm::vec3 forward = player->CurrentForward();
    // With no centre or no usable facing, the floor cannot be tested and the push is allowed. The
    // length test also keeps normalize from dividing by zero.
    if (!a || glm::dot(forward, forward) < 1e-6f) return true;
    // Facing +x at x = 3, Advance looks for floor at 4.2 and Retreat at 1.8.
    forward = glm::normalize(forward) * (steer == Steer::Advance ? kEdgeLookAhead : -kEdgeLookAhead);
    return MovingBotState::HasFloorAt(a->GetPosition() + forward);
}

AutoplayDriver::Steer AutoplayDriver::Decide(CharacterBase* player, CharacterBase* enemy) {
    engine::Transform* a = player->CenterPoint();
    engine::Transform* b = enemy ? enemy->CenterPoint() : nullptr;
    // No living opponent to steer towards, so the finger is lifted.
    if (!a || !b || !enemy->HealthComponent() || !enemy->HealthComponent()->IsAlive()) return Steer::Released;
    glm::vec3 forward = player->CurrentForward();
    if (glm::dot(forward, forward) < 1e-6f) return Steer::Released;
    forward = glm::normalize(forward);
    glm::vec3 at = a->GetPosition();
    // Steering only pushes along the fighter's own facing: an opponent that has
    // got behind is reached by walking backwards.
    float along = glm::dot(b->GetPosition() - at, forward);
    // Only the offset along the facing counts; sideways distance is ignored. Facing (1, 0, 0) with
    // the enemy at (-1.5, 0, 0.5) from the player, along is -1.5 and distance 1.5, so towards is
    // Retreat. In that middle range a pick of 0.8 means Released.
    float distance = std::fabs(along);
    Steer towards = along >= 0 ? Steer::Advance : Steer::Retreat;
    Steer away = along >= 0 ? Steer::Retreat : Steer::Advance;
    auto safe = [&](Steer s) { return IsSafe(player, s); };
    float pick = _random.Value();
    Steer next;
    if (distance > 2.2f) next = pick < 0.9f ? towards : Steer::Released;
    else if (distance > 1.2f) next = pick < 0.7f ? towards : pick < 0.9f ? Steer::Released : away;
    else next = pick < 0.5f ? towards : pick < 0.8f ? Steer::Released : away;
    // If the picked way has no floor, closing in is tried next, and letting go is the last resort.
    return safe(next) ? next : (safe(towards) ? towards : Steer::Released);
}

void AutoplayDriver::Fight(Level* level) {
    Enter(Activity::Fighting);
    CharacterBase* player = level->PlayerImplementation() ? level->PlayerImplementation()->Character() : nullptr;
    CharacterBase* enemy = level->EnemyImplementation() ? level->EnemyImplementation()->Character() : nullptr;
    // A dead or missing fighter gets no input; lifting the press here keeps a drag from outliving
    // him.
    if (!player || !player->HealthComponent() || !player->HealthComponent()->IsAlive()) {
        SetSteer(Steer::Released);
        return;
    }
    CharacterRagdollController* ragdoll = player->CharacterRagdoll();
    _nextDecision -= engine::Time::DeltaTime();
    if (ragdoll && ragdoll->IsFall()) {
        // A fall overrides the decision timer and holds this steer until the fall ends.
        SetSteer(Steer::StandUp);
    } else if (_nextDecision <= 0 || _steer == Steer::StandUp || !IsSafe(player, _steer)) {
        // Decides early when the fighter has just got up or when the current push would leave the
        // floor, without waiting for the timer.
        _nextDecision = Between(_random, _decisionTime);
        SetSteer(Decide(player, enemy));
    }
    if (_steer == Steer::Released) {
        if (_pointerDown) PointerUp();
        return;
    }
    if (!_pointerDown) {
        // A new press waits a frame after a release, as a lifted finger does.
        if (_releasedFrame == engine::Time::FrameCount()) return;
        // The random offset, up to 40 across and 20 up or down, keeps presses from landing on one
        // exact spot.
        glm::vec2 home = HomePoint() + glm::vec2(_random.Range(-40.0f, 40.0f), _random.Range(-20.0f, 20.0f));
        PointerDown(home);
        return;
    }
    // Counted from the press point and not the last position, so repeating it each frame holds the
    // drag at 150 left, or 150 up for standing up. Advance is a press held without a drag.
    if (_steer == Steer::Retreat) PointerMove(_pressAt + glm::vec2(-150, 0));
    else if (_steer == Steer::StandUp) PointerMove(_pressAt + glm::vec2(0, 150));
}
