#pragma once
// The duel: this game's kind of level. Its template holds the two fighters,
// the camera's follow point, the match-finish controller and the weapon
// pick-ups. It wires the fighters to each other, starts them together, runs
// a short slow motion after every strong hit (hit strength at least
// _minForce), and when a fighter dies hands the end to the match-finish
// controller, which calls FinishLevel when the end has been played out.
//
// Developer mode (SetDeveloperMode, the game's --dev): Space kills the
// player's fighter through its health during play, so the level ends as a
// real loss. Off by default, since on a desktop keyboard it would end
// levels by accident.
#include "combat/camera/ICameraTargetLevel.h"
#include "combat/characters/CharacterTeam.h"
#include "combat/characters/DamageInfo.h"
#include "combat/characters/IDuelLevel.h"
#include "core/time/TimeChangeInfo.h"
#include "levels/lifecycle/CommonLevel.h"

#include "engine/core/Routine.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <vector>

class CameraTargetController;
class ISkinReward;
class RewardSO;
class CharacterBase;
class CharacterCombatHub;
class CharacterCombatSettings;
class EnemySettings;
class EnemyImplementation;
class LevelFinishController;
class PlayerImplementation;
class SelectionWeaponController;

class Level : public CommonLevel, public IDuelLevel, public ICameraTargetLevel {
    ENGINE_TYPE(Level, CommonLevel)
public:
    /// The player's fighter.
    CharacterBase* _playerCharacter = nullptr;
    /// The point the camera follows.
    ::CameraTargetController* _cameraTargetController = nullptr;
    /// Plays out the end of the match and the fatality.
    ::LevelFinishController* _levelFinishController = nullptr;
    /// The level's weapon pick-ups (may be empty: a bare-handed duel).
    SelectionWeaponController* _selectionWeaponController = nullptr;
    /// What the player's and the enemy's fighters fight with (attacks, weapon
    /// hold, bot), fitted to fighters whose templates do not carry it.
    std::shared_ptr<CharacterCombatSettings> _playerCombat;
    std::shared_ptr<CharacterCombatSettings> _enemyCombat;
    /// The bot of this level's enemy instead of its kit's (an easy one for the
    /// tutorial, a hard one for a boss); may be empty.
    std::shared_ptr<EnemySettings> _enemyBot;
    /// The skin the enemy wears here (designer's choice, so locations look
    /// different); empty: the enemy template's own look.
    std::shared_ptr<RewardSO> _enemySkin;
    /// Slow motion after a strong hit ({"TimeScale": 0.25, "SwitchDuration": 0.15}).
    TimeChangeInfo _timeScale{0.25f, 0.15f};
    /// Real seconds the slow motion holds before easing back (0.3..1).
    float _duration = 0.5f;
    /// Real seconds a strong hit freezes the fight before its slow motion
    /// (hit-stop; 0.03..0.07 is 2-4 frames); 0: none.
    float _hitStop = 0;
    /// Camera shake of a hit of knock-out strength: metres of displacement
    /// and real seconds (a weaker hit shakes less and shorter); 0: no shake.
    float _hitShakeAmount = 0;
    float _hitShakeDuration = 0.2f;
    /// Hit strength (Force x ForceMultiplier) from which a hit slows time,
    /// knocks out and bleeds; must be > 0 (a fist's strong hit is 60..100).
    float _minForce = 0;

    /// The first fighter of the team, nullptr when there is none.
    CharacterBase* GetCharacter(CharacterTeam team) const;
    ::PlayerImplementation* PlayerImplementation() const { return _playerImplementation; }
    ::EnemyImplementation* EnemyImplementation() const { return _enemyImplementation; }
    ::LevelFinishController* LevelFinishController() const { return _levelFinishController; }
    ::CameraTargetController* CameraTargetController() const { return _cameraTargetController; }
    const std::vector<CharacterBase*>& Characters() const { return _characters; }
    /// A strong hit's slow motion is holding or easing back is pending.
    bool IsDamageSlowMotion() const { return _damageTimeScaleRoutine.IsRunning(); }

    // IDuelLevel
    float MinForce() const override { return _minForce; }
    ::PlayerImplementation* GetPlayerImplementation() const override { return _playerImplementation; }
    // ICameraTargetLevel
    engine::Transform* PlayerRagdollRoot() const override;
    engine::Transform* EnemyRagdollRoot() const override;
    glm::vec3 PlayerForward() const override;
    bool IsFightOver() const override;
    bool IsShotHeld() const override;
    std::vector<HeldShotFigure> HeldShotFigures() const override;

    /// Finished, or a fatality is running.
    bool IsLevelFinished() const override;
    void Initialize() override;
    void Dispose() override;
    void StartLevel() override;

    /// The keyboard test hook (developer mode only).
    void Update() override;
    void OnDestroy() override;

    /// Developer mode for every level of the run.
    static void SetDeveloperMode(bool enabled);
    static bool IsDeveloperMode();

    static void Reflect(engine::Reflector<Level>& r);

private:
    void CharacterBaseOnOnKilled(CharacterBase* character);
    void CharacterBaseOnOnDamage(const DamageInfo& info);
    void StopDamageTimeScale();
    void StartDamageSlowMotion();
    void ShakeForHit(float strength);
    void Unsubscribe();
    /// The player's fighter wears the worn skin, enemies the level's.
    void DressFighters();
    void SkinsOnOnChangeUsedSkin(ISkinReward* worn);

    ::PlayerImplementation* _playerImplementation = nullptr;
    ::EnemyImplementation* _enemyImplementation = nullptr;
    std::vector<CharacterBase*> _characters;
    /// The combat hub of each fighter of _characters (nullptr without one).
    std::vector<CharacterCombatHub*> _hubs;
    engine::RoutineHandle _damageTimeScaleRoutine;
    bool _hitStopping = false;
    bool _initialized = false;
};
