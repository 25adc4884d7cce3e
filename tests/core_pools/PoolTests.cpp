// Pools hand out the first free object, refill the first hole and never double-hand-out.
#include "../support/EngineFixture.h"

#include "core/pools/AutoDestroySceneObject.h"
#include "core/pools/PoolManager.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"

using engine::SceneObject;

// Exercises an object pool from the outside: taking copies, returning them, prefilling, placing
// them, and a component that destroys its object after a delay. The pool tests go through
// PoolManager, which finds a pool by a key taken from the object's name, so they check names as
// well as pointers. A typical test builds a template, calls GetFromPool, changes or returns the
// copy, then reads the counts from PoolForObject. Slots are counted apart from free objects, and
// the prefill test relies on that difference.
class PoolTest : public EngineFixture {
protected:
    // The scale of 2 differs from the usual 1, so a test can tell a reset to the template's scale
    // from a reset to the unit scale.
    SceneObject* Bullet() {
        auto* b = SceneObject::Create("Bullet");
        SceneObject::Create("Tip", b->GetTransform());
        b->GetTransform()->SetLocalScale({2, 2, 2});
        return b;
    }
};

TEST_F(PoolTest, TakesCreateThenAReturnedObjectIsHandedOutAgain) {
    SceneObject* bullet = Bullet();
    PoolManager* pools = PoolManager::Instance();
    SceneObject* a = pools->GetFromPool(*bullet);
    SceneObject* b = pools->GetFromPool(*bullet);
    SceneObject* c = pools->GetFromPool(*bullet);
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a != b && b != c && a != c);
    EXPECT_EQ(b->GetName(), "Bullet"); // copies carry the pool key, so they find their pool again
    EXPECT_TRUE(b->IsActiveInHierarchy());
    EXPECT_EQ(b->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(SceneObject::Find("BulletPool"), pools->PoolForObject(*bullet)->GetSceneObject());

    pools->ReturnToPool(b);
    EXPECT_FALSE(b->IsActiveSelf());
    // The other two copies are still out, so the returned one is the only free object and must
    // come back instead of a new copy.
    EXPECT_EQ(pools->GetFromPool(*bullet), b);
}

TEST_F(PoolTest, ReturningTwiceDoesNotHandTheSameObjectOutTwice) {
    SceneObject* bullet = Bullet();
    PoolManager* pools = PoolManager::Instance();
    SceneObject* a = pools->GetFromPool(*bullet);
    pools->ReturnToPool(a);
    // If the second return freed another slot for the same pointer, both takes below would yield
    // this object and two users would share it.
    pools->ReturnToPool(a);
    SceneObject* first = pools->GetFromPool(*bullet);
    SceneObject* second = pools->GetFromPool(*bullet);
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
}

TEST_F(PoolTest, ReturnedObjectOfAnUnknownTemplateMakesItsPool) {
    SceneObject* stray = SceneObject::Create("Coin(Clone)");
    // No pool exists for this name yet, so the return has to make one. The key drops the "(Clone)"
    // suffix, giving "Coin", and the pool's object is named key plus "Pool".
    PoolManager::Instance()->ReturnToPool(stray);
    ObjectsPool* pool = PoolManager::Instance()->PoolForObject(*stray);
    EXPECT_EQ(pool->Key(), "Coin");
    EXPECT_EQ(pool->FreeCount(), 1);
    EXPECT_EQ(pool->GetSceneObject()->GetName(), "CoinPool");
}

TEST_F(PoolTest, PrefillWhenEmptyRespectsExistingSlotsEvenIfAllTaken) {
    SceneObject* bullet = Bullet();
    PoolManager* pools = PoolManager::Instance();
    pools->InitializePoolForObject(*bullet, 3, true);
    ObjectsPool* pool = pools->PoolForObject(*bullet);
    EXPECT_EQ(pool->FreeCount(), 3);
    for (int i = 0; i < 3; ++i) pools->GetFromPool(*bullet);
    EXPECT_EQ(pool->SlotCount(), 3);
    EXPECT_EQ(pool->FreeCount(), 0);
    pools->InitializePoolForObject(*bullet, 5, true); // only empty slots, but slots: nothing
    EXPECT_EQ(pool->SlotCount(), 3);
    // With false the existing slots do not block the fill: the free count goes from 0 to 2
    // although the pool already has three slots.
    pools->InitializePoolForObject(*bullet, 2, false);
    EXPECT_EQ(pool->FreeCount(), 2);
}

TEST_F(PoolTest, PlacementAndScaleReset) {
    SceneObject* bullet = Bullet();
    SceneObject* parent = SceneObject::Create("Gun");
    parent->GetTransform()->SetPosition({10, 0, 0});
    PoolManager* pools = PoolManager::Instance();
    glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    SceneObject* o = pools->GetFromPool(*bullet, {1, 2, 3}, turn, parent->GetTransform());
    EXPECT_EQ(o->GetTransform()->GetParent(), parent->GetTransform());
    // The parent sits at x = 10, so this proves the position is taken as a world position. Read as
    // a local one it would end at (11, 2, 3).
    EXPECT_NEAR(glm::distance(o->GetTransform()->GetPosition(), glm::vec3(1, 2, 3)), 0, 1e-5f);
    o->GetTransform()->SetLocalScale({5, 5, 5});
    pools->ReturnToPool(o);
    EXPECT_NEAR(o->GetTransform()->GetLocalScale().x, 2, 1e-6f);
    SceneObject* under = pools->GetFromPool(*bullet, parent->GetTransform());
    EXPECT_EQ(under->GetTransform()->GetParent(), parent->GetTransform());
}

TEST_F(PoolTest, AutoDestroyAfterGameTime) {
    auto* o = SceneObject::Create("Spark");
    o->AddComponent<AutoDestroySceneObject>()->_destroyTime = 0.5f;
    // The reference turns false once its object is destroyed, which a raw pointer could not show.
    engine::ObjectRef<SceneObject> ref(o);
    // 25 frames at 60 per second are about 0.42 s, short of the 0.5 s limit; the 10 after them
    // bring it to about 0.58 s.
    Frames(25);
    EXPECT_TRUE(ref);
    Frames(10);
    EXPECT_FALSE(ref);
}
