/*
 * Sorts frame durations into fixed-width buckets as they arrive, and finds percentiles by counting
 * up through the buckets.
 */
#include "engine/app/FrameTimes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

FrameTimes::FrameTimes() : _buckets(kBuckets, 0) {}

void FrameTimes::Add(double ms) {
    // Written as a negated test so that NaN, which fails every comparison, becomes 0 along with
    // negative times.
    if (!(ms >= 0)) ms = 0;
    // The cap is applied before the cast, as a double too large for an int has no defined
    // conversion. 16.675 ms lands in bucket 1667.
    int bucket = static_cast<int>(std::min(ms / kBucketMs, static_cast<double>(kBuckets - 1)));
    ++_buckets[bucket];
    ++_count;
    _total += ms;
    _longest = std::max(_longest, ms);
}

double FrameTimes::Percentile(double fraction) const {
    if (_count == 0) return 0;
    // The rank is the position in sorted order: 0.95 of 10 frames is 9.5, rounded up to the 10th.
    // A fraction of 0 is raised to rank 1, the shortest frame's bucket.
    long long rank = static_cast<long long>(std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(_count)));
    rank = std::max(1ll, rank);
    long long seen = 0;
    for (int b = 0; b < kBuckets; ++b) {
        seen += _buckets[b];
        // The bucket's upper edge, but never past the longest frame seen.
        if (seen >= rank) return b == kBuckets - 1 ? _longest : std::min((b + 1) * kBucketMs, _longest);
    }
    return _longest;
}

nlohmann::json FrameTimes::Report() const {
    auto round = [](double ms) { return std::round(ms * 100) / 100; };
    return {{"frames", _count},
            {"p50", round(Percentile(0.50))},
            {"p95", round(Percentile(0.95))},
            {"p99", round(Percentile(0.99))},
            {"longest", round(_longest)},
            {"mean", round(Mean())}};
}

} // namespace engine
