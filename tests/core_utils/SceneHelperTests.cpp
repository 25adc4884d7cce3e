// Helpers that touch the scene or designer data: vectors on transforms,
// layers, the object switcher, per-platform values and the curves asset.
#include "../support/EngineFixture.h"

#include "core/utils/CurvesStorage.h"
#include "core/utils/LayerUtills.h"
#include "core/utils/LayersNames.h"
#include "core/utils/MultiPlatformInfo.h"
#include "core/utils/QuaternionUtils.h"
#include "core/utils/SceneObjectsSwitcher.h"
#include "core/utils/VectorUtills.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/log/Log.h"

using SceneHelperTest = EngineFixture;

// Calls the helpers directly and reads the result back from the values or engine objects they
// changed. Plain calculations run without a fixture, while tests that need scene objects, layers
// or loaded assets use `EngineFixture` under the name `SceneHelperTest`. Bad input is part of the
// contract: a null transform is ignored, an unknown layer gives a neutral value, and an invalid
// layer index or wrongly typed JSON logs an error. Each `LogCapture` is therefore created before
// the call whose messages it counts.
TEST(VectorUtillsTest, AxisComparisonsAndCorrections) {
    const glm::vec3 zero(0), a(1, 2, 3);
    EXPECT_FALSE(VectorUtills::IsEquals(zero, {0.1f, 0, 0}, 0.1f)); // exactly the accuracy: unequal
    EXPECT_TRUE(VectorUtills::IsEquals(zero, {0.09f, -0.09f, 0.09f}, 0.1f));
    // Y differs by 48, but only axes named in the mask are compared. With `All`, on the next line,
    // the same pair is unequal.
    EXPECT_TRUE(VectorUtills::IsEquals(a, {1, 50, 3}, VectorAxis::X | VectorAxis::Z, 0.01f));
    EXPECT_FALSE(VectorUtills::IsEquals(a, {1, 50, 3}, VectorAxis::All, 0.01f));
    EXPECT_EQ(VectorUtills::CorrectAxis(a, VectorAxis::X | VectorAxis::Z), glm::vec3(1, 0, 3));
    EXPECT_EQ(VectorUtills::CorrectAxis(a, VectorAxis::All), a);
    // 1/2 and 1/-4 for the first two. The zero is passed through, since dividing by it would give
    // infinity.
    EXPECT_EQ(VectorUtills::Invert({2, -4, 0}), glm::vec3(0.5f, -0.25f, 0)); // zero stays finite
    EXPECT_EQ(VectorUtills::ToVector3(glm::vec2(5, 6)), glm::vec3(5, 6, 0));
    EXPECT_EQ(VectorUtills::SetY(a, 9), glm::vec3(1, 9, 3));
    EXPECT_EQ(VectorUtills::SetX(glm::vec2(1, 2), 7), glm::vec2(7, 2));
    // The constructor takes w first, so this starts as the identity. Only w is replaced and the
    // result is not normalised, which would have brought w back to 1.
    const glm::quat q = QuaternionUtils::SetW(glm::quat(1, 0, 0, 0), 0.5f);
    EXPECT_EQ(q.w, 0.5f);
    EXPECT_EQ(q.x, 0.0f);
}

