// The game's wheel: its shipped slices, one free spin per local day and one
// more for an advert, the prize (coins, keys, a skin, or coins for a skin
// owned already) granted with the spin it used before the wheel turns.
#include "../support/EngineFixture.h"

#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/MainMoneyHandler.h"
#include "meta/skins/ExampleSkinResourceHandler.h"
#include "meta/wheel/FortuneWheel.h"

#include "engine/calendar/LocalCalendar.h"
#include "engine/calendar/SystemClock.h"
#include "engine/calendar/SystemTimeZone.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"

class FortuneWheelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Local days of UTC+3 (no daylight saving): the day turns at 21:00 UTC.
        engine::LocalCalendar::SetZone(std::make_shared<engine::SystemTimeZone>("XYZ-3"));
        engine::SystemClock::SetFixed(now);
        Boot();
    }
    void TearDown() override {
        engine::LocalCalendar::UseSystemZone();
        engine::SystemClock::UseReal();
        EngineFixture::TearDown();
    }
    void Boot() {
        wheel = engine::SceneObject::Create("Wheel")->AddComponent<FortuneWheel>();
        wheel->wheelSliceTemplate = engine::Resources::LoadTemplate("Screens/Widgets/FortuneWheelSlice");
        wheel->Start();
        ASSERT_TRUE(wheel->IsInitialized());
    }
    void Restart() {
        StartEngine();
        engine::SystemClock::SetFixed(now);
        Boot();
    }
    const FortuneWheelSliceConfiguration& Slice(int i) { return wheel->wheelConfiguration->sliceConfigurations[size_t(i)]; }
    int32_t Coins() { return MainMoneyHandler::Instance()->Balance(); }
    int32_t Keys() { return KeysCurrencyHandler::Instance()->Balance(); }
    int Find(const std::string& type) {
        for (int i = 0; i < wheel->wheelConfiguration->slicesCount; ++i)
            if (Slice(i).prizeType == type) return i;
        ADD_FAILURE() << "no " << type << " slice";
        return 0;
    }

    engine::DateTime now{2026, 7, 14, 10, 0}; // 13:00 local
    FortuneWheel* wheel = nullptr;
};

TEST_F(FortuneWheelTest, TheShippedWheelHasEightValidSlicesWithTwoBigPrizes) {
    EXPECT_EQ(wheel->wheelConfiguration->ValidatePrizes(), "");
    EXPECT_EQ(wheel->wheelConfiguration->slicesCount, 8);
    int big = 0;
    for (const auto& s : wheel->wheelConfiguration->sliceConfigurations) big += s.exceptionalReward;
    EXPECT_EQ(big, 2);
    EXPECT_EQ(wheel->WheelSlices.size(), 8u);
}

TEST_F(FortuneWheelTest, APrizeIsGrantedWithItsSpinBeforeTheWheelTurns) {
    const int coinsSlice = Find("Main");
    const int32_t coins = Coins();
    ASSERT_TRUE(wheel->Spin(FortuneWheel::SpinKind::Free, coinsSlice));
    EXPECT_TRUE(wheel->IsSpinning());
    EXPECT_EQ(Coins(), coins + Slice(coinsSlice).amount); // at the draw, no frame run yet
    EXPECT_FALSE(wheel->CanSpinFree());
    EXPECT_FALSE(wheel->Spin(FortuneWheel::SpinKind::Free));

    // The game is gone mid-spin: the prize and the used spin are on disk.
    Restart();
    EXPECT_EQ(Coins(), coins + Slice(coinsSlice).amount);
    EXPECT_FALSE(wheel->CanSpinFree());
    EXPECT_TRUE(wheel->CanSpinForAdvert());

    const int keysSlice = Find("Key");
    const int32_t keys = Keys();
    ASSERT_TRUE(wheel->Spin(FortuneWheel::SpinKind::Advert, keysSlice));
    EXPECT_EQ(Keys(), keys + Slice(keysSlice).amount);
    EXPECT_FALSE(wheel->CanSpinForAdvert());
    EXPECT_FALSE(wheel->Spin(FortuneWheel::SpinKind::Advert));
    int stopped = 0;
    wheel->OnStopped.Add([&](const FortuneWheel::Prize& p) {
        ++stopped;
        EXPECT_EQ(p.type, "Key");
        EXPECT_EQ(p.amount, Slice(keysSlice).amount);
    });
    for (int i = 0; i < 2000 && wheel->IsSpinning(); ++i) Frames(1);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(wheel->CurrentSliceIndex, keysSlice);
    EXPECT_EQ(Keys(), keys + Slice(keysSlice).amount); // the stop grants nothing more
}

TEST_F(FortuneWheelTest, TheFreeSpinComesBackAtLocalMidnight) {
    ASSERT_TRUE(wheel->Spin(FortuneWheel::SpinKind::Free));
    ASSERT_TRUE(wheel->CanSpinForAdvert());
    now = engine::DateTime(2026, 7, 14, 20, 59, 59); // 23:59:59 local
    engine::SystemClock::SetFixed(now);
    EXPECT_FALSE(wheel->CanSpinFree());
    now = engine::DateTime(2026, 7, 14, 21, 0); // midnight local, still the 14th in UTC
    engine::SystemClock::SetFixed(now);
    EXPECT_TRUE(wheel->CanSpinFree());
    EXPECT_FALSE(wheel->CanSpinForAdvert()); // the advert spin follows the day's free one

    for (int i = 0; i < 2000 && wheel->IsSpinning(); ++i) Frames(1);
    ASSERT_TRUE(wheel->Spin(FortuneWheel::SpinKind::Free));
    now = engine::DateTime(2026, 7, 13, 12, 0); // the clock set back a day
    engine::SystemClock::SetFixed(now);
    EXPECT_FALSE(wheel->CanSpinFree());
    EXPECT_FALSE(wheel->CanSpinForAdvert());
}

TEST_F(FortuneWheelTest, TheSkinSliceGivesTheSkinOnceThenCoins) {
    const int skinSlice = Find("Skin");
    ISkinReward* skin = ExampleSkinResourceHandler::Instance()->FindSkin(Slice(skinSlice).skinId);
    ASSERT_TRUE(skin);
    ASSERT_EQ(skin->CurrentSkinState(), SkinState::Locked);
    const int32_t coins = Coins();
    ASSERT_TRUE(wheel->Spin(FortuneWheel::SpinKind::Free, skinSlice));
    EXPECT_NE(skin->CurrentSkinState(), SkinState::Locked);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(wheel->LastPrize().type, "Skin");

    for (int i = 0; i < 2000 && wheel->IsSpinning(); ++i) Frames(1);
    ASSERT_TRUE(wheel->Spin(FortuneWheel::SpinKind::Advert, skinSlice));
    EXPECT_EQ(Coins(), coins + Slice(skinSlice).ownedSkinCoins);
    EXPECT_EQ(wheel->LastPrize().type, "Main");
}
