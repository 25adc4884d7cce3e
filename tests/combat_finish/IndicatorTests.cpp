// The fatality's grade bands and its moving indicator: which band a stop
// belongs to, what a stop past every band counts as, dials that sweep
// through negative angles, and the sweep on real time under slow motion.
#include "../support/EngineFixture.h"

#include "combat/finish/AnchoredPositionSuccessfulActionUiController.h"
#include "combat/finish/RotationSuccessfulActionUiController.h"
#include "combat/finish/SuccessfulActionSettings.h"
#include "core/time/TimeManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {
using T = SuccessfulActionType;

// Each entry is a grade, the upper end of its band and the result value. A band has no lower end
// of its own: it begins where the one before it stops.
std::shared_ptr<SuccessfulActionSettings> Bands(std::vector<SuccessfulActionInfo> actions) {
    auto s = std::make_shared<SuccessfulActionSettings>();
    s->actions = std::move(actions);
    return s;
}

/// Bad up to 0.3, Medium to 0.45, Perfect to 0.55, Medium to 0.7, Bad to 1.
std::shared_ptr<SuccessfulActionSettings> GameLikeBands() {
    return Bands({{T::Bad, 0.3f, 1}, {T::Medium, 0.45f, 2}, {T::Perfect, 0.55f, 3}, {T::Medium, 0.7f, 2}, {T::Bad, 1.0f, 1}});
}
} // namespace

// The search takes the first entry whose upper end is not below the ratio. A ratio under 0
// therefore falls into the first band, one above the last end into none, and NaN into none because
// no comparison with it holds. nextafter gives the very next float, the smallest step past an end.
TEST(GradeBands, ARatioBelongsToTheFirstBandThatReachesIt) {
    auto s = GameLikeBands();
    struct Case {
        float ratio;
        int band; // index into actions, -1 for none
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Case c : std::vector<Case>{{0.0f, 0},
                                    {-0.2f, 0},
                                    {0.3f, 0}, // exactly on an end: that band, not the next
                                    {std::nextafter(0.3f, 1.0f), 1},
                                    {0.45f, 1},
                                    {0.5f, 2},
                                    {0.55f, 2},
                                    {std::nextafter(0.55f, 1.0f), 3},
                                    {1.0f, 4},
                                    {std::nextafter(1.0f, 2.0f), -1},
                                    {nan, -1}}) {
        // Addresses are compared, not contents: the two Medium bands hold the same grade and
        // value, and only their place in `actions` tells them apart.
        const SuccessfulActionInfo* info = s->TypeForRatio(c.ratio);
        if (c.band < 0) EXPECT_EQ(info, nullptr) << c.ratio;
        else EXPECT_EQ(info, &s->actions[c.band]) << c.ratio;
    }
}

TEST(GradeBands, ValidationNamesTheAssetAndTheFaultyField) {
    // One capture collects the messages of all the cases, so each case looks for wording of its
    // own.
    engine::LogCapture log;
    EXPECT_TRUE(GameLikeBands()->Validate());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // The last band ends at 0.9, which leaves the stops from there to 1 without a grade.
    EXPECT_FALSE(Bands({{T::Perfect, 0.5f, 3}, {T::Bad, 0.9f, 1}})->Validate());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "actions[1].MaxRatio"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "without a grade"));

    // A band ending at 0.4 after one ending at 0.6 could never be chosen, since the first already
    // takes everything up to 0.6.
    EXPECT_FALSE(Bands({{T::Medium, 0.6f, 2}, {T::Perfect, 0.4f, 3}, {T::Bad, 1.0f, 1}})->Validate());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bands must ascend"));

    // None covers the whole range here but is not a grade that a stop may give.
    EXPECT_FALSE(Bands({{T::None, 1.0f, 0}})->Validate());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "actions[0].ActionType"));

    EXPECT_FALSE(Bands({})->Validate());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no grade bands"));
}

class IndicatorTest : public EngineFixture {
protected:
    // Builds a dial whose needle turns from `min` at ratio 0 to `max` at ratio 1; `min` may be the
    // larger. The fields are set before Create because Create checks the settings and takes the
    // needle's starting angle. A test that expects an error must open its LogCapture before
    // calling this.
    RotationSuccessfulActionUiController* MakeDial(float min, float max, std::shared_ptr<SuccessfulActionSettings> settings,
                                                   float startZ = 0) {
        engine::SceneObject* root = engine::SceneObject::Create("Dial");
        engine::SceneObject* needle = engine::SceneObject::Create("Needle", root->GetTransform());
        needle->GetTransform()->SetLocalEulerAngles({0, 0, startZ});
        auto* dial = root->AddComponent<RotationSuccessfulActionUiController>();
        dial->_movingTransform = needle->GetTransform();
        dial->_settings = std::move(settings);
        dial->_angles = {min, max};
        dial->Create();
        return dial;
    }
};

