/*
 * Sets up a duel, turns strong hits into a short freeze followed by slow motion, and hands a death
 * to the finish. Initialize() must run before StartLevel(), because it finds the fighters, fits
 * their combat hubs and subscribes to their damage and death events. From then on those events
 * drive the level: damage shakes the camera and bends time, and a death leads to FinishLevel(),
 * through the finish controller if there is one. _characters and _hubs run in parallel, one entry
 * per fighter. Dispose() and OnDestroy() both drop the handlers and any pending time effect.
 */
#include "levels/duel/Level.h"

#include "combat/bots/CharacterCombat.h"
#include "combat/bots/CharacterCombatHub.h"
#include "combat/bots/CharacterCombatSettings.h"
#include "combat/bots/MoveController.h"
#include "combat/camera/CameraController.h"
#include "combat/camera/CameraTargetController.h"
#include "combat/camera/CameraTypes.h"
#include "combat/characters/CharacterBase.h"
#include "combat/characters/EnemyImplementation.h"
#include "combat/characters/HealthComponent.h"
#include "combat/characters/PlayerImplementation.h"
#include "combat/finish/FatalityCharacter.h"
#include "combat/finish/LevelFinishController.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "combat/weapons/SelectionWeaponController.h"
#include "core/time/DelayManager.h"
#include "core/time/TimeManager.h"
#include "core/utils/EventsManager.h"
#include "core/utils/EventKeys.h"
#include "economy/resources/RewardSO.h"
#include "core/save/StatisticsManager.h"
#include "meta/skins/ExampleSkinResourceHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER(Level)

namespace {
// One flag for the whole process, not per level; it gates the key in Update().
bool g_developerMode = false;
}

void Level::SetDeveloperMode(bool enabled) { g_developerMode = enabled; }
bool Level::IsDeveloperMode() { return g_developerMode; }

void Level::Reflect(engine::Reflector<Level>& r) {
    r.Field("_playerCharacter", &Level::_playerCharacter)
        .Field("_cameraTargetController", &Level::_cameraTargetController)
        .Field("_levelFinishController", &Level::_levelFinishController)
        .Field("_selectionWeaponController", &Level::_selectionWeaponController)
        .Field("_playerCombat", &Level::_playerCombat)
        .Field("_enemyCombat", &Level::_enemyCombat)
        .Field("_enemyBot", &Level::_enemyBot)
        .Field("_enemySkin", &Level::_enemySkin)
        .Field("_timeScale", &Level::_timeScale)
        .Field("_duration", &Level::_duration)
        .Field("_minForce", &Level::_minForce)
        .Field("_hitStop", &Level::_hitStop)
        .Field("_hitShakeAmount", &Level::_hitShakeAmount)
        .Field("_hitShakeDuration", &Level::_hitShakeDuration);
}

// Returns the first living fighter of the team, in the order Initialize() found them.
CharacterBase* Level::GetCharacter(CharacterTeam team) const {
    for (CharacterBase* c : _characters)
        if (engine::Object::IsAlive(c) && c->CharacterTeam() == team) return c;
    return nullptr;
}

engine::Transform* Level::PlayerRagdollRoot() const {
    CharacterBase* player = _playerImplementation ? _playerImplementation->Character() : nullptr;
    return player ? player->CenterPoint() : nullptr;
}

engine::Transform* Level::EnemyRagdollRoot() const {
    CharacterBase* enemy = _enemyImplementation ? _enemyImplementation->Character() : nullptr;
    return enemy ? enemy->CenterPoint() : nullptr;
}

// Before a player implementation is known the answer is the +Z axis, so callers get a usable
// direction.
glm::vec3 Level::PlayerForward() const {
    return _playerImplementation ? _playerImplementation->GetTransform()->Forward() : glm::vec3(0, 0, 1);
}

bool Level::IsFightOver() const { return _levelFinishController && _levelFinishController->IsFatality(); }

bool Level::IsShotHeld() const { return _levelFinishController && _levelFinishController->IsSequencePlaying(); }

std::vector<HeldShotFigure> Level::HeldShotFigures() const {
    std::vector<HeldShotFigure> figures;
    // The height scale is made positive, so a figure mirrored by a negative scale still reports a
    // size.
    for (FatalityCharacter* figure : GetComponentsInChildren<FatalityCharacter>())
        figures.push_back({figure->GetTransform()->GetPosition(), std::abs(figure->GetTransform()->GetLossyScale().y)});
    return figures;
}

