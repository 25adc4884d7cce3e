#pragma once
// The level's camera rig. It does not place the camera itself: it keeps a
// position offset and a rotation offset relative to a follow target and,
// after every other per-frame update, eases the rig towards the resulting
// pose with the current mode's follow and look speeds. Named modes
// (CameraInfo: "Game", "Menu", "Finish") give the offsets, speeds and the
// blend into them; on top come a decaying shake, an extra pull-back along
// the view, look-at targets and a field-of-view (or orthographic size) tween.
//
//   rig->SetCurrentTarget(followPoint);
//   rig->SetNewCameraInfo(CameraTypes::Game);          // blended
//   rig->SetNewCameraInfo(CameraTypes::Finish, {}, {}, true); // at once
//   rig->Shake([] { ... });
//
// Blends run on game time (slow motion slows them); the easing towards the
// target pose follows the mode's unscaled flags.
#include "combat/camera/CameraInfo.h"
#include "combat/camera/CameraModeSettings.h"
#include "combat/camera/CameraShakeInfo.h"
#include "combat/camera/IFullInititable.h"
#include "combat/camera/TweenInfo.h"
#include "core/utils/VectorAxis.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "engine/data/Reflect.h"
#include "engine/math/Random.h"
#include "engine/tween/TweenHandle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

class CameraController : public engine::Component, public IFullInititable {
    ENGINE_TYPE(CameraController, engine::Component)
public:
    using Callback = std::function<void()>;

    // ---- designer data
    /// Mode applied when the rig is created; must name one of the modes.
    std::string defaultCameraType;
    /// First follow target and look target (may be empty).
    engine::Transform* defaultTarget = nullptr;
    engine::Transform* defaultLookTarget = nullptr;
    /// What CurrentControlledPositionAxis returns to at every switch, and
    /// the first CurrentControlledRotationAxis.
    VectorAxis defaultControlPositionAxis = VectorAxis::All;
    VectorAxis defaultControlRotationAxis = VectorAxis::All;
    /// The modes, searched in order; the modes of cameraModeSettings follow
    /// these (they are appended when the rig is created).
    std::vector<CameraInfo> cameraInfos;
    std::vector<std::shared_ptr<CameraModeSettings>> cameraModeSettings;
    /// The camera whose projection the rig changes (the one on this object when empty).
    engine::Camera* currentCamera = nullptr;
    /// Metres the look direction is nudged when the rig sits on its look target.
    float lookTargetCorrectionOffset = 0.001f;
    /// The shake of Shake(callback).
    CameraShakeInfo defaultShakeInfo = CameraShakeInfo::Default();

    // ---- plain run-time switches
    /// Copy the look target's rotation instead of looking at it.
    bool UseLookForward = false;
    /// Extra rotation added to the mode's, Euler degrees.
    glm::vec3 AdditionalRotationOffset{0};
    /// Degrees the rig turns about its follow target around world up: the
    /// mode's offset and view turn together (0: the mode as designed). The
    /// duel's follow point turns it to keep the player on the left; kept
    /// across mode switches, so every mode of the level looks from that side.
    float OrbitAngle = 0;
    /// Position mask (reset at every switch) and the mask of look-at rotations.
    VectorAxis CurrentControlledPositionAxis = VectorAxis::All;
    VectorAxis CurrentControlledRotationAxis = VectorAxis::All;

    // ---- modes
    /// Switches to the first mode whose Type equals `type` (exact text);
    /// an unknown type changes nothing and runs neither callback.
    /// setupCallback runs before the blend starts, switchCallback when it
    /// ends (at once when forced: no blend at all).
    void SetNewCameraInfo(const std::string& type, Callback switchCallback = {}, Callback setupCallback = {},
                          bool isForce = false);
    /// The current mode, nullptr before the first successful switch.
    const CameraInfo* CurrentCameraInfo() const { return _hasCameraInfo ? &currentCameraInfo : nullptr; }
    /// Type of the mode before the last switch ("" before the second one).
    const std::string& PrevCameraType() const { return prevCameraType; }
    /// A blend is running (its end-of-switch call is pending).
    bool IsSwitching() const { return _switchRoutine.IsRunning(); }

    // ---- targets
    engine::Transform* CurrentTarget() const { return currentTarget.Get(); }
    /// Follows `target` from now on without moving the camera at this instant.
    void SetCurrentTarget(engine::Transform* target);
    engine::Transform* CurrentLookTarget() const { return _currentLookTarget.Get(); }
    void SetCurrentLookTarget(engine::Transform* target) { _currentLookTarget = target; }
    /// The follow target's world position; zero without a target.
    glm::vec3 CurrentTargetPosition() const;

