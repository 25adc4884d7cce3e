// Rendering's model without a GL context: camera projection, meshes,
// particles, environment data and materials from designer files.
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/render/BodyPartLook.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/EnvironmentSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include <cmath>

using namespace engine;

namespace {

// Checks the data side of rendering by calling the engine's types directly and comparing numbers.
// Tests that use scene objects, assets or render settings start with a Runtime of their own, while
// the mesh tests build geometry without one. Camera cases run through one parameterised fixture.
// Particle tests share a settings object, which each test adjusts before making its effects and
// then advances by hand with Play and Simulate. Two tests add a RenderSystem and let Runtime drive
// the frames instead.
struct CameraCase {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
    bool orthographic;
    glm::vec4 viewport;
};

class CameraMath : public ::testing::TestWithParam<CameraCase> {
protected:
    // A member, so it exists before SetUp creates the camera's object.
    Runtime runtime;
    Camera* camera = nullptr;
    void SetUp() override {
        // Pixel results depend on the screen size. At 1280 x 720 the right half of a split screen
        // starts at x = 640 and has its middle at 960.
        Screen::SetSize(1280, 720);
        const CameraCase& c = GetParam();
        SceneObject* o = SceneObject::Create("Camera");
        o->GetTransform()->SetPosition(c.position);
        o->GetTransform()->SetEulerAngles(c.euler);
        camera = o->AddComponent<Camera>();
        camera->_orthographic = c.orthographic;
        camera->_viewportRect = c.viewport;
    }
};

TEST_P(CameraMath, ScreenAndWorldPointsRoundTrip) {
    const Transform* t = camera->GetTransform();
    // Points in the camera's own space, with z as the distance ahead of it.
    for (glm::vec3 local : {glm::vec3(0, 0, 5), glm::vec3(1.5f, -0.7f, 3), glm::vec3(-2, 1, 12)}) {
        glm::vec3 world = t->TransformPoint(local);
        glm::vec3 screen = camera->WorldToScreenPoint(world);
        // The screen point's z is the distance along the view axis in world units, not a 0 to 1
        // depth value. ScreenToWorldPoint needs it to find the way back.
        EXPECT_NEAR(screen.z, local.z, 1e-3f);
        glm::vec3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_LT(glm::length(back - world), 1e-3f) << local.x << " " << local.y << " " << local.z;
        Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
        glm::vec3 to = world - ray.origin;
        // Taking away the part of the vector that runs along the ray leaves the point's sideways
        // distance from it. This relies on a direction of unit length.
        EXPECT_LT(glm::length(to - ray.direction * glm::dot(to, ray.direction)), 1e-3f);
        // The point has to lie in front of the ray's origin, not behind it on the same line.
        EXPECT_GT(glm::dot(to, ray.direction), 0);
    }
}

TEST_P(CameraMath, RightIsRightAndUpIsUpOnScreen) {
    const Transform* t = camera->GetTransform();
    glm::vec4 rect = camera->PixelRect();
    // A point straight ahead lands in the middle of the camera's own rectangle, not of the whole
    // screen.
    glm::vec3 ahead = camera->WorldToScreenPoint(t->TransformPoint({0, 0, 6}));
    EXPECT_NEAR(ahead.x, rect.x + rect.z / 2, 1e-2f);
    EXPECT_NEAR(ahead.y, rect.y + rect.w / 2, 1e-2f);
    // The offsets are along the camera's axes, so the result holds for the rolled camera too.
    glm::vec3 right = camera->WorldToScreenPoint(t->TransformPoint({1, 0, 6}));
    glm::vec3 up = camera->WorldToScreenPoint(t->TransformPoint({0, 1, 6}));
    EXPECT_GT(right.x, ahead.x + 10);
    EXPECT_NEAR(right.y, ahead.y, 1e-2f);
    // Screen y grows upwards.
    EXPECT_GT(up.y, ahead.y + 10);
}

// The last function names each case in the test output; GoogleTest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(Cameras, CameraMath,
                         ::testing::Values(CameraCase{"Level", {0, 1, -5}, {0, 0, 0}, false, {0, 0, 1, 1}},
                                           CameraCase{"TurnedAndTilted", {3, 4, -2}, {25, -140, 10}, false, {0, 0, 1, 1}},
                                           CameraCase{"Orthographic", {0, 10, 0}, {90, 0, 0}, true, {0, 0, 1, 1}},
                                           CameraCase{"SplitScreenRight", {1, 2, 3}, {5, 30, 0}, false, {0.5f, 0, 0.5f, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraMain, IsTheEnabledMainCandidateWithTheLowestDepth) {
    Runtime runtime;
    EXPECT_EQ(Camera::Main(), nullptr);
    auto* ui = SceneObject::Create("Ui")->AddComponent<Camera>();
    ui->_isMainCamera = false;
    // The lowest depth of the three, so only its being no main candidate keeps it from winning.
    ui->_depth = -5;
    auto* far = SceneObject::Create("B")->AddComponent<Camera>();
    far->_depth = 3;
    auto* near = SceneObject::Create("A")->AddComponent<Camera>();
    // Created after the camera with depth 3, so creation order can't be what picks it.
    near->_depth = 1;
    EXPECT_EQ(Camera::Main(), near);
    near->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), far);
    // Deactivating the object takes its camera out of the running, just as disabling the component
    // does.
    far->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), ui); // only a non-main camera is left
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
}

