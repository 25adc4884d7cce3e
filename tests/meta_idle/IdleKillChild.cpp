// The kill test's child: idle_kill_child DIR [--seed | --kill-at N[:after]]
// boots idle income on the save folder DIR. --seed makes a new player's
// start (the coins, the income card's first level) and exits. Otherwise it
// prints "S coins force speed collections" (what it found), then for ever
// buys a Force level, a Speed level and collects an hour of income in turn,
// printing "B ..." after each has returned (so has been written). With
// --kill-at it SIGKILLs itself at the Nth save-file rename of the loop
// (just before it, or just after with ":after").
#include "IdleKillFamily.h"

#include "economy/resources/MainMoneyHandler.h"
#include "meta/idle/IdleController.h"

#include "engine/app/Engine.h"
#include "engine/calendar/SystemClock.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/AtomicFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

using namespace idle_kill;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: idle_kill_child DIR [--seed | --kill-at N[:after]]\n");
        return 64;
    }
    alarm(60); // ends by itself should the parent die without killing it
    engine::EngineConfig config;
    config.headless = true;
    config.seed = 1;
    config.saveDir = argv[1];
    config.contentDir = TEST_SOURCE_DIR "/data";
    engine::Engine engine(config);
    engine::SystemClock::SetFixed(Start());
    const bool seed = argc > 2 && std::strcmp(argv[2], "--seed") == 0;

    engine::SceneObject::Create("IdleController")->AddComponent<IdleController>()->gameData = Catalogue();
    IdleController* idle = IdleController::Instance();
    MainMoneyHandler* coins = MainMoneyHandler::Instance();
    if (seed) {
        coins->AddResource(kCoins - coins->Balance());
        const bool ok = idle->CardAddLevel(*idle->FindCard(IdleTypes::IdleMoneys)) && coins->Balance() == kCoins;
        return ok ? 0 : 1;
    }
    auto found = [&] {
        Found f;
        f.coins = coins->Balance();
        f.force = idle->PlayerData().GetIdleLevel(IdleTypes::Force);
        f.speed = idle->PlayerData().GetIdleLevel(IdleTypes::Speed);
        f.collections = int32_t((idle->PlayerData().lastReceivePassiveIncomeTime() - Start()).Ticks() /
                                engine::TimeSpan::TicksPerHour);
        return f;
    };
    auto report = [&](char tag) {
        const Found f = found();
        std::printf("%c %d %d %d %d\n", tag, f.coins, f.force, f.speed, f.collections);
        std::fflush(stdout);
    };
    report('S');
    // The clock stands at the last collection: the next one is an hour on.
    engine::DateTime now = idle->PlayerData().lastReceivePassiveIncomeTime();
    if (argc > 3 && std::strcmp(argv[2], "--kill-at") == 0) {
        const std::string at = argv[3];
        engine::AtomicFile::SetKillAtRename(std::atol(at.c_str()), at.find(":after") != std::string::npos);
    }
    for (int i = 0;; ++i) {
        bool ok = true;
        switch (i % 3) {
        case 0: ok = idle->BuyCard(*idle->FindCard(IdleTypes::Force)); break;
        case 1: ok = idle->BuyCard(*idle->FindCard(IdleTypes::Speed)); break;
        default:
            now = now + engine::TimeSpan::FromHours(1);
            engine::SystemClock::SetFixed(now);
            ok = idle->CollectIdleMoney(idle->CalculatePassiveIncome(1));
            break;
        }
        if (!ok) return 1;
        report('B');
        if (i > 3000) break;
    }
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1)); // wait for the kill
}
