// Attacks on the ragdoll, their one hit, the collision routing and the
// knock-out that cuts an attack short.
#include "../combat_bots/ArenaFixture.h"

#include "combat/attack/CharacterAnimationHandler.h"
#include "combat/attack/CharacterAnimatorController.h"
#include "combat/attack/CharacterCollisionController.h"
#include "combat/characters/AutoDamageController.h"
#include "combat/characters/CharacterPartEntity.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <vector>

// Drives attacks by hand: a test sets a fighter's attack list, fires, and gives a striking part a
// made-up touch. The outcome then does not hang on where the physics happens to move the bodies.
// AttackReachTest is the exception and lets the simulation make the touch.
class AttackTest : public ArenaFixture {
protected:
    // The name must exist in the fighter's hierarchy and carry the component, as the lookup is
    // used unchecked.
    CharacterPartEntity* Part(CharacterBase* c, const char* name) const {
        return c->GetTransform()->Find(name)->GetComponent<CharacterPartEntity>();
    }
    /// What a physical touch of `part`'s collider reports to the other side.
    static engine::Collision TouchOf(CharacterPartEntity* part) {
        // The single contact point is the position of the touched part, which lets a test predict
        // the HitPoint of the hit. A part without colliders reports a null collider.
        engine::Collision c;
        c.transform = part->GetTransform();
        c.sceneObject = part->GetSceneObject();
        c.collider = part->Colliders().empty() ? nullptr : part->Colliders().front();
        c.rigidbody = part->Rigidbody();
        engine::ContactPoint point;
        point.point = part->GetTransform()->GetPosition();
        c.contacts.push_back(point);
        return c;
    }
    /// The player's only attack becomes `attack`.
    void Only(std::shared_ptr<AttackSettings> attack) {
        // The list is replaced first and then switched to, so that the attack in hand comes from
        // the new list and not from the old one.
        Attack(player)->_attacks = {std::move(attack)};
        Attack(player)->SwitchAttacks(false);
    }
    std::shared_ptr<AttackSettings> Load(const std::string& name) {
        return engine::Resources::Load<AttackSettings>("Animation/Attacks/Settings/" + name);
    }
    /// A copy of a designer attack that a test may change.
    std::shared_ptr<AttackSettings> CopyOf(const std::string& name) {
        // Copied field by field: a field added to AttackSettings must be added here too, or the
        // copy silently keeps its default.
        std::shared_ptr<AttackSettings> source = Load(name);
        auto copy = std::make_shared<AttackSettings>();
        copy->Clip = source->Clip;
        copy->SpeedAnimation = source->SpeedAnimation;
        copy->AttackDistance = source->AttackDistance;
        copy->AttackPartType = source->AttackPartType;
        copy->PlayerDamageInfo = source->PlayerDamageInfo;
        copy->EnemyDamageInfo = source->EnemyDamageInfo;
        copy->PercentageRandomForce = source->PercentageRandomForce;
        return copy;
    }
    /// Fires the player's attack and makes its striking parts live, as the clip's event does.
    void FireAndGoLive() {
        // The order matters: Attack() begins the attack, and StartAttack() then lets its parts
        // report touches. A test that fires again calls FinishAttack() in between.
        player->Attack();
        CharacterCombat::AnimatorController(player)->AnimationHandler()->StartAttack();
    }
    /// Keeps every accepted hit on `c` from now on; Recorded(i) gives the i-th recorder's hits.
    void RecordHits(CharacterBase* c) {
        // The handler holds its own shared pointer to the list, so the list stays valid however
        // _recorded grows and for as long as the handler lives.
        auto hits = std::make_shared<std::vector<DamageInfo>>();
        _recorded.push_back(hits);
        c->HealthComponent()->OnDamage().Add([hits](const DamageInfo& info) { hits->push_back(info); });
    }
    const std::vector<DamageInfo>& Recorded(size_t i = 0) const { return *_recorded[i]; }

private:
    // In the order of the RecordHits calls, which is the index that Recorded takes.
    std::vector<std::shared_ptr<std::vector<DamageInfo>>> _recorded;
};

