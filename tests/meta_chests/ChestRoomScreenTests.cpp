// The shipped chest room popup on a headless game: taps on its chests.
#include "ChestTestKit.h"

#include "meta/chests/ChestRoomElement3d.h"
#include "meta/chests/ExampleChestRoomScreen.h"
#include "ui/screens/ScreensManager.h"

#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/ui/Button.h"

namespace {

// Taps the chests of the real popup and checks what the taps do to the keys, the coins and the
// visit. SetUp builds the screens manager, the popup from its template and a ChestRoomManager with
// coin prizes, then leaves the popup hidden. Open shows it as the game does, and TapChest clicks a
// chest's button. Prizes are granted at the tap while the lid animation runs on later frames, so
// the tests step frames by hand and compare balances before and after them.
class ChestRoomScreenTest : public ChestFixture {
protected:
    void SetUp() override {
        ChestFixture::SetUp();
        auto* o = engine::SceneObject::Create("ScreensManager");
        // The template is assigned while the object is inactive, so it is in place when the
        // manager is activated.
        o->SetActive(false);
        o->AddComponent<ScreensManager>()->uiBlockerTemplate = engine::Resources::LoadTemplate("Screens/UiBlocker");
        o->SetActive(true);
        auto tmpl = engine::Resources::LoadTemplate("Screens/ExampleChestRoomScreen");
        ASSERT_TRUE(tmpl);
        room = engine::Instantiate(*tmpl)->GetComponent<ExampleChestRoomScreen>();
        ASSERT_TRUE(room);
        ASSERT_EQ(room->_chestRoomElements.size(), 9u);
        manager = Manager(Settings());
        room->Create();
        room->Hide(nullptr);
        // The hide callback is invoked by hand because SetUp runs no frames.
        room->InvokeHideCallback();
    }
    bool Open() {
        ScreensManager::Instance()->ShowPopup(room);
        // ShowPopup's own outcome is not used: the room counts as open only if it is active and
        // not already on its way out.
        return room->IsActive() && !room->IsHiding();
    }
    static bool TapChest(ChestRoomElementBase* chest) { return chest->_button->Click(); }
    ExampleChestRoomScreen* room = nullptr;
    ChestRoomManager* manager = nullptr;
};

TEST_F(ChestRoomScreenTest, WithoutKeysTheRoomDoesNotOpen) {
    SetKeys(0);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(room->IsVisitOpen());
    // A refused popup must not stay in the list of shown popups either.
    const auto& shown = ScreensManager::Instance()->ShowedPopups();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), room), shown.end());
    EXPECT_EQ(Keys(), 0);
}

TEST_F(ChestRoomScreenTest, ClosingRightAfterTheLastTapStillGrants) {
    SetKeys(3);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Keys(), 0);
    Seconds(1);
    const int before = CoinsBalance();
    for (int i = 0; i < 3; ++i) {
        ChestRoomElementBase* chest = room->_chestRoomElements[static_cast<size_t>(i)];
        const int was = CoinsBalance();
        ASSERT_TRUE(TapChest(chest));
        EXPECT_TRUE(chest->IsOpened());
        EXPECT_GT(CoinsBalance(), was) << "granted at the tap, before the lid opens";
        EXPECT_EQ(chest->ShownReward(), nullptr) << "the prize shows only once the lid is up";
        EXPECT_FALSE(TapChest(chest)) << "an opened chest takes no more taps";
    }
    EXPECT_GT(CoinsBalance(), before);
    const int afterTaps = CoinsBalance();
    // The click's result is ignored: the room has nine chests but three openings, so only the
    // chest's state and the balance count.
    TapChest(room->_chestRoomElements[3]);
    EXPECT_FALSE(room->_chestRoomElements[3]->IsOpened()) << "no openings left: a fourth chest does nothing";
    EXPECT_EQ(CoinsBalance(), afterTaps);
    ScreensManager::Instance()->HidePopup(room); // closed at once, mid-animation
    // Two seconds of frames let anything still pending from the taps run, so a late second grant
    // would show in the balance.
    Seconds(2);
    EXPECT_EQ(CoinsBalance(), afterTaps);
    EXPECT_FALSE(manager->IsVisitOpen());
}

} // namespace
