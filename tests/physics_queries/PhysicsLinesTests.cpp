// Drawing the physics lines (the tuning overlay's checkbox) reads the world
// and changes nothing the simulation does next: the same fighter pushed and
// hit the same way ends bit for bit in the same pose with or without them.
#include "../combat_ragdoll/FighterFixture.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

struct Pose {
    glm::vec3 Position;
    glm::quat Rotation;
    glm::vec3 Velocity;
    glm::vec3 AngularVelocity;
    bool operator==(const Pose& o) const {
        return std::memcmp(this, &o, sizeof(Pose)) == 0;
    }
};

} // namespace

class PhysicsLinesSideEffects : public FighterFixture {
protected:
    /// Every body's pose after 6 s of a pushed, hit fighter; `query` runs in every frame's input phase.
    std::vector<Pose> Run(const std::function<void(long long frame)>& query) {
        StartEngine();
        if (auto settings = engine::LoadPhysicsSettings()) engine::PhysicsWorld::Install(*settings);
        EXPECT_TRUE(Spawn());
        int hook = query ? Runtime().AddHook(engine::Phase::Input, [&] { query(engine::Time::FrameCount()); }) : 0;
        for (int i = 0; i < 360; ++i) {
            if (i % 40 == 0) ragdoll->IdleForce(glm::vec3(0, 0, i % 80 == 0 ? 1.0f : -1.0f));
            if (i == 200) health->TryDamage(Hit(400));
            Frames(1);
        }
        if (hook) Runtime().RemoveHook(hook);
        std::vector<Pose> out;
        for (engine::Rigidbody* b : arena->GetComponentsInChildren<engine::Rigidbody>())
            out.push_back({b->GetPosition(), b->GetRotation(), b->GetVelocity(), b->GetAngularVelocity()});
        return out;
    }
};

TEST_F(PhysicsLinesSideEffects, CollectingThePhysicsLinesBetweenStepsChangesNothing) {
    const std::vector<Pose> plain = Run({});
    ASSERT_FALSE(plain.empty());
    EXPECT_TRUE(Run({}) == plain) << "the run itself repeats";
    std::vector<engine::DebugLine> lines;
    EXPECT_TRUE(Run([&](long long) {
        lines.clear();
        engine::PhysicsWorld::Current().CollectDebugLines(lines, engine::PhysicsDebugDraw::Colliders | engine::PhysicsDebugDraw::Joints);
    }) == plain);
    EXPECT_FALSE(lines.empty());
}
