#pragma once
// One projectile. It flies straight along its forward at _speed; every
// frame it first casts a ray ahead of itself (at least as long as this
// frame's travel, so no step jumps over a fighter) and then moves. A ray
// hit on _hitLayers wounds a fighter's part (or breaks a breakable) and
// ends the projectile; a wall simply ends it. Its trigger collider also
// wounds fighters it passes through without ending it. It wounds any
// fighter, its shooter included, and ends by itself after _destroyDelay.
#include "combat/characters/DamageInfo.h"
#include "core/pools/EffectSpawnInfo.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflect.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class CharacterPartEntity;
namespace engine {
class Collider;
}

class BulletBase : public engine::Component {
    ENGINE_TYPE(BulletBase, engine::Component)
public:
    /// Hit template: Force, Damage and ForceMultiplier are used.
    DamageInfo _damageInfo;
    /// m/s (buckshot 20..60).
    float _speed = 30;
    /// Length of the look-ahead ray, m; a frame's travel is covered in any case.
    float _raycastDistance = 0.2f;
    /// Game seconds before it ends by itself.
    float _destroyDelay = 10;
    /// Names of the layers it reacts to ("Ragdoll", "Ground", "Default", ...).
    std::vector<std::string> _hitLayers;
    /// Spawned where it ends; may be empty.
    EffectSpawnInfo _hitEffect;
    std::string _hitSound;

    bool IsActive() const { return _isActive; }
    bool IsDestroyed() const { return _isDestroyed; }
    const engine::RaycastHit& LastHit() const { return _hit; }
    unsigned HitLayerMask() const;

    /// Starts flying and the lifetime countdown.
    virtual void Initialize();
    virtual void Dispose() { _isActive = false; }
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Ends it once: the hit effect, then the object is destroyed.
    void DestroyBullet();

    static void Reflect(engine::Reflector<BulletBase>& r);

protected:
    void StartLifetime();
    void Damage(CharacterPartEntity* part, const glm::vec3& point);
    void PlayHitSound();

    bool _isActive = false;
    bool _isDestroyed = false;
    engine::RaycastHit _hit;
    engine::RoutineHandle _destroyRoutine;
};
