#pragma once
// Caps a rigid body's speed or spin every physics step (props that must not
// fly off after a strong hit).
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <vector>

namespace engine {
class Rigidbody;
}

enum class ClampType { None = 0, Velocity = 1, AngularVelocity = 2 };
ENGINE_ENUM(ClampType, None, Velocity, AngularVelocity)

struct ClampInfo {
    ClampType Type = ClampType::None;
    /// Longest velocity (m/s) or angular velocity (rad/s) let through.
    float MaxValue = 0;

    static void Reflect(engine::Reflector<ClampInfo>& r) {
        r.Field("Type", &ClampInfo::Type).Field("MaxValue", &ClampInfo::MaxValue);
    }
};

class RigidbodyClamper : public engine::Component {
    ENGINE_TYPE(RigidbodyClamper, engine::Component)
public:
    /// Applied in order every physics step.
    std::vector<ClampInfo> _clampInfos;
    /// None: the rigid body of this object.
    engine::Rigidbody* _rigidbody = nullptr;

    void Awake() override;
    void FixedUpdate() override;

    static void Reflect(engine::Reflector<RigidbodyClamper>& r) {
        r.Field("_clampInfos", &RigidbodyClamper::_clampInfos).Field("_rigidbody", &RigidbodyClamper::_rigidbody);
    }
};
