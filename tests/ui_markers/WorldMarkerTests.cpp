// Markers that follow world targets: placement on and off screen, behind the
// camera, near targets, and the controller that keeps one marker per target
// of the level's connector.
#include "../support/EngineFixture.h"

#include "levels/lifecycle/CommonLevelsManager.h"
#include "ui/markers/TransformWorldObjectConnector.h"
#include "ui/markers/TransformWorldObjectConnectorUiController.h"
#include "ui/markers/TransformWorldObjectConnectorUiElement.h"
#include "ui/markers/WorldObjectMarkerPlacement.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <nlohmann/json.hpp>

using engine::SceneObject;

// Compute takes a point in screen pixels whose z is its depth in front of the camera. On a 1280 by
// 720 screen with a border of 40, clamped markers stay within x 40 to 1240 and y 40 to 680. The
// arrow angle is in degrees, counterclockwise from pointing right.
TEST(WorldObjectMarkerPlacementTest, ClampsOffScreenTargetsAndPointsTheArrowAtThem) {
    const glm::vec2 screen(1280, 720);
    struct Case {
        const char* what;
        glm::vec3 s;
        bool canBeOffscreen;
        bool offscreen;
        glm::vec3 marker;
        float arrow;
    };
    // The expected arrow is the direction from the clamped marker to the target, not from the
    // screen centre. Up and left clamps (-260, 980) to (40, 680), an offset of (-300, 300), hence
    // 135; from the centre it would be about 145. A point exactly on the border already counts as
    // off screen, but its offset is zero, so its arrow stays 0. Behind the camera the point is
    // mirrored, so only the side is taken from it, and height and depth become 360 and 0.
    const Case cases[] = {
        {"on screen", {640, 360, 5}, true, false, {640, 360, 5}, 0},
        {"just inside the border", {41, 679, 5}, true, false, {41, 679, 5}, 0},
        {"on the border", {40, 360, 5}, true, true, {40, 360, 5}, 0},
        {"right", {2000, 360, 5}, true, true, {1240, 360, 5}, 0},
        {"above", {640, 1000, 5}, true, true, {640, 680, 5}, 90},
        {"left", {-300, 360, 5}, true, true, {40, 360, 5}, 180},
        {"below", {640, -50, 5}, true, true, {640, 40, 5}, 270},
        {"up and left", {-260, 980, 5}, true, true, {40, 680, 5}, 135},
        {"behind, mirrored to the right: really on the left", {900, 200, -3}, true, true, {40, 360, 0}, 180},
        {"behind, mirrored to the left: really on the right", {-20, 200, -3}, true, true, {1240, 360, 0}, 0},
        {"behind, may not stay on screen", {900, 200, -3}, false, false, {0, 360, 0}, 0},
        {"off screen, may not stay on screen", {2000, 360, 5}, false, false, {2000, 360, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldObjectMarkerPlacement p = WorldObjectMarkerPlacement::Compute(c.s, screen, 40, c.canBeOffscreen);
        EXPECT_EQ(p.IsOffscreen, c.offscreen);
        EXPECT_NEAR(p.MarkerPoint.x, c.marker.x, 1e-3f);
        EXPECT_NEAR(p.MarkerPoint.y, c.marker.y, 1e-3f);
        EXPECT_NEAR(p.MarkerPoint.z, c.marker.z, 1e-3f);
        EXPECT_NEAR(p.ArrowAngle, c.arrow, 1e-3f);
    }
    // A border wider than half the screen pins clamped markers to the middle instead of inverting.
    WorldObjectMarkerPlacement wide = WorldObjectMarkerPlacement::Compute({2000, 100, 5}, screen, 500, true);
    // With a border of 500 the height limits would be 500 and 220, which cross, so y has to land
    // on 360. The width limits, 500 and 780, do not cross, so x is only required to stay in the
    // right half.
    EXPECT_NEAR(wide.MarkerPoint.y, 360, 1e-3f);
    EXPECT_GE(wide.MarkerPoint.x, 640);
}

// Gives each test a camera, one target and a way to build a wired marker. Tests move the target,
// then let the marker follow through Frames or call Place themselves. MakeMarker overwrites point,
// arrow and icon, so these refer to the last marker made.
class WorldMarkerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* cam = SceneObject::Create("GameCamera");
        camera = cam->AddComponent<engine::Camera>();
        // Later tests write out edge positions such as 1280 - 40 and a mid height of 360, so
        // another screen size would make them fail for the wrong reason. A failed assertion here
        // keeps the test body from running.
        ASSERT_EQ(engine::Screen::Width(), 1280);
        target = SceneObject::Create("Target")->AddComponent<WorldObjectConnectorTransformTarget>();
    }
    /// A marker object with its moving point, arrow and off-screen icon.
    TransformWorldObjectConnectorUiElement* MakeMarker(bool canBeOffscreen, float hideDistance) {
        // Arrow and icon are children of the point, so moving the point carries them along and
        // switching it off hides them too.
        auto* o = SceneObject::Create("Marker");
        point = SceneObject::Create("Point", o->GetTransform());
        arrow = SceneObject::Create("Arrow", point->GetTransform());
        icon = SceneObject::Create("OffscreenIcon", point->GetTransform());
        auto* m = o->AddComponent<TransformWorldObjectConnectorUiElement>();
        m->_targetPoint = point;
        m->_arrowPoint = arrow;
        m->_canBeOffscreen = canBeOffscreen;
        m->_borderSize = 40;
        m->_distanceToHideTarget = hideDistance;
        // At 0.5 one frame covers half of the remaining distance, which the midpoint check in the
        // following test depends on.
        m->_positionLerpFactor = 0.5f;
        // Two separate switches: the icon is on only while the marker is off screen, while the
        // point is on whenever the marker shows at all.
        m->_offscreenSwicher.enabledSceneObjects = {icon};
        m->_activitySwitcher.enabledSceneObjects = {point};
        return m;
    }
    // Expected positions come from the same camera the marker uses, so the tests need no constants
    // for its field of view.
    glm::vec3 ScreenOf(glm::vec3 world) const { return camera->WorldToScreenPoint(world); }

    engine::Camera* camera = nullptr;
    WorldObjectConnectorTransformTarget* target = nullptr;
    SceneObject *point = nullptr, *arrow = nullptr, *icon = nullptr;
};

