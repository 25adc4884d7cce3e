// What a break does, and when: the pieces replace the model and fly apart,
// lose their collisions, freeze, and go, all on game time.
#include "BreakableTestKit.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/mobile/Haptics.h"
#include "engine/physics/Collider.h"

using BreakableObjects::BreakableObject;

// Breaks props and follows what happens to them over time, from the swap of the model for its
// pieces to the removal of the whole prop. Each test builds a prop, adjusts its waits or force,
// calls triggerBreak and then runs frames or seconds, looking just before and just after a
// deadline. The waits count from the break and run on scaled time. Tests that outlive the prop
// keep its instance ID, because the pointer is no longer usable after the destruction.
class BreakSequenceTest : public BreakableFixture {
protected:
    static bool AllCollidersEnabled(const BreakableObject* prop, bool enabled) {
        for (engine::SceneObject* piece : Pieces(prop))
            if (piece->GetComponent<engine::Collider>()->IsEnabled() != enabled) return false;
        // With no pieces the loop finds nothing to object to, so an empty list has to count as
        // failure. Otherwise a prop that never broke would pass for either value.
        return !Pieces(prop).empty();
    }
    static bool AllKinematic(const BreakableObject* prop, bool kinematic) {
        for (engine::SceneObject* piece : Pieces(prop))
            if (piece->GetComponent<engine::Rigidbody>()->IsKinematic() != kinematic) return false;
        return !Pieces(prop).empty();
    }
};

TEST_F(BreakSequenceTest, TwoBreaksInOneFrameBreakOnce) {
    BreakableObject* prop = Prop();
    prop->breakImpact = engine::HapticImpactType::Medium;
    prop->triggerBreak();
    prop->triggerBreak(); // the model's destruction has not taken effect yet
    int broken = 0;
    // Counts the clones by name, each comparison adding 0 or 1, so a second set of pieces would
    // show up as 2.
    for (engine::Transform* child : prop->GetTransform()->Children())
        broken += child->GetSceneObject()->GetName() == "TestFragments(Clone)";
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(Pieces(prop).size(), 4u);
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticImpactType::Medium), 1);
    int playing = 0;
    for (AudioSourceUnit* unit : SoundManager::Instance()->audioSourcePool->SfxUnits()) playing += unit->IsPlaying();
    EXPECT_EQ(playing, 1);
    // Destruction takes effect only as the frame runs, so the model, body and collider can be
    // checked as gone only after it.
    Frames(1);
    EXPECT_FALSE(prop->GetTransform()->Find(BreakableObject::ObjectChildName)); // the model is gone
    EXPECT_FALSE(prop->GetComponent<engine::Rigidbody>());
    EXPECT_FALSE(prop->GetComponent<engine::Collider>());
}

TEST_F(BreakSequenceTest, APropWithoutItsModelCannotBreak) {
    BreakableObject* prop = Prop({0, 0.5f, 0}, 4, /*withModel=*/false);
    prop->triggerBreak();
    // The frames give any delayed destruction time to show: a refused break must leave the body
    // and collider working, not just the flag unset.
    Frames(2);
    EXPECT_FALSE(prop->IsBroken());
    EXPECT_FALSE(prop->Fragmentd());
    EXPECT_TRUE(prop->GetComponent<engine::Rigidbody>()->IsEnabled());
    EXPECT_TRUE(prop->BreakableCollider()->IsEnabled());
}

TEST_F(BreakSequenceTest, WithTheDefaultsPiecesStopCollidingAfterOneSecondAndAllGoesAfterTwo) {
    Floor();
    BreakableObject* prop = Prop();
    const int id = prop->GetSceneObject()->GetInstanceID();
    prop->triggerBreak();
    // The looks at 0.95 s and 1.05 s enclose the collision limit of 1 s, and those at 1.95 s and
    // 2.05 s the destruction at 2 s. The 0.05 s margins absorb the rounding to whole frames.
    Seconds(0.95f);
    EXPECT_TRUE(AllCollidersEnabled(prop, true));
    Seconds(0.1f);
    EXPECT_TRUE(AllCollidersEnabled(prop, false));
    EXPECT_TRUE(AllKinematic(prop, false)); // freezing waits 10 s, after the end
    Seconds(0.9f);
    EXPECT_TRUE(engine::Object::FindByInstanceID(id));
    Seconds(0.1f);
    EXPECT_FALSE(engine::Object::FindByInstanceID(id));
}

TEST_F(BreakSequenceTest, PiecesFreezeOnlyWhenTheirTimeDiffersFromTheDestroyTime) {
    struct Case {
        float removeRigid;
        bool frozen; // at 2.9 s, before the destruction at 3 s
    };
    // By 2.9 s a freeze at 1.5 s has happened, while one set to 3 s has not, and 0 means no
    // freeze.
    for (Case c : {Case{1.5f, true}, Case{3.0f, false}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.removeRigid);
        FreshGame();
        BreakableObject* prop = Prop();
        prop->waitForRemoveRigid = c.removeRigid;
        prop->waitForDestroy = 3;
        prop->triggerBreak();
        Seconds(2.9f);
        EXPECT_TRUE(AllKinematic(prop, c.frozen));
    }
}

