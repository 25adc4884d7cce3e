/*
 * Turns a delay into a small coroutine that waits and then calls the callback, if there is one.
 * WaitThenCall serves the single waits, so those methods differ only in the engine wait they pass
 * to it, while FramesThenCall loops over a frame count. The coroutines run on this component
 * through StartRoutine, and its handle goes straight back to the caller for StopExecuter.
 */
#include "core/time/DelayManager.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(DelayManager)

namespace {
// Parameters are taken by value: a coroutine keeps its own copies in its frame.
engine::Routine WaitThenCall(engine::Wait wait, DelayManager::Callback callback) {
    co_await std::move(wait);
    // Calling an empty std::function would throw, so a wait without a callback ends here.
    if (callback) callback();
}

engine::Routine FramesThenCall(int framesCount, DelayManager::Callback callback) {
    // With framesCount 3 the routine is suspended three times and the callback runs on the third
    // resume.
    for (int i = 0; i < framesCount; ++i) co_await engine::NextFrame();
    if (callback) callback();
}
} // namespace

engine::RoutineHandle DelayManager::ExecuteInOneFrame(Callback callback) {
    return StartRoutine(WaitThenCall(engine::NextFrame(), std::move(callback)));
}

engine::RoutineHandle DelayManager::ExecuteInEndOnFrame(Callback callback) {
    return StartRoutine(WaitThenCall(engine::WaitForEndOfFrame(), std::move(callback)));
}

engine::RoutineHandle DelayManager::ExecuteInTime(float timeDelay, Callback callback) {
    return StartRoutine(WaitThenCall(engine::WaitForSeconds(timeDelay), std::move(callback)));
}

engine::RoutineHandle DelayManager::ExecuteInTimeUnscaled(float timeDelay, Callback callback) {
    return StartRoutine(WaitThenCall(engine::WaitForSecondsRealtime(timeDelay), std::move(callback)));
}

engine::RoutineHandle DelayManager::ExecuteInNFrames(int framesCount, Callback callback) {
    if (framesCount <= 0) {
        if (callback) callback();
        return {};
    }
    return StartRoutine(FramesThenCall(framesCount, std::move(callback)));
}

engine::RoutineHandle DelayManager::ExecuteRoutine(engine::Routine routine) { return StartRoutine(std::move(routine)); }

engine::RoutineHandle DelayManager::ExecuteRoutine(engine::Wait wait, Callback callback) {
    return StartRoutine(WaitThenCall(std::move(wait), std::move(callback)));
}

engine::RoutineHandle DelayManager::ExecuteCustomRoutine(std::shared_ptr<engine::CustomWait> wait, Callback callback) {
    return StartRoutine(WaitThenCall(engine::WaitCustom(std::move(wait)), std::move(callback)));
}

void DelayManager::StopExecuter(const engine::RoutineHandle& handle) {
    if (!handle) return;
    StopRoutine(handle);
}
