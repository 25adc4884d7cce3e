/*
 * Covers the save store from the caller's side: the typed overloads, defaults, deletion, file
 * names, refused input, failed writes and the choice of folder. Most tests follow one pattern,
 * which is to change something through SaveStore, check the answer from memory, call Reopen and
 * check again from disk. The captured log separates the outcomes, with warnings for a wrong type
 * and errors for data or names that cannot be used. The last test needs no folder and checks only
 * how the data path is worked out.
 */
#include "SampleValues.h"
#include "StorageTestSupport.h"

#include "engine/storage/DataDirectory.h"
#include "engine/storage/FileSaveStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"

#include <unistd.h>

using namespace engine;
using namespace storage_test;
namespace fs = std::filesystem;

namespace {
class SaveStoreTest : public StoreTest {};

// Goes to the backend because the typed Load hides the stored kind. The callback runs only for a
// key that exists, so a missing key is reported here and the returned kind then means nothing.
SaveValueKind StoredKind(std::string_view key, std::string_view file = SaveStore::DefaultFile) {
    SaveValueKind kind{};
    const bool found = SaveStore::Backend()->Read(file, key, [&](const SaveValue& v) { kind = KindOf(v); });
    EXPECT_TRUE(found) << key;
    return kind;
}
} // namespace

TEST_F(SaveStoreTest, EveryKindRoundTripsThroughAFreshCache) {
    ASSERT_TRUE(WriteSamples());
    // The first check can be answered from memory, the second only from the file; the two messages
    // tell which side failed.
    EXPECT_EQ(CheckSamples(), std::vector<std::string>{}) << "before reopening";
    Reopen();
    EXPECT_EQ(CheckSamples(), std::vector<std::string>{}) << "after reopening";
    EXPECT_EQ(_log.Count(LogLevel::Error), 0);
    // A value stored under the wrong kind would be reported as a warning, so none may appear.
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0);
}

TEST_F(SaveStoreTest, OverloadsKeepTheTypeTheCallerMeant) {
    // A literal must not decay to bool, a double must not be asked for, an
    // std::string must not become a JSON record.
    const char* pointer = "pointer";
    // Array and pointer arguments are the risky ones: turning a pointer into bool is a built-in
    // conversion, which C++ ranks above the conversion to a string class.
    char buffer[] = "buffer";
    SaveStore::Save("literal", "literal");
    SaveStore::Save("pointer", pointer);
    SaveStore::Save("buffer", buffer);
    SaveStore::Save("std", std::string("std"));
    SaveStore::Save("view", std::string_view("view"));
    SaveStore::Save("int", 5);
    SaveStore::Save("float", 5.0f);
    SaveStore::Save("bool", true);
    SaveStore::Save("record", SkinRecord{"id", 1, 0.5f, DateTime(2024, 1, 1), {}});
    SaveStore::Save("list", StringList{"a"});
    for (const char* key : {"literal", "pointer", "buffer", "std", "view"}) {
        EXPECT_EQ(StoredKind(key), SaveValueKind::String) << key;
        // Each text was saved under a key of the same spelling, so the key doubles as the expected
        // value.
        EXPECT_EQ(SaveStore::Load(key, ""), key);
    }
    EXPECT_EQ(StoredKind("int"), SaveValueKind::Int);
    EXPECT_EQ(StoredKind("float"), SaveValueKind::Float);
    EXPECT_EQ(StoredKind("bool"), SaveValueKind::Bool);
    // A record of the caller's own type is kept as JSON, and the typed Load converts it back.
    EXPECT_EQ(StoredKind("record"), SaveValueKind::Json);
    EXPECT_EQ(StoredKind("list"), SaveValueKind::StringList);
    EXPECT_EQ(SaveStore::Load("record", SkinRecord{}).id, "id");
}

TEST_F(SaveStoreTest, EachSaveIsOnDiskWhenItReturns) {
    FileSaveStore other(SaveStoreSettings{Dir()});
    for (int32_t value : {1, 2, 3}) {
        ASSERT_TRUE(SaveStore::Save("round", value));
        // A second store with its own cache reads the disk, not our memory.
        FileSaveStore fresh(SaveStoreSettings{Dir()});
        // Starts at -1, so a callback that is not called shows up as a wrong value.
        int32_t seen = -1;
        fresh.Read(SaveStore::DefaultFile, "round", [&](const SaveValue& v) { seen = std::get<int32_t>(v); });
        EXPECT_EQ(seen, value);
    }
    // The key stands in the file as plain text, which shows that the default file is the one that
    // was written.
    EXPECT_NE(ReadBytes(Dir() / "SaveFile.sav").find("\"round\""), std::string::npos);
    // No temporary files left behind.
    EXPECT_EQ(Listing(), std::vector<std::string>{"SaveFile.sav"});
}

