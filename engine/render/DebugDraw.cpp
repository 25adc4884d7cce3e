/*
 * Collects coloured line segments in one process-wide list that the renderer reads through Lines
 * and that EndFrame prunes after a frame. Boxes, spheres and capsules are broken down into calls
 * of Line, so the enabled check and the expiry rule sit in that one place.
 */
#include "engine/render/DebugDraw.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct State {
    std::vector<DebugLine> lines;
    bool enabled = true;
};
State& S() {
    static State s;
    return s;
}
// Registered during static initialisation. S() builds its state on first call, so this does not
// depend on the order of globals. A reset drops the lines but keeps the enabled flag.
const bool g_reset = [] {
    Runtime::AddResetListener([] { S().lines.clear(); });
    return true;
}();

// A duration of 2 at game time 10 gives 12, and EndFrame drops the line once game time reaches 12.
// Zero or less gives 0, which has already expired at the next EndFrame.
double ExpiryOf(float duration) {
    if (duration <= 0) return 0;
    return (Runtime::Exists() ? Time::GameTime() : 0.0) + duration;
}

void Circle(const glm::vec3& c, const glm::vec3& u, const glm::vec3& v, float r, Color color, float duration) {
    const int n = 24;
    for (int i = 0; i < n; ++i) {
        float a0 = glm::two_pi<float>() * i / n, a1 = glm::two_pi<float>() * (i + 1) / n;
        DebugDraw::Line(c + (u * std::cos(a0) + v * std::sin(a0)) * r, c + (u * std::cos(a1) + v * std::sin(a1)) * r, color,
                        duration);
    }
}
} // namespace

void DebugDraw::Line(const glm::vec3& from, const glm::vec3& to, Color color, float duration, bool depthTest) {
    if (!S().enabled) return;
    S().lines.push_back({from, to, color, ExpiryOf(duration), depthTest});
}

void DebugDraw::Ray(const glm::vec3& origin, const glm::vec3& direction, Color color, float duration) {
    Line(origin, origin + direction, color, duration);
}

void DebugDraw::WireBox(const glm::vec3& c, const glm::vec3& h, const glm::quat& q, Color color, float duration) {
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = c + q * glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    // Corner numbers that differ in one bit share an edge. Going only from a clear bit to a set
    // one visits an edge once: corner 0 links to 1, 2 and 4, corner 3 only to 7.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) Line(corners[i], corners[i | bit], color, duration);
}

void DebugDraw::WireSphere(const glm::vec3& c, float r, Color color, float duration) {
    Circle(c, {1, 0, 0}, {0, 1, 0}, r, color, duration);
    Circle(c, {0, 1, 0}, {0, 0, 1}, r, color, duration);
    Circle(c, {1, 0, 0}, {0, 0, 1}, r, color, duration);
}

void DebugDraw::WireCapsule(const glm::vec3& a, const glm::vec3& b, float r, Color color, float duration) {
    glm::vec3 axis = b - a;
    float len = glm::length(axis);
    glm::vec3 up = len > 1e-6f ? axis / len : glm::vec3(0, 1, 0);
    // Crossing a nearly vertical axis with Y would give a vector close to zero, so X is used
    // there.
    glm::vec3 side = std::abs(up.y) < 0.9f ? glm::normalize(glm::cross(up, glm::vec3(0, 1, 0))) : glm::vec3(1, 0, 0);
    glm::vec3 other = glm::cross(up, side);
    Circle(a, side, other, r, color, duration);
    Circle(b, side, other, r, color, duration);
    for (glm::vec3 d : {side, -side, other, -other}) Line(a + d * r, b + d * r, color, duration);
    WireSphere(a, r, color, duration);
    WireSphere(b, r, color, duration);
}

const std::vector<DebugLine>& DebugDraw::Lines() { return S().lines; }

void DebugDraw::EndFrame(double gameTime) {
    auto& l = S().lines;
    l.erase(std::remove_if(l.begin(), l.end(), [&](const DebugLine& d) { return d.expires <= gameTime; }), l.end());
}

void DebugDraw::Clear() { S().lines.clear(); }
void DebugDraw::SetEnabled(bool e) {
    S().enabled = e;
    if (!e) S().lines.clear();
}
bool DebugDraw::IsEnabled() { return S().enabled; }

} // namespace engine
