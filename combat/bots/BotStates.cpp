/*
 * Drives a computer-controlled fighter by letting one state act at a time and asking after each
 * update whether it may be left. Step updates the current state, checks its CanExit and tries the
 * listed targets in order; the first whose TryEntry accepts takes over. The states hold no fighter
 * or settings of their own but ask the transition component for them on each use. Initialize
 * builds the states and the transition lists, and nothing moves until StartMatch sets the active
 * flag.
 */
#include "combat/attack/CharacterAttackController.h"
#include "combat/bots/AttackBotState.h"
#include "combat/bots/BotStateTransition.h"
#include "combat/bots/CharacterCombat.h"
#include "combat/bots/DummyBotState.h"
#include "combat/bots/MoveController.h"
#include "combat/bots/MovingBotState.h"
#include "combat/characters/CharacterBase.h"
#include "combat/characters/EnemyImplementation.h"
#include "combat/characters/EnemySettings.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "combat/weapons/CharacterWeaponController.h"
#include "core/time/DelayManager.h"

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

ENGINE_REGISTER(BotStateTransition)

// ---------------------------------------------------------------- base

EnemyImplementation* BotStateBase::Enemy() const { return _transition->Enemy(); }
CharacterBase* BotStateBase::Character() const { return _transition->Character(); }
const EnemySettings* BotStateBase::EnemySettings() const { return _transition->Settings(); }

// ---------------------------------------------------------------- moving

MovingState MovingBotState::PhaseOf(int r, int probabilityBackDirection, int probabilityIdle) {
    // r is a roll against two percentages, and Forward gets what is left. With 20 for back and 30
    // for idle, 0 to 19 gives Back, 20 to 50 gives Idle and 51 upwards gives Forward.
    if (r < probabilityBackDirection) return MovingState::Back;
    if (r > probabilityBackDirection + probabilityIdle) return MovingState::Forward;
    return MovingState::Idle;
}

void MovingBotState::StateEntry() {
    BotStateBase::StateEntry();
    RefreshDirection();
    // Has to follow the base entry, which clears the flag. Moving can thus be left on any step, as
    // soon as a target state accepts.
    SetCanExit(true);
}

void MovingBotState::StateExit() {
    BotStateBase::StateExit();
    CancelRefresh();
}

// Keeps itself going: each call rolls a phase and schedules the next call. Without settings the
// bot stays idle and looks again after one second.
void MovingBotState::RefreshDirection() {
    const ::EnemySettings* settings = EnemySettings();
    int r = engine::Random::Default().Range(0, 100);
    _currentMovingState = settings ? PhaseOf(r, settings->ProbabilityBackDirection(), settings->ProbabilityIdle()) : MovingState::Idle;
    // Drops a call still pending, so that two chains of refreshes cannot run side by side.
    CancelRefresh();
    float delay = settings ? settings->RefreshDirectionDelay() : 1.0f;
    _refreshDirectionRoutine = DelayManager::Instance()->ExecuteInTime(delay, [this] {
        // This call has just been used up, so its handle is cleared before RefreshDirection would
        // try to stop it. The lambda holds a bare this, which is why StateExit has to cancel it.
        _refreshDirectionRoutine = {};
        RefreshDirection();
    });
}

void MovingBotState::CancelRefresh() {
    // HasInstance is asked first so that cancelling during shutdown does not reach for a manager
    // that is no longer there.
    if (_refreshDirectionRoutine && DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_refreshDirectionRoutine);
    _refreshDirectionRoutine = {};
}

bool MovingBotState::HasFloorAt(const glm::vec3& point) {
    // Looked up once and kept. A mask of 0 would hit nothing, so the ray falls back to the default
    // layers. It starts 1 above the point and is 4 long, reaching 3 below it; triggers are
    // ignored, so a zone under the edge does not pass for floor.
    static const unsigned ground = engine::Layers::GetMask({"Ground"});
    // From above the spot down past the feet: the arena's floor, or the opponent standing on it.
    return engine::Physics::Raycast(point + glm::vec3(0, 1, 0), glm::vec3(0, -1, 0), 4.0f,
                                    ground ? ground : engine::Physics::DefaultRaycastLayers,
                                    engine::QueryTriggerInteraction::Ignore);
}

