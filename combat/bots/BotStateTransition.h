#pragma once
// The bot: a small state machine on the computer-controlled fighter. It is
// created idle and inactive, acts from StartMatch on and stops at Dispose.
// Every frame the current state updates and, once it lets go, the first
// state of its transition list that accepts becomes current:
//   None -> Attack, Moving;  Attack -> None, Moving;  Moving -> Attack.
//
// It normally drives an EnemyImplementation with that enemy's settings and
// the player as its target. With _enemy empty it drives _character with
// _settings against the fighter its move controller targets (a bot on the
// player's side, for bot-against-bot duels).
#include "combat/bots/BotState.h"
#include "combat/bots/BotStateBase.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <map>
#include <memory>
#include <vector>

class CharacterBase;
class EnemyImplementation;
class EnemySettings;

class BotStateTransition : public engine::Component {
    ENGINE_TYPE(BotStateTransition, engine::Component)
public:
    EnemyImplementation* _enemy = nullptr;
    /// The fighter driven when there is no enemy behaviour.
    CharacterBase* _character = nullptr;
    /// Replaces the enemy's settings when set.
    std::shared_ptr<::EnemySettings> _settings;

    EnemyImplementation* Enemy() const { return _enemy; }
    CharacterBase* Character() const;
    const ::EnemySettings* Settings() const;
    /// Whom the bot attacks: the player for an enemy, else the fighter its move controller targets.
    CharacterBase* TargetCharacter() const;

    const std::map<::BotState, std::unique_ptr<BotStateBase>>& StateBases() const { return _stateBases; }
    BotStateBase* CurrentBotState() const { return _currentBotState; }
    const std::vector<::BotState>* Transitions(::BotState from) const;
    bool IsActive() const { return _isActive; }

    void Initialize();
    void StartMatch() { _isActive = true; }
    void Dispose();
    void AddTransition(::BotState fromState, ::BotState toState);

    void Update() override;
    /// One step of the machine with the given frame time (Update uses the scaled frame time).
    void Step(float deltaTime);
    void OnDestroy() override;

    static void Reflect(engine::Reflector<BotStateTransition>& r);

private:
    void TryFillBasesState();

    std::map<::BotState, std::vector<::BotState>> _availableTransitions;
    std::map<::BotState, std::unique_ptr<BotStateBase>> _stateBases;
    BotStateBase* _currentBotState = nullptr;
    bool _isActive = false;
};
