// Progress counters as they are found on disk and as a won level and a new
// location write them: repaired when no run could have stored them, never
// overflowing, always moving in one save.
#include "../support/EngineFixture.h"

#include "core/bootstrap/SessionManager.h"
#include "core/save/StatisticsManager.h"
#include "levels/catalogue/CommonLocationsSettings.h"

#include "engine/log/Log.h"
#include "engine/storage/FileSaveStore.h"
#include "engine/storage/SaveStore.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <limits>

namespace {
using Stats = StatisticsManager;

// The real store, with every write to the default file written down.
class CountingStore final : public engine::ISaveStore {
public:
    // Wraps the store that does the real work. Calls go through to it and its result comes back
    // unchanged, so the code under test behaves as it would without the wrapper. Holding the
    // shared pointer keeps that store alive once this one has replaced it as the back end.
    explicit CountingStore(std::shared_ptr<engine::ISaveStore> inner) : _inner(std::move(inner)) {}
    /// Keys of each write that reached the disk, one entry per replace of the file.
    std::vector<std::vector<std::string>> writes;

    // A single-key save becomes an entry with one key. Two separate saves therefore show up as two
    // entries, while a combined save is one entry with two keys, which is the difference these
    // tests look for.
    bool Write(std::string_view file, std::string_view key, engine::SaveValue value) override {
        bool ok = _inner->Write(file, key, std::move(value));
        // The key is copied because the view may point at text that is gone by the time the test
        // reads the list. A failed write leaves no entry.
        if (ok) writes.push_back({std::string(key)});
        return ok;
    }
    // A batch makes one entry however many keys it holds. The keys keep the order of the changes,
    // and the tests compare that order too.
    bool WriteMany(std::string_view file, const std::vector<Change>& changes) override {
        bool ok = _inner->WriteMany(file, changes);
        if (ok) {
            std::vector<std::string> keys;
            for (const auto& c : changes) keys.push_back(c.first);
            writes.push_back(keys);
        }
        return ok;
    }
    bool Read(std::string_view f, std::string_view k, const Reader& r) override { return _inner->Read(f, k, r); }
    bool KeyExists(std::string_view f, std::string_view k) override { return _inner->KeyExists(f, k); }
    bool FileExists(std::string_view f) override { return _inner->FileExists(f); }
    // Deletes are passed on without an entry, so a test that counts `writes` does not see them.
    bool DeleteKey(std::string_view f, std::string_view k) override { return _inner->DeleteKey(f, k); }
    bool DeleteFile(std::string_view f) override { return _inner->DeleteFile(f); }
    bool DeleteAll() override { return _inner->DeleteAll(); }
    bool Flush(std::string_view f) override { return _inner->Flush(f); }
    std::vector<std::string> Keys(std::string_view f) override { return _inner->Keys(f); }

private:
    std::shared_ptr<engine::ISaveStore> _inner;
};

// One tutorial location of 2 levels, main locations of 3 and 1 levels.
std::shared_ptr<CommonLocationsSettings> Catalogue() {
    // Location indices run through the tutorial first: 0 is the tutorial, 1 and 2 are the main
    // locations, and 3 is the first main location again.
    auto c = std::make_shared<CommonLocationsSettings>();
    c->_tutorialLocationInfos.resize(1);
    c->_tutorialLocationInfos[0].LevelInfos.resize(2);
    c->_locationInfos.resize(2);
    c->_locationInfos[0].LevelInfos.resize(3);
    c->_locationInfos[1].LevelInfos.resize(1);
    return c;
}
} // namespace

class ProgressSavesTest : public EngineFixture {
protected:
    void TearDown() override {
        // Takes away a counting store that a test may have installed, before the fixture's own
        // teardown runs.
        engine::SaveStore::SetBackend(nullptr);
        EngineFixture::TearDown();
    }
    // A failed ASSERT here leaves this helper, not the test that called it, so the test carries on
    // with the failure recorded.
    static void Store(const char* key, int value) { ASSERT_TRUE(engine::SaveStore::Save(key, value)); }
    // The odd fallback makes a missing key fail the comparison, since no test here expects that
    // number.
    static int Stored(const char* key) { return engine::SaveStore::Load(key, -12345); }
    // Counting starts with this call. Set-up saves belong before it, or they appear in `writes`
    // ahead of the ones being tested.
    std::shared_ptr<CountingStore> CountWrites() {
        auto counting = std::make_shared<CountingStore>(engine::SaveStore::Backend());
        engine::SaveStore::SetBackend(counting);
        return counting;
    }
};

