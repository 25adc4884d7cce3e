// Attack clips pose the ragdoll through its joints' target rotations:
//   {"path": "UpperArmR", "type": "ConfigurableJoint", "property": "targetRotation.x", ...}
// The value is written raw, as the balance code writes it (the solver
// normalises it), so a clip keyed on x alone keeps the other components.
#include "engine/animation/AnimatableProperties.h"
#include "engine/physics/ConfigurableJoint.h"

namespace {

struct JointTargetProperties {
    JointTargetProperties() {
        engine::AnimatableProperties::RegisterGroup<engine::ConfigurableJoint>(
            "targetRotation", "xyzw",
            [](const engine::ConfigurableJoint& j) {
                glm::quat q = j.GetTargetRotation();
                return glm::vec4(q.x, q.y, q.z, q.w);
            },
            [](engine::ConfigurableJoint& j, const glm::vec4& v) { j.SetTargetRotation(glm::quat(v.w, v.x, v.y, v.z)); });
    }
} g_jointTargetProperties;

} // namespace
