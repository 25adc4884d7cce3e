// The call locker the coin animation uses for its arrival sound.
#include "../support/EngineFixture.h"

#include "services/ads/MulticallLockerUtils.h"

#include "engine/core/Time.h"

// Runs callbacks through TryPlay and counts how many get through, setting the gap in frames and
// leaving the lock time to MulticallInfo. The lock state sits in a shared manager under the key,
// so both the key and the time elapsed decide whether the second call runs.
class MulticallLockerTest : public EngineFixture {};

TEST_F(MulticallLockerTest, CallsWithinTheLockTimeOfAnAcceptedCallAreDropped) {
    struct Case {
        MulticallInfo info;
        int gapFrames; // at 60 per second of real time
        int expected;
    };
    const std::vector<Case> cases = {
        {MulticallInfo::CoinsFinishFlyIteraction(), 1, 1}, // 0.017 s apart
        {MulticallInfo::CoinsFinishFlyIteraction(), 4, 2}, // 0.067 s apart
        {MulticallInfo::Default(), 0, 2},                  // no key: never locked
        {MulticallInfo{"sound", 0}, 0, 2},                 // no lock time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info.Key + " " + std::to_string(c.gapFrames));
        // The first two cases share a key, so each case starts the engine again rather than meet
        // the lock its predecessor took.
        StartEngine();
        int calls = 0;
        MulticallLockerUtils::TryPlay(c.info, [&] { ++calls; });
        Frames(c.gapFrames);
        MulticallLockerUtils::TryPlay(c.info, [&] { ++calls; });
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(MulticallLockerTest, TheLockRunsOnRealTimeAndKeysAreIndependent) {
    // At a tenth of normal speed, four frames are 0.067 s of real time but 0.0067 s of scaled
    // time. A lock of 0.05 s counted on scaled time would still hold below.
    engine::Time::SetTimeScale(0.1f);
    int coins = 0, keys = 0;
    MulticallLockerUtils::TryPlay({"coin", 0.05f}, [&] { ++coins; });
    MulticallLockerUtils::TryPlay({"key", 0.05f}, [&] { ++keys; });
    EXPECT_TRUE(MulticallLockerManager::Instance()->IsLocked("coin"));
    Frames(4);
    EXPECT_FALSE(MulticallLockerManager::Instance()->IsLocked("coin"));
    MulticallLockerUtils::TryPlay({"coin", 0.05f}, [&] { ++coins; });
    EXPECT_EQ(coins, 2);
    EXPECT_EQ(keys, 1);
}
