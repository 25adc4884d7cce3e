/*
 * Runs a fighter's life from set-up to death by driving its components and relaying its attack,
 * rifle and death events. Initialize reads the knock-out threshold, sets the components up, puts
 * on the chosen skin and then subscribes to the health component's kill and the level's finish. A
 * kill comes back through that subscription: the living objects are switched, Dispose runs, and
 * listeners are told last. Dispose also ends both subscriptions, so a dead fighter no longer
 * reacts to the level's finish. Component references may be empty and are tested before use.
 */
#include "combat/characters/CharacterBase.h"

#include "combat/characters/AutoDamageController.h"
#include "combat/characters/CharacterCoutryUi.h"
#include "combat/characters/CharacterImplementation.h"
#include "combat/characters/CharacterInfoController.h"
#include "combat/characters/FaceController.h"
#include "combat/characters/HealthComponent.h"
#include "combat/characters/IDuelLevel.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "core/pools/EffectComponents.h"
#include "levels/lifecycle/CommonLevel.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "meta/skins/CharacterObjectsSkinController.h"
#include "meta/skins/CharacterSkinController.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <string>

ENGINE_REGISTER(CharacterBase)

void CharacterBase::Reflect(engine::Reflector<CharacterBase>& r) {
    r.Field("_characterTeam", &CharacterBase::_characterTeam)
        .Field("_aliveSwitcher", &CharacterBase::_aliveSwitcher)
        .Field("_hitEffect", &CharacterBase::_hitEffect)
        .Field("_bloodEffect", &CharacterBase::_bloodEffect)
        .Field("_drippingBloodEffect", &CharacterBase::_drippingBloodEffect)
        .Field("_characterImplementation", &CharacterBase::_characterImplementation)
        .Field("_characterRagdoll", &CharacterBase::_characterRagdoll)
        .Field("_autoDamageController", &CharacterBase::_autoDamageController)
        .Field("_healthComponent", &CharacterBase::_healthComponent)
        .Field("_infoController", &CharacterBase::_infoController)
        .Field("_faceController", &CharacterBase::_faceController)
        .Field("_coutryUi", &CharacterBase::_coutryUi)
        .Field("_skinController", &CharacterBase::_skinController)
        .Field("_objectsSkinController", &CharacterBase::_objectsSkinController);
}

engine::Transform* CharacterBase::CenterPoint() const { return _characterRagdoll ? _characterRagdoll->Root() : nullptr; }

// Dropping the vertical part shortens the vector: a forward of (0.6, 0.8, 0) gives (0.6, 0, 0), of
// length 0.6. A root pointing straight up or down, or a missing one, gives zero, so test the
// length before normalising.
glm::vec3 CharacterBase::CurrentForward() const {
    engine::Transform* center = CenterPoint();
    if (!center) return glm::vec3(0.0f);
    glm::vec3 forward = center->Forward();
    forward.y = 0;
    return forward;
}

// Looked up afresh on each call, so the answer can change once the current level does. Code that
// must return to the same level later has to keep its own reference, as Initialize does.
CommonLevel* CharacterBase::Level() const {
    if (CommonLevel* above = GetComponentInParent<CommonLevel>()) return above;
    return CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->CurrentLevel() : nullptr;
}

// The result is null both without a level and on a level that is no duel; ReadMinForce keeps the
// level itself to tell the two apart in its message.
IDuelLevel* CharacterBase::DuelLevel() const { return dynamic_cast<IDuelLevel*>(Level()); }

float CharacterBase::ReadMinForce() {
    const float none = std::numeric_limits<float>::infinity();
    CommonLevel* level = Level();
    auto* duel = dynamic_cast<IDuelLevel*>(level);
    if (!duel) {
        engine::Log::Error("Fighter " + GetSceneObject()->GetName() + ": " +
                           (level ? "level " + level->GetSceneObject()->GetName() + " is not a duel level"
                                  : std::string("no level above it and no current level")) +
                           "; its hits will not knock out");
        return none;
    }
    // Past this point level cannot be null, since casting a null level would have left duel null
    // as well.
    float minForce = duel->MinForce();
    // A threshold of 0 would make every damage notice, even the zero one of
    // set-up, a knock-out.
    if (!(minForce > 0)) {
        engine::Log::Error("Level " + level->GetSceneObject()->GetName() + ": _minForce is not set (" +
                           std::to_string(minForce) + ", must be > 0); hits will not knock fighters out");
        return none;
    }
    return minForce;
}

