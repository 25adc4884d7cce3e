// Buttons that sound, vibrate or relabel themselves, the hint that hides
// under the finger, and the delayed fade-in.
#include "../support/EngineFixture.h"

#include "combat/input/CommonInputReader.h"
#include "media/sound/SoundManager.h"
#include "ui/widgets/ButtonBase.h"
#include "ui/widgets/DelayedShowUiElement.h"
#include "ui/widgets/SwitchableByInputUiElement.h"
#include "ui/widgets/SwitchableUiButton.h"
#include "ui/widgets/SwitchableUiImageElement.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/mobile/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <map>

using engine::SceneObject;

namespace {
// Supplies a working sound manager and ready-made buttons. Tests click through engine::Button
// itself, so they cover the listeners that Show adds and Hide removes.
class ButtonWidgetTest : public EngineFixture {
protected:
    void TearDown() override {
        // The time scale is global, and some tests here slow or stop time; without this, later
        // tests would inherit it.
        engine::Time::SetTimeScale(1);
        EngineFixture::TearDown();
    }
    SoundManager* MakeSound() {
        auto* o = SceneObject::Create("SoundManager");
        auto* pool = SceneObject::Create("Pool", o->GetTransform())->AddComponent<AudioSourcePool>();
        // More than the 20 clicks the sound test makes, so no effect is dropped for want of a free
        // source.
        pool->sfxSourcesLimit = 32;
        pool->audioTrackMixer = engine::AudioMixer::Load("Audio/MusicMixer");
        pool->sfxMixer = engine::AudioMixer::Load("Audio/SfxMixer");
        auto* m = o->AddComponent<SoundManager>();
        m->audioSourcePool = pool;
        for (const char* name : {"hit_1", "coin"}) m->soundDatabase.soundEffects.push_back(engine::AudioClipLibrary::Find(name));
        return SoundManager::Instance();
    }
    /// Effects playing now, by clip name.
    static std::map<std::string, int> Playing(SoundManager* m) {
        // Only units playing at this moment are counted, so results hold right after the clicks;
        // once frames pass, short effects may have ended.
        std::map<std::string, int> out;
        for (AudioSourceUnit* u : m->audioSourcePool->SfxUnits())
            if (u->IsPlaying()) ++out[u->Name()];
        return out;
    }
    template <class T> T* MakeButton(const char* name) {
        auto* o = SceneObject::Create(name);
        // The engine button has to be there before Create, which takes it from the same object.
        // Show is left to the test, since the widgets must stay silent until then.
        o->AddComponent<engine::Button>();
        T* b = o->AddComponent<T>();
        b->Create();
        return b;
    }
};
} // namespace

TEST_F(ButtonWidgetTest, SoundButtonPlaysOneOfItsSoundsPerClickOnlyWhileShown) {
    SoundManager* m = MakeSound();
    auto* b = MakeButton<SoundButton>("Play");
    ASSERT_TRUE(b->button) << "Create takes the button of its own object";
    b->_clickSounds = {"hit_1", "coin"};
    b->button->Click();
    EXPECT_TRUE(Playing(m).empty()) << "a button not shown yet played";
    b->Show();
    b->Show(); // shown twice still plays once per click
    for (int i = 0; i < 20; ++i) b->button->Click();
    std::map<std::string, int> playing = Playing(m);
    // Exactly 20 for 20 clicks: a second listener from the repeated Show would push the number
    // higher.
    EXPECT_EQ(playing["hit_1"] + playing["coin"], 20);
    // If both sounds are equally likely, the chance that one is never picked in 20 clicks is 2 *
    // 0.5^20, about 2 in a million, so this check practically never fails by luck.
    EXPECT_GT(playing["hit_1"], 0) << "the pick is not random";
    EXPECT_GT(playing["coin"], 0) << "the pick is not random";
    EXPECT_EQ(playing.size(), 2u);
    b->Hide();
    b->button->Click();
    b->_clickSounds.clear();
    b->Show();
    b->button->Click(); // no sounds: nothing, and no crash
    playing = Playing(m);
    // Still 20: neither the click while hidden nor the one with an empty sound list may add an
    // effect.
    EXPECT_EQ(playing["hit_1"] + playing["coin"], 20);
}