TEST_F(ProgressSavesTest, CountersNoRunCanHaveWrittenAreRepairedOnceWithAWarningEach) {
    struct Case {
        const char* key;
        int stored;
        int expected;
    };
    // Five values are negative, which no count or index can be. INT_MAX is extreme but possible,
    // so it has to stay as it is.
    const Case cases[] = {
        {Stats::CompletedLevelsCountKey, -5, 0},
        {Stats::CompletedBonusLevelsCountKey, INT_MIN, 0},
        {Stats::StartedLevelsCountKey, -1, 0},
        {Stats::BattlesCountKey, INT_MAX, INT_MAX},
        {Stats::CurrentLocationIndexKey, -(INT_MAX), 0},
        {Stats::CurrentLocationLevelIndexKey, -3, 0},
    };
    // The bad values must be on disk before Instance() is called, because the repair is expected
    // to be done when that call returns. The log capture also has to be in place by then to see
    // the warnings.
    for (const Case& c : cases) Store(c.key, c.stored);
    engine::LogCapture log;
    Stats* stats = Stats::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Stored(c.key), c.expected);
        // Checks both ways: a negative value must be named with its key and old number, such as
        // `is -5`, and the valid INT_MAX must not be warned about.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, std::string("\"") + c.key + "\" is " + std::to_string(c.stored)),
                  c.stored < 0);
    }
    EXPECT_EQ(stats->CurrentLocationLevelIndex(), 0);
    // The total catches a warning given twice for the same key, which the search by text above
    // would miss.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);
}

TEST_F(ProgressSavesTest, AWinAtTheTopOfTheRangeStaysThereInsteadOfWrapping) {
    Store(Stats::CompletedLevelsCountKey, INT_MAX);
    Store(Stats::CompletedBonusLevelsCountKey, INT_MAX);
    Store(Stats::CurrentLocationLevelIndexKey, 1);
    Stats* stats = Stats::Instance();
    // Adding INT_MAX to INT_MAX overflows an int, so the sum has to be capped as well as the two
    // counters.
    EXPECT_EQ(stats->FullCompletedLevelsCount(), INT_MAX) << "the sum of two large counters";
    engine::LogCapture log;
    stats->RecordWin(false);
    stats->RecordWin(true);
    EXPECT_EQ(Stored(Stats::CompletedLevelsCountKey), INT_MAX);
    EXPECT_EQ(Stored(Stats::CompletedBonusLevelsCountKey), INT_MAX);
    // Started at 1 and moved by both wins, so a counter stuck at its top does not hold back the
    // level index saved with it.
    EXPECT_EQ(Stored(Stats::CurrentLocationLevelIndexKey), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"completed_levels_count\" is at its largest value"));
    // The last step that still fits is taken; the cap applies from INT_MAX itself.
    EXPECT_EQ(Stats::Increment(INT_MAX - 1, "k"), INT_MAX);
}

TEST_F(ProgressSavesTest, AWinWritesItsCountAndLevelIndexInOneSave) {
    Stats* stats = Stats::Instance();
    // Installed after Instance(), so that anything saved while the statistics are set up is not
    // counted as part of a win.
    auto counting = CountWrites();
    stats->RecordWin(false);
    stats->RecordWin(true);
    // Fatal on purpose: the lines below index the first two entries.
    ASSERT_EQ(counting->writes.size(), 2u);
    EXPECT_EQ(counting->writes[0], (std::vector<std::string>{Stats::CompletedLevelsCountKey, Stats::CurrentLocationLevelIndexKey}));
    EXPECT_EQ(counting->writes[1],
              (std::vector<std::string>{Stats::CompletedBonusLevelsCountKey, Stats::CurrentLocationLevelIndexKey}));
    EXPECT_EQ(stats->CompletedLevelsCount(), 1);
    EXPECT_EQ(stats->CompletedBonusLevelsCount(), 1);
    // Both kinds of win move the same level index, so one of each gives 2, while their own counts
    // stand at 1.
    EXPECT_EQ(stats->CurrentLocationLevelIndex(), 2);
}

