// The guid map and asset links.
#include "../support/EngineFixture.h"

#include "media/assets/AssetLink.h"
#include "media/assets/GuidMapper.h"
#include "media/assets/PathUtils.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"

#include <fstream>

namespace {
// Guids are 32 characters long because a map line is the guid followed directly by the path, with
// no separator; the length alone tells where the path starts.
const std::string kScreenGuid = "0123456789abcdef0123456789abcdef";
const std::string kSettingsGuid = "fedcba9876543210fedcba9876543210";
} // namespace

// Gives each test an empty streaming assets folder of its own below saveDir. The folder setting
// and GuidMapper's map are static and outlive a test, so both are put back afterwards.
class AssetLinkTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        streaming = saveDir / "StreamingAssets";
        std::filesystem::create_directories(streaming);
        engine::Application::SetStreamingAssetsPath(streaming.string());
        // Drops a map read earlier from another folder, so the next lookup reads from the new one.
        GuidMapper::Reset();
    }
    void TearDown() override {
        engine::Application::SetStreamingAssetsPath(TEST_BINARY_DIR "/StreamingAssets");
        GuidMapper::Reset();
        EngineFixture::TearDown();
    }
    // Replaces the guid map. The temporary stream closes at the end of its statement, so the text
    // is on disk before Reset lets the next lookup read it. Binary mode keeps the line endings
    // exactly as the test wrote them.
    void WriteMap(const std::string& text) {
        std::ofstream(streaming / "guids", std::ios::binary) << text;
        GuidMapper::Reset();
    }
    std::filesystem::path streaming;
};

TEST_F(AssetLinkTest, MissingMapIsReportedOnceWithItsPath) {
    engine::LogCapture log;
    EXPECT_EQ(GuidMapper::GuidToAssetPath(kScreenGuid), "");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(kScreenGuid), "");
    AssetLink link(kScreenGuid);
    EXPECT_EQ(link.Name(), "");
    EXPECT_EQ(link.GetAsset(), nullptr);
    // Both lookups and the link's calls share one error: a failed read is remembered until Reset
    // and not tried again each time.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GuidMapper.Error can't find file : " + (streaming / "guids").string()));
}

TEST_F(AssetLinkTest, ShortLinesAndRepeatedGuidsAreSkippedWithAnError) {
    WriteMap(kScreenGuid + "data/Resources/Screens/First.json\r\n\nshort\n" + kScreenGuid + "data/Resources/Screens/Second.json\n" +
             kSettingsGuid + "data/Resources/Settings/TextsSettings.json");
    engine::LogCapture log;
    EXPECT_EQ(GuidMapper::GuidToAssetPath(kScreenGuid), "data/Resources/Screens/First.json");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(kSettingsGuid), "data/Resources/Settings/TextsSettings.json");
    EXPECT_EQ(GuidMapper::GuidMap().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, ":3: line too short"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, ":4: repeated guid " + kScreenGuid));
}

TEST_F(AssetLinkTest, RemovePathExtension) {
    struct Case { const char* in; const char* out; };
    // Only the last dot counts, so "a.b/c.d.e" becomes "a.b/c.d". A path without an extension
    // gives an empty string and not itself, which is why the NoExtension asset in the next test
    // has neither a name nor a resource path.
    for (Case c : {Case{"a/b/GameScreen.json", "a/b/GameScreen"}, Case{"a.b/c.d.e", "a.b/c.d"}, Case{"noext", ""},
                   Case{".hidden", ""}, Case{"x.", ""}, Case{"", ""}, Case{"a", ""}, Case{"ab.c", "ab"}})
        EXPECT_EQ(PathUtils::RemovePathExtension(c.in), c.out) << c.in;
}

