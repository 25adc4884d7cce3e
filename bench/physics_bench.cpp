// Physics step cost of N active ragdolls (13 bodies, every drive on) standing
// on a floor: through the engine's physics layer, and the same scene stepped
// by raw Bullet calls, to show what the layer costs on top of Bullet.
// "s/body-step" is the time of one physics step divided by the bodies (the
// "u" suffix reads microseconds).
//
// The Drive* cases measure the joint drive designs on one 2 kg, 0.4 m limb
// hanging from a pivot (spring 1,000, damper 50, 50 Hz): the counters give
// the angle error after 1 s, the time to come within 1 degree of the target
// and the largest angular speed seen (a blow-up shows as a huge one).
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/JointConstraint.h"
#include "RawBulletScene.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace engine;

// Holds two separate sets of measurements that share this 0.02 s step. The first builds ragdolls
// through the engine and times either the engine's physics world or a raw Bullet copy of the same
// scene, each after its own warm-up. The second needs no engine runtime: it builds a tiny Bullet
// world around one limb, drives it with a chosen joint design for two simulated seconds and
// reports how well it reached its target.
constexpr float Step = 0.02f;
// 50 * 0.02 s lets the ragdolls settle for one second before timing starts.
constexpr int WarmUpSteps = 50;

// The JSON keys are layer numbers written as text, and std::stoi throws on a key that isn't a
// number. Without the file the names are left as they were.
void LoadLayerNames() {
    auto doc = Resources::ReadJsonFile(Resources::DataRoot() + "/Layers.json");
    if (!doc) return;
    for (auto it = (*doc)["layers"].begin(); it != (*doc)["layers"].end(); ++it)
        Layers::SetName(std::stoi(it.key()), it.value().get<std::string>());
}

/// N ragdolls on a grid 2 m apart, on an endless floor.
struct RagdollScene {
    // As a member it exists before the constructor's body creates the first object, and it lives
    // as long as the scene.
    Runtime runtime;
    int bodies = 0;
    explicit RagdollScene(int count) {
        LoadLayerNames();
        SceneObject::Create("Floor")->AddComponent<PlaneCollider>();
        auto t = Resources::LoadTemplate("Tests/Physics/Ragdoll");
        // Side of the smallest square grid that holds them all. Ten ragdolls give 4, so number 9
        // stands in column 1, row 2, at x = 2 and z = 4.
        int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        for (int i = 0; i < count; ++i) {
            SceneObject* r = Instantiate(*t);
            r->GetTransform()->SetPosition({(i % side) * 2.0f, 0.02f, (i / side) * 2.0f});
        }
        // Sync comes before the count, so the objects just created are in the world when it is
        // read.
        PhysicsWorld::Current().Sync();
        bodies = PhysicsWorld::Current().BodyCount();
    }
};

// Call it after the timed loop, when the iteration count is final. Inverting the rate gives
// elapsed time over bodies * iterations: 52 ms for 26 bodies and 1,000 steps is 2 us.
void SetCounters(benchmark::State& state, int bodies) {
    state.counters["bodies"] = bodies;
    state.counters["s/body-step"] = benchmark::Counter(static_cast<double>(bodies) * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Steps the physics world directly instead of ticking the runtime, so the rest of the frame stays
// out of the figure.
void LayerStep(benchmark::State& state) {
    RagdollScene scene(static_cast<int>(state.range(0)));
    PhysicsWorld& world = PhysicsWorld::Current();
    for (int i = 0; i < WarmUpSteps; ++i) world.Step(Step);
    for (auto _ : state) world.Step(Step);
    SetCounters(state, scene.bodies);
}

// The engine scene serves only as the source of the copy and isn't stepped, so the raw world
// starts from the same untouched pose. The cost is divided by the raw scene's own body count.
void RawStep(benchmark::State& state, bool project) {
    RagdollScene scene(static_cast<int>(state.range(0)));
    float floorY = 0;
    bench::RawBulletScene raw(scene.runtime, project, &floorY);
    for (int i = 0; i < WarmUpSteps; ++i) raw.StepOnce();
    for (auto _ : state) raw.StepOnce();
    SetCounters(state, static_cast<int>(raw.bodies.size()));
}

void BM_LayerStep(benchmark::State& state) { LayerStep(state); }
void BM_RawBulletStep(benchmark::State& state) { RawStep(state, true); }
void BM_RawBulletStepNoProjection(benchmark::State& state) { RawStep(state, false); }
BENCHMARK(BM_LayerStep)->Arg(1)->Arg(2)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBulletStep)->Arg(1)->Arg(2)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBulletStepNoProjection)->Arg(1)->Arg(2)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- drive designs

