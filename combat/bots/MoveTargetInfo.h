#pragma once
// How an opponent approaches a fighter (designer data, one per fighter):
// the point it measures its distance to, and approach tuning that the
// current game does not read.
#include "core/utils/Event.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"

struct MoveTargetInfo {
    Event<> OnReachedTarget;
    /// What an opponent measures its distance to (usually the torso).
    engine::Transform* Target = nullptr;
    float MinDistanceToTarget = 0;
    float MaxDistanceToTarget = 0;
    float MaxSpeed = 1;
    bool IsOnlyLook = false;

    static void Reflect(engine::Reflector<MoveTargetInfo>& r) {
        r.Field("Target", &MoveTargetInfo::Target)
            .Field("MinDistanceToTarget", &MoveTargetInfo::MinDistanceToTarget)
            .Field("MaxDistanceToTarget", &MoveTargetInfo::MaxDistanceToTarget)
            .Field("MaxSpeed", &MoveTargetInfo::MaxSpeed)
            .Field("IsOnlyLook", &MoveTargetInfo::IsOnlyLook);
    }
};
