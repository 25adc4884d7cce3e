#pragma once
// The operations of the kill test's loop and what each may do to the
// balances, shared by the child that runs them and the test that checks them.
#include <cstdint>
#include <vector>

namespace kill_test {

struct Balances {
    int32_t coins = 0;
    int32_t keys = 0;
    bool operator==(const Balances&) const = default;
};

enum class Op { GrantCoins, SpendCoins, GrantCoinsAndKey, SpendKey, Count };

constexpr int32_t kGrant = 7, kSpend = 5, kBundleCoins = 3;

inline Balances After(Balances b, Op op) {
    switch (op) {
    case Op::GrantCoins: b.coins += kGrant; break;
    case Op::SpendCoins: if (b.coins >= kSpend) b.coins -= kSpend; break;
    case Op::GrantCoinsAndKey: b.coins += kBundleCoins; b.keys += 1; break;
    case Op::SpendKey: if (b.keys >= 1) b.keys -= 1; break;
    case Op::Count: break;
    }
    return b;
}

/// What a restart may find after `last` was reported: `last` itself, or the
/// result of one more operation that reached the disk before the kill.
inline std::vector<Balances> PossibleAfter(const Balances& last) {
    std::vector<Balances> all{last};
    for (int i = 0; i < static_cast<int>(Op::Count); ++i) all.push_back(After(last, static_cast<Op>(i)));
    return all;
}

} // namespace kill_test
