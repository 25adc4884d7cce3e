#pragma once
// Sets up, starts and tears down a fighter's combat components (animator,
// attacks, collisions, distance, weapon, bot) with the fighter, and fires
// the automatic attack: every frame, while the fighter's auto attack is
// armed, an attack is ready and the opponent is nearer than the attack's
// AttackDistance, the fighter attacks. It disposes the components when the
// fighter dies, and plays the win dance when the level ends with the
// fighter alive.
//
// Fit() adds the components (and this hub) to a fighter whose template does
// not carry them, from a CharacterCombatSettings; components the template
// carries are kept as they are.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

#include <memory>

class CharacterBase;
class CharacterCombatSettings;
class CommonLevel;
class CommonLevelFinishInfo;
class EnemySettings;

class CharacterCombatHub : public engine::Component {
    ENGINE_TYPE(CharacterCombatHub, engine::Component)
public:
    CharacterBase* _character = nullptr;

    /// The hub of a fighter, fitted from settings when missing; botSettings,
    /// when set, replaces the settings' bot.
    static CharacterCombatHub* Fit(CharacterBase& character, const CharacterCombatSettings& settings,
                                   std::shared_ptr<EnemySettings> botSettings = nullptr);

    /// The fighter's hub, nullptr when it has none.
    static CharacterCombatHub* GetCombatHubOrNull(const CharacterBase* character);

    /// After CharacterBase::Initialize.
    void Initialize();
    void StartMatch();
    /// Harmless twice (death, then the level).
    void Dispose();
    bool IsInitialized() const { return _initialized; }

    void Update() override;

    static void Reflect(engine::Reflector<CharacterCombatHub>& r);

private:
    void CharacterBaseOnOnKilled(CharacterBase* character);
    void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info);

    bool _initialized = false;
    engine::ObjectRef<CommonLevel> _level;
    engine::Signal<const CommonLevelFinishInfo&>::Token _levelFinishedToken = 0;
};
