// The camera rig: modes and their blends, following, look targets, the
// pull-back, shakes and the field-of-view change.
#include "CameraFixture.h"

#include "combat/camera/CameraTypes.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <cmath>
#include <vector>

using engine::Math::Euler;

// ---------------------------------------------------------------- creation and switching

TEST_F(CameraFixture, CreationKeepsTheTemplatePoseThenBlendsIntoTheDefaultMode) {
    engine::Transform* target = MakePoint("Target", {1, 0, 0});
    CameraController* rig = MakeRig({{"defaultCameraType", "Game"}, {"defaultTarget", nullptr}}, {0, 5, -10});
    // Taking a target must not move the wanted position. With the target at x = 1 the offset
    // becomes (-1, 5, -10), and the two still add up to the template's (0, 5, -10).
    rig->SetCurrentTarget(target);
    // No jump at creation: the offset is where the template put the rig.
    ExpectNear(rig->TargetPosition(), {0, 5, -10});
    ASSERT_NE(rig->CurrentCameraInfo(), nullptr);
    EXPECT_EQ(rig->CurrentType(), "Game");
    EXPECT_TRUE(rig->IsSwitching());

    Frames(40); // the 0.5 s blend and some
    EXPECT_FALSE(rig->IsSwitching());
    ExpectNear(rig->TargetPositionOffset(), {0, 2, -6});
    // The wanted position is the target's plus the offset: (1, 0, 0) + (0, 2, -6).
    ExpectNear(rig->TargetPosition(), {1, 2, -6});
}

TEST_F(CameraFixture, UnknownTypeChangesNothingAndRunsNoCallback) {
    CameraController* rig = MakeRig();
    rig->SetNewCameraInfo("Game", {}, {}, true);
    int calls = 0;
    rig->SetNewCameraInfo("game", [&] { ++calls; }, [&] { ++calls; }); // texts compare exactly
    // The forced path is tried as well, since it would run its callbacks at once and not at the
    // end of a blend.
    rig->SetNewCameraInfo("Nowhere", [&] { ++calls; }, [&] { ++calls; }, true);
    // A full second, so a blend started by mistake would have time to reach its callback.
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(rig->CurrentType(), "Game");
    // Still empty because the rig had no mode before "Game". A failed switch that moved the
    // current type to the previous one would leave "Game" here.
    EXPECT_EQ(rig->PrevCameraType(), "");
}

TEST_F(CameraFixture, ForcedSwitchSetsEverythingAtOnceAndCallsBoth) {
    CameraController* rig = MakeRig();
    std::vector<std::string> order;
    // The first callback belongs to the end of the switch and the second to its setup, so they run
    // in the opposite order to the arguments. No frame passes before the checks: both have run by
    // the time the call returns.
    rig->SetNewCameraInfo("Menu", [&] { order.push_back("switch"); }, [&] { order.push_back("setup"); }, true);
    EXPECT_EQ(order, (std::vector<std::string>{"setup", "switch"}));
    ExpectNear(rig->TargetPositionOffset(), {0, 3, -8});
    // Compares the angle between the rotations and not their components, because a quaternion and
    // its negative are the same rotation.
    EXPECT_NEAR(engine::Math::Angle(rig->TargetRotationOffset(), Euler({14, 0, 0})), 0, 1e-3f);
    EXPECT_FLOAT_EQ(rig->CurrentFollowSpeed(), 3);
    EXPECT_FALSE(rig->IsSwitching());
}

TEST_F(CameraFixture, ASwitchResetsTheRunTimeSwitchesButNotTheRotationMask) {
    CameraController* rig = MakeRig();
    // Each control is moved off its default first, so that a reset can be told from a value nobody
    // touched.
    rig->SetCurrentLookTarget(MakePoint("Look", {0, 0, 5}));
    rig->SetAdditionalPositionOffset(3);
    rig->SetUseTargetForwardForPosition(true);
    rig->UseLookForward = true;
    rig->CurrentControlledPositionAxis = VectorAxis::Y;
    rig->CurrentControlledRotationAxis = VectorAxis::Y;
    // Not forced and no frame follows, so the resets have to happen at the start of the switch and
    // not when its blend ends.
    rig->SetNewCameraInfo("Game");
    EXPECT_EQ(rig->CurrentLookTarget(), nullptr);
    EXPECT_EQ(rig->AdditionalPositionOffset(), 0);
    EXPECT_FALSE(rig->UseTargetForwardForPosition());
    EXPECT_FALSE(rig->UseLookForward);
    EXPECT_EQ(rig->CurrentControlledPositionAxis, VectorAxis::All);
    // Unlike the position mask, this one outlives the switch. A caller that narrows it has to
    // widen it again.
    EXPECT_EQ(rig->CurrentControlledRotationAxis, VectorAxis::Y);
}

