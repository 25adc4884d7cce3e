/*
 * Takes one screenshot of each named moment in a running game. The constructor fills a table of
 * name, hold time and condition; OnFrame tests the conditions frame by frame and requests a shot
 * once one has held long enough; Done tells whether the whole table is taken. The helpers ask a
 * manager's HasInstance before its Instance, so that a missing manager reads as nothing shown.
 */
#include "lab/MomentShots.h"

#include "combat/finish/FatalityStartScreen.h"
#include "combat/finish/LevelFinishController.h"
#include "core/states/GameStateManager.h"
#include "lab/AutoplayDriver.h"
#include "lab/CameraFramingStatistics.h"
#include "levels/catalogue/LevelTypes.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "levels/results/FinishLoseScreen.h"
#include "levels/results/FinishWinScreen.h"
#include "levels/results/GameScreen.h"
#include "economy/animation/CurrencyAnimationController.h"
#include "economy/popups/RewardPopupChooseReward.h"
#include "meta/chests/ChestRoomElementBase.h"
#include "meta/chests/ExampleChestRoomScreen.h"
#include "services/ads/AdvertisementManager.h"
#include "services/privacy/PrivacyPolicyPopup.h"
#include "services/rate/RatePopup.h"
#include "ui/hud/DuelPause.h"
#include "ui/universal/CommonUniversalScreen.h"
#include "ui/screens/ScreensManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/window/WindowService.h"

#include <cmath>
#include <filesystem>

namespace {
template <class T> bool Shown() {
    if (!ScreensManager::HasInstance()) return false;
    auto* s = ScreensManager::Instance()->GetCurrentScreen<T>();
    return s && s->IsActive() && !s->IsHiding();
}
// Null without a level manager or when the current level is not a Level, so callers test the
// result before using it.
Level* Duel() {
    return CommonLevelsManager::HasInstance() ? dynamic_cast<Level*>(CommonLevelsManager::Instance()->CurrentLevel()) : nullptr;
}
bool InState(GameState state) {
    return GameStateManager::HasInstance() && GameStateManager::Instance()->GetGameState() == state;
}
template <class T> bool PopupShown() {
    if (!ScreensManager::HasInstance()) return false;
    for (PopupBase* p : ScreensManager::Instance()->ShowedPopups())
        if (dynamic_cast<T*>(p) && p->IsActive() && !p->IsHiding()) return true;
    return false;
}
// The fight itself: started, not yet decided, not paused.
bool Fighting() {
    Level* level = Duel();
    return InState(GameState::Game) && level && level->CurrentState() == CommonLevelState::Started && !level->IsFightOver() &&
           engine::Time::TimeScale() > 0;
}
// The fighters' roots closer than a clinch's distance, both on their feet on the floor.
bool Clinch() {
    Level* level = Duel();
    engine::Transform* a = level ? level->PlayerRagdollRoot() : nullptr;
    engine::Transform* b = level ? level->EnemyRagdollRoot() : nullptr;
    if (!a || !b || !Fighting() || level->IsDamageSlowMotion()) return false;
    glm::vec3 d = b->GetPosition() - a->GetPosition();
    // Only x and z enter the distance, so a height difference does not count: offsets of 0.3 and
    // 0.4 make 0.5. Height is tested for itself, and a root at or below 0.9 rules the clinch out.
    return std::hypot(d.x, d.z) < CameraFramingStatistics::kClinchDistance && a->GetPosition().y > 0.9f && b->GetPosition().y > 0.9f;
}
// A fighter's body gone over the floor's edge, below its top, while the fight is still on.
bool RingOut() {
    Level* level = Duel();
    // Asks for the level's state alone, not Fighting, so neither a stopped clock nor a decided
    // fight rules the moment out while the level is still Started.
    if (!level || level->CurrentState() != CommonLevelState::Started) return false;
    for (engine::Transform* root : {level->PlayerRagdollRoot(), level->EnemyRagdollRoot()})
        if (root && root->GetPosition().y < -0.2f) return true;
    return false;
}
bool PauseMenuShown() {
    if (!ScreensManager::HasInstance()) return false;
    auto* screen = ScreensManager::Instance()->GetCurrentScreen<GameScreen>();
    DuelPause* pause = screen ? screen->GetComponentInChildren<DuelPause>(true) : nullptr;
    return pause && pause->IsPaused();
}
bool AnyPopup() { return ScreensManager::HasInstance() && !ScreensManager::Instance()->ShowedPopups().empty(); }
// Coins of a won level on their way into the counter.
bool CoinsFlying() {
    if (!ScreensManager::HasInstance()) return false;
    auto* universal = ScreensManager::Instance()->GetUniversalScreen<CommonUniversalScreen>();
    if (!universal || !universal->IsActive()) return false;
    // Two icons must be in flight from the same controller; one each from two controllers is not
    // enough.
    for (const CustomCurrencyAnimateInfo& info : universal->currencyAnimateInfos)
        if (info.CurrencyAnimationController && info.CurrencyAnimationController->IconsInFlight() >= 2) return true;
    return false;
}
// The simulated advert stays up after the SDK has reported the show.
bool AdvertShowing() {
    if (AdvertisementManager::HasInstance() && AdvertisementManager::Instance()->IsShowing()) return true;
    return AutoplayDriver::OpenAdView() != nullptr;
}
// A chest whose lid is swinging while another already shows its prize.
bool ChestOpening() {
    if (!ScreensManager::HasInstance()) return false;
    for (PopupBase* p : ScreensManager::Instance()->ShowedPopups()) {
        auto* room = dynamic_cast<ExampleChestRoomScreen*>(p);
        if (!room || !room->IsActive() || room->IsHiding()) continue;
        // Only opened chests are counted. With three opened and one prize shown the counts are 1
        // and 2, which passes; once the last prize is shown, swinging is 0 and the moment is over.
        int shown = 0, swinging = 0;
        for (ChestRoomElementBase* e : room->_chestRoomElements) {
            if (!e || !e->IsOpened()) continue;
            if (e->ShownReward()) ++shown;
            else ++swinging;
        }
        return shown >= 1 && swinging >= 1;
    }
    return false;
}
} // namespace