TEST_F(ProgressSavesTest, TheStepToTheNextLocationIsOneSave) {
    auto catalogue = Catalogue();
    Stats* stats = Stats::Instance();
    // Index 1 is the first main location, which has 3 levels numbered 0 to 2. Level index 3 is
    // therefore one past its end and makes the location finished.
    Store(Stats::CurrentLocationIndexKey, 1);
    Store(Stats::CurrentLocationLevelIndexKey, 3); // the last level of the first main location was won
    auto counting = CountWrites();
    // This call is more than a lookup: on a finished location it moves the progress and saves it.
    // Here index 1 becomes 2, and (2 - 1) % 2 = 1 picks the second main location.
    EXPECT_EQ(catalogue->CurrentLocation(), &catalogue->_locationInfos[1]);
    ASSERT_EQ(counting->writes.size(), 1u);
    // Both keys have to land together. If the level index were saved alone and the run stopped
    // there, the player would be back at level 0 of the location just finished.
    EXPECT_EQ(counting->writes[0], (std::vector<std::string>{Stats::CurrentLocationLevelIndexKey, Stats::CurrentLocationIndexKey}));
    EXPECT_EQ(stats->CurrentLocationIndex(), 2);
    EXPECT_EQ(stats->CurrentLocationLevelIndex(), 0);
    // Asked again, nothing moves and nothing is written.
    EXPECT_EQ(catalogue->CurrentLocation(), &catalogue->_locationInfos[1]);
    // The second main location has 1 level and the level index is now 0, so it is not finished and
    // there is no further step to save.
    EXPECT_EQ(counting->writes.size(), 1u);
}

// The walk to the current location never depends on the stored value's size.
TEST_F(ProgressSavesTest, ExtremeLocationIndicesGiveALocationAtOnce) {
    struct Case {
        const char* what;
        int locationIndex, levelIndex;
        int expectedLocation; // position in the main list; -1: the tutorial
        // The index left in the statistics afterwards. With no step it stays INT_MAX. A finished
        // location at INT_MAX cannot be counted up, so the index is folded to a small one for the
        // same place in the cycle: 1 + 2147483647 % 2 = 2, the second main location.
        int expectedIndex;
        const char* warning;
    };
    // The main cycle holds 2 locations after 1 tutorial location: index i is main (i - 1) % 2.
    const Case cases[] = {
        {"the largest index, mid-location", INT_MAX, 0, (INT_MAX - 1) % 2, INT_MAX, nullptr},
        {"the largest index, location finished", INT_MAX, 5, (INT_MAX - 1 + 1) % 2, 1 + (INT_MAX - 1 + 1) % 2,
         "is at its largest value"},
        {"the smallest index", -INT_MAX, 0, -1, 0, "starting from the first location"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto catalogue = Catalogue();
        Store(Stats::CurrentLocationIndexKey, c.locationIndex);
        Store(Stats::CurrentLocationLevelIndexKey, c.levelIndex);
        engine::LogCapture log;
        auto started = std::chrono::steady_clock::now();
        CommonLocationInfo* location = catalogue->CurrentLocation();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        CommonLocationInfo* expected =
            c.expectedLocation < 0 ? &catalogue->_tutorialLocationInfos[0] : &catalogue->_locationInfos[size_t(c.expectedLocation)];
        EXPECT_EQ(location, expected);
        EXPECT_EQ(Stats::Instance()->CurrentLocationIndex(), c.expectedIndex);
        // Walking one location at a time would take about two billion steps at INT_MAX. The limit
        // is loose so that a slow machine does not fail it.
        EXPECT_LT(seconds, 5.0) << "a walk proportional to the index";
        if (c.warning) EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(ProgressSavesTest, AnInGameTimeThatIsNotANumberStartsAgainFromZero) {
    // Three kinds of bad value that one comparison would not catch: NaN is false in every ordering
    // test, infinity passes a check for being at least zero, and -30 is finite.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -30.0f}) {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(engine::SaveStore::Save(SessionManager::IngameTimeSecondsKey, bad));
        engine::LogCapture log;
        float seconds = SessionManager::Instance()->IngameTimeSeconds();
        EXPECT_TRUE(std::isfinite(seconds));
        EXPECT_GE(seconds, 0.0f);
        // A range instead of exactly zero, so the test does not depend on whether some time has
        // already been added.
        EXPECT_LT(seconds, 1000.0f);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"IngameTimeSeconds\""));
        // The store is checked as well as the returned value, since a bad number left on disk
        // would be loaded again at the next start.
        EXPECT_TRUE(std::isfinite(engine::SaveStore::Load(SessionManager::IngameTimeSecondsKey, 0.0f)));
    }
}
