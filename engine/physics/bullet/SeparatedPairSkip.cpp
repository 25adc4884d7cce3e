#include "engine/physics/bullet/SeparatedPairSkip.h"

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>

namespace engine::bullet {
namespace {

// Rounding in the bound itself is far below this, m.
constexpr btScalar Slack = btScalar(0.001);

const btCollisionShape* ShapeOf(const btCollisionObjectWrapper* w) { return w->getCollisionShape(); }

// Bullet's convex algorithm with the early way out. No members of its own:
// Bullet's algorithm pool is sized for the base class.
class SkippingAlgorithm : public btConvexConvexAlgorithm {
public:
    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;

    void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1, const btDispatcherInfo& info,
                          btManifoldResult* result) override {
        // Only a pair of whole objects (not a compound's children) owns its
        // manifold, which Bullet refreshes after the search; the first call
        // makes it.
        const btPersistentManifold* manifold = getManifold();
        if (manifold && Whole(w0) && Whole(w1) && !result->getPersistentManifold() &&
            Apart(w0, w1, manifold->getContactBreakingThreshold())) {
            result->setPersistentManifold(const_cast<btPersistentManifold*>(manifold));
            result->refreshContactPoints();
            return;
        }
        btConvexConvexAlgorithm::processCollision(w0, w1, info, result);
    }

private:
    static bool Whole(const btCollisionObjectWrapper* w) { return w->getCollisionShape() == w->getCollisionObject()->getCollisionShape(); }
    static bool Apart(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1, btScalar threshold) {
        const btCollisionShape* s0 = ShapeOf(w0);
        const btCollisionShape* s1 = ShapeOf(w1);
        if (s0->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
            std::swap(w0, w1);
            std::swap(s0, s1);
        }
        if (s0->getShapeType() != BOX_SHAPE_PROXYTYPE || s1->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
        btScalar bound = BoxCapsuleDistanceBound(*static_cast<const btBoxShape*>(s0), w0->getWorldTransform(),
                                                 *static_cast<const btCapsuleShape*>(s1), w1->getWorldTransform());
        return bound > threshold + Slack; // false for NaN too
    }
};

struct SkippingCreate : btConvexConvexAlgorithm::CreateFunc {
    explicit SkippingCreate(const btConvexConvexAlgorithm::CreateFunc& base) : CreateFunc(base.m_pdSolver) {
        m_numPerturbationIterations = base.m_numPerturbationIterations;
        m_minimumPointsPerturbationThreshold = base.m_minimumPointsPerturbationThreshold;
    }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
                                                   const btCollisionObjectWrapper* w1) override {
        static_assert(sizeof(SkippingAlgorithm) == sizeof(btConvexConvexAlgorithm), "must fit Bullet's algorithm pool");
        void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SkippingAlgorithm));
        return new (mem) SkippingAlgorithm(ci.m_manifold, ci, w0, w1, m_pdSolver, m_numPerturbationIterations, m_minimumPointsPerturbationThreshold);
    }
};

} // namespace

btScalar BoxCapsuleDistanceBound(const btBoxShape& box, const btTransform& boxPose, const btCapsuleShape& capsule,
                                 const btTransform& capsulePose) {
    btVector3 axis(0, 0, 0);
    axis[capsule.getUpAxis()] = capsule.getHalfHeight();
    // The capsule's segment in the box's frame.
    btTransform toBox = boxPose.inverseTimes(capsulePose);
    btVector3 p = toBox(axis), q = toBox(-axis);
    btVector3 half = box.getHalfExtentsWithMargin();
    // Separation along any one box axis bounds the distance from below.
    btScalar gap = 0;
    for (int i = 0; i < 3; ++i) {
        btScalar lo = std::min(p[i], q[i]), hi = std::max(p[i], q[i]);
        gap = std::max(gap, std::max(lo - half[i], -half[i] - hi));
    }
    return gap - capsule.getRadius();
}

SeparatedPairSkip::SeparatedPairSkip(btCollisionConfiguration& config, btCollisionDispatcher& dispatcher) {
    // Only when box-capsule pairs are Bullet's convex algorithm, as in its default set-up.
    auto* base = dynamic_cast<btConvexConvexAlgorithm::CreateFunc*>(config.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE));
    auto* other = dynamic_cast<btConvexConvexAlgorithm::CreateFunc*>(config.getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE));
    if (!base || base != other || base->m_swapped) return;
    _create = new SkippingCreate(*base);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, _create);
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, _create);
}

SeparatedPairSkip::~SeparatedPairSkip() { delete _create; }

} // namespace engine::bullet
