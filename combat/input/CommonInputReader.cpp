/*
 * A press puts the start point and the smoothed point on the same pixel and raises the drag flag,
 * and a release lowers it. Both arrive through OnEvent or by direct call. While the flag is up,
 * FixedUpdate measures the pointer against those two points and sends the result to the drag
 * listeners.
 */
#include "combat/input/CommonInputReader.h"

#include "combat/input/CommonInputTouchArea.h"
#include "core/utils/EventsManager.h"

#include "engine/input/Input.h"
#include "engine/math/Math.h"

ENGINE_REGISTER(CommonInputReader)

void CommonInputReader::Reflect(engine::Reflector<CommonInputReader>& r) {
    r.Field("_downEventKey", &CommonInputReader::_downEventKey)
        .Field("_upEventKey", &CommonInputReader::_upEventKey)
        .Field("_coefficientOfConvergence", &CommonInputReader::_coefficientOfConvergence)
        .Field("_shouldCalculateDragging", &CommonInputReader::_shouldCalculateDragging);
}

bool CommonInputReader::IsPressed() const { return engine::Input::GetMouseButton(0); }

glm::vec2 CommonInputReader::MousePosition() const { return engine::Input::MousePosition(); }

void CommonInputReader::Initialize() {
    // Whoever listens needs the pointer turned into press and release events.
    CommonInputTouchArea::Instance()->DummyCall();
    EventsManager::Instance()->Subscribe(_downEventKey, this);
    EventsManager::Instance()->Subscribe(_upEventKey, this);
    // The replay goes out through the shared event, so listeners that were already attached hear
    // the press again too and must cope with a repeat.
    if (_currentState.IsDrag) _onPointerDownEvent.Invoke(_currentState.SourceInputPosition);
}

void CommonInputReader::Dispose() {
    EventsManager::Instance()->Unsubscribe(_downEventKey, this);
    EventsManager::Instance()->Unsubscribe(_upEventKey, this);
    // The release fires even when no drag was running, and only listeners still attached at this
    // moment hear it.
    OnPointerUp();
}

void CommonInputReader::OnEvent(const std::string& eventKey, const EventParams& pars) {
    if (eventKey == _downEventKey) OnPointerDown();
    else if (eventKey == _upEventKey) OnPointerUp();
}

void CommonInputReader::OnPointerDown() {
    glm::vec2 position = MousePosition();
    _currentState.PrevMousePosition = position;
    _currentState.SourceInputPosition = position;
    _currentState.IsDrag = true;
    _onPointerDownEvent.Invoke(_currentState.SourceInputPosition);
}

void CommonInputReader::OnPointerUp() {
    _currentState.IsDrag = false;
    _onPointerUpEvent.Invoke();
}

void CommonInputReader::FixedUpdate() {
    if (!_shouldCalculateDragging || !_currentState.IsDrag) return;
    glm::vec2 position = MousePosition();
    // Taken before the smoothed point moves: with a coefficient of 1 that point would already
    // equal the pointer and the direction would be zero. From x 100 to a pointer at x 200 the
    // direction is (1, 0), and at 0.0125 the smoothed x then becomes 101.25.
    glm::vec2 frameDelta = engine::Math::Normalize(position - _currentState.PrevMousePosition);
    glm::vec2 drag = position - _currentState.SourceInputPosition;
    _currentState.PrevMousePosition =
        engine::Math::Lerp(_currentState.PrevMousePosition, position, engine::Math::Clamp01(_coefficientOfConvergence));
    // Checked after the smoothing, so the trailing point stays current for a listener that joins
    // in mid-drag.
    if (_onDrag.IsEmpty()) return;
    NewInputInfo info;
    info.MousePosition = position;
    info.FrameDelta = frameDelta;
    // A touch-down at (100, 100) and a pointer at (130, 140) give a drag of (30, 40), reported as
    // direction (0.6, 0.8) and magnitude 50.
    info.Direction = engine::Math::Normalize(drag);
    info.Magnitude = glm::length(drag);
    _onDrag.Invoke(info);
}
