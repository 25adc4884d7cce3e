// Animation clips pose a ragdoll through its joints' target rotations: the
// four components are gathered and written raw (never renormalised) in one
// call per frame, as attack clips key them one by one.
#include "engine/animation/AnimatableProperties.h"
#include "engine/physics/ConfigurableJoint.h"

namespace engine {
namespace {
const bool kRegistered = [] {
    AnimatableProperties::RegisterGroup<ConfigurableJoint>(
        "targetRotation", "xyzw",
        [](const ConfigurableJoint& j) {
            glm::quat q = j.GetTargetRotation();
            return glm::vec4(q.x, q.y, q.z, q.w);
        },
        [](ConfigurableJoint& j, const glm::vec4& v) { j.SetTargetRotation(glm::quat(v.w, v.x, v.y, v.z)); });
    return true;
}();
} // namespace
} // namespace engine