// The speeds are those expected as soon as the switch starts, and the duration is how long the
// blend takes.
struct CustomSwitchCase {
    const char* from;
    float duration;
    float follow, look;
};

class CameraCustomSwitch : public CameraFixture, public ::testing::WithParamInterface<CustomSwitchCase> {};

TEST_P(CameraCustomSwitch, ComingFromAListedModeUsesTheCustomBlend) {
    nlohmann::json modes = DefaultModes();
    // The mode's own values are a 1 s blend with speeds 2 and 3. Its switch settings list "Game"
    // alone, so coming from there gives 0.25 s with 9 and 8, while coming from "Menu" falls back
    // to the mode's own.
    modes.push_back(Mode("Finish", {0, 1.5f, -4}, {5, 0, 0}, 2, 3, 1.0f,
                         {{"SwitchSettings",
                           {{"PrevCameraTypes", {"Game"}}, {"SwitchDuration", 0.25f}, {"SwitchFollowSpeed", 9}, {"SwitchLookSpeed", 8}}}}));
    CameraController* rig = MakeRig({{"cameraInfos", modes}});
    // Forced, so the starting mode is in place with no blend of its own to disturb the timing.
    rig->SetNewCameraInfo(GetParam().from, {}, {}, true);
    bool ended = false;
    rig->SetNewCameraInfo("Finish", [&] { ended = true; });
    EXPECT_EQ(rig->PrevCameraType(), GetParam().from);
    EXPECT_FLOAT_EQ(rig->CurrentFollowSpeed(), GetParam().follow);
    EXPECT_FLOAT_EQ(rig->CurrentLookSpeed(), GetParam().look);
    int frames = FramesUntil([&] { return ended; });
    // Two and a half frames of leeway absorb the rounding to whole frames and are still far
    // smaller than the 0.75 s between the two cases.
    EXPECT_NEAR(frames * kFrame, GetParam().duration, 2.5f * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Modes, CameraCustomSwitch,
                         ::testing::Values(CustomSwitchCase{"Game", 0.25f, 9, 8}, CustomSwitchCase{"Menu", 1.0f, 2, 3}));

TEST_F(CameraFixture, WithNoSmoothingTheSpeedsReturnOneFrameAfterTheBlend) {
    nlohmann::json modes = DefaultModes();
    modes.push_back(Mode("Finish", {0, 1.5f, -4}, {5, 0, 0}, 2, 3, 0.3f,
                         {{"SwitchSettings",
                           {{"PrevCameraTypes", {"Game"}}, {"SwitchDuration", 0.3f}, {"SwitchFollowSpeed", 9}, {"SwitchLookSpeed", 8}}}}));
    CameraController* rig = MakeRig({{"cameraInfos", modes}});
    rig->SetNewCameraInfo("Game", {}, {}, true);
    // A negative speed marks that the callback has not run yet; the wait below ends when it turns
    // to zero or more.
    float followAtEnd = -1;
    // Reads the speed inside the callback. The custom 9 still holds at that moment, and the mode's
    // own 2 and 3 return on the next frame, so code in a switch callback sees the blend's speeds.
    rig->SetNewCameraInfo("Finish", [&] { followAtEnd = rig->CurrentFollowSpeed(); });
    FramesUntil([&] { return followAtEnd >= 0; });
    EXPECT_FLOAT_EQ(followAtEnd, 9);
    EXPECT_FLOAT_EQ(rig->CurrentFollowSpeed(), 9);
    Frames(1);
    EXPECT_FLOAT_EQ(rig->CurrentFollowSpeed(), 2);
    EXPECT_FLOAT_EQ(rig->CurrentLookSpeed(), 3);
}

TEST_F(CameraFixture, TheSwitchCallbackDoesNotWaitForTheSpeedEasing) {
    nlohmann::json modes = DefaultModes();
    modes.push_back(Mode("Finish", {0, 1.5f, -4}, {5, 0, 0}, 2, 3, 0.3f,
                         {{"SmoothSpeedsChangeDurationAfterSwitch", 1.0f},
                          {"SwitchSettings",
                           {{"PrevCameraTypes", {"Game"}}, {"SwitchDuration", 0.3f}, {"SwitchFollowSpeed", 10}, {"SwitchLookSpeed", 10}}}}));
    CameraController* rig = MakeRig({{"cameraInfos", modes}});
    rig->SetNewCameraInfo("Game", {}, {}, true);
    bool ended = false;
    // The blend lasts 0.3 s and the easing of the speeds another 1 s. The callback marks the end
    // of the first, so the frames counted below start where the easing does.
    rig->SetNewCameraInfo("Finish", [&] { ended = true; });
    FramesUntil([&] { return ended; });
    Frames(30); // half of the speed easing
    // Halfway from 10 to 2 is 6. The bounds of 4 and 8 leave room for a curve that is not
    // straight, yet rule out a speed that jumped or never moved.
    EXPECT_GT(rig->CurrentFollowSpeed(), 4);
    EXPECT_LT(rig->CurrentFollowSpeed(), 8);
    // Makes 65 frames since the callback, about 1.08 s, which is just past the easing's end.
    Frames(35);
    EXPECT_FLOAT_EQ(rig->CurrentFollowSpeed(), 2);
    EXPECT_FLOAT_EQ(rig->CurrentLookSpeed(), 3);
}

TEST_F(CameraFixture, SwitchingToTheCurrentModeBlendsAgainFromWhereTheOffsetsAre) {
    CameraController* rig = MakeRig();
    rig->SetNewCameraInfo("Menu", {}, {}, true);
    rig->SetNewCameraInfo("Game");
    // Fifteen frames are 0.25 s of the 0.5 s blend from z = -8 to z = -6.
    Frames(15); // halfway
    glm::vec3 halfway = rig->TargetPositionOffset();
    EXPECT_GT(halfway.z, -8.0f);
    EXPECT_LT(halfway.z, -6.0f);
    bool ended = false;
    rig->SetNewCameraInfo("Game", [&] { ended = true; });
    // Switching to the same mode counts as a real switch: the previous type becomes the current
    // one.
    EXPECT_EQ(rig->PrevCameraType(), "Game");
    // With an even curve the offset is near -7 here, so a jump back to -8 or on to -6 would miss
    // by about 1, well over the 0.2 allowed for one frame of movement.
    Frames(1);
    // Restarted from the present offset, not from the end or the start.
    EXPECT_NEAR(rig->TargetPositionOffset().z, halfway.z, 0.2f);
    FramesUntil([&] { return ended; });
    ExpectNear(rig->TargetPositionOffset(), {0, 2, -6});
}

TEST_F(CameraFixture, SwitchAxisKeepsOnlyTheListedComponentsOfTheNewOffset) {
    nlohmann::json modes = DefaultModes();
    // SwitchAxis 2 lets y through, so of (3, 4, -5) the 4 arrives while x and z end at 0.
    modes.push_back(Mode("High", {3, 4, -5}, {0, 0, 0}, 1, 1, 0.1f, {{"SwitchAxis", 2}}));
    CameraController* rig = MakeRig({{"cameraInfos", modes}});
    rig->SetNewCameraInfo("High");
    Frames(20);
    ExpectNear(rig->TargetPositionOffset(), {0, 4, 0});
}

TEST_F(CameraFixture, AForcedSwitchEndsABlendInProgress) {
    CameraController* rig = MakeRig();
    rig->SetNewCameraInfo("Game", {}, {}, true);
    bool oldEnded = false;
    rig->SetNewCameraInfo("Menu", [&] { oldEnded = true; });
    Frames(10);
    // Interrupts the blend to "Menu" after 10 frames. If the old blend stayed alive it would go on
    // pulling the offset towards (0, 3, -8) and would then run its callback.
    rig->SetNewCameraInfo("Game", {}, {}, true);
    Frames(60);
    // The callback of an interrupted switch is dropped, not run early, so callers cannot count on
    // it for clean-up.
    EXPECT_FALSE(oldEnded);
    ExpectNear(rig->TargetPositionOffset(), {0, 2, -6});
    EXPECT_FLOAT_EQ(rig->CurrentFollowSpeed(), 4);
}

TEST_F(CameraFixture, DisposeStopsTheBlendAndItsCallback) {
    CameraController* rig = MakeRig();
    rig->SetNewCameraInfo("Menu", {}, {}, true);
    bool ended = false;
    rig->SetNewCameraInfo("Game", [&] { ended = true; });
    Frames(10);
    rig->Dispose();
    // Dispose freezes the offset where the blend had got to. It neither finishes the move nor goes
    // back, which the comparison after 60 more frames checks.
    glm::vec3 stopped = rig->TargetPositionOffset();
    Frames(60);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(rig->IsSwitching());
    ExpectNear(rig->TargetPositionOffset(), stopped);
    rig->Dispose(); // twice is harmless
}

TEST_F(CameraFixture, ARigDestroyedMidBlendLeavesNothingBehind) {
    CameraController* rig = MakeRig();
    bool ended = false;
    rig->SetNewCameraInfo("Game", [&] { ended = true; });
    // A second tween runs beside the blend, so both kinds are in progress when the rig goes.
    // Either one left running would set the flag or work on a destroyed rig.
    rig->SwitchSize(TweenInfo{0.5f, 30}, [&] { ended = true; });
    engine::Destroy(rig->GetSceneObject());
    // One second, longer than either tween would have needed.
    Frames(60);
    EXPECT_FALSE(ended);
}

// ---------------------------------------------------------------- following

TEST_F(CameraFixture, AModeFastEnoughForTheFrameSnapsToTheTargetPose) {
    engine::Transform* target = MakePoint("Target", {0, 0, 0});
    // Starts far from the wanted pose and turned by 45 degrees, so the first frame has the whole
    // way to cover.
    CameraController* rig = MakeRig({}, {10, 10, 10}, {0, 45, 0});
    rig->SetCurrentTarget(target);
    rig->SetNewCameraInfo("Snap", {}, {}, true);
    for (int i = 0; i < 5; ++i) {
        // The target moves before the frame runs, so the camera has to catch up within that same
        // frame and not trail by one.
        target->SetPosition({float(i), 0, 0.5f * i});
        Frames(1);
        ExpectNear(rig->GetTransform()->GetPosition(), target->GetPosition() + glm::vec3(0, 2, -6));
        EXPECT_NEAR(engine::Math::Angle(rig->GetTransform()->GetRotation(), Euler({10, 0, 0})), 0, 0.05f);
    }
}

struct FollowTimeCase {
    bool unscaled;
    float expectedShare; // of the way covered in one frame at time scale 0.5
};

class CameraFollowTime : public CameraFixture, public ::testing::WithParamInterface<FollowTimeCase> {};

TEST_P(CameraFollowTime, EasingCountsRealOrGameTimeByTheModesFlag) {
    // array() spelt out: a one-element brace list is a copy, not an array, for some compilers
    nlohmann::json modes = nlohmann::json::array({Mode("Slow", {0, 0, -10}, {0, 0, 0}, 6, 6, 0,
                                 {{"IsUnscaleFollowTime", GetParam().unscaled}, {"IsUnscaleLookTime", GetParam().unscaled}})});
    CameraController* rig = MakeRig({{"cameraInfos", modes}});
    rig->SetCurrentTarget(MakePoint("Target", {0, 0, 0}));
    rig->SetNewCameraInfo("Slow", {}, {}, true);
    // The scale is shared by the whole game, so it is put back at the end. A failed EXPECT does
    // not leave the test, so that line is still reached.
    engine::Time::SetTimeScale(0.5f);
    Frames(1);
    // The share covered in a frame is speed times frame time. Speed 6 in real time gives 6/60, so
    // z = -1; at half time scale it is 3/60, so z = -0.5.
    EXPECT_NEAR(rig->GetTransform()->GetPosition().z, -10 * GetParam().expectedShare, 1e-3f);
    engine::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Flags, CameraFollowTime,
                         ::testing::Values(FollowTimeCase{true, 6.0f / 60.0f}, FollowTimeCase{false, 3.0f / 60.0f}));

TEST_F(CameraFixture, ANewFollowTargetKeepsTheCameraStillAtThatInstant) {
    CameraController* rig = MakeRig({}, {0, 0, 0});
    rig->SetCurrentTarget(MakePoint("First", {0, 0, 0}));
    rig->SetNewCameraInfo("Game", {}, {}, true);
    Frames(30);
    glm::vec3 before = rig->GetTransform()->GetPosition();
    // The offset is worked out again so that the new target plus the offset gives the rig's
    // present position. A rig at (0, 2, -6) would get (-7, 2, -9).
    rig->SetCurrentTarget(MakePoint("Second", {7, 0, 3}));
    ExpectNear(rig->TargetPosition(), before);
    Frames(1);
    ExpectNear(rig->GetTransform()->GetPosition(), before, 1e-3f);
    EXPECT_EQ(rig->Target(), rig->CurrentTarget());
}

TEST_F(CameraFixture, WithoutATargetTheOffsetIsTakenFromTheWorldOrigin) {
    CameraController* rig = MakeRig({}, {5, 5, 5});
    rig->SetNewCameraInfo("Snap", {}, {}, true);
    engine::Transform* gone = MakePoint("Gone", {3, 0, 3});
    rig->SetCurrentTarget(gone);
    // Taking the target rewrote the offset to hold the camera still, so the mode is forced again
    // to bring back its own (0, 2, -6).
    rig->SetNewCameraInfo("Snap", {}, {}, true);
    // Removed at once, so the target is already gone when the next frame reads it. The rig must
    // then report null and not a stale pointer.
    engine::DestroyImmediate(gone->GetSceneObject());
    Frames(1);
    EXPECT_EQ(rig->CurrentTarget(), nullptr);
    // With no target the offset stands alone, as if the target were at (0, 0, 0).
    ExpectNear(rig->GetTransform()->GetPosition(), {0, 2, -6});
}

TEST_F(CameraFixture, PullBackGoesAlongTheViewAtTheMomentOfWriting) {
    CameraController* rig = MakeRig({}, {0, 0, 0}, {0, 90, 0}); // looking along +x
    rig->SetCurrentTarget(MakePoint("Target", {0, 0, 0}));
    rig->SetNewCameraInfo("Snap", {}, {}, true);
    // The rig still faces +x, as the forced switch has not turned it yet, so 3 back becomes (-3,
    // 0, 0). Worked out again after the turn to the mode's 10 degree pitch, it would be about (0,
    // 0.5, -3) instead.
    rig->SetAdditionalPositionOffset(3);
    EXPECT_FLOAT_EQ(rig->AdditionalPositionOffset(), 3);
    ExpectNear(rig->TargetPosition(), glm::vec3(0, 2, -6) + glm::vec3(-3, 0, 0));
    Frames(2); // the rig turns to the mode; the pull-back vector stays as written
    ExpectNear(rig->TargetPosition(), glm::vec3(-3, 2, -6));
}

TEST_F(CameraFixture, TargetForwardPlacementPutsTheCameraBehindTheTargetsFacing) {
    engine::Transform* target = MakePoint("Target", {2, 0, 0}, {0, 90, 0}); // facing +x
    CameraController* rig = MakeRig();
    rig->SetCurrentTarget(target);
    rig->SetNewCameraInfo("Snap", {}, {}, true);
    rig->SetUseTargetForwardForPosition(true);
    glm::vec3 p = rig->TargetPosition();
    // The target stands at x = 2 and faces +x, so behind it means x below 2 - 6 = -4.
    EXPECT_LT(p.x, 2 - 6.0f);     // behind, at least the mode's distance
    EXPECT_NEAR(p.y, 2, 1e-4f);   // at the mode's height
    EXPECT_NEAR(p.z, 0, 1e-4f);   // on the target's line
    target->SetEulerAngles({0, -90, 0}); // turns round: the camera swings behind again
    // Facing -x, behind is now x above 8. No frame has run since the turn, so the placement must
    // be worked out when it is asked for and not stored.
    EXPECT_GT(rig->TargetPosition().x, 2 + 6.0f);
}

// ---------------------------------------------------------------- looking

TEST_F(CameraFixture, ALookTargetTurnsTheRigTowardsIt) {
    // Speeds of 60 at 60 frames per second cover the whole way in one frame, so a single frame is
    // enough to see the final rotation.
    CameraController* rig = MakeRig({{"cameraInfos", {Mode("Look", {0, 0, 0}, {0, 0, 0}, 60, 60, 0)}}});
    rig->SetNewCameraInfo("Look", {}, {}, true);
    rig->SetCurrentLookTarget(MakePoint("Look", {10, 0, 0}));
    Frames(1);
    ExpectNear(rig->GetTransform()->Forward(), {1, 0, 0}, 1e-3f);
}

struct LookForwardCase {
    int axis;
    glm::vec3 expected;
};

class CameraLookForward : public CameraFixture, public ::testing::WithParamInterface<LookForwardCase> {};

TEST_P(CameraLookForward, LookForwardCopiesTheTargetsRotationThroughTheMask) {
    CameraController* rig = MakeRig({{"cameraInfos", {Mode("Look", {0, 0, 0}, {0, 0, 0}, 60, 60, 0)}}});
    rig->SetNewCameraInfo("Look", {}, {}, true);
    // The point lies straight ahead, so merely looking at it would need no turn. The 30 and 45
    // degrees can come from nowhere but the point's own rotation.
    rig->SetCurrentLookTarget(MakePoint("Look", {0, 0, 5}, {30, 45, 0}));
    rig->UseLookForward = true;
    rig->CurrentControlledRotationAxis = static_cast<VectorAxis>(GetParam().axis);
    Frames(1);
    EXPECT_NEAR(engine::Math::Angle(rig->GetTransform()->GetRotation(), Euler(GetParam().expected)), 0, 0.05f);
}

// The mask is a set of bits: 1 is x, 2 is y, and -1 has every bit set. From (30, 45, 0) they pass
// 30, 45 or both.
INSTANTIATE_TEST_SUITE_P(Masks, CameraLookForward,
                         ::testing::Values(LookForwardCase{-1, {30, 45, 0}}, LookForwardCase{2, {0, 45, 0}},
                                           LookForwardCase{1, {30, 0, 0}}));

TEST_F(CameraFixture, ACameraOnItsLookTargetLooksAlongTheNudgedDirection) {
    CameraController* rig = MakeRig({{"cameraInfos", {Mode("Look", {0, 0, 0}, {0, 0, 0}, 60, 60, 0)}}}, {1, 1, 1});
    rig->SetNewCameraInfo("Look", {}, {}, true);
    rig->SetCurrentTarget(MakePoint("Target", {1, 1, 1}));
    // Rig, follow target and look target share one point, so the direction between them has no
    // length. Normalising it as it is would divide by zero and fill the rotation with NaN.
    rig->SetCurrentLookTarget(MakePoint("Look", {1, 1, 1}));
    Frames(1);
    glm::quat q = rig->GetTransform()->GetRotation();
    EXPECT_FALSE(std::isnan(q.w) || std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z));
    // The expected view is along -z, not the +z of an unturned rig, so the fallback really turns
    // the camera and does not merely skip the look.
    ExpectNear(rig->GetTransform()->Forward(), {0, 0, -1}, 1e-3f);
}