bool MovingBotState::HasFloorAhead(CharacterBase& character, const glm::vec3& push, float lookAhead) {
    glm::vec3 flat(push.x, 0.0f, push.z);
    engine::Transform* centre = character.CenterPoint();
    // A look-ahead of zero or less turns the check off, and a missing centre or a push without
    // horizontal part counts as having floor. The length test also protects normalize from
    // dividing by zero. Otherwise a centre at x = 4 pushed along +x with a look-ahead of 0.5 tests
    // the spot at x = 4.5.
    if (!(lookAhead > 0) || !centre || glm::dot(flat, flat) < 1e-12f) return true;
    return HasFloorAt(centre->GetPosition() + glm::normalize(flat) * lookAhead);
}

void MovingBotState::UpdateState(float deltaTime) {
    CharacterBase* character = Character();
    const ::EnemySettings* settings = EnemySettings();
    if (!character || !settings) return;
    glm::vec3 d = character->CurrentForward();
    switch (_currentMovingState) {
        case MovingState::Forward: _currentForce = d * settings->MovingSpeed() * deltaTime; break;
        case MovingState::Back: _currentForce = d * -settings->MovingSpeed() * deltaTime; break;
        case MovingState::Idle: _currentForce = glm::vec3(0.0f); break;
        default: break;
    }
    // At an edge the push is dropped rather than turned round; the bot waits there until a later
    // roll or a new facing leads it back over floor.
    if (!HasFloorAhead(*character, _currentForce, settings->EdgeLookAhead())) _currentForce = glm::vec3(0.0f);
    CharacterRagdollController* ragdoll = character->CharacterRagdoll();
    if (!ragdoll) return;
    ragdoll->AddForce(_currentForce);
    // Applied in each phase, Idle and the edge stop included, so a fallen bot is helped up even
    // when it is not walking.
    if (ragdoll->IsFall()) ragdoll->StandUpForce(glm::vec3(0, 1, 0));
}

// ---------------------------------------------------------------- attack

bool AttackBotState::HasCharacterForAttack() {
    // Stored before the checks, so TargetCharacter() can name an opponent who is out of reach, or
    // be null.
    _targetCharacter = _transition->TargetCharacter();
    CharacterBase* self = Character();
    const ::EnemySettings* settings = EnemySettings();
    if (!_targetCharacter || !self || !settings) return false;
    engine::Transform* a = self->CenterPoint();
    engine::Transform* b = _targetCharacter->CenterPoint();
    if (!a || !b) return false;
    // The distance is measured in three dimensions, so a difference in height counts towards the
    // reach.
    return glm::distance(a->GetPosition(), b->GetPosition()) <= settings->MaxDistanceToEnemyForAttack();
}

bool AttackBotState::TryEntry() {
    if (!HasCharacterForAttack()) return false;
    CharacterWeaponController* weapons = CharacterCombat::WeaponController(Character());
    // A fighter without a weapon controller counts as unarmed.
    return !weapons || !weapons->IsWeapon();
}

void AttackBotState::StateEntry() {
    BotStateBase::StateEntry();
    Unsubscribe();
    // Listening starts before Attack(), because an attack fired while limp finishes at once; added
    // afterwards, the handler would miss that end. The base entry comes earlier still, or it would
    // clear the CanExit set by such an end.
    if ((_subscribedAttack = CharacterCombat::AttackController(Character())))
        _subscribedAttack->OnAttackFinished().Add(this, &AttackBotState::AttackControllerOnOnAttackFinished);
    if (CharacterBase* character = Character()) character->Attack();
}

void AttackBotState::UpdateState(float deltaTime) {
    // Only ever sets the flag: an opponent who steps out of reach and back again does not hold the
    // bot in this state.
    if (!HasCharacterForAttack()) SetCanExit(true);
}

void AttackBotState::StateExit() {
    BotStateBase::StateExit();
    Unsubscribe();
}

void AttackBotState::Unsubscribe() {
    if (_subscribedAttack) _subscribedAttack->OnAttackFinished().Remove(this, &AttackBotState::AttackControllerOnOnAttackFinished);
    _subscribedAttack = nullptr;
}

