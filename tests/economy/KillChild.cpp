// The kill test's child: economy_kill_child DIR SEED boots the game's
// economy on the save folder DIR, prints "S <coins> <keys>" (the balances it
// found), then grants and spends for ever, printing "B <coins> <keys>" after
// each operation has returned (so has been written).
#include "KillOperations.h"
#include "../support/KillChildBoot.h"

#include "economy/resources/CurrencyTransaction.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/MainMoneyHandler.h"

#include "engine/math/Random.h"

#include <cstdio>

using namespace kill_test;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: economy_kill_child DIR SEED\n");
        return 64;
    }
    const engine::EngineConfig config = KillChildConfig(argv[1], argv[2]);
    engine::Engine engine(config);
    MainMoneyHandler* coins = MainMoneyHandler::Instance();
    KeysCurrencyHandler* keys = KeysCurrencyHandler::Instance();
    auto report = [&](char tag) { KillChildReport(tag, {coins->Balance(), keys->Balance()}); };
    report('S');
    engine::Random random(config.seed.value_or(1));
    for (;;) {
        switch (static_cast<Op>(random.Range(0, static_cast<int>(Op::Count)))) {
        case Op::GrantCoins: coins->AddResource(kGrant); break;
        case Op::SpendCoins: coins->TrySpend(kSpend); break;
        case Op::GrantCoinsAndKey: {
            CurrencyTransaction t;
            t.Add(*coins, kBundleCoins);
            t.Add(*keys, 1);
            if (!t.Commit()) return 1;
            break;
        }
        case Op::SpendKey: keys->TrySpend(1); break;
        case Op::Count: break;
        }
        report('B');
    }
}
