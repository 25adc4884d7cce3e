/*
 * Merges the friction or the bounciness of two touching surfaces into one value, the higher-ranked
 * of their two combine modes deciding for both.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(PhysicsMaterial)

float PhysicsMaterial::Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB) {
    // The enum's order is the ranking: with Average and Maximum, 0.2 and 0.8 merge to 0.8, not
    // 0.5.
    switch (std::max(modeA, modeB)) {
        case PhysicsMaterialCombine::Minimum: return std::min(a, b);
        case PhysicsMaterialCombine::Multiply: return a * b;
        case PhysicsMaterialCombine::Maximum: return std::max(a, b);
        default: return (a + b) * 0.5f;
    }
}

} // namespace engine