// ---------------------------------------------------------------- shake

struct ShakeCase {
    float decrease;
    float amountAfterTenthSecond;
};

class CameraShakeDecay : public CameraFixture, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(CameraShakeDecay, TheAmountDecaysByItsFactor) {
    CameraController* rig = MakeRig();
    rig->Shake(CameraShakeInfo{0.5f, 0.1f, GetParam().decrease, false});
    // Six frames are 0.1 s, which also takes the remaining duration from 0.5 to 0.4.
    Frames(6);
    EXPECT_NEAR(rig->CurrentShakeInfo().Amount, GetParam().amountAfterTenthSecond, 1e-4f);
    EXPECT_NEAR(rig->CurrentShakeInfo().Duration, 0.4f, 1e-4f);
}

// The loss is the factor times the time: 0.25 over 0.1 s takes 0.025 off 0.1 and leaves 0.075. A
// factor of 5 would take 0.5, more than there is, so the amount stops at 0 and does not go
// negative.
INSTANTIATE_TEST_SUITE_P(Decay, CameraShakeDecay,
                         ::testing::Values(ShakeCase{0, 0.1f}, ShakeCase{0.25f, 0.075f}, ShakeCase{5, 0}));

TEST_F(CameraFixture, TheDefaultShakeMovesTheRigWithinItsAmountAndReportsOnceAtTheEnd) {
    // Follow and look speeds of 0 keep the rig from easing anywhere, so whatever movement is
    // measured comes from the shake.
    CameraController* rig = MakeRig({{"cameraInfos", {Mode("Still", {0, 0, 0}, {0, 0, 0}, 0, 0, 0)}}});
    rig->SetNewCameraInfo("Still", {}, {}, true);
    int calls = 0;
    rig->Shake([&] { ++calls; });
    EXPECT_TRUE(rig->IsShake());
    int frames = 0;
    float farthest = 0;
    // The frame limit ends the loop if the report never comes, and the frame count check then
    // fails instead of the test hanging.
    while (calls == 0 && frames < 100) {
        glm::vec3 before = rig->GetTransform()->GetLocalPosition();
        Frames(1);
        ++frames;
        // Measures the step from one frame to the next, not the distance from the starting point.
        float moved = glm::length(rig->GetTransform()->GetLocalPosition() - before);
        EXPECT_LE(moved, 0.1f + 1e-5f);
        farthest = std::max(farthest, moved);
    }
    // 0.2 s of game time is 12 frames; the report comes on the frame after
    // (one more when rounding leaves a sliver of the duration).
    EXPECT_NEAR(frames, 13, 1);
    // Without a lower bound a shake that never moved the rig would pass too.
    EXPECT_GT(farthest, 0.02f);
    Frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(rig->IsShake());
}

