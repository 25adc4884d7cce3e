/*
 * Moves a camera rig towards a pose worked out anew in each LateUpdate from a stored position
 * offset, a stored rotation offset and the follow and look targets. SetNewCameraInfo copies a mode
 * and either writes those offsets directly or starts tweens that write them over time, with
 * EndSwitch scheduled for the moment the blend is due to end. LateUpdate reads the offsets through
 * TargetPosition and TargetRotation, so code that wants to move the rig lastingly changes the
 * offsets and not the transform. Awake has to run before modes from cameraModeSettings can be
 * found, because it appends them to the searched list.
 */
#include "combat/camera/CameraController.h"

#include "core/time/DelayManager.h"
#include "core/utils/VectorUtills.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

#include <cmath>

ENGINE_REGISTER(CameraController)
ENGINE_REGISTER(CameraModeSettings)

void CameraCustomSwitchSettings::Reflect(engine::Reflector<CameraCustomSwitchSettings>& r) {
    r.Field("PrevCameraTypes", &CameraCustomSwitchSettings::PrevCameraTypes)
        .Field("SwitchDuration", &CameraCustomSwitchSettings::SwitchDuration)
        .Field("SwitchFollowSpeed", &CameraCustomSwitchSettings::SwitchFollowSpeed)
        .Field("SwitchLookSpeed", &CameraCustomSwitchSettings::SwitchLookSpeed);
}

void CameraShakeInfo::Reflect(engine::Reflector<CameraShakeInfo>& r) {
    r.Field("Duration", &CameraShakeInfo::Duration)
        .Field("Amount", &CameraShakeInfo::Amount)
        .Field("DecreaseFactor", &CameraShakeInfo::DecreaseFactor)
        .Field("IsUnscale", &CameraShakeInfo::IsUnscale);
}

void TweenInfo::Reflect(engine::Reflector<TweenInfo>& r) {
    r.Field("Duration", &TweenInfo::Duration).Field("Value", &TweenInfo::Value).Field("Curve", &TweenInfo::Curve);
}

void CameraController::Reflect(engine::Reflector<CameraController>& r) {
    // The quoted names are the keys used in data and need not match the members: defaultCameraType
    // is reachable under two of them. Renaming a member is harmless, renaming a key is not.
    r.Field("defaultCameraType", &CameraController::defaultCameraType)
        .Field("defaultTarget", &CameraController::defaultTarget)
        .Field("defaultLookTarget", &CameraController::defaultLookTarget)
        .Field("defaultControlPositionAxis", &CameraController::defaultControlPositionAxis)
        .Field("defaultControlRotationAxis", &CameraController::defaultControlRotationAxis)
        .Field("cameraInfos", &CameraController::cameraInfos)
        .Field("cameraModeSettings", &CameraController::cameraModeSettings)
        .Field("currentCamera", &CameraController::currentCamera)
        .Field("lookTargetCorrectionOffset", &CameraController::lookTargetCorrectionOffset)
        .Field("defaultShakeInfo", &CameraController::defaultShakeInfo)
        // The name older level templates give the first mode.
        .Field("_currentType", &CameraController::defaultCameraType);
}

namespace {

// A designer curve left without keys would hold a tween at its start.
engine::AnimationCurve EaseOf(const engine::AnimationCurve& curve) {
    // The straight line from 0 to 1 gives constant speed: a 2 s blend is half way after 1 s.
    return curve.KeyCount() > 0 ? curve : engine::AnimationCurve::Linear(0, 0, 1, 1);
}

// CurrentType returns a reference, so its empty result needs an object that outlives the call.
const std::string kNoType;

} // namespace

// ---------------------------------------------------------------- lifecycle

void CameraController::Awake() {
    // Comes before SetAdditionalPositionOffset below, which takes the view direction from this
    // camera when there is one.
    if (!currentCamera) currentCamera = GetComponent<engine::Camera>();
    // Modes are copied by value, so later edits to a shared settings object do not reach the rig.
    // They land behind the entries already in cameraInfos, which therefore win when two modes
    // share a Type.
    for (const auto& mode : cameraModeSettings)
        if (mode) cameraInfos.push_back(static_cast<const CameraInfo&>(*mode));

    _currentLookTarget = nullptr;
    SetAdditionalPositionOffset(0);
    useTargetForwardForPosition = false;
    UseLookForward = false;

    _currentLookTarget = defaultLookTarget;
    currentTarget = defaultTarget;
    CurrentControlledPositionAxis = defaultControlPositionAxis;
    CurrentControlledRotationAxis = defaultControlRotationAxis;

    SetNewCameraInfo(defaultCameraType);

    // Takes the offsets from the pose the rig was placed with: a rig at (0, 5, -10) and a target
    // at (0, 1, 0) give (0, 4, -10). This follows the switch because Position and Rotation read
    // world or local values according to the current mode's useGlobal.
    targetRotationOffset = Rotation();
    targetPositionOffset = Position() - CurrentTargetPosition();
}

