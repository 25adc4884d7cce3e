// The marketing menu on its shipped template, as developer mode builds it.
#include "../support/EngineFixture.h"

#include "economy/resources/MainMoneyHandler.h"
#include "services/ads/AdvertisementManager.h"
#include "services/marketing/Elements.h"
#include "services/marketing/MarketingBuilder.h"
#include "services/marketing/MarketingManager.h"
#include "services/marketing/ToggleUiElement.h"
#include "ui/screens/ScreensManager.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Toggle.h"

using namespace Marketing;

namespace {
// The tests build the menu with MarketingBuilder, find a control by its label and work it as a
// user would, by switching a toggle or clicking a button. They then check the effect in the game's
// own managers. The labels are thus part of what is tested: renaming one makes Widget return null.
class MarketingTest : public EngineFixture {
protected:
    MarketingManager* Manager() { return MarketingManager::Instance(); }
    // Returns null both for an unknown label and for an element that has no widget.
    UiElementBase* Widget(const char* label) {
        ElementBase* e = Manager()->Find(label);
        return e ? e->Widget() : nullptr;
    }
    // ASSERT needs a function that returns void, and when it fails it leaves only this helper; the
    // calling test goes on with its own checks.
    void TypeAndApply(const char* label, const std::string& text) {
        Manager()->SwitchSettingsActivity(true); // buttons of a hidden panel take no clicks
        UiElementBase* w = Widget(label);
        ASSERT_NE(w, nullptr);
        w->SetValue(text);
        ASSERT_TRUE(w->_applyButton);
        w->_applyButton->Click();
    }
};
} // namespace

TEST_F(MarketingTest, PlayersNeverGetTheMenu) {
    MarketingBuilder::Build(false);
    EXPECT_FALSE(MarketingManager::HasInstance());
    EXPECT_EQ(engine::SceneObject::Find("MarketingManager"), nullptr);
}

TEST_F(MarketingTest, DeveloperModeBuildsTheFourControlsAndCreatingThemChangesNothing) {
    // Adverts are switched off before the build, so a control that started from a default of false
    // and wrote it back would be noticed. The counter is attached after this line, which keeps the
    // set-up's own write out of it.
    AdvertisementManager::Instance()->SetIsAdsDisabled(true);
    int adsWrites = 0;
    AdvertisementManager::Instance()->OnAdsDisablingChanged().Add([&](bool) { ++adsWrites; });
    MarketingBuilder::Build(true);
    std::vector<std::string> labels;
    for (const auto& e : Manager()->Elements()) labels.push_back(e->Label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Menu button visibility", "Ui visibility", "Add money",
                                                 "Ads disabling (FALSE = ENABLED)"}));
    for (const auto& e : Manager()->Elements()) EXPECT_NE(e->Widget(), nullptr) << e->Label;
    EXPECT_TRUE(AdvertisementManager::Instance()->IsAdsDisabled());
    EXPECT_EQ(adsWrites, 0) << "building the menu wrote the adverts flag";
    // The widget shows the state it found, so the menu reads the flag when it is built.
    EXPECT_EQ(Widget("Ads disabling (FALSE = ENABLED)")->Value(), "True");
    EXPECT_FLOAT_EQ(Manager()->MenuElement()->_canvasGroup->GetAlpha(), 1.0f);
    EXPECT_FALSE(Manager()->_marketingSettingsElement->IsShown());
    // The checkbox switches adverts back on.
    dynamic_cast<ToggleUiElement*>(Widget("Ads disabling (FALSE = ENABLED)"))->_toggle->SetIsOn(false);
    // The toggle stands for "disabled", so switching it off is what enables adverts.
    EXPECT_FALSE(AdvertisementManager::Instance()->IsAdsDisabled());
}

