// Templates, settings assets, scenes, copies and the errors bad files give.
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

using namespace engine;

// Loads fixture JSON through Resources, builds objects or scenes from it and compares the
// reflected fields, logged errors and object references with what the fixtures should give. The
// test asset and components list their fields in Reflect, and the registration macros let the
// loader find the types by name. DataTest points the data root at the fixtures before a test body
// runs. Field defaults differ from the expected fixture values, so a field that was silently
// skipped shows up as a mismatch.
enum class FireMode { Single, Burst, Auto };
// The names listed here are the ones the loader accepts in JSON and the ones its error message
// offers for an unknown value.
ENGINE_ENUM(FireMode, Single, Burst, Auto)

class TestTurretSettings : public Asset {
    ENGINE_TYPE(TestTurretSettings, Asset)
public:
    // The default 1 differs from both expected values, 12.5 from the asset file and 7 from the
    // inline asset, so an unread asset cannot pass.
    float _range = 1;
    static void Reflect(Reflector<TestTurretSettings>& r) { r.Field("_range", &TestTurretSettings::_range); }
};
ENGINE_REGISTER(TestTurretSettings)

struct ShotInfo {
    int _damage = 1;
    float _delay = 0;
    static void Reflect(Reflector<ShotInfo>& r) { r.Field("_damage", &ShotInfo::_damage).Field("_delay", &ShotInfo::_delay); }
};

class TestBarrel : public Component {
    ENGINE_TYPE(TestBarrel, Component)
public:
    // A count rather than a flag: the tests need to tell "not yet" (0, inactive child) from
    // "exactly once" (1, active in a scene).
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};
ENGINE_REGISTER(TestBarrel)

class TestTurret : public Component {
    ENGINE_TYPE(TestTurret, Component)
public:
    float _speed = 1;
    int _count = 0;
    std::string _label;
    FireMode _mode = FireMode::Single;
    TestBarrel* _barrel = nullptr;
    Transform* _self = nullptr;
    std::vector<glm::vec3> _points;
    std::shared_ptr<TestTurretSettings> _settings;
    std::shared_ptr<TestTurretSettings> _inline;
    ShotInfo _shot;
    // What Awake saw: fields must be read before any hook runs.
    float speedAtAwake = -1;
    bool barrelAtAwake = false;
    void Awake() override {
        // Three outcomes stay apart: -1 if Awake never ran, 1 if it ran before the fields were
        // read, 2.5 if it ran after.
        speedAtAwake = _speed;
        barrelAtAwake = _barrel != nullptr;
    }
    static void Reflect(Reflector<TestTurret>& r) {
        r.Field("_speed", &TestTurret::_speed)
            .Field("_count", &TestTurret::_count)
            .Field("_label", &TestTurret::_label)
            .Field("_mode", &TestTurret::_mode)
            .Field("_barrel", &TestTurret::_barrel)
            .Field("_self", &TestTurret::_self)
            .Field("_points", &TestTurret::_points)
            .Field("_settings", &TestTurret::_settings)
            .Field("_inline", &TestTurret::_inline)
            .Field("_shot", &TestTurret::_shot);
    }
};
ENGINE_REGISTER(TestTurret)

namespace {
struct DataTest : ::testing::Test {
    // A member, so each test gets a new Runtime, built before SetUp and destroyed after TearDown.
    Runtime runtime;
    void SetUp() override { Resources::SetDataRoot(TEST_SOURCE_DIR "/tests/data/fixtures"); }
    // The data root is static and outlives the fixture, so it has to be put back for tests that
    // read the real data.
    void TearDown() override { Resources::SetDataRoot(TEST_SOURCE_DIR "/data"); }
};
} // namespace

TEST_F(DataTest, TemplateInstantiatesWithFieldsReferencesAndAssets) {
    auto t = Resources::LoadTemplate("Templates/Turret");
    ASSERT_TRUE(t);
    // Capture starts after the load, so the error count below covers instantiation alone.
    LogCapture log;
    SceneObject* o = Instantiate(*t);
    ASSERT_TRUE(o);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(o->GetName(), "Turret(Clone)");
    EXPECT_EQ(o->GetLayer(), 8);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(o->GetTransform()->Forward(), glm::vec3(1, 0, 0), 1e-5f)));
    auto* turret = o->GetComponent<TestTurret>();
    ASSERT_TRUE(turret);
    EXPECT_FLOAT_EQ(turret->_speed, 2.5f);
    EXPECT_EQ(turret->_count, 3);
    EXPECT_EQ(turret->_label, "gun");
    EXPECT_EQ(turret->_mode, FireMode::Burst);
    EXPECT_EQ(turret->_self, o->GetTransform());
    ASSERT_TRUE(turret->_barrel);
    EXPECT_EQ(turret->_barrel->GetSceneObject()->GetName(), "Barrel");
    EXPECT_EQ(turret->_barrel->awakeCount, 0); // inactive child: no Awake yet
    EXPECT_EQ(turret->_points.size(), 2u);
    ASSERT_TRUE(turret->_settings);
    EXPECT_FLOAT_EQ(turret->_settings->_range, 12.5f);
    // Comparing shared pointers compares identity: a second load has to return the same object,
    // not an equal one.
    EXPECT_EQ(turret->_settings, Resources::Load<TestTurretSettings>("Settings/TurretSettings")); // cached, shared
    ASSERT_TRUE(turret->_inline);
    EXPECT_FLOAT_EQ(turret->_inline->_range, 7);
    EXPECT_EQ(turret->_shot._damage, 4);
    EXPECT_FLOAT_EQ(turret->speedAtAwake, 2.5f);
    EXPECT_TRUE(turret->barrelAtAwake);
}

