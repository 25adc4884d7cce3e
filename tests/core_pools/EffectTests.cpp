// Effects come from pools, play, and go back after their lifetime.
#include "../support/EngineFixture.h"

#include "core/pools/EffectComponents.h"
#include "core/pools/EffectsManager.h"
#include "core/pools/PoolManager.h"
#include "core/time/TimeManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"

using engine::SceneObject;

class EffectTest : public EngineFixture {
protected:
    engine::ParticleSystem* Spark(engine::Transform* parent = nullptr) {
        auto* o = SceneObject::Create("Spark", parent);
        return o->AddComponent<engine::ParticleSystem>();
    }
    // Pools are looked up by the source object, so pass the source here and not the spawned copy.
    ObjectsPool* PoolOf(engine::ParticleSystem* p) { return PoolManager::Instance()->PoolForObject(*p->GetSceneObject()); }
};

// An info without a source yields null together with the warning, so callers have to be ready for
// a null result.
TEST_F(EffectTest, MissingSourceWarnsAndGivesNothing) {
    engine::LogCapture log;
    EffectSpawnInfo info;
    EXPECT_EQ(EffectsManager::Instance()->PlayEffect(info, nullptr), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't find effect"));
}

// A lifetime of 0.5 s is 30 frames. After 29 the effect is still alive; after 31 it is destroyed
// and its object lies free in the source's pool.
TEST_F(EffectTest, SpawnsAtTheSpawnPointPlaysAndReturnsAfterItsLifetime) {
    engine::ParticleSystem* source = Spark();
    auto* point = SceneObject::Create("HitPoint");
    // Away from the origin, where the source stands, so the position check can tell the two apart.
    point->GetTransform()->SetPosition({3, 1, 0});
    EffectSpawnInfo info;
    info.SourceEffect = source;
    info.LifeTime = 0.5f;
    auto spawned = EffectsManager::Instance()->PlayEffect(info, point->GetTransform());
    ASSERT_TRUE(spawned);
    EXPECT_NEAR(glm::distance(spawned->Effect()->GetTransform()->GetPosition(), glm::vec3(3, 1, 0)), 0, 1e-5f);
    EXPECT_TRUE(spawned->Effect()->IsPlaying());
    EXPECT_TRUE(spawned->Effect()->GetSceneObject()->IsActiveInHierarchy());
    Frames(29);
    EXPECT_FALSE(spawned->IsDestroyed());
    Frames(2);
    EXPECT_TRUE(spawned->IsDestroyed());
    EXPECT_EQ(PoolOf(source)->FreeCount(), 1);
}

// At scale 0.05 half a game second takes 0.5 / 0.05 = 10 real seconds, or 600 frames. The unscaled
// effect ends after about 30 frames, while the scaled one outlives the first 32 and is gone by
// frame 602.
TEST_F(EffectTest, GameTimeLifetimeStretchesTwentyfoldAtSlowMotion) {
    engine::ParticleSystem* source = Spark();
    TimeManager::Instance()->SetTimeScale(0.05f);
    EffectSpawnInfo game, real;
    game.SourceEffect = real.SourceEffect = source;
    game.LifeTime = real.LifeTime = 0.5f;
    real.IsUnscaled = true;
    auto slow = EffectsManager::Instance()->PlayEffect(game, nullptr);
    auto quick = EffectsManager::Instance()->PlayEffect(real, nullptr);
    Frames(32); // a little over half a real second
    EXPECT_TRUE(quick->IsDestroyed());
    EXPECT_FALSE(slow->IsDestroyed());
    Frames(60 * 10 - 32 + 2); // ten real seconds = half a game second
    EXPECT_TRUE(slow->IsDestroyed());
}

TEST_F(EffectTest, TwoReturnsGiveTheObjectBackOnce) {
    engine::ParticleSystem* source = Spark();
    EffectSpawnInfo info;
    info.SourceEffect = source;
    // Without this the lifetime could also return the effect, and the test would not be about the
    // explicit requests alone.
    info.ShouldAutoDestroy = false;
    auto spawned = EffectsManager::Instance()->PlayEffect(info, nullptr);
    // Three requests to return one effect, two of them delayed. The 30 frames that follow last 0.5
    // s, so both delays have run out before the pool is counted.
    spawned->DestroyEffect(0.1f, true);
    spawned->DestroyEffect(0.2f, true);
    EffectsManager::Instance()->DestroyEffect(spawned);
    Frames(30);
    EXPECT_EQ(PoolOf(source)->FreeCount(), 1);
    // Had the object gone into the pool twice, these two spawns would share it. Different effects
    // show that it went in once.
    auto next = EffectsManager::Instance()->PlayEffect(info, nullptr);
    auto other = EffectsManager::Instance()->PlayEffect(info, nullptr);
    EXPECT_NE(next->Effect(), other->Effect());
}

// With neither a spawn point nor a parent to place it, the copy takes the source's own position.
TEST_F(EffectTest, SourceWithoutParentOrSpawnPointSpawnsAtItsOwnPose) {
    engine::ParticleSystem* source = Spark();
    source->GetTransform()->SetPosition({0, 5, 2});
    EffectSpawnInfo info;
    info.SourceEffect = source;
    auto spawned = EffectsManager::Instance()->PlayEffect(info, nullptr);
    EXPECT_NEAR(glm::distance(spawned->Effect()->GetTransform()->GetPosition(), glm::vec3(0, 5, 2)), 0, 1e-5f);
}

TEST_F(EffectTest, MarkerInTheSceneIsHiddenByItsSpawnerAndSpawnsWhereItStands) {
    auto* holder = SceneObject::Create("Weapon");
    holder->GetTransform()->SetPosition({1, 0, 0});
    engine::ParticleSystem* marker = Spark(holder->GetTransform());
    marker->GetTransform()->SetLocalPosition({0, 2, 0});
    auto* spawnerObject = SceneObject::Create("Spawner");
    // The object stays inactive while the fields are filled in, because the spawner reads them in
    // its set-up, which runs on activation. Added to an active object, it would set itself up with
    // an empty source.
    spawnerObject->SetActive(false);
    auto* spawner = spawnerObject->AddComponent<EffectSpawner>();
    spawner->info.SourceEffect = marker;
    spawner->poolInitializeInfo.ShouldInitializeFromPool = true;
    spawner->poolInitializeInfo.PoolInitializeCount = 3;
    spawnerObject->SetActive(true);
    EXPECT_FALSE(marker->GetSceneObject()->IsActiveSelf());
    // The pool already holds the three copies asked for, before anything has been spawned.
    EXPECT_EQ(PoolOf(marker)->FreeCount(), 3);
    auto spawned = EffectsUtils::Spawn(*spawner);
    // The marker's local (0, 2, 0) under a holder at (1, 0, 0) gives (1, 2, 0) in the world.
    EXPECT_NEAR(glm::distance(spawned->Effect()->GetTransform()->GetPosition(), glm::vec3(1, 2, 0)), 0, 1e-5f);
    // The copy hangs under the marker's parent, so it moves along with the weapon.
    EXPECT_EQ(spawned->Effect()->GetTransform()->GetParent(), holder->GetTransform());
}
