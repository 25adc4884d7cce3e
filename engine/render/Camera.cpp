/*
 * Maps points between world, viewport (0..1 across the camera's rectangle) and screen pixels, and
 * keeps the list of enabled cameras. OnEnable and OnDisable maintain that list, from which Main
 * and AllCameras choose. The conversions share Pose, PixelRect and the field-of-view clamp, so the
 * two directions undo each other only while these stay in step. In the point conversions z is the
 * distance along the camera's forward axis, not a depth-buffer value.
 */
#include "engine/render/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

ENGINE_REGISTER(engine::Camera)

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
// Initialising this constant registers the listener, which empties the list on a reset so no
// pointers from an earlier run remain.
const bool g_reset = [] {
    Runtime::AddResetListener([] { Registry().clear(); });
    return true;
}();

// Camera pose without scale: local camera space (x right, y up, z forward) to world.
glm::mat4 Pose(const Transform* t) {
    glm::mat4 m = glm::mat4_cast(t->GetRotation());
    m[3] = glm::vec4(t->GetPosition(), 1);
    return m;
}
} // namespace

void Camera::Reflect(Reflector<Camera>& r) {
    r.Field("_orthographic", &Camera::_orthographic)
        .Field("_fieldOfView", &Camera::_fieldOfView)
        .Field("_orthographicSize", &Camera::_orthographicSize)
        .Field("_nearClipPlane", &Camera::_nearClipPlane)
        .Field("_farClipPlane", &Camera::_farClipPlane)
        .Field("_clearFlags", &Camera::_clearFlags)
        .Field("_backgroundColor", &Camera::_backgroundColor)
        .Field("_viewportRect", &Camera::_viewportRect)
        .Field("_depth", &Camera::_depth)
        .Field("_cullingMask", &Camera::_cullingMask)
        .Field("_isMainCamera", &Camera::_isMainCamera);
}

void Camera::OnEnable() {
    auto& r = Registry();
    // Enabling twice must not list a camera twice.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Camera::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Among cameras flagged as main the lowest depth wins, and the earlier enabled one on a tie. With
// none flagged, the first enabled camera is used; with none enabled the result is nullptr.
Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : Registry())
        if (c->_isMainCamera && (!best || c->_depth < best->_depth)) best = c;
    if (!best && !Registry().empty()) best = Registry().front();
    return best;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> all = Registry();
    // A stable sort keeps cameras of equal depth in the order they were enabled. It works on a
    // copy, so the registry's own order is unchanged.
    std::stable_sort(all.begin(), all.end(), [](Camera* a, Camera* b) { return a->_depth < b->_depth; });
    return all;
}

glm::vec4 Camera::PixelRect() const {
    glm::vec4 r = glm::clamp(_viewportRect, glm::vec4(0), glm::vec4(1));
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    float x0 = r.x * w, y0 = r.y * h;
    // The far edges are cut at the screen: on a 1000 by 500 screen, (0.75, 0, 0.5, 1) gives x from
    // 750 to 1000, so 250 by 500 pixels.
    float x1 = std::min(1.0f, r.x + r.z) * w, y1 = std::min(1.0f, r.y + r.w) * h;
    // At least one pixel each way, because Aspect and the screen conversions divide by these
    // sizes.
    return {x0, y0, std::max(1.0f, x1 - x0), std::max(1.0f, y1 - y0)};
}

float Camera::Aspect() const {
    glm::vec4 p = PixelRect();
    return p.z / p.w;
}

glm::mat4 Camera::ViewMatrix() const {
    // The game's axes are left-handed (Z forward); GL eye space looks down -Z.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(Pose(GetTransform()));
}

glm::mat4 Camera::ProjectionMatrix() const {
    float nearPlane = std::max(1e-4f, _nearClipPlane);
    // Keeps far beyond near so the depth range never collapses: near 0.3 with far 0.1 gives far
    // 0.3003.
    float farPlane = std::max(nearPlane * 1.001f, _farClipPlane);
    float aspect = Aspect();
    if (_orthographic) {
        // `_orthographicSize` is half the visible height: 5 at aspect 2 shows 20 by 10 units.
        float h = _orthographicSize, w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearPlane, farPlane);
    }
    return glm::perspective(glm::radians(std::clamp(_fieldOfView, 0.01f, 179.0f)), aspect, nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1);
    glm::vec3 local = glm::vec3(glm::inverse(Pose(GetTransform())) * glm::vec4(world, 1));
    // Stands in for a w near zero, as for a point level with a perspective camera, to avoid
    // dividing by zero. Behind such a camera w is negative and x and y come out mirrored, so
    // callers should check that z is positive.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    glm::vec4 r = PixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
    float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
    glm::vec3 local;
    if (_orthographic) {
        local = {nx * _orthographicSize * Aspect(), ny * _orthographicSize, v.z};
    } else {
        // Half the view height at distance 1. With 90 degrees and aspect 2, viewport (1, 0.5) at z
        // 10 gives local (20, 0, 10). At z 0 every viewport point falls on the camera's position.
        float t = std::tan(glm::radians(std::clamp(_fieldOfView, 0.01f, 179.0f)) * 0.5f);
        local = {nx * t * Aspect() * v.z, ny * t * v.z, v.z};
    }
    return glm::vec3(Pose(GetTransform()) * glm::vec4(local, 1));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
    glm::vec4 r = PixelRect();
    // Pixels outside the rectangle are not clamped; they map to viewport values below 0 or above
    // 1.
    return ViewportToWorldPoint({(s.x - r.x) / r.z, (s.y - r.y) / r.w, s.z});
}

Ray Camera::ViewportPointToRay(const glm::vec2& v) const {
    glm::vec3 a = ViewportToWorldPoint({v.x, v.y, _nearClipPlane});
    // A second point one unit deeper gives the direction in both projections: rays fan out in
    // perspective and run parallel in orthographic.
    glm::vec3 b = ViewportToWorldPoint({v.x, v.y, _nearClipPlane + 1});
    return {a, glm::normalize(b - a)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& s) const {
    glm::vec4 r = PixelRect();
    return ViewportPointToRay({(s.x - r.x) / r.z, (s.y - r.y) / r.w});
}

} // namespace engine