TEST_F(IndicatorTest, TheGamesBandsCoverTheWholeSweep) {
    // The asset the game itself uses, so an edit that leaves a gap or drops a grade fails here.
    auto settings = engine::Resources::Load<SuccessfulActionSettings>("Finish/FatalityGrades");
    ASSERT_TRUE(settings);
    engine::LogCapture log;
    EXPECT_TRUE(settings->Validate());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // Every grade can be reached.
    for (T grade : {T::Perfect, T::Medium, T::Bad}) {
        bool found = false;
        for (const SuccessfulActionInfo& a : settings->actions) found = found || a.ActionType == grade;
        EXPECT_TRUE(found) << ToString(grade);
    }
}

TEST_F(IndicatorTest, AStopPastEveryBandCountsAsBad) {
    engine::LogCapture log;
    auto dial = MakeDial(0, 100, Bands({{T::Bad, 0.3f, 7}, {T::Perfect, 0.6f, 3}, {T::Medium, 0.8f, 2}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "without a grade")); // the asset is told off at once
    // 0.9 lies past the last end of 0.8. The stop falls back to the Bad grade and takes the result
    // value from the Bad entry, here 7.
    dial->ApplyRatio(0.9f);
    SuccessfulActionInfo info = dial->Stop();
    EXPECT_EQ(info.ActionType, T::Bad);
    EXPECT_FLOAT_EQ(info.ResultValue, 7); // the Bad band's own value
    EXPECT_FLOAT_EQ(dial->CurrentResult(), 7);

    // The dial can be placed and stopped again, and the new stop replaces the fallback result.
    dial->ApplyRatio(0.5f);
    EXPECT_EQ(dial->Stop().ActionType, T::Perfect);
}

TEST_F(IndicatorTest, WithoutSettingsEveryStopIsBad) {
    engine::LogCapture log;
    auto dial = MakeDial(0, 100, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_settings"));
    // The ratio would be Perfect with the usual bands. Without settings there is nothing to grade
    // by, and the stop still has to return a grade.
    dial->ApplyRatio(0.5f);
    EXPECT_EQ(dial->Stop().ActionType, T::Bad);
}

TEST_F(IndicatorTest, ADialThroughNegativeAnglesGradesByItsOwnAngle) {
    // Swept from +60 (ratio 0) to -60 (ratio 1): past the middle every angle is negative,
    // which the rotation itself reports as 300..360.
    auto dial = MakeDial(60, -60, GameLikeBands());
    // 60 + 0.75 * (-120) = -30, which the transform reports as 330. A ratio worked out from 330
    // would be (330 - 60) / -120 = -2.25. That would also grade as Bad, so the ratio check is the
    // one that catches it.
    dial->ApplyRatio(0.75f);
    EXPECT_FLOAT_EQ(dial->CurrentValue(), -30);
    EXPECT_NEAR(dial->_movingTransform->GetLocalEulerAngles().z, 330, 1e-3f);
    EXPECT_FLOAT_EQ(dial->CurrentRatio(), 0.75f);
    EXPECT_EQ(dial->Stop().ActionType, T::Bad); // 0.75 lies in the last band
    dial->ApplyRatio(0.5f);
    EXPECT_FLOAT_EQ(dial->CurrentValue(), 0);
    EXPECT_EQ(dial->Stop().ActionType, T::Perfect);
}

TEST_F(IndicatorTest, ADialStartsFromItsNeedlesAngleTakenNearItsRange) {
    // 350 is brought to the equal angle near the range, -10. The ratio is then (-10 - 60) / (-120)
    // = 70 / 120, about 0.583.
    auto dial = MakeDial(60, -60, GameLikeBands(), -10); // stored as 350
    EXPECT_NEAR(dial->CurrentValue(), -10, 1e-3f);
    EXPECT_NEAR(dial->CurrentRatio(), 70.0f / 120.0f, 1e-5f);
}

TEST_F(IndicatorTest, SettingTheDialKeepsTheNeedlesOtherAngles) {
    auto dial = MakeDial(0, 90, GameLikeBands());
    // The dial drives z alone. The tilt in x and y must survive each write.
    dial->_movingTransform->SetLocalEulerAngles({20, 30, 0});
    dial->SetCurrentValue(45);
    glm::vec3 e = dial->_movingTransform->GetLocalEulerAngles();
    EXPECT_NEAR(e.x, 20, 1e-3f);
    EXPECT_NEAR(e.y, 30, 1e-3f);
    EXPECT_NEAR(e.z, 45, 1e-3f);
}

TEST_F(IndicatorTest, ABarMeasuresItsWidthAndSlidesTheArrowAlongIt) {
    auto* bar = engine::RectTransform::Create("Bar");
    // With both anchors on one point the size delta is the whole size, so the bar is 800 wide.
    bar->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    bar->SetSizeDelta({800, 60});
    auto* arrow = engine::RectTransform::Create("Arrow", bar);
    // Anchored to the bar's left edge, the arrow has x = 0 at ratio 0 and x = 800 at ratio 1. The
    // 7 in y is there to show that sliding leaves the height alone.
    arrow->SetAnchors({0, 0.5f}, {0, 0.5f});
    arrow->SetAnchoredPosition({0, 7});
    auto* indicator = bar->GetSceneObject()->AddComponent<AnchoredPositionSuccessfulActionUiController>();
    indicator->_movingTransform = arrow->GetTransform();
    indicator->_arrowRootRect = bar;
    indicator->_settings = GameLikeBands();
    indicator->Create();
    EXPECT_FLOAT_EQ(indicator->RootRectSize(), 800);
    indicator->ApplyRatio(0.5f);
    EXPECT_FLOAT_EQ(arrow->GetAnchoredPosition().x, 400);
    EXPECT_FLOAT_EQ(arrow->GetAnchoredPosition().y, 7);
    EXPECT_EQ(indicator->Stop().ActionType, T::Perfect);
    // Moved from outside, the arrow still decides the ratio: 200 / 800 = 0.25.
    arrow->SetAnchoredPosition({200, 7});
    EXPECT_FLOAT_EQ(indicator->CurrentRatio(), 0.25f);
}

TEST_F(IndicatorTest, TheSweepRunsOnRealTimeAtFullSpeedInSlowMotion) {
    // From the start 0.75 a 1 s sweep reaches 1 after 0.25 s, 0 after 1.25 s
    // and 0.25 again after 1.5 s, however slow the game runs.
    for (float scale : {1.0f, 0.05f}) {
        TimeManager::Instance()->SetTimeScale(scale);
        auto dial = MakeDial(0, 100, GameLikeBands());
        // This is the duration of one sweep in seconds, not a rate: a larger value is slower.
        dial->_runSpeed = 1;
        dial->Show();
        // The default start, since _startRatio was not set.
        EXPECT_FLOAT_EQ(dial->CurrentRatio(), 0.75f);
        const float frame = 1.0f / 60.0f;
        struct Check {
            int frames;
            float ratio;
        };
        int done = 0;
        // The frame numbers are totals from Show, so each round steps only the difference. Frame
        // 45 is 0.75 s: 0.25 s up to 1, then 0.5 s back down to 0.5. The tolerance is two frames
        // of movement.
        for (Check c : {Check{9, 0.9f}, Check{15, 1.0f}, Check{45, 0.5f}, Check{75, 0.0f}, Check{90, 0.25f}}) {
            Frames(c.frames - done);
            done = c.frames;
            EXPECT_NEAR(dial->CurrentRatio(), c.ratio, 2 * frame + 1e-4f) << "scale " << scale << " at frame " << c.frames;
        }
        // Hide ends the sweep but leaves the needle where it was, so the ratio can still be read.
        dial->Hide();
        float stopped = dial->CurrentRatio();
        Frames(20);
        EXPECT_FLOAT_EQ(dial->CurrentRatio(), stopped);
        EXPECT_FALSE(dial->IsRunning());
        engine::Destroy(dial->GetSceneObject());
    }
}

TEST_F(IndicatorTest, AnEasedSweepStillEndsExactlyAtTheEnds) {
    auto dial = MakeDial(0, 100, GameLikeBands());
    // Half a second for each sweep, so 30 frames take it from 0 to 1.
    dial->_runSpeed = 0.5f;
    dial->_runEase = engine::Ease::InOutSine;
    dial->_startRatio = 0;
    dial->Show();
    Frames(31); // 0.5 s: one sweep, the next one just begun
    // The easing is nearly flat at its ends: one frame into the way back the ratio is still about
    // 0.997, where a linear sweep would have dropped to 0.967.
    EXPECT_GT(dial->CurrentRatio(), 0.99f);
    EXPECT_TRUE(dial->IsRunning());
}

TEST_F(IndicatorTest, ASweepWithoutSpeedIsReportedAndStandsStill) {
    engine::LogCapture log;
    auto dial = MakeDial(0, 100, GameLikeBands());
    dial->_runSpeed = 0;
    // MakeDial has already run Create with the default duration. It runs again so that the check
    // sees the zero.
    dial->Create();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_runSpeed"));
    // Show still puts the needle at its start ratio, but no sweep begins from there.
    dial->Show();
    Frames(10);
    EXPECT_FLOAT_EQ(dial->CurrentRatio(), 0.75f);
    EXPECT_FALSE(dial->IsRunning());
}
