#pragma once
// A chest room with prizes made in code: coins of distinct amounts, a best
// prize told apart by its pointer, keys the test sets.
#include "../economy_popups/PopupTestKit.h"
#include "../meta_skins/SkinsTestKit.h"

#include "economy/resources/KeysCurrencyHandler.h"
#include "meta/chests/ChestRoomManager.h"

#include "engine/math/Random.h"

class ChestFixture : public SkinsFixture {
protected:
    void SetUp() override {
        SkinsFixture::SetUp();
        adverts = engine::SceneObject::Create("AdvertisementManager")->AddComponent<AnsweredAdverts>();
    }
    static std::shared_ptr<MainCurrencyRewardSO> Coins(int amount) {
        auto r = std::make_shared<MainCurrencyRewardSO>();
        r->amountToAdd = amount;
        return r;
    }
    /// Three coin prizes and one best prize (1000 coins), the other values as constructed.
    std::shared_ptr<ChestRoomSettings> Settings() {
        auto s = std::make_shared<ChestRoomSettings>();
        s->BaseRewards = {Coins(10), Coins(20), Coins(30)};
        best = Coins(1000);
        s->FirstPriorityBestRewards = {best};
        return s;
    }
    ChestRoomManager* Manager(std::shared_ptr<ChestRoomSettings> settings) {
        auto* m = engine::SceneObject::Create("ChestRoomManager")->AddComponent<ChestRoomManager>();
        m->_chestRoomSettings = std::move(settings);
        EXPECT_EQ(ChestRoomManager::Instance(), m);
        return m;
    }
    static void SetKeys(int32_t keys) {
        auto* k = KeysCurrencyHandler::Instance();
        if (k->Balance() < keys) k->AddResource(keys - k->Balance());
        else k->TrySpend(k->Balance() - keys);
    }
    static int Keys() { return KeysCurrencyHandler::Instance()->Balance(); }
    static int CoinsBalance() { return MainMoneyHandler::Instance()->Balance(); }
    /// Opens every chest of the visit, watching the adverts; the prizes in draw order.
    std::vector<RewardSO*> OpenAll(ChestRoomManager* m) {
        std::vector<RewardSO*> drawn;
        for (;;) {
            while (RewardSO* r = m->TryOpenSlot()) drawn.push_back(r);
            if (!m->AddSlots()) break;
        }
        return drawn;
    }

    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    AnsweredAdverts* adverts = nullptr;
    std::shared_ptr<MainCurrencyRewardSO> best;
};
