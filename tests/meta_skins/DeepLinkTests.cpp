// Deep links: a skin link grants once, wears the skin, and its flag and the
// skin are in one save; other values do nothing.
#include "SkinsTestKit.h"

#include "services/analytics/AttributionAnalytics.h"
#include "services/deeplinks/DeepLinkHandler.h"
#include "services/deeplinks/ResourceDeepLinkImplementation.h"

#include "engine/data/Resources.h"

namespace {

// A granted link leaves a boolean in the skins' own save file, under the link's value plus
// "_deeplink_collected". Collected() looks that key up in the save store and reads false when it
// is absent, so the tests check the stored flag and not the handler's word.
class DeepLinkTest : public SkinsFixture {
protected:
    DeepLinkHandler* Links() { return DeepLinkHandler::Instance(); }
    bool Collected() const {
        return engine::SaveStore::Load("astronaut_launch_deeplink_collected", false, ExampleSkinResourceHandler::SaveFilePath);
    }
};

TEST_F(DeepLinkTest, TheSameLinkTwiceGrantsOnceAndWearsTheSkin) {
    auto* skins = ExampleSkinResourceHandler::Instance();
    int changes = 0;
    skins->OnChangeUsedSkin.Add([&](ISkinReward*) { ++changes; });
    ASSERT_TRUE(Links()->HandleDeepLink("astronaut_launch"));
    EXPECT_EQ(skins->UsedSkin(), "astronaut");
    EXPECT_TRUE(Collected());
    EXPECT_EQ(StoredUsed(), "astronaut");
    // Taken off again, the second application neither grants nor wears.
    skins->ResetToDefault(true);
    // Zeroed after ResetToDefault(), so that only a change made by the second link is counted.
    changes = 0;
    // True means that the value is a known link, not that something was granted: the repeat
    // returns true and changes nothing.
    EXPECT_TRUE(Links()->HandleDeepLink("astronaut_launch"));
    EXPECT_EQ(skins->UsedSkin(), "brawler");
    EXPECT_EQ(changes, 0);
    // ...and so after a restart.
    StartEngine();
    // Both instances are fetched anew, since `skins` was obtained before the engine restarted.
    // Only the stored flag can tell this run that the link was already used.
    EXPECT_TRUE(DeepLinkHandler::Instance()->HandleDeepLink("astronaut_launch"));
    EXPECT_EQ(ExampleSkinResourceHandler::Instance()->UsedSkin(), "brawler");
    EXPECT_TRUE(ExampleSkinResourceHandler::Instance()->HasResource(SkinValue("astronaut")));
}

TEST_F(DeepLinkTest, ValuesAreMatchedExactlyAndNeverBecomeKeys) {
    auto* skins = ExampleSkinResourceHandler::Instance();
    const auto ownedBefore = skins->PurchasedSkins();
    for (const char* value : {"", "Astronaut_launch", "astronaut_launch ", "astronaut", "../astronaut_launch",
                              "astronaut_launch/../x"})
        EXPECT_FALSE(Links()->HandleDeepLink(value)) << value;
    EXPECT_EQ(skins->PurchasedSkins(), ownedBefore);
    // The flag's key contains "deeplink", so finding no such key shows that no refused value was
    // written as a flag, under its own name or another.
    for (const std::string& key : engine::SaveStore::Keys(ExampleSkinResourceHandler::SaveFilePath))
        EXPECT_EQ(key.find("deeplink"), std::string::npos) << key;
}

TEST_F(DeepLinkTest, TheAttributionSdksLinksAndDesktopAddressesReachTheHandler) {
    Links();
    // The test does not call HandleDeepLink here, so the skin can come only through this event.
    AttributionAnalytics::OnDeepLinkFetch.Invoke("astronaut_launch");
    EXPECT_TRUE(ExampleSkinResourceHandler::Instance()->HasResource(SkinValue("astronaut")));
    // The game's scheme and the closing slash are cut off; a bare value and an address with
    // another scheme come back unchanged.
    EXPECT_EQ(DeepLinkHandler::ValueOfDesktopLink("ragdollduel://astronaut_launch/"), "astronaut_launch");
    EXPECT_EQ(DeepLinkHandler::ValueOfDesktopLink("astronaut_launch"), "astronaut_launch");
    EXPECT_EQ(DeepLinkHandler::ValueOfDesktopLink("other://astronaut_launch"), "other://astronaut_launch");
}

} // namespace
