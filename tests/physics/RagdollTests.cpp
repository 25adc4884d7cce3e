// The 13-part test ragdoll from its JSON template: assembly under drops and
// hits, copies, and bit-identical replays.
#include "PhysicsTestKit.h"

#include "engine/data/Template.h"

#include <cstring>

namespace physics_test {
namespace {

// Builds a jointed ragdoll from a template and checks it from outside through counts, joint gaps,
// positions and raw pose bits. The fixture's helpers spawn a doll, gather the joints that have a
// connected body, and step the world while keeping the widest gap seen. Tests that need ground
// call Floor before they spawn, and hits go in between two measured stretches of steps. Replay
// stands apart from the fixture because each run needs a Runtime of its own.
class RagdollTest : public PhysicsFixture {
protected:
    SceneObject* Spawn(const glm::vec3& at) {
        auto t = Resources::LoadTemplate("Tests/Physics/Ragdoll");
        EXPECT_TRUE(t);
        if (!t) return nullptr;
        SceneObject* r = Instantiate(*t);
        r->GetTransform()->SetPosition(at);
        return r;
    }
    // Leaves out a joint without a connected body, so one doll gives 12 here while the world
    // counts 13.
    static std::vector<Joint*> LockedJoints(SceneObject* ragdoll) {
        std::vector<Joint*> out;
        for (auto* j : ragdoll->GetComponentsInChildren<ConfigurableJoint>())
            if (j->GetConnectedBody()) out.push_back(j);
        return out;
    }
    /// Largest anchor gap over the joints while stepping, m.
    float WorstGap(SceneObject* ragdoll, int steps) {
        float worst = 0;
        // Gathered once, so no joint of the doll may be destroyed while the loop runs.
        auto joints = LockedJoints(ragdoll);
        for (int i = 0; i < steps; ++i) {
            Step();
            for (Joint* j : joints) worst = std::max(worst, j->GetAnchorGap());
        }
        return worst;
    }
    // The path starts below the doll's root; null when it leads nowhere.
    static Rigidbody* Part(SceneObject* ragdoll, const char* path) {
        Transform* t = ragdoll->GetTransform()->Find(path);
        return t ? t->GetSceneObject()->GetComponent<Rigidbody>() : nullptr;
    }
};

TEST_F(RagdollTest, TemplateBuildsThirteenJoinedBodies) {
    LogCapture log;
    SceneObject* r = Spawn({0, 0, 0});
    ASSERT_TRUE(r);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(r->GetComponentsInChildren<Rigidbody>().size(), 13u);
    EXPECT_EQ(LockedJoints(r).size(), 12u);
    Step();
    EXPECT_EQ(PhysicsWorld::Current().BodyCount(), 13);
    EXPECT_EQ(PhysicsWorld::Current().JointCount(), 13);
    auto* forearm = r->GetTransform()->Find("Hips/Chest/RightUpperArm/RightForearm")->GetSceneObject();
    EXPECT_EQ(forearm->GetComponent<ConfigurableJoint>()->GetConnectedBody(), Part(r, "Hips/Chest/RightUpperArm"));
}

TEST_F(RagdollTest, StaysAssembledWhenDroppedFromTwoMetres) {
    Floor();
    SceneObject* r = Spawn({0, 2, 0});
    // The worst gap of the whole fall and landing counts, so a joint that opens on impact and
    // closes again still fails.
    float gap = WorstGap(r, 150);
    EXPECT_LT(gap, 0.01f);
    // It landed: the feet are on the floor.
    EXPECT_LT(Part(r, "Hips/RightThigh/RightShin/RightFoot")->GetPosition().y, 0.15f);
}

TEST_F(RagdollTest, StaysAssembledWhenHitHard) {
    Floor();
    SceneObject* r = Spawn({0, 0.05f, 0});
    Step(50);
    // A knock-out punch: 150 N*s on the head (5 kg), then a kick on a shin.
    Part(r, "Hips/Chest/Head")->AddForce({0, 20, 150}, ForceMode::Impulse);
    // The impulse would give a free 5 kg head about 30 m/s; the neck has to pass that on to the
    // body.
    float gap = WorstGap(r, 25);
    Part(r, "Hips/LeftThigh/LeftShin")->AddForce({120, 40, 0}, ForceMode::Impulse);
    // WorstGap starts again from 0, so the first stretch's result is merged in.
    gap = std::max(gap, WorstGap(r, 100));
    EXPECT_LT(gap, 0.01f);
    EXPECT_GT(glm::length(Part(r, "Hips")->GetPosition() - glm::vec3(0, 1.07f, 0)), 0.5f); // it was thrown
}

TEST_F(RagdollTest, CopyOfARagdollIsJoinedWithinItself) {
    SceneObject* a = Spawn({0, 0, 0});
    SceneObject* b = Instantiate(*a);
    b->GetTransform()->SetPosition({3, 0, 0});
    Step();
    // A copied joint that still pointed at the original's body would tie the two dolls together.
    for (auto* j : LockedJoints(b)) EXPECT_TRUE(j->GetConnectedBody()->GetTransform()->IsChildOf(b->GetTransform()));
    EXPECT_EQ(PhysicsWorld::Current().JointCount(), 26);
}

/// Runs a fixed script of drops and hits and returns every pose bit.
std::vector<float> Replay() {
    Runtime runtime;
    LoadLayerNames();
    SceneObject::Create("Floor")->AddComponent<PlaneCollider>();
    auto t = Resources::LoadTemplate("Tests/Physics/Ragdoll");
    std::vector<SceneObject*> dolls;
    // The dolls start at (0, 1, 0), (0.5, 2, 0) and (1, 3, 0).
    for (int i = 0; i < 3; ++i) {
        SceneObject* r = Instantiate(*t);
        r->GetTransform()->SetPosition({i * 0.5f, 1.0f + i, 0});
        dolls.push_back(r);
    }
    std::vector<float> trace;
    for (int step = 0; step < 200; ++step) {
        // Hits at steps 10, 50, 90, 130 and 170.
        if (step % 40 == 10)
            for (SceneObject* d : dolls)
                d->GetTransform()->Find("Hips/Chest")->GetSceneObject()->GetComponent<Rigidbody>()->AddForce({60, 0, -30}, ForceMode::Impulse);
        if (step == 100)
            for (SceneObject* d : dolls) {
                auto* j = d->GetTransform()->Find("Hips/RightThigh")->GetSceneObject()->GetComponent<ConfigurableJoint>();
                glm::quat q = j->GetTargetRotation();
                q.x += 0.35f;
                j->SetTargetRotation(q);
            }
        runtime.Tick(Time::FixedDeltaTime());
    }
    // Only the state after the last step is recorded, ten floats per body.
    for (SceneObject* d : dolls)
        for (Rigidbody* b : d->GetComponentsInChildren<Rigidbody>()) {
            glm::vec3 p = b->GetPosition();
            glm::quat q = b->GetRotation();
            glm::vec3 v = b->GetVelocity();
            trace.insert(trace.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z});
        }
    return trace;
}

TEST(RagdollReplay, TwoRunsWithTheSameInputsAreBitIdentical) {
    std::vector<float> a = Replay();
    std::vector<float> b = Replay();
    // 3 dolls of 13 bodies with 10 floats each make 390.
    ASSERT_EQ(a.size(), 3u * 13u * 10u);
    // Comparing bytes also tells 0 from -0, which == would not.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

} // namespace
} // namespace physics_test
