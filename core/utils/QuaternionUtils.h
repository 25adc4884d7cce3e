#pragma once
// Copies of a quaternion with one raw component replaced (not renormalised).
#include "engine/math/MathTypes.h"

class QuaternionUtils {
public:
    static glm::quat SetX(glm::quat q, float x) { q.x = x; return q; }
    static glm::quat SetY(glm::quat q, float y) { q.y = y; return q; }
    static glm::quat SetZ(glm::quat q, float z) { q.z = z; return q; }
    static glm::quat SetW(glm::quat q, float w) { q.w = w; return q; }
};