// A fatality counts as finished although FinishLevel() may not have run yet.
bool Level::IsLevelFinished() const {
    return CommonLevel::IsLevelFinished() || (_levelFinishController && _levelFinishController->IsFatality());
}

void Level::Initialize() {
    CommonLevel::Initialize();
    const std::string& name = GetSceneObject()->GetName();
    if (!(_minForce > 0))
        engine::Log::Error("Level " + name + ": _minForce is " + std::to_string(_minForce) +
                           " (must be > 0); strong hits will not slow time");

    if (_cameraController) {
        _cameraController->Initialize();
        if (_cameraTargetController) _cameraController->SetCurrentTarget(_cameraTargetController->GetTransform());
        _cameraController->SetNewCameraInfo(CameraTypes::Game);
    }

    _characters = GetComponentsInChildren<CharacterBase>(false);
    // The player's behaviour must be known before any fighter is set up: the
    // bot asks the level for the player's fighter when it starts.
    if (!_playerCharacter) {
        engine::Log::Error("Level " + name + ": _playerCharacter is not set; taking the first fighter of team Player");
        _playerCharacter = GetCharacter(CharacterTeam::Player);
    }
    _playerImplementation =
        _playerCharacter ? dynamic_cast<::PlayerImplementation*>(_playerCharacter->CharacterImplementation()) : nullptr;
    if (_playerCharacter && !_playerImplementation)
        engine::Log::Error("Level " + name + ": _playerCharacter " + _playerCharacter->GetSceneObject()->GetName() +
                           " has no PlayerImplementation");
    _enemyImplementation = nullptr;
    _hubs.clear();
    // The skins are set before any fighter is initialized in the loop below.
    DressFighters();
    for (CharacterBase* c : _characters) {
        bool player = c->CharacterTeam() == CharacterTeam::Player;
        const auto& kit = player ? _playerCombat : _enemyCombat;
        // A hub the fighter already carries wins over the level's kit. The bot settings go only to
        // fighters that are not on the player's team.
        CharacterCombatHub* hub = CharacterCombatHub::GetCombatHubOrNull(c);
        if (!hub && kit) hub = CharacterCombatHub::Fit(*c, *kit, player ? nullptr : _enemyBot);
        if (!hub)
            engine::Log::Error("Level " + name + ": " + (player ? "_playerCombat" : "_enemyCombat") + " is not set and fighter " +
                               c->GetSceneObject()->GetName() + " carries no combat components; it cannot fight");
        // A null hub is stored too: StartLevel() and Dispose() use one index for both lists, so
        // skipping it would pair later fighters with the wrong hubs.
        _hubs.push_back(hub);
        c->Initialize();
        if (hub) hub->Initialize();
        c->OnKilled().Add(this, &Level::CharacterBaseOnOnKilled);
        if (c->HealthComponent()) c->HealthComponent()->OnDamage().Add(this, &Level::CharacterBaseOnOnDamage);
        // With several enemies, the last one in the list is kept.
        if (auto* enemy = dynamic_cast<::EnemyImplementation*>(c->CharacterImplementation())) _enemyImplementation = enemy;
    }

    if (_cameraTargetController) _cameraTargetController->Initialize();
    if (_levelFinishController) _levelFinishController->Initialize();
    else engine::Log::Error("Level " + name + ": _levelFinishController is not set; a death will finish the level at once");
    if (_selectionWeaponController) _selectionWeaponController->Initialize();

    if (_characters.size() < 2) {
        engine::Log::Error("Level " + name + ": " + std::to_string(_characters.size()) +
                           " fighter(s) below the level; a duel needs two CharacterBase objects");
    } else {
        // Only the first two fighters are paired; further ones are set up but get no opponent
        // here.
        CharacterCombat::PairOpponents(_characters[0], _characters[1]);
    }
    // Tells Dispose() that there was a set-up level whose time scale has to be put back.
    _initialized = true;
}