enum class Design { Quaternion, Spring2Clipped, Spring2Unclipped };

struct LimbResult {
    double errorAfterOneSecond = 0; // degrees
    // Time of the first step within one degree, even if the limb then swings past; -1 means it
    // never got there.
    double secondsToOneDegree = -1;
    double maxAngularSpeed = 0;     // rad/s
};

/// Drives the limb to `targetDegrees` about `axis` (0 = X twist, 1 = Y swing).
LimbResult RunLimb(Design design, int axis, float targetDegrees, float spring, float damper) {
    // The world keeps pointers to these four objects, so they are declared before it and destroyed
    // after it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet's capsule height leaves out the round ends: 0.3 + 2 * 0.05 gives the 0.4 m limb.
    btCapsuleShape shape(0.05f, 0.3f);
    btVector3 inertia;
    shape.calculateLocalInertia(2, inertia);
    btRigidBody::btRigidBodyConstructionInfo ci(2, nullptr, &shape, inertia);
    // The centre hangs at 1.8 m and the pivot lies 0.2 m above it, which puts the joint at the 2 m
    // anchor used below.
    ci.m_startWorldTransform.setOrigin(btVector3(0, 1.8f, 0));
    btRigidBody body(ci);
    // Otherwise Bullet could put a slow limb to sleep and the drive would stop acting on it.
    body.setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&body);
    const float target = targetDegrees * 3.14159265f / 180;
    btVector3 turnAxis = axis == 0 ? btVector3(1, 0, 0) : btVector3(0, 1, 0);
    btTransform pivotInBody(btQuaternion::getIdentity(), btVector3(0, 0.2f, 0));
    std::unique_ptr<btTypedConstraint> joint;
    if (design == Design::Quaternion) {
        bullet::JointConstraintParams p;
        p.frameA = pivotInBody;
        p.frameB = btTransform(btQuaternion::getIdentity(), btVector3(0, 2, 0));
        // Only the driven axis may turn, so this joint has the same single degree of freedom as
        // the Bullet one below.
        for (int i = 0; i < 3; ++i) p.angular[i] = i == axis ? bullet::AxisMotion::Free : bullet::AxisMotion::Locked;
        bullet::DriveParams drive{spring, damper};
        (axis == 0 ? p.driveX : p.driveYZ) = drive;
        p.target = btQuaternion(turnAxis, target);
        joint = std::make_unique<bullet::JointConstraint>(body, p);
    } else {
        // With one body given, Bullet takes the world anchor from the body's current pose, so the
        // start transform must already be set.
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(body, pivotInBody);
        c->setLinearLowerLimit(btVector3(0, 0, 0));
        c->setLinearUpperLimit(btVector3(0, 0, 0));
        btVector3 lo(0, 0, 0), hi(0, 0, 0);
        lo[axis] = 1; // lower above upper: free
        hi[axis] = -1;
        c->setAngularLowerLimit(lo);
        c->setAngularUpperLimit(hi);
        // Lets Bullet limit stiffness and damping that are too strong for the time step; the
        // unclipped design uses the values as given.
        bool clip = design == Design::Spring2Clipped;
        // Axes 0 to 2 are linear and 3 to 5 angular, so twist about X is 3 and swing about Y is 4.
        c->enableSpring(3 + axis, true);
        c->setStiffness(3 + axis, spring, clip);
        c->setDamping(3 + axis, damper, clip);
        c->setEquilibriumPoint(3 + axis, target);
        joint = std::move(c);
    }
    world.addConstraint(joint.get());
    LimbResult r;
    for (int i = 1; i <= 100; ++i) {
        // Zero substeps makes Bullet advance by exactly one step of the given length, without
        // splitting or interpolating.
        world.stepSimulation(Step, 0, Step);
        btQuaternion q = body.getOrientation();
        btScalar angle = q.getAngle();
        // A quaternion can report the long way round; 300 degrees is folded back to 60.
        if (angle > 3.14159265f) angle = 2 * 3.14159265f - angle;
        // Compares sizes only, so the designs may differ in their sign convention for the angle.
        double error = std::abs(std::abs(angle) * 180 / 3.14159265 - std::abs(targetDegrees));
        r.maxAngularSpeed = std::max(r.maxAngularSpeed, static_cast<double>(body.getAngularVelocity().length()));
        if (r.secondsToOneDegree < 0 && error < 1) r.secondsToOneDegree = i * Step;
        // Step 50 of 0.02 s is the one-second mark.
        if (i == 50) r.errorAfterOneSecond = error;
    }
    // The world holds raw pointers to the joint and the body, and both are destroyed before it, so
    // they are taken out first.
    world.removeConstraint(joint.get());
    world.removeRigidBody(&body);
    return r;
}