    // ---- placement
    /// Extra distance (metres) behind the camera along its view direction at
    /// the moment of writing; positive pulls the camera back.
    float AdditionalPositionOffset() const { return additionalOffset; }
    void SetAdditionalPositionOffset(float distance);
    /// Place the camera behind the follow target's facing at the same distance.
    bool UseTargetForwardForPosition() const { return useTargetForwardForPosition; }
    void SetUseTargetForwardForPosition(bool value);
    /// Look target none, pull-back 0, position mask to default, both placement flags off.
    void ResetDefault();

    // ---- effects
    /// Shakes with defaultShakeInfo; callback runs once when it ends.
    void Shake(Callback callback = {});
    /// A new shake replaces a running one (whose callback is dropped).
    void Shake(const CameraShakeInfo& shakeInfo, Callback callback = {});
    bool IsShake() const { return isShake; }
    /// The running shake; Duration counts down to <= 0.
    const CameraShakeInfo& CurrentShakeInfo() const { return currentShakeInfo; }
    /// Changes CameraSize to info.Value: at once when forced, else over
    /// info.Duration eased by info.Curve; callback runs at the end.
    void SwitchSize(const TweenInfo& info, Callback callback = {}, bool isForce = false);

    // ---- pose
    engine::Camera* CurrentCamera() const { return currentCamera; }
    /// World pose when the mode's useGlobal is set (or there is no mode), local otherwise.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    /// Orthographic size when the camera is orthographic, vertical field of view otherwise.
    float CameraSize() const;
    void SetCameraSize(float size);
    /// Seconds of this frame for the position and rotation easing (by the mode's flags).
    float FollowDeltaTime() const;
    float LookDeltaTime() const;
    /// Where the rig is heading this frame.
    glm::vec3 TargetPosition() const;
    glm::quat TargetRotation() const;
    /// The offsets the rig keeps (blended at switches).
    glm::vec3 TargetPositionOffset() const { return targetPositionOffset; }
    glm::quat TargetRotationOffset() const { return targetRotationOffset; }
    float CurrentFollowSpeed() const { return currentFollowSpeed; }
    float CurrentLookSpeed() const { return currentLookSpeed; }

    // ---- lifecycle
    void Initialize() override {}
    /// Stops a running switch and the size change.
    void Dispose() override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // ---- older names, kept for the game-state entities and the levels manager
    /// The current mode's type, "" without a mode.
    const std::string& CurrentType() const;
    /// SetNewCameraInfo(type), blended, without callbacks.
    void SwitchCamera(const std::string& type) { SetNewCameraInfo(type); }
    engine::Transform* Target() const { return CurrentTarget(); }
    void SetTarget(engine::Transform* target) { SetCurrentTarget(target); }

    static void Reflect(engine::Reflector<CameraController>& r);

private:
    glm::vec3 PlacementOffset(const glm::vec3& offset) const;
    glm::quat OrbitRotation() const;
    void StopSwitch();
    void EndSwitch(Callback switchCallback);
    void ApplyProjection(const CameraInfo& info);
    engine::Transform* ViewTransform() const;

    CameraShakeInfo currentShakeInfo;
    Callback shakeCallback;
    bool isShake = false;
    engine::TweenHandle switchSizeTweener;
    CameraInfo currentCameraInfo;
    bool _hasCameraInfo = false;
    engine::ObjectRef<engine::Transform> currentTarget;
    engine::ObjectRef<engine::Transform> _currentLookTarget;
    glm::quat targetRotationOffset{1, 0, 0, 0};
    glm::vec3 targetPositionOffset{0};
    float currentFollowSpeed = 0;
    float currentLookSpeed = 0;
    glm::vec3 additionalOffsetVector{0};
    float additionalOffset = 0;
    std::string prevCameraType;
    bool useTargetForwardForPosition = false;

    // The running switch.
    engine::RoutineHandle _switchRoutine;
    engine::RoutineHandle _speedsRoutine;
    engine::TweenHandle _positionTweener, _rotationTweener, _followSpeedTweener, _lookSpeedTweener;
    glm::quat _rotationBlendStart{1, 0, 0, 0}, _rotationBlendEnd{1, 0, 0, 0};
    float _rotationBlend = 0;

    // Its own sequence, so a shake never shifts the gameplay's random numbers.
    engine::Random _shakeRandom{0x5eed0ca3e7a5ULL};
};
