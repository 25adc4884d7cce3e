#pragma once
// The physics world's wire view (colliders and joints) as plain segments,
// for the tuning overlay to hand to the debug drawer.
#include "engine/math/Color.h"

#include <glm/glm.hpp>

#include <vector>

struct PhysicsLine {
    glm::vec3 From{0.0f};
    glm::vec3 To{0.0f};
    engine::Color Colour;
};

/// Appends the current physics world's collider and joint lines.
void CollectPhysicsLines(std::vector<PhysicsLine>& out);
