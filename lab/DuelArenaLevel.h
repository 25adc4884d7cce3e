#pragma once
// A small duel level for trying the combat out (the test arena): it fits
// each fighter's combat components from its team's settings, sets the
// fighters up, pairs the first two (each looks at and measures its
// distance to the other), starts the weapon pick-ups and the fighters, and
// finishes when a fighter dies: a win when it is not the player's.
#include "combat/characters/CharacterTeam.h"
#include "combat/characters/IDuelLevel.h"
#include "levels/lifecycle/CommonLevel.h"

#include "engine/core/Signal.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class CharacterBase;
class CharacterCombatHub;
class CharacterCombatSettings;
class EnemySettings;
class SelectionWeaponController;

class DuelArenaLevel : public CommonLevel, public IDuelLevel {
    ENGINE_TYPE(DuelArenaLevel, CommonLevel)
public:
    /// Hit strength that knocks a fighter out (see IDuelLevel::MinForce).
    float _minForce = 50;
    SelectionWeaponController* _selectionWeaponController = nullptr;
    /// Combat kit of the player's and of the other fighters.
    std::shared_ptr<CharacterCombatSettings> _playerCombat;
    std::shared_ptr<CharacterCombatSettings> _enemyCombat;
    /// Size of the playable floor (x across, z along the duel line), m,
    /// centred on the level; beyond it lie the death zones.
    glm::vec2 _floorSize{4, 10};

    /// Bot settings to use instead of the kits' (set before Initialize;
    /// a player bot makes the duel bot against bot).
    std::shared_ptr<EnemySettings> PlayerBotOverride;
    std::shared_ptr<EnemySettings> EnemyBotOverride;

    float MinForce() const override { return _minForce; }
    PlayerImplementation* GetPlayerImplementation() const override;
    CharacterBase* GetCharacter(CharacterTeam team) const;
    const std::vector<CharacterBase*>& Characters() const { return _characters; }
    /// The fighter killed first, nullptr while both live.
    CharacterBase* FirstKilled() const { return _firstKilled; }

    void Initialize() override;
    void Dispose() override;
    void StartLevel() override;

    static void Reflect(engine::Reflector<DuelArenaLevel>& r);

private:
    void CharacterBaseOnOnKilled(CharacterBase* character);

    std::vector<CharacterBase*> _characters;
    std::vector<CharacterCombatHub*> _hubs;
    CharacterBase* _firstKilled = nullptr;
};
