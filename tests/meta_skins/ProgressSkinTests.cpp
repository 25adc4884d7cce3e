// The progress skin: steps and their texts, the animated fill, a full bar
// offered and lost, the full screen, and callbacks that come after a hide.
#include "ShopTestKit.h"

#include "meta/progress/CommonProgressSkinScreen.h"
#include "meta/progress/ProgressSkinUiController.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace {

// Builds the element by hand from a fill image, a percent text and a button, without a screen
// around it. The reward and its progress belong to the skin family, so they outlive a show, while
// Reward() is null again after a hide; tests that check a reward later keep their own pointer to
// it.
class ProgressSkinTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        skins = ExampleSkinResourceHandler::Instance();
        auto* root = engine::SceneObject::Create("ProgressSkin");
        element = root->AddComponent<ProgressSkinUiController>();
        element->_progressImage = engine::SceneObject::Create("Fill")->AddComponent<engine::UiImage>();
        element->_progressText = engine::SceneObject::Create("Percent")->AddComponent<engine::Text>();
        getButton = engine::SceneObject::Create("Get")->AddComponent<engine::Button>();
        element->_addSkinButton = getButton;
        element->_completedProgressSwitcher.enabledSceneObjects = {getButton->GetSceneObject()};
        // With this set, Show() finds its reward in the family, with no Initialize() call needed.
        element->_useFamilyProgressSkin = true;
        // One second of delay and one of filling end a step's animation after 2 s, so the tests
        // wait 2.1 or 2.2 s to see its final text.
        element->_animationDelayToFill = 1;
        element->_animationFillTime = 1;
    }
    std::string Text() const { return element->_progressText->GetText(); }
    /// One show and hide of the element, as the win screen does for a won level.
    void WonLevel() {
        element->Show();
        Seconds(2.2f);
        element->Hide();
    }
    ExampleSkinResourceHandler* skins = nullptr;
    ProgressSkinUiController* element = nullptr;
    engine::Button* getButton = nullptr;
};

TEST_F(ProgressSkinTest, FiveStepsAgainstAHundredRead20To100PercentAndTheFullBarOffersTheSkin) {
    // Show() must add no step of its own here, or the first AddProgress() would read 40% instead
    // of 20%.
    element->_isAutomaticControl = false;
    element->Show();
    ISkinReward* reward = element->Reward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(Text(), "0%");
    for (const char* expected : {"20%", "40%", "60%", "80%", "100%"}) {
        element->AddProgress();
        Seconds(2.1f);
        EXPECT_EQ(Text(), expected);
    }
    EXPECT_FLOAT_EQ(element->ShownFill(), 1.0f);
    EXPECT_TRUE(element->IsCompleted());
    EXPECT_TRUE(getButton->GetSceneObject()->IsActiveSelf());
    // A sixth step of 20 would make 120; the stored value stops at the requirement of 100.
    element->AddProgress(); // full stays full
    EXPECT_EQ(reward->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 100);
}

TEST_F(ProgressSkinTest, EachShowAddsAStepThatFillsASecondAfterTheShowOverASecond) {
    element->_isAutomaticControl = true;
    element->Show();
    EXPECT_EQ(Text(), "0%");
    Seconds(0.9f);
    EXPECT_EQ(element->ShownFill(), 0.0f);
    // Now 1.5 s after the show, half way through the fill, so the bar stands strictly between 0
    // and the step's 0.2.
    Seconds(0.6f);
    EXPECT_GT(element->ShownFill(), 0.0f);
    EXPECT_LT(element->ShownFill(), 0.2f);
    Seconds(0.7f);
    EXPECT_EQ(Text(), "20%");
    element->Hide();
    // The progress is stored, not the element's: the next show starts at 20%.
    element->Show();
    EXPECT_EQ(Text(), "20%");
}

TEST_F(ProgressSkinTest, HidingCancelsTheFillAndAFullBarNotTakenIsLost) {
    element->_isAutomaticControl = true;
    element->Show();
    ISkinReward* reward = element->Reward();
    // Hiding stops only the animation. The step was stored by the show, so this one counts 20 and
    // the three wins below bring it to 80.
    element->Hide(); // before the fill started
    Seconds(3);
    EXPECT_EQ(element->Reward(), nullptr);
    EXPECT_FALSE(element->IsAnimating());
    for (int i = 0; i < 3; ++i) WonLevel();
    EXPECT_EQ(reward->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 80);
    element->Show();
    Seconds(2.2f);
    EXPECT_EQ(reward->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 100);
    EXPECT_TRUE(element->IsCompleted());
    // Hiding a full bar whose skin was not taken puts the stored progress back from 100 to 0.
    element->Hide();
    EXPECT_EQ(reward->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 0);
}

