/*
 * Feeds a prepared list of input events to Input by frame. The building methods all end in At,
 * which keeps the steps sorted; the hook added by Attach calls QueueDue, which moves _next past
 * each step it queues. Spent steps stay in the list, and attaching again resumes at _next.
 */
#include "engine/input/InputScript.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

InputScript::~InputScript() { Detach(); }

InputScript& InputScript::At(long long frame, const InputEvent& event) {
    // Searching from _next lets a step added late, for a past frame, still go out on the next
    // call. Steps of one frame keep call order: with 5, 5, 9 waiting, a new 5 goes third.
    auto pos = std::upper_bound(_steps.begin() + static_cast<long>(_next), _steps.end(), frame,
                                [](long long f, const Step& s) { return f < s.frame; });
    _steps.insert(pos, Step{frame, event});
    return *this;
}

InputScript& InputScript::PointerDown(long long frame, glm::vec2 p) { return At(frame, InputEvent::MouseButton(0, true, p)); }
InputScript& InputScript::PointerMove(long long frame, glm::vec2 p) { return At(frame, InputEvent::MouseMove(p)); }
InputScript& InputScript::PointerUp(long long frame, glm::vec2 p) { return At(frame, InputEvent::MouseButton(0, false, p)); }

InputScript& InputScript::Drag(long long downFrame, long long upFrame, glm::vec2 from, glm::vec2 to) {
    PointerDown(downFrame, from);
    long long span = std::max<long long>(1, upFrame - downFrame);
    // The last move falls on upFrame, just ahead of the release: x 0 to 100 over frames 10 to 14
    // moves to 25, 50, 75, 100.
    for (long long f = downFrame + 1; f <= upFrame; ++f)
        PointerMove(f, from + (to - from) * (static_cast<float>(f - downFrame) / static_cast<float>(span)));
    return PointerUp(upFrame, to);
}

InputScript& InputScript::KeyDown(long long frame, KeyCode key) { return At(frame, InputEvent::KeyEvent(key, true)); }
InputScript& InputScript::KeyUp(long long frame, KeyCode key) { return At(frame, InputEvent::KeyEvent(key, false)); }
InputScript& InputScript::KeyPress(long long frame, KeyCode key) { return KeyDown(frame, key).KeyUp(frame + 1, key); }
InputScript& InputScript::Text(long long frame, std::string text) { return At(frame, InputEvent::TextEvent(std::move(text))); }

void InputScript::QueueDue(long long frame) {
    while (_next < _steps.size() && _steps[_next].frame <= frame) Input::Queue(_steps[_next++].event);
}

void InputScript::Attach(Runtime& runtime) {
    Detach();
    _runtime = &runtime;
    // Before Input::Update (order 0) and after the window's event pump.
    _hook = runtime.AddHook(Phase::Input, [this] { QueueDue(_runtime->Time().frameCount); }, -10);
}

void InputScript::Detach() {
    // The stored pointer is compared before it is used, as the runtime may be gone before the
    // script.
    if (_runtime && Runtime::Exists() && &Runtime::Current() == _runtime) _runtime->RemoveHook(_hook);
    _runtime = nullptr;
}

} // namespace engine
