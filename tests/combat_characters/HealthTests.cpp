// Health, damage and what a hit does to a fighter from data/.
#include "../combat_ragdoll/FighterFixture.h"

#include "combat/characters/FaceController.h"
#include "core/pools/EffectComponents.h"

#include "engine/log/Log.h"
#include "engine/mobile/Haptics.h"
#include "engine/render/ParticleSystem.h"

#include <functional>

#include <string>
#include <vector>

namespace {

// Checks how damage passes through the health component to a fighter: the health value, the order
// of events, the push on the struck part, the effects, the face and the vibration. The fighter has
// 10 health and the arena's knock-out force is 50, and the numbers in the tests are chosen around
// those two. Record turns the events into strings so that their order can be compared as one list.
// InUse counts effect copies by walking the active scene.
class HealthTest : public FighterFixture {
protected:
    /// Records the health events in the order they come.
    void Record() {
        health->OnHealthChanged().Add(this, [this](float v) { events.push_back("health " + std::to_string(static_cast<int>(v))); });
        // The cast drops the fraction, so the recorded lists suit only whole amounts.
        health->OnDamage().Add(this, [this](const DamageInfo& d) { events.push_back("damage " + std::to_string(static_cast<int>(d.Damage))); });
        health->OnKilled().Add(this, [this] { events.push_back("killed"); });
    }
    /// Copies of that spawner's effect playing in the scene now.
    int InUse(EffectSpawner* spawner) {
        std::string name = spawner->info.SourceEffectTemplate->RootName();
        int count = 0;
        // A std::function is used because the lambda has to call itself for the children.
        std::function<void(engine::Transform*)> visit = [&](engine::Transform* t) {
            engine::SceneObject* o = t->GetSceneObject();
            // An inactive object ends the walk for its whole subtree, so effects under it are not
            // counted.
            if (!o->IsActiveInHierarchy()) return;
            // Matching only the start of the name allows for a suffix on the copies, and requiring
            // a ParticleSystem leaves out other objects with a similar name.
            if (o->GetName().rfind(name, 0) == 0 && o->GetComponent<engine::ParticleSystem>()) ++count;
            for (engine::Transform* child : t->Children()) visit(child);
        };
        for (engine::Transform* root : Runtime().Roots()) visit(root);
        return count;
    }
    std::vector<std::string> events;
};

TEST_F(HealthTest, SetUpGivesFullHealthAndRaisesOneChangeWithAnEmptyHit) {
    ASSERT_TRUE(Place());
    // Listening starts before the level is initialised, because set-up itself raises the events
    // under test.
    Record();
    level->Initialize();
    EXPECT_EQ(health->CurrentHealth(), 10);
    EXPECT_EQ(health->CurrentStartHealth(), 10);
    EXPECT_TRUE(health->IsAlive());
    EXPECT_EQ(events, (std::vector<std::string>{"health 10", "damage 0"}));
    EXPECT_EQ(health->LastDamageInfo().Strength(), 0);
}

// The change event comes first, so listeners to the damage and killed events already find the new
// health. The second hit takes 6 of the remaining 6, so "health 0" precedes "killed".
TEST_F(HealthTest, AHitRaisesChangeThenDamageThenKilled) {
    ASSERT_TRUE(Spawn());
    Record();
    EXPECT_TRUE(health->TryDamage(Hit(5, 1, 4)));
    EXPECT_TRUE(health->TryDamage(Hit(5, 1, 6)));
    EXPECT_EQ(events, (std::vector<std::string>{"health 6", "damage 4", "health 0", "damage 6", "killed"}));
}

// The damage of one hit on a fighter with 10 health, the health left, and whether it survives.
struct DamageCase {
    float damage;
    float left;
    bool alive;
};

class HealthDamage : public HealthTest, public ::testing::WithParamInterface<DamageCase> {};

// Overkill stays visible as a negative value: 14 damage on 10 health leaves -4. Exactly 0 already
// counts as dead, and the ragdoll's killed flag must agree with the health.
TEST_P(HealthDamage, HealthIsNotClampedAndZeroIsDead) {
    ASSERT_TRUE(Spawn());
    // No case leaves 99, so a missing event cannot pass as a correct value.
    float seen = 99;
    health->OnHealthChanged().Add(this, [&](float v) { seen = v; });
    EXPECT_TRUE(health->TryDamage(Hit(5, 1, GetParam().damage)));
    EXPECT_FLOAT_EQ(health->CurrentHealth(), GetParam().left);
    EXPECT_FLOAT_EQ(seen, GetParam().left); // the health bar gets the raw value
    EXPECT_EQ(health->IsAlive(), GetParam().alive);
    EXPECT_EQ(ragdoll->IsKilled(), !GetParam().alive);
}

INSTANTIATE_TEST_SUITE_P(Cases, HealthDamage,
                         ::testing::Values(DamageCase{3, 7, true}, DamageCase{9.5f, 0.5f, true}, DamageCase{10, 0, false},
                                           DamageCase{14, -4, false}));

TEST_F(HealthTest, ADeadFighterRefusesHitsWithoutEventsOrPushes) {
    ASSERT_TRUE(Spawn());
    ASSERT_TRUE(health->TryDamage(Hit(5, 1, 10)));
    // Recording starts after the fatal hit, so the list can hold only what the refused one raises.
    Record();
    engine::Rigidbody* torso = Part("Torso")->Rigidbody();
    glm::vec3 before = torso->GetVelocity();
    int vibrations = engine::Haptics::PlayedCount();
    // A force of 80 is above the arena's 50, so on a living fighter this hit would be a strong
    // one.
    EXPECT_FALSE(health->TryDamage(Hit(80, 1, 1)));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(torso->GetVelocity(), before);
    EXPECT_EQ(engine::Haptics::PlayedCount(), vibrations);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);
}