// May run again after a Dispose: the skin controllers are set up only the first time, while the
// other components are initialised on each run.
void CharacterBase::Initialize() {
    _minForce = ReadMinForce();
    if (_characterRagdoll) _characterRagdoll->Initialize();
    if (_autoDamageController) _autoDamageController->Initialize();
    // The combat parts (animator, attacks, collisions, move controller) are
    // set up by the fighter's CharacterCombatHub right after this, by its level.
    if (_healthComponent) _healthComponent->Initialize();
    if (_characterImplementation) _characterImplementation->Initialize();
    if (_infoController) _infoController->Initialize();
    if (_faceController) _faceController->Initialize();
    if (!_skinControllersReady) {
        _skinControllersReady = true;
        if (_skinController) _skinController->Initialize();
        if (_objectsSkinController) _objectsSkinController->Initialize();
    }
    // Puts on a look chosen before set-up, when SetSkin could only remember it. The ready flag has
    // to be true by now, or this call would stop short too; with no look chosen it does nothing.
    SetSkin(_objectsSkinInfo);
    if (_healthComponent) {
        // Removing first keeps a single subscription when set-up is repeated; a doubled one would
        // run the death handling twice for one kill.
        _healthComponent->OnKilled().Remove(this, &CharacterBase::HealthComponentOnOnKilled);
        _healthComponent->OnKilled().Add(this, &CharacterBase::HealthComponentOnOnKilled);
    }
    if (CommonLevel* level = Level()) {
        // The token is valid only for the level that issued it, so that level is kept beside it
        // for Dispose.
        _subscribedLevel = level;
        _levelFinishedToken =
            level->OnLevelFinished.AddListener([this](const CommonLevelFinishInfo& info) { CurrentLevelOnOnLevelFinished(info); });
    }
}

// Runs at death and again with the level, so each component's Dispose must bear a second call.
void CharacterBase::Dispose() {
    if (_characterRagdoll) _characterRagdoll->Dispose();
    if (_autoDamageController) _autoDamageController->Dispose();
    if (_healthComponent) _healthComponent->Dispose();
    if (_characterImplementation) _characterImplementation->Dispose();
    if (_infoController) _infoController->Dispose();
    if (_faceController) _faceController->Dispose();
    // Uses the level remembered at set-up, not Level(), which may name another one by now.
    // Clearing the reference below makes a second Dispose skip this step.
    if (CommonLevel* level = _subscribedLevel.Get()) level->OnLevelFinished.RemoveListener(_levelFinishedToken);
    _subscribedLevel = {};
    _levelFinishedToken = 0;
    if (_healthComponent) _healthComponent->OnKilled().Remove(this, &CharacterBase::HealthComponentOnOnKilled);
}

void CharacterBase::SetSkin(const SkinInfo* look) {
    if (!look) return;
    // Stored before the ready test, so a look chosen too early is not lost: Initialize passes it
    // in again.
    _objectsSkinInfo = look;
    if (!_skinControllersReady) return;
    if (_skinController) _skinController->SetSkin(look, false);
    if (_objectsSkinController) _objectsSkinController->SetSkin(look);
}

void CharacterBase::StartMatch() {
    if (_characterImplementation) _characterImplementation->StartMatch();
}

void CharacterBase::Attack() { _onFireEvent.Invoke(); }

void CharacterBase::SwitchRifle(bool isRifle) {
    // Set before the event, so a listener that asks IsRifle already gets the new state.
    _isRifle = isRifle;
    _onRifleWeaponChanged.Invoke(isRifle);
}

void CharacterBase::HealthComponentOnOnKilled() {
    _aliveSwitcher.SwitchActivity(false);
    // Tear-down comes before the announcement, so listeners of OnKilled meet a fighter whose
    // components are already disposed.
    Dispose();
    _onKilled.Invoke(this);
}

void CharacterBase::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo&) {
    if (!_healthComponent || !_healthComponent->IsAlive()) return;
    // Announces the drop only when a rifle is held, which spares listeners a change that did not
    // happen.
    if (_isRifle) SwitchRifle(false);
    // The win dance is the combat hub's: it listens to the same finish.
}
