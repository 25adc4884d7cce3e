/*
 * Turns a seed into a repeatable stream of 32-bit numbers and shapes them into ranges, odds,
 * points, directions and rotations. The draws here all come from NextUInt, which advances the
 * state one step, so results depend on the number and order of calls as well as on the seed. The
 * integer range and the geometric samplers retry until a draw fits, so one call may use up several
 * raw numbers.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
}

Random& Random::Default() {
    static Random instance;
    return instance;
}

// The increment is set first because both steps add it. From state 0 the first step leaves the
// state equal to the increment; the seed is then added and the second step mixes it in.
void Random::Reseed(uint64_t seed, uint64_t stream) {
    _state = 0;
    _increment = (stream << 1u) | 1u;
    NextUInt();
    _state += seed;
    NextUInt();
}

void Random::SetState(const State& state) {
    _state = state.state;
    _increment = state.increment | 1u;  // the LCG needs an odd increment
}

uint32_t Random::NextUInt() {
    const uint64_t old = _state;
    _state = old * kMultiplier + _increment;
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by 0 to 31 places. The mask keeps the left shift valid when rot is 0, where
    // shifting by 32 would be undefined.
    return (xorShifted >> rot) | (xorShifted << ((-rot) & 31u));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, because the distance between two ints can overflow an int.
    const uint32_t range = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Reject the few low values that would make the modulo favour small results.
    const uint32_t threshold = (0u - range) % range;
    // For a range of 6 the threshold is 4, so draws 0 to 3 are redrawn.
    for (;;) {
        const uint32_t r = NextUInt();
        if (r >= threshold) return static_cast<int>(static_cast<int64_t>(min) + r % range);
    }
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly; the largest, 16777215, gives exactly 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float maxInclusive) {
    const float lo = min < maxInclusive ? min : maxInclusive;
    const float hi = min < maxInclusive ? maxInclusive : min;
    const float v = min + (maxInclusive - min) * Value();
    // Rounding could carry the sum just past a bound, hence the clamp.
    return v < lo ? lo : (v > hi ? hi : v);
}

bool Random::Chance(float probability) {
    // Certain outcomes return without a draw and leave the sequence where it was.
    if (probability <= 0.0f) return false;
    if (probability >= 1.0f) return true;
    return Value() < probability;
}

// Rejection sampling rather than sin/cos so that results only depend on
// IEEE arithmetic and sqrt, which every platform rounds the same way.
glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p(Signed(), Signed());
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Signed(), Signed(), Signed());
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec2 Random::OnUnitCircle() {
    for (;;) {
        const glm::vec2 p(Signed(), Signed());
        const float len2 = glm::dot(p, p);
        // The lower bound avoids dividing by a length near zero.
        if (len2 <= 1.0f && len2 > 1e-6f) return p / std::sqrt(len2);
    }
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        const glm::vec3 p(Signed(), Signed(), Signed());
        const float len2 = glm::dot(p, p);
        if (len2 <= 1.0f && len2 > 1e-6f) return p / std::sqrt(len2);
    }
}

glm::quat Random::RotationUniform() {
    // A uniform point on the 4D unit sphere is a uniform rotation.
    for (;;) {
        const glm::vec4 p(Signed(), Signed(), Signed(), Signed());
        const float len2 = glm::dot(p, p);
        if (len2 <= 1.0f && len2 > 1e-6f) {
            const glm::vec4 n = p / std::sqrt(len2);
            // The glm constructor takes w first.
            return glm::quat(n.w, n.x, n.y, n.z);
        }
    }
}

} // namespace engine
