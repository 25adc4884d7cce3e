// An animation clip poses a limb through its joint's target rotation.
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/physics/ConfigurableJoint.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(JointAnimation, ClipKeysTheRawTargetAndTheDriveFollows) {
    engine::Runtime runtime;
    engine::Resources::SetDataRoot(TEST_SOURCE_DIR "/data");
    engine::LogCapture log;
    auto rig = engine::Resources::LoadTemplate("Tests/Animation/JointRig");
    ASSERT_TRUE(rig);
    engine::SceneObject* o = engine::Instantiate(*rig);
    ASSERT_TRUE(o);
    auto* joint = o->GetTransform()->Find("Arm")->GetSceneObject()->GetComponent<engine::ConfigurableJoint>();
    ASSERT_TRUE(joint);
    glm::quat startArm = joint->GetTransform()->GetRotation();
    runtime.Run(90, 1.0 / 60);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    const float x = std::sin(glm::radians(20.0f));
    glm::quat target = joint->GetTargetRotation();
    EXPECT_NEAR(target.x, x, 1e-4f);
    EXPECT_FLOAT_EQ(target.w, 1.0f); // written raw: not renormalised
    // The drive turns the arm by about 2 asin(x / |q|) = 40 degrees about its twist axis.
    float turned = glm::degrees(glm::angle(glm::inverse(startArm) * joint->GetTransform()->GetRotation()));
    float expected = glm::degrees(2 * std::asin(x / std::sqrt(1 + x * x)));
    EXPECT_NEAR(turned, expected, 2.0f);
}