void Level::DressFighters() {
    auto* skins = ExampleSkinResourceHandler::Instance();
    // Skins earned by levels come with the level after the win that reached them.
    skins->CollectReached(SkinGetType::Level, StatisticsManager::Instance()->CompletedLevelsCount());
    ISkinReward* worn = skins->UsedSkinReward();
    auto* enemySkin = dynamic_cast<ISkinReward*>(_enemySkin.get());
    if (_enemySkin && !enemySkin)
        engine::Log::Error("Level " + GetSceneObject()->GetName() + ": _enemySkin " + _enemySkin->Id() + " is not a skin");
    for (CharacterBase* c : _characters) {
        ISkinReward* skin = c->CharacterTeam() == CharacterTeam::Player ? worn : enemySkin;
        // Without a skin the fighter keeps the look it came with.
        if (skin) c->SetSkin(skin->SkinInfo());
    }
    // Removing first keeps a single subscription if the level is initialized again; two would
    // dress the player twice for each change.
    skins->OnChangeUsedSkin.Remove(this, &Level::SkinsOnOnChangeUsedSkin);
    skins->OnChangeUsedSkin.Add(this, &Level::SkinsOnOnChangeUsedSkin);
}

// Lets a skin chosen while the level exists show at once. The enemy keeps the one set by the
// level.
void Level::SkinsOnOnChangeUsedSkin(ISkinReward* worn) {
    if (!worn) return;
    for (CharacterBase* c : _characters)
        if (engine::Object::IsAlive(c) && c->CharacterTeam() == CharacterTeam::Player) c->SetSkin(worn->SkinInfo());
}

void Level::StartLevel() {
    CommonLevel::StartLevel();
    if (_selectionWeaponController) _selectionWeaponController->StartMatch();
    for (size_t i = 0; i < _characters.size(); ++i) {
        // A fighter may have been destroyed since Initialize(), which leaves its entry in the
        // list; its hub is then skipped as well.
        if (!engine::Object::IsAlive(_characters[i])) continue;
        _characters[i]->StartMatch();
        if (engine::Object::IsAlive(_hubs[i])) _hubs[i]->StartMatch();
    }
}

// Runs from both Dispose() and OnDestroy(), so it can come twice for one level. Destroyed fighters
// are passed over, as their events went with them.
void Level::Unsubscribe() {
    for (CharacterBase* c : _characters) {
        if (!engine::Object::IsAlive(c)) continue;
        c->OnKilled().Remove(this, &Level::CharacterBaseOnOnKilled);
        if (c->HealthComponent()) c->HealthComponent()->OnDamage().Remove(this, &Level::CharacterBaseOnOnDamage);
    }
    if (ExampleSkinResourceHandler::HasInstance())
        ExampleSkinResourceHandler::Instance()->OnChangeUsedSkin.Remove(this, &Level::SkinsOnOnChangeUsedSkin);
}

void Level::Dispose() {
    CommonLevel::Dispose();
    if (_cameraController) _cameraController->Dispose();
    if (_cameraTargetController) _cameraTargetController->Dispose();
    if (_levelFinishController) _levelFinishController->Dispose();
    if (_selectionWeaponController) _selectionWeaponController->Dispose();
    for (size_t i = 0; i < _characters.size(); ++i) {
        if (engine::Object::IsAlive(_characters[i])) _characters[i]->Dispose();
        // The bound is checked because _characters is filled before _hubs, so the lists can differ
        // in length if set-up did not get through.
        if (i < _hubs.size() && engine::Object::IsAlive(_hubs[i])) _hubs[i]->Dispose();
    }
    Unsubscribe();
    // The pending delay is stopped before the default scale is restored; otherwise it could start
    // slow motion after the level was disposed of.
    StopDamageTimeScale();
    if (_initialized) TimeManager::Instance()->SetDefault(_timeScale.SwitchDuration);
    _initialized = false;
}

void Level::OnDestroy() {
    // Destroyed without Dispose (a test, the end of the run): no handler may outlive it.
    Unsubscribe();
    // The delayed callbacks capture `this`, so none may stay scheduled once the level is gone.
    StopDamageTimeScale();
}

// One handle serves both the hit stop and the slow motion, since the second starts only when the
// first has ended. Time is thawed only if this level froze it. A slowed time scale is not reset
// here.
void Level::StopDamageTimeScale() {
    if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_damageTimeScaleRoutine);
    _damageTimeScaleRoutine = {};
    if (_hitStopping) TimeManager::Instance()->SetFrozen(false);
    _hitStopping = false;
}

