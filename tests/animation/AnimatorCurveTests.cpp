// Curves driving floats: sampling, cross-fades, layers, rest values,
// transforms, a joint's raw target rotation, and override slots.
#include "AnimatorFixture.h"

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"

#include <glm/gtc/quaternion.hpp>

using engine::Animator;

namespace {

/// Stands in for the physics joint: a raw target rotation that the drive
/// reads as it is, never renormalised.
struct JointTarget : engine::Component {
    // glm's constructor takes w first, so this is the identity rotation.
    glm::quat targetRotation{1, 0, 0, 0};
    int writes = 0;
};

// The global object below runs this constructor during static initialisation, so the property is
// known by name before the first test builds a clip.
struct JointTargetProperty {
    JointTargetProperty() {
        // One group stands for four floats, "targetRotation.x" to "targetRotation.w". The letters
        // follow the order of the vec4, so w is component 3, and the whole vec4 is read and
        // written at once.
        engine::AnimatableProperties::RegisterGroup<JointTarget>(
            "targetRotation", "xyzw",
            [](const JointTarget& j) {
                const glm::quat& q = j.targetRotation;
                return glm::vec4(q.x, q.y, q.z, q.w);
            },
            [](JointTarget& j, const glm::vec4& v) {
                // The vec4 holds w last while glm::quat takes it first: (0.5, 0, 0, 0.5) becomes
                // quat(0.5, 0.5, 0, 0), that is w = 0.5 and x = 0.5.
                j.targetRotation = glm::quat(v.w, v.x, v.y, v.z);
                // Counts setter calls, which tells one write of the group from four writes of
                // single floats.
                ++j.writes;
            });
    }
} g_jointTargetProperty;

// Gives one curve object without array brackets, so callers can join several. The single key at
// time 0 makes the value the same at any time. The strings are pasted in unescaped and must hold
// no quotes or backslashes.
std::string Constant(const std::string& path, const std::string& type, const std::string& property, float value) {
    return R"({"path": ")" + path + R"(", "type": ")" + type + R"(", "property": ")" + property +
           R"(", "curve": {"keys": [{"time": 0, "value": )" + std::to_string(value) + "}]}}";
}

// clip is pasted in as JSON, not as a name. extra follows directly after it inside the state, so
// it must start with its own comma.
std::string OneState(const std::string& clip, const std::string& extra = "") {
    return R"({"layers": [{"states": [{"name": "S", "clip": )" + clip + extra + "}]}]}";
}

} // namespace

TEST_F(AnimatorTest, CurvesAreSampledAtTheStatesTimeLoopedOrHeld) {
    Play(Controller(OneState(Clip(1, false, DialRamp(0, 1, 1)))));
    Frames(1, 0.25);
    EXPECT_NEAR(dial->value, 0.25f, 1e-5);
    Frames(1, 2.0);
    EXPECT_NEAR(dial->value, 1.0f, 1e-5) << "a held clip keeps its last pose";

    auto* looped = engine::SceneObject::Create("Looped");
    auto* d = looped->AddComponent<Dial>();
    looped->AddComponent<Animator>()->SetController(Controller(OneState(Clip(1, true, DialRamp(0, 1, 1)))));
    // The same 2.25 s on a looping clip is two full rounds plus 0.25 s.
    Frames(1, 2.25);
    EXPECT_NEAR(d->value, 0.25f, 1e-5);
}

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoClipsByElapsedTime) {
    Play(Controller(R"({"parameters": [{"name": "Go", "type": "Trigger"}], "layers": [{"states": [
        {"name": "A", "clip": )" + Clip(1, true, "[" + Constant("", "Dial", "value", 0) + "]") +
                    R"(, "transitions": [{"to": "B", "duration": 1, "conditions": [{"parameter": "Go", "mode": "If"}]}]},
        {"name": "B", "clip": )" + Clip(1, true, "[" + Constant("", "Dial", "value", 1) + "]") + R"(}]}]})"));
    Frames(1, 0.1);
    animator->SetTrigger("Go");
    // A holds 0 and B holds 1, so the dial reads B's share of the blend directly. The fade starts
    // in this very frame, whose 0.25 s already counts towards its duration of 1.
    Frames(1, 0.25);
    EXPECT_NEAR(dial->value, 0.25f, 1e-5);
    Frames(1, 0.5);
    EXPECT_NEAR(dial->value, 0.75f, 1e-5);
    // 0.25 + 0.5 + 0.5 = 1.25 overshoots the fade, so the share stops at 1 and B alone is left.
    Frames(1, 0.5);
    EXPECT_NEAR(dial->value, 1.0f, 1e-5);
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, LaterLayersOverrideByTheirWeight) {
    Play(Controller(R"({"layers": [
        {"name": "Base", "states": [{"name": "S", "clip": )" + Clip(1, true, "[" + Constant("", "Dial", "value", 0.2f) + "]") + R"(}]},
        {"name": "Top", "weight": 0.5, "states": [{"name": "T", "clip": )" + Clip(1, true, "[" + Constant("", "Dial", "value", 1) + "]") + R"(}]}]})"));
    Frames(1, 0.1);
    // Half weight goes half the way from the base value to the top one: 0.2 + 0.5 * (1 - 0.2) =
    // 0.6.
    EXPECT_NEAR(dial->value, 0.6f, 1e-5);
    EXPECT_EQ(animator->GetLayerIndex("Top"), 1);
    animator->SetLayerWeight(1, 0);
    Frames(1, 0.1);
    EXPECT_NEAR(dial->value, 0.2f, 1e-5);
    animator->SetLayerWeight(0, 0);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1) << "the first layer always counts fully";
}

