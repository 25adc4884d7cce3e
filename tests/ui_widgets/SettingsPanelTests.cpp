// The settings panel and its switches, built in code like the menu's.
#include "../support/EngineFixture.h"

#include "media/sound/SoundManager.h"
#include "ui/widgets/AnimatedSettingsComponent.h"
#include "ui/widgets/HapticsSetting.h"
#include "ui/widgets/SwitchableUiImage.h"
#include "ui/widgets/SwitchableUiImageElement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/mobile/Haptics.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UiImage.h"

namespace {
// Runs the settings panel through opening, closing and reopening, and checks that its switches
// change the sound and haptics settings and that these last. Build() wires up the panel, shows it
// and leaves it closed; the tests then click switches or call SetIsOpen() and let frames pass. A
// frame is a sixtieth of a second, so frame counts translate into animation time. The settings
// live outside the panel, in the sound manager, the haptics service and the save store, which is
// why a rebuilt panel can be compared with them.
class SettingsPanelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Build();
    }
    // Kept apart from SetUp() because the restart test calls it again after StartEngine(). It
    // overwrites panel, so the pointer to the earlier one is gone.
    void Build() {
        auto* root = engine::SceneObject::Create("Settings");
        root->SetActive(false);
        panel = root->AddComponent<AnimatedSettingsComponent>();
        auto* buttons = engine::SceneObject::Create("Panel");
        buttons->GetTransform()->SetParent(root->GetTransform());
        panel->_buttonsRoot = buttons;
        panel->_background = buttons->AddComponent<engine::UiImage>();
        // Makes one switch with its image, element and SwitchableUiImage on a single object. The
        // parent matters: a switch under the buttons object disappears when the panel is hidden.
        auto make = [&](const char* name, engine::SceneObject* parent) {
            auto* o = engine::SceneObject::Create(name);
            o->GetTransform()->SetParent(parent->GetTransform());
            auto* image = o->AddComponent<engine::UiImage>();
            auto* element = o->AddComponent<SwitchableUiImageElement>();
            element->_image = image;
            auto* s = o->AddComponent<SwitchableUiImage>();
            s->_switchableUiElement = element;
            return s;
        };
        panel->_trackButton = make("Music", buttons);
        panel->_sfxButton = make("Sound", buttons);
        panel->_hapticButton = make("Haptics", buttons);
        // The order of this list is the order of opening, with 0.1 s between one start and the
        // next.
        panel->_animatedShowButtons = {panel->_trackButton, panel->_sfxButton, panel->_hapticButton};
        // The gear hangs under the root and not under the buttons object, so it stays active while
        // the panel is closed and can open it again.
        panel->_settingsButtons = {make("Gear", root)};
        // With these times the third switch starts after about 0.2 s and is done after about 0.4
        // s, or 24 frames. The waits of 30 frames or more in the tests leave room beyond that.
        panel->_scalingDuration = 0.2f;
        panel->_delayBetweenShowButtons = 0.1f;
        root->SetActive(true);
        panel->Create();
        panel->Initialize(nullptr);
        panel->Show();
    }
    float Scale(SwitchableUiImage* b) { return b->GetTransform()->GetLocalScale().x; }
    bool PanelActive() { return panel->_buttonsRoot->IsActiveSelf(); }
    AnimatedSettingsComponent* panel = nullptr;
};
} // namespace

TEST_F(SettingsPanelTest, StartsClosedAtOnceAndOpensOneSwitchAfterAnother) {
    // No frame has run since Show(), so the closed state must be applied directly and not reached
    // by an animation.
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(PanelActive());
    EXPECT_EQ(Scale(panel->_trackButton), 0.0f);
    panel->_settingsButtons[0]->Click();
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(PanelActive());
    Frames(9); // 0.15 s: the first switch is nearly open, the third has not started
    EXPECT_GT(Scale(panel->_trackButton), 0.5f);
    EXPECT_EQ(Scale(panel->_hapticButton), 0.0f);
    Frames(40);
    for (SwitchableUiImage* b : panel->_animatedShowButtons) EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    EXPECT_FLOAT_EQ(panel->_background->GetFillAmount(), 1.0f);
}

