// The screens' fixed words come from the localization tables: an edited
// table changes the label, and every key the shipped screens use has a text
// in every table (no raw key on screen).
#include "../support/EngineFixture.h"

#include "media/localization/LocalizationManager.h"
#include "media/localization/LocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TextAsset.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

#include <cstdlib>
#include <set>

using MonetizationFramework::Localization::LocalizationData;
using MonetizationFramework::Localization::LocalizationManager;

// Shipped screens and shipped tables are loaded and checked against each other. One test hands an
// edited table to a LocalizationManager built by the fixture, then reads the labels of a screen
// made after it. Another gathers the keys of the LocalizedText components on four screens and
// looks them up in the parsed tables, with no manager involved. The log markup test stands apart
// and needs no engine.
class ScreenTextTest : public EngineFixture {
protected:
    void SetUp() override {
        // LC_ALL and LC_MESSAGES take precedence over LANG, so LANG alone would not settle the
        // language on a machine that sets them. All three are dealt with before the engine starts.
        setenv("LANG", "en_GB.UTF-8", 1);
        for (const char* v : {"LC_ALL", "LC_MESSAGES"}) unsetenv(v);
        EngineFixture::SetUp();
    }
    LocalizationManager* Tables(const std::string& english) {
        auto* o = engine::SceneObject::Create("Localization");
        // The object stays inactive until the table is in place, so the manager does not start up
        // with an empty container.
        o->SetActive(false);
        auto* m = o->AddComponent<LocalizationManager>();
        LocalizationData d;
        d.language = "English";
        d.commonAsset = std::make_shared<engine::TextAsset>(english);
        m->dataContainer.localizations = {d};
        o->SetActive(true);
        return m;
    }
};

TEST_F(ScreenTextTest, EditingTheEnglishTableChangesThePlayButton) {
    auto shipped = engine::TextAsset::Load("Localization/English.tsv");
    ASSERT_TRUE(shipped);
    std::string edited = shipped->Text();
    size_t at = edited.find("ui_play\tPLAY");
    ASSERT_NE(at, std::string::npos);
    // 12 is the length of the text found: 7 for the key, 1 for the tab, 4 for the word. The
    // assertion above matters, as replace throws when given npos.
    edited.replace(at, 12, "ui_play\tFIGHT!");
    Tables(edited);
    auto screen = engine::Resources::LoadTemplate("Screens/GameScreen");
    ASSERT_TRUE(screen);
    engine::SceneObject* o = engine::Instantiate(*screen);
    Frames(2);
    int labels = 0;
    for (auto* localized : o->GetComponentsInChildren<LocalizedText>(true))
        if (localized->_key == "ui_play") {
            ++labels;
            EXPECT_EQ(localized->GetComponent<engine::Text>()->GetText(), "FIGHT!");
        }
    // The count keeps the test from passing when the loop finds no label with this key.
    EXPECT_EQ(labels, 2) << "the label and its shadow";
}

TEST_F(ScreenTextTest, EveryKeyTheScreensUseHasATextInEveryTable) {
    std::set<std::string> keys;
    for (const char* name : {"Screens/GameScreen", "Screens/FinishWinScreen", "Screens/FinishLoseScreen",
                             "Screens/FatalityStartScreen"}) {
        SCOPED_TRACE(name);
        auto screen = engine::Resources::LoadTemplate(name);
        ASSERT_TRUE(screen);
        engine::SceneObject* o = engine::Instantiate(*screen);
        auto localized = o->GetComponentsInChildren<LocalizedText>(true);
        EXPECT_FALSE(localized.empty());
        for (auto* l : localized) keys.insert(l->_key);
    }
    for (const char* table : {"Localization/English.tsv", "Localization/Russian.tsv"}) {
        SCOPED_TRACE(table);
        auto asset = engine::TextAsset::Load(table);
        ASSERT_TRUE(asset);
        auto dictionary = LocalizationManager::GetLocalizationDictionary(asset->Text());
        // The count is asked first because operator[] would add an empty entry for a missing key.
        for (const std::string& key : keys) EXPECT_TRUE(dictionary.count(key) && !dictionary[key].empty()) << key;
    }
}

TEST(LogMarkup, TheConsoleLineLosesItsColourTagsAndKeepsEverythingElse) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only colour tags go, whether named or in hex, and line breaks stay. Lone angle brackets,
    // other tags such as <b> and a colour tag that is not closed come through unchanged.
    for (Case c : {Case{"Send event <color=green>level_start</color>", "Send event level_start"},
                   Case{"<color=blue>level : 3</color>\n<color=#FF0000>x</color>", "level : 3\nx"},
                   Case{"a < b and c > d", "a < b and c > d"}, Case{"<b>bold</b> <color=red", "<b>bold</b> <color=red"},
                   Case{"", ""}})
        EXPECT_EQ(engine::Log::StripMarkup(c.in), c.out) << c.in;
}