void Level::CharacterBaseOnOnDamage(const DamageInfo& info) {
    // The finish has its own time scale; a late hit (a pellet in flight) must not undo it.
    if (IsLevelFinished() || (_levelFinishController && _levelFinishController->IsFinishing())) return;
    // With _minForce 200, a force of 50 times 3 is 150: the camera shakes at 0.75 strength and
    // nothing else happens. Times 4 it is 200, which meets the limit and also slows time.
    float strength = info.Force * info.ForceMultiplier;
    if (_minForce > 0) ShakeForHit(strength / _minForce);
    if (!(_minForce <= strength)) return;
    EventsManager::Instance()->Send(EventKeys::KnockOutHit);
    // A strong hit during an earlier one's effect starts the sequence again instead of leaving two
    // timers to fight over the time scale.
    StopDamageTimeScale();
    if (!(_hitStop > 0)) {
        StartDamageSlowMotion();
        return;
    }
    // The blow lands and the fight stops dead for a few frames, then slows.
    // Game time stands still (no physics steps, the bodies keep their state)
    // rather than crawling: tiny physics steps throw the balance about.
    TimeManager::Instance()->SetFrozen(true);
    _hitStopping = true;
    // Measured in unscaled time, because a delay in game time would not run out while game time is
    // frozen.
    _damageTimeScaleRoutine = DelayManager::Instance()->ExecuteInTimeUnscaled(_hitStop, [this] {
        // Cleared along with the freeze, so a later StopDamageTimeScale() does not thaw time that
        // something else has frozen.
        _hitStopping = false;
        TimeManager::Instance()->SetFrozen(false);
        StartDamageSlowMotion();
    });
}

void Level::StartDamageSlowMotion() {
    TimeManager::Instance()->SetTimeScale(_timeScale, nullptr);
    // Real time again, so _duration does not stretch with the slow motion it limits. The handle
    // lets a new hit, a death or the end of the level cancel the return to normal speed.
    _damageTimeScaleRoutine = DelayManager::Instance()->ExecuteInTimeUnscaled(_duration, [this] {
        _damageTimeScaleRoutine = {};
        TimeManager::Instance()->SetDefault(_timeScale.SwitchDuration);
    });
}

// `strength` is the hit's force divided by _minForce, so 1 is a hit that just reaches the limit.
void Level::ShakeForHit(float strength) {
    if (!(_hitShakeAmount > 0) || !_cameraController) return;
    // A knock-out blow shakes fully, a light tap about a fifth as much; in real
    // time, so slow motion does not stretch it.
    float share = std::clamp(strength, 0.2f, 1.5f);
    CameraShakeInfo shake;
    // With an amount of 0.2, a duration of 0.4 and a share of 0.25, the shake gets amount 0.05 and
    // duration 0.4 * 0.5 = 0.2. The square root shortens weak shakes less than it softens them.
    shake.Amount = _hitShakeAmount * share;
    shake.Duration = _hitShakeDuration * std::sqrt(share);
    // The rate that takes the amount to zero over the duration, 0.05 / 0.2 = 0.25 in that case.
    // The floor of 0.01 prevents division by a zero duration.
    shake.DecreaseFactor = shake.Amount / std::max(shake.Duration, 0.01f);
    shake.IsUnscale = true;
    // A weaker hit does not cut a stronger shake short.
    if (_cameraController->IsShake() && _cameraController->CurrentShakeInfo().Amount > shake.Amount) return;
    // A hit as strong as the running shake gets here too and starts it afresh.
    _cameraController->Shake(shake);
}

// Pending hit effects are stopped first, so that no leftover timer changes the time scale during
// the finish. The death of any fighter other than _playerCharacter counts as a win. With a finish
// controller, FinishLevel() waits for its callback.
void Level::CharacterBaseOnOnKilled(CharacterBase* character) {
    StopDamageTimeScale();
    bool isWin = character != _playerCharacter;
    if (!_levelFinishController) {
        FinishLevel(isWin);
        return;
    }
    _levelFinishController->TryFinishLevel(isWin, [this, isWin] { FinishLevel(isWin); });
}

// In developer mode, Space force-kills the player's fighter, provided the level has started and
// the fighter is still alive.
void Level::Update() {
    if (!g_developerMode || CurrentState() != CommonLevelState::Started) return;
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    HealthComponent* health = _playerCharacter ? _playerCharacter->HealthComponent() : nullptr;
    if (health && health->IsAlive()) health->ForceKill();
}
