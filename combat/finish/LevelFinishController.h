#pragma once
// Plays out the end of a duel. When a fighter dies the level hands over its
// finishing call: an ordinary win or a loss eases into the finish's slow
// motion, waits Duration real seconds, plays its sound and finishes; a win
// on a "Boss" level runs the fatality instead: slow motion, the grading
// screen, and after _delayAfterSuccessfulAction either the finishing
// sequence (Perfect: the level finishes when the sequence sends
// "FatalityFinish") or the finish at once (Medium, Bad).
//
// The first finish wins: deaths after it (a pellet still in flight, a
// death zone) change nothing. Every wait runs on real time.
#include "combat/finish/SuccessfulActionInfo.h"
#include "core/time/TimeChangeInfo.h"
#include "core/utils/Event.h"
#include "core/utils/EventHandlerBase.h"
#include "core/utils/SceneObjectsSwitcher.h"

#include "engine/core/Routine.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"

#include <functional>
#include <memory>
#include <string>

class FatalityStartScreen;
class Level;
namespace engine {
class SceneObject;
}

class LevelFinishController : public EventHandlerBase {
    ENGINE_TYPE(LevelFinishController, EventHandlerBase)
public:
    /// How an ordinary win or a loss is played out.
    struct WinLoseFinishInfo {
        /// Slow motion while the finish waits ({"TimeScale": 0.2, "SwitchDuration": 0.3}).
        TimeChangeInfo FinishTime{0.2f, 0.3f};
        /// Real seconds from the death to the finish (1..2).
        float Duration = 1.5f;
        /// Sound effect at the finish ("win", "lose"); empty for none.
        std::string SoundName;

        static void Reflect(engine::Reflector<WinLoseFinishInfo>& r) {
            r.Field("FinishTime", &WinLoseFinishInfo::FinishTime)
                .Field("Duration", &WinLoseFinishInfo::Duration)
                .Field("SoundName", &WinLoseFinishInfo::SoundName);
        }
    };

    /// The level; its type decides whether a win opens the fatality.
    Level* _level = nullptr;
    WinLoseFinishInfo _winInfo;
    WinLoseFinishInfo _loseInfo;
    /// Slow motion while the player grades the fatality (0.05 nearly freezes the fight).
    TimeChangeInfo _fatalityFinishTime{0.05f, 0.3f};
    /// Time change after a Medium or Bad grade.
    TimeChangeInfo _fatalityEndTime{1.0f, 0.3f};
    /// The finishing-sequence objects ("on" starts the sequence).
    SceneObjectsSwitcher _fatalitySwitcher;
    /// Created under this object at set-up (props of the sequence); may be empty.
    std::shared_ptr<engine::Template> _fatalityTemplate;
    /// Real seconds between the grade and what follows it.
    float _delayAfterSuccessfulAction = 0.6f;
    /// Real seconds to wait for "FatalityFinish" after a Perfect grade before
    /// finishing anyway with an error (a sequence without its event); 0 waits for ever.
    float _fatalityFinishTimeout = 0;
    std::string FatalityStartSound;
    std::string FatalityFinishSound;

    /// The finishing sequence was played to its end.
    bool IsFatalityCompleted() const { return _isFatalityCompleted; }
    /// A fatality was started; the level counts as finished from then on.
    bool IsFatality() const { return _isFatality; }
    /// The finishing sequence is on (after a Perfect grade, until the level ends).
    bool IsSequencePlaying() const { return _sequencePlaying; }
    /// A finish (ordinary or fatality) has begun; later deaths are ignored.
    bool IsFinishing() const { return _isFinishing; }
    /// The grade of this level's fatality; None before grading or without one.
    SuccessfulActionType FatalityGrade() const { return _fatalityGrade; }
    /// Raised when the fatality has been graded, with the grade.
    EventSource<SuccessfulActionType>& OnFatalityGraded() { return _onFatalityGraded; }

    /// Sequence objects off, the template created, nothing finished yet.
    virtual void Initialize();
    /// Drops pending waits and subscriptions (the level may go mid-finish).
    virtual void Dispose();
    /// The level's request when a fighter dies; `callback` finishes the level.
    void TryFinishLevel(bool isWin, std::function<void()> callback);
    /// Runs the stored finishing call (once).
    void FinishLevel();
    /// "FatalityFinish" ends the finishing sequence; other keys are ignored.
    void OnEvent(const std::string& eventKey, const EventParams& pars) override;

    void OnDestroy() override;

    static void Reflect(engine::Reflector<LevelFinishController>& r);

private:
    void StartOrdinaryFinish(bool isWin);
    void StartFatality();
    void FatalitySlowMotionReached();
    void FatalityStartScreenOnOnSuccessfulAction(const SuccessfulActionInfo& info);
    void ApplyGrade(SuccessfulActionType grade);
    void FatalitySequenceTimedOut();
    void PlaySound(const std::string& name) const;
    void CancelWaits();
    void ForgetScreen();

    std::function<void()> _finishCallback;
    bool _isFatalityCompleted = false;
    bool _isFatality = false;
    bool _isFinishing = false;
    bool _awaitingFatalityFinish = false;
    bool _sequencePlaying = false;
    SuccessfulActionType _fatalityGrade = SuccessfulActionType::None;
    Event<SuccessfulActionType> _onFatalityGraded;
    engine::RoutineHandle _finishRoutine;
    engine::RoutineHandle _gradeRoutine;
    engine::RoutineHandle _timeoutRoutine;
    FatalityStartScreen* _screen = nullptr;
    engine::SceneObject* _fatalityInstance = nullptr;
    /// Lets callbacks held by services outside the level tell whether it is still here.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