// A switch cancelled here never runs its switchCallback, and the offsets stay wherever the blend
// had brought them.
void CameraController::Dispose() {
    if (_switchRoutine) DelayManager::Instance()->StopExecuter(_switchRoutine);
    _switchRoutine = {};
    _positionTweener.Kill();
    _rotationTweener.Kill();
    switchSizeTweener.Kill();
}

void CameraController::OnDestroy() {
    // Tweens and delayed calls hold this rig; none may outlive it.
    Dispose();
    if (_speedsRoutine && DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_speedsRoutine);
    // Each tween made in this class is tagged with SetTarget(this), so this also ends the follow
    // and look speed tweens, which Dispose leaves alone. A new tween needs the same tag, since its
    // lambdas capture the raw pointer.
    engine::Tween::Kill(this);
}

// ---------------------------------------------------------------- modes

void CameraController::SetNewCameraInfo(const std::string& type, Callback switchCallback, Callback setupCallback,
                                        bool isForce) {
    const CameraInfo* found = nullptr;
    for (const CameraInfo& info : cameraInfos)
        if (info.Type == type) {
            found = &info;
            break;
        }
    // Leaves before any state is touched, so a blend in progress simply goes on.
    if (!found) return;

    // Must precede the copy that overwrites the old type. Switching to the mode already in use
    // makes it its own predecessor.
    if (_hasCameraInfo) prevCameraType = currentCameraInfo.Type;
    currentCameraInfo = *found;
    _hasCameraInfo = true;
    // Refers to the member, not to the list entry, so a setupCallback must not switch modes
    // itself: that would change `mode` under the rest of this method.
    const CameraInfo& mode = currentCameraInfo;

    // Runs before setupCallback, so a look target, pull-back or placement flag set in that
    // callback survives the reset.
    ResetDefault();
    // A forced switch also ends a blend in progress, so its tweens and its
    // end-of-switch call cannot undo the cut later.
    StopSwitch();

    // The offsets jump to the mode's values in one step and no end-of-switch call is scheduled.
    // The transform still closes the remaining gap in LateUpdate at the mode's own speeds.
    if (isForce) {
        if (setupCallback) setupCallback();
        currentFollowSpeed = mode.FollowSpeed;
        currentLookSpeed = mode.LookSpeed;
        ApplyProjection(mode);
        targetRotationOffset = engine::Math::Euler(mode.Angle);
        targetPositionOffset = mode.PositionOffset;
        // Comes last so that the callback sees the finished state and may start another switch.
        if (switchCallback) switchCallback();
        return;
    }

    float duration = mode.switchDuration;
    currentFollowSpeed = mode.FollowSpeed;
    currentLookSpeed = mode.LookSpeed;
    // The mode's general values hold unless the previous type is listed. With switchDuration 1,
    // SwitchDuration 2 and PrevCameraTypes holding only "Game", arriving from "Game" takes 2 s and
    // from "Menu" 1 s. The special speeds last for the blend; EndSwitch brings back the mode's
    // own.
    for (const std::string& prev : mode.SwitchSettings.PrevCameraTypes)
        if (prev == prevCameraType) {
            currentFollowSpeed = mode.SwitchSettings.SwitchFollowSpeed;
            currentLookSpeed = mode.SwitchSettings.SwitchLookSpeed;
            duration = mode.SwitchSettings.SwitchDuration;
            break;
        }

    // Has to run before endOffset is computed, because the pull-back and the forward placement it
    // may set enter PlacementOffset.
    if (setupCallback) setupCallback();
    ApplyProjection(mode);

    // The end point is fixed here: a follow target that turns during the blend does not change
    // where this tween ends.
    glm::vec3 endOffset = VectorUtills::CorrectAxis(PlacementOffset(mode.PositionOffset), mode.SwitchAxis);
    _positionTweener = engine::Tween::To([this] { return targetPositionOffset; },
                                         [this](glm::vec3 v) { targetPositionOffset = v; }, endOffset, duration)
                           .SetEase(EaseOf(mode.SwitchPositionCurve))
                           .SetTarget(this);

    // Rotation is blended through a single factor from 0 to 1 between two fixed quaternions, not
    // through Euler angles, so there is no jump where an angle wraps from 359 to 0. Both ends are
    // members because the tween reads them after this method has returned.
    _rotationBlendStart = targetRotationOffset;
    _rotationBlendEnd = engine::Math::Euler(mode.Angle);
    _rotationBlend = 0;
    _rotationTweener = engine::Tween::To([this] { return _rotationBlend; },
                                         [this](float v) {
                                             _rotationBlend = v;
                                             targetRotationOffset = engine::Math::NLerp(_rotationBlendStart, _rotationBlendEnd, v);
                                         },
                                         1.0f, duration)
                           .SetEase(EaseOf(mode.SwitchRotationCurve))
                           .SetTarget(this);

    engine::ObjectRef<CameraController> self(this);
    // Uses the same duration as the two tweens. The call holds an ObjectRef, so if the rig is gone
    // by then nothing happens and switchCallback is not run.
    _switchRoutine = DelayManager::Instance()->ExecuteInTime(duration, [self, switchCallback] {
        if (CameraController* rig = self.Get()) rig->EndSwitch(switchCallback);
    });
}