TEST_F(SaveStoreTest, AbsentKeysAndFilesGiveDefaultsWithoutCreatingFiles) {
    EXPECT_EQ(SaveStore::Load("missing", 17), 17);
    EXPECT_EQ(SaveStore::Load("missing", "fallback", "Other.sav"), "fallback");
    EXPECT_EQ(SaveStore::Load("missing", SampleSkins()), SampleSkins());
    EXPECT_FALSE(SaveStore::KeyExists("missing"));
    EXPECT_FALSE(SaveStore::FileExists());
    EXPECT_FALSE(SaveStore::FileExists("Other.sav"));
    // Neither loading nor asking whether something exists may create a file.
    EXPECT_TRUE(Listing().empty());
    EXPECT_EQ(_log.Count(LogLevel::Error), 0);
}

TEST_F(SaveStoreTest, WrongTypeGivesTheDefault) {
    SaveStore::Save("gold", 120);
    SaveStore::Save("ratio", 0.5f);
    EXPECT_EQ(SaveStore::Load("gold", false), false);
    EXPECT_EQ(SaveStore::Load("gold", 9.5f), 9.5f);  // no silent int -> float
    EXPECT_EQ(SaveStore::Load("gold", "none"), "none");
    EXPECT_EQ(SaveStore::Load("gold", DateTime(2000, 1, 1)), DateTime(2000, 1, 1));
    EXPECT_EQ(SaveStore::Load("gold", StringList{"x"}), StringList{"x"});
    EXPECT_EQ(SaveStore::Load("gold", SampleSkins()), SampleSkins());
    EXPECT_EQ(SaveStore::Load("ratio", 3), 3);
    // A readable value of another type is only worth a warning; errors are for data that cannot be
    // used.
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "\"gold\""));
    // The failed loads must not have replaced or dropped the stored int.
    EXPECT_EQ(SaveStore::Load("gold", 0), 120);
}

TEST_F(SaveStoreTest, RecordThatDoesNotConvertGivesTheDefaultAndAnError) {
    // This is valid JSON and is saved without complaint; only the conversion to records fails, as
    // a string stands where a list is expected.
    SaveStore::Save("skins", nlohmann::json{{"gold", "not a list"}}, "Shop.sav");
    // Uses a currency that the file does not hold, so the result cannot be mistaken for loaded
    // data.
    const SkinsByCurrency fallback = {{"fallback", {}}};
    EXPECT_EQ(SaveStore::Load("skins", fallback, "Shop.sav"), fallback);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "\"skins\""));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Shop.sav"));
}

TEST_F(SaveStoreTest, KeysAndFilesCanBeDeleted) {
    SaveStore::Save("a", 1);
    SaveStore::Save("b", 2);
    SaveStore::Save("c", 3, "Second.sav");
    EXPECT_TRUE(SaveStore::KeyExists("a"));
    // Keys of the default file only, in sorted order; "c" lives in Second.sav.
    EXPECT_EQ(SaveStore::Keys(), (std::vector<std::string>{"a", "b"}));

    EXPECT_TRUE(SaveStore::DeleteKey("a"));
    // Deleting a key that is not there succeeds, since the wanted state already holds. The same
    // goes for a file at the end of this test.
    EXPECT_TRUE(SaveStore::DeleteKey("never-there"));
    EXPECT_FALSE(SaveStore::KeyExists("a"));
    Reopen();
    EXPECT_FALSE(SaveStore::KeyExists("a"));
    EXPECT_EQ(SaveStore::Load("b", 0), 2);

    EXPECT_TRUE(SaveStore::DeleteFile());
    EXPECT_FALSE(SaveStore::FileExists());
    // The cached values must go together with the file.
    EXPECT_FALSE(SaveStore::KeyExists("b"));
    EXPECT_TRUE(SaveStore::FileExists("Second.sav"));
    EXPECT_EQ(Listing(), std::vector<std::string>{"Second.sav"});
    EXPECT_TRUE(SaveStore::DeleteFile("Never.sav"));
}

