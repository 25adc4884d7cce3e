/*
 * Tests the text form of save files directly, without a store or a disk. One test sends a large
 * set of float bit patterns through Encode and Decode and compares the bits; the other pins the
 * exact text, so a change of layout, key order or number format shows up there.
 */
#include "engine/storage/SaveFileCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

using namespace engine;

namespace {
// Both calls must name the same format, since the decoder is told which one to expect.
DecodedSaveFile RoundTrip(const SaveValueMap& values) {
    return SaveFileCodec::Decode("ragdoll-save",
                                 SaveFileCodec::Encode("ragdoll-save", values, nlohmann::json::object()));
}
} // namespace

TEST(SaveFileCodec, EveryFloatBitPatternComesBackExactly) {
    // Random patterns plus the edges of each binade's neighbourhood.
    std::mt19937 rng(7);
    // Picked by hand because random draws would hardly hit them: both zeros, the smallest
    // subnormal, the largest finite values of both signs, and the neighbours 0x3F7FFFFF,
    // 0x3F800000 and 0x3F800001 around 1.0f.
    std::vector<uint32_t> patterns = {0x00000000, 0x80000000, 0x00000001, 0x007FFFFF, 0x00800000, 0x7F7FFFFF,
                                      0xFF7FFFFF, 0x3F800000, 0x3F800001, 0x3F7FFFFF, 0x4B800001, 0x7F000000};
    // The standard fixes the raw output of mt19937 for a given seed, so each run tests the same
    // patterns.
    for (int i = 0; i < 100000; ++i) patterns.push_back(rng());
    SaveValueMap values;
    for (size_t i = 0; i < patterns.size(); ++i) {
        float f;
        std::memcpy(&f, &patterns[i], sizeof f);
        // NaN payloads are not compared. About one random pattern in 256 is a NaN, so some 390 of
        // the 100000 drop out and their numbers are missing from the keys.
        if (std::isnan(f)) continue;
        values.emplace(std::to_string(i), f);
    }
    const DecodedSaveFile back = RoundTrip(values);
    ASSERT_EQ(back.status, DecodedSaveFile::Status::Ok) << back.problem;
    ASSERT_TRUE(back.entryProblems.empty()) << back.entryProblems.front();
    // Equal sizes together with the lookups below mean that no key was lost and none was added.
    ASSERT_EQ(back.values.size(), values.size());
    for (const auto& [key, value] : values) {
        const float wrote = std::get<float>(value);
        const auto it = back.values.find(key);
        ASSERT_NE(it, back.values.end()) << key;
        const float read = std::get<float>(it->second);
        // Compares bytes, because == would accept +0 for -0.
        ASSERT_EQ(std::memcmp(&wrote, &read, sizeof wrote), 0) << wrote << " came back as " << read;
    }
}

TEST(SaveFileCodec, FilesAreOneReadableLinePerKey) {
    const SaveValueMap values = {
        {"gold", int32_t(120)},
        {"volume", 0.1f},
        {"whole", 3.0f},
        {"name", std::string("Ж \"q\"")},
        {"seen", DateTime(2024, 2, 29, 12, 0, 0)},
    };
    // Entries come out sorted by key, so "name" precedes "volume" although it was listed later.
    // The float 0.1f is written in short form as 0.1, and 3.0 keeps its fraction so that it still
    // looks like a float.
    EXPECT_EQ(SaveFileCodec::Encode("ragdoll-save", values, nlohmann::json::object()),
              "{\n"
              "\t\"format\": \"ragdoll-save\",\n"
              "\t\"version\": 1,\n"
              "\t\"values\": {\n"
              "\t\t\"gold\": {\"type\": \"int\", \"value\": 120},\n"
              "\t\t\"name\": {\"type\": \"string\", \"value\": \"Ж \\\"q\\\"\"},\n"
              "\t\t\"seen\": {\"type\": \"date\", \"value\": \"2024-02-29T12:00:00Z\"},\n"
              "\t\t\"volume\": {\"type\": \"float\", \"value\": 0.1},\n"
              "\t\t\"whole\": {\"type\": \"float\", \"value\": 3.0}\n"
              "\t}\n"
              "}\n");
    // Without values the braces stay on one line.
    EXPECT_EQ(SaveFileCodec::Encode("ragdoll-save", {}, nlohmann::json::object()),
              "{\n\t\"format\": \"ragdoll-save\",\n\t\"version\": 1,\n\t\"values\": {}\n}\n");
}
