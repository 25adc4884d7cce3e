#pragma once
// One value of every kind (and the awkward ones of each), written by one
// process and checked by another.
#include "engine/storage/SaveStore.h"

#include <map>
#include <string>
#include <vector>

namespace storage_test {

struct SkinRecord {
    std::string id;
    int32_t level = 0;
    float tint = 0;
    engine::DateTime unlockedAt;
    std::vector<std::string> tags;
    bool operator==(const SkinRecord&) const = default;
};
void to_json(nlohmann::json& j, const SkinRecord& r);
void from_json(const nlohmann::json& j, SkinRecord& r);

/// What a shop keeps: currency name -> the skins bought with it.
using SkinsByCurrency = std::map<std::string, std::vector<SkinRecord>>;
SkinsByCurrency SampleSkins();

struct Sample {
    std::string file;
    std::string key;
    engine::SaveValue value;
};
const std::vector<Sample>& Samples();

/// Writes every sample through the SaveStore façade (and a few preferences).
bool WriteSamples();
/// Reads them back through the typed Loads; one line per difference.
std::vector<std::string> CheckSamples();

/// What the kill test's child saves under "tag" in round i: it names i and
/// its length depends on i, so a torn or mixed file cannot pass for a whole one.
std::string LoopTag(int32_t i);

/// Same bits for floats, NaN matching any NaN.
bool SameValue(const engine::SaveValue& a, const engine::SaveValue& b);

} // namespace storage_test
