// Ray casts, overlaps, closest points, bounds and the debug view.
#include "PhysicsTestKit.h"

namespace physics_test {
namespace {

// Checks ray casts, overlaps, closest points, bounds and debug lines against positions that can be
// worked out by hand. Most query tests share a row of three boxes along +x, and RayTest runs one
// ray through that row with different masks and trigger settings. ShapeTest uses the plain fixture
// instead and builds one collider per case. Many tests query without a step first, so they also
// require new or moved objects to be found at once.
class QueryTest : public PhysicsFixture {
protected:
    void SetUp() override {
        // The base call comes first because it creates the runtime and loads the names that
        // NameToLayer looks up below.
        PhysicsFixture::SetUp();
        // Along +x from the origin: a trigger at 2, a Breakable crate at 4, a wall at 6.
        zone = Box("Zone", glm::vec3(2, 0, 0), glm::vec3(0.5f), 0);
        zone->GetComponent<Collider>()->SetIsTrigger(true);
        zone->SetLayer(Layers::NameToLayer("Trigger"));
        crate = Box("Crate", glm::vec3(4, 0, 0), glm::vec3(1.0f), 3);
        // Without this the crate would fall out of the row in tests that step.
        crate->GetComponent<Rigidbody>()->SetUseGravity(false);
        crate->SetLayer(Layers::NameToLayer("Breakable"));
        wall = Box("Wall", glm::vec3(6, 0, 0), glm::vec3(0.2f, 4, 4), 0);
    }
    SceneObject *zone = nullptr, *crate = nullptr, *wall = nullptr;
};

// The distance is ignored when expected is nullptr, because the test returns before comparing it.
struct RayCase {
    const char* name;
    unsigned mask;
    QueryTriggerInteraction triggers;
    const char* expected; // nullptr: no hit
    float distance;
};

// Combines the row built by QueryTest with one RayCase per run, so each case starts with a fresh
// scene.
class RayTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayTest, HonoursMasksAndTriggers) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    bool found = Physics::Raycast(glm::vec3(0.0f), glm::vec3(1, 0, 0), hit, 100, c.mask, c.triggers);
    if (!c.expected) {
        EXPECT_FALSE(found) << c.name;
        return;
    }
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(hit.transform->GetName(), c.expected) << c.name;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
    // The ray starts at the origin with a unit direction along x, so the hit point's x must equal
    // the distance. The normal faces back along the ray, towards -x.
    EXPECT_NEAR(hit.point.x, c.distance, 1e-3f) << c.name;
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f) << c.name;
}

// Distances are to the near faces: 2 - 0.25 = 1.75, 4 - 0.5 = 3.5 and 6 - 0.1 = 5.9. The masks use
// bit 10 for Breakable as a literal while SetUp looks the layer up by name, so renumbering the
// layer means changing them too. No box is put on layer 8, so that case must miss. The lambda uses
// the case name as the test name, which limits names to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayTest,
    ::testing::Values(RayCase{"all_with_triggers", Physics::AllLayers, QueryTriggerInteraction::Collide, "Zone", 1.75f},
                      RayCase{"skip_triggers", Physics::AllLayers, QueryTriggerInteraction::Ignore, "Crate", 3.5f},
                      RayCase{"global_default_hits_triggers", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, "Zone", 1.75f},
                      RayCase{"mask_without_breakable", ~(1u << 10), QueryTriggerInteraction::Ignore, "Wall", 5.9f},
                      RayCase{"only_breakable", 1u << 10, QueryTriggerInteraction::Collide, "Crate", 3.5f},
                      RayCase{"only_ragdoll", 1u << 8, QueryTriggerInteraction::Collide, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, RayStopsAtMaxDistanceAndMissesFromInside) {
    // The two lengths lie on either side of the crate's near face at 3.5. Triggers are ignored
    // because the zone at 1.75 would otherwise be hit by both rays.
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0.0f), glm::vec3(1, 0, 0), 3.4f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(Physics::Raycast(glm::vec3(0.0f), glm::vec3(1, 0, 0), 3.6f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(4, 0, 0), glm::vec3(1, 0, 0), hit, 10, Physics::AllLayers));
    EXPECT_EQ(hit.transform->GetName(), "Wall"); // not the crate it starts in
    // The wall was built with mass 0 and has no Rigidbody to report.
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    // The direction has length 2, so this also covers a caller that does not normalise it.
    auto hits = Physics::RaycastAll(glm::vec3(0.0f), glm::vec3(2, 0, 0), 100, Physics::AllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].transform->GetName(), "Zone");
    EXPECT_EQ(hits[1].transform->GetName(), "Crate");
    EXPECT_EQ(hits[1].rigidbody, crate->GetComponent<Rigidbody>());
    EXPECT_EQ(hits[2].transform->GetName(), "Wall");
}

