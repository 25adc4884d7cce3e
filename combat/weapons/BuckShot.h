#pragma once
// A shot that splits into pellets at the muzzle: the first flies straight
// along the barrel, the others around it inside a cone of _spreadRadius
// (offsets in the barrel's own right and up axes), then the shot itself ends.
#include "combat/weapons/BulletBase.h"

#include "engine/data/Template.h"

#include <memory>

class BuckShot : public BulletBase {
    ENGINE_TYPE(BuckShot, BulletBase)
public:
    /// Pellets: every whole index below it (4.5 gives five).
    float _buckEntityCount = 5;
    /// Largest sideways offset of a pellet's direction per unit of forward (0.1 ~ 6 degrees).
    float _spreadRadius = 0.1f;
    /// Object template carrying a BulletBase: one pellet.
    std::shared_ptr<engine::Template> _buckEntityTemplate;

    void Initialize() override;

    static void Reflect(engine::Reflector<BuckShot>& r);
};