MomentShots::MomentShots(engine::WindowService& window, std::string folder) : _window(window), _folder(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    if (ec) engine::Log::Error("Screenshots folder " + _folder + ": " + ec.message());
    // The number is the hold in real seconds, and the name becomes the file name, so names must
    // differ or two shots would share a path. Several moments can hold at once, as strong-hit and
    // slow-motion do, because each keeps its own clock. Conditions that use Duel() directly test
    // it first, or call Fighting(), which has already done so.
    _moments = {
        {"menu", 0.5, [] { return InState(GameState::Menu) && Shown<GameScreen>() && !AdvertShowing() && !AnyPopup(); }},
        {"duel", 3.0, [] { return InState(GameState::Game) && Duel() && !Duel()->IsDamageSlowMotion(); }},
        {"clinch", 0.6, [] { return Clinch(); }},
        // Just after the blow: the freeze, the flash and the word.
        {"strong-hit", 0.06, [] { return Duel() && Duel()->IsDamageSlowMotion(); }},
        {"slow-motion", 0.35, [] { return Duel() && Duel()->IsDamageSlowMotion() && engine::Time::TimeScale() < 0.5f; }},
        {"ring-out", 0.25, [] { return RingOut(); }},
        {"boss", 4.0, [] { return Fighting() && Duel()->LevelType() == LevelTypes::Boss && !Duel()->IsDamageSlowMotion(); }},
        // The pause menu, once someone pauses (Escape or the pause button in the window).
        {"pause", 0.5, [] { return PauseMenuShown(); }},
        {"fatality-dial", 0.6, [] { return Shown<FatalityStartScreen>(); }},
        {"fatality", 1.45, [] { // just after the strike lands
             // Starts with a Perfect grade and lasts until the fatality is completed. That stretch
             // must outlast the hold, or the shot is never taken.
             Level* level = Duel();
             LevelFinishController* finish = level ? level->LevelFinishController() : nullptr;
             return finish && finish->FatalityGrade() == SuccessfulActionType::Perfect && !finish->IsFatalityCompleted();
         }},
        {"win", 0.3, [] { return Shown<FinishWinScreen>() && !AdvertShowing(); }},
        {"coins-fly", 0.4, [] { return Shown<FinishWinScreen>() && CoinsFlying() && !AdvertShowing(); }},
        {"lose", 0.3, [] { return Shown<FinishLoseScreen>() && !AdvertShowing(); }},
        {"advert", 1.0, [] { return AdvertShowing(); }},
        {"privacy", 0.25, [] { return PopupShown<PrivacyPolicyPopup>(); }},
        {"rate-us", 0.25, [] { return PopupShown<RatePopup>(); }},
        {"choose-reward", 1.7, [] { return PopupShown<RewardPopupChooseReward>() && !AdvertShowing(); }},
        {"chest-room", 0.25, [] { return ChestOpening() && !AdvertShowing(); }},
    };
}

void MomentShots::OnFrame() {
    // Real time, so the holds do not stretch when the game is slowed or paused.
    double now = engine::Time::RealtimeSinceStartup();
    for (Moment& m : _moments) {
        if (m.taken) continue;
        if (!m.condition()) {
            // The hold must be unbroken. With clinch at 0.6 s, true at 10.0, false at 10.4 and
            // true again at 10.5, the shot comes from 11.1 on.
            m.since = -1;
            continue;
        }
        if (m.since < 0) m.since = now;
        if (now - m.since < m.hold) continue;
        std::string file = (std::filesystem::path(_folder) / (std::string(m.name) + ".png")).string();
        _window.RequestScreenshot(file);
        _written.push_back(file);
        // Set once the shot is requested, so the next frame does not ask again; it says nothing
        // about the file being written.
        m.taken = true;
        engine::Log::Info("Screenshot of the " + std::string(m.name) + " moment: " + file);
    }
}

// Stays false until the last moment is met. A session without, say, a pause or a boss never gets
// there, so a caller needs another reason to stop.
bool MomentShots::Done() const {
    for (const Moment& m : _moments)
        if (!m.taken) return false;
    return true;
}