// The clips swing the striking parts into an opponent standing just inside
// the attack's distance; the physical touch makes exactly the one hit.
class AttackReachTest : public AttackTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AttackReachTest, TheClipReachesAnOpponentAtTheAttackDistance) {
    std::shared_ptr<AttackSettings> attack = Load(GetParam());
    ASSERT_TRUE(attack && attack->Clip);
    // Two hundredths inside the reach, so that rounding in the distance cannot put the opponent
    // just outside it.
    float distance = attack->AttackDistance - 0.02f;
    BuildArena(-distance / 2, distance / 2);
    // Only the enemy's controller is disposed. The player's must stay, since nothing in this test
    // calls Attack().
    enemy->AutoDamageController()->Dispose();
    Only(attack);
    RecordHits(enemy);
    float before = Health(enemy);
    // The player's automatic attack fires by itself: the opponent is in reach.
    int frames = static_cast<int>(attack->Clip->GetLength() / attack->SpeedAnimation * 60) + 10;
    // Clip length divided by speed is the playing time, taken at 60 frames a second, with 10
    // frames to spare: a clip of 0.5 s at speed 1 gives 40 frames. A much longer wait could let a
    // second attack land and break the count of one.
    Frames(frames);
    ASSERT_EQ(Recorded().size(), 1u) << "hits in one attack's time";
    // The player strikes, so the damage comes from PlayerDamageInfo and not from the enemy's
    // template.
    EXPECT_FLOAT_EQ(before - Health(enemy), attack->PlayerDamageInfo.Damage);
    EXPECT_FALSE(Attack(player)->IsAttacking()) << "the clip's FinishAttack ended it";
}

// Each value is an asset name that Load appends to the settings folder, and it runs the test once.
INSTANTIATE_TEST_SUITE_P(Attacks, AttackReachTest, ::testing::Values("JabRight", "JabLeft", "HaymakerRight"));

TEST_F(AttackTest, TwoStrikingPartsTouchingTheOpponentMakeOneHit) {
    BuildArena();
    Only(Load("HaymakerRight"));
    RecordHits(enemy);
    FireAndGoLive();
    Part(player, "HandR")->OnCollisionEnter(TouchOf(Part(enemy, "Torso")));
    // A second striking part of the same attack touches another body part, with no FinishAttack in
    // between, so this touch must be dropped.
    Part(player, "LowerArmR")->OnCollisionEnter(TouchOf(Part(enemy, "Head")));
    ASSERT_EQ(Recorded().size(), 1u);
    // The recorded hit describes the first touch, the torso, and the later one on the head must
    // not overwrite it.
    EXPECT_EQ(Recorded()[0].DamagedRigidbody, Part(enemy, "Torso")->Rigidbody());
    EXPECT_EQ(Recorded()[0].HitPoint, Part(enemy, "Torso")->GetTransform()->GetPosition());
    // True once the attack has spent its hit, and false before that, as
    // APartTouchingItsOwnFighterDoesNothing shows.
    EXPECT_TRUE(Attack(player)->IsFirstHit());
}

TEST_F(AttackTest, APartTouchingItsOwnFighterDoesNothing) {
    BuildArena();
    Only(Load("JabRight"));
    // The player is recorded first, so Recorded(0) holds the player's hits and Recorded(1) the
    // enemy's.
    RecordHits(player);
    RecordHits(enemy);
    FireAndGoLive();
    Part(player, "HandR")->OnCollisionEnter(TouchOf(Part(player, "Torso")));
    EXPECT_TRUE(Recorded(0).empty());
    EXPECT_FALSE(Attack(player)->IsFirstHit()) << "the own touch must not use up the attack's hit";
    // The collision controller filters it too (parts added after the part woke).
    EXPECT_FALSE(CharacterCombat::CollisionController(player)->CanCollide(Part(player, "Head")->GetTransform()));
    EXPECT_TRUE(CharacterCombat::CollisionController(player)->CanCollide(Part(enemy, "Head")->GetTransform()));
    // Still the same attack: after the ignored touch its one hit must be left for the opponent.
    Part(player, "HandR")->OnCollisionEnter(TouchOf(Part(enemy, "Torso")));
    EXPECT_EQ(Recorded(1).size(), 1u);
}

