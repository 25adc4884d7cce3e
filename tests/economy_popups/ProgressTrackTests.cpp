// Progress tracks: the fill, the grants of passed steps, and what survives a restart.
#include "PopupTestKit.h"

#include "economy/popups/ProgressRewardElement.h"
#include "economy/popups/SavedProgressBarController.h"
#include "economy/resources/CurrencyAccount.h"

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UiImage.h"

namespace {

/// A step that records when it grants, for the order of several steps.
class RecordingStep : public ProgressRewardElementBase {
    ENGINE_TYPE(RecordingStep, ProgressRewardElementBase)
public:
    // Only notes the index and pays nothing, so the order of grants can be read where a balance
    // would show just their sum.
    void GetReward() override { granted->push_back(index); }
    // Points at the fixture's order; it must be set before the first grant.
    std::vector<int>* granted = nullptr;
    int index = 0;
    static void Reflect(engine::Reflector<RecordingStep>&) {}
};

// The tests follow two saved numbers: the progress reached and how many steps have been granted.
// Comparing the two is what lets a track pay late, after a restart, and still pay each step once.
class ProgressTrackTest : public PopupFixture {
protected:
    /// A track of `steps` coin steps (10, 20, 40, 80, ...), as a screen would hold it.
    SavedProgressBarController* Track(int steps, bool recording = false) {
        auto* o = engine::SceneObject::Create("Track");
        auto* track = o->AddComponent<SavedProgressBarController>();
        track->_progressKey = "test_track_progress";
        track->_grantedStepsKey = "test_track_granted_steps";
        track->resultProgress = engine::SceneObject::Create("Fill")->AddComponent<engine::UiImage>();
        // The fill ends 0.2 + 0.3 = 0.5 s after a refresh. Seconds(0.3f) therefore stops in the
        // middle of it and Seconds(1) well after it.
        track->fillDelay = 0.2f;
        track->fillDuration = 0.3f;
        for (int i = 0; i < steps; ++i) {
            auto* step = engine::SceneObject::Create("Step" + std::to_string(i));
            if (recording) {
                auto* r = step->AddComponent<RecordingStep>();
                r->granted = &order;
                r->index = i;
                track->progressRewardElementBases.push_back(r);
            } else {
                auto* e = step->AddComponent<ProgressRewardElement>();
                // Each step pays double the one before, so a sum shows which steps paid: 70 can
                // only be 10 + 20 + 40 when each pays once.
                e->reward = Coins(10 << i);
                track->progressRewardElementBases.push_back(e);
            }
        }
        // Comes last, once the keys, the times and the steps are all in place.
        track->Create();
        return track;
    }
    int StoredGranted() const {
        // The default of -1 tells a number that was never saved from a saved 0.
        return engine::SaveStore::Load("test_track_granted_steps", -1, CurrencyAccount::SaveFilePath);
    }
    /// A restart on the same save folder.
    void Restart() {
        StartEngine();
        // The new engine has no adverts object until Boot makes one.
        Boot();
    }
    std::vector<int> order;
};

// The fill is the progress divided by the steps and stops at full: 3 of 4 gives 0.75, and 9 of 4
// gives 1, not 2.25.
TEST_F(ProgressTrackTest, FillIsTheShareOfStepsReached) {
    struct Case {
        int steps, progress;
        float fill;
    };
    for (const Case& c : std::vector<Case>{{4, 1, 0.25f}, {4, 3, 0.75f}, {3, 1, 1.0f / 3}, {4, 9, 1.0f}, {1, 1, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.progress) + " of " + std::to_string(c.steps));
        // The cases share the same two keys, so without this reset a track would start from the
        // numbers the case before it left behind.
        engine::SaveStore::Save("test_track_progress", 0, CurrencyAccount::SaveFilePath);
        engine::SaveStore::Save("test_track_granted_steps", 0, CurrencyAccount::SaveFilePath);
        SavedProgressBarController* track = Track(c.steps);
        EXPECT_FLOAT_EQ(track->Fill(), 0.0f);
        track->SetCurrentProgress(c.progress);
        track->RefreshProgress();
        Seconds(1);
        EXPECT_FLOAT_EQ(track->Fill(), c.fill);
        // Removes the track at once, so two tracks never work on the same keys.
        engine::DestroyImmediate(track->GetSceneObject());
    }
}

TEST_F(ProgressTrackTest, ATrackWithoutStepsIsAnErrorAndGrantsNothing) {
    const int start = Balance();
    // Starts before the track is made, so an error logged during its creation is counted as well.
    engine::LogCapture log;
    SavedProgressBarController* track = Track(0);
    track->SetCurrentProgress(2);
    track->RefreshProgress();
    Seconds(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "progressRewardElementBases is empty"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "said once";
    EXPECT_EQ(Balance(), start);
}

// Progress 2 pays 10 + 20. Progress 6 is past the end, so it pays only the two steps left, 40 +
// 80, for 150 in all. Later refreshes, before and after the restart, find four steps granted and
// pay nothing.
TEST_F(ProgressTrackTest, JumpingPastTheLastStepGrantsEachRemainingStepOnceAcrossARestart) {
    const int start = Balance();
    SavedProgressBarController* track = Track(4);
    track->SetCurrentProgress(2);
    track->RefreshProgress();
    Seconds(1);
    ASSERT_EQ(Balance(), start + 10 + 20);
    ASSERT_EQ(StoredGranted(), 2);

    track->SetCurrentProgress(6); // two steps past the end
    track->RefreshProgress();
    Seconds(1);
    EXPECT_EQ(Balance(), start + 10 + 20 + 40 + 80) << "steps 2 and 3, once each";
    // The stored count stops at the four steps there are, not at the progress of 6.
    EXPECT_EQ(StoredGranted(), 4);
    track->RefreshProgress();
    Seconds(1);
    EXPECT_EQ(Balance(), start + 150);

    Restart();
    // The old pointer belonged to the engine before the restart, so the track is built anew from
    // the save.
    track = Track(4);
    track->RefreshProgress();
    Seconds(1);
    EXPECT_EQ(Balance(), start + 150) << "nothing granted again after a restart";
    for (auto* e : track->progressRewardElementBases) EXPECT_TRUE(e->IsShownCompleted());
}

// The progress of 3 must be saved before the fill ends, but the steps must not be marked as
// granted until they are paid. The restarted track then finds three steps owed and pays 70.
TEST_F(ProgressTrackTest, QuittingDuringTheFillLosesNoStep) {
    const int start = Balance();
    SavedProgressBarController* track = Track(4);
    track->SetCurrentProgress(3);
    track->RefreshProgress();
    // 0.1 s into the 0.3 s fill, after the 0.2 s delay.
    Seconds(0.3f); // the bar is still moving
    ASSERT_EQ(Balance(), start);

    Restart();
    track = Track(4);
    track->RefreshProgress();
    Seconds(1);
    EXPECT_EQ(Balance(), start + 10 + 20 + 40);
    EXPECT_EQ(StoredGranted(), 3);
}

// Step 0 is granted by the first refresh. The jump from 1 to 4 then owes steps 1, 2 and 3, while
// the fifth step, index 4, is not reached.
TEST_F(ProgressTrackTest, SeveralStepsAtOnceGrantInOrderAfterTheFill) {
    SavedProgressBarController* track = Track(5, true);
    track->SetCurrentProgress(1);
    track->RefreshProgress();
    Seconds(1);
    track->SetCurrentProgress(4);
    track->RefreshProgress();
    Seconds(0.3f);
    EXPECT_EQ(order, std::vector<int>{0}) << "granted only once the fill has arrived";
    Seconds(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

// Both saved numbers have to go back to 0. With only the progress reset, three steps would still
// count as granted and the next round's first step would pay nothing. The first round pays 70 and
// the next one's first step 10, so 80.
TEST_F(ProgressTrackTest, ACompletedTrackResetsAfterItsGrants) {
    SavedProgressBarController* track = Track(3);
    track->shouldResetProgressAfterComplete = true;
    int reached = 0;
    track->OnProgressReached.Add([&] { ++reached; });
    const int start = Balance();
    track->SetCurrentProgress(3);
    track->RefreshProgress();
    Seconds(1);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(Balance(), start + 70);
    EXPECT_EQ(track->CurrentProgress(), 0);
    EXPECT_EQ(StoredGranted(), 0);
    track->SetCurrentProgress(1);
    track->RefreshProgress();
    Seconds(1);
    EXPECT_EQ(Balance(), start + 80) << "the next round grants from its first step";
}

// Two of three steps already count as complete. Only 10 + 20 are paid, the last step's 40 is not,
// yet all three steps show as completed.
TEST_F(ProgressTrackTest, FakeProgressCompletesOneStepEarlyWithoutTheLastReward) {
    SavedProgressBarController* track = Track(3);
    track->shouldUseFakeProgress = true;
    const int start = Balance();
    track->SetCurrentProgress(2);
    track->RefreshProgress();
    Seconds(1);
    EXPECT_TRUE(track->IsProgressCompleted());
    EXPECT_EQ(Balance(), start + 30);
    for (auto* e : track->progressRewardElementBases) EXPECT_TRUE(e->IsShownCompleted());
}

} // namespace

ENGINE_REGISTER(RecordingStep)
