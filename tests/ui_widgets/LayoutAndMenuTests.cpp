// Layout aids (the safe area, the size fitter that follows another
// rectangle) and the menu's tab bar.
#include "../support/EngineFixture.h"

#include "core/states/ChangeGameStateButton.h"
#include "core/states/GameStateManager.h"
#include "ui/widgets/CustomContentSizeFitter.h"
#include "ui/widgets/MenuPanelButton.h"
#include "ui/widgets/MenuPanelPopupBase.h"
#include "ui/widgets/SafeAreaController.h"
#include "ui/widgets/SwitchableUiImage.h"
#include "ui/widgets/SwitchableUiImageElement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiImage.h"

using engine::SceneObject;

namespace {
// Checks that anchors are clamped into the safe area, that a size fitter follows another
// rectangle, and that the menu's tabs follow the game state. Each fixture builds a small scene in
// code and sets the components' fields directly. FitterTest extends LayoutTest, so it also gets
// the inset cleanup. A layout change is marked first and takes effect in a later frame, so the
// fitter tests call Frames() before they read a size. The menu tests tap real buttons and read the
// selection back, so a tap passes through the shared GameStateManager on its way to the panel.
class LayoutTest : public EngineFixture {
protected:
    // The insets are static and would leak into the next test, so they are cleared before the
    // engine goes down.
    void TearDown() override {
        engine::SafeArea::Reset();
        EngineFixture::TearDown();
    }
};

// Compares each axis on its own with an absolute tolerance of 1e-4. EXPECT rather than ASSERT lets
// a wrong x and a wrong y both show up in one run.
void ExpectNear(glm::vec2 got, glm::vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}
} // namespace

TEST_F(LayoutTest, SafeAreaControllerClampsAnchorsIntoTheSymmetricAreaPerAxis) {
    // A 1000 x 2000 phone with a notch on top (100) and a bar at the bottom (60),
    // a rounded corner on the right (40): symmetric insets are 40 and 100.
    engine::Screen::SetSize(1000, 2000);
    // The order is left, right, top, bottom. The larger inset of each pair counts for both sides:
    // 40 / 1000 = 0.04 across and 100 / 2000 = 0.05 down, so the allowed anchors run from 0.04 to
    // 0.96 and from 0.05 to 0.95.
    engine::SafeArea::SetInsets(0, 40, 100, 60);
    struct Case {
        SafeAreaType type;
        glm::vec2 anchorMin, anchorMax;
        glm::vec2 wantMin, wantMax;
    };
    // None expects the same clamping on both axes as Default, while Horizontal and Vertical leave
    // the other axis at 0 to 1. The badge has both anchors at y = 1, and both must move to 0.95 so
    // that it stays a point.
    const Case cases[] = {
        {SafeAreaType::Default, {0, 0}, {1, 1}, {0.04f, 0.05f}, {0.96f, 0.95f}},
        {SafeAreaType::None, {0, 0}, {1, 1}, {0.04f, 0.05f}, {0.96f, 0.95f}},
        {SafeAreaType::Horizontal, {0, 0}, {1, 1}, {0.04f, 0}, {0.96f, 1}},
        {SafeAreaType::Vertical, {0, 0}, {1, 1}, {0, 0.05f}, {1, 0.95f}},
        {SafeAreaType::Default, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.95f}, {0.5f, 0.95f}}, // a top-centre badge
        {SafeAreaType::Default, {0.2f, 0.3f}, {0.8f, 0.7f}, {0.2f, 0.3f}, {0.8f, 0.7f}}, // already inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* rect = engine::RectTransform::Create("Panel");
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->GetSceneObject()->SetActive(false); // it fits itself once, when it wakes
        auto* controller = rect->GetSceneObject()->AddComponent<SafeAreaController>();
        // The type has to be set before the object is activated, because the only fit happens on
        // waking. A later change would leave the anchors of the default type.
        controller->safeAreaType = c.type;
        rect->GetSceneObject()->SetActive(true);
        ExpectNear(rect->GetAnchorMin(), c.wantMin, "min");
        ExpectNear(rect->GetAnchorMax(), c.wantMax, "max");
    }
    // TearDown resets the insets but not the screen size, so the size is put back here for the
    // tests that follow.
    engine::Screen::SetSize(1280, 720);
}

