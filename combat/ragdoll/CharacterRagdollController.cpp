/*
 * Drives a twelve-part physical body by rewriting the target rotations and springs of its joints.
 * Initialize has to succeed first: it checks the parts, records the rest pose and subscribes to
 * damage and weapon events, and without it the physics step does nothing. Each physics step runs
 * the balance passes that are due, which set the walk and fall flags, and then the turn, clinch,
 * leg, arm and head helpers that read those flags. Knock-outs, recoveries and pose changes meet in
 * _partSavedInfos, the targets and drives the joints are brought back to. A knock-out suspends the
 * balance until a delayed callback restores that state, and death blocks the restoring.
 */
#include "combat/ragdoll/CharacterRagdollController.h"

#include "combat/attack/CharacterAttackController.h"
#include "combat/bots/CharacterCombat.h"
#include "combat/characters/CharacterBase.h"
#include "combat/characters/CharacterPartEntity.h"
#include "combat/characters/HealthComponent.h"
#include "core/time/DelayManager.h"
#include "core/utils/QuaternionUtils.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/QuaternionMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

ENGINE_REGISTER(CharacterRagdollController)

void CharacterRagdollController::Reflect(engine::Reflector<CharacterRagdollController>& r) {
    // _legsHeight is listed here, but a loaded value lasts only until the first balance pass,
    // which sets it to 1 or 5. LookTarget is not listed, so code has to assign it.
    r.Field("_constraints", &CharacterRagdollController::_constraints)
        .Field("_character", &CharacterRagdollController::_character)
        .Field("_yDownVelocity", &CharacterRagdollController::_yDownVelocity)
        .Field("_comPoint", &CharacterRagdollController::_comPoint)
        .Field("_jointParts", &CharacterRagdollController::_jointParts)
        .Field("_rifleParts", &CharacterRagdollController::_rifleParts)
        .Field("_timeStep", &CharacterRagdollController::_timeStep)
        .Field("_legsHeight", &CharacterRagdollController::_legsHeight)
        .Field("_fallFactor", &CharacterRagdollController::_fallFactor)
        .Field("_speedOfRotateToNormal", &CharacterRagdollController::_speedOfRotateToNormal)
        .Field("_idleForce", &CharacterRagdollController::_idleForce)
        .Field("_standUpForce", &CharacterRagdollController::_standUpForce)
        .Field("_fallDuration", &CharacterRagdollController::_fallDuration)
        .Field("_mainBody", &CharacterRagdollController::_mainBody)
        .Field("_turnAroundDelay", &CharacterRagdollController::_turnAroundDelay)
        .Field("_clinchDistance", &CharacterRagdollController::_clinchDistance)
        .Field("_clinchSeconds", &CharacterRagdollController::_clinchSeconds)
        .Field("_clinchPushApart", &CharacterRagdollController::_clinchPushApart)
        .Field("_armSwing", &CharacterRagdollController::_armSwing)
        .Field("_headLookRate", &CharacterRagdollController::_headLookRate);
}

namespace {
// The unlimited force lets the spring and damper alone decide how hard the joint pulls.
engine::JointDrive Drive(float spring, float damper) {
    engine::JointDrive d;
    d.positionSpring = spring;
    d.positionDamper = damper;
    d.maximumForce = std::numeric_limits<float>::infinity();
    return d;
}
// Accepts a null joint, because list entries beyond the twelve checked parts may lack one.
void SetDrives(engine::ConfigurableJoint* joint, const engine::JointDrive& x, const engine::JointDrive& yz) {
    if (!joint) return;
    joint->SetAngularXDrive(x);
    joint->SetAngularYZDrive(yz);
}
// Changes the raw x component of the quaternion, not an angle, and does not normalise it here.
// Repeated calls add up, so something else must bring the target back, as ReturnLeg does for the
// legs.
void AddTargetX(engine::ConfigurableJoint* joint, float amount) {
    if (!joint) return;
    glm::quat q = joint->GetTargetRotation();
    q.x += amount;
    joint->SetTargetRotation(q);
}
} // namespace

// The index is not range-checked. Callers pass 0 to 11 after HasParts has held, and Initialize has
// by then proved that these slots have a joint and a body, so they use the result without a null
// test.
engine::ConfigurableJoint* CharacterRagdollController::JointOf(int index) const {
    CharacterPartEntity* part = _jointParts[static_cast<size_t>(index)];
    return part ? part->ConfigurableJoint() : nullptr;
}

engine::Rigidbody* CharacterRagdollController::BodyOf(int index) const {
    CharacterPartEntity* part = _jointParts[static_cast<size_t>(index)];
    return part ? part->Rigidbody() : nullptr;
}

// Relative to the part's parent, which is what lets Balance and LegsMoving compare parts along the
// fighter's own z wherever it stands or faces.
glm::vec3 CharacterRagdollController::LocalOf(int index) const {
    CharacterPartEntity* part = _jointParts[static_cast<size_t>(index)];
    return part ? part->GetTransform()->GetLocalPosition() : glm::vec3(0.0f);
}