// Hands the easing speeds over from the switch to the mode, one frame later or gradually, and then
// reports the end. If no previous type matched, the speeds already equal the mode's and the
// handover changes nothing.
void CameraController::EndSwitch(Callback switchCallback) {
    const CameraInfo& mode = currentCameraInfo;
    if (engine::Math::Approximately(mode.SmoothSpeedsChangeDurationAfterSwitch, 0.0f)) {
        engine::ObjectRef<CameraController> self(this);
        // Copied by value, so the delayed call does not depend on what currentCameraInfo holds by
        // then.
        float follow = mode.FollowSpeed, look = mode.LookSpeed;
        _speedsRoutine = DelayManager::Instance()->ExecuteInOneFrame([self, follow, look] {
            if (CameraController* rig = self.Get()) {
                rig->currentFollowSpeed = follow;
                rig->currentLookSpeed = look;
                rig->_speedsRoutine = {};
            }
        });
    } else {
        float duration = mode.SmoothSpeedsChangeDurationAfterSwitch;
        engine::AnimationCurve ease = EaseOf(mode.SmoothSpeedsChangeCurve);
        _followSpeedTweener = engine::Tween::To([this] { return currentFollowSpeed; },
                                                [this](float v) { currentFollowSpeed = v; }, mode.FollowSpeed, duration)
                                  .SetEase(ease)
                                  .SetTarget(this);
        _lookSpeedTweener = engine::Tween::To([this] { return currentLookSpeed; },
                                              [this](float v) { currentLookSpeed = v; }, mode.LookSpeed, duration)
                                .SetEase(ease)
                                .SetTarget(this);
    }
    // Cleared before the callback, which may start the next switch: clearing afterwards would wipe
    // the handle of that new switch.
    _switchRoutine = {};
    if (switchCallback) switchCallback();
}

// Cancels silently, without running the pending switchCallback. Offsets and speeds keep their
// momentary values, so the next blend starts from there. Unlike Dispose it also ends the speed
// handover, and it leaves a size change running.
void CameraController::StopSwitch() {
    if (_switchRoutine) DelayManager::Instance()->StopExecuter(_switchRoutine);
    if (_speedsRoutine) DelayManager::Instance()->StopExecuter(_speedsRoutine);
    _switchRoutine = {};
    _speedsRoutine = {};
    _positionTweener.Kill();
    _rotationTweener.Kill();
    _followSpeedTweener.Kill();
    _lookSpeedTweener.Kill();
}

// The projection flips at once even in a blended switch; the camera's size or field of view is not
// touched here.
void CameraController::ApplyProjection(const CameraInfo& info) {
    if (currentCamera) currentCamera->SetOrthographic(info.IsOrtographic);
}

const std::string& CameraController::CurrentType() const { return _hasCameraInfo ? currentCameraInfo.Type : kNoType; }

// ---------------------------------------------------------------- targets and placement

void CameraController::SetCurrentTarget(engine::Transform* target) {
    currentTarget = target;
    // The new target must already be stored, since the offset is measured from it. The inverse
    // orbit cancels the turn that TargetPosition applies later; without it an orbited rig would
    // swing away on a change of target.
    targetPositionOffset = glm::inverse(OrbitRotation()) * (GetTransform()->GetPosition() - CurrentTargetPosition());
}

glm::quat CameraController::OrbitRotation() const {
    // The identity quaternion, w first.
    return OrbitAngle == 0 ? glm::quat(1, 0, 0, 0) : engine::Math::AngleAxis(OrbitAngle, glm::vec3(0, 1, 0));
}

glm::vec3 CameraController::CurrentTargetPosition() const {
    engine::Transform* target = currentTarget.Get();
    return target ? target->GetPosition() : glm::vec3(0);
}

