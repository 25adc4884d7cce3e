// Idle income: the income for time away, the cards' states, prices and
// purchases, the free card for an advert, and the income popup with its
// adverts. The clock is pinned; every time is UTC.
#include "IdleTestKit.h"

#include "meta/idle/IdleCardUi.h"

#include "engine/calendar/LocalCalendar.h"
#include "engine/calendar/SystemTimeZone.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(AnsweredAdverts)

using engine::TimeSpan;

namespace {
TimeSpan Minutes(double m) { return TimeSpan::FromMinutes(m); }
TimeSpan Hours(double h) { return TimeSpan::FromHours(h); }
} // namespace

TEST_F(IdleFixture, TimeAwayPaysOneUnitFrom3MinutesThenOneAnHourUpTo24) {
    Boot();
    ASSERT_TRUE(idle->CardAddLevel(CardOf(IdleTypes::IdleMoneys))); // level 1: 10.7 a unit, the clock starts now
    struct Case {
        const char* what;
        TimeSpan away;
        int32_t income;
    };
    const Case cases[] = {
        {"2 minutes", Minutes(2), 0},          {"2 min 59 s", Minutes(2) + TimeSpan::FromSeconds(59), 0},
        {"3 minutes", Minutes(3), 10},         {"59 minutes", Minutes(59), 10},
        {"an hour", Hours(1), 10},             {"5 h 59 min", Hours(5) + Minutes(59), 50},
        {"24 hours", Hours(24), 240},          {"30 hours", Hours(30), 240},
        {"the clock set back an hour", Hours(-1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SystemClock::SetFixed(Start() + c.away);
        EXPECT_EQ(idle->CalculatePassiveIncome(1), c.income);
    }
    EXPECT_EQ(idle->CalculatePassiveIncome(0), 0);
}

TEST_F(IdleFixture, WithoutAnIncomeLevelNothingIsOffered) {
    Boot();
    Pass(Hours(30));
    idle->CheckIdlePopup();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(idle->CurrentIncome(), 0);
}

TEST_F(IdleFixture, TheFirstIncomeLevelStartsTheClock) {
    Boot();
    SetCoins(100);
    Pass(Hours(7));
    ASSERT_TRUE(idle->BuyCard(CardOf(IdleTypes::IdleMoneys)));
    EXPECT_EQ(Level(IdleTypes::IdleMoneys), 1);
    EXPECT_EQ(idle->CalculatePassiveIncome(1), 0); // the hours before the first level pay nothing
    Pass(Minutes(3));
    EXPECT_EQ(idle->CalculatePassiveIncome(1), 10);
}

TEST_F(IdleFixture, CardStatesPricesAndTextsFollowTheStoredLevel) {
    // Force: start price 100, +50 a level, last level 5 (shown level = stored level + 1).
    struct Case {
        int32_t stored;
        int32_t coins;
        IdleCardStates state;
        const char* level;
        const char* price;
    };
    const Case cases[] = {
        {0, 100, IdleCardStates::Unlocked, "Level 1", "100"},
        {2, 199, IdleCardStates::Locked, "Level 3", "200"},
        {2, 200, IdleCardStates::Unlocked, "Level 3", "200"},
        {4, 5000, IdleCardStates::LockedMax, "Level 5", "Max"},
        {7, 5000, IdleCardStates::LockedMax, "Level 8", "Max"}, // past the end (the data lowered it): still the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored level " << c.stored << ", " << c.coins << " coins");
        StartEngine(); // a fresh run finds the level stored
        engine::SystemClock::SetFixed(now);
        ASSERT_TRUE(engine::SaveStore::Save("idle_level_Force", c.stored, "IdleData.sav"));
        Boot();
        SetCoins(c.coins);
        const IdleCardUpdateData d = CardOf(IdleTypes::Force).dynamicData.GetUpdateData(settings->LevelFormatText);
        EXPECT_EQ(d.state, c.state);
        EXPECT_EQ(d.levelText, c.level);
        EXPECT_EQ(d.priceText, c.price);
    }
}

TEST_F(IdleFixture, BuyingPaysTheNextLevelsPriceOnceAndKeepsBothAcrossARestart) {
    ASSERT_TRUE(engine::SaveStore::Save("idle_level_Force", 2, "IdleData.sav"));
    Boot();
    SetCoins(250);
    IdleCard& force = CardOf(IdleTypes::Force);
    EXPECT_EQ(force.dynamicData.price, 200);
    force.TryBuyCard();
    EXPECT_EQ(Level(IdleTypes::Force), 3);
    EXPECT_EQ(Coins(), 50);
    // Now 250 is due and 50 is held: the card is locked and a tap changes nothing.
    EXPECT_EQ(CardOf(IdleTypes::Force).dynamicData.state, IdleCardStates::Locked);
    CardOf(IdleTypes::Force).TryBuyCard();
    EXPECT_EQ(Level(IdleTypes::Force), 3);
    EXPECT_EQ(Coins(), 50);

    Restart();
    EXPECT_EQ(Level(IdleTypes::Force), 3);
    EXPECT_EQ(Coins(), 50);
}

TEST_F(IdleFixture, ACardAtItsLastLevelIsNotRaised) {
    ASSERT_TRUE(engine::SaveStore::Save("idle_level_Force", 4, "IdleData.sav"));
    Boot();
    SetCoins(5000);
    EXPECT_FALSE(idle->CardAddLevel(CardOf(IdleTypes::Force), 0));
    EXPECT_FALSE(idle->BuyCard(CardOf(IdleTypes::Force)));
    CardOf(IdleTypes::Force).TryBuyCard();
    EXPECT_EQ(Level(IdleTypes::Force), 4);
    EXPECT_EQ(Coins(), 5000);
}

TEST_F(IdleFixture, AnUnaffordableCardIsOfferedForOneAdvertAtMostEveryThirtySeconds) {
    Boot();
    SetCoins(0);
    video->ready = true;
    idle->UpdateCards(); // the last advert upgrade is at the minimum date: a free card at once
    auto offered = [&] {
        std::vector<IdleCard*> out;
        for (const auto& c : idle->Cards())
            if (c->dynamicData.state == IdleCardStates::ADS) out.push_back(c.get());
        return out;
    };
    ASSERT_EQ(offered().size(), 1u);
    IdleCard* free = offered()[0];
    EXPECT_EQ(free->dynamicData.GetUpdateData("Level {0}").priceText, "Free");
    const int32_t before = Level(free->staticData.type);
    free->TryBuyCard();
    free->TryBuyCard(); // a second tap while the advert plays asks for no second one
    ASSERT_EQ(adverts->placements, std::vector<std::string>{"idle_card_upgrade"});
    adverts->Answer(true);
    EXPECT_EQ(Level(free->staticData.type), before + 1);
    EXPECT_EQ(Coins(), 0);

    EXPECT_TRUE(offered().empty());
    Pass(TimeSpan::FromSeconds(29));
    idle->UpdateCards();
    EXPECT_TRUE(offered().empty());
    Pass(TimeSpan::FromSeconds(2));
    idle->UpdateCards();
    EXPECT_EQ(offered().size(), 1u);
    video->ready = false;
    idle->UpdateCards();
    EXPECT_TRUE(offered().empty());
}

TEST_F(IdleFixture, ARefusedAdvertUpgradeChangesNothing) {
    Boot();
    SetCoins(0);
    video->ready = true;
    idle->UpdateCards();
    IdleCard* free = nullptr;
    for (const auto& c : idle->Cards())
        if (c->dynamicData.state == IdleCardStates::ADS) free = c.get();
    ASSERT_TRUE(free);
    free->TryBuyCard();
    adverts->Answer(false);
    for (const auto& c : idle->Cards()) EXPECT_EQ(Level(c->staticData.type), 0) << c->staticData.type;
    EXPECT_EQ(idle->LastOpenByAdsDate(), engine::DateTime::MinValue());
}

TEST_F(IdleFixture, ThePopupCollectsOnceOrThreeTimesForOneAdvertAndRestartsTheClock) {
    Boot();
    ASSERT_TRUE(idle->CardAddLevel(CardOf(IdleTypes::IdleMoneys)));
    SetCoins(0);
    Pass(Hours(2));
    idle->CheckIdlePopup();
    ASSERT_TRUE(PopupShown());
    IdlePopUp* popup = Popup();
    EXPECT_EQ(popup->incomeText->GetText(), "+ 20");
    EXPECT_EQ(idle->CurrentIncome(), 20);

    // The advert button works at once; two taps ask for one advert.
    popup->collectIncreaseButton->Click();
    popup->collectIncreaseButton->Click();
    ASSERT_EQ(adverts->pending.size(), 1u);
    EXPECT_EQ(adverts->placements.back(), "idle_popup_collect");
    adverts->Answer(false); // not watched: nothing, the popup stays
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(PopupShown());
    popup->collectIncreaseButton->Click();
    adverts->Answer(true);
    EXPECT_EQ(Coins(), 60);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(idle->CalculatePassiveIncome(1), 0);

    // Shown again (the same popup): one tap, one advert, not one per showing so far.
    Pass(Hours(1));
    idle->CheckIdlePopup();
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup(), popup);
    EXPECT_EQ(popup->incomeText->GetText(), "+ 10");
    const size_t asked = adverts->placements.size();
    popup->collectIncreaseButton->Click();
    EXPECT_EQ(adverts->placements.size(), asked + 1);
    adverts->Answer(true);
    EXPECT_EQ(Coins(), 90);

    // The plain button: not usable for beforeShowTime, then it collects the amount once.
    Pass(Hours(3));
    idle->CheckIdlePopup();
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(popup->collectButton->Click());
    EXPECT_EQ(popup->noThanksButtonCanvasGroup->GetAlpha(), 0.0f);
    Frames(int(popup->beforeShowTime * 60) + int(popup->showTime * 60) + 10);
    EXPECT_EQ(popup->noThanksButtonCanvasGroup->GetAlpha(), 1.0f);
    EXPECT_TRUE(popup->collectButton->Click());
    EXPECT_EQ(Coins(), 120);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(adverts->pending.size(), 0u);

    // A restart finds the collection's coins and its restarted clock.
    Pass(Minutes(1));
    Restart();
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(idle->CalculatePassiveIncome(1), 0);
    Pass(Hours(1));
    EXPECT_EQ(idle->CalculatePassiveIncome(1), 10);
}

TEST_F(IdleFixture, CardSlotsOutsideTheCatalogueOrTakenTwiceAreErrorsNotReads) {
    engine::LogCapture log;
    Boot({Card(IdleTypes::IdleMoneys, 0, 100, 50, 5, 5, 5), Card(IdleTypes::Force, 7, 100, 50, 1, 1, 5),
          Card(IdleTypes::Speed, -1, 100, 50, 1, 1, 5)});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "idleCardConfigs[1].positionIndex 7 is outside the cards (0..2)"));
    ASSERT_EQ(idle->Cards().size(), 1u);
    EXPECT_EQ(idle->Cards()[0]->staticData.type, IdleTypes::IdleMoneys);

    log.Clear();
    Restart({Card(IdleTypes::IdleMoneys, 1, 100, 50, 5, 5, 5), Card(IdleTypes::Force, 1, 100, 50, 1, 1, 5)});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "idleCardConfigs[1].positionIndex 1 is taken by another card"));
    ASSERT_EQ(idle->Cards().size(), 1u);
    EXPECT_EQ(idle->Cards()[0]->staticData.type, IdleTypes::IdleMoneys);
}

