/*
 * Runs weapon pick-ups from the match timer to the moment a fighter takes one. StartMatch
 * schedules the controller's Spawn, which draws random points and weapon kinds, instantiates
 * pick-ups under the level's spawn root and hands each its settings. The pick-up's own Spawn shows
 * the model, and AnyCharacterTrigger later passes the settings to the fighter. A pick-up placed by
 * hand enters the same path from Start.
 */
#include "combat/bots/CharacterCombat.h"
#include "combat/weapons/CombatLevel.h"
#include "combat/weapons/SelectionWeaponController.h"
#include "combat/weapons/SelectionWeaponTrigger.h"
#include "core/pools/EffectsManager.h"
#include "core/time/DelayManager.h"
#include "core/utils/ListUtills.h"
#include "media/sound/SoundManager.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <string>

ENGINE_REGISTER(SelectionWeaponTrigger)
ENGINE_REGISTER(SelectionWeaponController)

// ---------------------------------------------------------------- pick-up

void SelectionWeaponTrigger::Reflect(engine::Reflector<SelectionWeaponTrigger>& r) {
    r.Field("_weaponSettings", &SelectionWeaponTrigger::_weaponSettings)
        .Field("_selectionEffect", &SelectionWeaponTrigger::_selectionEffect)
        .Field("_spawnEffect", &SelectionWeaponTrigger::_spawnEffect)
        .Field("_selectSounds", &SelectionWeaponTrigger::_selectSounds);
}

void SelectionWeaponTrigger::Start() {
    if (_weaponSettings) Spawn(_weaponSettings);
}

void SelectionWeaponTrigger::Spawn(const std::shared_ptr<WeaponSettings>& settings) {
    if (!settings) return;
    if (_spawnEffect.HasSource()) EffectsUtils::Spawn(_spawnEffect, GetTransform());
    _currentWeaponSettings = settings;
    // A second Spawn replaces the offer, so the old model goes first and two models never overlap.
    // Settings without a model template still offer the weapon, just with nothing to show.
    if (_currentModelTemplate) engine::Destroy(_currentModelTemplate);
    _currentModelTemplate = nullptr;
    if (settings->WeaponModelTemplate)
        _currentModelTemplate = engine::Instantiate(*settings->WeaponModelTemplate, GetTransform()->GetPosition(),
                                                    GetTransform()->GetRotation(), GetTransform());
}

void SelectionWeaponTrigger::AnyCharacterTrigger(CharacterBase* character) {
    TriggerBase::AnyCharacterTrigger(character);
    // A taken pick-up is inactive, so this check keeps a second fighter touching it in the same
    // frame from getting the weapon too.
    if (!_currentWeaponSettings || !GetSceneObject()->IsActiveInHierarchy()) return;
    // When the fighter does not take the weapon, the pick-up stays active with its offer, and no
    // effect or sound is played.
    if (!CharacterCombat::SetWeapon(character, _currentWeaponSettings)) return;
    if (_selectionEffect.HasSource()) EffectsUtils::Spawn(_selectionEffect, GetTransform());
    if (!_selectSounds.empty()) SoundManager::Instance()->PlaySfx(ListUtills::GetRandomElement(_selectSounds));
    // Deactivated rather than destroyed, so the pointers the controller keeps in _spawned are not
    // left dangling by a pick-up being taken.
    GetSceneObject()->SetActive(false);
}

// ---------------------------------------------------------------- spawner

void SelectionWeaponController::Reflect(engine::Reflector<SelectionWeaponController>& r) {
    r.Field("_spawnDelay", &SelectionWeaponController::_spawnDelay)
        .Field("_spawnWeaponsCount", &SelectionWeaponController::_spawnWeaponsCount)
        .Field("_isRepeatWeapons", &SelectionWeaponController::_isRepeatWeapons)
        .Field("_spawnPoints", &SelectionWeaponController::_spawnPoints)
        .Field("_weapons", &SelectionWeaponController::_weapons)
        .Field("_selectionWeaponTriggerTemplate", &SelectionWeaponController::_selectionWeaponTriggerTemplate);
}

void SelectionWeaponController::StartMatch() {
    // Cancels a spawn still pending from an earlier call, so a restarted match does not spawn
    // twice.
    Dispose();
    _spawnRoutine = DelayManager::Instance()->ExecuteInTime(_spawnDelay, [this] {
        // The timer has fired, so its handle is dropped before Spawn and a later Dispose has
        // nothing to stop.
        _spawnRoutine = {};
        Spawn();
    });
}

