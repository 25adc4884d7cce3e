#pragma once
// The rigid bodies and joint constraints of a running scene copied into a
// plain Bullet world (same shapes, masses, poses, damping, joint parameters,
// solver iterations and projection passes, no engine components) over an
// endless floor: what the physics alone costs, for the benches to compare
// the engine's and the game's work against. Shapes are copied, so the scene
// can be stepped after the one it came from is gone.
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/JointConstraint.h"
#include "engine/physics/bullet/SeparatedPairSkip.h"
#include "engine/physics/bullet/StepSolver.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace bench {

/// A copy of a collision shape that outlives the scene it came from (the
/// kinds the engine's colliders make); nullptr for any other kind.
inline std::unique_ptr<btCollisionShape> CloneShape(const btCollisionShape& shape, std::vector<std::unique_ptr<btCollisionShape>>& owned) {
    std::unique_ptr<btCollisionShape> copy;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            copy = std::make_unique<btBoxShape>(box.getHalfExtentsWithoutMargin() + btVector3(box.getMargin(), box.getMargin(), box.getMargin()));
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE: copy = std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(shape).getRadius()); break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btScalar r = capsule.getRadius(), h = 2 * capsule.getHalfHeight();
            switch (capsule.getUpAxis()) {
                case 0: copy = std::make_unique<btCapsuleShapeX>(r, h); break;
                case 2: copy = std::make_unique<btCapsuleShapeZ>(r, h); break;
                default: copy = std::make_unique<btCapsuleShape>(r, h); break;
            }
            break;
        }
        case CONVEX_HULL_SHAPE_PROXYTYPE: {
            const auto& hull = static_cast<const btConvexHullShape&>(shape);
            copy = std::make_unique<btConvexHullShape>(&hull.getUnscaledPoints()->x(), hull.getNumPoints(), sizeof(btVector3));
            break;
        }
        case COMPOUND_SHAPE_PROXYTYPE: {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            auto c = std::make_unique<btCompoundShape>();
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                std::unique_ptr<btCollisionShape> child = CloneShape(*compound.getChildShape(i), owned);
                if (!child) return nullptr;
                c->addChildShape(compound.getChildTransform(i), child.get());
                owned.push_back(std::move(child));
            }
            copy = std::move(c);
            break;
        }
        default: return nullptr;
    }
    copy->setLocalScaling(shape.getLocalScaling());
    copy->setMargin(shape.getMargin());
    return copy;
}

struct RawBulletScene {
    static constexpr float Step = 0.02f;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    engine::bullet::SeparatedPairSkip pairSkip{config, dispatcher};
    btDbvtBroadphase broadphase;
    engine::bullet::StepSolver solver; // the engine's, so the physics costs the same
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btStaticPlaneShape> planeShape;
    std::unique_ptr<btRigidBody> floor;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<engine::bullet::JointConstraint>> joints;
    int projectionPasses = 0;

    /// Copies every dynamic body and every built joint of `runtime`; the
    /// floor goes under the lowest body (`floorY` when given).
    RawBulletScene(engine::Runtime& runtime, bool project, const float* floorY = nullptr) {
        const engine::PhysicsSettings& s = engine::PhysicsWorld::Current().Settings();
        projectionPasses = project ? s.jointProjectionPasses : 0;
        world.setGravity(btVector3(s.gravity.x, s.gravity.y, s.gravity.z));
        world.getSolverInfo().m_numIterations = s.solverIterations;
        std::map<const btRigidBody*, btRigidBody*> copies;
        std::vector<engine::Rigidbody*> parts;
        runtime.ForEachComponent([&](engine::Component* c) {
            if (auto* rb = engine::ComponentCast<engine::Rigidbody>(c))
                if (rb->GetBulletBody() && rb->GetBulletBody()->getInvMass() > 0) parts.push_back(rb);
        });
        float lowest = std::numeric_limits<float>::max();
        for (engine::Rigidbody* rb : parts) {
            const btRigidBody* b = rb->GetBulletBody();
            std::unique_ptr<btCollisionShape> shape = CloneShape(*b->getCollisionShape(), shapes);
            if (!shape) continue;
            btVector3 inertia = b->getLocalInertia();
            btRigidBody::btRigidBodyConstructionInfo ci(1 / b->getInvMass(), nullptr, shape.get(), inertia);
            shapes.push_back(std::move(shape));
            ci.m_startWorldTransform = b->getCenterOfMassTransform();
            auto copy = std::make_unique<btRigidBody>(ci);
            copy->setDamping(b->getLinearDamping(), b->getAngularDamping());
            copy->setActivationState(DISABLE_DEACTIVATION);
            // The engine's layer filter, so the same pairs meet.
            if (const btBroadphaseProxy* proxy = b->getBroadphaseHandle())
                world.addRigidBody(copy.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
            else
                world.addRigidBody(copy.get());
            btVector3 lo, hi;
            copy->getAabb(lo, hi);
            lowest = std::min(lowest, lo.y());
            copies[b] = copy.get();
            bodies.push_back(std::move(copy));
        }
        float y = floorY ? *floorY : (bodies.empty() ? 0.0f : lowest);
        planeShape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), y);
        floor = std::make_unique<btRigidBody>(0, nullptr, planeShape.get());
        world.addRigidBody(floor.get(), -1, -1); // meets every layer
        runtime.ForEachComponent([&](engine::Component* c) {
            auto* j = engine::ComponentCast<engine::Joint>(c);
            if (!j || !j->GetConstraint()) return;
            engine::bullet::JointConstraint* original = j->GetConstraint();
            auto a = copies.find(&original->getRigidBodyA());
            if (a == copies.end()) return;
            auto found = copies.find(&original->getRigidBodyB());
            std::unique_ptr<engine::bullet::JointConstraint> copy =
                found == copies.end() ? std::make_unique<engine::bullet::JointConstraint>(*a->second, original->Params())
                                      : std::make_unique<engine::bullet::JointConstraint>(*a->second, *found->second, original->Params());
            world.addConstraint(copy.get(), true);
            joints.push_back(std::move(copy));
        });
    }
    ~RawBulletScene() {
        for (auto& j : joints) world.removeConstraint(j.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
        if (floor) world.removeRigidBody(floor.get());
    }
    void StepOnce() {
        world.stepSimulation(Step, 0, Step);
        for (int pass = 0; pass < projectionPasses; ++pass) {
            bool anyMoved = false;
            for (auto& j : joints) anyMoved |= j->Project();
            if (!anyMoved) break; // as the engine does
        }
    }
};

} // namespace bench