void Drive(benchmark::State& state, Design design, int axis, float targetDegrees, float spring, float damper) {
    LimbResult r;
    // Each iteration simulates a fresh limb from the same start, so the last result stands for
    // all, and the time covers set-up plus 100 steps.
    for (auto _ : state) r = RunLimb(design, axis, targetDegrees, spring, damper);
    state.counters["err_deg_at_1s"] = r.errorAfterOneSecond;
    state.counters["s_to_1deg"] = r.secondsToOneDegree; // -1: never
    state.counters["max_rad_per_s"] = r.maxAngularSpeed;
}

// Gravity pulls back at 60 degrees with about 2 * 9.81 * 0.2 * sin 60 = 3.4 Nm. Against 1,000 Nm
// per radian that leaves roughly 0.2 degrees, inside the one-degree band.
void BM_DriveQuaternion_Twist60(benchmark::State& s) { Drive(s, Design::Quaternion, 0, 60, 1000, 50); }
void BM_DriveSpring2Clipped_Twist60(benchmark::State& s) { Drive(s, Design::Spring2Clipped, 0, 60, 1000, 50); }
void BM_DriveSpring2Unclipped_Twist60(benchmark::State& s) { Drive(s, Design::Spring2Unclipped, 0, 60, 1000, 50); }
// A damper of 0 leaves the spring alone, which shows how much damping a design brings by itself.
void BM_DriveQuaternion_Twist60_Undamped(benchmark::State& s) { Drive(s, Design::Quaternion, 0, 60, 1000, 0); }
void BM_DriveSpring2Unclipped_Twist60_Undamped(benchmark::State& s) { Drive(s, Design::Spring2Unclipped, 0, 60, 1000, 0); }
// Axis 1 is the limb's own vertical length, so gravity has no lever arm here and the drive works
// against inertia alone.
void BM_DriveQuaternion_Swing120(benchmark::State& s) { Drive(s, Design::Quaternion, 1, 120, 1000, 50); }
void BM_DriveSpring2Unclipped_Swing120(benchmark::State& s) { Drive(s, Design::Spring2Unclipped, 1, 120, 1000, 50); }
BENCHMARK(BM_DriveQuaternion_Twist60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DriveSpring2Clipped_Twist60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DriveSpring2Unclipped_Twist60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DriveQuaternion_Twist60_Undamped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DriveSpring2Unclipped_Twist60_Undamped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DriveQuaternion_Swing120)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DriveSpring2Unclipped_Swing120)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
