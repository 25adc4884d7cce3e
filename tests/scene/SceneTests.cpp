// Scene runtime: hierarchy, activity, lifecycle order, finds, destruction.
#include "engine/core/ObjectRef.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

using namespace engine;

namespace {
// The Recorder callbacks write through this pointer. It is null outside a running SceneTest, and
// Say then does nothing. TearDown must clear it: SceneTest declares events after runtime, so
// events is destroyed first, and a callback fired while the runtime closes would otherwise write
// into a dead vector.
std::vector<std::string>* g_events = nullptr;

class Recorder : public Component {
public:
    // Prefix of the recorded names. On an active object AddComponent has already run Awake and
    // OnEnable by the time a test can set the tag, so those two are recorded as "r".
    std::string tag = "r";
    void Say(const char* what) { if (g_events) g_events->push_back(tag + "." + what); }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void FixedUpdate() override { Say("FixedUpdate"); }
    void Update() override { Say("Update"); }
    void LateUpdate() override { Say("LateUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
    void OnApplicationPause(bool p) override { Say(p ? "Pause" : "Resume"); }
};
// Adds nothing to Recorder. It gives the lookup test a component whose own type differs from the
// type searched for.
class Derived : public Recorder {};

struct SceneTest : ::testing::Test {
    Runtime runtime;
    std::vector<std::string> events;
    void SetUp() override { g_events = &events; }
    void TearDown() override { g_events = nullptr; }
    // Hands over what was recorded since the last call and leaves events empty, so each
    // expectation covers only the steps in between. The vector object itself stays in place, which
    // keeps g_events valid.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};
} // namespace

TEST_F(SceneTest, LifecycleRunsInPhaseOrder) {
    SceneObject* o = SceneObject::Create("A");
    o->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    runtime.Tick(0.02); // exactly one physics step at the default 0.02 s
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    // The first tick used up its whole 0.02 s on one step, so only 0.005 s has gathered here.
    runtime.Tick(0.005); // no step this frame
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Update", "r.LateUpdate"}));
    // Destroy only marks the object. It still gets Update and LateUpdate in the next tick, and
    // then OnDisable comes before OnDestroy.
    Destroy(o);
    EXPECT_FALSE(o->IsDestroyed()); // at the end of the frame
    runtime.Tick(0.005);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(SceneTest, InactiveObjectsWaitForActivationAndStopUpdating) {
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* child = SceneObject::Create("C", parent->GetTransform());
    // The parent is switched off before the component is added, so the child is inactive through
    // its parent while its own flag stays on.
    parent->SetActive(false);
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_TRUE(child->IsActiveSelf());
    child->AddComponent<Recorder>();
    runtime.Tick(0.01);
    EXPECT_TRUE(Take().empty()); // no Awake on an inactive object
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // Switched off again before a tick has run, so Start is never recorded in this test.
    parent->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable"}));
    runtime.Tick(0.01);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SceneTest, DisabledComponentSkipsUpdatesButObjectStaysActive) {
    SceneObject* o = SceneObject::Create("A");
    auto* r = o->AddComponent<Recorder>();
    // Awake and OnEnable already ran inside AddComponent. Disabling before the first tick leaves
    // Start pending rather than lost, and it comes with the first enabled frame.
    r->SetEnabled(false);
    runtime.Tick(0.005);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    r->SetEnabled(true);
    // The two ticks add up to 0.01 s, less than one 0.02 s physics step, which is why no
    // FixedUpdate is expected.
    runtime.Tick(0.005);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(SceneTest, ReparentingKeepsWorldPoseOrLocalValues) {
    SceneObject* a = SceneObject::Create("A");
    a->GetTransform()->SetPosition({10, 0, 0});
    a->GetTransform()->SetEulerAngles({0, 90, 0});
    a->GetTransform()->SetLocalScale({2, 2, 2});
    SceneObject* b = SceneObject::Create("B");
    b->GetTransform()->SetPosition({1, 2, 3});

    // With true the world pose is kept and the local values are worked out anew. Under a parent at
    // x 10, turned 90 degrees about Y and scaled by 2, world (1, 2, 3) becomes local (-1.5, 1,
    // -4.5) and the local scale becomes 0.5.
    b->GetTransform()->SetParent(a->GetTransform(), true);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->GetTransform()->GetPosition(), glm::vec3(1, 2, 3), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->GetTransform()->GetLossyScale(), glm::vec3(1), 1e-5f)));

    SceneObject* c = SceneObject::Create("C");
    c->GetTransform()->SetLocalPosition({0, 0, 1});
    // With false the local values are kept, so the world pose changes with the new parent.
    c->GetTransform()->SetParent(a->GetTransform(), false);
    // Local (0,0,1) under a parent turned 90 degrees about Y and scaled by 2: world (12, 0, 0).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(c->GetTransform()->GetPosition(), glm::vec3(12, 0, 0), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a->GetTransform()->Forward(), glm::vec3(1, 0, 0), 1e-5f)));

    EXPECT_EQ(a->GetTransform()->GetChildCount(), 2);
    // Children stand in the order they were parented, b then c. Moving c to index 0 pushes b back
    // to 1, and the lookup by name still reaches it.
    c->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(a->GetTransform()->GetChild(0), c->GetTransform());
    EXPECT_EQ(a->GetTransform()->Find("B"), b->GetTransform());
}

TEST_F(SceneTest, ParentingUnderOwnDescendantIsRefused) {
    LogCapture log;
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B", a->GetTransform());
    // Accepting this would close a loop, a under b under a. The refusal leaves a as a root and
    // logs one error instead of throwing.
    a->GetTransform()->SetParent(b->GetTransform());
    EXPECT_EQ(a->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SceneTest, EulerConventionZThenXThenY) {
    struct Case { glm::vec3 euler; glm::vec3 forward; };
    // Each case turns the forward axis (0, 0, 1) about a single axis: 90 about Y gives +X, 90
    // about X tips it down to -Y, and a turn about Z leaves it where it was.
    for (const Case& c : {Case{{0, 90, 0}, {1, 0, 0}}, Case{{90, 0, 0}, {0, -1, 0}}, Case{{0, 0, 90}, {0, 0, 1}},
                          Case{{0, 180, 0}, {0, 0, -1}}}) {
        glm::vec3 f = EulerToQuat(c.euler) * glm::vec3(0, 0, 1);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(f, c.forward, 1e-5f))) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(350, 200, 5), glm::vec3(80, 0, 270)}) {
        glm::quat q = EulerToQuat(e);
        glm::quat back = EulerToQuat(QuatToEuler(q));
        // The round trip is compared as rotations, not as angles, because several angle triples
        // can describe one rotation. The absolute value is needed because q and -q are the same
        // rotation, with a dot product of -1.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
    }
}

