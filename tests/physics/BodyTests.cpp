// Rigid bodies: resting, forces, freezing, kinematic motion, teleports.
#include "PhysicsTestKit.h"

#include <glm/gtc/quaternion.hpp>

namespace physics_test {
namespace {

// Steps a small physics world and compares positions and velocities with values worked out by
// hand. Tests build bodies with the fixture's helpers, often switch gravity off so that one effect
// is left, then call Step, which is 0.02 s long by default, or Tick the runtime when the frame
// time matters. Impulses and velocity changes can be read back at once, while forces and drag show
// after the next step. The transform tells where an object is shown and the rigid body how it
// moves; interpolation makes their positions differ.
class BodyTest : public PhysicsFixture {};

struct RestCase {
    const char* name;
    int floorKind;     // 0 plane, 1 static box slab, 2 static triangle mesh
    int bodyKind;      // 0 box, 1 sphere, 2 capsule standing
    float expectedY;   // centre height at rest, m
};

class RestTest : public PhysicsFixture, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestTest, DroppedBodyComesToRestAtItsHeight) {
    const RestCase& c = GetParam();
    if (c.floorKind == 0) Floor();
    // The slab is 1 m high around y = -0.5, so its top is at 0 like the other floors; mass 0 makes
    // it static.
    if (c.floorKind == 1) Box("Floor", glm::vec3(0, -0.5f, 0), glm::vec3(20, 1, 20), 0);
    if (c.floorKind == 2) {
        SceneObject* f = Object("Floor", glm::vec3(0.0f));
        // Both triangles are wound so that (b - a) x (c - a) points to +y, up towards the falling
        // body.
        f->AddComponent<MeshCollider>()->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
    }
    SceneObject* body = nullptr;
    if (c.bodyKind == 0) body = Box("Body", glm::vec3(0, 2, 0), glm::vec3(0.5f, 0.4f, 0.5f), 5);
    if (c.bodyKind == 1) body = Ball("Body", glm::vec3(0, 2, 0), 0.25f, 2);
    if (c.bodyKind == 2) {
        body = Object("Body", glm::vec3(0, 2, 0));
        auto* cap = body->AddComponent<CapsuleCollider>();
        cap->SetRadius(0.1f);
        cap->SetHeight(0.8f);
        auto* rb = body->AddComponent<Rigidbody>();
        // A standing capsule could tip over on its round end; its rest height is half of 0.8, caps
        // included.
        rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
    }
    // 3 s: the fall of under 2 m takes about 0.6 s, the rest is for settling.
    Step(150);
    auto* rb = body->GetComponent<Rigidbody>();
    EXPECT_NEAR(body->GetTransform()->GetPosition().y, c.expectedY, 0.01f) << c.name;
    EXPECT_LT(glm::length(rb->GetVelocity()), 0.02f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Floors, RestTest,
                         ::testing::Values(RestCase{"box on plane", 0, 0, 0.2f}, RestCase{"box on slab", 1, 0, 0.2f},
                                           RestCase{"sphere on mesh", 2, 1, 0.25f}, RestCase{"capsule on plane", 0, 2, 0.4f}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest takes letters, digits and underscores in a case name, so
                             // "box on plane" becomes box_on_plane.
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

struct ForceCase {
    ForceMode mode;
    glm::vec3 vector;
    glm::vec3 expectedDeltaV; // after one step of 0.02 s, mass 4 kg
};

class ForceModeTest : public PhysicsFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityByTheModesAmount) {
    const ForceCase& c = GetParam();
    SceneObject* o = Box("Crate", glm::vec3(0, 5, 0), glm::vec3(1.0f), 4);
    auto* rb = o->GetComponent<Rigidbody>();
    // With no gravity and a body at rest, the velocity after the step is the whole change.
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0);
    Step();
    rb->AddForce(c.vector, c.mode);
    Step();
    glm::vec3 v = rb->GetVelocity();
    EXPECT_NEAR(v.x, c.expectedDeltaV.x, 1e-4f);
    EXPECT_NEAR(v.y, c.expectedDeltaV.y, 1e-4f);
    EXPECT_NEAR(v.z, c.expectedDeltaV.z, 1e-4f);
    // A one-step force is gone after its step.
    Step();
    EXPECT_NEAR(glm::length(rb->GetVelocity() - v), 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, {100, 0, 0}, {0.5f, 0, 0}},           // 100 / 4 * 0.02
                                           ForceCase{ForceMode::Acceleration, {0, 0, 10}, {0, 0, 0.2f}},     // 10 * 0.02
                                           ForceCase{ForceMode::Impulse, {0, 8, 0}, {0, 2, 0}},              // 8 / 4
                                           ForceCase{ForceMode::VelocityChange, {3, 0, -1}, {3, 0, -1}}));

TEST_F(BodyTest, TorqueModesChangeAngularVelocity) {
    // A ball has equal inertia about each axis, so the spins added one after another don't disturb
    // each other.
    SceneObject* o = Ball("Ball", glm::vec3(0, 5, 0), 0.5f, 2); // I = 0.4 * 2 * 0.25 = 0.2 kg m^2
    auto* rb = o->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0);
    Step();
    rb->AddTorque({0, 1, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->GetAngularVelocity().y, 5.0f, 1e-3f);
    rb->AddTorque({0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->GetAngularVelocity().z, 2.0f, 1e-4f);
    rb->AddTorque({1, 0, 0}, ForceMode::Force); // 1 / 0.2 * 0.02 = 0.1 rad/s over the step
    Step();
    EXPECT_NEAR(rb->GetAngularVelocity().x, 0.1f, 1e-3f);
}

TEST_F(BodyTest, ForceAtAnOffsetPointAlsoTurnsTheBody) {
    SceneObject* o = Ball("Ball", glm::vec3(0, 5, 0), 0.5f, 2);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    // The point is 0.5 m beside the centre; the push itself still gives 2 / 2 = 1 m/s, wherever it
    // acts.
    rb->AddForceAtPosition({0, 0, 2}, glm::vec3(0.5f, 5, 0), ForceMode::Impulse);
    EXPECT_NEAR(rb->GetVelocity().z, 1.0f, 1e-4f);
    // torque r x J = (0.5, 0, 0) x (0, 0, 2) = (0, -1, 0); / 0.2
    EXPECT_NEAR(rb->GetAngularVelocity().y, -5.0f, 1e-3f);
}

TEST_F(BodyTest, FreezeFlagsHoldUnderImpulses) {
    SceneObject* o = Box("Crate", glm::vec3(0, 5, 0), glm::vec3(0.5f, 1, 0.3f), 3);
    auto* rb = o->GetComponent<Rigidbody>();
    // Leaves movement along z and turning about y free.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionY |
                       RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    glm::vec3 start = o->GetTransform()->GetPosition();
    for (int i = 0; i < 20; ++i) {
        rb->AddForce({7, 9, 4}, ForceMode::Impulse);
        rb->AddForceAtPosition({3, -5, 6}, start + glm::vec3(0.2f, 0.4f, 0.1f), ForceMode::Impulse);
        rb->AddTorque({2, 3, -4}, ForceMode::Impulse);
        Step();
    }
    glm::vec3 p = o->GetTransform()->GetPosition();
    // Compared exactly: a frozen axis may not drift even by rounding.
    EXPECT_EQ(p.x, start.x);
    EXPECT_EQ(p.y, start.y); // gravity is frozen out too
    EXPECT_GT(p.z, start.z + 1.0f);
    glm::vec3 w = rb->GetAngularVelocity();
    EXPECT_EQ(w.x, 0.0f);
    EXPECT_EQ(w.z, 0.0f);
    // The sign isn't fixed: the push point stays at the start while the crate slides along z, so
    // the yaw torque begins at 3 + 0.1 * 3 - 0.2 * 6 = 2.1 and turns negative once the crate is
    // more than 0.7 m away.
    EXPECT_GT(std::abs(w.y), 1.0f);
    // Only yaw: the box's up axis still points up.
    glm::vec3 up = o->GetTransform()->Up();
    EXPECT_NEAR(up.y, 1.0f, 1e-5f);
}

TEST_F(BodyTest, KinematicBodyPushesButIsNotPushed) {
    Floor();
    SceneObject* pusher = Box("Pusher", glm::vec3(-1, 0.5f, 0), glm::vec3(0.4f, 1, 2), 50);
    auto* kin = pusher->GetComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    SceneObject* crate = Box("Crate", glm::vec3(0, 0.25f, 0), glm::vec3(0.5f), 1);
    Step(5);
    for (int i = 0; i < 50; ++i) {
        // 0.02 m a step is 1 m/s; 50 steps bring the pusher from -1 to 0.
        kin->MovePosition(glm::vec3(-1 + 0.02f * (i + 1), 0.5f, 0));
        Step();
    }
    EXPECT_NEAR(pusher->GetTransform()->GetPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(pusher->GetTransform()->GetPosition().y, 0.5f, 1e-5f);
    // The face ends at 0.2 and the crate is 0.25 from centre to side, so its centre must be near
    // 0.45 or beyond.
    EXPECT_GT(crate->GetTransform()->GetPosition().x, 0.4f); // pushed ahead of the pusher's face
}

TEST_F(BodyTest, MovingTheTransformTeleportsAndKeepsVelocity) {
    SceneObject* o = Ball("Ball", glm::vec3(0, 5, 0), 0.2f, 1);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({1, 0, 0});
    Step(10);
    o->GetTransform()->SetPosition({10, 1, 3});
    Step();
    glm::vec3 p = o->GetTransform()->GetPosition();
    // The new place plus one step at 1 m/s; a physics pose that overwrote the move would give
    // about 0.22.
    EXPECT_NEAR(p.x, 10.02f, 1e-4f);
    EXPECT_NEAR(p.y, 1.0f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
    EXPECT_NEAR(rb->GetVelocity().x, 1.0f, 1e-5f);
}

TEST_F(BodyTest, DragSlowsByTheUsualFactor) {
    SceneObject* o = Ball("Ball", glm::vec3(0, 5, 0), 0.2f, 1);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetDrag(5);
    rb->SetVelocity({10, 0, 0});
    Step();
    // 10 / 1.1 = 9.091; the simpler 10 * (1 - 0.1) = 9 would fail.
    EXPECT_NEAR(rb->GetVelocity().x, 10.0f / (1 + 5 * 0.02f), 1e-3f);
}

TEST_F(BodyTest, PhysicsStepFollowsTheTimeScalesStepLength) {
    SceneObject* o = Ball("Ball", glm::vec3(0, 100, 0), 0.2f, 1);
    auto* rb = o->GetComponent<Rigidbody>();
    Step();
    float before = rb->GetVelocity().y;
    Time::SetFixedDeltaTime(0.005f); // slow motion shortens the step
    // Long enough for one step of the new length but not of the old 0.02.
    runtime->Tick(0.005);
    EXPECT_NEAR(rb->GetVelocity().y - before, -9.81f * 0.005f, 1e-4f);
}

TEST_F(BodyTest, SeveralCollidersMakeOneBodyWithTheirCentreOfMass) {
    SceneObject* o = Object("Dumbbell", glm::vec3(0, 3, 0));
    auto* a = o->AddComponent<SphereCollider>();
    a->SetRadius(0.2f);
    a->SetCenter({-0.5f, 0, 0});
    SceneObject* child = Object("Weight", glm::vec3(0.5f, 3, 0), o->GetTransform());
    child->AddComponent<SphereCollider>()->SetRadius(0.2f);
    auto* rb = o->AddComponent<Rigidbody>();
    rb->SetMass(2);
    // Equal balls at -0.5 and +0.5 balance at the origin, though one is on a child object.
    EXPECT_NEAR(glm::length(rb->GetCenterOfMass()), 0.0f, 1e-4f);
    EXPECT_EQ(a->GetAttachedRigidbody(), rb);
    EXPECT_EQ(child->GetComponent<Collider>()->GetAttachedRigidbody(), rb);
    // Make one end heavier by size: the centre moves towards it.
    a->SetRadius(0.4f);
    // Twice the radius is 8 times the volume: (8 * -0.5 + 0.5) / 9 = -0.39.
    EXPECT_LT(rb->GetCenterOfMass().x, -0.3f);
    Floor();
    Step(100);
    // The ball centres end 0.4 and 0.2 up, and the object's origin lies midway between them.
    EXPECT_NEAR(o->GetTransform()->GetPosition().y, 0.3f, 0.01f); // on both balls, 0.4 and 0.2 high
}

TEST_F(BodyTest, InterpolatedTransformLiesBetweenTheLastTwoSteps) {
    SceneObject* o = Ball("Ball", glm::vec3(0, 5, 0), 0.2f, 1);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
    rb->SetVelocity({1, 0, 0});
    runtime->Tick(0.02);  // one step: x = 0.02
    runtime->Tick(0.01);  // no step, half way to the next one
    EXPECT_NEAR(o->GetTransform()->GetPosition().x, 0.01f, 1e-4f);
    EXPECT_NEAR(rb->GetPosition().x, 0.02f, 1e-5f);
    runtime->Tick(0.01);  // second step lands: x = 0.04, shown at 0.02
    EXPECT_NEAR(rb->GetPosition().x, 0.04f, 1e-5f);
    EXPECT_NEAR(o->GetTransform()->GetPosition().x, 0.02f, 1e-4f);
    // No teleport was seen: the body keeps moving evenly.
    runtime->Tick(0.02);
    // Three steps in all. Taking the shown 0.02 for a move would have set the body back, to end at
    // 0.04.
    EXPECT_NEAR(rb->GetPosition().x, 0.06f, 1e-5f);
}

TEST_F(BodyTest, BadMassIsReportedAndClamped) {
    LogCapture log;
    SceneObject* o = Ball("Ball", glm::vec3(0, 5, 0), 0.2f, 1);
    o->GetComponent<Rigidbody>()->SetMass(0);
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Rigidbody 'Ball' has mass 0"));
    // The body stays dynamic and falls, unlike a box made with mass 0.
    EXPECT_LT(o->GetTransform()->GetPosition().y, 5.0f);
}

} // namespace
} // namespace physics_test
