/*
 * Builds the Wait values that routines co_await and connects suspended coroutines to the scheduler
 * in Runtime. Awaiting a Wait moves it into the coroutine's RoutineState, where
 * Runtime::WaitIsOver tests it; awaiting another Routine starts that one and links the two states,
 * so that the child's end resumes the parent. A coroutine frame has one owner at a time: the
 * Routine until Release(), then the RoutineState.
 */
#include "engine/core/Routine.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

#include <exception>

namespace engine {

Wait NextFrame() { return Wait{Wait::Kind::NextFrame, 0, 0, {}}; }
Wait WaitForEndOfFrame() { return Wait{Wait::Kind::EndOfFrame, 0, 0, {}}; }
Wait WaitForFixedUpdate() { return Wait{Wait::Kind::FixedUpdate, 0, 0, {}}; }
Wait WaitForSeconds(float seconds) { return Wait{Wait::Kind::Seconds, seconds, 0, {}}; }
Wait WaitForSecondsRealtime(float seconds) { return Wait{Wait::Kind::RealSeconds, seconds, 0, {}}; }
Wait WaitFrames(int frames) { return Wait{Wait::Kind::Frames, 0, frames, {}}; }
Wait WaitUntil(std::function<bool()> p) { return Wait{Wait::Kind::Until, 0, 0, std::move(p)}; }
Wait WaitWhile(std::function<bool()> p) { return Wait{Wait::Kind::While, 0, 0, std::move(p)}; }
Wait WaitCustom(std::shared_ptr<CustomWait> w) {
    // The lambda's copy of the pointer keeps the wait object alive as long as the Wait. A null
    // pointer yields false, which ends the wait at the next check.
    return Wait{Wait::Kind::Custom, 0, 0, [w] { return w && w->KeepWaiting(); }};
}

bool RoutineHandle::IsRunning() const { return _state && !_state->finished; }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

// Stamps the clocks at the moment of suspension, because WaitIsOver measures from them: 0.25 s
// awaited at gameTime 2.0 is over at 2.25.
void Routine::WaitAwaiter::await_suspend(Handle h) noexcept {
    RoutineState* s = h.promise().state;
    if (!s) return;
    const TimeState& t = Runtime::Current().Time();
    s->wait = std::move(wait);
    s->waitStartFrame = t.frameCount;
    s->waitStartGameTime = t.gameTime;
    s->waitStartRealTime = t.realTime;
    s->waitStartFixedStep = t.fixedStepCount;
}

Routine::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
    // The child takes over the owner id, so StopRoutinesOf reaches nested routines too.
    return ChildAwaiter{Runtime::Current().PrepareRoutine(state ? state->ownerId : 0, std::move(child))};
}

bool Routine::ChildAwaiter::await_ready() const noexcept { return !child; }

bool Routine::ChildAwaiter::await_suspend(Handle h) noexcept {
    Runtime& runtime = Runtime::Current();
    runtime.ResumeRoutine(child);
    // child->parent is not set yet, so a child that ends here resumes nobody; returning false
    // continues the parent instead.
    if (child->finished) return false; // ran to its end at once: carry on
    RoutineState* parent = h.promise().state;
    // Find the parent's shared state among the running routines.
    std::shared_ptr<RoutineState> parentState;
    runtime.ForEachRoutine([&](const std::shared_ptr<RoutineState>& r) {
        if (r.get() == parent) parentState = r;
    });
    if (!parentState) return false;
    child->parent = parentState;
    parentState->child = child;
    parentState->waitingForChild = true;
    return true;
}

} // namespace engine