// ---------------------------------------------------------------- transition

void BotStateTransition::Reflect(engine::Reflector<BotStateTransition>& r) {
    r.Field("_enemy", &BotStateTransition::_enemy)
        .Field("_character", &BotStateTransition::_character)
        .Field("_settings", &BotStateTransition::_settings);
}

// An explicitly set _character wins over the enemy's own, as _settings does in Settings().
CharacterBase* BotStateTransition::Character() const {
    if (_character) return _character;
    return _enemy ? _enemy->Character() : nullptr;
}

const EnemySettings* BotStateTransition::Settings() const {
    if (_settings) return _settings.get();
    return _enemy ? _enemy->CurrentSettings() : nullptr;
}

CharacterBase* BotStateTransition::TargetCharacter() const {
    if (_enemy) return _enemy->GetNearestCharacter();
    MoveController* move = CharacterCombat::MoveControllerOf(Character());
    // Any link of this chain may be missing, and the bot then has no target. The last Target may
    // sit deep in the opponent's hierarchy, so the fighter is searched for up through its parents.
    if (!move || !move->Target || !move->Target->Target) return nullptr;
    return move->Target->Target->GetComponentInParent<CharacterBase>();
}

const std::vector<BotState>* BotStateTransition::Transitions(BotState from) const {
    auto it = _availableTransitions.find(from);
    return it == _availableTransitions.end() ? nullptr : &it->second;
}

void BotStateTransition::TryFillBasesState() {
    // The states are built once; a repeated Initialize keeps them and the current state and
    // rebuilds only the transition lists.
    if (!_stateBases.empty()) return;
    _stateBases[BotState::None] = std::make_unique<DummyBotState>(this);
    _stateBases[BotState::Moving] = std::make_unique<MovingBotState>(this);
    _stateBases[BotState::Attack] = std::make_unique<AttackBotState>(this);
    _currentBotState = _stateBases[BotState::None].get();
}

void BotStateTransition::Initialize() {
    TryFillBasesState();
    // AddTransition appends, so without clearing a second Initialize would list each target twice.
    // The order of the calls below is the order of trying: from None, Attack is asked before
    // Moving.
    _availableTransitions.clear();
    AddTransition(BotState::None, BotState::Attack);
    AddTransition(BotState::None, BotState::Moving);
    AddTransition(BotState::Attack, BotState::None);
    AddTransition(BotState::Attack, BotState::Moving);
    AddTransition(BotState::Moving, BotState::Attack);
    if (!Settings())
        engine::Log::Error("Fighter " + GetSceneObject()->GetName() + ": the bot has no EnemySettings (_settings or the enemy's _enemySettings)");
}

void BotStateTransition::Dispose() {
    _isActive = false;
    // StateExit can run here and again in OnDestroy, so a state's exit has to bear being repeated;
    // Moving and Attack do so by clearing their handle or pointer.
    if (_currentBotState) _currentBotState->StateExit();
}

void BotStateTransition::OnDestroy() {
    // The states' pending calls and subscriptions must not outlive the fighter.
    if (_currentBotState) _currentBotState->StateExit();
}

void BotStateTransition::AddTransition(BotState fromState, BotState toState) { _availableTransitions[fromState].push_back(toState); }

void BotStateTransition::Update() { Step(engine::Time::DeltaTime()); }

void BotStateTransition::Step(float deltaTime) {
    if (_stateBases.empty() || !_isActive || !_currentBotState) return;
    _currentBotState->UpdateState(deltaTime);
    // Checked after the update, so a state that lets go during it can be left in the same step.
    if (!_currentBotState->CanExit()) return;
    const std::vector<BotState>* targets = Transitions(_currentBotState->BotState());
    if (!targets) return;
    for (BotState target : *targets) {
        auto it = _stateBases.find(target);
        if (it == _stateBases.end()) continue;
        BotStateBase* next = it->second.get();
        // The target is asked while the current state is still intact; if all refuse, the current
        // state simply carries on next frame.
        if (!next->TryEntry()) continue;
        _currentBotState->StateExit();
        _currentBotState = next;
        _currentBotState->StateEntry();
        // One change per step: the new state gets its first UpdateState on the next one.
        return;
    }
}