// Reports the outcome of Initialize and does not look at the list again, so _jointParts must not
// shrink or lose entries afterwards.
bool CharacterRagdollController::HasParts() const { return _initialized; }

// Checks the list itself instead of relying on HasParts, so it can be called before Initialize.
engine::Transform* CharacterRagdollController::Root() const {
    if (_jointParts.empty() || !_jointParts[0]) return nullptr;
    engine::ConfigurableJoint* joint = _jointParts[0]->ConfigurableJoint();
    return joint ? joint->GetTransform() : _jointParts[0]->GetTransform();
}

// Nothing is changed until every one of the twelve parts has passed the check, so a refused body
// has no ignored collisions, subscriptions or saved pose.
void CharacterRagdollController::Initialize() {
    std::string where = "Fighter " + GetSceneObject()->GetName() + ": CharacterRagdollController.";
    bool complete = _jointParts.size() >= JointPartsCount;
    // Stops at the first bad slot: with slots 3 and 7 empty, only 3 is logged. A list that is too
    // short skips the loop, which also keeps the index in range.
    for (size_t i = 0; complete && i < JointPartsCount; ++i)
        if (!_jointParts[i] || !_jointParts[i]->Rigidbody() || !_jointParts[i]->ConfigurableJoint()) {
            engine::Log::Error(where + "_jointParts[" + std::to_string(i) + "] has no part with a rigid body and a joint");
            complete = false;
        }
    if (_jointParts.size() < JointPartsCount)
        engine::Log::Error(where + "_jointParts has " + std::to_string(_jointParts.size()) + " parts; the balance needs " +
                           std::to_string(JointPartsCount));
    if (!complete) return; // an incomplete body stays a passive ragdoll

    // Pairs every collider of a with only the first one of b. The empty test is needed because
    // front() on an empty list is undefined.
    auto ignore = [](CharacterPartEntity* a, CharacterPartEntity* b) {
        if (b->Colliders().empty()) return;
        for (engine::Collider* c : a->Colliders()) engine::Physics::IgnoreCollision(c, b->Colliders().front(), true);
    };
    // Lets parts 10 and 11 pass through the upper legs, parts 4 and 7, instead of catching on them
    // while the legs swing.
    ignore(_jointParts[10], _jointParts[4]);
    ignore(_jointParts[11], _jointParts[7]);

    // Taken before any step has run, because StepLeg adds to these same targets and ReturnLeg
    // needs the untouched pose to blend back to.
    _startLegR1 = JointOf(4)->GetTargetRotation();
    _startLegR2 = JointOf(5)->GetTargetRotation();
    _startLegL1 = JointOf(7)->GetTargetRotation();
    _startLegL2 = JointOf(8)->GetTargetRotation();

    _spring0 = Drive(0, 0);
    _spring300 = Drive(300, 100);
    _spring320 = Drive(320, 0);
    _spring1000 = Drive(1000, 0);
    _spring100 = Drive(100, 0);
    _killedDrive = Drive(25, 0);

    // Sized to the whole list and not to twelve, so that an optional head at index 12 has a saved
    // pose as well.
    _partSavedInfos.assign(_jointParts.size(), AprPartSavedInfo{});
    _rifleSavedInfos.assign(_rifleParts.size(), AprPartSavedInfo{});

    if (!_mainBody) _mainBody = BodyOf(0);
    // With None the bodies keep the constraints they already have; they are not cleared.
    if (_constraints != engine::RigidbodyConstraints::None) {
        BodyOf(0)->SetConstraints(WorldConstraints());
        BodyOf(1)->SetConstraints(WorldConstraints());
    }

    if (_character) {
        // Remembered separately because _character is public and may be reassigned; Dispose must
        // unsubscribe from the one used here.
        _subscribedCharacter = _character;
        // Removing before adding keeps a second Initialize from subscribing the same handler
        // twice.
        _character->OnRifleWeaponChanged().Remove(this, &CharacterRagdollController::CharacterBaseOnOnRifleWeaponChanged);
        _character->OnRifleWeaponChanged().Add(this, &CharacterRagdollController::CharacterBaseOnOnRifleWeaponChanged);
        if (HealthComponent* health = _character->HealthComponent()) {
            health->OnDamage().Remove(this, &CharacterRagdollController::HealthComponentOnOnDamage);
            health->OnDamage().Add(this, &CharacterRagdollController::HealthComponentOnOnDamage);
        }
    }
    // Must be set before the next call, which returns early without it and would leave the saved
    // pose at its identity defaults.
    _initialized = true;
    SwitchAvailability(false, true);
}

