#pragma once
// The scripted input back end: a timeline of events keyed by frame number,
// for tests and the game's --autoplay. Attached to a runtime, it queues each
// step's events in the Input phase of that frame, before Input::Update, so a
// run with the same script and seed plays the same way every time.
//
//   InputScript script;
//   script.PointerDown(10, {640, 360}).PointerMove(12, {700, 360}).PointerUp(30, {700, 360});
//   script.KeyPress(40, KeyCode::Space);
//   script.Attach(runtime);
#include "engine/input/InputEvent.h"

#include <vector>

namespace engine {

class Runtime;

class InputScript {
public:
    InputScript() = default;
    ~InputScript();
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    /// Adds an event for frame `frame` (Time::FrameCount() of that frame, from 1).
    InputScript& At(long long frame, const InputEvent& event);
    InputScript& PointerDown(long long frame, glm::vec2 position);
    InputScript& PointerMove(long long frame, glm::vec2 position);
    InputScript& PointerUp(long long frame, glm::vec2 position);
    /// Press on `downFrame`, straight drag to `to`, release on `upFrame`; one move per frame in between.
    InputScript& Drag(long long downFrame, long long upFrame, glm::vec2 from, glm::vec2 to);
    InputScript& KeyDown(long long frame, KeyCode key);
    InputScript& KeyUp(long long frame, KeyCode key);
    /// Down on `frame`, up on the next frame.
    InputScript& KeyPress(long long frame, KeyCode key);
    InputScript& Text(long long frame, std::string text);

    /// Queues its events from the runtime's Input phase (before Input::Update).
    void Attach(Runtime& runtime);
    void Detach();
    /// True once every step has been queued.
    bool Finished() const { return _next >= _steps.size(); }
    /// Queues the steps due at `frame` (what the hook does each frame).
    void QueueDue(long long frame);

private:
    struct Step {
        long long frame;
        InputEvent event;
    };
    std::vector<Step> _steps; // sorted by frame, stable
    size_t _next = 0;
    Runtime* _runtime = nullptr;
    int _hook = 0;
};

} // namespace engine