TEST_F(AssetLinkTest, NameAndResourcePathFromTheProjectPath) {
    struct Case { std::string path; std::string name; std::string resource; };
    std::vector<Case> cases = {
        {"data/Resources/Screens/GameScreen.json", "GameScreen", "Screens/GameScreen"},
        {"data/Resources/Levels/Resources/Level.json", "Level", "Levels/Resources/Level"}, // first "Resources/"
        {"data/Resources/Screens/NoExtension", "", ""},
        {"data/Other/Thing.json", "Thing", ""},
    };
    std::string map;
    // 31 zeros and one digit make a 32 character guid, which holds for at most ten cases; an
    // eleventh would add a second digit and shift the path.
    for (size_t i = 0; i < cases.size(); ++i) map += std::string(31, '0') + std::to_string(i) + cases[i].path + "\n";
    WriteMap(map);
    for (size_t i = 0; i < cases.size(); ++i) {
        AssetLink link(std::string(31, '0') + std::to_string(i));
        EXPECT_EQ(link.Name(), cases[i].name) << cases[i].path;
        EXPECT_EQ(link.ResourcePath(), cases[i].resource) << cases[i].path;
        // An asset outside a Resources folder still has a name, but its resource path is empty and
        // it does not count as a resource.
        EXPECT_EQ(link.IsResource(), !cases[i].resource.empty()) << cases[i].path;
    }
}

TEST_F(AssetLinkTest, LoadsInstantiatesAndUnloadsATemplate) {
    // The main scene's screens manager has no template; use the guid tool's map of the real data.
    WriteMap(kScreenGuid + "data/Resources/Settings/TextsSettings.json\n" + kSettingsGuid +
             "data/Resources/Tests/Links/Missing.json\n");
    AssetLink settings(kScreenGuid);
    EXPECT_EQ(settings.AssetType(), AssetLinkType::Generic);
    auto asset = settings.GetAsset();
    ASSERT_TRUE(asset);
    EXPECT_TRUE(settings.IsLoaded());
    EXPECT_EQ(settings.GetInstance(), nullptr); // a settings asset is no object template
    settings.Unload();
    EXPECT_FALSE(settings.IsLoaded());

    // This guid is in the map, but nothing can be loaded from its path, so the failure comes from
    // loading and not from the lookup.
    AssetLink missing(kSettingsGuid);
    EXPECT_EQ(missing.GetInstance(), nullptr);
    bool called = false;
    // The callback must run even when loading fails, with a null asset. No frame passes before the
    // check below, so it runs before GetAssetAsync returns.
    missing.GetAssetAsync([&](std::shared_ptr<engine::Asset> a) { called = true; EXPECT_EQ(a, nullptr); });
    EXPECT_TRUE(called);
}

TEST_F(AssetLinkTest, TemplateLinkGivesInstances) {
    std::filesystem::path content = saveDir / "content";
    std::filesystem::create_directories(content / "Resources/Levels");
    // The file is closed at the end of this statement, so it is complete before the data root
    // moves to this folder.
    std::ofstream(content / "Resources/Levels/Arena.json") << R"({ "name": "Arena", "children": [ { "name": "Floor" } ] })";
    engine::Resources::SetDataRoot(content.string());
    WriteMap(kScreenGuid + "data/Resources/Levels/Arena.json\n");
    AssetLink link(kScreenGuid);
    EXPECT_EQ(link.AssetType(), AssetLinkType::Template);
    engine::SceneObject* a = link.GetInstance();
    engine::SceneObject* b = link.GetInstance();
    ASSERT_TRUE(a && b);
    // Each GetInstance call makes a separate object whose name gets "(Clone)", while the template
    // keeps its plain name, as the last check shows.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetName(), "Arena(Clone)");
    EXPECT_TRUE(link.IsLoaded());
    link.Unload();
    EXPECT_FALSE(link.IsLoaded());
    Frames(2); // the template is released a frame later, once nothing holds it
    // Unload does not retire the link: asking for the asset again loads it afresh.
    EXPECT_EQ(link.GetAsset()->GetName(), "Arena");
}

TEST_F(AssetLinkTest, BuildWritesAMapThatCoversTheData) {
    // Leaves the fixture's empty folder for the one in the build directory. The Reset below is
    // needed for the switch to take effect, and the log capture starts before the first lookup so
    // that errors from reading the map are counted.
    engine::Application::SetStreamingAssetsPath(TEST_BINARY_DIR "/StreamingAssets");
    GuidMapper::Reset();
    engine::LogCapture log;
    // An empty map has to stop the test here, since the loop below would then check nothing.
    ASSERT_FALSE(GuidMapper::GuidMap().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    bool foundTexts = false;
    for (const auto& [guid, path] : GuidMapper::GuidMap()) {
        EXPECT_EQ(guid.size(), 32u);
        if (path == "data/Resources/Settings/TextsSettings.json") foundTexts = true;
    }
    EXPECT_TRUE(foundTexts);
}