TEST_F(SceneHelperTest, TransformEditsTouchOneLocalComponent) {
    auto* parent = engine::SceneObject::Create("Parent");
    // The parent's offset separates local from world values. Reading the child's world position
    // and writing it back as local would turn x from 1 into 11.
    parent->GetTransform()->SetPosition({10, 0, 0});
    auto* child = engine::SceneObject::Create("Child", parent->GetTransform());
    child->GetTransform()->SetLocalPosition({1, 2, 3});
    VectorUtills::SetYPosition(child->GetTransform(), 7);
    EXPECT_EQ(child->GetTransform()->GetLocalPosition(), glm::vec3(1, 7, 3));
    VectorUtills::SetYRotation(child->GetTransform(), 90);
    EXPECT_NEAR(child->GetTransform()->GetLocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(child->GetTransform()->GetLocalEulerAngles().x, 0.0f, 1e-3f);
    VectorUtills::SetXPosition(nullptr, 1); // ignored
}

TEST_F(SceneHelperTest, LayersByNameIndexAndMask) {
    const int ragdoll = LayerUtills::GetLayer(LayersNames::Ragdoll);
    // The checks below use this as a valid index, so there is no point in going on with -1.
    ASSERT_GE(ragdoll, 0);
    EXPECT_EQ(LayerUtills::GetLayer(ragdoll), "Ragdoll");
    EXPECT_EQ(LayerUtills::GetLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerUtills::GetLayer(40), "");
    // The unknown name has index -1, and shifting by that is undefined, so it must add no bit and
    // leave the other two intact.
    const unsigned mask = LayerUtills::GetLayerMask({LayersNames::Ragdoll, LayersNames::Breakable, "NoSuchLayer"});
    EXPECT_EQ(mask, LayerUtills::GetLayerMask(LayersNames::Ragdoll) | LayerUtills::GetLayerMask(LayersNames::Breakable));
    EXPECT_TRUE(LayerUtills::Contains(mask, ragdoll));
    EXPECT_FALSE(LayerUtills::Contains(mask, LayerUtills::GetLayer(LayersNames::Trigger)));
    // All 32 bits are set here, so only a range check can give false. Valid indices are 0 to 31.
    EXPECT_FALSE(LayerUtills::Contains(~0u, -1));
    EXPECT_FALSE(LayerUtills::Contains(~0u, 32));
    EXPECT_EQ(LayerUtills::GetLayerMask("NoSuchLayer"), 0u);

    auto* root = engine::SceneObject::Create("Root");
    auto* hidden = engine::SceneObject::Create("Hidden", root->GetTransform());
    auto* deep = engine::SceneObject::Create("Deep", hidden->GetTransform());
    hidden->SetActive(false);
    LayerUtills::SetLayerRecursively(root, ragdoll);
    EXPECT_EQ(deep->GetLayer(), ragdoll); // inactive descendants too
    engine::LogCapture log;
    // The index is refused before anything changes: the root keeps its layer, and one error is
    // logged for the whole call rather than one per object.
    LayerUtills::SetLayerRecursively(root, 32);
    EXPECT_EQ(root->GetLayer(), ragdoll);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(SceneHelperTest, SwitcherSwitchesOnChangeOrWhenForced) {
    auto* on = engine::SceneObject::Create("On");
    auto* off = engine::SceneObject::Create("Off");
    auto* gone = engine::SceneObject::Create("Gone");
    SceneObjectsSwitcher s;
    // Holds an empty slot and an object that is destroyed before the first switch. Both must be
    // skipped without disturbing the live entry.
    s.enabledSceneObjects = {on, nullptr, gone};
    s.disabledSceneObjects = {off};
    engine::DestroyImmediate(gone);
    // No state is known before the first switch, so the unforced call below counts as a change.
    EXPECT_FALSE(s.IsActive().has_value());

    s.SwitchActivity(true);
    EXPECT_TRUE(on->IsActiveSelf());
    EXPECT_FALSE(off->IsActiveSelf());
    on->SetActive(false); // someone else touches it
    s.SwitchActivity(true, false);
    EXPECT_FALSE(on->IsActiveSelf()) << "same state, not forced: nothing happens";
    s.SwitchActivity(true, true);
    EXPECT_TRUE(on->IsActiveSelf());
    s.SwitchActivity(false);
    EXPECT_FALSE(on->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());

    s.SwitchFullActivity(true);
    EXPECT_TRUE(on->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());
    // An empty optional does not equal false, so this also proves that a state is still stored.
    EXPECT_EQ(s.IsActive(), false); // untouched by the full switch
    s.SwitchActivity(false);         // so this still counts as "no change"
    EXPECT_TRUE(on->IsActiveSelf());
}

TEST(MultiPlatformInfoTest, ReadsBothEntriesAndGivesTheAndroidOne) {
    MultiPlatformFloatInfo f;
    engine::ReadContext ctx("Settings/Ads.json");
    ASSERT_TRUE(engine::ReadReflected(nlohmann::json{{"_android", 30.0}, {"_ios", 45.0}}, f, ctx));
    EXPECT_EQ(f.Value(), 30.0f);
    EXPECT_EQ(f._ios, 45.0f);
    MultiPlatformStringInfo s;
    engine::LogCapture log;
    // A number where text is expected fails the read. The error must name both the file from the
    // context and the field, so that the bad entry can be found.
    EXPECT_FALSE(engine::ReadReflected(nlohmann::json{{"_android", 3}}, s, ctx));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Settings/Ads.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_android"));
}

TEST_F(SceneHelperTest, CurvesStorageLoadsThePingPongCurve) {
    // Capturing starts before `Instance()` so that errors logged while the asset loads are
    // counted.
    engine::LogCapture log;
    const CurvesStorage* curves = CurvesStorage::Instance();
    ASSERT_NE(curves, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(curves->GetResourcePath(), "CurvesStorage");
    EXPECT_FLOAT_EQ(curves->PingPong.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curves->PingPong.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curves->PingPong.Evaluate(1.0f), 0.0f);
    // Strictly between the end values, so a curve that jumps from 0 to 1 would fail even though
    // the three points above fit.
    EXPECT_GT(curves->PingPong.Evaluate(0.25f), 0.0f);
    EXPECT_LT(curves->PingPong.Evaluate(0.25f), 1.0f);
}
