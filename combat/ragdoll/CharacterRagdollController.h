#pragma once
// Keeps a fighter's physical ragdoll upright and walking with no leg
// animation. Every physics step it compares the centre of mass with the
// feet, decides whether the body must step forwards, step backwards or has
// fallen, and swings the legs in an alternating gait.
// Steering pushes the main body with impulses and the legs follow. Strong
// hits make it limp for _fallDuration (knock-out), death for good.
//
// The joint parts are addressed by index: 0 the root part (the upper body,
// joined to the world with free linear motion, its target's x sets the
// lean), 1 the body part below it, 2 the first rifle arm part, 3 the arm bent
// while standing up, 4-6 right upper leg, lower leg and foot, 7-9 the same
// on the left, 10 the second rifle arm part, 11 the other forearm. Joint parts 0
// to 11 make the centre of mass. The balance compares local positions, so
// the parts and _comPoint are direct children of one fighter root that does
// not move, and the fighter faces its local +z.
#include "combat/characters/CharacterPartType.h"
#include "combat/ragdoll/AprPartSavedInfo.h"
#include "combat/characters/DamageInfo.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflect.h"
#include "engine/physics/JointDrive.h"
#include "engine/physics/RigidbodyConstraints.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <utility>
#include <vector>

class CharacterBase;
class CharacterPartEntity;
namespace engine {
class ConfigurableJoint;
class Rigidbody;
class Transform;
}

class CharacterRagdollController : public engine::Component {
    ENGINE_TYPE(CharacterRagdollController, engine::Component)
public:
    static constexpr int JointPartsCount = 12;

    /// Applied to the root and body parts at set-up; freezing yaw and roll
    /// keeps the fighter facing its opponent along one line. Given in the
    /// fighter's own axes (x right, y up, z forward): a fighter placed facing
    /// along the world's x axis gets its x and z flags swapped.
    engine::RigidbodyConstraints _constraints = engine::RigidbodyConstraints::None;
    CharacterBase* _character = nullptr;
    /// The main body never falls faster (or slower) than this, m/s.
    float _yDownVelocity = 1;
    /// Moved to the centre of mass every frame.
    engine::Transform* _comPoint = nullptr;
    std::vector<CharacterPartEntity*> _jointParts;
    /// The two arm parts that take the rifle pose (joint parts 2 and 10).
    std::vector<CharacterPartEntity*> _rifleParts;
    /// Game seconds of one leg step (0.1..0.4).
    float _timeStep = 0.2f;
    /// Step amplitude; the balance sets it every frame (1 standing, 5 falling).
    float _legsHeight = 1;
    /// How far (m) the centre of mass may lead or trail both feet before the body counts as falling.
    float _fallFactor = 0.3f;
    /// Rate (1/s) at which the root leans back to its target.
    float _speedOfRotateToNormal = 6;
    /// Steering push per second of holding, N (impulse = direction x this).
    float _idleForce = 300;
    /// Upward push per call while fallen, N*s.
    float _standUpForce = 5;
    /// Game seconds a knock-out lasts.
    float _fallDuration = 1;
    /// Receives the steering pushes; the root part's body when empty.
    engine::Rigidbody* _mainBody = nullptr;

    /// Game seconds the opponent (LookTarget) may stay behind the fighter
    /// before it turns round to face it (0.2..0.5); negative (the default):
    /// never turns.
    /// Yaw is frozen so that the fighters face each other along one line;
    /// without the turn, fighters that walked past each other fought the air
    /// and walked off the edge.
    float _turnAroundDelay = -1;

    /// A clinch: the fighter's root and its LookTarget closer than this over
    /// the floor, m (torsos pressed together are 0.2..0.4 apart; 0: never).
    float _clinchDistance = 0;
    /// Game seconds a clinch may last before the fighter shoves itself off.
    float _clinchSeconds = 1;
    /// The shove: an impulse on the main body away from the LookTarget,
    /// N*s (a push, not a hit: it never knocks out; 50 on each of two
    /// pressed fighters parts them to about 0.8 m).
    float _clinchPushApart = 0;

    /// How far the upper arms (joint parts 2 and 3) swing with the steps, as
    /// raw x of their targets about the rest pose: the arm opposite the
    /// stepping leg forwards, the other back (0.1..0.3; 0: arms hang still).
    /// Not while an attack, the rifle pose or a fall holds the arms.
    float _armSwing = 0;
    /// The head (joint part 12, when there is one) nods towards the
    /// LookTarget's head at this rate, 1/s (0: it keeps its rest pose).
    float _headLookRate = 0;

    engine::Transform* LookTarget = nullptr;