// Chooses by the larger horizontal component of the facing. Facing (0, 0, 1) returns the flags as
// given; facing (1, 0, 0) turns FreezeRotationZ into FreezeRotationX. Only absolute values count,
// so a half turn gives the same flags, and an exact diagonal counts as facing along z.
engine::RigidbodyConstraints CharacterRagdollController::WorldConstraints() const {
    using C = engine::RigidbodyConstraints;
    // The facing comes from the parent, since the part itself tilts with the physics. Without a
    // part or parent, +z is assumed and the flags stay as given.
    engine::Transform* part = _jointParts.empty() || !_jointParts[0] ? nullptr : _jointParts[0]->GetTransform();
    engine::Transform* fighter = part ? part->GetParent() : nullptr;
    glm::vec3 forward = fighter ? fighter->Forward() : glm::vec3(0, 0, 1);
    if (std::abs(forward.x) <= std::abs(forward.z)) return _constraints;
    // Facing along x: the fighter's roll is about the world's x axis.
    auto swapped = [&](C x, C z) { return (HasFlags(_constraints, x) ? z : C::None) | (HasFlags(_constraints, z) ? x : C::None); };
    // The y axis is the same in both frames, so its flags are carried over without a swap.
    C kept = _constraints & (C::FreezePositionY | C::FreezeRotationY);
    return kept | swapped(C::FreezePositionX, C::FreezePositionZ) | swapped(C::FreezeRotationX, C::FreezeRotationZ);
}

// The subscribed character is dereferenced here, so it must still be alive. Clearing the pointer
// makes a second call skip the unsubscribing.
void CharacterRagdollController::Dispose() {
    if (_subscribedCharacter) {
        _subscribedCharacter->OnRifleWeaponChanged().Remove(this, &CharacterRagdollController::CharacterBaseOnOnRifleWeaponChanged);
        if (HealthComponent* health = _subscribedCharacter->HealthComponent())
            health->OnDamage().Remove(this, &CharacterRagdollController::HealthComponentOnOnDamage);
        _subscribedCharacter = nullptr;
    }
    CancelRecovery();
}

// The delayed recovery captures this object, so it must not fire once the component is gone.
void CharacterRagdollController::OnDestroy() { CancelRecovery(); }

// The handle is cleared even when there is no DelayManager, so a later call finds nothing to stop.
void CharacterRagdollController::CancelRecovery() {
    if (_standUpRoutine && DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_standUpRoutine);
    _standUpRoutine = {};
}

void CharacterRagdollController::Kill() {
    // Set first, so that from here on no recovery or pose change can give the joints their saved
    // drives again.
    _isKilled = true;
    // Frees only the body part; the root part keeps its frozen axes.
    if (HasParts()) BodyOf(1)->SetConstraints(engine::RigidbodyConstraints::None);
    // A knock-out that would end after death must not stand the body up again.
    CancelRecovery();
    SetActiveRagdoll(true, false);
    SetEnabled(false);
}

// Going limp changes drives only, while recovering writes back targets as well. With isStandUp
// false a recovery that is already pending is left running, which is why Kill cancels it before
// calling this.
void CharacterRagdollController::SetActiveRagdoll(bool isActive, bool isStandUp) {
    if (!HasParts()) return;
    if (isActive) {
        _isRagdollActive = true;
        for (CharacterPartEntity* part : _jointParts)
            if (part) SetDrives(part->ConfigurableJoint(), _killedDrive, _killedDrive);
        if (isStandUp) {
            // Only the latest hit counts: with _fallDuration 1, hits at 0 and 0.6 seconds bring
            // the recovery at 1.6, not at 1.
            CancelRecovery();
            _standUpRoutine = DelayManager::Instance()->ExecuteInTime(_fallDuration, [this] {
                // The routine is firing now, so its handle is dropped before the recovery, and a
                // later cancel does not try to stop a finished one.
                _standUpRoutine = {};
                SetActiveRagdoll(false, false);
            });
        }
        return;
    }
    if (_isKilled) return; // dead stays limp
    _isRagdollActive = false;
    for (size_t i = 0; i < _jointParts.size() && i < _partSavedInfos.size(); ++i) {
        engine::ConfigurableJoint* joint = _jointParts[i] ? _jointParts[i]->ConfigurableJoint() : nullptr;
        if (!joint) continue;
        joint->SetTargetRotation(_partSavedInfos[i].TargetRotation);
        SetDrives(joint, _partSavedInfos[i].AngularXDrive, _partSavedInfos[i].AngularYZDrive);
    }
}

