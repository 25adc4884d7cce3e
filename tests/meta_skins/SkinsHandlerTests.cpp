// The skins family: owning, wearing, progress, the progress skin, and the
// save written through at every change.
#include "SkinsTestKit.h"

#include "engine/log/Log.h"

namespace {

// SetUp makes only the skins, so a test can give the handler other lists or subscribe to it first.
// The fixture holds the skins, so the same objects are handed to the new handler after a restart.
class SkinsHandlerTest : public SkinsFixture {
protected:
    void SetUp() override {
        SkinsFixture::SetUp();
        first = Skin("first");
        second = Skin("second");
        coins = Skin("coins", {{SkinGetType::MainCurrency, 300}});
        // The number is how much of that type is needed: three adverts here, 300 coins above.
        ads = Skin("ads", {{SkinGetType::Ads, 3}});
        pa = Skin("pa", {{SkinGetType::PercentProgress, 100}});
        pb = Skin("pb", {{SkinGetType::PercentProgress, 100}});
    }
    // Called again after StartEngine it makes a new handler with the same lists, which then takes
    // its state from the save.
    ExampleSkinResourceHandler* Start() {
        return Family({first, second}, {first, second, coins, ads, pa, pb}, {pa, pb});
    }
    std::shared_ptr<ExampleSkinReward> first, second, coins, ads, pa, pb;
};

TEST_F(SkinsHandlerTest, AFreshInstallOwnsBothDefaultsWearsTheFirstAndTheChoiceSurvivesARestart) {
    // The handler raises its event from inside Initialize; count through a
    // subscription made as early as a game object could.
    auto* object = engine::SceneObject::Create("ExampleSkinResourceHandler");
    auto* handler = object->AddComponent<ExampleSkinResourceHandler>();
    handler->_defaultSkins = {first, second};
    handler->_availableSkins = {first, second, coins};
    std::vector<std::string> worn;
    handler->OnChangeUsedSkin.Add([&](ISkinReward* skin) { worn.push_back(skin ? skin->SkinId() : "none"); });
    // The first Instance call is what initialises the handler, so the lists and the subscription
    // must be in place before it.
    ASSERT_EQ(ExampleSkinResourceHandler::Instance(), handler);
    // Exactly one event: both defaults become owned, but only the first in the list is worn.
    EXPECT_EQ(worn, (std::vector<std::string>{"first"}));
    EXPECT_EQ(first->CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(second->CurrentSkinState(), SkinState::Unlocked);
    EXPECT_EQ(coins->CurrentSkinState(), SkinState::Locked);
    EXPECT_TRUE(first->IsDefault());
    EXPECT_EQ(StoredOwned(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(StoredUsed(), "first");

    // Wearing another (not a default) survives the restart, written at once.
    handler->AddResource(SkinValue("coins"));
    // AddResource above made the skin owned; wearing it is this separate step, and StoredUsed
    // reads the disk right after it, before any restart.
    coins->Use(true);
    EXPECT_EQ(StoredUsed(), "coins");
    StartEngine();
    auto* again = Family({first, second}, {first, second, coins});
    EXPECT_EQ(again->UsedSkin(), "coins");
    // The restarted handler was given the same skin objects, so the stored id must lead back to
    // this very pointer.
    EXPECT_EQ(again->UsedSkinReward(), coins.get());
    EXPECT_EQ(coins->CurrentSkinState(), SkinState::Used);
}

TEST_F(SkinsHandlerTest, WearingTheWornSkinRaisesNothing) {
    auto* handler = Start();
    int changes = 0;
    handler->OnChangeUsedSkin.Add([&](ISkinReward*) { ++changes; });
    // A fresh family already wears the first default, so this call changes nothing and must stay
    // silent.
    first->Use(true);
    EXPECT_EQ(changes, 0);
    second->Use(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(second->IsUsed());
    // The second skin is in the default list too, yet this is false: only the first entry counts
    // as the default skin here.
    EXPECT_FALSE(handler->IsUseDefaultSkin());
}

TEST_F(SkinsHandlerTest, ProgressOfATypeAddsUpAndAnotherTypeGoesBesideIt) {
    auto* handler = Start();
    handler->AddResource(SkinValue(1, SkinGetType::Ads).WithId("ads"));
    handler->AddResource(SkinValue(1, SkinGetType::Ads).WithId("ads"));
    handler->AddResource(SkinValue(1, SkinGetType::Level).WithId("ads"));
    // Refers to the running handler's data, so it is not used after the restart below, where the
    // progress is looked up again.
    const auto& stored = handler->Data().ProgressSkins.at("ads");
    ASSERT_EQ(stored.size(), 2u);
    // Two adverts of one each merge into a single entry of 2, and the Level progress gets an entry
    // of its own after it.
    EXPECT_EQ(stored[0], (SkinProgressInfo{SkinGetType::Ads, 2}));
    EXPECT_EQ(stored[1], (SkinProgressInfo{SkinGetType::Level, 1}));
    EXPECT_EQ(ads->CurrentSkinState(), SkinState::Locked); // progress alone never owns
    // Written through: a restart reads the same.
    StartEngine();
    auto* again = Start();
    EXPECT_EQ(again->Data().ProgressSkins.at("ads")[0].Value, 2);
}

TEST_F(SkinsHandlerTest, AnAdvertSkinIsOwnedOnTheThirdAdvert) {
    Start();
    for (int watched = 1; watched <= 3; ++watched) {
        EXPECT_EQ(ads->CurrentSkinState(), SkinState::Locked);
        ads->Collect(SkinValue(1, SkinGetType::Ads), true);
        // The count reads 1, then 2, then 0: once the third advert makes the skin owned, its
        // progress is gone.
        EXPECT_EQ(ads->GetSkinProgressInfo(SkinGetType::Ads).Value, watched == 3 ? 0 : watched);
    }
    // Unlocked and not Used: collecting at this level owns the skin without wearing it.
    EXPECT_EQ(ads->CurrentSkinState(), SkinState::Unlocked);
    EXPECT_EQ(StoredOwned().back(), "ads");
}

TEST_F(SkinsHandlerTest, CollectingTheProgressSkinPicksAnotherAndDropsItsProgress) {
    auto* handler = Start();
    ISkinReward* current = handler->GetProgressSkin();
    ASSERT_TRUE(current);
    // Either progress skin may be the current one, so the test works out the other instead of
    // expecting a fixed id.
    ISkinReward* other = current == pa.get() ? static_cast<ISkinReward*>(pb.get()) : pa.get();
    // 40 of the 100 needed leaves the skin locked but gives it stored progress, so the check that
    // collecting drops it has something to find.
    current->Collect(SkinValue(40, SkinGetType::PercentProgress), false);
    current->Collect();
    EXPECT_EQ(handler->LastProgressRewardId(), other->SkinId());
    EXPECT_EQ(handler->Data().ProgressSkins.count(current->SkinId()), 0u);
    // With the only one left also the current one, a refresh keeps it; with none, nothing.
    EXPECT_EQ(handler->RefreshProgressSkin(), other);
    other->Collect();
    // With both collected there is no candidate left, and the stored id is cleared as well, so it
    // does not go on naming an owned skin.
    EXPECT_EQ(handler->RefreshProgressSkin(), nullptr);
    EXPECT_EQ(handler->LastProgressRewardId(), "");
}

TEST_F(SkinsHandlerTest, AStoredProgressSkinThatIsOwnedOrNoLongerListedIsReplaced) {
    auto* handler = Start();
    // An id that matches no listed skin, as after a skin is taken out of the game. The pick must
    // come from the list instead.
    handler->SetLastProgressRewardId("gone");
    ISkinReward* pick = handler->GetProgressSkin();
    ASSERT_TRUE(pick == pa.get() || pick == pb.get());
    // Owned some other way (the shop) while it stayed the stored pick.
    handler->AddResource(SkinValue(pick->SkinId()));
    // The stored pick is checked again on each request, so a skin owned in the meantime is passed
    // over; with two progress skins that leaves just the other.
    ISkinReward* next = handler->GetProgressSkin();
    ASSERT_TRUE(next);
    EXPECT_NE(next, pick);
    EXPECT_EQ(next->CurrentSkinState(), SkinState::Locked);
}

TEST_F(SkinsHandlerTest, EmptyListsAreErrorsNotCrashes) {
    // Made before the family, because the errors about the lists are logged while the handler
    // initialises.
    engine::LogCapture log;
    auto* handler = Family({}, {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_defaultSkins is empty"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_availableSkins is empty"));
    EXPECT_EQ(handler->DefaultSkin(), nullptr);
    EXPECT_EQ(handler->UsedSkinReward(), nullptr);
    // This call and the next have nothing to work on and no expectation of their own; they pass by
    // returning.
    handler->ResetToDefault(true);
    handler->UnlockRandom();
    EXPECT_EQ(handler->GetProgressSkin(), nullptr);
    // An explicit empty list, unlike the helper's default of one None entry, so GetInfo has to
    // fall back to type None and log it.
    auto none = Skin("none", {});
    EXPECT_EQ(none->GetInfo().Type, SkinGetType::None);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_skinGetInfos is empty"));
}

TEST_F(SkinsHandlerTest, LevelSkinsAreOwnedOnceTheirLevelIsReached) {
    auto level = Skin("level", {{SkinGetType::Level, 10}});
    auto* handler = Family({first}, {first, level, coins});
    // One below the needed 10 must not unlock; reaching exactly 10 does, without going over.
    handler->CollectReached(SkinGetType::Level, 9);
    EXPECT_EQ(level->CurrentSkinState(), SkinState::Locked);
    handler->CollectReached(SkinGetType::Level, 10);
    EXPECT_EQ(level->CurrentSkinState(), SkinState::Unlocked);
    EXPECT_EQ(coins->CurrentSkinState(), SkinState::Locked);
}

TEST_F(SkinsHandlerTest, UnlockRandomOwnsOneNotOwnedSkinUntilAllAreOwned) {
    auto* handler = Start();
    // Six skins are listed and the two defaults are owned from the start, so four calls use up the
    // rest.
    for (int i = 0; i < 4; ++i) handler->UnlockRandom();
    EXPECT_TRUE(handler->NotPurchasedSkins().empty());
    // A fifth call finds nothing to unlock; the count of 6 after it shows that no skin was added
    // twice.
    handler->UnlockRandom();
    EXPECT_EQ(handler->PurchasedSkins().size(), 6u);
}

} // namespace
