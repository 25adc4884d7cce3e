// Canvases drawn in front of a camera, and designer-data errors of UI fields.
#include "UiFixture.h"

#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {
// Puts a 200x100 image in the middle of the parent and a button on the same object. The listener
// keeps the raw pointer, so the counter must outlive every tap that can reach the button.
Button* CentredButton(RectTransform* parent, int* clicks) {
    auto* image = UiTest::ImageBox(parent, "Button", {0, 0}, {200, 100});
    auto* button = image->GetSceneObject()->AddComponent<Button>();
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
}
} // namespace

TEST_F(UiTest, ACameraCanvasFillsTheCamerasViewAndIsHitThroughIt) {
    SceneObject* camObject = SceneObject::Create("UiCamera");
    // The camera is left unrotated and looks along +z, so a plane distance of 5 from z = -10 puts
    // the canvas at z = -5.
    camObject->GetTransform()->SetPosition({3, 1, -10});
    auto* camera = camObject->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas("World");
    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->_planeDistance = 5;
    int clicks = 0;
    Button* button = CentredButton(Root(canvas), &clicks);
    UiSystem::UpdateCanvases();
    // The canvas sits on the camera's axis, 5 units out, and spans the view.
    EXPECT_NEAR(glm::distance(canvas->GetTransform()->GetPosition(), glm::vec3(3, 1, -5)), 0, 1e-4f);
    auto corners = button->GetComponent<RectTransform>()->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. On the 1280x720 screen a centred
    // 200x100 button spans x 540 to 740 and y 310 to 410, the same pixels it would cover on an
    // overlay canvas. The z of a screen point is the distance from the camera, hence 5 below.
    glm::vec3 lowerLeft = camera->WorldToScreenPoint(corners[0]), upperRight = camera->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(lowerLeft.x, 540, 0.1f);
    EXPECT_NEAR(lowerLeft.y, 310, 0.1f);
    EXPECT_NEAR(upperRight.x, 740, 0.1f);
    EXPECT_NEAR(upperRight.y, 410, 0.1f);
    EXPECT_NEAR(lowerLeft.z, 5, 1e-3f);
    // The first tap is inside the button; the second, at x = 760, is 20 pixels past its right edge
    // at 740, so one click is counted.
    EventSystem::Tap({700, 400});
    EventSystem::Tap({760, 360});
    EXPECT_EQ(clicks, 1);
    // Drawn with the camera's view: the batch maps the corners back to the screen edges.
    const UiDrawList& list = UiSystem::BuildDrawList();
    ASSERT_FALSE(list.batches.empty());
    // The corner is a world position here, so it needs the batch's matrix and the divide by w.
    // Pixel 740 of 1280 becomes 740 / 1280 * 2 - 1 = 0.15625 in clip space, which runs from -1 to
    // 1.
    glm::vec4 clip = list.batches[0].viewProjection * glm::vec4(corners[2], 1);
    EXPECT_NEAR(clip.x / clip.w, (740.0f / 1280) * 2 - 1, 1e-3f);
}

// The sorting orders, 50 for the camera canvas and -5 for the overlay, would give the opposite
// result if they were compared across render modes. Both the tap and the draw order have to put
// the overlay on top.
TEST_F(UiTest, OverlayCanvasesSitAboveCameraCanvasesWhateverTheirOrder) {
    auto* camera = SceneObject::Create("UiCamera")->AddComponent<Camera>();
    Canvas* world = MakeCanvas("World", 50);
    world->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(camera);
    Canvas* overlay = MakeCanvas("Overlay", -5);
    int worldClicks = 0, overlayClicks = 0;
    CentredButton(Root(world), &worldClicks);
    CentredButton(Root(overlay), &overlayClicks);
    EventSystem::Tap({640, 360});
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(worldClicks, 0);
    auto order = UiSystem::BuildDrawList().graphics;
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back()->GetCanvas(), overlay);
}

TEST_F(UiTest, BadUiFieldsAreReportedWithFileAndField) {
    // The capture has to exist before the template is read and instantiated, or the errors logged
    // on the way would be missed.
    LogCapture log;
    nlohmann::json root = {
        {"name", "Broken"},
        {"components", {{{"type", "RectTransform"}, {"fields", nlohmann::json::object()}}, {{"type", "Canvas"}, {"fields", {{"_renderMode", "World"}}}}}},
        {"children",
         {{{"name", "Icon"},
           {"components",
            {{{"type", "RectTransform"}, {"fields", nlohmann::json::object()}},
             {{"type", "UiImage"}, {"fields", {{"_sprite", "Sprites/missing.png"}, {"_fillAmount", 0.5}}}}}}},
          {{"name", "Label"},
           {"components",
            {{{"type", "RectTransform"}, {"fields", nlohmann::json::object()}},
             {{"type", "Text"}, {"fields", {{"_text", "ok"}, {"_font", "Fonts/none.ttf"}, {"_alignment", "Middle"}}}}}}}}}};
    // The second argument is the file name that the error messages are expected to carry.
    Template templ(root, "Screens/Broken.json");
    SceneObject* o = Instantiate(templ);
    ASSERT_NE(o, nullptr); // what could be read still stands
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Screens/Broken.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_renderMode"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sprites/missing.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_sprite"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_font"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_alignment"));
    auto* image = o->GetTransform()->Find("Icon")->GetSceneObject()->GetComponent<UiImage>();
    ASSERT_NE(image, nullptr);
    // This value sits beside the bad _sprite in the same field list: one unreadable field must not
    // cost the component its others.
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.5f);
    EXPECT_EQ(image->GetSprite(), nullptr);
    Frames(1); // draws without the missing pieces
}
