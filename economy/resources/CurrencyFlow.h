#pragma once
// Every applied change of one currency's balance, summed: what came in, what
// went out, and the net change per source (CurrencySource). The balance at
// any moment is the balance at an earlier one plus the earned minus the
// spent in between; the run report shows these against its start balance.
#include <cstdint>
#include <map>
#include <string>

struct CurrencyFlow {
    /// Sum of the rises, >= 0.
    int64_t Earned = 0;
    /// Sum of the falls, >= 0.
    int64_t Spent = 0;
    /// Net change per source name ("levels": 1465, "shop": -400).
    std::map<std::string, int64_t> BySource;

    void Record(int32_t oldBalance, int32_t newBalance, const std::string& source) {
        const int64_t delta = static_cast<int64_t>(newBalance) - oldBalance;
        if (delta == 0) return;
        (delta > 0 ? Earned : Spent) += delta > 0 ? delta : -delta;
        BySource[source] += delta;
    }

    /// What happened after `start` (an earlier copy of this flow).
    CurrencyFlow Since(const CurrencyFlow& start) const {
        CurrencyFlow d;
        d.Earned = Earned - start.Earned;
        d.Spent = Spent - start.Spent;
        for (const auto& [name, net] : BySource) {
            const auto it = start.BySource.find(name);
            const int64_t change = net - (it == start.BySource.end() ? 0 : it->second);
            if (change != 0 || it == start.BySource.end()) d.BySource[name] = change;
        }
        return d;
    }
};