TEST_F(AttackTest, ForceSpreadsByPercentageRandomForce) {
    BuildArena();
    auto attack = CopyOf("JabRight");
    Only(attack);
    RecordHits(enemy);
    // Three cases of 400 hits make 1200 in all. With ordinary health the enemy could die on the
    // way, and a dead fighter refuses hits.
    enemy->HealthComponent()->SetCurrentHealth(1e6f);
    Attack(player)->_hitSound.clear(); // hundreds of hits in one frame
    struct Case {
        int percent;
        float low, high;
    };
    const float force = attack->PlayerDamageInfo.Force;
    // A percentage p spreads the force from force * (1 - p / 100) to force * (1 + p / 100). With a
    // force of 10, 50 percent gives 5 to 15 and 0 percent gives exactly 10.
    for (const Case& c : {Case{0, force, force}, Case{100, 0, 2 * force}, Case{50, force / 2, 1.5f * force}}) {
        SCOPED_TRACE(c.percent);
        // The player's list holds this same object, so the change takes effect without another
        // call to Only.
        attack->PercentageRandomForce = c.percent;
        // Both start far outside the expected forces, so the first hit replaces both.
        float lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < 400; ++i) {
            size_t before = Recorded().size();
            FireAndGoLive();
            Part(player, "HandR")->OnCollisionEnter(TouchOf(Part(enemy, "Torso")));
            // Ends the attack so that the next round starts a fresh one. Without it the one hit
            // would be spent after the first round.
            CharacterCombat::AnimatorController(player)->AnimationHandler()->FinishAttack();
            ASSERT_EQ(Recorded().size(), before + 1);
            float f = Recorded().back().Force;
            lowest = std::min(lowest, f);
            highest = std::max(highest, f);
            // The spread applies to the force alone; damage and multiplier arrive as the template
            // has them.
            EXPECT_FLOAT_EQ(Recorded().back().Damage, attack->PlayerDamageInfo.Damage);
            EXPECT_FLOAT_EQ(Recorded().back().ForceMultiplier, attack->PlayerDamageInfo.ForceMultiplier);
        }
        EXPECT_GE(lowest, c.low);
        EXPECT_LE(highest, c.high);
        // The draws fill the range: within 5% of either end after 400 hits.
        EXPECT_LE(lowest, c.low + 0.05f * force);
        // At 100 percent the margin is 2.5% of the range, so if the draws are even, 400 of them
        // miss one end in about one run of 25000. At 0 percent both limits lie at the force
        // itself.
        EXPECT_GE(highest, c.high - 0.05f * force);
    }
}

TEST_F(AttackTest, TheEnemysTemplateServesTheEnemyTeam) {
    BuildArena();
    auto attack = CopyOf("JabRight");
    attack->EnemyDamageInfo.Damage = 3;
    attack->EnemyDamageInfo.Force = 11;
    // Without random spread the recorded force can be compared with exactly 11.
    attack->PercentageRandomForce = 0;
    Attack(enemy)->_attacks = {attack};
    Attack(enemy)->SwitchAttacks(false);
    RecordHits(player);
    enemy->Attack();
    // Done by hand, because FireAndGoLive serves only the player.
    CharacterCombat::AnimatorController(enemy)->AnimationHandler()->StartAttack();
    Part(enemy, "HandR")->OnCollisionEnter(TouchOf(Part(player, "Torso")));
    ASSERT_EQ(Recorded().size(), 1u);
    EXPECT_FLOAT_EQ(Recorded()[0].Damage, 3);
    EXPECT_FLOAT_EQ(Recorded()[0].Force, 11);
    // The push follows the way the attacker faces, not the line between the two parts that
    // touched.
    EXPECT_EQ(Recorded()[0].ForceDirection, enemy->CurrentForward());
}

