// When the rate-us prompt may be offered, and what a mark does: the popup in
// the game's scene, tapped as a player would, with the store page opener
// replaced by one that records (and can fail).
#include "../support/EngineFixture.h"
#include "../support/ReturningPlayer.h"

#include "core/bootstrap/SessionManager.h"
#include "services/rate/RateManager.h"
#include "services/rate/RatePopup.h"
#include "ui/screens/ScreensManager.h"

#include "engine/app/Application.h"
#include "engine/calendar/SystemClock.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace {

// Tests the rules for offering the rate prompt and the effect of each mark. RateTest pins the
// clock to this instant and swaps the store page opener for one that records addresses and returns
// a chosen result. RatePopupTest builds on it: it loads the scene, grants enough play time and
// opens the popup, so its tests start with the popup on screen. Outcomes are read from the
// recorded addresses, the rated flag and the captured log.
const engine::DateTime kNow = *engine::DateTime::TryCreate(2026, 6, 1, 12, 0, 0);

// Corners 0 and 2 are diagonal opposites, so their average is the centre: (100, 40) and (300, 100)
// give (200, 70).
glm::vec2 Middle(engine::Component* c) {
    auto corners = c->GetSceneObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

class RateTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SystemClock::SetFixed(kNow);
        // The opener captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return opens;
        });
    }
    void TearDown() override {
        engine::Application::SetUrlOpener(nullptr);
        engine::SystemClock::UseReal();
        EngineFixture::TearDown();
    }
    RateManager* Rate() { return RateManager::Instance(); }
    // Overwrites the stored total, in seconds, and does not add to it: 4 stores 240, and a
    // following 5 stores 300, not 540.
    void PlayedMinutes(float minutes) {
        engine::SaveStore::Save(SessionManager::IngameTimeSecondsKey, minutes * 60.0f);
    }

    // Holds every address the opener was asked for, including those it then reported as not
    // opened.
    std::vector<std::string> opened;
    bool opens = true;
};

TEST_F(RateTest, TheFirstOfferWaitsForMinutesOfPlay) {
    // Pins the limit that the two values below straddle; exactly five minutes is already enough.
    EXPECT_EQ(Rate()->_minutesIngameBeforeFirstShow, 5);
    PlayedMinutes(4);
    EXPECT_FALSE(Rate()->CanShow());
    PlayedMinutes(5);
    EXPECT_TRUE(Rate()->CanShow());
}

TEST_F(RateTest, ARepeatWaitsForTheIntervalAndARatedGameIsNeverOfferedAgain) {
    // Ten minutes satisfies the play-time rule, so only the interval decides below.
    PlayedMinutes(10);
    Rate()->RememberShow();
    EXPECT_EQ(Rate()->ShowsCount(), 1);
    engine::SystemClock::Advance(engine::TimeSpan::FromHours(23.5));
    EXPECT_FALSE(Rate()->CanShow());
    // 23.5 + 0.5 makes exactly 24 hours since the show, and the full interval counts as waited.
    engine::SystemClock::Advance(engine::TimeSpan::FromHours(0.5));
    EXPECT_TRUE(Rate()->CanShow());

    Rate()->SetIsGameRated(true);
    // Long past the interval, so only the rated flag can still refuse.
    engine::SystemClock::Advance(engine::TimeSpan::FromDays(400));
    EXPECT_FALSE(Rate()->CanShow());
}

TEST_F(RateTest, AStorePageThatDoesNotOpenLeavesTheGameUnrated) {
    opens = false;
    engine::LogCapture log;
    EXPECT_FALSE(Rate()->TryRateApp(false));
    // The opener was called even though it reported failure; the rated flag depends on its result,
    // not on the attempt.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(Rate()->IsGameRated());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The store page could not be opened"));

    opens = true;
    EXPECT_TRUE(Rate()->TryRateApp(false));
    EXPECT_TRUE(Rate()->IsGameRated());
    EXPECT_FALSE(Rate()->TryRateApp(false)); // rated: not opened again unless forced
    // Three calls, two openings: the failed one and the successful one. The third stopped before
    // reaching the opener.
    EXPECT_EQ(opened.size(), 2u);
}