TEST_F(ProgressSkinTest, TheSkinAdvertThatEndsAfterTheHideStillGrantsTheSkin) {
    element->Show();
    ISkinReward* reward = element->Reward();
    // This credits the reward directly, behind the element's back, so Refresh() is needed before
    // the element knows that it is complete.
    reward->Collect(SkinValue(100, SkinGetType::PercentProgress), false);
    element->Refresh();
    ASSERT_TRUE(element->IsCompleted());
    element->AddSkinButtonClicked();
    element->Hide(); // the reward is cleared while the advert plays
    // Reward() is already null when the answer comes, so the grant has to reach the skin that was
    // on offer at the click.
    adverts->Answer(true);
    EXPECT_EQ(reward->CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(adverts->placements.back(), "add_skin_screen");
    // Owned: the family moves on to another progress skin.
    EXPECT_NE(skins->GetProgressSkin(), reward);
}

TEST_F(ProgressSkinTest, ARequirementOfZeroIsRefusedWithAnError) {
    auto zero = Skin("zero", {{SkinGetType::PercentProgress, 0}});
    auto info = std::make_shared<CommonProgressSkinScreenInfo>();
    // The info gets a raw pointer, so `zero` has to stay alive as long as the element may use it.
    info->SetReward(zero.get());
    engine::LogCapture log;
    element->Initialize(info.get());
    element->Show();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "requirement is 0"));
    // Progress of 0 against a requirement of 0 must not pass for a full bar: the reward is dropped
    // and nothing is offered.
    EXPECT_EQ(element->Reward(), nullptr);
    EXPECT_FALSE(element->IsCompleted());
}

TEST_F(ProgressSkinTest, TheFullScreenGrantsWearsAndClearsThenCallsBackAfterItsDelay) {
    auto* object = engine::SceneObject::Create("CommonProgressSkinScreen");
    auto* screen = object->AddComponent<CommonProgressSkinScreen>();
    screen->_invokeDelay = 0.5f;
    ISkinReward* reward = skins->GetProgressSkin();
    reward->Collect(SkinValue(100, SkinGetType::PercentProgress), false);
    int called = 0;
    auto info = std::make_shared<CommonProgressSkinScreenInfo>();
    info->SetReward(reward);
    info->Callback = [&] { ++called; };
    // Create, hide and finish the hide first: Initialize() and Show() then start from a hidden
    // screen, as they do when a manager made it.
    screen->Create();
    screen->Hide(nullptr);
    screen->InvokeHideCallback();
    screen->Initialize(info);
    ASSERT_TRUE(screen->Show());
    screen->GetClicked();
    adverts->Answer(true);
    EXPECT_EQ(reward->CurrentSkinState(), SkinState::Used);
    // Taking the skin also clears its progress, so no full bar is left behind on an owned skin.
    EXPECT_EQ(reward->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 0);
    EXPECT_EQ(called, 0);
    // The 0.6 s pass the 0.5 s of _invokeDelay; just above, straight after the advert, the
    // callback had not run yet.
    Seconds(0.6f);
    EXPECT_EQ(called, 1);

    // Hidden during its advert: the skin still comes, the callback does not.
    ISkinReward* next = skins->GetProgressSkin();
    // The first skin is owned now, so the family has to offer another one for the second half.
    ASSERT_TRUE(next);
    auto second = std::make_shared<CommonProgressSkinScreenInfo>();
    second->SetReward(next);
    second->Callback = [&] { ++called; };
    screen->Hide(nullptr);
    screen->Initialize(second);
    ASSERT_TRUE(screen->Show());
    screen->GetClicked();
    screen->Hide(nullptr);
    adverts->Answer(true);
    // Twice the callback's delay, so a callback that was only late would show up as called == 2.
    Seconds(1);
    EXPECT_EQ(next->CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(called, 1);
}

} // namespace