TEST_F(IdleFixture, TheShippedCatalogueIsValidAndItsScreenShowsItsCards) {
    auto shipped = engine::Resources::Load<IdleSettings>(IdleController::DefaultSettingsPath);
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->Validate(), "");
    ASSERT_TRUE(shipped->GetIdleConfig(IdleTypes::IdleMoneys));
    Boot(shipped->idleCardConfigs);
    auto tmpl = engine::Resources::LoadTemplate("Screens/IdleMainExampleUi");
    ASSERT_TRUE(tmpl);
    auto* screen = engine::Instantiate(*tmpl)->GetComponent<ScreenBase>();
    screen->Create();
    screen->Hide(nullptr); // as the manager leaves a screen it made
    screen->InvokeHideCallback();
    screen->Initialize(nullptr);
    ASSERT_TRUE(screen->Show());
    auto widgets = screen->GetComponentsInChildren<IdleCardUi>(true);
    ASSERT_EQ(widgets.size(), shipped->idleCardConfigs.size());
    for (IdleCardUi* w : widgets) {
        ASSERT_TRUE(w->CardData());
        EXPECT_EQ(w->levelInfoText->GetText(), "Level 1");
    }
}

TEST_F(IdleFixture, ADaylightSavingChangePaysTheTrueTimeAway) {
    // Central European time: clocks go 02:00 -> 03:00 on 2026-03-29 and 03:00 -> 02:00 on 2026-10-25.
    auto berlin = std::make_shared<engine::SystemTimeZone>("CET-1CEST,M3.5.0,M10.5.0/3");
    engine::LocalCalendar::SetZone(berlin);
    Boot();
    ASSERT_TRUE(idle->CardAddLevel(CardOf(IdleTypes::IdleMoneys)));
    struct Case {
        const char* what;
        engine::DateTime collectedLocal, nowLocal;
    };
    // Wall clocks read 6 h 59 min and 4 h 59 min; 5 h 59 min passed each time: 5 hours of 10.
    const Case cases[] = {
        {"spring forward", engine::DateTime(2026, 3, 29, 0, 30), engine::DateTime(2026, 3, 29, 7, 29)},
        {"fall back", engine::DateTime(2026, 10, 25, 0, 30), engine::DateTime(2026, 10, 25, 5, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SystemClock::SetFixed(berlin->ToUtc(c.collectedLocal));
        ASSERT_TRUE(idle->CollectIdleMoney(0)); // restarts the income clock
        engine::SystemClock::SetFixed(berlin->ToUtc(c.nowLocal));
        EXPECT_EQ(idle->CalculatePassiveIncome(1), 50);
    }
    engine::LocalCalendar::UseSystemZone();
}
