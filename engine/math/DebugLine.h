#pragma once
// A coloured segment for a debug view (colliders, joints, contacts, paths).
#include "engine/math/Color.h"

#include <glm/glm.hpp>

namespace engine {

struct DebugLine {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    Color color = Color::white;
    double expires = 0; ///< game time after which DebugDraw drops it (0: after one drawn frame)
    bool depthTest = true;
};

} // namespace engine
