#pragma once
// A won level's reward choice covers the win screen until it is answered:
// these take the plain coins as a player would, through a tap on TAKE once
// it has faded in.
#include "economy/popups/ChooseRewardPanelBase.h"
#include "economy/popups/ClaimRewardButton.h"
#include "economy/popups/RewardPopupChooseReward.h"
#include "ui/screens/ScreensManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace reward_choice {

inline RewardPopupChooseReward* Shown() {
    if (!ScreensManager::HasInstance()) return nullptr;
    for (PopupBase* p : ScreensManager::Instance()->ShowedPopups())
        if (auto* c = dynamic_cast<RewardPopupChooseReward*>(p); c && c->IsActive() && !c->IsHiding()) return c;
    return nullptr;
}

/// Answers a shown choice with the plain side; `frames(n)` steps the game.
template <class Frames>
void TakePlainIfShown(Frames&& frames) {
    RewardPopupChooseReward* choice = Shown();
    if (!choice) return;
    ClaimRewardButton* take = choice->chooseRewardPanelBase ? choice->chooseRewardPanelBase->defaultClaim : nullptr;
    ASSERT_TRUE(take) << "the choice has no plain side";
    for (int i = 0; i < 240 && !take->claimButton->IsInteractable(); ++i) frames(1);
    auto corners = take->GetSceneObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    ASSERT_TRUE(engine::EventSystem::Tap((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f));
    for (int i = 0; i < 120 && Shown(); ++i) frames(1);
    ASSERT_FALSE(Shown()) << "TAKE did not close the choice";
}

} // namespace reward_choice
