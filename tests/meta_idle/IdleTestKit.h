#pragma once
// Idle income on a headless game with a pinned UTC clock, rewarded adverts
// the test answers by hand (a video is "ready" while videoReady is set) and
// the shipped income popup.
#include "../support/AnsweredAdverts.h"
#include "../support/EngineFixture.h"
#include "../support/GuidOf.h"

#include "economy/resources/MainMoneyHandler.h"
#include "meta/idle/IdleController.h"
#include "meta/idle/IdlePopUp.h"
#include "meta/idle/IdleTypes.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/DummyAdvertisement.h"
#include "ui/screens/ScreensManager.h"

#include "engine/calendar/LocalCalendar.h"
#include "engine/calendar/SystemClock.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>


/// A back end whose video readiness the test sets.
class SwitchableVideo : public DummyAdvertisement {
public:
    bool IsVideoReady() const override { return ready; }
    bool ready = false;
};

inline IdleCardConfig Card(const std::string& type, int slot, int32_t startPrice, int32_t priceStep, float modificator,
                           float modificatorStep, int32_t maxLevel) {
    IdleCardConfig c;
    c.idleType = type;
    c.name = type;
    c.positionIndex = slot;
    c.startPrice = startPrice;
    c.priceChangeValue = priceStep;
    c.startModificator = modificator;
    c.modificatorChangeValue = modificatorStep;
    c.maxLevel = maxLevel;
    return c;
}

class IdleFixture : public EngineFixture {
protected:
    /// 2026-03-02 12:00 UTC: any fixed instant.
    static engine::DateTime Start() { return engine::DateTime(2026, 3, 2, 12, 0); }

    void SetUp() override {
        EngineFixture::SetUp();
        engine::SystemClock::SetFixed(Start());
    }
    void TearDown() override {
        engine::LocalCalendar::UseSystemZone();
        engine::SystemClock::UseReal();
        EngineFixture::TearDown();
    }

    /// The three-card catalogue of the tests: income 10.7 a unit (level 1), force and speed.
    static std::vector<IdleCardConfig> Catalogue() {
        return {Card(IdleTypes::IdleMoneys, 0, 100, 50, 10.7f, 0.0f, 5), Card(IdleTypes::Force, 1, 100, 50, 1, 1, 5),
                Card(IdleTypes::Speed, 2, 1000, 0, 1, 1, 5)};
    }

    /// The managers as the game makes them, on the current save folder.
    void Boot(std::vector<IdleCardConfig> cards = Catalogue()) {
        auto* ads = engine::SceneObject::Create("AdvertisementManager");
        adverts = ads->AddComponent<AnsweredAdverts>();
        video = std::make_shared<SwitchableVideo>();
        adverts->SetCurrentAdvertisement(video);
        auto* o = engine::SceneObject::Create("ScreensManager");
        o->SetActive(false);
        auto* m = o->AddComponent<ScreensManager>();
        m->uiBlockerTemplate = engine::Resources::LoadTemplate("Screens/UiBlocker");
        m->screensAssets.emplace_back(GuidOf("Screens/IdlePopUp.json"));
        o->SetActive(true);
        settings = std::make_shared<IdleSettings>();
        settings->idleCardConfigs = std::move(cards);
        auto* c = engine::SceneObject::Create("IdleController");
        c->AddComponent<IdleController>()->gameData = settings;
        idle = IdleController::Instance();
    }
    /// Quits the game as a kill would (nothing saved on the way out) and starts it again.
    void Restart(std::vector<IdleCardConfig> cards = Catalogue()) {
        StartEngine();
        engine::SystemClock::SetFixed(now);
        Boot(std::move(cards));
    }
    void SetCoins(int32_t coins) {
        auto* money = MainMoneyHandler::Instance();
        if (money->Balance() < coins) money->AddResource(coins - money->Balance());
        else money->TrySpend(money->Balance() - coins);
    }
    int32_t Coins() { return MainMoneyHandler::Instance()->Balance(); }
    int32_t Level(const std::string& type) { return idle->PlayerData().GetIdleLevel(type); }
    IdleCard& CardOf(const std::string& type) {
        IdleCard* c = idle->FindCard(type);
        EXPECT_TRUE(c) << type;
        return *c;
    }
    /// Moves the pinned clock.
    void Pass(engine::TimeSpan span) {
        now = now + span;
        engine::SystemClock::SetFixed(now);
    }
    IdlePopUp* Popup() { return ScreensManager::Instance()->GetScreen<IdlePopUp>(); }
    bool PopupShown() {
        for (PopupBase* p : ScreensManager::Instance()->ShowedPopups())
            if (dynamic_cast<IdlePopUp*>(p)) return true;
        return false;
    }

    engine::DateTime now = Start();
    AnsweredAdverts* adverts = nullptr;
    std::shared_ptr<SwitchableVideo> video;
    std::shared_ptr<IdleSettings> settings;
    IdleController* idle = nullptr;
};