// Initialize has to place the point on the target at once, without easing in from wherever it was
// created. Only later movement is smoothed.
TEST_F(WorldMarkerTest, FollowsItsTargetByTheLerpFactorEachFrame) {
    auto* marker = MakeMarker(false, 0);
    target->GetTransform()->SetPosition({0, 0, 10});
    marker->Initialize(target);
    glm::vec3 start = ScreenOf({0, 0, 10});
    EXPECT_NEAR(point->GetTransform()->GetPosition().x, start.x, 1e-3f) << "placed at once when initialised";
    EXPECT_NEAR(point->GetTransform()->GetPosition().y, start.y, 1e-3f);
    // The target's depth of 10 must not leak into the point's local z.
    EXPECT_FLOAT_EQ(point->GetTransform()->GetLocalPosition().z, 0);
    EXPECT_TRUE(point->IsActiveSelf());

    target->GetTransform()->SetPosition({2, 1, 10});
    glm::vec3 goal = ScreenOf({2, 1, 10});
    // One frame at factor 0.5 leaves the point midway between the old and new screen positions.
    // After 30 more, the rest is the gap times 0.5 to the power 31, far below the 0.1 allowed.
    Frames(1);
    EXPECT_NEAR(point->GetTransform()->GetPosition().x, (start.x + goal.x) / 2, 1e-2f);
    EXPECT_NEAR(point->GetTransform()->GetPosition().y, (start.y + goal.y) / 2, 1e-2f);
    Frames(30);
    EXPECT_NEAR(point->GetTransform()->GetPosition().x, goal.x, 0.1f);
}

TEST_F(WorldMarkerTest, TargetBehindTheCameraGoesToTheScreenEdgeAtMidHeight) {
    auto* marker = MakeMarker(true, 0);
    // Straight behind: its mirrored screen point is on screen, which puts it at the left edge.
    target->GetTransform()->SetPosition({0, 2, -10});
    // Checks the premise: the edge is chosen by which side of x = 0 the mirrored point falls on,
    // so a different projection would test the other case.
    ASSERT_GT(ScreenOf({0, 2, -10}).x, 0);
    marker->Initialize(target);
    EXPECT_TRUE(marker->IsOffscreen());
    EXPECT_TRUE(icon->IsActiveSelf());
    EXPECT_TRUE(point->IsActiveSelf()) << "an off-screen marker shows however near";
    EXPECT_NEAR(point->GetTransform()->GetPosition().x, 40, 1e-3f);
    EXPECT_NEAR(point->GetTransform()->GetPosition().y, 360, 1e-3f);
    EXPECT_NEAR(arrow->GetTransform()->GetLocalEulerAngles().z, 180, 1e-2f);

    // Behind and far to one side, mirrored past the left edge: the right edge.
    target->GetTransform()->SetPosition({30, 0, -1});
    ASSERT_LT(ScreenOf({30, 0, -1}).x, 0);
    // Place(1) is expected to cover the whole distance at once, which allows an exact check of the
    // edge without running frames.
    marker->Place(1);
    EXPECT_NEAR(point->GetTransform()->GetPosition().x, 1280 - 40, 1e-3f);
    EXPECT_NEAR(point->GetTransform()->GetPosition().y, 360, 1e-3f);
    EXPECT_NEAR(arrow->GetTransform()->GetLocalEulerAngles().z, 0, 1e-3f);

    // Back in front: the arrow is reset and the off-screen objects go.
    target->GetTransform()->SetPosition({-3, 2, -10});
    marker->Place(1);
    target->GetTransform()->SetPosition({0, 0, 10});
    marker->Place(1);
    EXPECT_FALSE(marker->IsOffscreen());
    EXPECT_FALSE(icon->IsActiveSelf());
    EXPECT_NEAR(arrow->GetTransform()->GetLocalEulerAngles().z, 0, 1e-3f);
}

