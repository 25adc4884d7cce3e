#pragma once
// A bot that plays the game through the same pointer a player's finger
// uses: it taps play on the game screen, steers the player's fighter by
// pressing and dragging on the touch area, stops the fatality's indicator,
// closes a simulated advert once it may, and taps next on the result
// screens, taking the plain side and the advert side of a reward choice in
// turn; it claims the daily reward and completed daily missions, and with
// enough keys opens the chest room from the menu and taps its chests.
// Every press is an engine::Input event, so the UI, the touch
// area and the fighter's steering read it exactly as a real touch; in the
// window it is an attract mode.
//
//   AutoplayDriver::Instance()->DummyCall();   // the game's --autoplay
//
// Its choices come from its own random sequence, seeded from the run's
// seed, so a seed gives the same play every time.
#include "combat/finish/SuccessfulActionType.h"
#include "core/bootstrap/SingletonBehaviour.h"
#include "lab/AutoplayShopper.h"

#include "engine/math/Random.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Selectable;
class SimulatedAdView;
}
class PrivacyPolicyPopup;
class RewardPopupChooseReward;
class ChestRoomScreenBase;
class DailyMissionExampleUi;
class ScreenBase;
class CharacterBase;
class Level;
class FatalityStartScreen;
class HorizontalShopScreen;

class AutoplayDriver : public SingletonBehaviour<AutoplayDriver> {
    ENGINE_TYPE(AutoplayDriver, SingletonBehaviour<AutoplayDriver>)
public:
    enum class Activity { Waiting, Menu, Fighting, Grading, Result, Advert, Prompt, Shop };

    // ---- how it plays
    /// Chance of aiming at a Perfect stop, and at a Medium one; the rest aims at Bad.
    float _perfectAim = 0.5f;
    float _mediumAim = 0.3f;
    /// Real seconds it waits before tapping a button it sees (a human's pause), min..max.
    glm::vec2 _buttonDelay{0.3f, 0.9f};
    /// Game seconds between two steering decisions, min..max.
    glm::vec2 _decisionTime{0.25f, 0.7f};

    /// Seeds its choices from the run's seed.
    void Initialize() override;
    void Update() override;
    void OnDestroy() override;

    Activity CurrentActivity() const { return _activity; }
    /// Reward choices answered so far.
    int Choices() const { return _choices; }
    /// Chests it opened in the chest room.
    int ChestsOpened() const { return _chestsOpened; }
    /// Buttons tapped so far (play, stop, next, an advert's close).
    int Taps() const { return _taps; }
    /// Steering presses so far.
    int Presses() const { return _presses; }
    /// The grade it aims at in the grading now shown (None outside one).
    SuccessfulActionType AimedGrade() const { return _aim; }

    /// The simulated advert card on screen, if any. In the window an
    /// interstitial's card outlives the game's show, until it is closed.
    static engine::SimulatedAdView* OpenAdView();

    /// Spends coins in the skin shop between levels (the game's --shopper).
    AutoplayShopper& Shopper() { return _shopper; }

    /// Reseeds its choices (tests).
    void Reseed(uint64_t seed) { _random.Reseed(seed, kStream); }

    static void Reflect(engine::Reflector<AutoplayDriver>& r);

private:
    static constexpr uint64_t kStream = 0x6175746f706c6179ULL; // its own stream, apart from the game's

    enum class Steer { Released, Advance, Retreat, StandUp };
    /// How far ahead (m) it looks for the floor's edge before pushing that way.
    static constexpr float kEdgeLookAhead = 1.2f;

    void Menu();
    void Shop(HorizontalShopScreen* shop);
    void Fight(Level* level);
    Steer Decide(CharacterBase* player, CharacterBase* enemy);
    /// Pushing that way keeps the fighter on the floor.
    static bool IsSafe(CharacterBase* player, Steer steer);
    void Grade(FatalityStartScreen* screen);
    void Result(engine::Button* next);
    void Advert(engine::SimulatedAdView* view);
    /// Taps `button` once it has been in view for the human pause; true when tapped.
    bool TapWhenReady(engine::Selectable* button);
    /// The popup of type T on screen, if any.
    template <class T> T* ShownPopup();
    void Consent(PrivacyPolicyPopup* popup);
    void Choose(RewardPopupChooseReward* popup);
    void ChestRoom(ChestRoomScreenBase* room);
    /// The menu's missions button when a mission waits to be claimed.
    engine::Button* MissionsButtonToClaim(ScreenBase* menu);
    void Missions(DailyMissionExampleUi* screen);
    void TapAt(glm::vec2 screen);
    void SetSteer(Steer steer);
    void PointerDown(glm::vec2 at);
    void PointerMove(glm::vec2 at);
    void PointerUp();
    glm::vec2 HomePoint() const;
    void Enter(Activity activity);

    engine::Random _random;
    AutoplayShopper _shopper;
    Activity _activity = Activity::Waiting;
    // buttons
    const engine::Selectable* _seenButton = nullptr;
    engine::Button* _menuTap = nullptr; // the shopper's SKINS tap, until made
    engine::Button* _shopTap = nullptr; // the shopper's next tap in the shop
    float _buttonWait = 0;
    bool _upPending = false;
    glm::vec2 _upAt{0};
    int _taps = 0;
    // reward choices: every other one takes the advert
    int _choices = 0;
    bool _choosing = false;
    bool _choiceTapped = false;
    bool _choiceIsSpecial = false;
    // chest room: every other finished attempt asks for the advert's openings
    int _chestAttemptsDone = 0;
    int _chestsOpened = 0;
    // steering
    Steer _steer = Steer::Released;
    bool _pointerDown = false;
    long long _releasedFrame = -1;
    glm::vec2 _pressAt{0};
    float _nextDecision = 0;
    int _presses = 0;
    // grading
    SuccessfulActionType _aim = SuccessfulActionType::None;
    float _gradeWait = 0;
    float _gradeGiveUp = 0;
    float _lastRatio = -1;
};
