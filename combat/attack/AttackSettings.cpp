/*
 * Registers the attack asset type and binds each data key to the member of the same name; renaming
 * a key here cuts off the data files that still use the old one.
 */
#include "combat/attack/AttackSettings.h"

ENGINE_REGISTER(AttackSettings)

void AttackSettings::Reflect(engine::Reflector<AttackSettings>& r) {
    r.Field("ShouldLockApr", &AttackSettings::ShouldLockApr)
        .Field("Clip", &AttackSettings::Clip)
        .Field("SpeedAnimation", &AttackSettings::SpeedAnimation)
        .Field("AttackDistance", &AttackSettings::AttackDistance)
        .Field("AttackPartType", &AttackSettings::AttackPartType)
        .Field("PlayerDamageInfo", &AttackSettings::PlayerDamageInfo)
        .Field("EnemyDamageInfo", &AttackSettings::EnemyDamageInfo)
        .Field("PercentageRandomForce", &AttackSettings::PercentageRandomForce);
}
