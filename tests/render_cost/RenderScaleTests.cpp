// The 3D scene drawn at a share of the window's size and stretched over it,
// with the overlay drawn after at full resolution: what is drawn where must
// not move, the window's edges must be covered, and overlay edges stay sharp.
#include "../render/TestDisplay.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/EnvironmentSettings.h"
#include "engine/render/OverlayDraw.h"
#include "engine/window/WindowService.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr int kWidth = 640, kHeight = 360;

int Diff(Rgba8 a, Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

struct ScaleCase {
    const char* name;
    float scale;
    glm::vec4 viewport;
};

class RenderScale : public ::testing::TestWithParam<ScaleCase> {
protected:
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<WindowService> window;
    SceneObject* scene = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        WindowMode mode = testing_support::EnsureDisplay();
        if (mode == WindowMode::Headless) GTEST_SKIP() << "no GL display could be made (no X, no Xvfb, no EGL)";
        runtime = std::make_unique<Runtime>();
        WindowSettings settings = testing_support::TestWindowSettings(mode, kWidth, kHeight);
        settings.renderScale = settings.softwareRenderScale = GetParam().scale;
        window = WindowService::Open(*runtime, settings);
        ASSERT_TRUE(window->HasGraphics()) << window->GetWindow().Description();
        auto env = Resources::Load<EnvironmentSettings>("Tests/Render/Environment");
        ASSERT_TRUE(env);
        env->Apply();
        scene = Instantiate(*Resources::LoadTemplate("Tests/Render/TestScene"));
        ASSERT_TRUE(scene);
        camera = Camera::Main();
        ASSERT_TRUE(camera);
        camera->_viewportRect = GetParam().viewport;
        runtime->Run(3);
    }
    void TearDown() override {
        window.reset();
        runtime.reset();
    }
    Image Frame() {
        Image image;
        EXPECT_TRUE(window->CaptureFrame(image));
        return image;
    }
    // Centre of the magenta marker's pixels, or (-1, -1) when there are too few.
    glm::vec2 MarkerCentre(const Image& image) {
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                Rgba8 p = image.At(x, y);
                if (p.r > 200 && p.g < 90 && p.b > 200) { sx += x + 0.5; sy += y + 0.5; ++n; }
            }
        return n > 10 ? glm::vec2(sx / n, sy / n) : glm::vec2(-1);
    }
};

TEST_P(RenderScale, TheSceneStaysWhereTheCameraProjectsItAndFillsItsViewport) {
    const ScaleCase& c = GetParam();
    Image image = Frame();
    EXPECT_FLOAT_EQ(window->GetRenderSystem().Stats().renderScale, c.scale);

    glm::vec2 marker = MarkerCentre(image);
    ASSERT_GE(marker.x, 0) << "no magenta marker in the frame";
    glm::vec3 want = camera->WorldToScreenPoint(scene->GetTransform()->Find("Marker")->GetPosition());
    // A scene pixel covers 1/scale window pixels.
    float slack = 1.5f / c.scale;
    EXPECT_NEAR(marker.x, want.x, slack);
    EXPECT_NEAR(marker.y, want.y, slack);

    // The viewport's corner pixels show the scene, not the black around it
    // (the floor at the bottom, the sky at the top are both far from black).
    glm::vec4 r = camera->PixelRect();
    int x0 = static_cast<int>(std::ceil(r.x)), y0 = static_cast<int>(std::ceil(r.y));
    int x1 = static_cast<int>(r.x + r.z) - 1, y1 = static_cast<int>(r.y + r.w) - 1;
    for (glm::ivec2 p : {glm::ivec2(x0, y0), glm::ivec2(x1, y0), glm::ivec2(x0, y1), glm::ivec2(x1, y1)})
        EXPECT_GT(Diff(image.At(p.x, p.y), {0, 0, 0, 255}), 60) << "corner " << p.x << ", " << p.y;
}

TEST_P(RenderScale, OverlayEdgesStayOnWholeWindowPixels) {
    // Odd pixel edges, which a half-size buffer could not hold.
    OverlayDraw::Quad({101, 51, 41, 31}, Color(0, 1, 0, 1));
    Image image = Frame();
    Rgba8 green{0, 255, 0, 255};
    for (int y : {51, 66, 81}) {
        EXPECT_EQ(Diff(image.At(101, y), green), 0) << "inside, left edge, y " << y;
        EXPECT_EQ(Diff(image.At(141, y), green), 0) << "inside, right edge, y " << y;
        EXPECT_GT(Diff(image.At(100, y), green), 60) << "outside, left, y " << y;
        EXPECT_GT(Diff(image.At(142, y), green), 60) << "outside, right, y " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, RenderScale,
                         ::testing::Values(ScaleCase{"Full", 1.0f, {0, 0, 1, 1}},
                                           ScaleCase{"ThreeQuarters", 0.75f, {0, 0, 1, 1}},
                                           ScaleCase{"Half", 0.5f, {0, 0, 1, 1}},
                                           ScaleCase{"ThreeQuartersOffCentre", 0.75f, {0.4f, 0.2f, 0.6f, 0.8f}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
