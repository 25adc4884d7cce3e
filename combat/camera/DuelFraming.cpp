/*
 * Stateless geometry for framing a duel: which way to look, which points stand for a fighter, and
 * how far back the camera must go to show them. Points from AddFighterPoints go into
 * PullBackToFit, which turns them into camera space, where z is the depth along the view. Sizes
 * scale with the fighter.
 */
#include "combat/camera/DuelFraming.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

float DuelFraming::SideYaw(const glm::vec3& player, const glm::vec3& enemy, float currentYaw, float minSpread) {
    // Only the ground direction counts: an enemy towards +x gives yaw 0, one towards +z gives -90.
    glm::vec2 line(enemy.x - player.x, enemy.z - player.z);
    if (glm::length(line) < minSpread) return currentYaw;
    // A yaw of a turns the view's right to (cos a, 0, -sin a).
    return std::atan2(-line.y, line.x) * engine::Math::Rad2Deg;
}

glm::vec3 DuelFraming::Project(const glm::vec3& cameraPosition, const glm::quat& cameraRotation, float verticalFov,
                               float aspect, const glm::vec3& world) {
    glm::vec3 local = glm::inverse(cameraRotation) * (world - cameraPosition);
    float tanV = std::tan(verticalFov * 0.5f * engine::Math::Deg2Rad);
    float tanH = tanV * aspect;
    // At or behind the camera the division is meaningless, so the point is put outside the 0..1
    // viewport on its own side.
    if (local.z <= 1e-4f) return {local.x >= 0 ? 2.0f : -1.0f, local.y >= 0 ? 2.0f : -1.0f, local.z};
    return {0.5f + 0.5f * local.x / (local.z * tanH), 0.5f + 0.5f * local.y / (local.z * tanV), local.z};
}

float DuelFraming::PullBackToFit(const glm::vec3& cameraPosition, const glm::quat& cameraRotation, float verticalFov,
                                 float aspect, const glm::vec4& safe, const std::vector<glm::vec3>& points) {
    if (points.empty()) return 0;
    float tanV = std::tan(std::clamp(verticalFov, 1.0f, 170.0f) * 0.5f * engine::Math::Deg2Rad);
    float tanH = tanV * std::max(aspect, 1e-3f);
    // The safe rectangle in normalised device units (-1..1), each edge kept off the centre.
    const float kEdge = 0.02f;
    // A safe edge of 0.14 becomes -0.72. Keeping edges off zero protects the divisions below.
    float left = std::min(safe.x * 2 - 1, -kEdge), right = std::max(safe.z * 2 - 1, kEdge);
    float bottom = std::min(safe.y * 2 - 1, -kEdge), top = std::max(safe.w * 2 - 1, kEdge);
    glm::quat inverse = glm::inverse(cameraRotation);
    float need = -std::numeric_limits<float>::infinity();
    for (const glm::vec3& p : points) {
        glm::vec3 c = inverse * (p - cameraPosition);
        // Moving back by d along the view leaves x and y and deepens z by d:
        // the point is inside when |x| / ((z + d) tan) stays within the edge.
        float horizontal = c.x / ((c.x >= 0 ? right : left) * tanH);
        float vertical = c.y / ((c.y >= 0 ? top : bottom) * tanV);
        // The neediest point decides. Needing depth 5 at depth 3 gives 2; a negative result means
        // the camera may come closer.
        need = std::max(need, std::max(horizontal, vertical) - c.z);
    }
    return need;
}

glm::vec3 DuelFraming::Top(const glm::vec3& root, float scale) { return root + glm::vec3(0, kHeadAbove * scale, 0); }

glm::vec3 DuelFraming::Bottom(const glm::vec3& root, float scale) {
    // Feet stop at the floor while the root is above it; a root at -1 reaches down to -1.3.
    float y = root.y > 0 ? std::max(root.y - kFeetBelow * scale, 0.0f) : root.y - 0.3f * scale;
    return {root.x, y, root.z};
}

void DuelFraming::AddFighterPoints(const glm::vec3& root, const glm::vec3& right, std::vector<glm::vec3>& out, float scale) {
    glm::vec3 side = right * (kHalfWidth * scale);
    for (const glm::vec3& p : {Top(root, scale), Bottom(root, scale)}) {
        out.push_back(p + side);
        out.push_back(p - side);
    }
}

float DuelFraming::EaseAngle(float current, float target, float rate, float dt) {
    // Takes the shorter way round, and the clamp prevents overshoot on a long frame.
    return current + engine::Math::DeltaAngle(current, target) * engine::Math::Clamp01(rate * dt);
}
