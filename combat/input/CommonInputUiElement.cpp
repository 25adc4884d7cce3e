/*
 * Places the pad and its knob by turning each wanted position into local coordinates of the parent
 * and handing them to SetLocalXY. That helper works out the matching anchored position, or writes
 * the local position directly when there is no parent rectangle. Knob offsets are first cut to the
 * reach taken from the background's width.
 */
#include "combat/input/CommonInputUiElement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

ENGINE_REGISTER(CommonInputUiElement)

void CommonInputUiElement::Reflect(engine::Reflector<CommonInputUiElement>& r) {
    r.Field("_rectTransform", &CommonInputUiElement::_rectTransform)
        .Field("_stick", &CommonInputUiElement::_stick)
        .Field("_backgroundImage", &CommonInputUiElement::_backgroundImage);
}

namespace {

// A rectangle rewrites its local x and y from its anchored position every
// layout pass, so a UI object is moved through that position.
void SetLocalXY(engine::Transform* t, glm::vec2 local) {
    auto* rect = t->GetSceneObject()->GetComponent<engine::RectTransform>();
    engine::RectTransform* parent = rect ? rect->GetParentRect() : nullptr;
    // Without a parent rectangle there are no anchors to resolve, so x and y are written directly
    // and the depth is kept.
    if (!parent) {
        glm::vec3 p = t->GetLocalPosition();
        t->SetLocalPosition({local.x, local.y, p.z});
        return;
    }
    engine::Rect pr = parent->GetRect();
    glm::vec2 amin = pr.Min() + rect->GetAnchorMin() * pr.Size();
    glm::vec2 amax = pr.Min() + rect->GetAnchorMax() * pr.Size();
    // Subtracts the anchor reference point, which the pivot picks between the two anchor corners.
    // In a parent running from -100 to 100, local (30, 40) stays (30, 40) with both anchors at
    // 0.5, but becomes (130, 140) with both at 0.
    rect->SetAnchoredPosition(local - (amin + (amax - amin) * rect->GetPivot()));
}

} // namespace

engine::RectTransform* CommonInputUiElement::RectTransform() const {
    return _rectTransform ? _rectTransform : GetComponent<engine::RectTransform>();
}

float CommonInputUiElement::Reach() const {
    if (!_backgroundImage) return 0;
    auto* rect = _backgroundImage->GetComponent<engine::RectTransform>();
    return rect ? rect->GetRect().width * 0.5f : 0.0f;
}

void CommonInputUiElement::SetDirection(glm::vec2 direction, float magnitude) {
    if (!_stick) return;
    // A pad 200 wide has a reach of 100, so a magnitude of 150 is cut to 100. The rim holds only
    // for directions no longer than one, and without a pad the knob stays centred.
    float clamped = engine::Math::Clamp(magnitude, 0.0f, Reach());
    SetLocalXY(_stick, direction * clamped);
    glm::vec3 p = _stick->GetLocalPosition();
    if (p.z != 0) _stick->SetLocalPosition({p.x, p.y, 0});
}

void CommonInputUiElement::SetActive(bool isActive) {
    // Compares the object's own flag, not whether its parents are active, and skips the call when
    // nothing would change.
    if (GetSceneObject()->IsActiveSelf() != isActive) GetSceneObject()->SetActive(isActive);
}

void CommonInputUiElement::SetWorldPosition(const glm::vec3& world) {
    engine::Transform* t = GetTransform();
    engine::Transform* parent = t->GetParent();
    // SetLocalXY expects the parent's space; for an object without a parent, world and local are
    // the same.
    glm::vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    SetLocalXY(t, {local.x, local.y});
}
