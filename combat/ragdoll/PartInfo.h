#pragma once
// A body part's joint and rigid body.
namespace engine {
class ConfigurableJoint;
class Rigidbody;
}

struct PartInfo {
    engine::ConfigurableJoint* Joint = nullptr;
    engine::Rigidbody* Rigidbody = nullptr;
};
