#pragma once
// The hub of a fighter, on the root of its object tree: it owns the
// fighter's components (set by the designer on the template) and runs their
// set-up, match start, death and tear-down in a fixed order. The level
// calls Initialize, StartMatch and Dispose; Dispose may come twice (at death
// and with the level).
#include "combat/characters/CharacterTeam.h"
#include "core/utils/Event.h"
#include "core/utils/SceneObjectsSwitcher.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

#include <glm/glm.hpp>

#include <limits>

class AutoDamageController;
class CharacterCoutryUi;
class CharacterObjectsSkinController;
class CharacterSkinController;
struct SkinInfo;
class CharacterImplementation;
class CharacterInfoController;
class CharacterRagdollController;
class CommonLevel;
class CommonLevelFinishInfo;
class EffectSpawner;
class FaceController;
class HealthComponent;
class IDuelLevel;
namespace engine {
class Transform;
}

class CharacterBase : public engine::Component {
    ENGINE_TYPE(CharacterBase, engine::Component)
public:
    ::CharacterTeam _characterTeam = ::CharacterTeam::None;
    /// Objects shown only while the fighter lives (and ones shown only once dead).
    SceneObjectsSwitcher _aliveSwitcher;
    /// Effects of an ordinary hit, of a strong or killing hit, and blood that
    /// sticks to a wounded part (may be empty).
    EffectSpawner* _hitEffect = nullptr;
    EffectSpawner* _bloodEffect = nullptr;
    EffectSpawner* _drippingBloodEffect = nullptr;
    ::CharacterImplementation* _characterImplementation = nullptr;
    CharacterRagdollController* _characterRagdoll = nullptr;
    ::AutoDamageController* _autoDamageController = nullptr;
    ::HealthComponent* _healthComponent = nullptr;
    CharacterInfoController* _infoController = nullptr;
    ::FaceController* _faceController = nullptr;
    CharacterCoutryUi* _coutryUi = nullptr;
    /// Put the worn skin on the body parts and hang its accessories (may be empty).
    CharacterSkinController* _skinController = nullptr;
    CharacterObjectsSkinController* _objectsSkinController = nullptr;

    /// Raised by SwitchRifle: the attacks and the arm pose follow it.
    EventSource<bool>& OnRifleWeaponChanged() { return _onRifleWeaponChanged; }
    /// Raised once, when the fighter dies (after its tear-down).
    EventSource<CharacterBase*>& OnKilled() { return _onKilled; }
    /// Raised by Attack: the attack controller starts an attack on it.
    EventSource<>& OnFireEvent() { return _onFireEvent; }

    ::CharacterTeam CharacterTeam() const { return _characterTeam; }
    ::CharacterImplementation* CharacterImplementation() const { return _characterImplementation; }
    CharacterRagdollController* CharacterRagdoll() const { return _characterRagdoll; }
    ::AutoDamageController* AutoDamageController() const { return _autoDamageController; }
    ::HealthComponent* HealthComponent() const { return _healthComponent; }
    CharacterInfoController* InfoController() const { return _infoController; }
    ::FaceController* FaceController() const { return _faceController; }
    CharacterCoutryUi* CoutryUi() const { return _coutryUi; }
    CharacterSkinController* SkinController() const { return _skinController; }
    CharacterObjectsSkinController* ObjectsSkinController() const { return _objectsSkinController; }
    /// The look the fighter wears (its level chose it); nullptr: the template's own.
    const SkinInfo* ObjectsSkinInfo() const { return _objectsSkinInfo; }
    /// Chooses the look; worn at once when the fighter is set up already,
    /// else at Initialize. nullptr keeps what it wears.
    void SetSkin(const SkinInfo* look);
    EffectSpawner* HitEffect() const { return _hitEffect; }
    EffectSpawner* BloodEffect() const { return _bloodEffect; }
    EffectSpawner* DrippingBloodEffect() const { return _drippingBloodEffect; }

    /// The ragdoll's root part: distances, look targets and the camera aim at it.
    engine::Transform* CenterPoint() const;
    /// CenterPoint's forward with no vertical part (not renormalised).
    glm::vec3 CurrentForward() const;

    /// The level the fighter stands in: the first CommonLevel above it, else
    /// the current level; nullptr outside a level.
    CommonLevel* Level() const;
    /// That level as a duel level, or nullptr.
    IDuelLevel* DuelLevel() const;
    /// The duel level's strong-hit threshold as read at set-up; +infinity
    /// (no knock-outs) when there was no duel level or its MinForce was not
    /// set, which set-up reports as an error.
    float MinForce() const { return _minForce; }

    virtual void Initialize();
    virtual void Dispose();
    /// The match starts: the team behaviour starts acting.
    void StartMatch();
    /// Fires an attack (auto attack, bot).
    void Attack();
    /// Announces taking up (true) or dropping (false) the rifle.
    void SwitchRifle(bool isRifle);
    bool IsRifle() const { return _isRifle; }

    static void Reflect(engine::Reflector<CharacterBase>& r);

private:
    void HealthComponentOnOnKilled();
    void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info);
    float ReadMinForce();

    Event<bool> _onRifleWeaponChanged;
    Event<CharacterBase*> _onKilled;
    Event<> _onFireEvent;
    engine::ObjectRef<CommonLevel> _subscribedLevel;
    engine::Signal<const CommonLevelFinishInfo&>::Token _levelFinishedToken = 0;
    float _minForce = std::numeric_limits<float>::infinity();
    bool _isRifle = false;
    const SkinInfo* _objectsSkinInfo = nullptr;
    bool _skinControllersReady = false;
};
