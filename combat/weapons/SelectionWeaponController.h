#pragma once
// The level's weapon pick-ups: _spawnDelay game seconds after the match
// starts, _spawnWeaponsCount pick-ups appear at distinct random spawn points,
// each offering a random weapon kind (distinct kinds unless _isRepeatWeapons).
// A request that cannot be met (more pick-ups than spawn points, or than
// kinds without repeats) is clamped with an error; a negative count or an
// empty list spawns nothing, with an error.
#include "combat/weapons/WeaponSettings.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"

#include <cstdint>
#include <memory>
#include <vector>

class SelectionWeaponTrigger;
namespace engine {
class Transform;
}

class SelectionWeaponController : public engine::Component {
    ENGINE_TYPE(SelectionWeaponController, engine::Component)
public:
    /// Game seconds from the match start to the pick-ups.
    float _spawnDelay = 5;
    int32_t _spawnWeaponsCount = 0;
    bool _isRepeatWeapons = false;
    std::vector<engine::Transform*> _spawnPoints;
    std::vector<std::shared_ptr<WeaponSettings>> _weapons;
    /// Object template of a SelectionWeaponTrigger (on the "Trigger" layer).
    std::shared_ptr<engine::Template> _selectionWeaponTriggerTemplate;

    /// The pick-ups of the last Spawn.
    const std::vector<SelectionWeaponTrigger*>& Spawned() const { return _spawned; }

    virtual void Initialize() {}
    /// Schedules Spawn after _spawnDelay.
    void StartMatch();
    virtual void Dispose();
    void Spawn();
    /// count numbers from 0 to lenght - 1 (distinct unless isRepeat). A count
    /// that distinct numbers cannot fill is cut to lenght; a negative count
    /// or an empty range gives none.
    static std::vector<int> GetRandomNumbers(int count, int lenght, bool isRepeat);

    void OnDestroy() override { Dispose(); }

    static void Reflect(engine::Reflector<SelectionWeaponController>& r);

private:
    engine::RoutineHandle _spawnRoutine;
    std::vector<SelectionWeaponTrigger*> _spawned;
};
