#pragma once
// Pushes the bot's ragdoll along its facing in random phases: forwards,
// backwards or not at all, a new phase every RefreshDirectionDelay game
// seconds (r in 0..99: below ProbabilityBackDirection back, above
// ProbabilityBackDirection + ProbabilityIdle forwards, else idle). A fallen
// body is also pushed up.
#include "combat/bots/BotStateBase.h"
#include "combat/bots/MovingState.h"

#include "engine/core/Routine.h"

#include <glm/glm.hpp>

class CharacterBase;

class MovingBotState : public BotStateBase {
public:
    explicit MovingBotState(BotStateTransition* transition) : BotStateBase(transition) {}

    ::BotState BotState() const override { return ::BotState::Moving; }
    bool TryEntry() override { return true; }
    void StateEntry() override;
    void StateExit() override;
    void UpdateState(float deltaTime) override;

    MovingState CurrentMovingState() const { return _currentMovingState; }
    const glm::vec3& CurrentForce() const { return _currentForce; }
    /// Draws the next phase and schedules the draw after it.
    void RefreshDirection();
    /// The phase a draw r (0..99) gives with the given percentages.
    static MovingState PhaseOf(int r, int probabilityBackDirection, int probabilityIdle);
    /// Floor `lookAhead` m from the centre point in the push's direction
    /// (always true for no push or a look-ahead of 0).
    static bool HasFloorAhead(CharacterBase& character, const glm::vec3& push, float lookAhead);
    /// Ground (layer "Ground", or anything solid without that layer) under the spot.
    static bool HasFloorAt(const glm::vec3& point);

private:
    void CancelRefresh();

    MovingState _currentMovingState = MovingState::None;
    glm::vec3 _currentForce{0.0f};
    engine::RoutineHandle _refreshDirectionRoutine;
};