TEST_F(AnimatorTest, StatesWriteRestValuesForFloatsTheirClipDoesNotDriveUnlessTold) {
    for (bool writeDefaults : {true, false}) {
        auto* object = engine::SceneObject::Create("Rig");
        auto* d = object->AddComponent<Dial>();
        d->value = 2; // its value when the animator starts: the rest value
        auto* a = object->AddComponent<Animator>();
        a->SetController(Controller(R"({"parameters": [{"name": "Go", "type": "Trigger"}], "layers": [{"states": [
            {"name": "A", "clip": )" + Clip(1, true, "[" + Constant("", "Dial", "value", 5) + "]") +
                                    R"(, "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
            {"name": "B", "writeDefaults": )" + (writeDefaults ? "true" : "false") + R"(}]}]})"));
        Frames(1, 0.1);
        EXPECT_FLOAT_EQ(d->value, 5);
        a->SetTrigger("Go");
        // The transition has no duration, so B is fully in charge after this one frame. B has no
        // clip: with writeDefaults it puts the 2 back, without it nothing writes the dial and A's
        // 5 stays.
        Frames(1, 0.1);
        EXPECT_FLOAT_EQ(d->value, writeDefaults ? 2.0f : 5.0f) << "writeDefaults " << writeDefaults;
    }
}

TEST_F(AnimatorTest, TransformCurvesDrivePositionRotationAndScaleOfChildren) {
    auto* arm = engine::SceneObject::Create("Arm", rig->GetTransform());
    auto* hand = engine::SceneObject::Create("Hand", arm->GetTransform());
    // Sine and cosine of 45 degrees: a quaternion with x = w = h turns 90 degrees about x. The
    // curves give 2 * h for both, a length of 2 that has to come out as 1.
    const float h = 0.70710678f;
    Play(Controller(OneState(Clip(1, true,
        "[" + Constant("", "Transform", "localPosition.y", 1.5f) + "," +
              Constant("Arm", "Transform", "localEulerAngles.y", 90) + "," +
              Constant("Arm", "Transform", "localScale.z", 3) + "," +
              // An unnormalised quaternion: the transform must get the unit one.
              Constant("Arm/Hand", "Transform", "localRotation.x", 2 * h) + "," +
              Constant("Arm/Hand", "Transform", "localRotation.w", 2 * h) + "]"))));
    // The arm has curves for rotation and scale but none for position, so writing the first two
    // must not reset this one.
    arm->GetTransform()->SetLocalPosition({4, 5, 6});
    Frames(1, 0.1);
    EXPECT_EQ(rig->GetTransform()->GetLocalPosition(), glm::vec3(0, 1.5f, 0));
    EXPECT_EQ(arm->GetTransform()->GetLocalPosition(), glm::vec3(4, 5, 6)) << "a float no clip drives is left alone";
    EXPECT_LT(engine::Math::Angle(arm->GetTransform()->GetLocalRotation(), engine::Math::Euler(0, 90, 0)), 0.01f);
    EXPECT_EQ(arm->GetTransform()->GetLocalScale(), glm::vec3(1, 1, 3));
    glm::quat q = hand->GetTransform()->GetLocalRotation();
    EXPECT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1.0f, 1e-5);
    EXPECT_LT(engine::Math::Angle(q, engine::Math::Euler(90, 0, 0)), 0.01f);
}

