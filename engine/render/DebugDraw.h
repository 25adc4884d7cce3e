#pragma once
// Coloured line segments any service can submit for the next drawn frame
// (the physics view, AI paths, ray casts). A line with a duration stays for
// that many seconds of game time. Off in release builds only by choice:
// SetEnabled(false) drops everything submitted.
#include "engine/math/Color.h"
#include "engine/math/DebugLine.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

class DebugDraw {
public:
    static void Line(const glm::vec3& from, const glm::vec3& to, Color color = Color::white, float duration = 0,
                     bool depthTest = true);
    static void Ray(const glm::vec3& origin, const glm::vec3& direction, Color color = Color::white, float duration = 0);
    /// A box's twelve edges.
    static void WireBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                        Color color = Color::green, float duration = 0);
    /// Three circles, one per axis.
    static void WireSphere(const glm::vec3& center, float radius, Color color = Color::green, float duration = 0);
    /// A capsule between two end-point centres.
    static void WireCapsule(const glm::vec3& a, const glm::vec3& b, float radius, Color color = Color::green,
                            float duration = 0);

    static const std::vector<DebugLine>& Lines();
    /// Drops the lines that were drawn and have no time left (after a frame is drawn).
    static void EndFrame(double gameTime);
    static void Clear();
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};

} // namespace engine
