/*
 * Gives the player and the enemy their own set-up on top of the shared base, and registers all
 * three types. The player starts its input, listens for the level's finish and for name changes,
 * and undoes all of this in Dispose. The enemy takes a random name and flag from the game's
 * manager and finds its opponent through the duel level. Both write to the plate owned by their
 * CharacterBase, which must be linked for that to happen.
 */
#include "combat/characters/CharacterBase.h"
#include "combat/characters/CharacterCoutryUi.h"
#include "combat/characters/EnemyImplementation.h"
#include "combat/characters/FaceController.h"
#include "combat/characters/IDuelLevel.h"
#include "combat/characters/PlayerImplementation.h"
#include "combat/input/PlayerInputController.h"
#include "core/bootstrap/GameManager.h"
#include "core/save/StatisticsManager.h"
#include "levels/lifecycle/CommonLevel.h"

#include "engine/core/SceneObject.h"

ENGINE_REGISTER(CharacterImplementation)
ENGINE_REGISTER(PlayerImplementation)
ENGINE_REGISTER(EnemyImplementation)

void CharacterImplementation::Reflect(engine::Reflector<CharacterImplementation>& r) {
    r.Field("_character", &CharacterImplementation::_character);
}

// ---------------------------------------------------------------- player

void PlayerImplementation::Reflect(engine::Reflector<PlayerImplementation>& r) {
    r.Field("_cameraTarget", &PlayerImplementation::_cameraTarget)
        .Field("_playerInputController", &PlayerImplementation::_playerInputController);
}

void PlayerImplementation::Initialize() {
    CharacterImplementation::Initialize();
    if (_playerInputController) _playerInputController->Initialize();
    // Kept so that Dispose removes the listener from the level it was added to, even if the
    // fighter's Level() answers differently by then.
    _level = _character ? _character->Level() : nullptr;
    if (CommonLevel* level = _level.Get())
        _levelFinishedToken =
            level->OnLevelFinished.AddListener([this](const CommonLevelFinishInfo& info) { CurrentLevelOnOnLevelFinished(info); });
    _nameChangedToken = StatisticsManager::Instance()->OnPlayerNameChanged.AddListener([this] { StatisticsManagerOnOnPlayerNameChanged(); });
    // The signal reports only later changes, so the present name is written once by hand;
    // otherwise the plate would wait for the next rename.
    StatisticsManagerOnOnPlayerNameChanged();
}

void PlayerImplementation::Dispose() {
    CharacterImplementation::Dispose();
    // A zero token means no subscription, so a second Dispose, or one without set-up, does not ask
    // for the statistics manager.
    if (_nameChangedToken) StatisticsManager::Instance()->OnPlayerNameChanged.RemoveListener(_nameChangedToken);
    _nameChangedToken = 0;
    if (_playerInputController) _playerInputController->Dispose();
    if (CommonLevel* level = _level.Get()) level->OnLevelFinished.RemoveListener(_levelFinishedToken);
    _levelFinishedToken = 0;
    _level = {};
}

void PlayerImplementation::StatisticsManagerOnOnPlayerNameChanged() {
    if (!_character || !_character->CoutryUi()) return;
    // Country stays empty, so the plate hides its flag and the player shows a name alone.
    CharacterCountryInfo info;
    info.Name = StatisticsManager::Instance()->PlayerName();
    _character->CoutryUi()->Initialize(info);
}

// A player killed earlier does not get here: its hub's Dispose at death also disposes this part
// and removes the listener.
void PlayerImplementation::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) {
    if (info.IsWin && _character && _character->FaceController()) _character->FaceController()->RefreshFace(FaceType::Win);
}

// ---------------------------------------------------------------- enemy

void EnemyImplementation::Reflect(engine::Reflector<EnemyImplementation>& r) {
    r.Field("_enemySettings", &EnemyImplementation::_enemySettings);
}

// No distances are compared: the answer is the duel level's player. It is null outside a duel
// level or while that level has no player, so callers must test it.
CharacterBase* EnemyImplementation::GetNearestCharacter() const {
    IDuelLevel* level = _character ? _character->DuelLevel() : nullptr;
    PlayerImplementation* player = level ? level->GetPlayerImplementation() : nullptr;
    return player ? player->Character() : nullptr;
}

// The plate is tested first, so an enemy without one never asks the manager for a name and flag.
void EnemyImplementation::Initialize() {
    CharacterImplementation::Initialize();
    // The game's manager lives in the main scene and nothing else asks for it
    // before the first level, so it is looked up there; a level built outside
    // the game (a tool, a test) has no game to name its enemy and must not start one.
    if (_character && _character->CoutryUi() &&
        (GameManager::HasInstance() || engine::SceneObject::Find(engine::ClassName<GameManager>())))
        _character->CoutryUi()->Initialize(GameManager::Instance()->RandomCountryInfo());
}

void EnemyImplementation::Dispose() { CharacterImplementation::Dispose(); }

void EnemyImplementation::StartMatch() { CharacterImplementation::StartMatch(); }
