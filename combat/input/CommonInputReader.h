#pragma once
// Turns the press and release events of the game's touch area into a drag
// state and reports the drag every physics step while the finger is down.
// Presses and releases arrive on the events service under _downEventKey and
// _upEventKey (the touch area sends "GameDefaultInputDown" and
// "GameDefaultInputUp"), or by OnPointerDown / OnPointerUp directly.
//
// Several listeners may share one reader: each calls Initialize when it
// starts and Dispose when it stops. While nobody has initialised it, presses
// are not heard, but a drag already in progress keeps being reported.
#include "combat/input/NewInputInfo.h"
#include "core/utils/Event.h"
#include "core/utils/EventHandlerBase.h"
#include "core/utils/EventKeys.h"

#include "engine/data/Reflect.h"

#include <glm/glm.hpp>

#include <string>

class CommonInputReader : public EventHandlerBase {
    ENGINE_TYPE(CommonInputReader, EventHandlerBase)
public:
    /// The drag state. PrevDirection is carried between snapshots only.
    struct InputReaderState {
        /// Smoothed pointer position, pixels.
        glm::vec2 PrevMousePosition{0};
        /// Where the finger went down, pixels.
        glm::vec2 SourceInputPosition{0};
        bool IsDrag = false;
        glm::vec2 PrevDirection{0};

        void ApplyData(const InputReaderState& otherState) { *this = otherState; }
    };

    /// Every physics step while dragging (and dragging is calculated).
    EventSource<const NewInputInfo&>& OnDrag() { return _onDrag; }
    /// A release (or Dispose).
    EventSource<>& OnPointerUpEvent() { return _onPointerUpEvent; }
    /// A press, with the touch-down position in pixels.
    EventSource<glm::vec2>& OnPointerDownEvent() { return _onPointerDownEvent; }

    // ---- designer data
    std::string _downEventKey = EventKeys::GameDefaultInputDown;
    std::string _upEventKey = EventKeys::GameDefaultInputUp;
    /// Share of the way the smoothed position moves towards the pointer per
    /// physics step (0..1; 0.0125 trails far behind, 1 follows at once).
    float _coefficientOfConvergence = 0.0125f;
    /// Off: press and release still work, no drag reports.
    bool _shouldCalculateDragging = true;

    bool IsDrag() const { return _currentState.IsDrag; }
    /// The primary pointer (left mouse button or first finger) is down right now.
    bool IsPressed() const;
    /// The primary pointer's position now, pixels.
    glm::vec2 MousePosition() const;
    const InputReaderState& CurrentState() const { return _currentState; }
    const InputReaderState& SavedState() const { return _savedState; }

    void OnEvent(const std::string& eventKey, const EventParams& pars) override;
    /// Listens to both keys; a drag already in progress is announced again
    /// (OnPointerDownEvent with its touch-down point) for the new listener.
    virtual void Initialize();
    /// Stops listening, then releases.
    virtual void Dispose();

    void OnPointerDown();
    void OnPointerUp();
    /// Snapshot of the live state, and back.
    void RememberState() { _savedState.ApplyData(_currentState); }
    void ApplyState() { _currentState.ApplyData(_savedState); }

    void FixedUpdate() override;

    static void Reflect(engine::Reflector<CommonInputReader>& r);

private:
    Event<const NewInputInfo&> _onDrag;
    Event<> _onPointerUpEvent;
    Event<glm::vec2> _onPointerDownEvent;
    InputReaderState _currentState;
    InputReaderState _savedState;
};
