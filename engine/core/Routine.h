#pragma once
// Frame routines: C++20 coroutines run by the runtime's scheduler.
//
//   engine::Routine Blink(Light* light) {
//       for (int i = 0; i < 3; ++i) {
//           light->SetEnabled(!light->IsEnabled());
//           co_await engine::WaitForSeconds(0.25f);   // game time
//       }
//       co_await engine::WaitForEndOfFrame();
//   }
//   component->StartRoutine(Blink(light));
//
// A routine runs at once up to its first co_await. Waits resume in the
// runtime's routine phase (after Update), end-of-frame waits after rendering,
// fixed-update waits after the next physics step's FixedUpdate. Awaiting
// another Routine runs it nested and resumes when it ends.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// What a routine waits for. Build it with the functions below.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, FixedUpdate, Seconds, RealSeconds, Frames, Until, While, Custom };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    int frames = 0;
    std::function<bool()> predicate;
};

Wait NextFrame();
Wait WaitForEndOfFrame();
Wait WaitForFixedUpdate();
/// Seconds of game time (scaled by the time scale).
Wait WaitForSeconds(float seconds);
/// Seconds of real time, whatever the time scale.
Wait WaitForSecondsRealtime(float seconds);
Wait WaitFrames(int frames);
/// Resumes in the first routine phase in which the predicate is true.
Wait WaitUntil(std::function<bool()> predicate);
Wait WaitWhile(std::function<bool()> predicate);

/// A wait object of the game's own: it keeps waiting while KeepWaiting() is true.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
};
Wait WaitCustom(std::shared_ptr<CustomWait> wait);

struct RoutineState;

/// Handle of a started routine; empty when default-constructed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return static_cast<bool>(_state); }
    bool operator==(const RoutineHandle& other) const { return _state == other._state; }
    const std::shared_ptr<RoutineState>& State() const { return _state; }

private:
    std::shared_ptr<RoutineState> _state;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
        std::shared_ptr<RoutineState> child;
        bool await_ready() const noexcept;
        bool await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr; // set when the routine is started
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        WaitAwaiter await_transform(Wait wait) { return WaitAwaiter{std::move(wait)}; }
        ChildAwaiter await_transform(Routine child);
    };

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(_handle, {}); }
    bool IsValid() const { return static_cast<bool>(_handle); }

private:
    Handle _handle;
};

/// Scheduler bookkeeping of one running routine (owned by the runtime).
struct RoutineState {
    Routine::Handle handle;
    int ownerId = 0;              // instance id of the owning component
    Wait wait;
    double waitStartGameTime = 0;
    double waitStartRealTime = 0;
    long long waitStartFrame = 0;
    int waitStartFixedStep = 0;
    std::shared_ptr<RoutineState> parent; // resumed when this one ends
    std::shared_ptr<RoutineState> child;  // the routine this one awaits
    bool waitingForChild = false;
    bool running = false;   // inside resume() right now
    bool finished = false;
    bool stopRequested = false;
    ~RoutineState();
};

} // namespace engine