TEST_F(AnimatorTest, JointTargetCurvesWriteTheRawQuaternionOnceAFrame) {
    // The attacks pose the ragdoll through its joints' target rotations.
    auto* hips = engine::SceneObject::Create("Hips", rig->GetTransform());
    auto* upperArm = engine::SceneObject::Create("UpperArm", hips->GetTransform());
    auto* joint = upperArm->AddComponent<JointTarget>();
    auto* other = hips->AddComponent<JointTarget>();
    // Its length is about 0.906, so writing back the same rotation normalised would show as well.
    other->targetRotation = glm::quat(0.9f, 0.1f, 0, 0); // saved pose of a joint the clip leaves alone
    std::string curves = "[";
    const char* names = "xyzw";
    const float values[] = {0.5f, 0, 0, 0.5f}; // length 0.707: must arrive as it is
    for (int i = 0; i < 4; ++i)
        curves += (i ? "," : "") + Constant("Hips/UpperArm", "JointTarget", std::string("targetRotation.") + names[i], values[i]);
    curves += "]";
    Play(Controller(OneState(Clip(1, false, curves))));
    Frames(3, 0.1);
    const glm::quat& q = joint->targetRotation;
    // Normalising would have made x and w 0.707 instead of 0.5.
    EXPECT_FLOAT_EQ(q.x, 0.5f);
    EXPECT_FLOAT_EQ(q.y, 0);
    EXPECT_FLOAT_EQ(q.z, 0);
    EXPECT_FLOAT_EQ(q.w, 0.5f);
    EXPECT_EQ(joint->writes, 3) << "four curves, one write per frame";
    EXPECT_EQ(other->writes, 0);
    EXPECT_EQ(other->targetRotation, glm::quat(0.9f, 0.1f, 0, 0));
}

TEST_F(AnimatorTest, OverrideReplacesTheClipOfASlotAndCanGoBack) {
    auto base = Controller(R"({"parameters": [{"name": "SpeedAnimation", "type": "Float", "defaultFloat": 1}],
        "layers": [{"states": [{"name": "Attack", "slot": "Attack", "speedParameter": "SpeedAnimation",
                                "clip": )" + Clip(1, false, "[" + Constant("", "Dial", "value", 1) + "]", "[]", "Punch") + R"(}]}]})");
    Play(base);
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(dial->value, 1);
    animator->SetFloat("SpeedAnimation", 0.5f);

    // Wraps the controller that is playing. The state machine stays the same, so the animator
    // keeps its state, time and parameters instead of starting over.
    auto overrides = std::make_shared<engine::AnimatorOverrideController>(animator->GetController());
    animator->SetController(overrides);
    auto kick = std::make_shared<engine::AnimationClip>();
    kick->length = 2;
    kick->SetCurve("", "Dial", "value", engine::AnimationCurve::Constant(0, 2, 7));
    overrides->SetClip("Attack", kick);
    // The time is kept in seconds, not as a fraction: 0.1 s played plus 0.2 s * 0.5 makes 0.2 s,
    // and 0.2 / 2 = 0.1. Keeping the fraction would give 0.1 + 0.05 = 0.15.
    Frames(1, 0.2);
    EXPECT_FLOAT_EQ(dial->value, 7);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 2);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 0.5f) << "wrapping the same state machine keeps the parameters";
    EXPECT_NEAR(info.normalizedTime, 0.1f, 1e-5) << "0.1 s at full speed then 0.1 s at half speed, of 2 s";

    overrides->SetClip("Attack", nullptr);
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(dial->value, 1);

    engine::LogCapture log;
    // Misspelt on purpose: slot names are checked against the controller, and an unknown one gives
    // a warning.
    overrides->SetClip("Atack", kick);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no state of the controller plays a slot named \"Atack\""));
}

