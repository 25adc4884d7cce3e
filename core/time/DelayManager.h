#pragma once
// Runs a callback later: on the next frame, at the end of this frame, after
// N frames, or after seconds of game or real time. Every delayed call is a
// frame routine of this manager's component and returns its handle, which
// StopExecuter cancels (a cancelled call never runs). A none callback just
// waits.
//
//   auto handle = DelayManager::Instance()->ExecuteInTimeUnscaled(1.5f, [this] { Finish(); });
//   DelayManager::Instance()->StopExecuter(handle);
#include "core/bootstrap/SingletonBehaviour.h"

#include "engine/core/Routine.h"

#include <functional>
#include <memory>

class DelayManager : public SingletonBehaviour<DelayManager> {
    ENGINE_TYPE(DelayManager, SingletonBehaviour<DelayManager>)
public:
    using Callback = std::function<void()>;

    /// In the routine phase of the next frame.
    engine::RoutineHandle ExecuteInOneFrame(Callback callback);
    /// At the end of the current frame, after rendering (called during the
    /// end-of-frame phase itself: at the end of the next frame).
    engine::RoutineHandle ExecuteInEndOnFrame(Callback callback);
    /// After timeDelay seconds of game time (slowed by the time scale).
    engine::RoutineHandle ExecuteInTime(float timeDelay, Callback callback);
    /// After timeDelay seconds of real time, whatever the time scale.
    engine::RoutineHandle ExecuteInTimeUnscaled(float timeDelay, Callback callback);
    /// After framesCount frames; framesCount <= 0 runs the callback at once,
    /// inside this call, and returns an empty handle.
    engine::RoutineHandle ExecuteInNFrames(int framesCount, Callback callback);

    /// Runs a routine of the caller on this manager, so it outlives the caller's object.
    engine::RoutineHandle ExecuteRoutine(engine::Routine routine);
    /// After any engine wait (engine::WaitUntil(...), engine::WaitFrames(3), ...).
    engine::RoutineHandle ExecuteRoutine(engine::Wait wait, Callback callback);
    /// After a wait object of the game's own that reports through KeepWaiting().
    engine::RoutineHandle ExecuteCustomRoutine(std::shared_ptr<engine::CustomWait> wait, Callback callback);

    /// Cancels the delayed call; an empty or finished handle is ignored.
    void StopExecuter(const engine::RoutineHandle& handle);
};