struct ShakeTimeCase {
    bool unscaled;
    int frames; // until the report, at time scale 0.5
};

class CameraShakeTime : public CameraFixture, public ::testing::WithParamInterface<ShakeTimeCase> {};

TEST_P(CameraShakeTime, AShakeCountsRealOrGameTime) {
    CameraController* rig = MakeRig();
    engine::Time::SetTimeScale(0.5f);
    bool ended = false;
    rig->Shake(CameraShakeInfo{0.2f, 0.1f, 0, GetParam().unscaled}, [&] { ended = true; });
    EXPECT_NEAR(FramesUntil([&] { return ended; }), GetParam().frames, 1);
    engine::Time::SetTimeScale(1);
}

// The shake lasts 0.2 s. In real time that is 12 frames plus the one that reports, 13; at half
// speed it takes 24 plus 1, so 25.
INSTANTIATE_TEST_SUITE_P(Time, CameraShakeTime, ::testing::Values(ShakeTimeCase{true, 13}, ShakeTimeCase{false, 25}));

TEST_F(CameraFixture, ANewShakeReplacesTheRunningOne) {
    CameraController* rig = MakeRig();
    int first = 0, second = 0;
    rig->Shake(CameraShakeInfo{1.0f, 0.1f, 0, false}, [&] { ++first; });
    Frames(5);
    rig->Shake(CameraShakeInfo{0.1f, 0.3f, 0, false}, [&] { ++second; });
    EXPECT_FLOAT_EQ(rig->CurrentShakeInfo().Amount, 0.3f);
    // 1.5 s is longer than both shakes together, so the first one's report would have shown up if
    // it were still pending.
    Frames(90);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// ---------------------------------------------------------------- field of view

TEST_F(CameraFixture, AForcedSizeChangeIsImmediate) {
    CameraController* rig = MakeRig();
    int calls = 0;
    // Forced, so the 1 s duration is ignored and the callback has run before the call returns; no
    // frame is needed.
    rig->SwitchSize(TweenInfo{1.0f, 40}, [&] { ++calls; }, true);
    EXPECT_FLOAT_EQ(rig->CurrentCamera()->GetFieldOfView(), 40);
    EXPECT_EQ(calls, 1);
}

class CameraSizeCurve : public CameraFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(CameraSizeCurve, ASizeChangeEasesOverItsDurationAndReportsAtTheEnd) {
    CameraController* rig = MakeRig();
    TweenInfo info{0.5f, 40};
    if (GetParam()) info.Curve = engine::AnimationCurve(); // no keys: linear
    int calls = 0;
    rig->SwitchSize(info, [&] { ++calls; });
    Frames(15);
    // Half of the 0.5 s has passed, so both curves should be midway between 60 and 40. A straight
    // change moves about 0.67 per frame, so 1.5 allows roughly two frames of drift.
    EXPECT_NEAR(rig->CameraSize(), 50, 1.5f);
    EXPECT_EQ(calls, 0);
    Frames(20);
    EXPECT_FLOAT_EQ(rig->CameraSize(), 40);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Curves, CameraSizeCurve, ::testing::Values(false, true));

TEST_F(CameraFixture, AnOrthographicModeChangesTheOrthographicSize) {
    nlohmann::json modes = DefaultModes();
    modes.push_back(Mode("Map", {0, 20, 0}, {90, 0, 0}, 5, 5, 0.2f, {{"IsOrtographic", true}}));
    CameraController* rig = MakeRig({{"cameraInfos", modes}});
    rig->SetNewCameraInfo("Map");
    // The projection changes as soon as the switch starts, without waiting for the 0.2 s blend, so
    // the size changes below act on the orthographic size.
    EXPECT_TRUE(rig->CurrentCamera()->IsOrthographic());
    int calls = 0;
    rig->SwitchSize(TweenInfo{0.2f, 12}, [&] { ++calls; });
    rig->SwitchSize(TweenInfo{0.2f, 9}, [&] { calls += 10; }); // replaces the first
    Frames(30);
    EXPECT_FLOAT_EQ(rig->CurrentCamera()->GetOrthographicSize(), 9);
    EXPECT_FLOAT_EQ(rig->CurrentCamera()->GetFieldOfView(), 60);
    // Adding 10 tells the callbacks apart: 1 would mean that the first ran, and 11 that both did.
    EXPECT_EQ(calls, 10);
    rig->SetNewCameraInfo("Game", {}, {}, true);
    EXPECT_FALSE(rig->CurrentCamera()->IsOrthographic());
}

// ---------------------------------------------------------------- data

TEST_F(CameraFixture, TheGamesModesLoadAndFrameTheFollowPoint) {
    engine::LogCapture log;
    // The inline list is emptied, so the modes can come from the shared settings alone.
    nlohmann::json fields = {{"cameraInfos", nlohmann::json::array()},
                             {"cameraModeSettings", {"Camera/Game", "Camera/Menu", "Camera/Finish"}},
                             {"defaultCameraType", "Menu"}};
    CameraController* rig = MakeRig(fields);
    engine::Transform* target = MakePoint("Target", {0, 0, 0});
    rig->SetCurrentTarget(target);
    for (const char* type : {CameraTypes::Game, CameraTypes::Menu, CameraTypes::Finish}) {
        SCOPED_TRACE(type);
        auto mode = engine::Resources::Load<CameraModeSettings>(std::string("Camera/") + type);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->Type, type);
        rig->SetNewCameraInfo(type, {}, {}, true);
        EXPECT_EQ(rig->CurrentType(), type);
        // Four seconds let the camera settle, as the modes follow and turn at their own speeds.
        Frames(240);
        // The ground point it follows sits inside the view, in front of the camera.
        glm::vec3 v = rig->CurrentCamera()->WorldToViewportPoint(target->GetPosition());
        // Viewport x and y run from 0 to 1 across the picture, and z is the distance in front of
        // the camera. A negative z would mean that the point is behind it.
        EXPECT_GT(v.z, 1.0f);
        EXPECT_GT(v.x, 0.2f);
        EXPECT_LT(v.x, 0.8f);
        EXPECT_GT(v.y, 0.1f);
        EXPECT_LT(v.y, 0.6f);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CameraFixture, InlineModesComeBeforeTheSharedOnes) {
    nlohmann::json fields = {{"cameraInfos", {Mode("Game", {0, 9, -9}, {0, 0, 0}, 1, 1, 0)}},
                             {"cameraModeSettings", {"Camera/Game"}}};
    CameraController* rig = MakeRig(fields);
    rig->SetNewCameraInfo("Game", {}, {}, true);
    // Both lists define "Game". The inline (0, 9, -9) is the one used, so a level can override a
    // shared mode by repeating its type.
    ExpectNear(rig->TargetPositionOffset(), {0, 9, -9});
}

TEST_F(CameraFixture, OlderLevelTemplatesAndCallersStillWork) {
    engine::LogCapture log;
    // Level templates name the first mode "_currentType"; game-state entities
    // switch with SwitchCamera and move the target with SetTarget.
    CameraController* rig = MakeRig({{"_currentType", "Menu"}});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(rig->CurrentType(), "Menu");
    rig->SwitchCamera("Game");
    EXPECT_EQ(rig->CurrentType(), "Game");
    // The type has already changed while the blend is still running, so SwitchCamera is a switch
    // that is not forced.
    EXPECT_TRUE(rig->IsSwitching());
    engine::Transform* point = MakePoint("Point", {1, 2, 3});
    rig->SetTarget(point);
    EXPECT_EQ(rig->Target(), point);
    // A rig whose level gives no modes has no type and stays put.
    CameraController* bare = MakeRig({{"cameraInfos", nlohmann::json::array()}, {"_currentType", "Menu"}}, {4, 5, 6});
    // The rig asks for "Menu" by name, but with no modes there is nothing to find, so the type
    // stays empty. The SwitchCamera call that follows likewise leaves the rig where it is.
    EXPECT_EQ(bare->CurrentType(), "");
    bare->SwitchCamera("Menu");
    Frames(30);
    ExpectNear(bare->GetTransform()->GetPosition(), {4, 5, 6});
}
