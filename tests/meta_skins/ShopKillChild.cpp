// The kill test's child: shop_kill_child DIR SEED [--seed-coins] boots the
// skins and coins on the save folder DIR. With --seed-coins it adds the
// loop's coins and exits. Otherwise it prints "S <coins> <owned>" (what it
// found), then buys the next skin for coins for ever, printing
// "B <coins> <owned>" after each purchase has returned (so has been written).
#include "ShopKillFamily.h"
#include "../support/KillChildBoot.h"

#include "economy/resources/MainMoneyHandler.h"
#include "meta/shop/SkinPurchase.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace shop_kill;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: shop_kill_child DIR SEED [--seed-coins]\n");
        return 64;
    }
    const engine::EngineConfig config = KillChildConfig(argv[1], argv[2]);
    engine::Engine engine(config);
    MainMoneyHandler* coins = MainMoneyHandler::Instance();
    ExampleSkinResourceHandler* skins = Family();
    if (argc > 3 && std::strcmp(argv[3], "--seed-coins") == 0) {
        coins->AddResource(kCoins - coins->Balance());
        return coins->Balance() == kCoins ? 0 : 1;
    }
    auto report = [&](char tag) { KillChildReport(tag, {coins->Balance(), Owned(*skins)}); };
    report('S');
    for (int i = 0; i < kSkins; ++i) {
        auto* skin = skins->FindSkin(Id(i));
        if (!skin || skin->CurrentSkinState() != SkinState::Locked) continue;
        if (!SkinPurchase::BuyWithCoins(*skin, kPrice, true)) return 1;
        report('B');
    }
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1)); // all bought: wait for the kill
}