// Saving and restoring use the same array as the knock-out recovery. A save takes whatever the
// joints hold at that moment, limp drives included, so save before the pose is disturbed.
void CharacterRagdollController::SwitchAvailability(bool isAvailable, bool shouldChangeEnabling) {
    if (shouldChangeEnabling) _isEnabled = isAvailable;
    if (!HasParts()) return;
    // A corpse keeps its limp drives whoever asks for the saved pose.
    if (isAvailable && _isKilled) return;
    for (size_t i = 0; i < _jointParts.size() && i < _partSavedInfos.size(); ++i) {
        engine::ConfigurableJoint* joint = _jointParts[i] ? _jointParts[i]->ConfigurableJoint() : nullptr;
        if (!joint) continue;
        AprPartSavedInfo& saved = _partSavedInfos[i];
        if (isAvailable) {
            joint->SetTargetRotation(saved.TargetRotation);
            SetDrives(joint, saved.AngularXDrive, saved.AngularYZDrive);
        } else {
            saved.TargetRotation = joint->GetTargetRotation();
            saved.AngularXDrive = joint->GetAngularXDrive();
            saved.AngularYZDrive = joint->GetAngularYZDrive();
        }
    }
}

// Changes drives and never targets. A joint can be in both lists, as joint parts 2 and 10 are, so
// both saved copies are updated; otherwise putting the rifle away would bring the old drives back.
void CharacterRagdollController::SetDesignerDrives(engine::ConfigurableJoint* joint, const engine::JointDrive& x,
                                                   const engine::JointDrive& yz) {
    if (!joint) return;
    bool jointPart = false;
    for (size_t i = 0; i < _jointParts.size() && i < _partSavedInfos.size(); ++i)
        if (_jointParts[i] && _jointParts[i]->ConfigurableJoint() == joint) {
            _partSavedInfos[i].AngularXDrive = x;
            _partSavedInfos[i].AngularYZDrive = yz;
            jointPart = true;
        }
    for (size_t i = 0; i < _rifleParts.size() && i < _rifleSavedInfos.size(); ++i)
        if (_rifleParts[i] && _rifleParts[i]->ConfigurableJoint() == joint) {
            _rifleSavedInfos[i].AngularXDrive = x;
            _rifleSavedInfos[i].AngularYZDrive = yz;
        }
    // Limp drives stay until the recovery, which brings the new ones.
    if (jointPart && (_isRagdollActive || _isKilled)) return;
    SetDrives(joint, x, yz);
}

// Reads the saved drives, so during a knock-out it reports what the joint will return to and not
// the limp spring of 25. A null joint gives default drives.
std::pair<engine::JointDrive, engine::JointDrive> CharacterRagdollController::DesignerDrives(const engine::ConfigurableJoint* joint) const {
    for (size_t i = 0; i < _jointParts.size() && i < _partSavedInfos.size(); ++i)
        if (_jointParts[i] && _jointParts[i]->ConfigurableJoint() == joint)
            return {_partSavedInfos[i].AngularXDrive, _partSavedInfos[i].AngularYZDrive};
    if (!joint) return {};
    return {joint->GetAngularXDrive(), joint->GetAngularYZDrive()};
}

void CharacterRagdollController::SwitchPartsAvailability(CharacterPartType type, bool isAvailable) {
    for (CharacterPartEntity* part : _jointParts)
        if (part && HasAnyPart(part->PartType(), type)) part->CanSendCollisions = isAvailable;
}

// No time step is applied here, so a caller that steers continuously has to scale the direction
// itself: at 60 calls a second, a direction of length 1/60 gives 300 / 60 = 5 N*s per call.
void CharacterRagdollController::IdleForce(const glm::vec3& direction) { AddForce(direction * _idleForce); }

void CharacterRagdollController::StandUpForce(const glm::vec3& direction) {
    // _fall is the result of the last balance pass, and it keeps that value while a knock-out
    // suspends the passes.
    if (_fall) AddForce(direction * _standUpForce);
}

void CharacterRagdollController::AddForce(const glm::vec3& force) {
    if (_mainBody) _mainBody->AddForce(force, engine::ForceMode::Impulse);
}

void CharacterRagdollController::AddForce(engine::Rigidbody* damagedRigidBody, const glm::vec3& force) {
    if (damagedRigidBody) damagedRigidBody->AddForce(force, engine::ForceMode::Impulse);
}

// ---------------------------------------------------------------- every frame

void CharacterRagdollController::ComputeCenterOfMass() {
    // The mean of the joint positions weighted by body mass: 3 kg at height 1 and 1 kg at height 2
    // give (3 + 2) / 4 = 1.25. Parts are used without null tests, so callers check HasParts first.
    glm::vec3 sum(0.0f);
    float mass = 0;
    for (int i = 0; i < JointPartsCount; ++i) {
        float m = BodyOf(i)->GetMass();
        sum += JointOf(i)->GetTransform()->GetPosition() * m;
        mass += m;
    }
    // Bodies without any mass give the origin instead of a division by zero.
    _com = mass > 0 ? sum / mass : glm::vec3(0.0f);
    if (_comPoint) _comPoint->SetPosition(_com);
}

void CharacterRagdollController::Update() {
    // Keeps the point current for readers between physics steps and during a knock-out, when no
    // balance pass refreshes it.
    if (HasParts()) ComputeCenterOfMass();
}