TEST_F(ButtonWidgetTest, HapticButtonVibratesWithItsStrengthWhileShownAndSwitchedOn) {
    using engine::HapticImpactType;
    engine::Haptics::SetEnabled(true);
    auto* b = MakeButton<HapticButton>("Buy");
    EXPECT_EQ(b->impactFeedbackType, HapticImpactType::Medium);
    b->impactFeedbackType = HapticImpactType::Heavy;
    b->Show();
    b->button->Click();
    // The count by type shows that the changed strength is used instead of the default; the total
    // shows that nothing else was played along with it.
    EXPECT_EQ(engine::Haptics::PlayedCount(HapticImpactType::Heavy), 1);
    EXPECT_EQ(engine::Haptics::PlayedCount(), 1);
    engine::Haptics::SetEnabled(false);
    b->button->Click();
    EXPECT_EQ(engine::Haptics::PlayedCount(), 1) << "vibrated with the player's switch off";
    engine::Haptics::SetEnabled(true);
    b->Hide();
    b->button->Click();
    EXPECT_EQ(engine::Haptics::PlayedCount(), 1) << "a hidden button vibrated";
}

TEST_F(ButtonWidgetTest, SwitchableButtonRelabelsAndRecoloursWithItsState) {
    auto* o = SceneObject::Create("Music");
    o->AddComponent<engine::Button>();
    auto* element = o->AddComponent<SwitchableUiImageElement>();
    element->_image = o->AddComponent<engine::UiImage>();
    auto* label = SceneObject::Create("Label", o->GetTransform())->AddComponent<engine::Text>();
    auto* b = o->AddComponent<SwitchableUiButton>();
    b->_button = o->GetComponent<engine::Button>();
    b->_switchableUiElement = element;
    b->_text = label;
    b->_enabledText = "ON";
    b->_disabledText = "OFF";
    b->_enabledColor = engine::Color(1, 1, 1, 1);
    b->_disabledColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
    bool on = true;
    // The first callback flips the state and the second reads it. The widget is expected to ask
    // again after each click, so the variable stays the only source of truth. Both capture a local
    // by reference and must not be called after the test returns.
    b->Initialize([&] { on = !on; }, [&] { return on; });
    b->Show();
    // Show has to paint the current state at once, before any click.
    EXPECT_EQ(label->GetText(), "ON");
    EXPECT_TRUE(element->IsSwitchedOn());
    b->Button()->Click();
    EXPECT_FALSE(on);
    EXPECT_EQ(label->GetText(), "OFF");
    EXPECT_FLOAT_EQ(label->GetColor().r, 0.5f);
    EXPECT_FALSE(element->IsSwitchedOn()) << "the label changed but the image did not";
    b->Button()->Click();
    EXPECT_EQ(label->GetText(), "ON");
    EXPECT_FLOAT_EQ(label->GetColor().r, 1.0f);
}

namespace {
// The hint component sits on an object of its own, apart from the root it switches, so turning the
// root off does not stop its timer or its listening.
class InputHintTest : public ButtonWidgetTest {
protected:
    void SetUp() override {
        ButtonWidgetTest::SetUp();
        reader = SceneObject::Create("Input")->AddComponent<CommonInputReader>();
        root = SceneObject::Create("Hint");
        hint = SceneObject::Create("HintController")->AddComponent<SwitchableByInputUiElement>();
        hint->_rootObject = root;
        hint->_inputReader = reader;
        hint->_delayToShow = 0.5f;
    }
    CommonInputReader* reader = nullptr;
    SceneObject* root = nullptr;
    SwitchableByInputUiElement* hint = nullptr;
};
} // namespace

TEST_F(InputHintTest, HidesWhileTouchedAndReturnsTheDelayAfterTheLastRelease) {
    hint->Show();
    EXPECT_TRUE(root->IsActiveSelf());
    reader->OnPointerDown();
    EXPECT_FALSE(root->IsActiveSelf());
    reader->OnPointerUp();
    // Frames last 1/60 s, so the delay of 0.5 s takes 30 of them.
    Frames(24); // 0.4 s
    EXPECT_FALSE(root->IsActiveSelf()) << "shown before the delay";
    reader->OnPointerDown(); // touched again: the wait starts over from the next release
    // 24 + 12 = 36 frames, or 0.6 s after the first release: a timer still running from it would
    // have shown the hint by now.
    Frames(12);
    EXPECT_FALSE(root->IsActiveSelf()) << "the first release's timer still ran";
    reader->OnPointerUp();
    Frames(24);
    EXPECT_FALSE(root->IsActiveSelf());
    // 24 + 8 = 32 frames after the last release, about 0.53 s, just past the delay.
    Frames(8);
    EXPECT_TRUE(root->IsActiveSelf());
}

