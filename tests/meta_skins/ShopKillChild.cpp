// The kill test's child: shop_kill_child DIR SEED [--seed-coins] boots the
// skins and coins on the save folder DIR. With --seed-coins it adds the
// loop's coins and exits. Otherwise it prints "S <coins> <owned>" (what it
// found), then buys the next skin for coins for ever, printing
// "B <coins> <owned>" after each purchase has returned (so has been written).
#include "ShopKillFamily.h"

#include "economy/resources/MainMoneyHandler.h"
#include "meta/shop/SkinPurchase.h"

#include "engine/app/Engine.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

using namespace shop_kill;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: shop_kill_child DIR SEED [--seed-coins]\n");
        return 64;
    }
    alarm(60); // ends by itself should the parent die without killing it
    engine::EngineConfig config;
    config.headless = true;
    config.seed = std::strtoull(argv[2], nullptr, 10);
    config.saveDir = argv[1];
    config.contentDir = TEST_SOURCE_DIR "/data";
    engine::Engine engine(config);
    MainMoneyHandler* coins = MainMoneyHandler::Instance();
    ExampleSkinResourceHandler* skins = Family();
    if (argc > 3 && std::strcmp(argv[3], "--seed-coins") == 0) {
        coins->AddResource(kCoins - coins->Balance());
        return coins->Balance() == kCoins ? 0 : 1;
    }
    auto report = [&](char tag) {
        std::printf("%c %d %d\n", tag, coins->Balance(), Owned(*skins));
        std::fflush(stdout);
    };
    report('S');
    for (int i = 0; i < kSkins; ++i) {
        auto* skin = skins->FindSkin(Id(i));
        if (!skin || skin->CurrentSkinState() != SkinState::Locked) continue;
        if (!SkinPurchase::BuyWithCoins(*skin, kPrice, true)) return 1;
        report('B');
    }
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1)); // all bought: wait for the kill
}