// Two results that are easily confused: the marker does not report itself as off screen, since
// that state is not allowed here, and its point is still switched off. The hide distance is 0, so
// a depth of 0 does not exceed it.
TEST_F(WorldMarkerTest, BehindTheCameraWithoutOffScreenMarkersIsHidden) {
    auto* marker = MakeMarker(false, 0);
    target->GetTransform()->SetPosition({0, 0, -10});
    marker->Initialize(target);
    EXPECT_FALSE(marker->IsOffscreen());
    EXPECT_FALSE(point->IsActiveSelf()) << "drawn at depth 0, which is not in front";
}

// The hide distance applies only to on-screen markers. At depth 1 with a limit of 2 the point is
// hidden, at the same depth off screen it shows, and at depth 8 on screen it shows because 8 is
// more than 2.
TEST_F(WorldMarkerTest, NearOnScreenTargetIsHiddenButShowsWhenOffScreen) {
    auto* marker = MakeMarker(true, 2);
    target->GetTransform()->SetPosition({0, 0, 1}); // 1 m ahead, nearer than 2
    marker->Initialize(target);
    EXPECT_FALSE(marker->IsOffscreen());
    EXPECT_FALSE(icon->IsActiveSelf()) << "off-screen objects start off";
    EXPECT_FALSE(point->IsActiveSelf());
    target->GetTransform()->SetPosition({5, 0, 1}); // same depth, well off to the right
    marker->Place(1);
    EXPECT_TRUE(marker->IsOffscreen());
    EXPECT_TRUE(point->IsActiveSelf());
    target->GetTransform()->SetPosition({0, 0, 8});
    marker->Place(1);
    EXPECT_TRUE(point->IsActiveSelf());
}

TEST_F(WorldMarkerTest, MarkerOfADestroyedTargetHides) {
    auto* marker = MakeMarker(false, 0);
    target->GetTransform()->SetPosition({0, 0, 10});
    marker->Initialize(target);
    engine::Destroy(target->GetSceneObject());
    // No Place call follows: the marker has to notice the loss of its target in its own frame
    // update. The marker object itself stays alive.
    Frames(2);
    EXPECT_FALSE(marker->HasTarget());
    EXPECT_FALSE(point->IsActiveSelf());
}

// ---------------------------------------------------------------- controller

namespace {
// The ref names the child object that becomes _targetPoint. Arrow, switchers and the other fields
// are left out, so markers made from this also exercise an element without them.
const char* kMarkerTemplate = R"({
  "name": "Marker",
  "components": [{"type": "TransformWorldObjectConnectorUiElement", "fields": {"_targetPoint": {"ref": "Point"}}}],
  "children": [{"name": "Point"}]})";
}

// Puts a connector on the current level and a controller outside it, then checks that the
// controller's markers match the connector's targets. SetUp registers no target and does not call
// Show; each test does this in the order it wants to examine.
class WorldMarkerControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The real scene is loaded because the controller finds its connector through the level
        // manager's current level. The frames give the scene time to create that level.
        ASSERT_TRUE(engine::LoadScene("Main"));
        Frames(2);
        level = CommonLevelsManager::Instance()->CurrentLevel();
        ASSERT_TRUE(level);
        connector = level->GetSceneObject()->AddComponent<TransformWorldObjectConnector>();
        for (int i = 0; i < 3; ++i) {
            // Targets are children of the level, so replacing the level destroys them with it. The
            // marker root is created outside the level and outlives it.
            auto* o = SceneObject::Create("Target" + std::to_string(i), level->GetTransform());
            targets.push_back(o->AddComponent<WorldObjectConnectorTransformTarget>());
        }
        auto* ui = SceneObject::Create("Markers");
        root = SceneObject::Create("Root", ui->GetTransform());
        controller = ui->AddComponent<TransformWorldObjectConnectorUiController>();
        controller->_elementTemplate = std::make_shared<engine::Template>(nlohmann::json::parse(kMarkerTemplate), "TestMarker");
        controller->_targetsRoot = root->GetTransform();
    }
    // Keeps the order of the controller's list, so comparing the result also checks the order of
    // the markers.
    std::vector<WorldObjectConnectorTransformTarget*> Followed() {
        std::vector<WorldObjectConnectorTransformTarget*> out;
        for (auto* m : controller->TargetsUi()) out.push_back(m->Target());
        return out;
    }
    int LiveMarkers() {
        int n = 0;
        // A destroyed marker can still be listed as a child until the frame ends, so such objects
        // are left out of the count.
        for (engine::Transform* t : root->GetTransform()->Children())
            if (!t->GetSceneObject()->IsDestroyed()) ++n;
        return n;
    }

    CommonLevel* level = nullptr;
    TransformWorldObjectConnector* connector = nullptr;
    std::vector<WorldObjectConnectorTransformTarget*> targets;
    SceneObject* root = nullptr;
    TransformWorldObjectConnectorUiController* controller = nullptr;
};

