#pragma once
// Freedom of one joint axis.
#include "engine/data/Reflect.h"

namespace engine {

enum class ConfigurableJointMotion {
    Locked,  // no motion
    Limited, // motion within the axis' limit
    Free,    // unconstrained
};

} // namespace engine

ENGINE_ENUM(engine::ConfigurableJointMotion, Locked, Limited, Free)