    void Initialize();
    /// Stops listening and cancels a pending recovery; the balance goes on.
    void Dispose();
    /// Limp for good: no recovery, balance and gait stopped.
    void Kill();
    /// true: every drive to spring 25 (targets kept), balance suspended;
    /// with isStandUp the saved pose returns after _fallDuration (a new
    /// knock-out restarts the wait). false: the saved pose and drives return.
    void SetActiveRagdoll(bool isActive, bool isStandUp);
    /// false saves every joint's target and drives; true writes them back.
    void SwitchAvailability(bool isAvailable, bool shouldChangeEnabling);
    /// Collision reports on or off for the joint parts sharing a flag with type.
    void SwitchPartsAvailability(CharacterPartType type, bool isAvailable);
    /// Steering: impulse direction x _idleForce on the main body.
    void IdleForce(const glm::vec3& direction);
    /// Only while fallen: impulse direction x _standUpForce on the main body.
    void StandUpForce(const glm::vec3& direction);
    /// Impulse on the main body, N*s.
    void AddForce(const glm::vec3& force);
    /// Impulse on one body (a hit), N*s.
    void AddForce(engine::Rigidbody* damagedRigidBody, const glm::vec3& force);

    /// A designer's new drives for one of the fighter's joints (the tuning
    /// overlay): kept as the drives every recovery and pose change returns
    /// to, and set on the joint at once unless a knock-out or death holds the
    /// body limp.
    void SetDesignerDrives(engine::ConfigurableJoint* joint, const engine::JointDrive& x, const engine::JointDrive& yz);
    /// The twist and swing drives `joint` returns to: its saved drives when it
    /// is a joint part, else its own.
    std::pair<engine::JointDrive, engine::JointDrive> DesignerDrives(const engine::ConfigurableJoint* joint) const;

    /// Transform of joint part 0: the fighter's centre point.
    engine::Transform* Root() const;
    /// The body has sunk: part 1 is not 0.2 m below part 0.
    bool IsFall() const { return _fall; }
    engine::Rigidbody* MainBody() const { return _mainBody; }
    /// _constraints turned into world axes by the fighter's facing.
    engine::RigidbodyConstraints WorldConstraints() const;

    // Read-only state, for the level, the lab and tests.
    bool IsRagdollActive() const { return _isRagdollActive; }
    bool IsKilled() const { return _isKilled; }
    bool IsWalkingForward() const { return _walkF; }
    bool IsWalkingBackward() const { return _walkB; }
    bool IsFalling() const { return _falling; }
    bool IsStepRight() const { return _stepR; }
    bool IsStepLeft() const { return _stepL; }
    /// Times the fighter shoved itself out of a clinch.
    int ClinchPushes() const { return _clinchPushes; }
    /// Times the fighter turned round to face its LookTarget.
    int TurnsAround() const { return _turnsAround; }
    /// World centre of mass of parts 0..11 at the last frame.
    glm::vec3 CenterOfMass() const { return _com; }
    const std::vector<AprPartSavedInfo>& PartSavedInfos() const { return _partSavedInfos; }

    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    static void Reflect(engine::Reflector<CharacterRagdollController>& r);

private:
    engine::ConfigurableJoint* JointOf(int index) const;
    engine::Rigidbody* BodyOf(int index) const;
    glm::vec3 LocalOf(int index) const;
    bool HasParts() const;
    void ComputeCenterOfMass();
    void BalancePass();
    void Balance();
    void StandUp();
    void LegsMoving();
    void LeanRoot(float x);
    void StepLeg(bool forwards, int up, int low, int other);
    void ReturnLeg(int up, int low, const glm::quat& restUp, const glm::quat& restLow);
    void CancelRecovery();
    void FaceLookTarget(float dt);
    void TurnAround();
    void PushApartFromClinch(float dt);
    void SwingArms(float dt);
    void LookAtTarget(float dt);
    void CharacterBaseOnOnRifleWeaponChanged(bool isRifle);
    void HealthComponentOnOnDamage(const DamageInfo& info);

    float _stepTimeR = 0, _stepTimeL = 0;
    bool _stepR = false, _stepL = false;
    bool _walkF = false, _walkB = false;
    bool _falling = false;
    bool _fall = false;
    bool _standUp = false, _flag = false; // kept for designers' inspection; no step uses them
    bool _flagLegR = false, _flagLegL = false;
    glm::quat _startLegR1{1, 0, 0, 0}, _startLegR2{1, 0, 0, 0}, _startLegL1{1, 0, 0, 0}, _startLegL2{1, 0, 0, 0};
    engine::JointDrive _spring0, _spring100, _spring300, _spring320, _spring1000, _killedDrive;
    glm::vec3 _com{0.0f};
    bool _isKilled = false;
    bool _isEnabled = true;
    std::vector<AprPartSavedInfo> _partSavedInfos;
    std::vector<AprPartSavedInfo> _rifleSavedInfos;
    engine::RoutineHandle _standUpRoutine;
    bool _isRagdollActive = false;
    /// Balance passes a real second its increments are sized for.
    static constexpr double kBalanceRate = 60;
    /// Real seconds of physics stepped, and balance passes run in them.
    double _balanceClock = 0;
    long long _balancePasses = 0;
    bool _initialized = false;
    /// Game seconds the LookTarget has been behind without a break.
    float _lookBehindTime = 0;
    int _turnsAround = 0;
    /// Game seconds of the current clinch.
    float _clinchTime = 0;
    int _clinchPushes = 0;
    CharacterBase* _subscribedCharacter = nullptr;
};
