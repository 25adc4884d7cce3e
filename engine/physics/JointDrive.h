#pragma once
// An angular drive: a spring pulling a joint towards its target rotation and
// a damper resisting the relative turning speed,
//   torque = positionSpring * angle error - positionDamper * relative angular speed,
// capped by maximumForce. It is solved implicitly, so any stiffness is
// stable at a 50 Hz step. For a 2 kg limb: spring 100 is loose, 300 firm,
// 1,000 holds a pose against gravity; damper 10 to 100 calms it.
#include "engine/data/Reflect.h"

#include <limits>

namespace engine {

struct JointDrive {
    float positionSpring = 0;  // N*m per radian of error
    float positionDamper = 0;  // N*m*s per radian
    float maximumForce = std::numeric_limits<float>::infinity(); // N*m

    bool operator==(const JointDrive&) const = default;
    static void Reflect(Reflector<JointDrive>& r) {
        r.Field("positionSpring", &JointDrive::positionSpring)
            .Field("positionDamper", &JointDrive::positionDamper)
            .Field("maximumForce", &JointDrive::maximumForce);
    }
};

} // namespace engine
