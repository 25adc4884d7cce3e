/*
 * Initialize does the whole job in one call: it instantiates the pellets from the template, aims
 * and starts them through their BulletBase, then ends the shot with the inherited DestroyBullet.
 * The shot itself never flies, because DestroyBullet clears _isActive before Update could cast a
 * ray for it.
 */
#include "combat/weapons/BuckShot.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"

ENGINE_REGISTER(BuckShot)

void BuckShot::Reflect(engine::Reflector<BuckShot>& r) {
    r.Field("_buckEntityCount", &BuckShot::_buckEntityCount)
        .Field("_spreadRadius", &BuckShot::_spreadRadius)
        .Field("_buckEntityTemplate", &BuckShot::_buckEntityTemplate);
}

void BuckShot::Initialize() {
    _isActive = true;
    StartLifetime();
    engine::Transform* t = GetTransform();
    if (!_buckEntityTemplate) {
        engine::Log::Error("BuckShot " + GetSceneObject()->GetName() + ": _buckEntityTemplate is not set; the shot is empty");
    } else {
        glm::vec3 forward = t->Forward();
        glm::vec3 right = t->Right();
        glm::vec3 up = t->Up();
        // A zero or negative count makes no pellet, and the shot still ends below.
        for (int k = 0; static_cast<float>(k) < _buckEntityCount; ++k) {
            glm::vec2 offset = engine::Random::Default().InsideUnitCircle() * _spreadRadius;
            if (k == 0) offset = glm::vec2(0.0f);
            // The spread is taken in the barrel's own axes, so a shot fired
            // along any direction keeps the same cone around it.
            glm::vec3 direction = glm::normalize(forward + right * offset.x + up * offset.y);
            engine::SceneObject* pellet = engine::Instantiate(*_buckEntityTemplate, t);
            if (!pellet) continue;
            engine::Transform* pt = pellet->GetTransform();
            // The pellet becomes a sibling of the shot, so it does not hang under the object that
            // DestroyBullet destroys below. Position and rotation are set after this, so they hold
            // whatever the change of parent does to them.
            pt->SetParent(t->GetParent());
            pt->SetPosition(t->GetPosition());
            pt->SetRotation(engine::Math::LookRotation(direction, up));
            if (auto* bullet = pellet->GetComponent<BulletBase>()) bullet->Initialize();
            else engine::Log::Error("BuckShot " + GetSceneObject()->GetName() + ": _buckEntityTemplate " + _buckEntityTemplate->File() + " carries no BulletBase");
        }
    }
    DestroyBullet();
}
