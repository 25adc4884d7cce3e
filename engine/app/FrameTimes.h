#pragma once
// Wall-clock frame times of a run, kept as a histogram so a run of a million
// frames costs the same few kilobytes as a short one. The times are the
// spacing of successive frame starts: the frame's work, presenting it and any
// pacing wait. They are measurements, never inputs to the game.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class FrameTimes {
public:
    /// Bucket width: 0.01 ms; times past the last bucket (200 ms) count in it.
    static constexpr double kBucketMs = 0.01;
    static constexpr int kBuckets = 20000;

    FrameTimes();
    void Add(double milliseconds);
    long long Count() const { return _count; }
    /// The time at or below which `fraction` (0..1) of the frames took, to
    /// the bucket (the longest frame when it falls past the last bucket); 0
    /// with no frames.
    double Percentile(double fraction) const;
    double Longest() const { return _longest; }
    double Mean() const { return _count > 0 ? _total / static_cast<double>(_count) : 0.0; }
    /// {"frames", "p50", "p95", "p99", "longest", "mean"}, milliseconds.
    nlohmann::json Report() const;

private:
    std::vector<uint32_t> _buckets;
    long long _count = 0;
    double _total = 0;
    double _longest = 0;
};

} // namespace engine