TEST_F(SceneTest, FindsComponentsByTypeIncludingDerivedInHierarchyOrder) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", root->GetTransform());
    SceneObject* a1 = SceneObject::Create("A1", a->GetTransform());
    SceneObject* b = SceneObject::Create("B", root->GetTransform());
    // The component sits on a grandchild and has the derived type, so the search for Recorder from
    // the root must go below direct children and accept subclasses.
    auto* ra1 = a1->AddComponent<Derived>();
    ra1->tag = "a1";
    auto* rb = b->AddComponent<Recorder>();
    rb->tag = "b";
    auto all = root->GetComponentsInChildren<Recorder>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], ra1); // depth first: A, A1, then B
    EXPECT_EQ(all[1], rb);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(), ra1);
    // The search upwards begins with the object itself: a1 holds the component it finds.
    EXPECT_EQ(a1->GetComponentInParent<Recorder>(), ra1);

    // This also makes A1 inactive in the hierarchy. The default search then leaves out ra1 and
    // returns only rb, while passing true counts both again.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(SceneObject::Find("A1"), nullptr); // inactive objects are not found
    EXPECT_EQ(SceneObject::Find("B"), b);
}

TEST_F(SceneTest, DestroyImmediateDetachesAndRefsGoNull) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B", a->GetTransform());
    auto* r = b->AddComponent<Recorder>();
    ObjectRef<Recorder> ref(r);
    // Drops the Awake and OnEnable recorded by AddComponent, so that only the destruction is
    // compared below.
    Take();
    // Destroying the parent takes the child along. The callbacks run inside this call, not at the
    // end of a frame, and the reference to the child's component reads as null straight after.
    DestroyImmediate(a);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(SceneObject::Find("B"), nullptr);
    EXPECT_TRUE(runtime.Roots().empty());
    runtime.Tick(0.01); // freeing at the end of the frame must not touch anything twice
    EXPECT_TRUE(Take().empty());
}

TEST_F(SceneTest, DelayedDestroyWaitsForGameTime) {
    SceneObject* a = SceneObject::Create("A");
    ObjectRef<SceneObject> ref(a);
    Destroy(a, 0.5f);
    // 29 frames are 0.483 s, just short of the delay. The two more below make 0.517 s, which
    // passes 0.5 s with a frame to spare for rounding.
    runtime.Run(29, 1.0 / 60);
    EXPECT_TRUE(ref);
    runtime.Run(2, 1.0 / 60);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, UnloadSceneKeepsObjectsMarkedToSurvive) {
    SceneObject* keep = SceneObject::Create("Keep");
    SceneObject* child = SceneObject::Create("Child", keep->GetTransform());
    // The mark is set through the child, yet it is the root Keep that must still be found after
    // the unload.
    DontDestroyOnLoad(child); // marks its root
    SceneObject::Create("Drop");
    runtime.UnloadScene();
    EXPECT_EQ(SceneObject::Find("Keep"), keep);
    EXPECT_EQ(SceneObject::Find("Drop"), nullptr);
}

TEST_F(SceneTest, ApplicationPauseReachesActiveComponentsAndListeners) {
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Recorder>();
    SceneObject* off = SceneObject::Create("Off");
    off->AddComponent<Recorder>()->tag = "off";
    // This object has been awake, but being inactive now it must hear neither the pause nor the
    // resume.
    off->SetActive(false);
    std::vector<std::string> heard;
    // Notes the event name followed by 1 or 0 for its value, so pausing is heard as "pause1" and
    // resuming as "pause0".
    runtime.AddApplicationListener([&](const char* e, bool v) { heard.push_back(std::string(e) + (v ? "1" : "0")); });
    Take();
    runtime.Pause(true);
    runtime.Pause(true); // no repeat
    runtime.Pause(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Pause", "r.Resume"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"pause1", "pause0"}));
}

TEST_F(SceneTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // The flag is set before the component is added and limits the test to one Recorder,
            // however many frames run. Awake and OnEnable run inside AddComponent even in the
            // middle of an Update.
            if (!done) { done = true; GetSceneObject()->AddComponent<Recorder>(); }
        }
    };
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Spawner>();
    runtime.Tick(0.005);
    // No LateUpdate before its Start, which comes with the next frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    runtime.Tick(0.005);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}