TEST_F(HealthTest, TheStruckPartTakesTheImpulseOfForceTimesMultiplier) {
    ASSERT_TRUE(Spawn());
    engine::Rigidbody* head = Part("Head")->Rigidbody();
    glm::vec3 before = head->GetVelocity();
    // 10 x 2 = 20 N*s, below the arena's 50: a push, no knock-out.
    ASSERT_TRUE(health->TryDamage(Hit(10, 2, 1, "Head")));
    glm::vec3 change = head->GetVelocity() - before;
    // An impulse changes velocity by impulse over mass, and the hit points along -z, hence -20
    // divided by the head's mass.
    EXPECT_NEAR(change.z, -20 / head->GetMass(), 1e-4f);
    EXPECT_NEAR(change.x, 0, 1e-6f);
    EXPECT_FALSE(ragdoll->IsRagdollActive());
}

TEST_F(HealthTest, ForceKillTakesAllHealthWithNoBlow) {
    ASSERT_TRUE(Spawn());
    // This ordinary hit comes first so that LastDamageInfo has a struck body, which ForceKill must
    // then replace with none.
    ASSERT_TRUE(health->TryDamage(Hit(5, 1, 3)));
    engine::Rigidbody* torso = Part("Torso")->Rigidbody();
    glm::vec3 before = torso->GetVelocity();
    int vibrations = engine::Haptics::PlayedCount();
    int spawned = InUse(character->BloodEffect());
    health->ForceKill();
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);
    EXPECT_FALSE(health->IsAlive());
    EXPECT_EQ(health->LastDamageInfo().DamagedRigidbody, nullptr);
    EXPECT_EQ(torso->GetVelocity(), before);
    EXPECT_EQ(InUse(character->BloodEffect()), spawned); // no body, no effects
    EXPECT_TRUE(ragdoll->IsKilled());
    EXPECT_EQ(character->FaceController()->CurrentFaceType(), FaceType::Death);
    // The forced death still vibrates once, although it pushes nothing and spawns no blood.
    EXPECT_EQ(engine::Haptics::PlayedCount(), vibrations + 1);
}

// The choice depends on force times multiplier, or on the hit being fatal: 49.99 sparks, 25 x 2 =
// 50 bleeds because the threshold itself counts as strong, and force 1 bleeds because 8 damage
// takes the last 8 health. No frames run between the hits, so the earlier effects are still there
// to be counted.
TEST_F(HealthTest, StrongHitsAndKillingHitsBleedOthersSpark) {
    ASSERT_TRUE(Spawn());
    EffectSpawner* sparks = character->HitEffect();
    EffectSpawner* blood = character->BloodEffect();
    ASSERT_TRUE(sparks && blood);
    ASSERT_TRUE(health->TryDamage(Hit(49.99f, 1, 1)));
    EXPECT_EQ(InUse(sparks), 1);
    EXPECT_EQ(InUse(blood), 0);
    ASSERT_TRUE(health->TryDamage(Hit(25, 2, 1))); // exactly the arena's 50
    EXPECT_EQ(InUse(blood), 1);
    ASSERT_TRUE(health->TryDamage(Hit(1, 1, 8))); // weak, but it kills
    EXPECT_EQ(InUse(blood), 2);
    EXPECT_EQ(InUse(sparks), 1);
}

TEST_F(HealthTest, BloodSticksToTheWoundOnlyBelowHalfTheDesignersHealth) {
    ASSERT_TRUE(Place());
    health->_drippingBloodEffectEnablePercentage = 100;
    level->Initialize();
    EffectSpawner* dripping = character->DrippingBloodEffect();
    ASSERT_TRUE(dripping);
    ASSERT_TRUE(health->TryDamage(Hit(5, 1, 5, "Head"))); // 5 left: not below half
    EXPECT_EQ(InUse(dripping), 0);
    ASSERT_TRUE(health->TryDamage(Hit(5, 1, 0.1f, "Head"))); // 4.9 left
    ASSERT_EQ(InUse(dripping), 1);
    // The copy moves with the struck part.
    bool underHead = false;
    for (engine::Transform* t : Part("Head")->GetTransform()->Children())
        underHead = underHead || t->GetSceneObject()->GetName().rfind("DrippingBlood", 0) == 0;
    EXPECT_TRUE(underHead);
}

// The two checks lie 0.1 s before and 0.1 s after the end of the damage duration, read from the
// component so that the test follows the template's value.
TEST_F(HealthTest, HitFaceShowsForTheDamageDurationThenIdleReturns) {
    ASSERT_TRUE(Spawn());
    FaceController* face = character->FaceController();
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Idle);
    ASSERT_TRUE(health->TryDamage(Hit(5, 1, 1)));
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Hit);
    Seconds(health->_damageDuration - 0.1);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Hit);
    Seconds(0.2);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Idle);
}

} // namespace