TEST_F(WorldMarkerControllerTest, KeepsOneMarkerPerTargetOfTheLevelsConnector) {
    // Two targets are added before Show and one after it, covering both routes: reading the
    // connector's existing list and hearing about later changes.
    connector->AddTarget(targets[0]);
    connector->AddTarget(targets[1]);
    controller->Show();
    EXPECT_EQ(controller->TargetsController(), connector);
    EXPECT_EQ(Followed(), (std::vector{targets[0], targets[1]}));
    EXPECT_EQ(LiveMarkers(), 2);

    connector->AddTarget(targets[2]);
    EXPECT_EQ(Followed(), (std::vector{targets[0], targets[1], targets[2]}));
    connector->RemoveTarget(targets[0]);
    EXPECT_EQ(Followed(), (std::vector{targets[1], targets[2]}));
    connector->RemoveTarget(targets[0]); // not there any more
    // Removed marker objects are gone after the frame. Removing an absent target must not take
    // another marker with it, so two remain.
    Frames(1);
    EXPECT_EQ(LiveMarkers(), 2);

    controller->Hide();
    Frames(1);
    EXPECT_TRUE(controller->TargetsUi().empty());
    EXPECT_EQ(LiveMarkers(), 0);
    connector->AddTarget(targets[0]);
    EXPECT_TRUE(controller->TargetsUi().empty()) << "no longer listening";
    // Hide has to unsubscribe as well as clear the list. A listener left behind would make markers
    // for a hidden controller.
    EXPECT_EQ(connector->OnTargetAdded.Count(), 0);
}

TEST_F(WorldMarkerControllerTest, ConnectorsOfAnotherTypeAndLevelsWithoutOneGiveNoMarkers) {
    // A controller takes only a connector whose _type equals its own. Here they differ, so it
    // finds none; once the controller gets the same type and is shown again, it picks up the
    // target added before.
    connector->_type = "Pickups";
    connector->AddTarget(targets[0]);
    controller->Show();
    EXPECT_EQ(controller->TargetsController(), nullptr);
    EXPECT_TRUE(controller->TargetsUi().empty());
    controller->Hide();
    controller->_type = "Pickups";
    controller->Show();
    EXPECT_EQ(Followed(), (std::vector{targets[0]}));
}

TEST_F(WorldMarkerControllerTest, HidingAfterTheLevelWentAwayIsSafe) {
    connector->AddTarget(targets[0]);
    controller->Show();
    CommonLevelsManager::Instance()->CreateLevel(); // the old level and its connector are destroyed
    Frames(2);
    EXPECT_EQ(controller->TargetsController(), nullptr);
    // The marker stays in the list with no target until Hide runs, so Hide must clean up without
    // reaching the destroyed connector.
    EXPECT_FALSE(controller->TargetsUi()[0]->HasTarget());
    controller->Hide();
    Frames(1);
    EXPECT_EQ(LiveMarkers(), 0);
}

TEST_F(WorldMarkerControllerTest, TemplateWithoutAMarkerIsAnError) {
    // The second argument is the name by which the error refers to the template. A template that
    // lacks the element component must yield an error and no list entry, not a null one.
    controller->_elementTemplate = std::make_shared<engine::Template>(nlohmann::json::parse(R"({"name": "Plain"})"), "Screens/Plain.json");
    connector->AddTarget(targets[0]);
    engine::LogCapture log;
    controller->Show();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the template Screens/Plain.json of _elementTemplate has no TransformWorldObjectConnectorUiElement"));
    EXPECT_TRUE(controller->TargetsUi().empty());
}
