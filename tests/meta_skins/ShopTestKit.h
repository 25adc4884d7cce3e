/*
 * SetUp runs the base fixture and then Boot, which makes the advert component, the screens manager
 * and the shop in that order and keeps pointers to them in the fixture. Tests press buttons
 * through those pointers, fix the balance with SetCoins and let time pass with Seconds. A test
 * that restarts the engine and goes on using the shop calls Boot again, which fills the pointers
 * anew.
 */
#pragma once
// The shipped shop screen on a headless game, with rewarded adverts the test
// answers by hand and a coin balance it sets.
#include "../support/AnsweredAdverts.h"
#include "SkinsTestKit.h"

#include "economy/resources/MainMoneyHandler.h"
#include "meta/shop/ShopScreenBase.h"
#include "meta/shop/ShopSection.h"
#include "meta/shop/UnlockRandomElementButton.h"
#include "services/ads/AdvertisementManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/data/Resources.h"
#include "engine/data/Template.h"

#include <functional>
#include <string>
#include <vector>


class ShopFixture : public SkinsFixture {
protected:
    void SetUp() override {
        SkinsFixture::SetUp();
        Boot();
    }
    /// The managers and the shop as the game makes them (again after StartEngine).
    void Boot() {
        auto* ads = engine::SceneObject::Create("AdvertisementManager");
        adverts = ads->AddComponent<AnsweredAdverts>();
        auto* o = engine::SceneObject::Create("ScreensManager");
        // Kept inactive until uiBlockerTemplate is set, so the manager already has its template
        // when the object is activated.
        o->SetActive(false);
        auto* m = o->AddComponent<ScreensManager>();
        m->uiBlockerTemplate = engine::Resources::LoadTemplate("Screens/UiBlocker");
        o->SetActive(true);
        screens = ScreensManager::Instance();
        auto tmpl = engine::Resources::LoadTemplate("Screens/HorizontalShopScreen");
        ASSERT_TRUE(tmpl);
        shop = engine::Instantiate(*tmpl)->GetComponent<HorizontalShopScreen>();
        ASSERT_TRUE(shop);
        shop->Create();
        shop->Hide(nullptr); // as the manager leaves a screen it made
        shop->InvokeHideCallback();
        shop->Initialize(nullptr);
        ASSERT_TRUE(shop->Show());
        section = dynamic_cast<HorizontalShopSection*>(shop->CurrentSection());
        ASSERT_TRUE(section);
        random = shop->GetComponentInChildren<UnlockRandomElementButton>();
        ASSERT_TRUE(random);
    }
    // Moves the balance by the difference through the handler's own add and spend calls: going
    // from 399 to 450 adds 51.
    void SetCoins(int32_t coins) {
        auto* money = MainMoneyHandler::Instance();
        if (money->Balance() < coins) money->AddResource(coins - money->Balance());
        else money->TrySpend(money->Balance() - coins);
    }
    ShopButtonBase* Button(const std::string& id) {
        ShopButtonBase* b = section->ButtonOf(id);
        EXPECT_TRUE(b) << id;
        return b;
    }
    // Converts to frames at 60 a second, rounded to the nearest: 0.65 s gives 39 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    AnsweredAdverts* adverts = nullptr;
    ScreensManager* screens = nullptr;
    HorizontalShopScreen* shop = nullptr;
    HorizontalShopSection* section = nullptr;
    UnlockRandomElementButton* random = nullptr;
};
