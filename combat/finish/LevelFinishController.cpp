/*
 * Carries a duel from the deciding death to the call that ends the level, as a chain of timed
 * steps. TryFinishLevel stores the callback and picks a branch: StartOrdinaryFinish waits once and
 * finishes, while StartFatality leads through slow motion and the grading screen to ApplyGrade,
 * which either finishes or waits for the sequence's event. Both branches end in FinishLevel, which
 * uses up the callback. The pending steps are held by services outside the level, so Dispose has
 * to withdraw them.
 */
#include "combat/finish/LevelFinishController.h"

#include "combat/finish/FatalityStartScreen.h"
#include "core/animation/AnimationEventKeys.h"
#include "core/time/DelayManager.h"
#include "core/time/TimeManager.h"
#include "core/utils/EventsManager.h"
#include "levels/catalogue/LevelTypes.h"
#include "levels/duel/Level.h"
#include "media/sound/SoundManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

ENGINE_REGISTER(LevelFinishController)

void LevelFinishController::Reflect(engine::Reflector<LevelFinishController>& r) {
    r.Field("_level", &LevelFinishController::_level)
        .Field("_winInfo", &LevelFinishController::_winInfo)
        .Field("_loseInfo", &LevelFinishController::_loseInfo)
        .Field("_fatalityFinishTime", &LevelFinishController::_fatalityFinishTime)
        .Field("_fatalityEndTime", &LevelFinishController::_fatalityEndTime)
        .Field("_fatalitySwitcher", &LevelFinishController::_fatalitySwitcher)
        .Field("_fatalityTemplate", &LevelFinishController::_fatalityTemplate)
        .Field("_delayAfterSuccessfulAction", &LevelFinishController::_delayAfterSuccessfulAction)
        .Field("_fatalityFinishTimeout", &LevelFinishController::_fatalityFinishTimeout)
        .Field("FatalityStartSound", &LevelFinishController::FatalityStartSound)
        .Field("FatalityFinishSound", &LevelFinishController::FatalityFinishSound);
}

void LevelFinishController::Initialize() {
    CancelWaits();
    ForgetScreen();
    // A new flag expires the weak pointers taken before this set-up, so a slow-motion callback
    // left from an earlier duel does nothing.
    _alive = std::make_shared<bool>(true);
    _fatalitySwitcher.SwitchActivity(false);
    // A repeated set-up keeps the living instance and does not add a second one under this object.
    if (_fatalityTemplate && !engine::Object::IsAlive(_fatalityInstance))
        _fatalityInstance = engine::Instantiate(*_fatalityTemplate, GetTransform());
    _finishCallback = nullptr;
    _isFatalityCompleted = false;
    _isFatality = false;
    _isFinishing = false;
    _awaitingFatalityFinish = false;
    _sequencePlaying = false;
    _fatalityGrade = SuccessfulActionType::None;
}

void LevelFinishController::Dispose() {
    CancelWaits();
    ForgetScreen();
    if (_awaitingFatalityFinish)
        EventsManager::Instance()->Unsubscribe(AnimationEventKeys::FatalityFinish, this);
    _awaitingFatalityFinish = false;
    // Callbacks already handed to the time manager find the flag gone.
    _alive.reset();
}

void LevelFinishController::OnDestroy() {
    Dispose();
    EventHandlerBase::OnDestroy();
}

void LevelFinishController::CancelWaits() {
    if (DelayManager::HasInstance()) {
        DelayManager* delays = DelayManager::Instance();
        delays->StopExecuter(_finishRoutine);
        delays->StopExecuter(_gradeRoutine);
        delays->StopExecuter(_timeoutRoutine);
    }
    _finishRoutine = {};
    _gradeRoutine = {};
    _timeoutRoutine = {};
}

void LevelFinishController::ForgetScreen() {
    // The screen outlives the level; it must not call into a level that is gone.
    if (engine::Object::IsAlive(_screen))
        _screen->OnSuccessfulAction.Remove(this, &LevelFinishController::FatalityStartScreenOnOnSuccessfulAction);
    _screen = nullptr;
}

void LevelFinishController::PlaySound(const std::string& name) const {
    if (!SoundManager::IsEmptySound(name)) SoundManager::Instance()->PlaySfx(name);
}

// Until the next Initialize the first call's callback is the one that counts; a later one is
// discarded without being run. Without _level even a win gets the ordinary finish.
void LevelFinishController::TryFinishLevel(bool isWin, std::function<void()> callback) {
    if (_isFinishing) return;
    _isFinishing = true;
    _finishCallback = std::move(callback);
    if (isWin && _level && _level->LevelType() == LevelTypes::Boss) StartFatality();
    else StartOrdinaryFinish(isWin);
}

void LevelFinishController::StartOrdinaryFinish(bool isWin) {
    const WinLoseFinishInfo& info = isWin ? _winInfo : _loseInfo;
    TimeManager::Instance()->SetTimeScale(info.FinishTime, nullptr);
    std::string sound = info.SoundName;
    // Unscaled, because at the default TimeScale of 0.2 a Duration of 1.5 counted in game time
    // would take about 7.5 real seconds. Dispose stops this routine through its handle, so the
    // lambda does not check _alive.
    _finishRoutine = DelayManager::Instance()->ExecuteInTimeUnscaled(info.Duration, [this, sound] {
        // Cleared before FinishLevel, whose callback may dispose of the level; CancelWaits then
        // does not try to stop the routine that is just running.
        _finishRoutine = {};
        PlaySound(sound);
        FinishLevel();
    });
}