TEST_F(InputHintTest, WaitsOnGameTimeAndStartsAsTheDesignerSays) {
    hint->_shouldShowOnDefault = false;
    hint->Show();
    EXPECT_FALSE(root->IsActiveSelf());
    reader->OnPointerDown();
    reader->OnPointerUp();
    // At half speed 40 frames are 0.67 s of real time, already past the delay, but only 0.33 s of
    // game time. With 24 more the game time reaches 0.53 s and the hint appears.
    engine::Time::SetTimeScale(0.5f);
    Frames(40); // 0.33 s of game time
    EXPECT_FALSE(root->IsActiveSelf()) << "the wait ran on real time";
    Frames(24);
    EXPECT_TRUE(root->IsActiveSelf());
}

TEST_F(InputHintTest, HiddenItNeitherHearsTouchesNorShowsLater) {
    hint->Show();
    reader->OnPointerDown();
    reader->OnPointerUp();
    hint->Hide(); // disposing the reader reports a release; it must not restart the wait
    Frames(60);
    EXPECT_FALSE(root->IsActiveSelf()) << "the timer of a hidden hint showed it";
    // Switches the root on directly, so that the touch after it would visibly hide the hint if it
    // were still subscribed.
    hint->SwitchActivity(true);
    reader->OnPointerDown();
    EXPECT_TRUE(root->IsActiveSelf()) << "a hidden hint still listened";
}

TEST_F(ButtonWidgetTest, DelayedShowFadesInOnRealTimeAndIsClickableOnlyOnceVisible) {
    // With game time stopped, any progress of the delay or the fade must come from real time.
    engine::Time::SetTimeScale(0);
    auto* o = SceneObject::Create("NoThanks");
    auto* e = o->AddComponent<DelayedShowUiElement>();
    e->_canvasGroup = o->AddComponent<engine::CanvasGroup>();
    e->_delayToShowButton = 0.5f;
    e->_durationToShowButton = 0.25f;
    e->Show();
    EXPECT_EQ(e->_canvasGroup->GetAlpha(), 0.0f);
    EXPECT_FALSE(e->_canvasGroup->IsInteractable());
    Frames(24); // 0.4 s
    EXPECT_EQ(e->_canvasGroup->GetAlpha(), 0.0f);
    EXPECT_FALSE(e->_canvasGroup->IsInteractable());
    // The delay ends at 0.5 s and the fade takes 0.25 s, so at 0.6 s it is under way. Clicks are
    // accepted from the start of the fade, not from its end; at 0.8 s, after 12 more frames, the
    // alpha is full.
    Frames(12); // 0.6 s: fading
    EXPECT_TRUE(e->_canvasGroup->IsInteractable());
    EXPECT_GT(e->_canvasGroup->GetAlpha(), 0.0f);
    EXPECT_LT(e->_canvasGroup->GetAlpha(), 1.0f);
    Frames(12);
    EXPECT_FLOAT_EQ(e->_canvasGroup->GetAlpha(), 1.0f);
}

TEST_F(ButtonWidgetTest, DelayedShowHiddenDuringItsDelayStaysInvisibleAndUnclickable) {
    auto* o = SceneObject::Create("NoThanks");
    auto* e = o->AddComponent<DelayedShowUiElement>();
    e->_canvasGroup = o->AddComponent<engine::CanvasGroup>();
    e->_delayToShowButton = 0.5f;
    e->Show();
    // Hidden after 0.1 s of a 0.5 s delay. The 60 frames that follow go well past it, so a delay
    // that was not cancelled would start the fade and enable clicks.
    Frames(6);
    e->Hide();
    Frames(60);
    EXPECT_EQ(e->_canvasGroup->GetAlpha(), 0.0f);
    EXPECT_FALSE(e->_canvasGroup->IsInteractable()) << "an invisible button became clickable";
}

// In both cases Show must leave the canvas group as it was: fully visible and clickable. Had it
// begun its work, the alpha would have dropped to 0 first.
TEST_F(ButtonWidgetTest, DelayedShowDoesNothingWhenInactiveOrUnderManualControl) {
    struct Case {
        const char* name;
        bool active;
        bool automatic;
    };
    for (const Case& c : {Case{"inactive", false, true}, Case{"manual", true, false}}) {
        SCOPED_TRACE(c.name);
        auto* o = SceneObject::Create("NoThanks");
        auto* e = o->AddComponent<DelayedShowUiElement>();
        e->_canvasGroup = o->AddComponent<engine::CanvasGroup>();
        e->_isAutomaticControl = c.automatic;
        // Deactivated before Show, since what matters is the object's state at the moment of that
        // call.
        o->SetActive(c.active);
        e->Show();
        Frames(120);
        EXPECT_EQ(e->_canvasGroup->GetAlpha(), 1.0f);
        EXPECT_TRUE(e->_canvasGroup->IsInteractable());
    }
}
