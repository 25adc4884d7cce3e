/*
 * Carries the reader's press, drag and release events to the joystick graphic. The base class owns
 * the subscriptions, the pressed flag and the conversions between screen pixels and canvas space.
 * The fixed variant measures the finger from the pad's own position, while the floating one moves
 * the pad to the touch-down point and uses the drag as the reader measured it. Show must attach
 * the handlers before it initialises the reader, and Hide must dispose the reader before it
 * detaches them.
 */
#include "combat/input/CommonInputReader.h"
#include "combat/input/CommonInputUiControllerBase.h"
#include "combat/input/CommonInputUiControllerFixed.h"
#include "combat/input/CommonInputUiControllerFloating.h"
#include "combat/input/CommonInputUiElement.h"

#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

ENGINE_REGISTER(CommonInputUiControllerBase)
ENGINE_REGISTER(CommonInputUiControllerFixed)
ENGINE_REGISTER(CommonInputUiControllerFloating)

void CommonInputUiControllerBase::Reflect(engine::Reflector<CommonInputUiControllerBase>& r) {
    r.Field("_inputUiElement", &CommonInputUiControllerBase::_inputUiElement)
        .Field("_inputReader", &CommonInputUiControllerBase::_inputReader);
}

void CommonInputUiControllerFloating::Reflect(engine::Reflector<CommonInputUiControllerFloating>& r) {
    r.Field("_shouldHide", &CommonInputUiControllerFloating::_shouldHide);
}

// ---------------------------------------------------------------- base

void CommonInputUiControllerBase::SetIsInputPressed(bool value) {
    _isInputPressed = value;
    // CanShow may read the flag just stored, as the floating joystick does, so the order matters:
    // with _shouldHide on, true shows the pad and false hides it.
    if (_inputUiElement) _inputUiElement->SetActive(CanShow());
}

void CommonInputUiControllerBase::Create() { _controllerPosition = ElementScreenPosition(); }

void CommonInputUiControllerBase::Show() {
    // Reset before the reader starts; done afterwards, it would wipe out a press that Initialize
    // has just announced.
    SetIsInputPressed(false);
    if (!_inputReader) return;
    // Listening before the reader starts, so a press already in progress,
    // which the reader announces again, puts the pad under the finger.
    if (!_listening) {
        // These handlers are virtual, so the calls land in the fixed or floating override and the
        // subclasses need no subscriptions of their own. The flag keeps a second Show from
        // attaching them twice.
        _inputReader->OnDrag().Add(this, &CommonInputUiControllerBase::InputReaderBaseOnOnDrag);
        _inputReader->OnPointerUpEvent().Add(this, &CommonInputUiControllerBase::ReaderOnOnPointerUpEvent);
        _inputReader->OnPointerDownEvent().Add(this, &CommonInputUiControllerBase::ReaderOnOnPointerDownEvent);
        _listening = true;
    }
    _inputReader->Initialize();
}

void CommonInputUiControllerBase::Hide() {
    if (!_inputReader) return;
    // Disposed while the handlers are still attached: the release it sends is what clears the
    // pressed flag and lets the joystick return to rest.
    _inputReader->Dispose();
    _inputReader->OnDrag().Remove(this, &CommonInputUiControllerBase::InputReaderBaseOnOnDrag);
    _inputReader->OnPointerUpEvent().Remove(this, &CommonInputUiControllerBase::ReaderOnOnPointerUpEvent);
    _inputReader->OnPointerDownEvent().Remove(this, &CommonInputUiControllerBase::ReaderOnOnPointerDownEvent);
    _listening = false;
}

engine::Canvas* CommonInputUiControllerBase::ElementCanvas() const {
    // Starts from the element when there is one, since it may sit under a different canvas from
    // this controller.
    const engine::Component* from = _inputUiElement ? static_cast<const engine::Component*>(_inputUiElement) : this;
    engine::Canvas* canvas = from->GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->GetRootCanvas() : nullptr;
}

float CommonInputUiControllerBase::PixelsToCanvas(float pixels) const {
    engine::Canvas* canvas = ElementCanvas();
    float scale = canvas ? canvas->GetScaleFactor() : 1.0f;
    // At a scale factor of 2, 120 pixels become 60 canvas units. A scale of zero or less passes
    // the pixels through and avoids the division.
    return scale > 0 ? pixels / scale : pixels;
}

