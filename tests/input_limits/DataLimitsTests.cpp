// Designer data at its worst: numbers past every range, templates that
// include themselves, trees deeper than the builder can follow.
#include "../storage/StorageTestSupport.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsSettings.h"

#include <climits>
#include <cmath>
#include <limits>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

// An asset with one field for each kind of number the reader has to range-check, and a reference
// to another of its kind for building loops. The defaults are 1 and not 0, so a field left alone
// can be told from one that was set to zero.
class LimitProbe : public Asset {
    ENGINE_TYPE(LimitProbe, Asset)
public:
    float _float = 1;
    double _double = 1;
    int _int = 1;
    unsigned char _byte = 1;
    glm::vec3 _vector{1, 1, 1};
    std::shared_ptr<LimitProbe> _next;
    static void Reflect(Reflector<LimitProbe>& r) {
        r.Field("_float", &LimitProbe::_float)
            .Field("_double", &LimitProbe::_double)
            .Field("_int", &LimitProbe::_int)
            .Field("_byte", &LimitProbe::_byte)
            .Field("_vector", &LimitProbe::_vector)
            .Field("_next", &LimitProbe::_next);
    }
};
ENGINE_REGISTER(LimitProbe)

namespace {
// Gives each test a data folder of its own, a runtime to build objects in and a log capture. Tests
// write JSON files, load them through Resources and check both the result and the logged error.
class DataLimitsTest : public testing::Test {
protected:
    void SetUp() override { Resources::SetDataRoot(_dir.Path().string()); }
    // The data root outlives the test, so it is put back; later tests would otherwise look in this
    // test's folder.
    void TearDown() override { Resources::SetDataRoot(TEST_SOURCE_DIR "/data"); }

    void Write(const std::string& relative, const std::string& text) {
        const fs::path path = _dir.Path() / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything loads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::shared_ptr<LimitProbe> Probe(const std::string& fields) {
        Write("Resources/Probe.json", R"({"type": "LimitProbe", "fields": )" + fields + "}");
        // Every call reuses the same path. Without this, a later case could get the asset cached
        // for an earlier one.
        Resources::UnloadAll();
        return Resources::Load<LimitProbe>("Probe");
    }
    SceneObject* InstantiateTemplate(const std::string& path) {
        auto t = Resources::LoadTemplate(path);
        // Null when the template could not be loaded; callers check for that themselves.
        return t ? Instantiate(*t) : nullptr;
    }

    storage_test::TempDir _dir;
    Runtime _runtime;
    // Captures from the start of the test, so messages pile up. Tests with several steps clear it,
    // or an old error could satisfy a later check.
    LogCapture _log;
};

// `depth` objects each holding the next, the last holding `leaf`.
std::string Chain(int depth, const std::string& leaf = R"({"name": "Leaf"})") {
    // Chain(1) gives `{"name": "N", "children": [{"name": "Leaf"}]}`. The text is built in a loop,
    // so a depth of 20,000 costs the helper no stack.
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += R"({"name": "N", "children": [)";
        close += "]}";
    }
    return open + leaf + close;
}
} // namespace

