/*
 * Asks the current physics world for its collider and joint lines and appends them, converted, to
 * what the caller's list already holds.
 */
#include "lab/PhysicsLines.h"

#include "engine/physics/PhysicsWorld.h"

void CollectPhysicsLines(std::vector<PhysicsLine>& out) {
    std::vector<engine::DebugLine> lines;
    engine::PhysicsWorld::Current().CollectDebugLines(lines, engine::PhysicsDebugDraw::Colliders | engine::PhysicsDebugDraw::Joints);
    out.reserve(out.size() + lines.size());
    for (const engine::DebugLine& l : lines) out.push_back({l.from, l.to, l.color});
}
