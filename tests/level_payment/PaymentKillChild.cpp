// The kill test's child: level_payment_kill_child DIR SEED WINS [N | N:after]
// boots the game's progress and level rewards on the save folder DIR (which
// pays a win the last run left unpaid), prints "S <completed> <coins> <keys>",
// then wins WINS boss levels with a Perfect fatality the way the levels
// manager does (the win's save, then its payment), printing
// "W <completed> <coins> <keys>" after each. With N it dies by SIGKILL at its
// Nth save-file rename from there on (N:after: just after it).
#include "../support/KillChildBoot.h"

#include "core/save/StatisticsManager.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/MainMoneyHandler.h"
#include "economy/rewards/LevelRewardsManager.h"

#include "engine/storage/AtomicFile.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: level_payment_kill_child DIR SEED WINS [N | N:after]\n");
        return 64;
    }
    const engine::EngineConfig config = KillChildConfig(argv[1], argv[2]);
    engine::Engine engine(config);
    StatisticsManager* stats = StatisticsManager::Instance();
    LevelRewardsManager* rewards = LevelRewardsManager::Instance();
    auto report = [&](char tag) {
        KillChildReport(tag, {stats->FullCompletedLevelsCount(), MainMoneyHandler::Instance()->Balance(),
                              KeysCurrencyHandler::Instance()->Balance()});
    };
    report('S');
    if (argc > 4) {
        char* end = nullptr;
        const long n = std::strtol(argv[4], &end, 10);
        engine::AtomicFile::SetKillAtRename(n, std::string_view(end) == ":after");
    }
    const int wins = std::atoi(argv[3]);
    for (int i = 0; i < wins; ++i) {
        stats->RecordWin(false, [&](engine::SaveBatch& batch) { rewards->AddDuePayment(batch, "Boss", true); });
        rewards->PayDue();
        report('W');
    }
    return 0;
}
