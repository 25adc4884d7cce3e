/*
 * Gives physics tests a fresh runtime each, short builders for simple objects, and a component
 * that logs physics callbacks. The fixture's SetUp creates the runtime and then loads the layer
 * names, so a derived SetUp must call it before building anything or looking up a layer. Tests
 * create objects, advance them with Step and then check poses, queries or recorded events. The
 * builders return plain pointers that the caller does not delete, and TearDown drops the runtime
 * after each test.
 */
#pragma once
// Small scene builders shared by the physics tests.
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

/// Records the physics events a component receives.
class EventRecorder : public Component {
public:
    // Trigger entries carry a default Collision, since those callbacks pass only the other
    // collider.
    struct Entry {
        std::string kind;  // "enter", "stay", "exit", "trigger-enter", ...
        std::string other; // name of the other collider's object
        Collision collision;
    };
    // Kept in the order the callbacks arrive, so a test can check sequence as well as counts.
    std::vector<Entry> entries;
    int Count(const std::string& kind) const {
        int n = 0;
        for (const Entry& e : entries) n += e.kind == kind;
        return n;
    }
    // Returns nullptr if there is no such event. The pointer goes into the vector, so a further
    // recorded event may invalidate it; use it before stepping again.
    const Entry* First(const std::string& kind) const {
        for (const Entry& e : entries)
            if (e.kind == kind) return &e;
        return nullptr;
    }
    void OnCollisionEnter(const Collision& c) override { entries.push_back({"enter", c.sceneObject->GetName(), c}); }
    void OnCollisionStay(const Collision& c) override { entries.push_back({"stay", c.sceneObject->GetName(), c}); }
    void OnCollisionExit(const Collision& c) override { entries.push_back({"exit", c.sceneObject->GetName(), c}); }
    void OnTriggerEnter(Collider& o) override { entries.push_back({"trigger-enter", o.GetName(), {}}); }
    void OnTriggerStay(Collider& o) override { entries.push_back({"trigger-stay", o.GetName(), {}}); }
    void OnTriggerExit(Collider& o) override { entries.push_back({"trigger-exit", o.GetName(), {}}); }
};

/// Loads the game's layer names (the app loader does this in the game).
inline void LoadLayerNames() {
    // A fatal failure here leaves only this function, but googletest then skips the test body when
    // it happens during SetUp.
    auto doc = Resources::ReadJsonFile(Resources::DataRoot() + "/Layers.json");
    ASSERT_TRUE(doc.has_value());
    // The keys are layer numbers written as text, and std::stoi throws on a key that does not
    // start with a number.
    for (auto it = (*doc)["layers"].begin(); it != (*doc)["layers"].end(); ++it)
        Layers::SetName(std::stoi(it.key()), it.value().get<std::string>());
}

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        runtime = std::make_unique<Runtime>();
        LoadLayerNames();
    }
    void TearDown() override { runtime.reset(); }

    /// Runs `steps` physics steps, one per frame.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) runtime->Tick(Time::FixedDeltaTime());
    }
    // At a step of 0.02 s, 50 steps give 1 second.
    float Seconds(int steps) const { return steps * Time::FixedDeltaTime(); }

    static SceneObject* Object(const std::string& name, const glm::vec3& position, Transform* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->GetTransform()->SetPosition(position);
        return o;
    }
    /// A box; mass 0 makes it static.
    static SceneObject* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size, float mass) {
        // Size is the full edge length: a 0.5 m box at x 2 has its near face at 1.75. Without a
        // Rigidbody the box is only a collider, and a negative mass gives the same result as 0.
        SceneObject* o = Object(name, position);
        o->AddComponent<BoxCollider>()->SetSize(size);
        if (mass > 0) o->AddComponent<Rigidbody>()->SetMass(mass);
        return o;
    }
    // Follows the same mass rule as Box; the position is the centre, so a ball touches the floor
    // when y equals its radius.
    static SceneObject* Ball(const std::string& name, const glm::vec3& position, float radius, float mass) {
        SceneObject* o = Object(name, position);
        o->AddComponent<SphereCollider>()->SetRadius(radius);
        if (mass > 0) o->AddComponent<Rigidbody>()->SetMass(mass);
        return o;
    }
    // The plane goes through the origin, so its surface is at y 0.
    static SceneObject* Floor(const std::string& name = "Floor") {
        SceneObject* o = Object(name, glm::vec3(0.0f));
        o->AddComponent<PlaneCollider>();
        return o;
    }

    std::unique_ptr<Runtime> runtime;
};

} // namespace physics_test
