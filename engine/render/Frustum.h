#pragma once
// The six planes of what a view-projection matrix shows (GL clip space,
// -w..w on each axis), for leaving out what would be clipped anyway.
#include "engine/math/Bounds.h"

#include <glm/glm.hpp>

#include <array>

namespace engine {

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProj) {
        glm::vec4 row[4];
        for (int i = 0; i < 4; ++i) row[i] = {viewProj[0][i], viewProj[1][i], viewProj[2][i], viewProj[3][i]};
        for (int axis = 0; axis < 3; ++axis) {
            _planes[axis * 2] = row[3] + row[axis];
            _planes[axis * 2 + 1] = row[3] - row[axis];
        }
    }

    /// False only when the box lies wholly outside one plane (a box across a
    /// corner may still count as inside: it is drawn, and clipped).
    bool Intersects(const Bounds& box) const {
        for (const glm::vec4& p : _planes) {
            glm::vec3 n(p);
            float reach = glm::dot(glm::abs(n), box.extents);
            if (glm::dot(n, box.center) + p.w + reach < 0) return false;
        }
        return true;
    }

private:
    std::array<glm::vec4, 6> _planes;
};

} // namespace engine
