#pragma once
// The computer-controlled fighter: its bot tuning and a random name and flag.
#include "combat/characters/CharacterImplementation.h"
#include "combat/characters/EnemySettings.h"

#include <memory>

class EnemyImplementation : public CharacterImplementation {
    ENGINE_TYPE(EnemyImplementation, CharacterImplementation)
public:
    std::shared_ptr<EnemySettings> _enemySettings;

    const EnemySettings* CurrentSettings() const { return _enemySettings.get(); }
    /// The player's fighter of the current duel (there is one opponent; no
    /// search by distance); nullptr outside a duel.
    CharacterBase* GetNearestCharacter() const;

    void Initialize() override;
    void Dispose() override;
    void StartMatch() override;

    static void Reflect(engine::Reflector<EnemyImplementation>& r);
};