void SelectionWeaponController::Dispose() {
    if (_spawnRoutine && DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_spawnRoutine);
    _spawnRoutine = {};
}

std::vector<int> SelectionWeaponController::GetRandomNumbers(int count, int lenght, bool isRepeat) {
    if (count <= 0 || lenght <= 0) return {};
    // Without this cut the loop below would never end: asking for 4 distinct numbers out of 3
    // leaves no free value for the last one.
    if (!isRepeat) count = std::min(count, lenght);
    std::vector<int> numbers(static_cast<size_t>(count));
    engine::Random& random = engine::Random::Default();
    for (size_t i = 0; i < numbers.size(); ++i) {
        int value;
        // Draws again until the value is new. With lenght 3 and 2 and 0 already drawn, it repeats
        // until 1 comes up. Only the first i entries are searched, because the rest still hold
        // their initial zeros and would make 0 look taken.
        do {
            value = random.Range(0, lenght);
        } while (!isRepeat && std::find(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(i), value) !=
                                  numbers.begin() + static_cast<std::ptrdiff_t>(i));
        numbers[i] = value;
    }
    return numbers;
}

void SelectionWeaponController::Spawn() {
    // Cleared before the checks, so Spawned() is empty after a refused request. Pick-ups from an
    // earlier Spawn are only forgotten here, not destroyed.
    _spawned.clear();
    std::string where = "Level object " + GetSceneObject()->GetName() + ": SelectionWeaponController.";
    int count = _spawnWeaponsCount;
    if (count == 0) return;
    if (count < 0) {
        engine::Log::Error(where + "_spawnWeaponsCount is " + std::to_string(count) + "; no weapons are spawned");
        return;
    }
    if (_spawnPoints.empty() || _weapons.empty()) {
        engine::Log::Error(where + (_spawnPoints.empty() ? "_spawnPoints" : "_weapons") + " is empty; no weapons are spawned");
        return;
    }
    if (!_selectionWeaponTriggerTemplate) {
        engine::Log::Error(where + "_selectionWeaponTriggerTemplate is not set; no weapons are spawned");
        return;
    }
    const int points = static_cast<int>(_spawnPoints.size());
    const int kinds = static_cast<int>(_weapons.size());
    // The two limits apply in turn. A count of 6 with 4 points and 3 kinds is cut to 4, then to 3
    // when repeats are off, and each cut logs its own error; with repeats on it stays 4.
    if (count > points) {
        engine::Log::Error(where + "_spawnWeaponsCount " + std::to_string(count) + " is more than the " + std::to_string(points) +
                           " _spawnPoints; " + std::to_string(points) + " are spawned");
        count = points;
    }
    if (!_isRepeatWeapons && count > kinds) {
        engine::Log::Error(where + "_spawnWeaponsCount " + std::to_string(count) + " is more than the " + std::to_string(kinds) +
                           " _weapons and _isRepeatWeapons is off; " + std::to_string(kinds) + " are spawned");
        count = kinds;
    }
    // Points are drawn without repeats whatever _isRepeatWeapons says, so two pick-ups do not
    // share an entry of _spawnPoints. Both lists hold exactly count indices after the cuts above,
    // which the loop relies on.
    std::vector<int> pointIndices = GetRandomNumbers(count, points, false);
    std::vector<int> kindIndices = GetRandomNumbers(count, kinds, _isRepeatWeapons);
    engine::Transform* root = CombatLevel::SpawnRoot(this);
    for (int i = 0; i < count; ++i) {
        engine::Transform* point = _spawnPoints[static_cast<size_t>(pointIndices[static_cast<size_t>(i)])];
        // An empty entry is skipped, not replaced by another point, so fewer than count pick-ups
        // may appear.
        if (!point) continue;
        engine::SceneObject* object = engine::Instantiate(*_selectionWeaponTriggerTemplate, point->GetPosition(), glm::quat(1, 0, 0, 0), root);
        auto* trigger = object ? object->GetComponent<SelectionWeaponTrigger>() : nullptr;
        if (!trigger) {
            engine::Log::Error(where + "_selectionWeaponTriggerTemplate " + _selectionWeaponTriggerTemplate->File() +
                               " carries no SelectionWeaponTrigger");
            if (object) engine::Destroy(object);
            // The same template serves the whole loop, so it stops here instead of logging the
            // same error for the remaining points.
            return;
        }
        trigger->Spawn(_weapons[static_cast<size_t>(kindIndices[static_cast<size_t>(i)])]);
        _spawned.push_back(trigger);
    }
}