// Every triangle of a closed convex shape faces away from its centre: the
// renderer culls back faces, so a flipped triangle is a hole in the model.
TEST(Meshes, PrimitivesFaceOutwardsWithUnitNormalsAndTheirSizes) {
    // The extents are half sizes: a box of 1 x 2 x 3 has 0.5, 1 and 1.5. A capsule's height
    // includes its caps, so height 2 gives 1 along its axis. The last argument picks the axis, 0
    // for x, 1 for y and 2 for z.
    struct Case { const char* name; std::shared_ptr<Mesh> mesh; glm::vec3 extents; };
    std::vector<Case> cases = {
        {"Box", Mesh::CreateBox({1, 2, 3}), {0.5f, 1, 1.5f}},
        {"Sphere", Mesh::CreateSphere(0.5f), {0.5f, 0.5f, 0.5f}},
        {"CapsuleY", Mesh::CreateCapsule(0.25f, 2, 1), {0.25f, 1, 0.25f}},
        {"CapsuleX", Mesh::CreateCapsule(0.25f, 2, 0), {1, 0.25f, 0.25f}},
        {"CapsuleZ", Mesh::CreateCapsule(0.25f, 2, 2), {0.25f, 0.25f, 1}},
        {"CylinderY", Mesh::CreateCylinder(0.5f, 1, 1), {0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh& m = *c.mesh;
        EXPECT_LT(glm::length(m.GetBounds().extents - c.extents), 1e-4f);
        const auto& p = m.Positions();
        const auto& idx = m.Indices();
        ASSERT_GT(idx.size(), 0u);
        // Counted rather than checked one by one, so a wrongly wound mesh gives one failure with a
        // number.
        int inward = 0;
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            glm::vec3 a = p[idx[i]], b = p[idx[i + 1]], d = p[idx[i + 2]];
            glm::vec3 n = glm::cross(b - a, d - a);
            // A triangle without area has no direction to test.
            if (glm::length(n) < 1e-9f) continue; // pole slivers
            // In the game's left-handed axes a counter-clockwise face seen from
            // outside has its right-handed cross product pointing inwards.
            if (glm::dot(-n, (a + b + d) / 3.0f) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0);
        for (const auto& n : m.Normals()) EXPECT_NEAR(glm::length(n), 1, 1e-4f);
    }
    // Planes face up, quads face -Z (towards a camera that looks along +Z).
    EXPECT_EQ(Mesh::CreatePlane(2, 2)->Normals()[0], glm::vec3(0, 1, 0));
    EXPECT_EQ(Mesh::CreateQuad(2, 2)->Normals()[0], glm::vec3(0, 0, -1));
    // The texture's middle column faces forward, so a face sits on the front of the head.
    const std::shared_ptr<Mesh> sphere = Mesh::CreateSphere(1);
    // The mesh is held by a named pointer above, because this reference would not keep it alive.
    const Mesh& s = *sphere;
    for (size_t i = 0; i < s.Positions().size(); ++i)
        if (std::abs(s.Uvs()[i].x - 0.5f) < 1e-4f && std::abs(s.Uvs()[i].y - 0.5f) < 0.05f)
            EXPECT_GT(s.Positions()[i].z, 0.9f);
}

TEST(Meshes, BadCustomIndicesAreDropped) {
    Mesh m;
    // Three vertices allow indices 0 to 2. The 7 makes the second triangle invalid, and the whole
    // triangle has to go, leaving 3 of 6 indices.
    m.SetGeometry({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {0, 1, 2, 0, 1, 7});
    EXPECT_EQ(m.Indices().size(), 3u);
    EXPECT_EQ(m.SubMeshes()[0].indexCount, 3u);
}

TEST(BodyPartLook, DrawsItsShapeAtTheCentreOffsetAndSharesMeshes) {
    Runtime runtime;
    auto* a = SceneObject::Create("A")->AddComponent<BodyPartLook>();
    auto* b = SceneObject::Create("B")->AddComponent<BodyPartLook>();
    // One description serves both parts, with only the centre changed in between.
    ShapeDescription capsule;
    capsule.shape = PrimitiveShape::Capsule;
    capsule.radius = 0.1f;
    capsule.height = 0.5f;
    capsule.center = {0, 0.2f, 0};
    a->SetShape(capsule);
    capsule.center = {0, -0.3f, 0};
    b->SetShape(capsule);
    a->GetTransform()->SetPosition({1, 0, 0});
    // Radius and height are equal, so both parts use the very same mesh. The differing centres go
    // into the draw matrix.
    EXPECT_EQ(a->GetDrawMesh(), b->GetDrawMesh());
    // Column 3 holds the translation: position (1, 0, 0) plus centre (0, 0.2, 0).
    EXPECT_LT(glm::length(glm::vec3(a->GetDrawMatrix()[3]) - glm::vec3(1, 0.2f, 0)), 1e-5f);
    Bounds wb = a->GetWorldBounds();
    // Centre 0.2 plus half the height of 0.5 gives 0.45 at the top. Position 1 less the radius of
    // 0.1 gives 0.9 at the side.
    EXPECT_NEAR(wb.GetMax().y, 0.45f, 1e-4f);
    EXPECT_NEAR(wb.GetMin().x, 0.9f, 1e-4f);
}

TEST(Renderers, GetMaterialCopiesOnceAndLeavesTheSharedOneAlone) {
    Runtime runtime;
    auto shared = Resources::Load<Material>("Materials/Skin");
    ASSERT_TRUE(shared);
    // Kept to show later that painting the copy red didn't reach the asset.
    Color original = shared->GetColor();
    SceneObject* o = SceneObject::Create("Part");
    o->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateBox({1, 1, 1}));
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);
    auto own = r->GetMaterial();
    own->SetColor(Color::red);
    // A second call has to return the first copy, or the red set on it would be lost.
    EXPECT_EQ(r->GetMaterial(), own);
    EXPECT_EQ(shared->GetColor(), original);
    // The renderer's shared slot now holds the copy, so it no longer follows the asset.
    EXPECT_NE(r->GetSharedMaterial(), shared);
    EXPECT_TRUE(std::find(Renderer::All().begin(), Renderer::All().end(), r) != Renderer::All().end());
    o->SetActive(false);
    // Renderer::All lists active renderers only.
    EXPECT_TRUE(std::find(Renderer::All().begin(), Renderer::All().end(), r) == Renderer::All().end());
}

// ---------------------------------------------------------------- particles

struct Particles : ::testing::Test {
    Runtime runtime;
    std::shared_ptr<ParticleSystemSettings> settings = std::make_shared<ParticleSystemSettings>();
    // Settings are given after the component exists. Several effects made in one test use the same
    // settings object.
    ParticleSystem* Make(const char* name = "Effect", Transform* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->SetSettings(settings);
        return ps;
    }
    // Starts from a silent emitter: no automatic start, no steady rate, a lifetime of 1 s and a
    // fixed seed. Each test then adds just the emission it wants to count.
    void SetUp() override {
        settings->_playOnAwake = false;
        settings->_rateOverTime = 0;
        settings->_startLifetime = ParticleRange(1);
        settings->_randomSeed = 42;
    }
};

TEST_F(Particles, AOneShotBurstShowsOnPlayAndTheEffectEndsAfterItsParticles) {
    settings->_looping = false;
    settings->_duration = 0.5f;
    // A burst is its time, count, number of cycles and the interval between them. Here 30
    // particles come at 0 s, 5 at 0.25 s and 5 more at 0.35 s.
    settings->_bursts = {ParticleBurst{0, 30, 1, 0.01f}, ParticleBurst{0.25f, 5, 2, 0.1f}};
    auto* ps = Make();
    ps->Play();
    // A burst at time 0 comes out in Play itself, before any time is simulated.
    EXPECT_EQ(ps->ParticleCount(), 30);
    EXPECT_TRUE(ps->IsPlaying());
    ps->Simulate(0.3f); // second burst, first of its two cycles
    EXPECT_EQ(ps->ParticleCount(), 35);
    ps->Simulate(0.1f); // its second cycle at 0.35 s
    EXPECT_EQ(ps->ParticleCount(), 40);
    EXPECT_TRUE(ps->IsEmitting());
    ps->Simulate(0.2f); // past the duration: no more emission, particles live on
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());
    // The clock stands at 1.05 s. The 30 particles from 0 s are gone, and the later two groups of
    // 5 live until 1.25 and 1.35 s.
    ps->Simulate(0.45f); // the first burst dies at 1 s
    EXPECT_EQ(ps->ParticleCount(), 10);
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(Particles, LoopingRateAndBurstsRepeatEveryCycle) {
    settings->_duration = 1;
    settings->_rateOverTime = 50;
    settings->_bursts = {ParticleBurst{0.5f, 10, 1, 0.01f}};
    // Long enough that no particle dies during the test, so the count equals the number emitted.
    settings->_startLifetime = ParticleRange(100);
    auto* ps = Make();
    ps->Play();
    for (int i = 0; i < 300; ++i) ps->Simulate(0.01f); // three cycles
    // Three seconds at 50 a second give 150, and three bursts of 10 give 30.
    EXPECT_NEAR(ps->ParticleCount(), 150 + 30, 1); // the summed steps fall a hair short of 3 s
}

TEST_F(Particles, MaxParticlesCapsEmission) {
    settings->_maxParticles = 25;
    settings->_bursts = {ParticleBurst{0, 100, 1, 0.01f}};
    auto* ps = Make();
    ps->Play();
    EXPECT_EQ(ps->ParticleCount(), 25);
}

TEST_F(Particles, PlayAndStopReachTheChildrenAndStopLetsParticlesFinish) {
    settings->_bursts = {ParticleBurst{0, 4, 1, 0.01f}};
    auto* parent = Make("Root");
    auto* child = Make("Child", parent->GetTransform());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_EQ(child->ParticleCount(), 4);
    parent->Stop();
    // An explicit Stop ends playing at once although 4 particles are still alive. An effect that
    // merely runs past its duration goes on playing until its last particle dies.
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_EQ(child->ParticleCount(), 4);
    EXPECT_TRUE(parent->IsAlive());
    // The first argument includes the children, and the second removes the living particles too.
    parent->Stop(true, true);
    EXPECT_FALSE(parent->IsAlive());
    // With false only the parent starts.
    parent->Play(false);
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    settings->_bursts = {ParticleBurst{0, 20, 1, 0.01f}};
    settings->_startSpeed = ParticleRange(1, 5);
    settings->_shape.type = ParticleShapeType::Sphere;
    // The calls to a and b alternate, so random numbers drawn from one common source would make
    // the two effects differ.
    auto* a = Make("A");
    auto* b = Make("B");
    a->Play();
    b->Play();
    a->Simulate(0.2f);
    b->Simulate(0.2f);
    ASSERT_EQ(a->ParticleCount(), b->ParticleCount());
    // Positions must be exactly equal, not just close.
    for (int i = 0; i < a->ParticleCount(); ++i) EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
}

TEST_F(Particles, WorldSpaceParticlesStayBehindWhenTheEffectMoves) {
    settings->_bursts = {ParticleBurst{0, 1, 1, 0.01f}};
    // Without speed and with a point as the shape, the particle is born at the origin and stays
    // there unless the effect carries it along.
    settings->_startSpeed = ParticleRange(0);
    settings->_shape.type = ParticleShapeType::Point;
    for (auto space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
        settings->_simulationSpace = space;
        auto* ps = Make();
        ps->Play();
        // Moved after the particle was born. A world-space particle stays at 0, and a local one
        // follows to x = 5.
        ps->GetTransform()->SetPosition({5, 0, 0});
        glm::vec3 at = ps->WorldPosition(ps->Particles()[0]);
        EXPECT_EQ(at, space == ParticleSimulationSpace::World ? glm::vec3(0) : glm::vec3(5, 0, 0));
    }
}

TEST_F(Particles, GravityConeDirectionAndLifetimeCurves) {
    settings->_bursts = {ParticleBurst{0, 50, 1, 0.01f}};
    settings->_shape = ParticleShape{ParticleShapeType::Cone, 20, 0};
    settings->_startSpeed = ParticleRange(2);
    settings->_gravityModifier = 1;
    settings->_simulationSpace = ParticleSimulationSpace::World;
    settings->_sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    settings->_colorOverLifetime.keys = {{0, Color::white}, {1, Color(1, 1, 1, 0)}};
    auto* ps = Make();
    ps->GetTransform()->SetEulerAngles({-90, 0, 0}); // cone turned to point up
    ps->Play();
    for (const Particle& p : ps->Particles()) {
        // Inside a 20 degree cone at speed 2 the upward part is at least 2 * cos(20), about 1.879.
        // The check uses 21 degrees, about 1.867, to leave room for rounding.
        EXPECT_GT(p.velocity.y, 2 * std::cos(glm::radians(21.0f)));
    }
    float vy = ps->Particles()[0].velocity.y;
    // Half of the 1 s lifetime, so the size curve and the alpha, both falling from 1 to 0, stand
    // at 0.5. Gravity has taken off about 4.9 m/s.
    ps->Simulate(0.5f);
    // Fetched again after the step. No particle has died by then, so index 0 is still the one
    // whose speed was noted.
    const Particle& p = ps->Particles()[0];
    EXPECT_NEAR(p.velocity.y, vy - 9.81f * 0.5f, 1e-3f);
    EXPECT_NEAR(ps->ParticleSize(p), 0.5f, 1e-3f);
    EXPECT_NEAR(ps->ParticleColor(p).a, 0.5f, 1e-3f);
}

TEST(ParticleSystems, RunInTheRenderPhaseOfAHeadlessGame) {
    Runtime runtime;
    RenderSystem render(runtime, false);
    auto settings = std::make_shared<ParticleSystemSettings>();
    settings->_rateOverTime = 60;
    // Outlives the whole test, so the count can only grow.
    settings->_startLifetime = ParticleRange(10);
    SceneObject* o = SceneObject::Create("Fx");
    o->AddComponent<ParticleSystem>()->SetSettings(settings); // plays on awake
    // 30 frames of 1/60 s are half a second, and 60 particles a second give 30.
    runtime.Run(30, 1.0 / 60);
    EXPECT_EQ(o->GetComponent<ParticleSystem>()->ParticleCount(), 30);
    Time::SetTimeScale(0); // game time frozen: nothing new
    runtime.Run(30, 1.0 / 60);
    EXPECT_EQ(o->GetComponent<ParticleSystem>()->ParticleCount(), 30);
}

// ---------------------------------------------------------------- environment and data

TEST(Fog, FactorByMode) {
    Runtime runtime; // resets the settings
    struct Case { FogMode mode; float density, start, end, distance, keep; };
    // Linear fog keeps (end - distance) / (end - start): at 30 that is 20 / 40 = 0.5, held at 1
    // before the start and at 0 past the end. The exponential cases are chosen so that density
    // times distance is 1, which gives exp(-1) with and without the square.
    for (Case c : {Case{FogMode::Linear, 0, 10, 50, 5, 1}, Case{FogMode::Linear, 0, 10, 50, 30, 0.5f},
                   Case{FogMode::Linear, 0, 10, 50, 80, 0}, Case{FogMode::Exponential, 0.1f, 0, 0, 10, std::exp(-1.0f)},
                   Case{FogMode::ExponentialSquared, 0.05f, 0, 0, 20, std::exp(-1.0f)}}) {
        RenderSettings::SetFog(true);
        RenderSettings::SetFogMode(c.mode);
        RenderSettings::SetFogDensity(c.density);
        RenderSettings::SetFogStartDistance(c.start);
        RenderSettings::SetFogEndDistance(c.end);
        EXPECT_NEAR(RenderSettings::FogFactor(c.distance), c.keep, 1e-5f);
    }
    RenderSettings::SetFog(false);
    // With fog off nothing is lost, however great the distance.
    EXPECT_EQ(RenderSettings::FogFactor(1000), 1);
}

TEST(Environment, ApplyPutsTheLocationsValuesIntoRenderSettings) {
    Runtime runtime;
    auto env = Resources::Load<EnvironmentSettings>("Tests/Render/Environment");
    ASSERT_TRUE(env);
    env->Apply();
    // Compares pointers: loading the same path again has to return the same material object.
    EXPECT_EQ(RenderSettings::GetSkybox(), Resources::Load<Material>("Materials/SkyDay"));
    EXPECT_EQ(RenderSettings::GetSkybox()->_shader, MaterialShader::Skybox);
    EXPECT_TRUE(RenderSettings::GetFog());
    EXPECT_EQ(RenderSettings::GetFogMode(), FogMode::Linear);
    EXPECT_EQ(RenderSettings::GetFogEndDistance(), 70);
    Color ambient;
    ASSERT_TRUE(Color::FromHex("#55606E", ambient));
    EXPECT_EQ(RenderSettings::GetAmbientLight(), ambient);
}

TEST(MaterialData, BadValuesAreReportedWithFileAndField) {
    Runtime runtime;
    LogCapture log;
    // The colour has five hex digits, and the render mode is not a known name.
    auto doc = nlohmann::json::parse(R"({"type": "Material", "fields": {"_color": "#12345", "_renderMode": "Glassy"}})");
    auto asset = Resources::BuildAsset(doc, "Materials/Broken.json", &Material::StaticType());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Materials/Broken.json"));
    // Both fields must be named, so the first bad value must not end the reading of the rest.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_color"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_renderMode"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Glassy"));
}

TEST(MaterialData, AMissingTextureIsReportedOnceAndDrawsUntextured) {
    Runtime runtime;
    LogCapture log;
    Material m;
    m.SetTexturePath("Textures/no_such_face.png");
    EXPECT_EQ(m.GetTexture(), nullptr);
    // Asked twice on purpose. The failed load has to be remembered, or the second call would log a
    // second error.
    EXPECT_EQ(m.GetTexture(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no_such_face.png"));
}

TEST(MaterialData, FaceMaterialsLoadTheirTextures) {
    Runtime runtime;
    for (const char* face : {"FaceIdle", "FaceAttack", "FaceHit", "FaceDead", "FaceWin", "FaceStun"}) {
        auto m = Resources::Load<Material>(std::string("Materials/") + face);
        ASSERT_TRUE(m) << face;
        auto t = m->GetTexture();
        ASSERT_TRUE(t) << face;
        EXPECT_EQ(t->Width(), 256);
        // Reads a pixel near the corner from the image kept in memory, so no GL texture is needed.
        EXPECT_EQ(t->GetImage().At(5, 5).a, 0) << "outside the features the face is see-through";
    }
}

TEST(ParticleData, RangesAndColourRangesReadNumbersOrMinMax) {
    Runtime runtime;
    auto s = Resources::Load<ParticleSystemSettings>("Tests/Render/Sparks");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->_startLifetime.min, 0.6f);
    EXPECT_EQ(s->_startLifetime.max, 1.1f);
    // Two different ends show that the colour was read as a range; a single colour would make them
    // equal.
    EXPECT_NE(s->_startColor.min, s->_startColor.max);
    EXPECT_EQ(s->_simulationSpace, ParticleSimulationSpace::World);
    EXPECT_EQ(s->_sizeOverLifetime.KeyCount(), 2);
    EXPECT_EQ(s->_colorOverLifetime.keys.size(), 3u);
    // The material reference was resolved to a loaded object.
    EXPECT_TRUE(s->_material);
}

TEST(Templates, TheFighterHasThirteenPartsAndAFace) {
    Runtime runtime;
    SceneObject* f = Instantiate(*Resources::LoadTemplate("Tests/Render/Fighter"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->GetComponentsInChildren<BodyPartLook>().size(), 13u);
    Transform* face = f->GetTransform()->Find("Head/Face");
    ASSERT_TRUE(face);
    // The face needs a mesh to draw, not just a renderer.
    EXPECT_TRUE(face->GetSceneObject()->GetComponent<MeshRenderer>()->GetDrawMesh());
}

TEST(DebugLines, LastOneDrawnFrameOrTheirDuration) {
    Runtime runtime;
    RenderSystem render(runtime, false);
    DebugDraw::Line({0, 0, 0}, {1, 0, 0}, Color::red);
    // The last argument is how long the line stays, in seconds; the red line above has none and
    // lasts one drawn frame.
    DebugDraw::Line({0, 0, 0}, {0, 1, 0}, Color::green, 0.5f);
    EXPECT_EQ(DebugDraw::Lines().size(), 2u);
    // After 0.1 s the red line is gone and the green one has 0.4 s left.
    runtime.Tick(0.1);
    EXPECT_EQ(DebugDraw::Lines().size(), 1u);
    // Five more frames bring the time to 0.6 s, past the green line's 0.5 s.
    runtime.Run(5, 0.1);
    EXPECT_EQ(DebugDraw::Lines().size(), 0u);
    DebugDraw::WireBox({0, 0, 0}, {1, 1, 1}, glm::quat(1, 0, 0, 0));
    // One line for each of a box's 12 edges.
    EXPECT_EQ(DebugDraw::Lines().size(), 12u);
}

} // namespace