TEST_F(BreakSequenceTest, WithoutADestroyTimeThePiecesStayInTheLevel) {
    Floor();
    BreakableObject* prop = Prop();
    // Zero switches a wait off rather than making it due at once, so the pieces keep their
    // colliders and are not destroyed. The freezing time keeps its default, and 12 s runs past it.
    prop->waitForDestroy = 0;
    prop->waitForRemoveCollider = 0;
    prop->explosiveForce = 5; // they stay on the floor
    prop->triggerBreak();
    Seconds(12);
    EXPECT_EQ(Pieces(prop).size(), 4u);
    EXPECT_TRUE(AllCollidersEnabled(prop, true));
    EXPECT_TRUE(AllKinematic(prop, true)); // frozen at 10 s
    for (engine::SceneObject* piece : Pieces(prop)) EXPECT_GT(piece->GetTransform()->GetPosition().y, -0.1f);
}

TEST_F(BreakSequenceTest, TheWaitsRunOnGameTime) {
    engine::Time::SetTimeScale(0.5f);
    BreakableObject* prop = Prop();
    const int id = prop->GetSceneObject()->GetInstanceID();
    prop->triggerBreak();
    Seconds(3.9f); // 1.95 s of game time
    EXPECT_TRUE(engine::Object::FindByInstanceID(id));
    // 4.1 s in all at half speed are 2.05 s of game time, just past the default destruction at 2
    // s.
    Seconds(0.2f);
    EXPECT_FALSE(engine::Object::FindByInstanceID(id));
}

TEST_F(BreakSequenceTest, PiecesFlyApartWithinTheForceBoundAndTheSameSeedFliesTheSame) {
    auto flight = [this](float force) {
        FreshGame();
        // Seeded after the fresh game and before the break, so both flights draw the same random
        // numbers in the same order. Without it the exact comparison of velocities below would
        // fail.
        engine::Random::Seed(7);
        BreakableObject* prop = Prop({0, 5, 0});
        prop->explosiveForce = force;
        prop->triggerBreak();
        Frames(2); // one physics step at least
        std::vector<glm::vec3> velocities;
        for (engine::SceneObject* piece : Pieces(prop)) velocities.push_back(piece->GetComponent<engine::Rigidbody>()->GetVelocity());
        return velocities;
    };
    const std::vector<glm::vec3> first = flight(350);
    ASSERT_EQ(first.size(), 4u);
    // 350 N on 0.5 kg for one 0.02 s step: at most 14 m/s per axis, plus a little gravity.
    for (const glm::vec3& v : first) {
        // Gravity adds only about 0.2 m/s in one physics step, so a speed above 1 m/s must come
        // from the explosive force. The y axis has no bound below because gravity acts on it too.
        EXPECT_GT(glm::length(v), 1.0f);
        EXPECT_LE(std::abs(v.x), 14.0f + 0.01f);
        EXPECT_LE(std::abs(v.z), 14.0f + 0.01f);
    }
    EXPECT_NE(first[0], first[1]); // each piece draws its own
    EXPECT_EQ(flight(350), first);
    for (const glm::vec3& v : flight(0)) EXPECT_NEAR(v.x, 0, 1e-4f); // no force: they only fall
}

TEST_F(BreakSequenceTest, TheBurstPlaysWhereThePropWasAndGoesAfterItsDuration) {
    // A single burst of 10 particles without looping gives the effect a definite end at 0.5 s,
    // which the looks at 0.45 s and 0.55 s enclose.
    const nlohmann::json burst = nlohmann::json::parse(R"({"name": "Burst", "components": [{"type": "ParticleSystem",
        "fields": {"_settings": {"type": "ParticleSystemSettings", "fields": {"_duration": 0.5, "_looping": false,
        "_rateOverTime": 0, "_bursts": [{"time": 0, "count": 10}]}}}}]})");
    BreakableObject* prop = Prop({2, 0.5f, 1});
    prop->breakParticles = std::make_shared<engine::Template>(burst, "Burst.json");
    prop->triggerBreak();
    engine::SceneObject* effect = engine::SceneObject::Find("Burst(Clone)");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetTransform()->GetParent(), nullptr); // outlives the prop
    EXPECT_EQ(effect->GetTransform()->GetPosition(), glm::vec3(2, 0.5f, 1));
    const int id = effect->GetInstanceID();
    Seconds(0.45f);
    EXPECT_TRUE(engine::Object::FindByInstanceID(id));
    Seconds(0.1f);
    EXPECT_FALSE(engine::Object::FindByInstanceID(id));
}

TEST_F(BreakSequenceTest, FragmentsWithoutTheirPiecesChildStillBreakThePropWithAWarning) {
    engine::LogCapture log;
    BreakableObject* prop = Prop();
    // This template holds nothing but a name, so its instance has no child from which pieces could
    // be taken.
    prop->fragments = std::make_shared<engine::Template>(nlohmann::json{{"name", "Wrong"}}, "Wrong.json");
    prop->triggerBreak();
    EXPECT_TRUE(prop->IsBroken());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no child named \"fragments\""));
    // Runs past the default destruction at 2 s, so the later steps of the break also meet the
    // missing pieces and must log no error.
    Seconds(2.1f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