TEST_F(DataLimitsTest, NumbersPastTheirFieldsRangeAreErrorsNamingFileAndField) {
    struct Case { const char* fields; const char* error; };
    // 1e999 is too big even for a double, so the parser rejects the whole file. 1e300 parses and
    // fails only when it has to fit a float. Integers come both with and without a decimal point,
    // since 3000000000.0 and 2147483648 reach the reader as different kinds of JSON number.
    const Case cases[] = {
        {R"({"_float": 1e999})", "Probe.json: not valid JSON (fields._float: number overflow parsing '1e999')"},
        {R"({"_float": 1e300})", "Probe.json: fields._float: number out of range"},
        {R"({"_float": -3.5e38})", "Probe.json: fields._float: number out of range"},
        {R"({"_vector": [0, 1e308, 0]})", "Probe.json: fields._vector[1]: number out of range"},
        {R"({"_vector": {"y": -1e308}})", "Probe.json: fields._vector.y: number out of range"},
        {R"({"_int": 3000000000.0})", "Probe.json: fields._int: integer out of range"},
        {R"({"_int": -2147483649.0})", "Probe.json: fields._int: integer out of range"},
        {R"({"_int": 1e300})", "Probe.json: fields._int: integer out of range"},
        {R"({"_int": 2147483648})", "Probe.json: fields._int: integer out of range"},
        {R"({"_int": 1.5})", "Probe.json: fields._int: expected an integer"},
        {R"({"_byte": 256.0})", "Probe.json: fields._byte: integer out of range"},
        {R"({"_byte": -1})", "Probe.json: fields._byte: integer out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        _log.Clear();
        auto probe = Probe(c.fields);
        EXPECT_TRUE(_log.Contains(LogLevel::Error, c.error)) << (_log.Entries().empty() ? "" : _log.Entries()[0].message);
        // Null is allowed here, because a file that is not valid JSON cannot give an asset. When
        // there is one, the bad field must not have touched it.
        if (probe) {
            // The field kept its default; nothing became infinite or wrapped.
            EXPECT_EQ(probe->_float, 1.0f);
            EXPECT_EQ(probe->_int, 1);
            EXPECT_EQ(probe->_byte, 1);
            EXPECT_EQ(probe->_vector, glm::vec3(1, 1, 1));
        }
    }
}

TEST_F(DataLimitsTest, NumbersAtTheEdgeOfTheirRangeRead) {
    // 3.4e38 lies just under the largest float, about 3.4028e38, where 3.5e38 above lies past it.
    // Whole numbers written with a decimal point are accepted for integer fields, so 255.0 reads
    // as 255.
    auto probe = Probe(R"({"_float": 3.4e38, "_double": 1e308, "_int": -2147483648.0, "_byte": 255.0,
                           "_vector": [-3.4e38, 0, 3.4e38]})");
    ASSERT_TRUE(probe);
    EXPECT_EQ(_log.Count(LogLevel::Error), 0);
    EXPECT_EQ(probe->_float, 3.4e38f);
    EXPECT_EQ(probe->_double, 1e308);
    EXPECT_EQ(probe->_int, INT_MIN);
    EXPECT_EQ(probe->_byte, 255);
    EXPECT_EQ(probe->_vector.z, 3.4e38f);
    // INT_MAX has no exact float; rounded to one it becomes 2147483648 and would be refused. This
    // reads only if the value is checked as a double.
    probe = Probe(R"({"_int": 2147483647.0})");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->_int, INT_MAX);
}