namespace {
// Puts two siblings under one canvas: a label whose LayoutElement supplies the sizes, and a bubble
// that a fitter resizes to match it.
class FitterTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // Marked layouts are rebuilt in the UI pass of a frame, over canvases.
        auto* root = engine::RectTransform::Create("Canvas");
        root->GetSceneObject()->AddComponent<engine::Canvas>();
        label = engine::RectTransform::Create("Label", root);
        content = label->GetSceneObject()->AddComponent<engine::LayoutElement>();
        // The four sizes all differ, so a wrong result shows which one was read: 80 or 120 for the
        // width, 20 or 30 for the height.
        content->SetMinWidth(80);
        content->SetMinHeight(20);
        content->SetPreferredWidth(120);
        content->SetPreferredHeight(30);
        bubble = engine::RectTransform::Create("Bubble", root);
        // An unconstrained axis must keep this 50, a value that no source size plus padding gives.
        bubble->SetSizeDelta(glm::vec2(50, 50));
    }
    // Adds a fitter without a source or fit modes; each test sets what it needs. The padding is a
    // total for the axis, not per side: a preferred width of 120 becomes 130, not 140.
    CustomContentSizeFitter* AddFitter(engine::RectTransform* on) {
        auto* f = on->GetSceneObject()->AddComponent<CustomContentSizeFitter>();
        f->_horizontalPadding = 10;
        f->_verticalPadding = 6;
        return f;
    }
    engine::RectTransform* label = nullptr;
    engine::LayoutElement* content = nullptr;
    engine::RectTransform* bubble = nullptr;
};
} // namespace

TEST_F(FitterTest, SizesItsRectangleFromTheSourcesLayoutSizesPlusPadding) {
    using M = engine::FitMode;
    struct Case {
        M horizontal, vertical;
        glm::vec2 want;
    };
    // Preferred gives 120 + 10 = 130 by 30 + 6 = 36. Minimum gives 80 + 10 = 90 across or 20 + 6 =
    // 26 down, and the unconstrained axis stays at 50.
    const Case cases[] = {
        {M::PreferredSize, M::PreferredSize, {130, 36}},
        {M::MinSize, M::Unconstrained, {90, 50}},
        {M::Unconstrained, M::MinSize, {50, 26}},
        {M::Unconstrained, M::Unconstrained, {50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.horizontal) * 10 + static_cast<int>(c.vertical));
        // The case before has resized the bubble. Without this reset an unconstrained axis would
        // show the old result, such as 36, instead of 50.
        bubble->SetSizeDelta(glm::vec2(50, 50));
        CustomContentSizeFitter* f = AddFitter(bubble);
        f->_sourceRect = label;
        f->SetHorizontalFit(c.horizontal);
        f->SetVerticalFit(c.vertical);
        Frames(1);
        ExpectNear(bubble->GetSize(), c.want, "size");
        // Fitters pile up on the same bubble, one per case. The finished one is switched off so
        // that it cannot compete with the next over the size.
        f->SetEnabled(false);
        Frames(1);
    }
}

// Covers a source that changes behind the fitter's back, and a fitter that has no source at all.
TEST_F(FitterTest, FollowsItsSourceWhenItsScreenShowsAndSizesItselfWithoutOne) {
    CustomContentSizeFitter* f = AddFitter(bubble);
    f->_sourceRect = label;
    f->SetHorizontalFit(engine::FitMode::PreferredSize);
    Frames(1);
    EXPECT_NEAR(bubble->GetSize().x, 130, 1e-4f);
    content->SetPreferredWidth(200); // the label got a longer text, off the fitter's layout
    // Showing is what makes the fitter read its source again: 200 + 10 = 210. The refit comes at
    // the end of that frame, so the test runs a second one before it looks.
    f->Show();
    Frames(2);
    EXPECT_NEAR(bubble->GetSize().x, 210, 1e-4f) << "not refitted at the end of the frame its screen showed";

    // No source: the fitter reads its own object's sizes.
    CustomContentSizeFitter* own = AddFitter(label);
    // _sourceRect is left unset, so the label's own LayoutElement counts: minimum height 20 + 6 =
    // 26.
    own->SetVerticalFit(engine::FitMode::MinSize);
    Frames(1);
    EXPECT_NEAR(label->GetSize().y, 26, 1e-4f);
}

