// A body part fills its own references and relays collisions and triggers.
#include "../combat_ragdoll/FighterFixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Checks the body parts of a spawned fighter and what they pass on to listeners. Contacts are not
// simulated: the tests call the collision and trigger handlers directly with hand-made arguments,
// so each filter can be tried alone. Collisions pass only while the part is switched on and the
// other object is not part of the same fighter, whereas triggers have a flag of their own.
class PartEntityTest : public FighterFixture {
protected:
    engine::Collision From(engine::SceneObject* other) {
        engine::Collision c;
        c.sceneObject = other;
        c.transform = other->GetTransform();
        // This is null when the object has no collider.
        c.collider = other->GetComponent<engine::Collider>();
        return c;
    }
};

TEST_F(PartEntityTest, EveryPartOfTheTemplateKnowsItsBodyJointCollidersAndType) {
    ASSERT_TRUE(Spawn());
    auto parts = character->GetSceneObject()->GetComponentsInChildren<CharacterPartEntity>();
    EXPECT_EQ(parts.size(), 15u);
    CharacterPartType all = CharacterPartType::None;
    for (CharacterPartEntity* p : parts) {
        EXPECT_TRUE(p->Rigidbody()) << p->GetName();
        EXPECT_TRUE(p->ConfigurableJoint()) << p->GetName();
        EXPECT_EQ(p->SceneObject(), p->GetSceneObject());
        ASSERT_EQ(p->Colliders().size(), 1u) << p->GetName();
        EXPECT_EQ(p->GetSceneObject()->GetLayer(), 8) << p->GetName(); // "Ragdoll"
        // The mask gathers the types seen so far, so an overlap means that two parts claim the
        // same one.
        EXPECT_FALSE(HasAnyPart(all, p->PartType())) << "two parts of type " << ToString(p->PartType());
        all = all | p->PartType();
        EXPECT_EQ(p->Owner(), character);
    }
    // Fifteen separate flags fill the lowest 15 bits, 32767 in all, so no type is missing or lies
    // outside that range.
    EXPECT_EQ(static_cast<int>(all), (1 << 15) - 1); // every flag once
}

TEST_F(PartEntityTest, CollisionsAreRelayedOnlyWhileSwitchedOnAndNotFromTheFightersOwnParts) {
    ASSERT_TRUE(Spawn());
    CharacterPartEntity* fist = Part("HandR");
    int relayed = 0;
    const engine::Transform* with = nullptr;
    fist->OnCollision().Add(this, [&](const engine::Collision& c, CharacterPartEntity* self) {
        ++relayed;
        with = c.transform;
        EXPECT_EQ(self, fist);
    });
    auto* stranger = engine::SceneObject::Create("Stranger");
    stranger->AddComponent<engine::SphereCollider>();
    fist->OnCollisionEnter(From(stranger));
    EXPECT_EQ(relayed, 0); // off outside attacks
    ragdoll->SwitchPartsAvailability(CharacterPartType::HandR | CharacterPartType::LowArmR, true);
    EXPECT_TRUE(fist->CanSendCollisions);
    EXPECT_TRUE(Part("LowerArmR")->CanSendCollisions);
    EXPECT_FALSE(Part("HandL")->CanSendCollisions);
    // The fist is switched on by now, so only the check for the fighter's own body can stop this
    // one.
    fist->OnCollisionEnter(From(Part("Torso")->GetSceneObject()));
    EXPECT_EQ(relayed, 0); // its own body
    fist->OnCollisionEnter(From(stranger));
    EXPECT_EQ(relayed, 1);
    EXPECT_EQ(with, stranger->GetTransform());
    // Switching off takes the named parts only, so the lower arm that was switched on together
    // with the hand stays on.
    ragdoll->SwitchPartsAvailability(CharacterPartType::HandR, false);
    EXPECT_FALSE(fist->CanSendCollisions);
    EXPECT_TRUE(Part("LowerArmR")->CanSendCollisions);
}

// The part is never switched on through the ragdoll here, and its first trigger is still relayed.
// Only the second call, made after _canSendCollide is cleared, is dropped, which leaves the count
// at 1.
TEST_F(PartEntityTest, TriggerEntriesAreRelayedUnlessTurnedOff) {
    ASSERT_TRUE(Spawn());
    CharacterPartEntity* foot = Part("FootL");
    auto* zone = engine::SceneObject::Create("Zone")->AddComponent<engine::SphereCollider>();
    int entered = 0;
    foot->OnCollide().Add(this, [&](engine::Collider* c, CharacterPartEntity* self) {
        ++entered;
        EXPECT_EQ(c, zone);
        EXPECT_EQ(self, foot);
    });
    foot->OnTriggerEnter(*zone);
    foot->_canSendCollide = false;
    foot->OnTriggerEnter(*zone);
    EXPECT_EQ(entered, 1);
}

} // namespace
