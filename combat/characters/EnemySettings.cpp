/*
 * Registers the bot's tuning asset and binds each tuning value to a field name equal to its
 * member's, so designer data can replace the defaults set in the class.
 */
#include "combat/characters/EnemySettings.h"

ENGINE_REGISTER(EnemySettings)

void EnemySettings::Reflect(engine::Reflector<EnemySettings>& r) {
    r.Field("_maxDistanceToEnemyForAttack", &EnemySettings::_maxDistanceToEnemyForAttack)
        .Field("_movingSpeed", &EnemySettings::_movingSpeed)
        .Field("_refreshDirectionDelay", &EnemySettings::_refreshDirectionDelay)
        .Field("_probabilityBackDirection", &EnemySettings::_probabilityBackDirection)
        .Field("_probabilityIdle", &EnemySettings::_probabilityIdle)
        .Field("_edgeLookAhead", &EnemySettings::_edgeLookAhead);
}