TEST_F(MarketingTest, AddMoneyTakesWholePositiveNumbersOnly) {
    MarketingBuilder::Build(true);
    MainMoneyHandler* coins = MainMoneyHandler::Instance();
    const int32_t start = coins->Balance();
    // added is the expected change in coins, 0 for refused input. A null error means that nothing
    // may be logged as an error.
    struct Case {
        const char* typed;
        int added;
        const char* error;
    };
    // The refusals differ: 99999999999 is a whole number but exceeds the 32-bit maximum of
    // 2147483647, while -5 parses and is turned down for its sign. Spaces around a number are
    // accepted, so " 7 " adds 7.
    const Case cases[] = {{"25", 25, nullptr},
                          {"abc", 0, "Can't parse value"},
                          {"", 0, "Can't parse value"},
                          {"12.5", 0, "Can't parse value"},
                          {"99999999999", 0, "Can't parse value"},
                          {"-5", 0, "negative"},
                          {" 7 ", 7, nullptr}};
    int32_t expected = start;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new capture for each case, or the error of an earlier input would still be found when
        // a valid one is checked.
        engine::LogCapture log;
        TypeAndApply("Add money", c.typed);
        // The balance carries over between cases: start + 25 after the first, unchanged through
        // the five refusals, start + 32 at the end.
        expected += c.added;
        EXPECT_EQ(coins->Balance(), expected);
        if (c.error) EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        else EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(MarketingTest, AnInvisibleFloatingButtonStillOpensThePanel) {
    MarketingBuilder::Build(true);
    dynamic_cast<ToggleUiElement*>(Widget("Menu button visibility"))->_toggle->SetIsOn(false);
    MarketingMenuElement* button = Manager()->MenuElement();
    // The button is hidden through its alpha alone. Deactivating the object would also stop its
    // clicks, and with the button gone there would be no way back to the panel.
    EXPECT_FLOAT_EQ(button->_canvasGroup->GetAlpha(), 0.0f);
    button->_button->Click();
    EXPECT_TRUE(Manager()->_marketingSettingsElement->IsShown());
    Manager()->_marketingSettingsElement->_closeButton->Click();
    EXPECT_FALSE(Manager()->_marketingSettingsElement->IsShown());
    EXPECT_TRUE(button->GetSceneObject()->IsActiveInHierarchy());
}

TEST_F(MarketingTest, UiVisibilityFadesTheWholeInterface) {
    auto* screens = engine::SceneObject::Create("ScreensManager");
    // The object stays inactive until its canvas group is assigned, so the manager never wakes up
    // with an empty mainCanvasGroup.
    screens->SetActive(false);
    auto* manager = screens->AddComponent<ScreensManager>();
    manager->mainCanvasGroup = screens->AddComponent<engine::CanvasGroup>();
    screens->SetActive(true);
    MarketingBuilder::Build(true);
    EXPECT_FLOAT_EQ(manager->mainCanvasGroup->GetAlpha(), 1.0f);
    dynamic_cast<ToggleUiElement*>(Widget("Ui visibility"))->_toggle->SetIsOn(false);
    EXPECT_FLOAT_EQ(manager->mainCanvasGroup->GetAlpha(), 0.0f);
}

TEST_F(MarketingTest, TheDraggedButtonStaysInsideTheSafeArea) {
    engine::SafeArea::SetInsets(60, 20, 40, 30); // a notch on the left, a home bar below
    MarketingBuilder::Build(true);
    Frames(1);
    MarketingMenuElement* button = Manager()->MenuElement();
    const engine::Rect area = engine::SafeArea::Get();
    // Two targets lie far beyond opposite corners, one sits on the screen's left edge at mid
    // height, which only the left inset rules out, and the last is well inside. The order matters:
    // the check after the loop uses the last one.
    for (glm::vec2 to : {glm::vec2(-500, -500), glm::vec2(5000, 5000), glm::vec2(0, area.y + area.height * 0.5f),
                         glm::vec2(area.x + 200, area.y + 200)}) {
        SCOPED_TRACE(testing::Message() << to.x << ", " << to.y);
        button->MoveTo(to);
        Frames(1);
        const engine::Rect r = button->_rectTransform->GetWorldRect();
        // Half a unit of slack on each side leaves room for rounding in the layout.
        EXPECT_GE(r.x, area.x - 0.5f);
        EXPECT_GE(r.y, area.y - 0.5f);
        EXPECT_LE(r.x + r.width, area.x + area.width + 0.5f);
        EXPECT_LE(r.y + r.height, area.y + area.height + 0.5f);
    }
    // The button still stands at the last target, so its centre must be there. This catches a
    // clamp that keeps the button inside by always pushing it to an edge.
    const engine::Rect r = button->_rectTransform->GetWorldRect();
    EXPECT_NEAR(r.x + r.width * 0.5f, area.x + 200, 0.5f) << "a point inside the area is where the button goes";
    // The insets are static state and would otherwise carry over into later tests.
    engine::SafeArea::Reset();
}