class RatePopupTest : public RateTest {
protected:
    void SetUp() override {
        RateTest::SetUp();
        // A returning player: consent given, today's reward claimed; no popup covers the menu.
        returning_player::Save();
        // The player's save has to be written before this, since the scene reads it while
        // starting.
        ASSERT_TRUE(engine::LoadScene("Main"));
        Frames(2);
        // One minute above the five-minute limit, so TryShowRatePopup agrees to show.
        PlayedMinutes(6);
        ASSERT_TRUE(Rate()->TryShowRatePopup());
        Frames(30);
        popup = ScreensManager::Instance()->GetScreen<RatePopup>();
        ASSERT_TRUE(popup && popup->IsActive());
    }
    void Tap(engine::Component* c) {
        ASSERT_TRUE(engine::EventSystem::Tap(Middle(c)));
        Frames(1);
    }
    bool Shown() {
        for (PopupBase* p : ScreensManager::Instance()->ShowedPopups())
            if (p == popup) return true;
        return false;
    }
    RatePopup* popup = nullptr;
};

// The first two fields are the input, the last two the expected result. storeOpened means the
// opener was called, even if it then reported failure.
struct MarkCase {
    int stars;
    bool opens;
    bool storeOpened;
    bool rated;
};

TEST_F(RatePopupTest, MarksBelowTheThresholdRateWithoutTheStoreAndHighOnesOpenIt) {
    EXPECT_EQ(Rate()->ShowsCount(), 1);
    ASSERT_EQ(popup->Stars().size(), 5u);
    EXPECT_FALSE(popup->_rateButton->GetSceneObject()->IsActiveInHierarchy()); // no star chosen yet

    // Four stars rate the game without the store. Five stars ask for the store, and the game
    // counts as rated only if the page opened.
    const MarkCase cases[] = {{4, true, false, true}, {5, false, true, false}, {5, true, true, true}};
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.stars);
        // The first case leaves the game rated, so each case starts by clearing the flag.
        engine::SaveStore::Save(RateManager::IsGameRatedKey, false);
        opens = c.opens;
        opened.clear();
        // The first case uses the popup opened in SetUp; each case ends with it closed, so later
        // ones show it again directly, without the offer rules.
        if (!Shown()) {
            ScreensManager::Instance()->ShowPopup(popup);
            Frames(30);
        }
        // A new capture for each case, so a line logged by the previous one cannot satisfy the
        // checks.
        engine::LogCapture log;
        // Marks count from 1 and the list from 0: mark 4 taps element 3, and the stars with an
        // index below 4 must light up.
        Tap(popup->Stars()[c.stars - 1]);
        EXPECT_TRUE(popup->IsRated());
        for (RateStarUiElement* star : popup->Stars()) EXPECT_EQ(star->IsLit(), star->Index < c.stars);
        ASSERT_TRUE(popup->_rateButton->GetSceneObject()->IsActiveInHierarchy());
        Tap(popup->_rateButton);
        EXPECT_EQ(!opened.empty(), c.storeOpened);
        EXPECT_EQ(Rate()->IsGameRated(), c.rated);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "rate_us"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "rate_result : " + std::to_string(c.stars)));
        Frames(30);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(RatePopupTest, ClosingReportsMarkZeroAndNotNowFadesInItsPanel) {
    Tap(popup->_notRateButton);
    Frames(60);
    EXPECT_TRUE(Shown()); // stays open
    EXPECT_FLOAT_EQ(popup->_notRatedCanvasGroup->GetAlpha(), 1.0f);

    // Starts after the "not now" tap, so the lines checked below come from closing.
    engine::LogCapture log;
    Tap(popup->closeButtons.front());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "rate_us"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "show_reason : idle_show"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "rate_result : 0"));
    EXPECT_FALSE(Rate()->IsGameRated());
    Frames(30);
    EXPECT_FALSE(Shown());
}

} // namespace
