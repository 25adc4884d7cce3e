// The shop: buying, advert skins, the random unlock and its price, and
// leaving in the middle of things.
#include "ShopTestKit.h"

#include "meta/shop/ShopButtonInfoPanelBase.h"
#include "meta/shop/SkinPurchase.h"

#include "engine/log/Log.h"

ENGINE_REGISTER(AnsweredAdverts)

namespace {

class ShopTest : public ShopFixture {};

TEST_F(ShopTest, EveryButtonShowsItsSkinsStateAndPrice) {
    EXPECT_EQ(Button("brawler")->InfoPanel()->ShownText(), "Brawler"); // worn
    EXPECT_TRUE(Button("brawler")->IsActive());
    EXPECT_EQ(Button("knight")->InfoPanel()->PanelType(), TextPanelTypes::PriceMainCurrency);
    EXPECT_EQ(Button("knight")->InfoPanel()->ShownText(), "400");
    EXPECT_EQ(Button("robot")->InfoPanel()->PanelType(), TextPanelTypes::PricePremiumCurrency);
    EXPECT_EQ(Button("cowboy")->InfoPanel()->ShownText(), "0/3");
    EXPECT_EQ(Button("pirate")->InfoPanel()->ShownText(), "Level 10");
    // Locked and opened buttons together make up the whole section, so adding or removing a shop
    // skin there changes this 13.
    EXPECT_EQ(section->LockedButtonsCount() + section->OpenedButtonsCount(), 13);
}

TEST_F(ShopTest, ACoinSkinAboveTheBalanceIsNotBoughtAndWithEnoughCoinsItIsOwnedAndWorn) {
    int finished = 0;
    section->OnItemFinishUnlock.Add([&] { ++finished; });
    // One coin short of the knight's price of 400, the closest balance that must still be refused.
    SetCoins(399);
    Button("knight")->MakeActionWithButton();
    EXPECT_EQ(Button("knight")->Skin()->CurrentSkinState(), SkinState::Locked);
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 399);
    EXPECT_EQ(finished, 0);
    SetCoins(450);
    // The same press now goes through: 450 - 400 leaves 50, and the skin ends up Used rather than
    // merely Unlocked, because buying in the shop also wears it.
    Button("knight")->MakeActionWithButton();
    EXPECT_EQ(Button("knight")->Skin()->CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 50);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Button("knight")->IsActive());
    EXPECT_FALSE(Button("brawler")->IsActive());
    // Both halves of the purchase are on disk.
    StartEngine();
    // The handlers are enough to read the save back, so Boot is not called and the old shop
    // pointers are not used after the restart.
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 50);
    EXPECT_EQ(ExampleSkinResourceHandler::Instance()->UsedSkin(), "knight");
}

TEST_F(ShopTest, AnAdvertSkinCountsEachWatchedAdvertAndARefusedOneChangesNothing) {
    ShopButtonBase* cowboy = Button("cowboy");
    for (const char* expected : {"1/3", "2/3"}) {
        cowboy->MakeActionWithButton();
        // The screen is blocked for as long as the advert is unanswered; either answer, watched or
        // refused, has to take the block off again.
        EXPECT_EQ(screens->BlockCount(), 1);
        adverts->Answer(true);
        EXPECT_EQ(screens->BlockCount(), 0);
        EXPECT_EQ(cowboy->InfoPanel()->ShownText(), expected);
    }
    cowboy->MakeActionWithButton();
    adverts->Answer(false);
    EXPECT_EQ(cowboy->InfoPanel()->ShownText(), "2/3");
    EXPECT_EQ(screens->BlockCount(), 0);
    // The refused advert left the count at 2, so this one is the third that counts and the skin
    // goes straight to Used.
    cowboy->MakeActionWithButton();
    adverts->Answer(true);
    EXPECT_EQ(cowboy->Skin()->CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(adverts->placements.back(), "ad_skin_increase_progress");
}

TEST_F(ShopTest, AnAdvertThatEndsAfterTheShopWasHiddenStillCounts) {
    ShopButtonBase* cowboy = Button("cowboy");
    cowboy->MakeActionWithButton();
    shop->Hide(nullptr);
    adverts->Answer(true);
    // The count is read from the skin itself rather than from a button's text, since the shop is
    // hidden when the answer comes.
    EXPECT_EQ(cowboy->Skin()->GetSkinProgressInfo(SkinGetType::Ads).Value, 1);
    EXPECT_EQ(screens->BlockCount(), 0);
}

TEST_F(ShopTest, TheRandomUnlockPaysOwnsAtOnceAndItsPriceRisesAndSurvivesARestart) {
    // The price starts at 250 and rises by 150 with each unlock: 1000 - 250 = 750, then 750 - 400
    // = 350, and the third would cost 550.
    SetCoins(1000);
    EXPECT_EQ(random->OpenedCount(), 0);
    const int lockedBefore = section->LockedButtonsCount();
    ASSERT_TRUE(random->Click());
    // Paid and owned before the search has shown anything.
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 750);
    EXPECT_EQ(section->LockedButtonsCount(), lockedBefore - 1);
    EXPECT_TRUE(section->IsSearching());
    EXPECT_EQ(screens->BlockCount(), 1);
    // Long enough for the search to land. OpenedCount is read only after this wait, while the
    // payment and the ownership are checked before it.
    Seconds(5);
    EXPECT_FALSE(section->IsSearching());
    EXPECT_EQ(screens->BlockCount(), 0);
    EXPECT_EQ(random->OpenedCount(), 1);
    ASSERT_TRUE(random->Click());
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 750 - 400);
    Seconds(5);
    StartEngine();
    Boot();
    EXPECT_EQ(random->OpenedCount(), 2);
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 350);
    EXPECT_EQ(section->LockedButtonsCount(), lockedBefore - 2);
    SetCoins(549);
    // The balance was changed behind the button's back, so it is refreshed before its state is
    // read; 549 is one coin short.
    random->Refresh();
    EXPECT_FALSE(random->IsInteractable()); // the third costs 550
    EXPECT_FALSE(random->Click());
}