void CameraController::SetAdditionalPositionOffset(float distance) {
    additionalOffset = distance;
    // A world-space vector frozen at this moment: looking along (0, 0, 1) with distance 2 gives
    // (0, 0, -2), and it does not turn with the camera afterwards.
    additionalOffsetVector = ViewTransform()->Forward() * -distance;
}

void CameraController::SetUseTargetForwardForPosition(bool value) {
    // Only the change from off to on rewrites the stored offset, so repeating the call with true
    // does not convert it again. Turning the flag off does not bring the earlier offset back.
    bool becomesTrue = value && !useTargetForwardForPosition;
    useTargetForwardForPosition = value;
    if (becomesTrue) {
        VectorAxis axis = _hasCameraInfo ? currentCameraInfo.SwitchAxis : VectorAxis::All;
        targetPositionOffset = VectorUtills::CorrectAxis(PlacementOffset(targetPositionOffset), axis);
    }
}

// OrbitAngle, AdditionalRotationOffset and the rotation mask are left alone, so they carry over
// from one mode to the next.
void CameraController::ResetDefault() {
    _currentLookTarget = nullptr;
    SetAdditionalPositionOffset(0);
    CurrentControlledPositionAxis = defaultControlPositionAxis;
    useTargetForwardForPosition = false;
    UseLookForward = false;
}

glm::vec3 CameraController::PlacementOffset(const glm::vec3& offset) const {
    engine::Transform* target = currentTarget.Get();
    if (!useTargetForwardForPosition || !target) return offset + additionalOffsetVector;
    // Only the length of the offset counts here, its direction comes from the target. Offset (0,
    // 3, -4) has length 5; with a pull-back of 2 the rig goes 7 m behind the target's facing, then
    // 3 m up.
    float distance = glm::length(offset) + glm::length(additionalOffsetVector);
    return -target->Forward() * distance + glm::vec3(0, offset.y, 0);
}

// The camera may sit on another object than the rig, and then its own direction is the one that
// counts.
engine::Transform* CameraController::ViewTransform() const {
    return currentCamera ? currentCamera->GetTransform() : GetTransform();
}

// ---------------------------------------------------------------- effects

void CameraController::Shake(Callback callback) { Shake(defaultShakeInfo, std::move(callback)); }

void CameraController::Shake(const CameraShakeInfo& shakeInfo, Callback callback) {
    // Kept apart from Duration, so that even a shake of zero duration reaches the end branch of
    // LateUpdate and runs its callback.
    isShake = true;
    currentShakeInfo = shakeInfo;
    shakeCallback = std::move(callback);
}

void CameraController::SwitchSize(const TweenInfo& info, Callback callback, bool isForce) {
    if (isForce) {
        SetCameraSize(info.Value);
        if (callback) callback();
        return;
    }
    // Two size tweens running together would both write the camera's size.
    switchSizeTweener.Kill();
    switchSizeTweener = engine::Tween::To([this] { return CameraSize(); }, [this](float v) { SetCameraSize(v); },
                                          info.Value, info.Duration)
                            .SetEase(EaseOf(info.Curve))
                            .SetTarget(this);
    if (callback) switchSizeTweener.OnComplete(std::move(callback));
}

// ---------------------------------------------------------------- pose

glm::vec3 CameraController::Position() const {
    engine::Transform* t = GetTransform();
    return (!_hasCameraInfo || currentCameraInfo.useGlobal) ? t->GetPosition() : t->GetLocalPosition();
}

// Must choose the space by the same test as Position, because LateUpdate reads with one and writes
// with the other. The rotation pair follows the same rule.
void CameraController::SetPosition(const glm::vec3& position) {
    engine::Transform* t = GetTransform();
    if (!_hasCameraInfo || currentCameraInfo.useGlobal) t->SetPosition(position);
    else t->SetLocalPosition(position);
}

glm::quat CameraController::Rotation() const {
    engine::Transform* t = GetTransform();
    return (!_hasCameraInfo || currentCameraInfo.useGlobal) ? t->GetRotation() : t->GetLocalRotation();
}

void CameraController::SetRotation(const glm::quat& rotation) {
    engine::Transform* t = GetTransform();
    if (!_hasCameraInfo || currentCameraInfo.useGlobal) t->SetRotation(rotation);
    else t->SetLocalRotation(rotation);
}

float CameraController::CameraSize() const {
    if (!currentCamera) return 0;
    // The unit depends on the projection: world units when orthographic, degrees otherwise. A
    // value for SwitchSize has to suit the projection in force.
    return currentCamera->IsOrthographic() ? currentCamera->GetOrthographicSize() : currentCamera->GetFieldOfView();
}

