#pragma once
// What the fighters need of the physics engine, probed on a single body each.
//
// SoftDrivesHold: whether the engine holds a soft joint drive: a 15 kg torso on a
// world joint with the knock-out drive (spring 25, no damper), set turning at
// 1 rad/s. A solver that mixes such a row into its passes multiplies the
// drive's impulse every pass and the body spins up to 1e16 rad/s within a
// step; the knock-outs, the stand-up and slow motion all use drives this
// soft, so their scenarios need an engine that passes this.
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <glm/glm.hpp>

#include <cmath>

inline bool SoftDrivesHold() {
    static const bool holds = [] {
        engine::Runtime runtime;
        engine::Physics::SetGravity({0, 0, 0});
        auto* torso = engine::SceneObject::Create("Torso");
        torso->AddComponent<engine::BoxCollider>()->SetSize({0.36f, 0.5f, 0.2f});
        auto* body = torso->AddComponent<engine::Rigidbody>();
        body->SetMass(15);
        auto* joint = torso->AddComponent<engine::ConfigurableJoint>();
        engine::JointDrive limp;
        limp.positionSpring = 25;
        joint->SetAngularXDrive(limp);
        joint->SetAngularYZDrive(limp);
        runtime.Tick(0.02);
        body->SetAngularVelocity({1, 0, 0});
        float fastest = 0;
        for (int i = 0; i < 20; ++i) {
            runtime.Tick(0.02);
            fastest = glm::max(fastest, glm::length(body->GetAngularVelocity()));
        }
        return fastest < 2;
    }();
    return holds;
}

// FrozenAxesHold: whether a body with its yaw and roll frozen keeps them
// frozen when it is turned away from the world axes. Bullet's gyroscopic
// term ignores the freeze and spins such a body about the frozen axes; a
// fighter placed facing anything but the world's +z then slowly rolls
// sideways and falls, so the scenarios of turned fighters need an engine
// that passes this.
inline bool FrozenAxesHold() {
    static const bool holds = [] {
        engine::Runtime runtime;
        engine::Physics::SetGravity({0, 0, 0});
        auto* torso = engine::SceneObject::Create("Torso");
        torso->GetTransform()->SetRotation(engine::EulerToQuat({0, 30, 0}));
        torso->AddComponent<engine::BoxCollider>()->SetSize({0.36f, 0.5f, 0.2f});
        auto* body = torso->AddComponent<engine::Rigidbody>();
        body->SetMass(15);
        runtime.Tick(0.02);
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotationY | engine::RigidbodyConstraints::FreezeRotationZ);
        body->SetAngularVelocity({3, 0, 0});
        float leak = 0;
        for (int i = 0; i < 50; ++i) {
            runtime.Tick(0.02);
            glm::vec3 w = body->GetAngularVelocity();
            leak = glm::max(leak, glm::max(std::abs(w.y), std::abs(w.z)));
        }
        return leak < 1e-3f;
    }();
    return holds;
}

#define SKIP_UNLESS_FROZEN_AXES_HOLD()                                                                           \
    if (!FrozenAxesHold())                                                                                       \
    GTEST_SKIP() << "the physics engine turns bodies about their frozen axes (the gyroscopic term ignores the "  \
                    "freeze); fighters facing along x need the fix in engine/physics/Rigidbody"

#define SKIP_UNLESS_SOFT_DRIVES_HOLD()                                                                          \
    if (!SoftDrivesHold())                                                                                      \
    GTEST_SKIP() << "the physics engine diverges on soft joint drives (spring 25, no damper: the knock-out "   \
                    "drive); this scenario needs the drive fix in engine/physics/bullet/JointConstraint"
