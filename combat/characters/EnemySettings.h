#pragma once
// The opponent bot's tuning (designer data).
#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

#include <cstdint>

class EnemySettings : public engine::Asset {
    ENGINE_TYPE(EnemySettings, engine::Asset)
public:
    /// Root-to-root distance within which the bot attacks, m (about 1).
    float _maxDistanceToEnemyForAttack = 1;
    /// Push along its facing per second of play, N*s/s (the bot's steering).
    float _movingSpeed = 300;
    /// Game seconds between draws of a new moving phase.
    float _refreshDirectionDelay = 1;
    /// Percent chance that a phase walks back.
    int32_t _probabilityBackDirection = 20;
    /// Percent chance (less one) that a phase stands still.
    int32_t _probabilityIdle = 20;
    /// How far ahead of its push the bot looks for floor, m; without floor
    /// there it holds still instead of walking off the arena (0: never looks).
    float _edgeLookAhead = 0;

    float MaxDistanceToEnemyForAttack() const { return _maxDistanceToEnemyForAttack; }
    float MovingSpeed() const { return _movingSpeed; }
    float RefreshDirectionDelay() const { return _refreshDirectionDelay; }
    int32_t ProbabilityBackDirection() const { return _probabilityBackDirection; }
    int32_t ProbabilityIdle() const { return _probabilityIdle; }
    float EdgeLookAhead() const { return _edgeLookAhead; }

    static void Reflect(engine::Reflector<EnemySettings>& r);
};