void CameraController::SetCameraSize(float size) {
    if (!currentCamera) return;
    if (currentCamera->IsOrthographic()) currentCamera->SetOrthographicSize(size);
    else currentCamera->SetFieldOfView(size);
}

// Without a mode real time is used. Position and rotation have separate flags, so a mode can
// follow in slow motion while it turns at full speed.
float CameraController::FollowDeltaTime() const {
    bool unscaled = !_hasCameraInfo || currentCameraInfo.IsUnscaleFollowTime;
    return unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

float CameraController::LookDeltaTime() const {
    bool unscaled = !_hasCameraInfo || currentCameraInfo.IsUnscaleLookTime;
    return unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

// The orbit turns the stored offset but not the pull-back, which was already taken from the actual
// view. With OrbitAngle 180 an offset of (0, 2, -5) becomes (0, 2, 5).
glm::vec3 CameraController::TargetPosition() const {
    // Placed behind the target's facing, the rig already follows its turn.
    if (OrbitAngle != 0 && !(useTargetForwardForPosition && currentTarget.Get()))
        return CurrentTargetPosition() + OrbitRotation() * targetPositionOffset + additionalOffsetVector;
    return CurrentTargetPosition() + PlacementOffset(targetPositionOffset);
}

glm::quat CameraController::TargetRotation() const {
    using engine::Math::Euler;
    using engine::Math::ToEuler;
    glm::quat offsetRotation = Euler(ToEuler(targetRotationOffset) + AdditionalRotationOffset);
    engine::Transform* look = _currentLookTarget.Get();
    if (!look) return OrbitRotation() * offsetRotation;
    // Copies the look target's masked angles; the mode's own angle and the orbit play no part
    // here.
    if (UseLookForward)
        return Euler(VectorUtills::CorrectAxis(ToEuler(look->GetRotation()), CurrentControlledRotationAxis) +
                     AdditionalRotationOffset);
    // Measured from where the rig is now, not from where it is heading.
    glm::vec3 direction = look->GetPosition() - GetTransform()->GetPosition();
    // LookRotation needs a usable direction, and at zero distance there is none; the nudge
    // supplies one along negative z.
    if (std::abs(direction.x) < 0.01f && std::abs(direction.y) < 0.01f && std::abs(direction.z) < 0.01f)
        direction += glm::vec3(0, 0, -1) * lookTargetCorrectionOffset;
    glm::vec3 lookEuler = VectorUtills::CorrectAxis(ToEuler(engine::Math::LookRotation(direction)), CurrentControlledRotationAxis);
    // The mode's angle is added after masking, so it still applies on axes that the mask takes out
    // of the look-at.
    return Euler(lookEuler + ToEuler(offsetRotation));
}

void CameraController::LateUpdate() {
    // The factor is the share of the remaining gap closed this frame: 0.02 s at speed 5 closes a
    // tenth. Clamping at 1 makes a long frame or a high speed land on the target instead of
    // overshooting.
    float follow = engine::Math::Clamp01(FollowDeltaTime() * currentFollowSpeed);
    SetPosition(engine::Math::Lerp(Position(), TargetPosition(), follow));
    // Follows the position step on purpose: TargetRotation reads the transform, so the rig aims
    // from this frame's position.
    float look = engine::Math::Clamp01(LookDeltaTime() * currentLookSpeed);
    SetRotation(engine::Math::Slerp(Rotation(), TargetRotation(), look));

    if (currentShakeInfo.Duration > 0) {
        engine::Transform* t = GetTransform();
        // Added after the easing, otherwise the same frame would already smooth it away. The
        // displacement stays in the transform, and the next frame's easing pulls it back.
        t->SetLocalPosition(t->GetLocalPosition() + _shakeRandom.InsideUnitSphere() * currentShakeInfo.Amount);
        float dt = currentShakeInfo.IsUnscale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        // Strength and duration run down separately. Amount 0.5 with DecreaseFactor 1 fades to
        // zero in half a second, so with Duration 1 the second half is still, but the callback
        // waits for the full second.
        currentShakeInfo.Amount = std::max(0.0f, currentShakeInfo.Amount - dt * currentShakeInfo.DecreaseFactor);
        currentShakeInfo.Duration -= dt;
    } else if (isShake) {
        currentShakeInfo.Duration = -1;
        isShake = false;
        // The callback is moved out and the state cleared before the call, so it can start a new
        // shake without having it erased here.
        Callback callback = std::move(shakeCallback);
        shakeCallback = nullptr;
        if (callback) callback();
    }
}