TEST_F(DataLimitsTest, PhysicsSettingsOutsideTheirLimitsAreRefusedByName) {
    struct Case { const char* text; const char* error; };
    // Two checks are covered. A gravity of -1e308 does not fit its float at all, while -5000 fits
    // but lies outside the allowed -1000 to 1000; the messages differ accordingly.
    const Case cases[] = {
        {R"({"gravity": [0, -1e308, 0]})", "PhysicsSettings.json: gravity[1]: number out of range"},
        {R"({"gravity": [0, -5000, 0]})", "PhysicsSettings.json: gravity: must be within -1000.0 .. 1000.0"},
        {R"({"defaultFriction": 1e308})", "PhysicsSettings.json: defaultFriction: number out of range"},
        {R"({"defaultFriction": -0.5})", "PhysicsSettings.json: defaultFriction: must be within 0.0 .. 100.0"},
        {R"({"solverIterations": 0})", "PhysicsSettings.json: solverIterations: must be within 1.0 .. 1000.0"},
        {R"({"solverIterations": 2147483647})", "PhysicsSettings.json: solverIterations: must be within"},
        {R"({"jointErrorReduction": 2})", "PhysicsSettings.json: jointErrorReduction: must be within 0.0 .. 1.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Write("PhysicsSettings.json", c.text);
        _log.Clear();
        auto settings = LoadPhysicsSettings();
        ASSERT_TRUE(settings);
        EXPECT_TRUE(_log.Contains(LogLevel::Error, c.error)) << (_log.Entries().empty() ? "" : _log.Entries()[0].message);
        // Compared with a fresh object and not with written numbers, so changing a default does
        // not break the test.
        const PhysicsSettings defaults;
        EXPECT_EQ(settings->gravity, defaults.gravity);
        EXPECT_EQ(settings->defaultFriction, defaults.defaultFriction);
        EXPECT_EQ(settings->solverIterations, defaults.solverIterations);
        EXPECT_EQ(settings->jointErrorReduction, defaults.jointErrorReduction);
    }
    // One bad field beside a good one: the friction keeps its default while the bounciness of 0.5
    // is still read.
    Write("Resources/Ice.json", R"({"type": "PhysicsMaterial", "fields": {"dynamicFriction": 1e30, "bounciness": 0.5}})");
    _log.Clear();
    auto ice = Resources::Load<PhysicsMaterial>("Ice");
    ASSERT_TRUE(ice);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Ice.json: fields.dynamicFriction: must be within 0.0 .. 100.0"));
    EXPECT_EQ(ice->dynamicFriction, PhysicsMaterial().dynamicFriction);
    EXPECT_EQ(ice->bounciness, 0.5f);
}

TEST_F(DataLimitsTest, TemplatesThatIncludeThemselvesAreErrorsNamingTheChain) {
    // Self is a loop of one file. A and B make a loop that shows up only after going through
    // another file.
    Write("Resources/Templates/Self.json", R"({"name": "Self", "children": [{"template": "Templates/Self"}]})");
    Write("Resources/Templates/A.json", R"({"name": "A", "children": [{"template": "Templates/B"}]})");
    Write("Resources/Templates/B.json", R"({"name": "B", "children": [{"template": "Templates/A"}]})");
    SceneObject* self = InstantiateTemplate("Templates/Self");
    ASSERT_TRUE(self); // the part before the loop is built
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Self.json: children[0].template: the template includes itself"));
    _log.Clear();
    SceneObject* a = InstantiateTemplate("Templates/A");
    ASSERT_TRUE(a);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "B.json: children[0].template: the template includes itself: "));
    // The message lists the files in the order they were entered, A, B and A again, so a designer
    // can see where the loop closes.
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "A.json -> " + (_dir.Path() / "Resources/Templates/B.json").string() +
                                                    " -> " + (_dir.Path() / "Resources/Templates/A.json").string()));
    // A is built with B below it; building stops where A would come in a second time.
    ASSERT_EQ(a->GetTransform()->Children().size(), 1u);
    EXPECT_EQ(a->GetTransform()->Children()[0]->GetSceneObject()->GetName(), "B");
    // A template used twice side by side is no loop.
    Write("Resources/Templates/Pair.json",
          R"({"name": "Pair", "children": [{"template": "Templates/Leaf"}, {"template": "Templates/Leaf"}]})");
    Write("Resources/Templates/Leaf.json", R"({"name": "Leaf"})");
    _log.Clear();
    // The loop check has to look at the includes that are still open, not at every template met so
    // far, or the second Leaf would be refused.
    ASSERT_TRUE(InstantiateTemplate("Templates/Pair"));
    EXPECT_EQ(_log.Count(LogLevel::Error), 0);
}