TEST_F(AttackTest, AHitOnADeadFighterIsRefusedSilentlyAndUsesUpTheHit) {
    BuildArena();
    Only(Load("JabRight"));
    // A live opponent: the hit lands and sounds.
    FireAndGoLive();
    Part(player, "HandR")->OnCollisionEnter(TouchOf(Part(enemy, "Torso")));
    // Shows that the sound can be counted at all; without this, the zero further down would prove
    // little.
    EXPECT_EQ(Playing("hit_1"), 1);
    CharacterCombat::AnimatorController(player)->AnimationHandler()->FinishAttack();
    Frames(60); // the first sound ends

    enemy->HealthComponent()->ForceKill();
    ASSERT_FALSE(enemy->HealthComponent()->IsAlive());
    // Added only after the kill, so whatever ForceKill itself reports cannot end up in the list.
    RecordHits(enemy);
    FireAndGoLive();
    Part(player, "HandR")->OnCollisionEnter(TouchOf(Part(enemy, "Torso")));
    EXPECT_TRUE(Recorded().empty());
    EXPECT_EQ(Playing("hit_1"), 0);
    // The refused touch still spends the attack's hit, so the same swing cannot go on to strike
    // something else.
    EXPECT_TRUE(Attack(player)->IsFirstHit());
}

TEST_F(AttackTest, AFireWhileARifleIsHeldComesFromTheRifleList) {
    BuildArena();
    player->SwitchRifle(true);
    ASSERT_TRUE(Attack(player)->CurrentAttack());
    // The current list is compared as a whole, so the test holds whichever of its attacks was
    // picked.
    EXPECT_EQ(Attack(player)->CurrentAttacks(), Attack(player)->_rifleWeaponAttacks);
    player->SwitchRifle(false);
    EXPECT_EQ(Attack(player)->CurrentAttacks(), Attack(player)->_attacks);
}

TEST_F(AttackTest, AnAttackPlaysItsClipAndItsEndRestoresTheSavedPose) {
    BuildArena();
    Only(Load("JabRight"));
    auto* shoulder = Part(player, "UpperArmR")->ConfigurableJoint();
    CharacterRagdollController* ragdoll = player->CharacterRagdoll();
    // Entry 2 must be the saved pose of UpperArmR, since it is compared with that part's joint
    // below. A change in the order of the parts would break this index here and in the next two
    // tests.
    const glm::quat rest = ragdoll->PartSavedInfos()[2].TargetRotation;
    int finished = 0;
    Attack(player)->OnAttackFinished().Add([&] { ++finished; });
    player->Attack();
    EXPECT_FALSE(Attack(player)->CanAttack);
    // IsAvailable is true while an attack is playing and false after it ends, the opposite of
    // CanAttack.
    EXPECT_TRUE(CharacterCombat::AnimatorController(player)->IsAvailable());
    Frames(9); // 0.15 s in: the jab is at full reach (it snaps back after)
    EXPECT_GT(shoulder->GetTargetRotation().x, 0.8f);
    // Only the striking side may report touches; the left hand stays silent during a right jab.
    EXPECT_TRUE(Part(player, "HandR")->CanSendCollisions);
    EXPECT_FALSE(Part(player, "HandL")->CanSendCollisions);
    ASSERT_TRUE(FramesUntil(60, [&] { return finished == 1; }));
    EXPECT_TRUE(Attack(player)->CanAttack);
    EXPECT_FALSE(CharacterCombat::AnimatorController(player)->IsAvailable());
    EXPECT_FALSE(Part(player, "HandR")->CanSendCollisions);
    // Exact equality is right here, because the end of the attack writes the saved rotation back
    // instead of easing toward it.
    EXPECT_EQ(shoulder->GetTargetRotation(), rest);
}

