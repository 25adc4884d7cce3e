// A seeded mutation loop over the remote-settings parser: a million inputs
// grown from valid documents by byte flips, insertions, deletions, splices
// and JSON tokens. None may crash or throw; each gives the parsed value or
// the default, and a parsed value only ever comes from a JSON object.
#include "services/remote/GeoDataInfo.h"
#include "services/remote/RemoteUtils.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kSeeds = {
    R"({"status": "success", "country": "DE"})",
    R"({"status":"fail","country":""})",
    R"({"query":"127.0.0.1","status":"success","country":"fr","region":"IDF","lat":48.85,"lon":2.35,"tags":[1,2,{"a":null}]})",
    R"({"status": "success", "country": "\u00c5land \ud83d\ude00", "extra": {"nested": [[[[]]]]}})",
    R"({"status": true, "country": 12})",
    R"([{"status": "success"}])",
    R"("success")",
    R"({"country": "US", "status": "success", "status": "fail"})",
    "<html><body>502 Bad Gateway</body></html>",
};
const std::vector<std::string> kTokens = {"{", "}", "[", "]", "\"", ":", ",", "null", "true", "false", "1e999", "-0",
                                          "\\u0000", "\\ud800", "\"status\"", "\"country\"", "\"success\"", "\xff\xfe", "\n"};

std::string Mutate(std::string s, std::mt19937_64& rng) {
    auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng() % n); };
    int steps = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < steps; ++i) {
        switch (rng() % 7) {
            case 0: if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << (rng() % 8)); break;
            case 1: s.insert(s.begin() + static_cast<long>(pick(s.size() + 1)), static_cast<char>(rng() % 256)); break;
            case 2: if (!s.empty()) { size_t at = pick(s.size()); s.erase(at, 1 + pick(8)); } break;
            case 3: s.insert(pick(s.size() + 1), kTokens[pick(kTokens.size())]); break;
            case 4: { const std::string& other = kSeeds[pick(kSeeds.size())]; size_t from = pick(other.size());
                      s.insert(pick(s.size() + 1), other.substr(from, 1 + pick(24))); } break;
            case 5: if (!s.empty()) { size_t at = pick(s.size()); s.insert(at, s.substr(at, 1 + pick(16))); } break;
            case 6: s.resize(pick(s.size() + 1)); break;
        }
    }
    if (s.size() > 64 * 1024) s.resize(64 * 1024);
    return s;
}

TEST(RemoteParserFuzz, AMillionMutatedDocumentsGiveAValueOrTheDefault) {
    const GeoDataInfo fallback{"fallback", "ZZ"};
    std::mt19937_64 rng(20261230);
    engine::Log::SetSink([](const engine::LogEntry&) {}); // a million parse errors are expected
    const int kInputs = 1'000'000;
    int parsed = 0, defaults = 0, wrongParses = 0;
    auto start = std::chrono::steady_clock::now();
    std::string input = kSeeds[0];
    for (int i = 0; i < kInputs; ++i) {
        // Mostly mutate further; now and then start again from a seed.
        input = (i % 16 == 0) ? Mutate(kSeeds[rng() % kSeeds.size()], rng) : Mutate(input, rng);
        GeoDataInfo value = RemoteUtils::Parse<GeoDataInfo>(input, fallback, "fuzz");
        if (value.status == fallback.status && value.country == fallback.country) {
            ++defaults;
            continue;
        }
        ++parsed;
        if (!nlohmann::json::accept(input) || !nlohmann::json::parse(input, nullptr, false).is_object()) ++wrongParses;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine::Log::SetSink(nullptr);
    std::printf("fuzz: %d inputs in %.2f s: %d parsed, %d gave the default\n", kInputs, seconds, parsed, defaults);
    EXPECT_EQ(parsed + defaults, kInputs);
    EXPECT_EQ(wrongParses, 0);
    EXPECT_GT(parsed, 1000);   // the loop reaches valid documents too
    EXPECT_GT(defaults, 1000); // and broken ones
}

} // namespace
