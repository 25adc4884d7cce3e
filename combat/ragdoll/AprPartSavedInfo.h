#pragma once
// A joint's pose and drives as saved by the ragdoll, to be written back later.
#include "engine/physics/JointDrive.h"

#include <glm/gtc/quaternion.hpp>

struct AprPartSavedInfo {
    glm::quat TargetRotation{1, 0, 0, 0};
    engine::JointDrive AngularXDrive;
    engine::JointDrive AngularYZDrive;
};