TEST_F(ShopTest, HidingTheShopMidSearchKeepsTheSkinWearsItAndUnblocks) {
    SetCoins(1000);
    ASSERT_TRUE(random->Click());
    // Twelve frames, so the search has begun but not landed when the shop is hidden.
    Seconds(0.2f);
    ASSERT_TRUE(section->IsSearching());
    // The skin is picked at random, but a purchase is added at the end of the owned list at the
    // click itself, so the last id tells which skin the search must finish on.
    const auto owned = ExampleSkinResourceHandler::Instance()->PurchasedSkins();
    shop->Hide(nullptr);
    EXPECT_FALSE(section->IsSearching());
    EXPECT_EQ(screens->BlockCount(), 0);
    // Hiding does at once what the end of the search would have done: the bought skin is worn
    // without waiting for the remaining steps.
    EXPECT_EQ(ExampleSkinResourceHandler::Instance()->UsedSkin(), owned.back());
    Seconds(5); // nothing left to run
    EXPECT_EQ(screens->BlockCount(), 0);
}

TEST_F(ShopTest, SearchesOfOneLockedSkinOrNoStepsEndAtOnce) {
    // Collecting everything else leaves ninja as the only candidate, which makes the random choice
    // predictable.
    for (const auto& reward : ExampleSkinResourceHandler::Instance()->AvailableSkins())
        if (reward->Id() != "ninja") reward->Collect();
    SetCoins(1000);
    ASSERT_TRUE(random->Click());
    // No frame has run since the click, so with a single candidate the whole search, the wearing
    // and the unblocking must finish inside Click.
    EXPECT_FALSE(section->IsSearching());
    EXPECT_EQ(screens->BlockCount(), 0);
    EXPECT_EQ(ExampleSkinResourceHandler::Instance()->UsedSkin(), "ninja");
    EXPECT_FALSE(random->Click()); // nothing locked: nothing paid
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 750);
}

TEST_F(ShopTest, AZeroSearchCountStillLandsAndUnblocks) {
    // Must be set before the click, which starts the search. With no steps to wait for, landing
    // has to happen within Click as well, or the block would stay on.
    section->_searchRandomButtonInfo.SearchesCount = 0;
    SetCoins(1000);
    ASSERT_TRUE(random->Click());
    EXPECT_FALSE(section->IsSearching());
    EXPECT_EQ(screens->BlockCount(), 0);
}

TEST_F(ShopTest, TheSearchWaitsGrowByTheDelta) {
    section->_searchRandomButtonInfo = {4, 0.1f, 0.05f}; // 0.1 + 0.15 + 0.2 + 0.25 = 0.7 s
    SetCoins(1000);
    ASSERT_TRUE(random->Click());
    // 39 frames, just short of the 42 that 0.7 s takes; the 6 frames that follow bring it to 45,
    // past the end. Equal waits of 0.1 s would have finished after 24 frames and failed the first
    // check.
    Seconds(0.65f);
    EXPECT_TRUE(section->IsSearching());
    Seconds(0.1f);
    EXPECT_FALSE(section->IsSearching());
}

TEST_F(ShopTest, AScreenWithoutSectionsIsAnErrorNotACrash) {
    engine::LogCapture log;
    // SetUp left the shop shown, so it is hidden first to make the later Show go through opening
    // again, this time with no sections.
    shop->Hide(nullptr);
    shop->_sections.clear();
    shop->Show();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_sections is empty"));
    // Nothing is expected of this call except that it returns with an empty list, where wrapping
    // the index has no size to wrap by.
    shop->SelectSection(3);
}

TEST_F(ShopTest, SelectSectionWrapsAround) {
    // One step before the first section gives the last, and an index equal to the size gives the
    // first.
    shop->SelectSection(-1);
    EXPECT_EQ(shop->CurrentSectionIndex(), static_cast<int>(shop->_sections.size()) - 1);
    shop->SelectSection(static_cast<int>(shop->_sections.size()));
    EXPECT_EQ(shop->CurrentSectionIndex(), 0);
}

} // namespace