TEST_F(SaveStoreTest, DeleteAllRemovesSaveFilesAndNothingElse) {
    SaveStore::Save("a", 1);
    SaveStore::Save("b", 2, "\xD0\xA1urrenciesData.sav");
    PreferenceStore::SetInt("quality", 3);
    WriteBytes(Dir() / "notes.txt", "not ours");
    // Shaped like a save but with a foreign format name, so neither being JSON nor having a format
    // field may be enough to get a file deleted.
    WriteBytes(Dir() / "other.json", R"({"format": "someone-else", "values": {}})");

    EXPECT_TRUE(SaveStore::DeleteAll());
    // The listing is ordered by byte value, which puts the capital P before the lower-case names.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Preferences.prefs", "notes.txt", "other.json"}));
    EXPECT_FALSE(SaveStore::KeyExists("a"));
    EXPECT_EQ(SaveStore::Load("b", 0, "\xD0\xA1urrenciesData.sav"), 0);
    EXPECT_EQ(PreferenceStore::GetInt("quality", 0), 3);
    EXPECT_EQ(ReadBytes(Dir() / "notes.txt"), "not ours");
    // Saving again after a wipe starts a clean file.
    EXPECT_TRUE(SaveStore::Save("a", 5));
    Reopen();
    EXPECT_EQ(SaveStore::Load("a", 0), 5);
}

TEST_F(SaveStoreTest, LookalikeFileNamesAreDifferentFiles) {
    struct Pair { std::string a, b, what; };
    // Depends on a file system that keeps names byte for byte; one that ignores case or normalises
    // accents would fold a pair into one file.
    const Pair pairs[] = {
        {"\xD0\xA1urrenciesData.sav", "CurrenciesData.sav", "Cyrillic U+0421 vs Latin C"},
        {"caf\xC3\xA9.sav", "cafe\xCC\x81.sav", "precomposed vs combining accent"},
        {"Profile.sav", "profile.sav", "letter case"},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.what);
        ASSERT_TRUE(SaveStore::Save("gold", 1, p.a));
        ASSERT_TRUE(SaveStore::Save("gold", 2, p.b));
    }
    // Forces the loads below to find each file by its name on disk and not by a key in memory.
    Reopen();
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.what);
        // Had the two names met in one file, the second save would have replaced the 1 with 2.
        EXPECT_EQ(SaveStore::Load("gold", 0, p.a), 1);
        EXPECT_EQ(SaveStore::Load("gold", 0, p.b), 2);
        const auto names = Listing();
        // Looks for the exact bytes, so a name that was changed on its way to the disk is noticed.
        EXPECT_NE(std::find(names.begin(), names.end(), p.a), names.end());
        EXPECT_NE(std::find(names.begin(), names.end(), p.b), names.end());
    }
    // Three pairs of two names, and nothing else such as a temporary file.
    EXPECT_EQ(Listing().size(), 6u);
}

TEST_F(SaveStoreTest, BadFileNamesAreRefused) {
    // The store sits one level down so that an escape would show up beside it.
    const fs::path store = Dir() / "store";
    SaveStore::SetDirectory(store);
    struct Case { std::string name, reason; };
    // Each reason is a word expected in the error. Two dots are refused anywhere in a name, as in
    // "x..y", and not only as a whole name. The NUL case passes its length, 8, so that the part
    // after the NUL is not cut off.
    const Case cases[] = {
        {"", "empty"},
        {"a/b.sav", "separator"},
        {"/etc/passwd", "separator"},
        {"a\\b.sav", "separator"},
        {"..", "relative"},
        {"../escape.sav", "separator"},
        {"x..y", "relative"},
        {".", "relative"},
        {std::string("nul\0.sav", 8), "NUL"},
        {"bad\xFF.sav", "UTF-8"},
        {"\xC0\xAF.sav", "UTF-8"},  // overlong "/"
        {std::string(201, 'n'), "longer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.name));
        _log.Clear();
        EXPECT_FALSE(SaveStore::Save("key", 1, c.name));
        // Checked right after the save, so the logged reason cannot stem from one of the calls
        // below.
        EXPECT_TRUE(_log.Contains(LogLevel::Error, c.reason));
        EXPECT_EQ(SaveStore::Load("key", 7, c.name), 7);
        EXPECT_FALSE(SaveStore::KeyExists("key", c.name));
        EXPECT_FALSE(SaveStore::FileExists(c.name));
        // Unlike an absent key or file under a good name, which counts as deleted, a bad name
        // makes both deletes fail.
        EXPECT_FALSE(SaveStore::DeleteKey("key", c.name));
        EXPECT_FALSE(SaveStore::DeleteFile(c.name));
    }
    // An escape from the folder would show up as a second entry beside "store".
    EXPECT_EQ(Listing(), std::vector<std::string>{"store"});
    EXPECT_TRUE(fs::is_empty(store));
    // The longest name that is accepted; 201 bytes were refused above.
    EXPECT_TRUE(SaveStore::Save("key", 1, std::string(200, 'n')));
}

TEST_F(SaveStoreTest, InvalidTextIsRefusedAndTheOldValueKept) {
    ASSERT_TRUE(SaveStore::Save("name", "ok"));
    EXPECT_FALSE(SaveStore::Save("name", "\xFF\xFE"));
    // The byte C3 opens a two-byte sequence that never ends. One bad element refuses the whole
    // list, so "fine" is not saved either.
    EXPECT_FALSE(SaveStore::Save("names", StringList{"fine", "\xC3"}));
    EXPECT_FALSE(SaveStore::Save("", 1));
    EXPECT_FALSE(SaveStore::Save("\xFF", 1));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "UTF-8"));
    EXPECT_EQ(SaveStore::Load("name", ""), "ok");
    EXPECT_FALSE(SaveStore::KeyExists("names"));
    // The first round of checks covered memory; this one shows that the refused saves did not
    // touch the file.
    Reopen();
    EXPECT_EQ(SaveStore::Load("name", ""), "ok");
}