void CharacterRagdollController::BalancePass() {
    // Comes first because the reset below depends on the walk flags it sets.
    Balance();
    // The centre of mass is between the feet: the gait is dropped and both start flags are
    // released, so the next loss of balance may choose its first foot afresh.
    if (!_walkF && !_walkB) {
        _stepR = _stepL = false;
        _stepTimeR = _stepTimeL = 0;
        _flagLegR = _flagLegL = false;
        LeanRoot(0);
    }
    if (_mainBody) {
        glm::vec3 v = _mainBody->GetVelocity();
        // Any downward speed is replaced, not just limited: with _yDownVelocity 1, both -0.01 and
        // -9 become -1. Upward motion is left alone.
        if (v.y < 0) {
            v.y = -_yDownVelocity;
            _mainBody->SetVelocity(v);
        }
    }
}

// Covers only a fraction of the remaining way per call, so a lean builds up over several passes: a
// rate of 6 with a fixed step of 0.02 gives 0.12.
void CharacterRagdollController::LeanRoot(float x) {
    engine::ConfigurableJoint* root = JointOf(0);
    glm::quat current = root->GetTargetRotation();
    root->SetTargetRotation(engine::Math::NLerp(current, QuaternionUtils::SetX(current, x),
                                                _speedOfRotateToNormal * engine::Time::FixedDeltaTime()));
}

void CharacterRagdollController::Balance() {
    // The feet are measured in local z, so _comPoint is read locally too. The fallback is a world
    // z, which matches the feet only for an unturned fighter root at world z 0.
    float c = _comPoint ? _comPoint->GetLocalPosition().z : _com.z;
    float r = LocalOf(6).z;
    float l = LocalOf(9).z;
    // Beyond both feet means a step is needed: with feet at 0.2 and 0.3, a centre at 0.1 walks
    // back, 0.4 walks forwards, and 0.25 does neither. Both flags can never be true together.
    if (c < r && c < l) {
        _walkB = true;
        LeanRoot(-0.1f);
    } else {
        _walkB = false;
    }
    if (c > r && c > l) {
        _walkF = true;
        LeanRoot(0);
    } else {
        _walkF = false;
    }
    // Leaning back is allowed 0.2 more than leaning forwards. With feet at 0 and 0.1 and a factor
    // of 0.3, the body counts as falling above 0.4 or below -0.5.
    _falling = (c > r + _fallFactor && c > l + _fallFactor) ||
               (c < r - (_fallFactor + 0.2f) && c < l - (_fallFactor + 0.2f));
    engine::ConfigurableJoint* body = JointOf(1);
    if (_falling) {
        // The joint goes slack while the legs take steps five times as large to catch the body.
        SetDrives(body, _spring0, _spring0);
        _legsHeight = 5;
    } else {
        SetDrives(body, _spring1000, _spring300);
        _legsHeight = 1;
    }
    // Compares heights, not tilt: with part 0 at 1.0, part 1 at 0.7 is upright and at 0.9 has
    // fallen. This comes after the block above so that its zero drives replace the standing ones.
    _fall = LocalOf(1).y >= LocalOf(0).y - 0.2f;
    if (_fall) {
        SetDrives(body, _spring0, _spring0);
        StandUp();
    }
}

// Works one arm while the body is down, in the direction of the lost balance; with the centre of
// mass between the feet it does nothing. The limit is tested before adding, so the last increment
// may pass it.
void CharacterRagdollController::StandUp() {
    engine::ConfigurableJoint* arm = JointOf(3);
    if (_walkF) {
        SetDrives(arm, _spring320, _spring320);
        // Balance has already blended the root towards 0 in this pass, so this second blend acts
        // on top of that one.
        LeanRoot(-0.1f);
        if (arm->GetTargetRotation().x < 1.7f) AddTargetX(arm, 0.07f);
    }
    if (_walkB) {
        SetDrives(arm, _spring320, _spring320);
        if (arm->GetTargetRotation().x > -1.7f) AddTargetX(arm, -0.09f);
    }
}

// ---------------------------------------------------------------- every physics step