glm::vec2 CommonInputUiControllerBase::ElementScreenPosition() const {
    if (!_inputUiElement) return glm::vec2(0);
    glm::vec3 world = _inputUiElement->GetTransform()->GetPosition();
    engine::Canvas* canvas = ElementCanvas();
    if (canvas && canvas->UsesCamera()) return glm::vec2(canvas->GetWorldCamera()->WorldToScreenPoint(world));
    return glm::vec2(world); // overlay canvases are laid out in screen pixels
}

glm::vec3 CommonInputUiControllerBase::ScreenToCanvasWorld(glm::vec2 screen) const {
    engine::Canvas* canvas = ElementCanvas();
    if (!canvas) return glm::vec3(screen, 0);
    // Casts a ray through the screen point and meets it with the canvas's plane, so the result
    // also holds for a canvas that is tilted or away from the camera.
    engine::Ray ray = canvas->ScreenPointToRay(screen);
    engine::Transform* plane = canvas->GetTransform();
    glm::vec3 normal = plane->Forward();
    float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f) return plane->GetPosition(); // looking along the canvas: no point to take
    // Distance along the ray to the plane. With the origin at zero, a direction of (0, 0.6, 0.8)
    // and a plane at z 100 facing along z, it is 100 / 0.8 = 125, which lands on (0, 75, 100). A
    // normal pointing the other way flips both signs and gives the same distance.
    float distance = glm::dot(plane->GetPosition() - ray.origin, normal) / facing;
    // The point in the canvas's rectangle, back to world space through its transform.
    glm::vec3 local = plane->InverseTransformPoint(ray.GetPoint(distance));
    // Removes the small rounding error that may leave the point just off the plane.
    local.z = 0;
    return plane->TransformPoint(local);
}

// ---------------------------------------------------------------- fixed

void CommonInputUiControllerFixed::Show() {
    // Centred first: a press in progress that the base announces points the knob again.
    if (_inputUiElement) _inputUiElement->SetDirection(glm::vec2(0), 0);
    CommonInputUiControllerBase::Show();
}

void CommonInputUiControllerFixed::ReaderOnOnPointerDownEvent(glm::vec2 sourcePosition) {
    SetIsInputPressed(true);
    // The layout may have moved since the screen was created (a resize).
    _controllerPosition = ElementScreenPosition();
    // Points the knob at once; otherwise it would stay centred until a drag report, and none comes
    // when the reader does not calculate dragging.
    RefreshDirection(sourcePosition);
}

// Uses only the pointer position, because the report's direction and magnitude start at the
// touch-down point and not at the pad.
void CommonInputUiControllerFixed::InputReaderBaseOnOnDrag(const NewInputInfo& info) { RefreshDirection(info.MousePosition); }

void CommonInputUiControllerFixed::ReaderOnOnPointerUpEvent() {
    SetIsInputPressed(false);
    if (_inputUiElement) _inputUiElement->SetDirection(glm::vec2(0), 0);
}

void CommonInputUiControllerFixed::RefreshDirection(glm::vec2 inputPosition) {
    if (!_inputUiElement) return;
    // With the pad at (200, 200) and the finger at (260, 280) the offset is (60, 80): direction
    // (0.6, 0.8) and 100 pixels, or 50 canvas units at scale 2. The element then limits that to
    // its reach.
    glm::vec2 v = inputPosition - _controllerPosition;
    _inputUiElement->SetDirection(engine::Math::Normalize(v), PixelsToCanvas(glm::length(v)));
}

// ---------------------------------------------------------------- floating

void CommonInputUiControllerFloating::ReaderOnOnPointerDownEvent(glm::vec2 sourcePosition) {
    SetIsInputPressed(true);
    if (!_inputUiElement) return;
    _inputUiElement->SetWorldPosition(ScreenToCanvasWorld(sourcePosition));
    // A release does not centre the knob here, so the offset left by the last drag is cleared when
    // the next press begins.
    _inputUiElement->SetDirection(glm::vec2(0), 0);
}

void CommonInputUiControllerFloating::InputReaderBaseOnOnDrag(const NewInputInfo& info) {
    // The pad sits at the touch-down point, so the reader's drag is already the knob's offset.
    // Direction has unit length and needs no scaling; only the magnitude is in pixels.
    if (_inputUiElement) _inputUiElement->SetDirection(info.Direction, PixelsToCanvas(info.Magnitude));
}
