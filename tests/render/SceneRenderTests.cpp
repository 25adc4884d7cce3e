// The test scene drawn with real GL (Xvfb + Mesa's software renderer, or
// SDL's offscreen driver): the frame is read back and checked against what
// the scene says should be there.
#include "TestDisplay.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/OverlayDraw.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/EnvironmentSettings.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/window/WindowService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace engine;

namespace {

constexpr int kWidth = 640, kHeight = 360;

// Adds up the red, green and blue differences and ignores alpha, so the result runs from 0 to 765.
// The channels become int before the subtraction, so a darker first colour doesn't wrap.
int Diff(Rgba8 a, Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
Rgba8 ToRgba8(Color c) {
    // Clamping comes first because a value above 1 would not fit in a byte after scaling. Rounding
    // rather than truncating turns 0.5 into 127.5 and then 128.
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {q(c.r), q(c.g), q(c.b), 255};
}
std::string Show(Rgba8 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Gives each test its own runtime, window and freshly instantiated scene. The fixture owns the
// runtime and the window; scene and camera are plain pointers into the running scene and must not
// be used after TearDown.
struct SceneRender : ::testing::Test {
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<WindowService> window;
    SceneObject* scene = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        WindowMode mode = testing_support::EnsureDisplay();
        // A skip in SetUp also keeps the test body from running, so no test sees the null window.
        // TearDown still runs, and resetting empty pointers does nothing.
        if (mode == WindowMode::Headless) GTEST_SKIP() << "no GL display could be made (no X, no Xvfb, no EGL)";
        runtime = std::make_unique<Runtime>();
        WindowSettings settings = testing_support::TestWindowSettings(mode, kWidth, kHeight);
        window = WindowService::Open(*runtime, settings);
        ASSERT_TRUE(window->HasGraphics()) << window->GetWindow().Description();
        auto env = Resources::Load<EnvironmentSettings>("Tests/Render/Environment");
        ASSERT_TRUE(env);
        env->Apply();
        auto scenery = Resources::LoadTemplate("Tests/Render/TestScene");
        ASSERT_TRUE(scenery);
        scene = Instantiate(*scenery);
        ASSERT_TRUE(scene);
        camera = Camera::Main();
        ASSERT_TRUE(camera);
        runtime->Run(3);
        // The tests address pixels through kWidth and kHeight, so a window that came up at another
        // size has to stop them here.
        ASSERT_EQ(Screen::Width(), kWidth);
        ASSERT_EQ(Screen::Height(), kHeight);
    }
    void TearDown() override {
        // The window was opened on a reference to the runtime, so it has to go first.
        window.reset();
        runtime.reset();
    }
    // Tests change a setting or a material and call this with no Tick in between, so they rely on
    // the capture showing the scene as it stands at that moment.
    Image Frame() {
        Image image;
        EXPECT_TRUE(window->CaptureFrame(image));
        return image;
    }
    Transform* Find(const char* path) {
        Transform* t = scene->GetTransform()->Find(path);
        EXPECT_TRUE(t) << path;
        return t;
    }
    Rgba8 PixelOf(const Image& image, glm::vec3 world) {
        glm::vec3 s = camera->WorldToScreenPoint(world);
        // Screen points and image rows both count from the bottom, so y needs no flip. The cast
        // drops the fraction, which picks the pixel that contains the point: 12.7 reads column 12.
        return image.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
};

TEST_F(SceneRender, SkyAtTheTopIsTheSkyboxGradient) {
    Image image = Frame();
    auto sky = RenderSettings::GetSkybox();
    ASSERT_TRUE(sky);
    for (int x : {20, kWidth / 2, kWidth - 20}) {
        // The ray goes through the centre of the pixel that is read: row 358 has its centre at
        // 358.5, which is kHeight - 1.5.
        glm::vec2 pixel(x + 0.5f, kHeight - 1.5f);
        Rgba8 want = ToRgba8(sky->SkyColor(camera->ScreenPointToRay(pixel).direction));
        Rgba8 got = image.At(x, kHeight - 2);
        // The limit of 12 is for the three channels together, about 4 each.
        EXPECT_LE(Diff(got, want), 12) << "x " << x << ": got " << Show(got) << ", want " << Show(want);
    }
    // The sky is lighter towards the horizon than straight above the camera's view.
    Rgba8 top = image.At(kWidth / 2, kHeight - 2), lower = image.At(kWidth / 2, kHeight * 3 / 4);
    EXPECT_GT(lower.r + lower.g, top.r + top.g) << Show(lower) << " vs " << Show(top);
}

TEST_F(SceneRender, FogBlendsTheFarPillarTowardsTheFogColour) {
    glm::vec3 farFace(-9, 5.5, 40.5), nearFace(-3.2, 2.6, 2.75);
    struct Case { FogMode mode; float density; };
    for (Case c : {Case{FogMode::Linear, 0}, Case{FogMode::Exponential, 0.03f}, Case{FogMode::ExponentialSquared, 0.025f}}) {
        // The enum value serves as an index into the name list, so this needs the names in
        // enumerator order, counted from zero.
        SCOPED_TRACE(EnumNames<FogMode>::Values()[static_cast<int>(c.mode)].first);
        RenderSettings::SetFogMode(c.mode);
        RenderSettings::SetFogDensity(c.density);
        Image image = Frame();
        Color fog = RenderSettings::GetFogColor();
        for (glm::vec3 p : {farFace, nearFace}) {
            float distance = glm::length(p - camera->GetTransform()->GetPosition());
            float keep = RenderSettings::FogFactor(distance);
            // Both points lie on white surfaces, so the expected colour is a plain blend: a factor
            // of 1 leaves white, 0 gives the pure fog colour.
            Rgba8 want = ToRgba8(Color::Lerp(fog, Color::white, keep));
            Rgba8 got = PixelOf(image, p);
            EXPECT_LE(Diff(got, want), 12) << "at " << distance << " m: got " << Show(got) << ", want " << Show(want);
        }
        // Far enough to matter: the far pillar is clearly darker than white.
        EXPECT_LT(PixelOf(image, farFace).r, 235);
    }
    RenderSettings::SetFog(false);
    // With fog off the same point must be exactly white, which shows that fog alone caused the
    // darkening and not the lighting.
    EXPECT_EQ(Diff(PixelOf(Frame(), farFace), {255, 255, 255, 255}), 0);
}

struct ProjectionCase {
    const char* name;
    glm::vec4 viewport;
    bool orthographic;
    float fieldOfView;
};

// Takes the window and scene from SceneRender and the camera setup from the parameter, so SetUp
// runs afresh for each case.
class Projection : public SceneRender, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(Projection, TheMarkerIsDrawnWhereTheCameraProjectsIt) {
    const ProjectionCase& c = GetParam();
    camera->_viewportRect = c.viewport;
    camera->_orthographic = c.orthographic;
    // Set for the perspective cases as well, where _orthographic is false; only the orthographic
    // case is meant to depend on it.
    camera->_orthographicSize = 3;
    camera->_fieldOfView = c.fieldOfView;
    Image image = Frame();
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            Rgba8 p = image.At(x, y);
            // Averages the centres of all magenta pixels to find the middle of the marker. The
            // half pixel matters: a marker covering only columns 10 and 11 has its middle at 11.0,
            // not 10.5.
            if (p.r > 200 && p.g < 90 && p.b > 200) { sx += x + 0.5; sy += y + 0.5; ++n; }
        }
    // This has to be fatal, since n is the divisor below.
    ASSERT_GT(n, 10) << "no magenta marker in the frame";
    glm::vec3 want = camera->WorldToScreenPoint(Find("Marker")->GetPosition());
    EXPECT_NEAR(sx / n, want.x, 1.5);
    EXPECT_NEAR(sy / n, want.y, 1.5);
    EXPECT_GT(want.z, 0);
    // And the way back: the pixel's ray passes through the marker.
    Ray ray = camera->ScreenPointToRay({static_cast<float>(sx / n), static_cast<float>(sy / n)});
    glm::vec3 toMarker = Find("Marker")->GetPosition() - ray.origin;
    // Removes the part of toMarker that runs along the ray; the length of what is left is the
    // marker's distance from it. This needs a direction of unit length. With toMarker (3, 4, 0)
    // and direction (1, 0, 0), the dot product is 3 and the distance is 4.
    float off = glm::length(toMarker - ray.direction * glm::dot(toMarker, ray.direction));
    EXPECT_LT(off, 0.05f);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cameras, Projection,
                         ::testing::Values(ProjectionCase{"FullScreen", {0, 0, 1, 1}, false, 55},
                                           ProjectionCase{"OffCentreViewport", {0.4f, 0.2f, 0.6f, 0.8f}, false, 40},
                                           ProjectionCase{"Orthographic", {0, 0, 1, 1}, true, 55}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneRender, AFaceSwapChangesThePixelsOfTheHeadOnly) {
    Image idle = Frame();
    auto* face = Find("Fighter/Head/Face")->GetSceneObject()->GetComponent<Renderer>();
    ASSERT_TRUE(face);
    auto hit = Resources::Load<Material>("Materials/FaceHit");
    ASSERT_TRUE(hit);
    face->SetSharedMaterial(hit);
    Image hurt = Frame();

    glm::vec3 head = Find("Fighter/Head")->GetPosition();
    glm::vec3 c = camera->WorldToScreenPoint(head);
    // Stepping along the camera's up vector keeps the offset square to the view direction, so its
    // length on screen serves as the head's radius in pixels. Two more pixels allow for the edge.
    glm::vec3 rim = camera->WorldToScreenPoint(head + camera->GetTransform()->Up() * 0.14f);
    float radius = glm::length(glm::vec2(rim - c)) + 2;
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (Diff(idle.At(x, y), hurt.At(x, y)) > 30) {
                if (glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(c)) <= radius) ++inside;
                else ++outside;
            }
    EXPECT_GT(inside, 15) << "head at " << c.x << ", " << c.y << " radius " << radius;
    // Zero is only possible because no Tick runs between the two captures: moving parts of the
    // scene would otherwise change pixels elsewhere.
    EXPECT_EQ(outside, 0);
}

TEST_F(SceneRender, ShadowsOnlyDarkenAndDarkenTheFloorAroundCasters) {
    Image withShadows = Frame();
    Light::Sun()->_shadows = LightShadows::None;
    Image without = Frame();
    int darker = 0, brighter = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Rgba8 a = withShadows.At(x, y), b = without.At(x, y);
            int sa = a.r + a.g + a.b, sb = b.r + b.g + b.b;
            // Counts pixels that lost more than 15 percent of their brightness: with 600
            // unshadowed, the shadowed sum must be below 510. A pixel that is black in both frames
            // is not counted, as 0 is not less than 0.
            if (sa < sb * 0.85) ++darker;
            // The slack of 6 over three channels lets rounding pass without counting as brighter.
            if (sa > sb + 6) ++brighter;
        }
    EXPECT_GT(darker, 500) << "shadows darken a visible patch of the frame";
    EXPECT_EQ(brighter, 0);
}

TEST_F(SceneRender, ParticlesAreDrawnAroundTheirEmitter) {
    auto* sparks = Find("Sparks")->GetSceneObject()->GetComponent<ParticleSystem>();
    ASSERT_TRUE(sparks);
    // Gives the emitter time to build up particles, so that the count below can exceed 20.
    runtime->Run(20);
    ASSERT_GT(sparks->ParticleCount(), 20);
    Image with = Frame();
    // Clearing the particles without a Tick leaves them as the only difference between the two
    // frames.
    sparks->Clear();
    Image without = Frame();
    glm::vec3 at = camera->WorldToScreenPoint(sparks->GetTransform()->GetPosition());
    int changed = 0, far = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (Diff(with.At(x, y), without.At(x, y)) > 20) {
                ++changed;
                // A changed pixel more than 120 pixels from the emitter's screen position counts
                // as stray, and not one is allowed.
                if (glm::length(glm::vec2(x, y) - glm::vec2(at)) > 120) ++far;
            }
    EXPECT_GT(changed, 50);
    EXPECT_EQ(far, 0);
}

TEST_F(SceneRender, ScreenshotsWriteTheDrawnFrame) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("render-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "now.png").string();
    ASSERT_TRUE(window->CaptureScreenshot(file));
    Image onDisk, drawn = Frame();
    ASSERT_TRUE(Image::Load(file, onDisk));
    ASSERT_EQ(onDisk.width, kWidth);
    ASSERT_EQ(onDisk.height, kHeight);
    EXPECT_EQ(onDisk.pixels, drawn.pixels); // same orientation, same pixels

    std::string later = (dir / "end-of-frame.png").string();
    window->RequestScreenshot(later);
    // A requested screenshot is only noted here; the file appears during the next Tick, unlike
    // CaptureScreenshot above, which writes at once.
    EXPECT_FALSE(std::filesystem::exists(later));
    runtime->Tick(1.0 / 60);
    EXPECT_TRUE(std::filesystem::exists(later));
    std::filesystem::remove_all(dir);
}

TEST(GlesContext, TheShadersCompileAsGlslEs300) {
    WindowMode mode = testing_support::EnsureDisplay();
    if (mode == WindowMode::Headless) GTEST_SKIP() << "no GL display could be made";
    Runtime runtime;
    WindowSettings settings;
    settings.mode = mode;
    settings.gles = true;
    settings.width = 320;
    settings.height = 180;
    settings.frameCap = 0;
    // Must exist before the window opens, so that errors logged while the renderer starts up are
    // counted too.
    LogCapture log;
    auto window = WindowService::Open(runtime, settings);
    // A context that can't be made shows up as a Headless window, not as a failed Open, so the
    // mode is checked again here.
    if (window->Mode() == WindowMode::Headless) GTEST_SKIP() << "this GL driver has no ES 3.0 contexts";
    ASSERT_TRUE(window->HasGraphics()) << "the ES context opened but the renderer refused it";
    EXPECT_TRUE(window->GetRenderSystem().Renderer()->IsEs());
    Instantiate(*Resources::LoadTemplate("Tests/Render/TestScene"));
    Resources::Load<EnvironmentSettings>("Tests/Render/Environment")->Apply();
    runtime.Run(2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // An error count of zero would mean little if nothing had been drawn, so this makes sure the
    // scene reached the renderer.
    EXPECT_GT(window->GetRenderSystem().Stats().drawCalls, 10);
}

} // namespace

namespace {

TEST_F(SceneRender, OverlayQuadsAndDebugLinesLandOnTheirPixels) {
    // Overlay rectangles are in drawable pixels from the bottom-left corner.
    OverlayDraw::Quad({10, 20, 40, 30}, Color(0, 1, 0, 1));
    // The first quad covers x 10 to 50 and y 20 to 50, this one x 30 to 70 and y 30 to 60. Pixel
    // (15, 25) is therefore in the first only, (45, 40) in both, where half blue over green gives
    // about (0, 128, 128), and (15, 55) in neither.
    OverlayDraw::Quad({30, 30, 40, 30}, Color(0, 0, 1, 0.5f)); // half over the first, later on top
    // Both points have the same height and depth, so the line between them should appear as a
    // level row from x 300 to 500.
    glm::vec3 a = camera->ScreenToWorldPoint({300, 100, 3}), b = camera->ScreenToWorldPoint({500, 100, 3});
    DebugDraw::Line(a, b, Color::red, 0, false);
    Image image = Frame();
    EXPECT_EQ(Diff(image.At(15, 25), {0, 255, 0, 255}), 0);
    EXPECT_LE(Diff(image.At(45, 40), {0, 128, 128, 255}), 6);
    EXPECT_NE(Diff(image.At(15, 55), {0, 255, 0, 255}), 0); // above the first quad
    int red = 0;
    for (int x = 310; x < 490; ++x)
        for (int y = 98; y <= 102; ++y) {
            Rgba8 p = image.At(x, y);
            // The break counts a column once however thick the line is. Columns 310 to 489 make
            // 180, so more than 170 must show red within two rows of y 100.
            if (p.r > 200 && p.g < 60 && p.b < 60) { ++red; break; }
        }
    EXPECT_GT(red, 170);
    // Both are for one drawn frame.
    runtime->Tick(1.0 / 60);
    EXPECT_TRUE(OverlayDraw::Quads().empty());
    EXPECT_TRUE(DebugDraw::Lines().empty());
}

TEST_F(SceneRender, ASkinSwapsTheMeshAndMaterialsOfASkinnedRenderer) {
    SceneObject* o = SceneObject::Create("Cape");
    glm::vec3 eye = camera->GetTransform()->GetPosition();
    // Nine tenths of the way from the eye to the marker is on the same line of sight, so the
    // object covers the marker's own pixel.
    o->GetTransform()->SetPosition(eye + (Find("Marker")->GetPosition() - eye) * 0.9f); // in front of the marker
    auto* skinned = o->AddComponent<SkinnedMeshRenderer>();
    Image before = Frame();
    EXPECT_EQ(Diff(PixelOf(before, o->GetTransform()->GetPosition()), {255, 0, 255, 255}), 0) << "nothing drawn yet";
    auto yellow = std::make_shared<Material>();
    // Unlit keeps the scene's lights out of the result, so the pixel can be compared with pure
    // yellow exactly.
    yellow->_shader = MaterialShader::Unlit;
    yellow->_color = Color(1, 1, 0, 1);
    skinned->SetSharedMesh(Mesh::CreateBox({0.3f, 0.3f, 0.3f}));
    skinned->SetSharedMaterials({yellow});
    EXPECT_EQ(Diff(PixelOf(Frame(), o->GetTransform()->GetPosition()), {255, 255, 0, 255}), 0);
}

} // namespace

namespace {

TEST_F(SceneRender, AResizedWindowDrawsAtItsNewSize) {
    window->GetWindow().SetSize({400, 300});
    runtime->Tick(1.0 / 60);
    // The new size is checked only after two frames, which gives the change time to get from the
    // window to Screen.
    runtime->Tick(1.0 / 60);
    ASSERT_EQ(Screen::Width(), 400);
    ASSERT_EQ(Screen::Height(), 300);
    Image image = Frame();
    ASSERT_EQ(image.width, 400);
    ASSERT_EQ(image.height, 300);
    // The shape goes from 16:9 to 4:3, so a projection still using the old aspect would put any
    // marker off the centre column on another pixel.
    glm::vec3 marker = camera->WorldToScreenPoint(Find("Marker")->GetPosition());
    Rgba8 p = image.At(static_cast<int>(marker.x), static_cast<int>(marker.y));
    EXPECT_EQ(Diff(p, {255, 0, 255, 255}), 0) << "the projection follows the new aspect";
}

} // namespace