TEST_F(SettingsPanelTest, ClosingWithinTheOpeningStaggerEndsWithEverySwitchAtZeroAndThePanelHidden) {
    panel->SetIsOpen(true);
    Frames(7); // the first switch is growing, the others wait their turn
    panel->SetIsOpen(false);
    // Two frames are far less than the 0.2 s a switch needs to shrink, so the panel must still be
    // active for the closing to be seen.
    Frames(2);
    EXPECT_TRUE(PanelActive()) << "hidden before the closing ran";
    // A full second gives any delayed opening left over from the first call time to start. The
    // scales must still end at exactly 0.
    Frames(60);
    for (SwitchableUiImage* b : panel->_animatedShowButtons)
        EXPECT_EQ(Scale(b), 0.0f) << b->GetSceneObject()->GetName() << " kept growing on a closed panel";
    EXPECT_FALSE(PanelActive());
    EXPECT_EQ(panel->_background->GetFillAmount(), 0.0f);
}

TEST_F(SettingsPanelTest, ReopeningBeforeTheCloseEndsKeepsThePanelUp) {
    panel->SetIsOpen(true);
    Frames(60);
    panel->SetIsOpen(false);
    // Three frames are 0.05 s, so the close is still running and its hide at the end is still
    // pending when the panel is reopened.
    Frames(3);
    panel->SetIsOpen(true);
    Frames(60);
    EXPECT_TRUE(PanelActive()) << "the pending hide of the close was not cancelled";
    for (SwitchableUiImage* b : panel->_animatedShowButtons) EXPECT_FLOAT_EQ(Scale(b), 1.0f);
}

TEST_F(SettingsPanelTest, WorksWhenTheGameIsFrozenAndWithoutAStagger) {
    // With the time scale at 0 game time stands still, so any growth below proves that the
    // animation runs on unscaled time.
    engine::Time::SetTimeScale(0);
    panel->_delayBetweenShowButtons = 0;
    panel->SetIsOpen(true);
    Frames(3);
    const float first = Scale(panel->_trackButton);
    EXPECT_GT(first, 0.0f) << "the panel waited on game time";
    // Compared in mid-animation, when a switch that had started later would have a smaller scale.
    for (SwitchableUiImage* b : panel->_animatedShowButtons) EXPECT_FLOAT_EQ(Scale(b), first) << "no stagger: all at once";
    Frames(30);
    for (SwitchableUiImage* b : panel->_animatedShowButtons) EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    panel->SetIsOpen(false);
    Frames(30);
    EXPECT_FALSE(PanelActive());
    // The time scale is global, so it is set back for the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST_F(SettingsPanelTest, SwitchesFlipTheirSettingAndShowIt) {
    EXPECT_TRUE(SoundManager::Instance()->IsAudioEnabled());
    panel->_trackButton->Click();
    EXPECT_FALSE(SoundManager::Instance()->IsAudioEnabled());
    EXPECT_FALSE(panel->_trackButton->_switchableUiElement->IsSwitchedOn());
    // Clicked twice, off and on again, to show that a click flips the setting rather than only
    // switching it off.
    panel->_sfxButton->Click();
    EXPECT_FALSE(SoundManager::Instance()->IsSfxEnabled());
    panel->_sfxButton->Click();
    EXPECT_TRUE(SoundManager::Instance()->IsSfxEnabled());
    EXPECT_TRUE(panel->_sfxButton->_switchableUiElement->IsSwitchedOn());
    panel->_hapticButton->Click();
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    EXPECT_FALSE(panel->_hapticButton->_switchableUiElement->IsSwitchedOn());
    engine::Haptics::Play(engine::HapticImpactType::Light);
    EXPECT_EQ(engine::Haptics::PlayedCount(), 0) << "a switched-off phone still vibrated";
}

TEST_F(SettingsPanelTest, TheHapticsAndMusicSwitchesSurviveARestart) {
    panel->_hapticButton->Click();
    panel->_trackButton->Click();
    // Stands in for a restart: the engine starts anew while the saved values remain. The old panel
    // must not be touched until Build() has made another.
    StartEngine();
    EXPECT_TRUE(engine::Haptics::IsEnabled()) << "before the setting is read the device default applies";
    HapticsSetting::Instance()->DummyCall(); // what the game manager does at start
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    // The fallback is true, so a missing key would fail here; false can only come from the saved
    // value.
    EXPECT_FALSE(engine::SaveStore::Load(HapticsSetting::IsHapticEnabledKey, true));
    EXPECT_FALSE(SoundManager::Instance()->IsAudioEnabled());
    Build();
    EXPECT_FALSE(panel->_hapticButton->_switchableUiElement->IsSwitchedOn());
    // Switches haptics back on and restarts again, so that a saved true is shown to replace the
    // earlier false.
    panel->_hapticButton->Click();
    StartEngine();
    HapticsSetting::Instance()->DummyCall();
    EXPECT_TRUE(engine::Haptics::IsEnabled());
}
