#pragma once
// Box-capsule pairs without Bullet's distance search while they are plainly
// apart. A fighter's own parts keep their bounding boxes overlapping nearly
// all the time (forearms beside the chest, shins beside the other foot), so
// Bullet runs its general convex distance search (GJK) on about 15 box-capsule
// pairs every step, of which fewer than one in thirty touch. When a cheap
// lower bound on the two shapes' distance already exceeds the pair's contact
// breaking threshold, that search can only come back empty: the pair's
// contacts are just refreshed, exactly what Bullet does after an empty
// search, and everything else is Bullet's own algorithm. The search keeps no
// state between steps, so results are bit for bit the same.
#include <btBulletCollisionCommon.h>

namespace engine::bullet {

/// A lower bound (m) on the distance between a box and a capsule, each at
/// its world pose (outer box, margin included); 0 or less when they may touch.
btScalar BoxCapsuleDistanceBound(const btBoxShape& box, const btTransform& boxPose, const btCapsuleShape& capsule,
                                 const btTransform& capsulePose);

/// Installs the skip for box-capsule pairs in `dispatcher` (which must use
/// `config`'s algorithms). The returned creator must outlive the dispatcher.
class SeparatedPairSkip {
public:
    SeparatedPairSkip(btCollisionConfiguration& config, btCollisionDispatcher& dispatcher);
    ~SeparatedPairSkip();
    SeparatedPairSkip(const SeparatedPairSkip&) = delete;
    SeparatedPairSkip& operator=(const SeparatedPairSkip&) = delete;

private:
    btCollisionAlgorithmCreateFunc* _create = nullptr;
};

} // namespace engine::bullet
