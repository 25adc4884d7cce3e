#pragma once
// Measures, every frame, how far the fighter's centre point is from its
// opponent's approach target; the automatic attack fires when that is
// below the current attack's AttackDistance.
#include "combat/bots/MoveTargetInfo.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <limits>

class CharacterBase;

class MoveController : public engine::Component {
    ENGINE_TYPE(MoveController, engine::Component)
public:
    CharacterBase* _character = nullptr;
    /// This fighter's own approach target, which the level hands to the
    /// opponent's move controller.
    MoveTargetInfo _moveTargetInfo;

    /// m; the largest float while there is no target.
    float OffsetToTarget() const { return _offsetToTarget; }
    /// The opponent's approach target (set by the level).
    MoveTargetInfo* Target = nullptr;
    MoveTargetInfo& OwnTargetInfo() { return _moveTargetInfo; }

    virtual void Initialize() {}
    virtual void Dispose() {}
    void Update() override;
    /// The distance now (Update keeps it fresh every frame).
    void Refresh();

    static void Reflect(engine::Reflector<MoveController>& r);

private:
    float _offsetToTarget = std::numeric_limits<float>::max();
};