TEST_F(DataLimitsTest, TreesTooDeepToBuildAreErrorsNotCrashes) {
    // 20,000 levels in one file: refused when read.
    Write("Resources/Templates/Deep.json", Chain(20000));
    EXPECT_FALSE(Resources::LoadTemplate("Templates/Deep"));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Deep.json: not valid JSON"));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "nested deeper than"));
    // Files each within bounds, stacked by includes past what the builder follows.
    for (int i = 0; i < 10; ++i)
        Write("Resources/Templates/Stack" + std::to_string(i) + ".json",
              Chain(18, i == 9 ? R"({"name": "Leaf"})"
                               : R"({"template": "Templates/Stack)" + std::to_string(i + 1) + "\"}"));
    _log.Clear();
    // Ten files of 18 nested objects each come to about 180 levels, past the limit of 128, though
    // no single file comes near it. The depth therefore has to be counted across includes.
    SceneObject* stack = InstantiateTemplate("Templates/Stack0");
    ASSERT_TRUE(stack);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "objects nest deeper than 128 levels"));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Stack0.json -> "));
    // A tree of ordinary depth builds whole.
    Write("Resources/Templates/Ordinary.json", Chain(40));
    _log.Clear();
    ASSERT_TRUE(InstantiateTemplate("Templates/Ordinary"));
    EXPECT_EQ(_log.Count(LogLevel::Error), 0);
}

TEST_F(DataLimitsTest, AssetsThatReferToThemselvesAreErrors) {
    Write("Resources/Loop.json", R"({"type": "LimitProbe", "fields": {"_next": "Loop2"}})");
    Write("Resources/Loop2.json", R"({"type": "LimitProbe", "fields": {"_next": "Loop"}})");
    auto loop = Resources::Load<LimitProbe>("Loop");
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "the asset refers back to itself: Loop -> Loop2 -> Loop"));
    ASSERT_TRUE(loop);
    ASSERT_TRUE(loop->_next);
    // Loop holds Loop2, and the way back to Loop is left empty. With it filled in, the two shared
    // pointers would keep each other alive for good.
    EXPECT_FALSE(loop->_next->_next);
}

TEST_F(DataLimitsTest, CopiesKeepInfiniteValuesTheTextCannotHold) {
    // Copying an object goes through JSON in memory, where infinity (an
    // unbreakable joint's break force) is a value like any other.
    LimitProbe copy;
    ReadContext ctx("copy");
    // The values are put in as doubles, without going through text. Infinity must pass here
    // although a finite 1e300 is refused for a float field, so the range check has to tell the two
    // apart.
    const nlohmann::json fields = {{"_float", std::numeric_limits<double>::infinity()},
                                   {"_vector", {0.0, -std::numeric_limits<double>::infinity(), 0.0}}};
    EXPECT_TRUE(ReadFields(&copy, LimitProbe::StaticType(), fields, ctx));
    EXPECT_EQ(ctx.ErrorCount(), 0);
    EXPECT_TRUE(std::isinf(copy._float));
    EXPECT_TRUE(std::isinf(copy._vector.y));
}

TEST_F(DataLimitsTest, InlineAssetsStaySharedWhileManyOthersComeAndGo) {
    // Every level built makes inline assets; what is kept of the freed ones is swept
    // now and then, and a sweep must never lose one that is still alive.
    const nlohmann::json doc = {{"type", "LimitProbe"}, {"fields", {{"_int", 7}}}};
    std::vector<std::shared_ptr<Asset>> kept;
    for (int i = 0; i < 5000; ++i) {
        std::shared_ptr<Asset> asset = Resources::BuildAsset(doc, "Inline.json", nullptr, nullptr);
        ASSERT_TRUE(asset);
        // Keeps 10 of the 5,000 assets, those at 0, 500 and so on up to 4500. The others are freed
        // as the loop goes on, so live entries end up scattered among many dead ones.
        if (i % 500 == 0) kept.push_back(asset);
    }
    Resources::UnloadUnused();
    // Looks each kept asset up by its raw pointer and expects the same shared pointer back. An
    // entry lost in a sweep would fail here although the asset itself is still alive.
    for (const auto& asset : kept) EXPECT_EQ(Resources::SharedInline(asset.get()), asset);
}
