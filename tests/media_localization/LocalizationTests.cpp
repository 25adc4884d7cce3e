// Tables per language, the English fallback and lookups.
#include "../support/EngineFixture.h"

#include "media/localization/LocalizationManager.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <cstdlib>

using namespace MonetizationFramework::Localization;

namespace {
// Sets the device language through the process environment. LC_ALL and LC_MESSAGES take precedence
// over LANG, so they are removed first. The values stay set after the object is gone, so tests
// that depend on the language set their own before StartEngine.
struct LangEnv {
    explicit LangEnv(const char* lang) {
        for (const char* v : {"LC_ALL", "LC_MESSAGES"}) unsetenv(v);
        setenv("LANG", lang, 1);
    }
};

// Wraps literal text as a language table; each line is a key, a tab and the text.
LocalizationData Table(const char* language, const char* text) {
    LocalizationData d;
    d.language = language;
    d.commonAsset = std::make_shared<engine::TextAsset>(text);
    return d;
}
} // namespace

class LocalizationTest : public EngineFixture {
protected:
    // Creates a manager with the given tables and starts it by activating its object. The language
    // and the engine must be set up beforehand.
    LocalizationManager* Make(std::vector<LocalizationData> tables) {
        auto* o = engine::SceneObject::Create("Localization");
        o->SetActive(false); // fill the tables before it starts
        auto* m = o->AddComponent<LocalizationManager>();
        m->dataContainer.localizations = std::move(tables);
        o->SetActive(true);
        return m;
    }
};

TEST_F(LocalizationTest, DeviceLanguageTableOrEnglishFallback) {
    // Builds new tables for each round, as Make takes them over and each round starts the engine
    // again.
    auto tables = [] {
        return std::vector<LocalizationData>{Table("English", "play\tPlay\n"), Table("Russian", "play\tИграть\n")};
    };
    struct Case { const char* lang; const char* expect; };
    // German and the plain "C" locale have no table here, so both end up with the English text.
    for (Case c : {Case{"ru_RU.UTF-8", "Играть"}, Case{"en_GB.UTF-8", "Play"}, Case{"de_DE.UTF-8", "Play"}, Case{"C", "Play"}}) {
        LangEnv env(c.lang);
        StartEngine();
        EXPECT_EQ(Make(tables())->GetString("play"), c.expect) << c.lang;
    }
}

TEST_F(LocalizationTest, TableParsingIgnoresBadLinesAndLaterKeysWin) {
    // A lone \r ends a line too, so "a\tsecond\rc\t" is two rows. A row counts only with exactly
    // one tab; an empty text after it is allowed.
    auto table = LocalizationManager::SplitTsvToDictionary("a\tfirst\r\n\r\nbad line\nb\tx\ty\na\tsecond\rc\t\n");
    EXPECT_EQ(table.size(), 2u); // a and c (empty text); not b (two tabs) nor "bad line"
    EXPECT_EQ(table["a"], "second");
    // Uses count because table["b"] would insert the key; the size is checked before any indexing
    // for the same reason.
    EXPECT_EQ(table.count("b"), 0u);
    EXPECT_EQ(table["c"], "");
}

TEST_F(LocalizationTest, LookupResolvesEscapesAndCasesMissingKeysComeBackUnchanged) {
    LangEnv env("en_US.UTF-8");
    StartEngine();
    auto* m = Make({Table("English", "welcome\tHello,\\nfighter \\u00e9!\nname\tЖЁЛТЫЙ ёж\n")});
    EXPECT_EQ(m->GetString("welcome"), "Hello,\nfighter é!");
    // The case change has to follow the escapes: upper-casing first would turn \n into \N.
    EXPECT_EQ(m->GetString("welcome", CaseType::Upper), "HELLO,\nFIGHTER É!");
    EXPECT_EQ(m->GetString("name", CaseType::Lower), "жёлтый ёж");
    // A missing key skips the case change too, so it shows up exactly as the caller wrote it.
    for (CaseType c : {CaseType::Original, CaseType::Upper, CaseType::Lower}) EXPECT_EQ(m->GetString("Missing_Key", c), "Missing_Key");
    EXPECT_EQ(LocalizationManager::I(), m);
}

TEST_F(LocalizationTest, NoEnglishTableLogsAndKeysStay) {
    LangEnv env("fr_FR.UTF-8");
    StartEngine();
    engine::LogCapture log;
    int updates = 0;
    auto* o = engine::SceneObject::Create("Localization");
    o->SetActive(false);
    auto* m = o->AddComponent<LocalizationManager>();
    m->dataContainer.localizations = {Table("Russian", "play\tИграть\n")};
    // Make is not used here because the listener has to be attached before activation, when the
    // update fires. It fires once even though no table could be chosen.
    m->LocalizationUpdated.AddListener([&] { ++updates; });
    o->SetActive(true);
    EXPECT_EQ(m->GetString("play"), "play");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no English table"));
    EXPECT_EQ(updates, 1);
}

TEST_F(LocalizationTest, ShippedTablesHaveTheSameKeys) {
    auto english = engine::TextAsset::Load("Localization/English.tsv");
    auto russian = engine::TextAsset::Load("Localization/Russian.tsv");
    ASSERT_TRUE(english && russian);
    auto en = LocalizationManager::GetLocalizationDictionary(english->Text());
    auto ru = LocalizationManager::GetLocalizationDictionary(russian->Text());
    ASSERT_FALSE(en.empty());
    // Looks in one direction only; together with the equal sizes below this proves that both key
    // sets are the same.
    for (const auto& [key, text] : en) EXPECT_TRUE(ru.count(key)) << key;
    EXPECT_EQ(en.size(), ru.size());
}
