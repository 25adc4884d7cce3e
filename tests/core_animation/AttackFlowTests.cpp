// The fighter's controller as the attacks use it: the clip goes into the
// "Attack" slot, its speed into "SpeedAnimation", enabling the animator plays
// it from the start, and its finish event switches the animator off while
// the ragdoll puts its saved joint targets back.
#include "AnimatorUtilsFixture.h"

#include "engine/animation/AnimatableProperties.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/IAnimationEventReceiver.h"

#include <glm/gtc/quaternion.hpp>

using engine::SceneObject;

namespace {

/// Stands in for a ragdoll joint: a raw target rotation the drive follows.
struct ArmJoint : engine::Component {
    glm::quat targetRotation{1, 0, 0, 0};
};

struct ArmJointProperty {
    ArmJointProperty() {
        engine::AnimatableProperties::RegisterGroup<ArmJoint>(
            "targetRotation", "xyzw",
            [](const ArmJoint& j) { return glm::vec4(j.targetRotation.x, j.targetRotation.y, j.targetRotation.z, j.targetRotation.w); },
            [](ArmJoint& j, const glm::vec4& v) { j.targetRotation = glm::quat(v.w, v.x, v.y, v.z); });
    }
} g_armJointProperty;

/// What the character's animation handler and ragdoll do on the clip's events.
struct AttackEvents : engine::Component, engine::IAnimationEventReceiver {
    std::vector<std::string> calls;
    ArmJoint* joint = nullptr;
    glm::quat saved{1, 0, 0, 0};
    bool OnAnimationEvent(const engine::AnimationEvent& e) override {
        calls.push_back(e.functionName);
        if (e.functionName == "StartAttack") return true;
        if (e.functionName == "FinishAttack") {
            e.animator->SetEnabled(false);
            joint->targetRotation = saved;
            return true;
        }
        return false;
    }
};

std::shared_ptr<engine::AnimationClip> Swing(float length, float strikeAt, float reachX) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = length;
    clip->SetCurve("Arm", "ArmJoint", "targetRotation.x", engine::AnimationCurve::Linear(0, 0, length, reachX));
    clip->SetCurve("Arm", "ArmJoint", "targetRotation.w", engine::AnimationCurve::Constant(0, length, 1));
    engine::AnimationEvent start, finish;
    start.time = strikeAt;
    start.functionName = "StartAttack";
    finish.time = length;
    finish.functionName = "FinishAttack";
    clip->AddEvent(start);
    clip->AddEvent(finish);
    return clip;
}

} // namespace

TEST_F(AnimatorUtilsTest, AttackPlaysTheSlotFromTheStartAtItsSpeedAndFinishesCleanly) {
    auto* fighter = SceneObject::Create("Fighter");
    auto* arm = SceneObject::Create("Arm", fighter->GetTransform());
    auto* joint = arm->AddComponent<ArmJoint>();
    auto* events = fighter->AddComponent<AttackEvents>();
    events->joint = joint;
    auto* animator = fighter->AddComponent<engine::Animator>();
    engine::LogCapture log;
    animator->SetController(engine::Resources::Load<engine::RuntimeAnimatorController>("Animation/Controllers/Fighter"));

    // Set-up: wrap the controller, install the wrapper, switch the animator off.
    auto overrides = std::make_shared<engine::AnimatorOverrideController>(animator->GetController());
    animator->SetController(overrides);
    animator->SetEnabled(false);
    Frames(5);

    // Fire: clip into the slot, its speed, enable.
    overrides->SetClip("Attack", Swing(0.6f, 0.3f, 0.6f));
    animator->SetFloat("SpeedAnimation", 2);
    animator->SetEnabled(true);
    Frames(12); // 0.2 s at speed 2: 0.4 s of clip
    EXPECT_EQ(events->calls, (std::vector<std::string>{"StartAttack"}));
    EXPECT_NEAR(joint->targetRotation.x, 0.4f, 1e-5);
    Frames(6);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"StartAttack", "FinishAttack"}));
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_EQ(joint->targetRotation, events->saved) << "nothing is written after the finish";
    Frames(10);
    EXPECT_EQ(joint->targetRotation, events->saved);

    // The next attack: another clip, from its beginning.
    events->calls.clear();
    overrides->SetClip("Attack", Swing(0.4f, 0.1f, -0.5f));
    animator->SetFloat("SpeedAnimation", 1);
    animator->SetEnabled(true);
    Frames(9); // 0.15 s
    EXPECT_EQ(events->calls, (std::vector<std::string>{"StartAttack"}));
    EXPECT_NEAR(joint->targetRotation.x, -0.5f * 0.15f / 0.4f, 1e-4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
}