TEST_F(QueryTest, RaysSeeWhereBodiesAreNowNotAtTheLastStep) {
    Step();
    // The wall reaches only up to y 2, so the crate is the one box that a ray at y 3 can hit.
    crate->GetTransform()->SetPosition({4, 3, 0}); // moved by game code, no step since
    EXPECT_TRUE(Physics::Raycast(glm::vec3(0, 3, 0), glm::vec3(1, 0, 0), 10, Physics::AllLayers));
    crate->GetComponent<Rigidbody>()->SetVelocity({0, 50, 0});
    // At 50 m/s one 0.02 s step lifts the crate from y 3 to y 4, where it spans 3.5 to 4.5. The
    // old height must now miss and the new one hit.
    Step(); // moved 1 m up during the step
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 3, 0), glm::vec3(1, 0, 0), 5, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(Physics::Raycast(glm::vec3(0, 4, 0), glm::vec3(1, 0, 0), 5, Physics::AllLayers));
}

TEST_F(QueryTest, OverlapsFindWhatTheyTouch) {
    // Joins the names in the order returned, each followed by a space, so the expected strings
    // check the order too.
    auto names = [](const std::vector<Collider*>& found) {
        std::string s;
        for (Collider* c : found) s += c->GetName() + " ";
        return s;
    };
    // The sphere spans x 2 to 4, which reaches into the zone, ending at 2.25, and the crate,
    // starting at 3.5. With radius 0.2 it spans 2.8 to 3.2 and falls in the gap between them.
    EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 1.0f)), "Zone Crate ");
    EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)), "Crate ");
    EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 0.2f)), "");
    // The box argument is half extents: 1.2 spans 3.8 to 6.2 and touches both. Read as a full size
    // it would end at 5.6, short of the wall at 5.9.
    EXPECT_EQ(names(Physics::OverlapBox({5, 0, 0}, {1.2f, 0.1f, 0.1f})), "Crate Wall ");
    EXPECT_EQ(names(Physics::OverlapBox({5, 0, 0}, {1.2f, 0.1f, 0.1f}, glm::quat(1, 0, 0, 0), ~(1u << 10))), "Wall ");
    // Turned 90 degrees the long box no longer reaches either.
    glm::quat turned = glm::angleAxis(1.5707963f, glm::vec3(0, 0, 1));
    EXPECT_EQ(names(Physics::OverlapBox({5, 0, 0}, {1.2f, 0.1f, 0.1f}, turned)), "");
}

// Query and closest are offsets from the shape's centre; the test adds the object's position to
// both.
struct ShapeCase {
    const char* name;
    int shape; // 0 box 1x2x1, 1 sphere r 0.5, 2 capsule r 0.25 h 2 along X, 3 convex mesh (unit cube)
    glm::vec3 query;
    glm::vec3 closest;
    glm::vec3 boundsExtents;
    float boundsTolerance = 1e-4f; // hulls are rounded outwards by a 5 mm margin
};

