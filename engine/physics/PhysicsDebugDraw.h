#pragma once
// What the physics debug view draws, as coloured segments.
#include "engine/math/DebugLine.h"

namespace engine {

/// What PhysicsWorld::CollectDebugLines draws (flags may be or-ed).
enum class PhysicsDebugDraw : unsigned {
    Colliders = 1,  // wire shapes: green dynamic, grey static, yellow triggers, blue sleeping
    Joints = 2,     // anchors and joint axes (red X, green Y, blue Z), a magenta gap line
    Contacts = 4,   // contact points with their normals (white)
    All = 7,
};
constexpr PhysicsDebugDraw operator|(PhysicsDebugDraw a, PhysicsDebugDraw b) {
    return static_cast<PhysicsDebugDraw>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(PhysicsDebugDraw set, PhysicsDebugDraw flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

} // namespace engine