TEST_F(SaveStoreTest, FailedWriteLeavesMemoryMatchingTheDisk) {
    const fs::path store = Dir() / "store";
    SaveStore::SetDirectory(store);
    ASSERT_TRUE(SaveStore::Save("gold", 1));
    // Root ignores permissions, so break the directory itself: make it a file.
    fs::remove_all(store);
    WriteBytes(store, "in the way");
    // Leaves only the failed saves to account for the error looked for below.
    _log.Clear();
    EXPECT_FALSE(SaveStore::Save("gold", 2));
    EXPECT_FALSE(SaveStore::Save("silver", 5));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "cannot"));
    // The file no longer exists, so the 1 comes from memory: a failed save must not change the
    // cached value, nor add the new key.
    EXPECT_EQ(SaveStore::Load("gold", 0), 1);
    EXPECT_FALSE(SaveStore::KeyExists("silver"));
}

TEST_F(SaveStoreTest, DirectoryIsCreatedWhenMissing) {
    const fs::path nested = Dir() / "a" / "b";
    SaveStore::SetDirectory(nested);
    // The folder and its missing parent appear as soon as the directory is set, before any save.
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(SaveStore::Directory(), nested);
    // Saves and preferences share one directory, so setting it here moves both.
    EXPECT_EQ(PreferenceStore::Directory(), nested);
    // Removes the folder while the store is in use; the next save has to create it again.
    fs::remove_all(Dir() / "a");
    EXPECT_TRUE(SaveStore::Save("k", 1));
    EXPECT_TRUE(fs::exists(nested / "SaveFile.sav"));
}

TEST_F(SaveStoreTest, LeftoverTemporariesOfDeadWritersAreCleanedUp) {
    // The number after "tmp-" is the process id of the writer, and this one cannot belong to a
    // running process, so the file counts as abandoned.
    const std::string dead = ".SaveFile.sav.tmp-999999999-0";  // above any pid_max
    // Carries the id of this very process, which is alive, so the file could belong to a write in
    // progress and must be kept.
    const std::string live = ".SaveFile.sav.tmp-" + std::to_string(getpid()) + "-99";
    WriteBytes(Dir() / dead, "half a fi");
    WriteBytes(Dir() / live, "being written");
    Reopen();
    EXPECT_EQ(SaveStore::Load("k", 3), 3);
    // Only the abandoned file is gone, and loading an absent key has not created a save file.
    EXPECT_EQ(Listing(), std::vector<std::string>{live});
}

TEST(DataDirectory, FollowsTheXdgRules) {
    struct Case { const char* xdg; const char* home; const char* expected; };
    // An empty or relative XDG value is treated as unset and falls back to the home folder. With
    // neither variable set, the result is the bare application name, a path relative to the
    // working directory.
    const Case cases[] = {
        {"/data", "/home/p", "/data/RagdollDuel"},
        {nullptr, "/home/p", "/home/p/.local/share/RagdollDuel"},
        {"", "/home/p", "/home/p/.local/share/RagdollDuel"},
        {"relative/dir", "/home/p", "/home/p/.local/share/RagdollDuel"},
        {nullptr, nullptr, "RagdollDuel"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataDirectory::Resolve("RagdollDuel", c.xdg, c.home), fs::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
}
