#pragma once
// One camera mode: where the camera sits relative to the follow target, how
// it is turned, how fast it eases there, and how the rig blends into the
// mode. Modes are designer data (inline in the rig or CameraModeSettings).
#include "combat/camera/CameraCustomSwitchSettings.h"
#include "core/utils/VectorAxis.h"

#include "engine/data/Reflect.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/FieldCodecs.h"

#include <glm/glm.hpp>

#include <string>

struct CameraInfo {
    /// The mode's name (a CameraTypes value: "Game", "Menu", "Finish").
    std::string Type;
    /// Camera position relative to the follow target, metres (a side view of
    /// a duel: about (0, 2, -6)).
    glm::vec3 PositionOffset{0};
    /// Camera rotation of the mode, Euler degrees (a slight downward pitch: (10, 0, 0)).
    glm::vec3 Angle{0};
    /// Position and rotation easing speeds, 1/s (the share of the remaining
    /// way covered per second; 60 and more snaps at 60 frames per second).
    float FollowSpeed = 0;
    float LookSpeed = 0;
    /// Seconds of the blend into this mode.
    float switchDuration = 0;
    /// Components of the mode's position offset kept at a switch (X 1, Y 2, Z 4, All -1).
    VectorAxis SwitchAxis = VectorAxis::All;
    /// A different blend when coming from the listed modes.
    CameraCustomSwitchSettings SwitchSettings;
    /// Easing of the position and rotation blends over time 0..1.
    engine::AnimationCurve SwitchPositionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve SwitchRotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// Seconds over which the speeds return to the mode's own after the blend
    /// (0: one frame after it).
    float SmoothSpeedsChangeDurationAfterSwitch = 0;
    engine::AnimationCurve SmoothSpeedsChangeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// The rig moves in world space (false: in its parent's space).
    bool useGlobal = true;
    /// Position and rotation easing count real time (steady in slow motion).
    bool IsUnscaleFollowTime = true;
    bool IsUnscaleLookTime = true;
    /// The camera is orthographic in this mode.
    bool IsOrtographic = false;

    static void Reflect(engine::Reflector<CameraInfo>& r) { ReflectFields(r); }
    /// The field list, shared with CameraModeSettings.
    template <class R> static void ReflectFields(R& r) {
        r.Field("Type", &CameraInfo::Type)
            .Field("PositionOffset", &CameraInfo::PositionOffset)
            .Field("Angle", &CameraInfo::Angle)
            .Field("FollowSpeed", &CameraInfo::FollowSpeed)
            .Field("LookSpeed", &CameraInfo::LookSpeed)
            .Field("switchDuration", &CameraInfo::switchDuration)
            .Field("SwitchAxis", &CameraInfo::SwitchAxis)
            .Field("SwitchSettings", &CameraInfo::SwitchSettings)
            .Field("SwitchPositionCurve", &CameraInfo::SwitchPositionCurve)
            .Field("SwitchRotationCurve", &CameraInfo::SwitchRotationCurve)
            .Field("SmoothSpeedsChangeDurationAfterSwitch", &CameraInfo::SmoothSpeedsChangeDurationAfterSwitch)
            .Field("SmoothSpeedsChangeCurve", &CameraInfo::SmoothSpeedsChangeCurve)
            .Field("useGlobal", &CameraInfo::useGlobal)
            .Field("IsUnscaleFollowTime", &CameraInfo::IsUnscaleFollowTime)
            .Field("IsUnscaleLookTime", &CameraInfo::IsUnscaleLookTime)
            .Field("IsOrtographic", &CameraInfo::IsOrtographic);
    }
};
