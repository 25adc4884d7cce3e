#pragma once
// How Rigidbody::AddForce and AddTorque read their vector.
#include "engine/data/Reflect.h"

namespace engine {

enum class ForceMode {
    /// Newtons (N*m for torque), applied over the next physics step: the
    /// velocity changes by F / mass * step. 100 N on a 10 kg crate at 50 Hz
    /// adds 0.2 m/s. Call every step for a continuous push.
    Force,
    /// m/s^2 over the next step, whatever the mass (like gravity).
    Acceleration,
    /// N*s (N*m*s for torque), at once: velocity changes by J / mass. A punch
    /// on a 2 kg forearm is about 20 N*s.
    Impulse,
    /// m/s (rad/s for torque) added at once, whatever the mass.
    VelocityChange,
};

} // namespace engine

ENGINE_ENUM(engine::ForceMode, Force, Acceleration, Impulse, VelocityChange)
