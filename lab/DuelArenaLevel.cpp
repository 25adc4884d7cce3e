/*
 * Runs a duel from the fighters found under the level. Initialize collects them and gives each a
 * combat hub, StartLevel starts both, and Dispose shuts them down and unsubscribes. _characters
 * and _hubs are parallel lists: the hub at an index belongs to the fighter at the same index, and
 * may be null. A fighter's killed signal leads to CharacterBaseOnOnKilled, which ends the level.
 */
#include "lab/DuelArenaLevel.h"

#include "combat/bots/CharacterCombat.h"
#include "combat/bots/CharacterCombatHub.h"
#include "combat/bots/CharacterCombatSettings.h"
#include "combat/bots/MoveController.h"
#include "combat/characters/CharacterBase.h"
#include "combat/characters/PlayerImplementation.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "combat/weapons/SelectionWeaponController.h"

#include "engine/log/Log.h"

ENGINE_REGISTER(DuelArenaLevel)

void DuelArenaLevel::Reflect(engine::Reflector<DuelArenaLevel>& r) {
    // The two bot overrides are not listed here; they are set from code before Initialize.
    r.Field("_minForce", &DuelArenaLevel::_minForce)
        .Field("_selectionWeaponController", &DuelArenaLevel::_selectionWeaponController)
        .Field("_playerCombat", &DuelArenaLevel::_playerCombat)
        .Field("_enemyCombat", &DuelArenaLevel::_enemyCombat)
        .Field("_floorSize", &DuelArenaLevel::_floorSize);
}

PlayerImplementation* DuelArenaLevel::GetPlayerImplementation() const {
    for (CharacterBase* c : _characters)
        if (auto* player = dynamic_cast<PlayerImplementation*>(c->CharacterImplementation())) return player;
    return nullptr;
}

CharacterBase* DuelArenaLevel::GetCharacter(CharacterTeam team) const {
    for (CharacterBase* c : _characters)
        if (c->CharacterTeam() == team) return c;
    return nullptr;
}

void DuelArenaLevel::Initialize() {
    CommonLevel::Initialize();
    _characters = GetComponentsInChildren<CharacterBase>();
    // The list is filled by push_back, so leftovers from an earlier Initialize would shift the
    // hubs against the fighters.
    _hubs.clear();
    _firstKilled = nullptr;
    // Only logged: setup goes on, and the pairing below is skipped.
    if (_characters.size() < 2)
        engine::Log::Error("Level " + GetSceneObject()->GetName() + " has " + std::to_string(_characters.size()) +
                           " fighters; a duel needs two");
    for (CharacterBase* c : _characters) {
        bool player = c->CharacterTeam() == CharacterTeam::Player;
        // A fighter of a team other than the player's gets the enemy kit.
        const std::shared_ptr<CharacterCombatSettings>& kit = player ? _playerCombat : _enemyCombat;
        // A hub the fighter already carries wins over the kit. The bot override goes in through
        // Fit, so it has no effect on such a fighter.
        CharacterCombatHub* hub = CharacterCombatHub::GetCombatHubOrNull(c);
        if (!hub && kit) hub = CharacterCombatHub::Fit(*c, *kit, player ? PlayerBotOverride : EnemyBotOverride);
        if (!hub)
            engine::Log::Error("Level " + GetSceneObject()->GetName() + ": " + (player ? "_playerCombat" : "_enemyCombat") +
                               " is not set and fighter " + c->GetSceneObject()->GetName() + " carries no combat components");
        // Pushed even when null, because StartLevel and Dispose look hubs up by the fighter's
        // index.
        _hubs.push_back(hub);
        c->Initialize();
        if (hub) hub->Initialize();
        // Matched by the Remove in Dispose.
        c->OnKilled().Add(this, &DuelArenaLevel::CharacterBaseOnOnKilled);
    }
    // Done after the loop, when both fighters and their hubs are set up. A third fighter would
    // stay unpaired.
    if (_characters.size() >= 2) CharacterCombat::PairOpponents(_characters[0], _characters[1]);
    if (_selectionWeaponController) _selectionWeaponController->Initialize();
}

void DuelArenaLevel::StartLevel() {
    CommonLevel::StartLevel();
    if (_selectionWeaponController) _selectionWeaponController->StartMatch();
    for (size_t i = 0; i < _characters.size(); ++i) {
        _characters[i]->StartMatch();
        if (_hubs[i]) _hubs[i]->StartMatch();
    }
}

void DuelArenaLevel::Dispose() {
    CommonLevel::Dispose();
    if (_selectionWeaponController) _selectionWeaponController->Dispose();
    for (size_t i = 0; i < _characters.size(); ++i) {
        _characters[i]->Dispose();
        if (_hubs[i]) _hubs[i]->Dispose();
        _characters[i]->OnKilled().Remove(this, &DuelArenaLevel::CharacterBaseOnOnKilled);
    }
}

void DuelArenaLevel::CharacterBaseOnOnKilled(CharacterBase* character) {
    // A later death, such as both fighters falling, does not replace the first.
    if (!_firstKilled) _firstKilled = character;
    // The argument is true for a win, so a dead player passes false.
    FinishLevel(character->CharacterTeam() != CharacterTeam::Player);
}