void LevelFinishController::StartFatality() {
    _isFatality = true;
    // No handle is kept for this callback, so CancelWaits cannot stop it; the weak pointer lets it
    // find out for itself before it touches this.
    std::weak_ptr<bool> alive = _alive;
    TimeManager::Instance()->SetTimeScale(_fatalityFinishTime, [this, alive] {
        if (alive.expired()) return;
        FatalitySlowMotionReached();
    });
}

void LevelFinishController::FatalitySlowMotionReached() {
    PlaySound(FatalityStartSound);
    ForgetScreen();
    _screen = ScreensManager::Instance()->ShowScreen<FatalityStartScreen>();
    if (!_screen) {
        // Without the grading screen the fatality cannot be played; the win still counts.
        engine::Log::Error("LevelFinishController: no FatalityStartScreen to grade the fatality; finishing as an ordinary win");
        // Cleared so that IsFatality matches the ordinary win that follows. StartOrdinaryFinish is
        // called directly because TryFinishLevel would return at _isFinishing.
        _isFatality = false;
        StartOrdinaryFinish(true);
        return;
    }
    _screen->OnSuccessfulAction.Add(this, &LevelFinishController::FatalityStartScreenOnOnSuccessfulAction);
}

void LevelFinishController::FatalityStartScreenOnOnSuccessfulAction(const SuccessfulActionInfo& info) {
    _screen = nullptr; // the screen dropped its listeners
    // None becomes Bad, so a FatalityGrade of None keeps meaning that nothing has been graded.
    SuccessfulActionType grade = info.ActionType == SuccessfulActionType::None ? SuccessfulActionType::Bad : info.ActionType;
    _fatalityGrade = grade;
    _onFatalityGraded.Invoke(grade);
    // At the fatality's default TimeScale of 0.05, a wait of 0.6 in game time would last about 12
    // real seconds.
    _gradeRoutine = DelayManager::Instance()->ExecuteInTimeUnscaled(_delayAfterSuccessfulAction, [this, grade] {
        _gradeRoutine = {};
        ApplyGrade(grade);
    });
}

void LevelFinishController::ApplyGrade(SuccessfulActionType grade) {
    if (grade == SuccessfulActionType::Perfect) {
        ScreensManager::Instance()->HideScreen<FatalityStartScreen>();
        // The flag and the subscription come before the switcher, so an event sent as soon as the
        // sequence objects turn on is still caught.
        _awaitingFatalityFinish = true;
        EventsManager::Instance()->Subscribe(AnimationEventKeys::FatalityFinish, this, true);
        _fatalitySwitcher.SwitchActivity(true);
        _sequencePlaying = true;
        TimeManager::Instance()->SetDefaultImmediate();
        if (_fatalityFinishTimeout > 0)
            _timeoutRoutine = DelayManager::Instance()->ExecuteInTimeUnscaled(_fatalityFinishTimeout, [this] {
                _timeoutRoutine = {};
                FatalitySequenceTimedOut();
            });
        return;
    }
    // The level finishes while time is still easing back; nothing here waits for the change.
    TimeManager::Instance()->SetTimeScale(_fatalityEndTime, nullptr);
    FinishLevel();
}

// Ends the level as the event would, but plays no finish sound and leaves IsFatalityCompleted
// false, so the callback can tell the two endings apart.
void LevelFinishController::FatalitySequenceTimedOut() {
    if (!_awaitingFatalityFinish) return;
    engine::Log::Error("LevelFinishController: the finishing sequence sent no " + std::string(AnimationEventKeys::FatalityFinish) +
                       " within " + std::to_string(_fatalityFinishTimeout) + " real seconds (_fatalityFinishTimeout); finishing the level");
    EventsManager::Instance()->Unsubscribe(AnimationEventKeys::FatalityFinish, this);
    _awaitingFatalityFinish = false;
    FinishLevel();
}

void LevelFinishController::OnEvent(const std::string& eventKey, const EventParams&) {
    if (eventKey != AnimationEventKeys::FatalityFinish || !_awaitingFatalityFinish) return;
    _awaitingFatalityFinish = false;
    if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_timeoutRoutine);
    _timeoutRoutine = {};
    // Set before FinishLevel, so the callback already sees a completed fatality.
    _isFatalityCompleted = true;
    PlaySound(FatalityFinishSound);
    FinishLevel();
}

void LevelFinishController::FinishLevel() {
    if (!_finishCallback) return;
    // Moved out and nulled before the call, so a nested FinishLevel finds nothing to run, and the
    // std::function being executed is a local that survives even if the callback destroys this
    // controller. For the same reason no member may be touched after the call.
    auto callback = std::move(_finishCallback);
    _finishCallback = nullptr;
    callback();
}
