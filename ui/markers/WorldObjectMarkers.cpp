/*
 * Registers the marker types with the engine and holds the pixel arithmetic that places a marker.
 * Each frame the marker base's Place gives Compute the projected target point and gets back a
 * clamped point, an off-screen flag and an arrow angle to apply to the scene objects. Compute and
 * ArrowAngleOf keep no state, so the result depends on the arguments alone.
 */
#include "ui/markers/TransformWorldObjectConnector.h"
#include "ui/markers/TransformWorldObjectConnectorUiController.h"
#include "ui/markers/TransformWorldObjectConnectorUiElement.h"
#include "ui/markers/WorldObjectConnectorTransformTarget.h"
#include "ui/markers/WorldObjectConnectorUiElement.h"
#include "ui/markers/WorldObjectMarkerPlacement.h"

#include "levels/lifecycle/CommonLevel.h"

#include "engine/data/Reflect.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER(WorldObjectConnectorTransformTarget)
ENGINE_REGISTER(TransformWorldObjectConnector)
ENGINE_REGISTER(TransformWorldObjectConnectorUiElement)
ENGINE_REGISTER(TransformWorldObjectConnectorUiController)
ENGINE_REGISTER(WorldObjectConnectorUiElement)

glm::vec3 WorldObjectConnectorTransformTarget::WorldObjectPosition() const { return GetTransform()->GetPosition(); }

void TransformWorldObjectConnector::Reflect(engine::Reflector<TransformWorldObjectConnector>& r) {
    ReflectFields(r);
    r.Field("_currentTargets", &TransformWorldObjectConnector::_currentTargets);
}

void TransformWorldObjectConnectorUiElement::Reflect(engine::Reflector<TransformWorldObjectConnectorUiElement>& r) {
    ReflectFields(r);
}

void TransformWorldObjectConnectorUiController::Reflect(engine::Reflector<TransformWorldObjectConnectorUiController>& r) {
    ReflectFields(r);
}

void WorldObjectConnectorUiElement::Reflect(engine::Reflector<WorldObjectConnectorUiElement>& r) { ReflectFields(r); }

// ---------------------------------------------------------------- placement

float WorldObjectMarkerPlacement::ArrowAngleOf(glm::vec2 d) {
    // The factor is 180 / pi. atan2 yields -180..180, so a target straight below, (0, -1), gives
    // -90 and becomes 270.
    float angle = std::atan2(d.y, d.x) * 57.29578f;
    if (angle < 0) angle += 360;
    return angle;
}

WorldObjectMarkerPlacement WorldObjectMarkerPlacement::Compute(glm::vec3 s, glm::vec2 size, float border, bool canBeOffscreen) {
    WorldObjectMarkerPlacement p;
    // Behind the camera the projection mirrors: put it on the side it is really on, half way up.
    if (s.z < 0) s = glm::vec3(s.x > 0 ? 0.0f : size.x, size.y * 0.5f, 0.0f);
    p.ScreenPoint = s;
    p.MarkerPoint = s;
    // The border line itself counts as off screen: with a border of 40, x = 40 is off and x = 41
    // is on. When `canBeOffscreen` is false the flag stays false and MarkerPoint may lie outside
    // the screen.
    p.IsOffscreen = canBeOffscreen &&
                    (s.x <= border || s.x >= size.x - border || s.y <= border || s.y >= size.y - border);
    if (p.IsOffscreen) {
        // A border wider than half the screen leaves no room: the middle is all there is.
        glm::vec2 lo(std::min(border, size.x * 0.5f), std::min(border, size.y * 0.5f));
        // Keeps lo <= hi, which std::clamp requires: a border of 300 on a width of 400 gives lo
        // 200 and hi max(100, 200) = 200.
        glm::vec2 hi = glm::max(size - glm::vec2(border), lo);
        p.MarkerPoint = glm::vec3(std::clamp(s.x, lo.x, hi.x), std::clamp(s.y, lo.y, hi.y), s.z);
        // Example: s.x = 20 with a border of 40 puts the marker at 40; the difference (-20, 0)
        // turns the arrow to 180.
        p.ArrowAngle = ArrowAngleOf(glm::vec2(s) - glm::vec2(p.MarkerPoint));
    }
    return p;
}