void CharacterRagdollController::FixedUpdate() {
    // Everything below uses the joint parts without null tests and relies on this check.
    if (!HasParts()) return;
    // The balance runs with the physics it steers, at its tuned cadence of
    // kBalanceRate passes a real second laid over the steps as a 60 Hz
    // display would lay them, so the display's own rate has no say in it
    // (fighters drifted at 20 or 144 frames a second).
    const float scale = engine::Time::TimeScale();
    // Dividing by the scale turns game time into real time: a step of 0.02 at scale 0.5 adds 0.04,
    // so slow motion gets more passes per step. At scale 0 the clock stands still and nothing is
    // divided.
    if (scale > 0) _balanceClock += engine::Time::FixedDeltaTime() / scale;
    // Passes due: the ticks n / kBalanceRate (n >= 1) before this step's end;
    // those sit at least a fifth of a tick from any step's end.
    const long long due = static_cast<long long>(std::ceil(_balanceClock * kBalanceRate - 1e-3)) - 1;
    // Passes are counted off even while limp, so a recovery is not followed by a burst of the
    // missed ones.
    for (; _balancePasses < due; ++_balancePasses)
        if (!_isRagdollActive) {
            ComputeCenterOfMass();
            BalancePass();
        }
    FaceLookTarget(engine::Time::DeltaTime());
    PushApartFromClinch(engine::Time::DeltaTime());
    // Follows the balance, whose walk flags it reads, and precedes SwingArms, which reads the step
    // flags set here.
    LegsMoving();
    SwingArms(engine::Time::DeltaTime());
    LookAtTarget(engine::Time::DeltaTime());
}

// With no step in progress the swing is 0 and the arms ease back to rest. The early returns leave
// the targets untouched for whatever holds the arms.
void CharacterRagdollController::SwingArms(float dt) {
    if (_armSwing <= 0 || _isRagdollActive || _isKilled || _fall) return;
    if (_character && _character->IsRifle()) return;
    // The attack clip owns the arms while it plays.
    if (CharacterAttackController* attack = _character ? CharacterCombat::AttackController(_character) : nullptr)
        if (attack->IsAttacking()) return;
    // A right step forwards brings the left arm forwards; a step back, back.
    float swing = 0;
    // With _armSwing 0.2, a right step forwards gives 0.2, so the right arm aims at rest - 0.2 and
    // the left at rest + 0.2. A left step or walking backwards flips the sign, and both together
    // cancel out.
    if (!_falling && (_walkF || _walkB)) swing = (_stepR ? 1.0f : _stepL ? -1.0f : 0.0f) * (_walkF ? 1.0f : -1.0f) * _armSwing;
    const int arms[2] = {2, 3};     // right, left upper arm
    const float side[2] = {-1, 1};  // the right arm goes back with a right step
    for (int i = 0; i < 2; ++i) {
        engine::ConfigurableJoint* arm = JointOf(arms[i]);
        // The swing is measured from the saved pose and not from the current target, so it cannot
        // pile up from step to step.
        const glm::quat rest = _partSavedInfos[static_cast<size_t>(arms[i])].TargetRotation;
        glm::quat want = rest;
        want.x += side[i] * swing;
        // Moves 0.16 of the way at a dt of 0.02; the cap stops a dt above 0.125 from overshooting.
        arm->SetTargetRotation(engine::Math::NLerp(arm->GetTargetRotation(), want, std::min(1.0f, 8 * dt)));
    }
}

void CharacterRagdollController::LookAtTarget(float dt) {
    constexpr size_t kHead = 12;
    // The head has its own size and null checks because Initialize only vouches for parts 0 to 11.
    if (_headLookRate <= 0 || !LookTarget || _isRagdollActive || _isKilled || _jointParts.size() <= kHead || !_jointParts[kHead]) return;
    engine::ConfigurableJoint* neck = _jointParts[kHead]->ConfigurableJoint();
    if (!neck) return;
    // The opponent's head sits about 0.4 m above its centre point.
    glm::vec3 eye = _jointParts[kHead]->GetTransform()->GetPosition();
    glm::vec3 to = LookTarget->GetPosition() + glm::vec3(0, 0.4f, 0) - eye;
    // The floor of 0.3 on the horizontal distance keeps the pitch moderate when the target is
    // almost straight above or below.
    float pitch = std::atan2(to.y, std::max(0.3f, std::hypot(to.x, to.z)));
    pitch = std::clamp(pitch, -0.6f, 0.6f);
    // A nod is a turn about the neck's x axis; +x tips the head back.
    glm::quat want = _partSavedInfos[kHead].TargetRotation;
    // The sine of half the angle is the x of a turn about x, so adding it to a rest pose near
    // identity nods by about the pitch. A target 0.3 higher and 1 away gives a pitch of 0.29 and
    // adds 0.145.
    want.x += std::sin(pitch / 2);
    neck->SetTargetRotation(engine::Math::NLerp(neck->GetTargetRotation(), want, std::min(1.0f, _headLookRate * dt)));
}