class ShapeTest : public PhysicsFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTest, ClosestPointAndBounds) {
    const ShapeCase& c = GetParam();
    // The object stands 10 m from the origin, so an answer given in local space would be clearly
    // wrong.
    SceneObject* o = Object("Shape", glm::vec3(10, 0, 0));
    Collider* col = nullptr;
    if (c.shape == 0) {
        auto* b = o->AddComponent<BoxCollider>();
        b->SetSize({1, 2, 1});
        col = b;
    } else if (c.shape == 1) {
        auto* s = o->AddComponent<SphereCollider>();
        s->SetRadius(0.5f);
        col = s;
    } else if (c.shape == 2) {
        auto* k = o->AddComponent<CapsuleCollider>();
        k->SetRadius(0.25f);
        k->SetHeight(2);
        // Direction 0 lays the capsule along X. The height includes the round ends, so the half
        // length is 1.
        k->SetDirection(0);
        col = k;
    } else {
        auto* m = o->AddComponent<MeshCollider>();
        std::vector<glm::vec3> v;
        // Each bit of i picks the sign of one axis, so corner 5 is (0.5, -0.5, 0.5). The face
        // indices below depend on this numbering.
        for (int i = 0; i < 8; ++i) v.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
        // Outward-wound faces of the cube.
        m->SetMesh(v, {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
        m->SetConvex(true);
        col = m;
    }
    glm::vec3 p = col->ClosestPoint(glm::vec3(10, 0, 0) + c.query);
    EXPECT_NEAR(glm::length(p - (glm::vec3(10, 0, 0) + c.closest)), 0.0f, 1e-4f) << c.name;
    Bounds b = col->GetBounds();
    EXPECT_NEAR(glm::length(b.center - glm::vec3(10, 0, 0)), 0.0f, 1e-4f) << c.name;
    EXPECT_NEAR(glm::length(b.extents - c.boundsExtents), 0.0f, c.boundsTolerance) << c.name;
}

// A point outside the box is clamped per axis, so (2, 3, 0) gives (0.5, 1, 0), while a point
// inside comes back unchanged. The capsule's core runs from x -0.75 to 0.75, so (0.3, 1, 0)
// projects to (0.3, 0, 0) and moves out by the radius to y 0.25. The mesh needs its wider
// tolerance because 5 mm on each axis adds up to about 8.7 mm.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest,
                         ::testing::Values(ShapeCase{"box_outside", 0, {2, 3, 0}, {0.5f, 1, 0}, {0.5f, 1, 0.5f}},
                                           ShapeCase{"box_inside", 0, {0.1f, 0.2f, 0}, {0.1f, 0.2f, 0}, {0.5f, 1, 0.5f}},
                                           ShapeCase{"sphere", 1, {0, 3, 0}, {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}},
                                           ShapeCase{"capsule_side", 2, {0.3f, 1, 0}, {0.3f, 0.25f, 0}, {1, 0.25f, 0.25f}},
                                           ShapeCase{"capsule_cap", 2, {3, 0, 0}, {1, 0, 0}, {1, 0.25f, 0.25f}},
                                           ShapeCase{"convex_mesh", 3, {0, 0, 2}, {0, 0, 0.5f}, {0.5f, 0.5f, 0.5f}, 0.02f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, ScaleGrowsShapes) {
    SceneObject* o = Object("Scaled", glm::vec3(0, 10, 0));
    o->GetTransform()->SetLocalScale({2, 2, 2});
    auto* s = o->AddComponent<SphereCollider>();
    s->SetRadius(0.5f);
    // The scale applies to the offset as well as the radius: the centre moves 0.5 * 2 = 1 and the
    // radius becomes 1, so a ray from +x hits at x 2.
    s->SetCenter({0.5f, 0, 0});
    EXPECT_NEAR(s->GetBounds().extents.x, 1.0f, 1e-4f);
    EXPECT_NEAR(s->GetBounds().center.x, 1.0f, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, 2.0f, 1e-3f);
}

TEST_F(QueryTest, DebugViewDrawsCollidersJointsAndContacts) {
    Floor();
    SceneObject* ball = Ball("Ball", glm::vec3(0, 0.5f, 3), 0.2f, 1);
    // The weld holds this ball with its underside at y 0.3, clear of the floor, and the huge break
    // force keeps the joint there to be drawn.
    ball->AddComponent<FixedJoint>()->SetBreakForce(1e9f);
    // This ball starts at the height of its radius, just touching the floor, to provide a contact
    // near y 0.
    SceneObject* loose = Ball("Loose", glm::vec3(1, 0.2f, 3), 0.2f, 1);
    (void)loose;
    Step(20);
    std::vector<DebugLine> colliders, joints, contacts;
    PhysicsWorld::Current().CollectDebugLines(colliders, PhysicsDebugDraw::Colliders);
    PhysicsWorld::Current().CollectDebugLines(joints, PhysicsDebugDraw::Joints);
    PhysicsWorld::Current().CollectDebugLines(contacts, PhysicsDebugDraw::Contacts);
    EXPECT_GT(colliders.size(), 20u);
    EXPECT_EQ(joints.size(), 4u); // three axes and the gap
    ASSERT_GE(contacts.size(), 1u);
    EXPECT_NEAR(contacts[0].from.y, 0.0f, 0.02f);
    // The contact line must point up, away from the floor.
    EXPECT_GT(contacts[0].to.y, contacts[0].from.y);
}

} // namespace
} // namespace physics_test
