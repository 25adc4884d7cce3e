/*
 * Exercises the preference store: typed values that survive a restart, defaults for absent keys
 * and wrong types, deletion, and the file it shares a folder with the saves for. The setters write
 * straight to disk, which the tests observe by reopening or through the inode of the file. The
 * last test turns the save store on the preference file and expects it to be refused there.
 */
#include "StorageTestSupport.h"

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"

#include <sys/stat.h>

using namespace engine;
using namespace storage_test;
namespace fs = std::filesystem;

namespace {
class PreferenceStoreTest : public StoreTest {
protected:
    ino_t FileIdentity() {
        struct stat info {};
        // Asks the file system and not the store, so it sees real writes only. The file has to
        // exist, which the tests ensure by setting a value first.
        stat((Dir() / "Preferences.prefs").c_str(), &info);
        return info.st_ino;
    }
};
} // namespace

TEST_F(PreferenceStoreTest, ValuesPersistInOneFileBesideTheSaves) {
    EXPECT_TRUE(PreferenceStore::SetInt("quality", 2));
    EXPECT_TRUE(PreferenceStore::SetFloat("volume", 0.7f));
    EXPECT_TRUE(PreferenceStore::SetString("fighter", "Дуэлянт"));
    EXPECT_TRUE(PreferenceStore::Save());
    EXPECT_EQ(Listing(), std::vector<std::string>{"Preferences.prefs"});
    Reopen();
    EXPECT_EQ(PreferenceStore::GetInt("quality"), 2);
    // Comparing floats with equality is sound here because the file format brings back the same
    // bits.
    EXPECT_EQ(PreferenceStore::GetFloat("volume"), 0.7f);
    EXPECT_EQ(PreferenceStore::GetString("fighter"), "Дуэлянт");
    EXPECT_EQ(PreferenceStore::GetInt("missing", -4), -4);
    EXPECT_EQ(PreferenceStore::GetString("missing", "none"), "none");
    EXPECT_EQ(_log.Count(LogLevel::Error), 0);
}

TEST_F(PreferenceStoreTest, WrongTypeGivesTheDefault) {
    PreferenceStore::SetInt("quality", 2);
    PreferenceStore::SetFloat("volume", 0.5f);
    // The stored 2 is not converted to 2.0; a getter answers only for the type that was set.
    EXPECT_EQ(PreferenceStore::GetFloat("quality", 1.5f), 1.5f);
    EXPECT_EQ(PreferenceStore::GetString("quality", "x"), "x");
    EXPECT_EQ(PreferenceStore::GetInt("volume", 9), 9);
    // Setting another type replaces the key.
    PreferenceStore::SetString("quality", "high");
    EXPECT_EQ(PreferenceStore::GetString("quality"), "high");
    // The earlier int 2 is gone and not kept beside the string, so the getter falls back to 0.
    EXPECT_EQ(PreferenceStore::GetInt("quality", 0), 0);
}

TEST_F(PreferenceStoreTest, KeysCanBeDeletedOneByOneOrAllAtOnce) {
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::SetInt("b", 2);
    EXPECT_TRUE(PreferenceStore::HasKey("a"));
    EXPECT_TRUE(PreferenceStore::DeleteKey("a"));
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    // The first check of the deleted key was answered by the running store; after the reopen the
    // same answer has to come from the file.
    Reopen();
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    EXPECT_TRUE(PreferenceStore::HasKey("b"));
    EXPECT_TRUE(PreferenceStore::DeleteAll());
    EXPECT_FALSE(PreferenceStore::HasKey("b"));
    Reopen();
    EXPECT_FALSE(PreferenceStore::HasKey("b"));
    // DeleteAll removes the file itself and does not leave an empty one behind.
    EXPECT_TRUE(Listing().empty());
}

TEST_F(PreferenceStoreTest, SettingTheSameValueAgainDoesNotRewriteTheFile) {
    // Each real write renames a new file in, which shows as a new inode.
    PreferenceStore::SetFloat("volume", 0.5f);
    const ino_t first = FileIdentity();
    PreferenceStore::SetFloat("volume", 0.5f);
    // An unchanged inode means that the second call did not write.
    EXPECT_EQ(FileIdentity(), first);
    PreferenceStore::SetFloat("volume", -0.0f);
    const ino_t second = FileIdentity();
    EXPECT_NE(second, first);
    // Both zeros are equal under ==, so a store that skipped unchanged values by that test would
    // miss this write.
    PreferenceStore::SetFloat("volume", 0.0f);  // +0 is another value than -0
    // Compared with the second inode and not the first: a file and its replacement exist side by
    // side until the rename, so their numbers differ, but the first number is free by now and may
    // be used again.
    EXPECT_NE(FileIdentity(), second);
}

TEST_F(PreferenceStoreTest, TheSaveStoreDoesNotTreatThePreferenceFileAsASave) {
    PreferenceStore::SetInt("quality", 2);
    // The setter belongs to the preference store; clearing here leaves only the save store's
    // errors to be matched below.
    _log.Clear();
    // The save store treats this file like one of a foreign format: it returns the default,
    // refuses to save or delete, and leaves the bytes alone.
    EXPECT_EQ(SaveStore::Load("quality", 0, "Preferences.prefs"), 0);
    EXPECT_FALSE(SaveStore::Save("quality", 5, "Preferences.prefs"));
    EXPECT_FALSE(SaveStore::DeleteFile("Preferences.prefs"));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Preferences.prefs"));
    Reopen();
    EXPECT_EQ(PreferenceStore::GetInt("quality"), 2);
    EXPECT_EQ(Listing(), std::vector<std::string>{"Preferences.prefs"});
}
