/*
 * Scales a rigid body's velocity or spin back to a maximum length in each physics step, keeping
 * its direction; the rules run in list order, each on what the previous one left.
 */
#include "core/utils/RigidbodyClamper.h"

#include "engine/physics/Rigidbody.h"

#include <glm/glm.hpp>

ENGINE_REGISTER(RigidbodyClamper)

namespace {
glm::vec3 ClampLength(const glm::vec3& v, float maxLength) {
    const float length = glm::length(v);
    if (length <= maxLength) return v;
    // Length 10 with a cap of 5 scales (6, 8, 0) by 0.5 to (3, 4, 0). A cap of zero or less gives
    // zero, since a negative factor would reverse the vector.
    return maxLength <= 0 ? glm::vec3(0) : v * (maxLength / length);
}
} // namespace

void RigidbodyClamper::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
}

void RigidbodyClamper::FixedUpdate() {
    if (!_rigidbody || _rigidbody->IsDestroyed()) return;
    for (const ClampInfo& info : _clampInfos) {
        switch (info.Type) {
        case ClampType::Velocity: _rigidbody->SetVelocity(ClampLength(_rigidbody->GetVelocity(), info.MaxValue)); break;
        case ClampType::AngularVelocity:
            _rigidbody->SetAngularVelocity(ClampLength(_rigidbody->GetAngularVelocity(), info.MaxValue));
            break;
        case ClampType::None: break;
        }
    }
}
