/*
 * Builds claim buttons, panels and coin rewards without templates and lets a test drive them by
 * taps and passing time. SetUp starts the engine and then puts an adverts object in it that holds
 * each request until the test answers. A test that restarts the engine must call Boot again before
 * anything asks for an advert.
 */
#pragma once
// Claim buttons and panels made in code, with rewarded adverts that wait
// for the test's answer.
#include "../support/AnsweredAdverts.h"
#include "../support/EngineFixture.h"

#include "economy/popups/ChooseRewardPanelBase.h"
#include "economy/popups/ClaimRewardButton.h"
#include "economy/resources/MainCurrencyRewardSO.h"
#include "economy/resources/MainMoneyHandler.h"
#include "services/ads/AdvertisementManager.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>


class PopupFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot();
    }
    /// The adverts stand-in (again after StartEngine).
    void Boot() {
        adverts = engine::SceneObject::Create("AdvertisementManager")->AddComponent<AnsweredAdverts>();
        // The popups must reach this object through Instance, or the test's answers would go
        // nowhere.
        ASSERT_EQ(AdvertisementManager::Instance(), adverts);
    }
    static std::shared_ptr<MainCurrencyRewardSO> Coins(int amount) {
        auto r = std::make_shared<MainCurrencyRewardSO>();
        r->amountToAdd = amount;
        return r;
    }
    static int Balance() { return MainMoneyHandler::Instance()->Balance(); }
    ClaimRewardButton* MakeClaimButton(const std::string& name, float delay = 0.5f, float fade = 0.25f) {
        auto* o = engine::SceneObject::Create(name);
        // The button and the canvas group go on before ClaimRewardButton, whose claimButton is not
        // assigned here although Tap clicks it.
        o->AddComponent<engine::Button>();
        o->AddComponent<engine::CanvasGroup>();
        auto* b = o->AddComponent<ClaimRewardButton>();
        b->delayToShowButton = delay;
        b->buttonShowDuration = fade;
        return b;
    }
    ChooseRewardPanelBase* MakePanel() {
        auto* o = engine::SceneObject::Create("Panel");
        auto* p = o->AddComponent<ChooseRewardPanelBase>();
        p->specialClaim = MakeClaimButton("Special");
        p->defaultClaim = MakeClaimButton("Default");
        return p;
    }
    /// A tap as a finger gives it: refused while the button takes no taps.
    static bool Tap(ClaimRewardButton* b) { return b->claimButton->Click(); }
    // Rounds to the nearest frame, so a product just under a whole number loses none: 0.3 s is 18
    // frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    // Belongs to the running engine's scene, so it is stale after StartEngine until Boot sets it
    // again.
    AnsweredAdverts* adverts = nullptr;
};