void CharacterRagdollController::PushApartFromClinch(float dt) {
    engine::Transform* root = Root();
    glm::vec3 away = LookTarget && root ? root->GetPosition() - LookTarget->GetPosition() : glm::vec3(0.0f);
    away.y = 0;
    // Only a fighter on its feet shoves; a limp one is just held.
    bool clinched = LookTarget && root && _clinchDistance > 0 && !_isRagdollActive && !_isKilled &&
                    glm::length(away) < _clinchDistance;
    // Any break starts the count again, so only an uninterrupted clinch leads to a shove.
    if (!clinched) {
        _clinchTime = 0;
        return;
    }
    _clinchTime += dt;
    if (_clinchTime < _clinchSeconds) return;
    // Straight back along its own line when the two stand on top of each other.
    glm::vec3 back = -glm::vec3(root->Forward().x, 0, root->Forward().z);
    // The length tests avoid normalising a zero vector. If the facing has no horizontal part
    // either, the direction stays near zero and hardly any push results.
    glm::vec3 direction = glm::length(away) > 1e-3f ? glm::normalize(away) : glm::length(back) > 1e-3f ? glm::normalize(back) : back;
    AddForce(direction * _clinchPushApart);
    // Starts a new wait, so fighters that stay pressed together are shoved once per _clinchSeconds
    // and not on every step.
    _clinchTime = 0;
    ++_clinchPushes;
}

void CharacterRagdollController::FaceLookTarget(float dt) {
    engine::Transform* root = Root();
    bool canTurn = LookTarget && root && _turnAroundDelay >= 0 && !_isRagdollActive && !_isKilled && !_fall;
    glm::vec3 to = canTurn ? LookTarget->GetPosition() - root->GetPosition() : glm::vec3(0.0f);
    // The parent's facing is preferred because the root part leans and sways. The zero vectors
    // only stand in where canTurn is false, and the test below then returns before they matter.
    glm::vec3 forward = canTurn ? root->GetParent() ? root->GetParent()->Forward() : root->Forward() : glm::vec3(0.0f);
    // Behind the plane of its facing by more than a hand's width: a target
    // beside the fighter is still in front for a fighter that only steps along its line.
    if (!canTurn || glm::dot(glm::vec3(forward.x, 0, forward.z), glm::vec3(to.x, 0, to.z)) > -0.1f) {
        _lookBehindTime = 0;
        return;
    }
    _lookBehindTime += dt;
    if (_lookBehindTime >= _turnAroundDelay) TurnAround();
}

// Uses part 0 without a check, so it relies on FixedUpdate having tested HasParts.
void CharacterRagdollController::TurnAround() {
    engine::Transform* fighter = _jointParts[0]->GetTransform()->GetParent();
    if (!fighter) return;
    // Half a turn about the upright through the centre of mass: the whole
    // body and the frame the balance measures in turn together, so the pose,
    // the step in progress and the line the fighter walks on are kept; the
    // frozen axes (yaw, roll along the line) stay the same world axes.
    const glm::quat turn = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
    // Taking the height from the fighter keeps it at its level. In plan the body turns in place:
    // with the centre of mass at x 2 and the fighter root at x 1, the root ends up at x 3.
    const glm::vec3 pivot(_com.x, fighter->GetPosition().y, _com.z);
    fighter->SetPositionAndRotation(pivot + turn * (fighter->GetPosition() - pivot), glm::normalize(turn * fighter->GetRotation()));
    // The upper body's joint to the world holds the turned pose from now on.
    JointOf(0)->TurnRest(turn, pivot);
    if (_constraints != engine::RigidbodyConstraints::None) {
        BodyOf(0)->SetConstraints(WorldConstraints());
        BodyOf(1)->SetConstraints(WorldConstraints());
    }
    ComputeCenterOfMass();
    _lookBehindTime = 0;
    ++_turnsAround;
}

// The amounts are added per call and not scaled by time, so the size of a step depends on the
// physics rate. Forwards at _legsHeight 1 they are 0.07 for the upper leg, -0.08 for the lower and
// -0.01 for the other leg; at 5 they are 0.35, -0.4 and -0.05. Backwards, the stepping upper leg
// gets no change of its own.
void CharacterRagdollController::StepLeg(bool forwards, int up, int low, int other) {
    if (forwards) {
        AddTargetX(JointOf(up), 0.07f * _legsHeight);
        AddTargetX(JointOf(low), -0.04f * 2 * _legsHeight);
        AddTargetX(JointOf(other), -0.02f * 0.5f * _legsHeight);
    } else {
        AddTargetX(JointOf(low), -0.06f * 2 * _legsHeight);
        AddTargetX(JointOf(other), 0.02f * 0.5f * _legsHeight);
    }
}

// Undoes what StepLeg has added. At a dt of 0.02 the upper leg covers 0.16 of the way back and the
// lower leg 0.34, so the knee recovers sooner than the hip.
void CharacterRagdollController::ReturnLeg(int up, int low, const glm::quat& restUp, const glm::quat& restLow) {
    float dt = engine::Time::DeltaTime();
    engine::ConfigurableJoint* upper = JointOf(up);
    engine::ConfigurableJoint* lower = JointOf(low);
    upper->SetTargetRotation(engine::Math::NLerp(upper->GetTargetRotation(), restUp, 8 * dt));
    lower->SetTargetRotation(engine::Math::NLerp(lower->GetTargetRotation(), restLow, 17 * dt));
}