TEST_F(DataTest, BadFieldsAreNamedWithFileAndPathAndPlayGoesOn) {
    auto t = Resources::LoadTemplate("Templates/BadField");
    ASSERT_TRUE(t);
    // The template itself loads; its bad fields are reported only when it is instantiated, which
    // is why the capture starts here.
    LogCapture log;
    SceneObject* o = Instantiate(*t);
    ASSERT_TRUE(o);
    auto* turret = o->GetComponent<TestTurret>();
    ASSERT_TRUE(turret);
    EXPECT_FLOAT_EQ(turret->_speed, 1); // default kept
    EXPECT_EQ(turret->_count, 2);        // good fields still read
    struct Case { const char* text; };
    for (const char* text : {"BadField.json: components[0].fields._speed: expected a number",
                             "components[0].fields._mode: unknown value \"Sideways\" (expected one of Single, Burst, Auto)",
                             "components[0].fields._unknown: unknown field of TestTurret",
                             "components[1].type: unknown component type \"NoSuchComponent\""})
        EXPECT_TRUE(log.Contains(LogLevel::Error, text)) << text;
    // The exact count guards against a fifth, unexpected error, which the four text searches would
    // not notice.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST_F(DataTest, BrokenJsonAndMissingFiles) {
    LogCapture log;
    EXPECT_FALSE(Resources::LoadTemplate("Templates/Broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json: not valid JSON"));
    // Drops the error from the broken file so that the next count starts from zero.
    log.Clear();
    EXPECT_FALSE(Resources::LoadTemplate("Templates/Missing")); // absent: quiet, the caller decides
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The file exists but holds a template, so unlike the absent one above it returns null and
    // logs one error.
    EXPECT_FALSE(Resources::Load<TestTurretSettings>("Templates/Turret")); // not an asset
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(DataTest, PathsOutsideTheDataRootAreRefused) {
    // Climbing paths, an absolute path and a backslash. "Templates/../../x" goes one folder down
    // and two up, ending above the root although it starts with a valid folder.
    for (const char* path : {"../secret", "/etc/passwd", "Templates/../../x", "a\\b", ""}) {
        LogCapture log;
        EXPECT_FALSE(Resources::LoadTemplate(path)) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        // The capture is made anew for each path, and the two calls together may log only one
        // error.
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << path;
    }
}

TEST_F(DataTest, CopyOfAnObjectPointsIntoTheCopy) {
    SceneObject* o = Instantiate(*Resources::LoadTemplate("Templates/Turret"));
    auto* turret = o->GetComponent<TestTurret>();
    turret->_speed = 9; // changed at run time: the copy takes the current value
    SceneObject* outside = SceneObject::Create("Outside");
    outside->AddComponent<TestBarrel>();
    LogCapture log;
    SceneObject* copy = Instantiate(*o);
    ASSERT_TRUE(copy);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The suffix is added on each copy: "Turret" became "Turret(Clone)" from the template, and
    // copying that object adds another.
    EXPECT_EQ(copy->GetName(), "Turret(Clone)(Clone)");
    auto* c = copy->GetComponent<TestTurret>();
    EXPECT_FLOAT_EQ(c->_speed, 9);
    ASSERT_TRUE(c->_barrel);
    // A non-null check is not enough, since a pointer left on the original's barrel would pass it;
    // the barrel must sit under the copy.
    EXPECT_TRUE(c->_barrel->GetTransform()->IsChildOf(copy->GetTransform()));
    EXPECT_EQ(c->_self, copy->GetTransform());
    EXPECT_EQ(c->_settings, turret->_settings);
    EXPECT_EQ(c->_inline, turret->_inline); // inline assets are shared, not duplicated
    EXPECT_FALSE(c->_barrel->GetSceneObject()->IsActiveSelf());

    // A reference outside the copied tree keeps its target.
    turret->_barrel = outside->GetComponent<TestBarrel>();
    // Only references into the copied tree are redirected. The original now points at a barrel
    // outside it, so the second copy must hold that same pointer.
    SceneObject* copy2 = Instantiate(*o);
    EXPECT_EQ(copy2->GetComponent<TestTurret>()->_barrel, outside->GetComponent<TestBarrel>());
}

TEST_F(DataTest, SceneReferencesStartWithARootName) {
    LogCapture log;
    ASSERT_TRUE(LoadScene("Main"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    SceneObject* gun = SceneObject::Find("Gun");
    ASSERT_TRUE(gun);
    auto* barrel = gun->GetComponent<TestTurret>()->_barrel;
    ASSERT_TRUE(barrel);
    EXPECT_EQ(barrel->GetSceneObject(), SceneObject::Find("Barrel"));
    // Here the barrel is active, so Awake has run once by the time LoadScene returns, unlike the
    // inactive child of the template.
    EXPECT_EQ(barrel->awakeCount, 1);
    EXPECT_FALSE(LoadScene("Nope"));
}
