// The kill test's child: chest_kill_child DIR [--seed | --kill-at N[:after]]
// runs a chest room on the save folder DIR. --seed gives a new player kKeys
// keys and exits. Otherwise it prints "S ..." (what it found, a visit resumed
// or none), then for ever opens the room, opens every chest, takes both
// advert attempts and closes the room, printing "B ..." after each step has
// returned (so has been written). With --kill-at it SIGKILLs itself at the Nth
// save-file rename of the loop (just before it, or just after with ":after").
#include "ChestKillFamily.h"

#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/MainMoneyHandler.h"
#include "meta/chests/ChestRoomManager.h"

#include "engine/app/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

using namespace chest_kill;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: chest_kill_child DIR [--seed | --kill-at N[:after]]\n");
        return 64;
    }
    alarm(60); // ends by itself should the parent die without killing it
    engine::EngineConfig config;
    config.headless = true;
    config.seed = 1;
    config.saveDir = argv[1];
    config.contentDir = TEST_SOURCE_DIR "/data";
    engine::Engine engine(config);
    KeysCurrencyHandler* keys = KeysCurrencyHandler::Instance();
    MainMoneyHandler* coins = MainMoneyHandler::Instance();
    if (argc > 2 && std::strcmp(argv[2], "--seed") == 0) {
        keys->AddResource(kKeys - keys->Balance());
        coins->TrySpend(coins->Balance()); // a new player's starting coins would blur the sum
        return keys->Balance() == kKeys && coins->Balance() == 0 ? 0 : 1;
    }
    auto* room = engine::SceneObject::Create("ChestRoomManager")->AddComponent<ChestRoomManager>();
    room->_chestRoomSettings = Settings();
    room->Initialize();

    auto report = [&](char tag) {
        Found f;
        f.coins = coins->Balance();
        f.keys = keys->Balance();
        f.open = room->IsVisitOpen() ? 1 : 0;
        if (f.open) {
            const ChestRoomChestData& d = room->CurrentChestData();
            int left = 0;
            bool bestLeft = false;
            for (const auto& pool : d.Pools()) {
                left += static_cast<int>(pool.size());
                bestLeft = bestLeft || std::find(pool.begin(), pool.end(), room->_chestRoomSettings->FirstPriorityBestRewards[0]) != pool.end();
            }
            f.drawn = kDrawsPerVisit - left;
            f.bestDrawn = bestLeft ? 0 : 1;
            f.added = d.StartAttempts() - d.AttemptsLeft;
            f.shownOpened = static_cast<int>(room->OpenedSlots().size());
            // The openings left must be the visit's openings less its draws.
            if (d.CanOpenSlotsCount != 3 * (1 + f.added) - f.drawn) f.shownOpened = -1;
        }
        std::printf("%c %d %d %d %d %d %d %d\n", tag, f.coins, f.keys, f.open, f.drawn, f.bestDrawn, f.added, f.shownOpened);
        std::fflush(stdout);
    };
    report('S');
    if (argc > 3 && std::strcmp(argv[2], "--kill-at") == 0) {
        const std::string at = argv[3];
        engine::AtomicFile::SetKillAtRename(std::atol(at.c_str()), at.find(":after") != std::string::npos);
    }
    for (int step = 0; step < 20000; ++step) {
        bool ok = true;
        if (!room->IsVisitOpen()) ok = room->OpenChestRoom();
        else if (room->CurrentChestData().CanOpenSlotsCount > 0) ok = room->TryOpenSlot(step % 9) != nullptr;
        else if (room->CurrentChestData().AttemptsLeft > 0) ok = room->AddSlots();
        else room->FinishChestRoom();
        if (!ok) return 1;
        report('B');
    }
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1)); // wait for the kill
}