void CharacterRagdollController::LegsMoving() {
    float dt = engine::Time::DeltaTime();
    float r = LocalOf(6).z;
    float l = LocalOf(9).z;
    // The rear foot steps first when walking forwards, the front one when walking back.
    if (_walkF) {
        // Both start flags are set together, so the feet's positions choose only the first step;
        // after that the legs hand over to each other until BalancePass clears the flags. Feet
        // exactly level start nothing.
        if (r < l && !_stepL && !_flagLegR) _stepR = _flagLegR = _flagLegL = true;
        if (r > l && !_stepR && !_flagLegL) _stepL = _flagLegL = _flagLegR = true;
    }
    if (_walkB) {
        if (r > l && !_stepL && !_flagLegR) _stepR = _flagLegR = _flagLegL = true;
        if (r < l && !_stepR && !_flagLegL) _stepL = _flagLegL = _flagLegR = true;
    }

    if (_stepR) {
        _stepTimeR += dt;
        if (_walkF) StepLeg(true, 4, 5, 7);
        if (_walkB) StepLeg(false, 4, 5, 7);
        if (_stepTimeR > _timeStep) {
            _stepTimeR = 0;
            _stepR = false;
            // The left block below sees this in the same call, so the left leg starts at once. The
            // handover to the right leg takes effect on the next call.
            if (_walkF || _walkB) _stepL = true;
        }
    } else {
        ReturnLeg(4, 5, _startLegR1, _startLegR2);
    }

    if (_stepL) {
        _stepTimeL += dt;
        if (_walkF) StepLeg(true, 7, 8, 4);
        if (_walkB) StepLeg(false, 7, 8, 4);
        if (_stepTimeL > _timeStep) {
            _stepTimeL = 0;
            _stepL = false;
            if (_walkF || _walkB) _stepR = true;
        }
    } else {
        // While the right leg steps, this blend also works against the small nudge StepLeg gives
        // the left upper leg.
        ReturnLeg(7, 8, _startLegL1, _startLegL2);
    }
}

// ---------------------------------------------------------------- events

void CharacterRagdollController::HealthComponentOnOnDamage(const DamageInfo& info) {
    // Without a character the threshold is infinite, so no finite hit knocks the body out. A hit
    // exactly at the threshold does.
    float minForce = _character ? _character->MinForce() : std::numeric_limits<float>::infinity();
    if (info.Strength() >= minForce) SetActiveRagdoll(true, true);
}

// Taking the rifle saves the arm joints and putting it away writes them back, so the two calls
// must alternate: a second true in a row would save the rifle pose as the one to return to.
void CharacterRagdollController::CharacterBaseOnOnRifleWeaponChanged(bool isRifle) {
    if (!HasParts()) return;
    for (size_t i = 0; i < _rifleParts.size() && i < _rifleSavedInfos.size(); ++i) {
        engine::ConfigurableJoint* joint = _rifleParts[i] ? _rifleParts[i]->ConfigurableJoint() : nullptr;
        if (!joint) continue;
        AprPartSavedInfo& saved = _rifleSavedInfos[i];
        if (isRifle) {
            saved.TargetRotation = joint->GetTargetRotation();
            saved.AngularXDrive = joint->GetAngularXDrive();
            saved.AngularYZDrive = joint->GetAngularYZDrive();
        } else {
            joint->SetTargetRotation(saved.TargetRotation);
            SetDrives(joint, saved.AngularXDrive, saved.AngularYZDrive);
        }
    }
    // Both arm slots are indexed below, so a shorter list stops here, after its joints have been
    // saved.
    if (!isRifle || _rifleParts.size() < 2) return;
    // The arm pose is written into the saved pose too, so that the end of an
    // attack or of a knock-out comes back to it rather than to the rest pose.
    const float poseX[2] = {0.5f, 0.2f};
    // Rifle part 0 is taken to be joint part 2 and rifle part 1 joint part 10; the two lists must
    // be filled to match, or the pose is saved under the wrong joint.
    const size_t savedIndex[2] = {2, 10};
    for (size_t i = 0; i < 2; ++i) {
        engine::ConfigurableJoint* joint = _rifleParts[i] ? _rifleParts[i]->ConfigurableJoint() : nullptr;
        if (!joint) continue;
        joint->SetTargetRotation(QuaternionUtils::SetX(joint->GetTargetRotation(), poseX[i]));
        SetDrives(joint, _spring100, _spring100);
        AprPartSavedInfo& saved = _partSavedInfos[savedIndex[i]];
        // Read back from the joint after the changes above, so the order matters: saving earlier
        // would store the pose without the rifle.
        saved.TargetRotation = joint->GetTargetRotation();
        saved.AngularXDrive = joint->GetAngularXDrive();
        saved.AngularYZDrive = joint->GetAngularYZDrive();
    }
}