TEST_F(AttackTest, DisposeInMidAttackEndsItAndRestoresThePose) {
    BuildArena();
    Only(Load("JabRight"));
    auto* shoulder = Part(player, "UpperArmR")->ConfigurableJoint();
    const glm::quat rest = player->CharacterRagdoll()->PartSavedInfos()[2].TargetRotation;
    player->Attack();
    Frames(15);
    // Makes sure that the clip has moved the arm. If it were still at rest, the check after
    // Dispose would pass without anything being restored.
    ASSERT_NE(shoulder->GetTargetRotation(), rest);
    CharacterCombat::AttackController(player)->Dispose();
    EXPECT_FALSE(Part(player, "HandR")->CanSendCollisions);
    EXPECT_FALSE(CharacterCombat::AnimatorController(player)->IsAvailable());
    EXPECT_EQ(shoulder->GetTargetRotation(), rest);
    // Nothing listens any more: a fire does nothing.
    player->Attack();
    EXPECT_FALSE(CharacterCombat::AnimatorController(player)->IsAvailable());
}

// A knock-out in mid-attack ends the attack at once but leaves the limp
// drives alone; the saved pose comes back with the recovery, not before.
TEST_F(AttackTest, AKnockOutEndsTheAttackAndThePoseReturnsWithTheRecovery) {
    BuildArena();
    Only(Load("JabRight"));
    CharacterRagdollController* ragdoll = player->CharacterRagdoll();
    auto* shoulder = Part(player, "UpperArmR")->ConfigurableJoint();
    // A copy, not a reference, so the comparison at the end uses the pose from before the
    // knock-out whatever happens to the controller's list.
    const AprPartSavedInfo saved = ragdoll->PartSavedInfos()[2];
    int finished = 0;
    Attack(player)->OnAttackFinished().Add([&] { ++finished; });
    player->Attack();
    Frames(15);
    const glm::quat swung = shoulder->GetTargetRotation();
    ASSERT_NE(swung, saved.TargetRotation);

    DamageInfo blow;
    // The force equals the level's MinForce and the multiplier is 1, so the blow just reaches the
    // knock-out limit. Its damage is only 1, so that the player goes limp but does not die.
    blow.Force = level->MinForce();
    blow.ForceMultiplier = 1;
    blow.Damage = 1;
    ASSERT_TRUE(player->HealthComponent()->TryDamage(blow));
    ASSERT_TRUE(ragdoll->IsRagdollActive());
    // No frame has run since the blow, so the attack's end must come from within TryDamage itself.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Attack(player)->IsAttacking());
    EXPECT_TRUE(Attack(player)->CanAttack);
    EXPECT_FALSE(Part(player, "HandR")->CanSendCollisions);
    EXPECT_FALSE(CharacterCombat::AnimatorController(player)->IsAvailable());
    EXPECT_EQ(shoulder->GetTargetRotation(), swung) << "the saved pose must not be written back while limp";
    // 25 is the spring of the limp joint. If the attack's end also restored the saved drive, the
    // arm would stiffen while the body is still down.
    EXPECT_EQ(shoulder->GetAngularXDrive().positionSpring, 25.0f);

    // A fire while limp ends at once and writes nothing either.
    player->Attack();
    // Even an attack that ends at once raises OnAttackFinished, so listeners must expect it
    // without a swing before it.
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(CharacterCombat::AnimatorController(player)->IsAvailable());
    EXPECT_EQ(shoulder->GetTargetRotation(), swung);
    EXPECT_EQ(shoulder->GetAngularXDrive().positionSpring, 25.0f);

    // Recovery gets at most 90 frames, 1.5 s at 60 frames a second, and only then do rotation and
    // spring return to the saved values.
    ASSERT_TRUE(FramesUntil(90, [&] { return !ragdoll->IsRagdollActive(); }));
    EXPECT_EQ(shoulder->GetTargetRotation(), saved.TargetRotation);
    EXPECT_EQ(shoulder->GetAngularXDrive().positionSpring, saved.AngularXDrive.positionSpring);
}