namespace {
// Builds a panel with three tabs, one each for Shop, Guns and LevelsScreen. GameState::Menu
// belongs to no tab, which lets the tests check for an empty selection.
class MenuPanelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        states = GameStateManager::Instance();
        // The state is set before the panel exists, so the first Show() has to pick its tab from
        // the current state, with no change to react to.
        states->SetGameState(GameState::Shop);
        auto* o = SceneObject::Create("MenuPanelPopupBase");
        // Kept inactive while it is built, so the tabs and the panel do not wake before their
        // references are filled in.
        o->SetActive(false);
        popup = o->AddComponent<MenuPanelPopupBase>();
        // This order fixes the indices used by Tap() and by the vectors from Selected(): 0 is
        // Shop, 1 is Guns, 2 is LevelsScreen.
        for (GameState s : {GameState::Shop, GameState::Guns, GameState::LevelsScreen}) {
            auto* tab = SceneObject::Create("Tab", o->GetTransform());
            auto* button = tab->AddComponent<engine::Button>();
            auto* element = tab->AddComponent<SwitchableUiImageElement>();
            element->_image = tab->AddComponent<engine::UiImage>();
            auto* image = tab->AddComponent<SwitchableUiImage>();
            image->_button = button;
            image->_switchableUiElement = element;
            auto* change = tab->AddComponent<ChangeGameStateButton>();
            change->_button = button;
            change->_switchState = s;
            auto* b = tab->AddComponent<MenuPanelButton>();
            b->_selectSwitchableUiImage = image;
            b->_changeGameStateButton = change;
            popup->_menuPanelButtons.push_back(b);
        }
        o->SetActive(true);
        popup->Create();
        popup->Initialize(nullptr);
        popup->screenCanvas->SetEnabled(false); // made hidden, as the screens manager does
    }
    /// Which tabs are selected, and do their images show it.
    std::vector<bool> Selected() {
        std::vector<bool> out;
        for (MenuPanelButton* b : popup->_menuPanelButtons) {
            out.push_back(b->IsSelected());
            // Runs on every call, so each comparison of the selection also proves that the images
            // agree with it.
            EXPECT_EQ(b->_selectSwitchableUiImage->_switchableUiElement->IsSwitchedOn(), b->IsSelected());
        }
        return out;
    }
    // Clicks the tab's engine button instead of calling the panel, so the whole chain is tested:
    // the button changes the game state, and the selection follows.
    void Tap(int i) { popup->_menuPanelButtons[static_cast<size_t>(i)]->_selectSwitchableUiImage->Button()->Click(); }
    GameStateManager* states = nullptr;
    MenuPanelPopupBase* popup = nullptr;
};
} // namespace

TEST_F(MenuPanelTest, OneTabIsSelectedAtATimeAndNoneBackInTheMenu) {
    ASSERT_TRUE(popup->Show());
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false})) << "shown in the shop";
    Tap(1);
    EXPECT_EQ(states->GetGameState(), GameState::Guns);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false}));
    Tap(2);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
    // The state changes here without a tap, which shows that the selection follows the state and
    // not the click.
    states->SetGameState(GameState::Menu);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));
}

TEST_F(MenuPanelTest, AHiddenPanelNoLongerListens) {
    ASSERT_TRUE(popup->Show());
    popup->Hide(nullptr);
    // Tab 1 is selected by hand as a marker. A panel that still listened would clear it on the
    // change to Menu below.
    popup->_menuPanelButtons[1]->SetSelected(true);
    states->SetGameState(GameState::Menu);
    EXPECT_TRUE(popup->_menuPanelButtons[1]->IsSelected()) << "a hidden panel reacted to the state";
    // Showing the panel again must read the current state and drop the stale marker. The tap that
    // follows proves that it is listening once more.
    ASSERT_TRUE(popup->Show());
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false})) << "in the menu no tab is selected";
    Tap(0);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false}));
}