TEST_F(AnimatorTest, OverrideControllerAsDesignerData) {
    // The state names no slot, yet the override finds it as "Dance", the name of both the state
    // and its clip.
    auto doc = nlohmann::json::parse(R"({"type": "AnimatorOverrideController", "fields": {
        "controller": {"type": "AnimatorController", "fields": {"layers": [{"states": [
            {"name": "Dance", "clip": )" + Clip(1, true, "[" + Constant("", "Dial", "value", 1) + "]", "[]", "Dance") + R"(}]}]}},
        "overrides": [{"slot": "Dance", "clip": )" + Clip(1, true, "[" + Constant("", "Dial", "value", 3) + "]") + R"(}]}})");
    engine::LogCapture log;
    auto asset = engine::Resources::BuildAsset(doc, "override.json", &engine::RuntimeAnimatorController::StaticType());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    Play(std::dynamic_pointer_cast<engine::RuntimeAnimatorController>(asset));
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(dial->value, 3);
}

TEST_F(AnimatorTest, BadBindingsAreReportedWithTheClipAndCurveAndTheRestPlays) {
    auto* child = engine::SceneObject::Create("Child", rig->GetTransform());
    auto* childDial = child->AddComponent<Dial>();
    engine::LogCapture log;
    // Three curves fail in three ways: no such object, no such property, and a known property
    // whose component the object lacks. The fourth can be bound.
    Play(Controller(OneState(Clip(1, true,
        "[" + Constant("Missing", "Dial", "value", 1) + "," + Constant("", "Dial", "valeu", 1) + "," +
              Constant("", "JointTarget", "targetRotation.x", 1) + "," + Constant("Child", "Dial", "value", 4) + "]",
        "[]", "Broken"))));
    Frames(2, 0.1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Broken: curves[0]: no object at path \"Missing\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Broken: curves[1]: \"valeu\" is not an animatable property of Dial"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Broken: curves[2]: the object \"Rig\" has no JointTarget"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3) << "each once, not every frame";
    EXPECT_FLOAT_EQ(childDial->value, 4);

    // The clip still has a curve for the child. The frame below has no expectation, it just has to
    // run through; childDial must not be read after this.
    engine::DestroyImmediate(child);
    Frames(1, 0.1); // a bound object that went away is skipped
}

TEST_F(AnimatorTest, EnablingTakesTheCurrentValuesAsRestValues) {
    Play(Controller(R"({"parameters": [{"name": "Go", "type": "Trigger"}], "layers": [{"states": [
        {"name": "Pose", "clip": )" + Clip(1, true, "[" + Constant("", "Dial", "value", 9) + "]") +
                    R"(, "transitions": [{"to": "Rest", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
        {"name": "Rest"}]}]})"));
    dial->value = 1;
    Frames(1, 0.1);
    animator->SetEnabled(false);
    dial->value = 3; // restored by its owner while the animator was off
    animator->SetEnabled(true);
    // Pose writes 9 over the 3 in this frame, so the 3 expected at the end can only come from the
    // value stored on enabling.
    Frames(1, 0.1);
    animator->SetTrigger("Go");
    // Rest has no clip and does not set writeDefaults, so this test relies on the default being
    // true.
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(dial->value, 3);
}

TEST_F(AnimatorTest, RegistryFindsGroupsAndSingleFloatsByName) {
    auto ref = engine::AnimatableProperties::Find("Transform", "localRotation.w");
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref.component, 3);
    EXPECT_TRUE(engine::AnimatableProperties::Find("Dial", "value"));
    EXPECT_FALSE(engine::AnimatableProperties::Find("Transform", "localRotation.q"));
    // A group without a component letter names four floats, not one, so it is not found. A single
    // float, in turn, takes no letter.
    EXPECT_FALSE(engine::AnimatableProperties::Find("Transform", "localRotation"));
    EXPECT_FALSE(engine::AnimatableProperties::Find("Dial", "value.x"));
    auto names = engine::AnimatableProperties::PropertyNames("JointTarget");
    EXPECT_EQ(names, (std::vector<std::string>{"targetRotation.x", "targetRotation.y", "targetRotation.z", "targetRotation.w"}));

    engine::LogCapture log;
    // Five letters do not fit a vec4, and the last three members are null. One error is logged and
    // nothing is registered, so "broken.a" is not found.
    engine::AnimatableProperties::Add({"Dial", "broken", "abcde", nullptr, nullptr, nullptr});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(engine::AnimatableProperties::Find("Dial", "broken.a"));
}
