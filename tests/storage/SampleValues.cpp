/*
 * Builds a fixed set of values, writes it through the stores and reports each difference on
 * reading it back. Writing and checking may happen in different processes, so both sides derive
 * their data from Samples and SampleSkins and need nothing else in common. An entry added to
 * Samples is written and checked without further work, but the typed skins and the three
 * preferences are spelled out in WriteSamples and again in CheckSamples and have to change
 * together. Loads use defaults that differ from the sample, so a silent fallback shows up as a
 * difference.
 */
#include "SampleValues.h"

#include "engine/storage/PreferenceStore.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace storage_test {
using namespace engine;

// nlohmann::json finds this function and from_json through the namespace of SkinRecord, so both
// must stay in it, and the field names must match between the two.
void to_json(nlohmann::json& j, const SkinRecord& r) {
    j = {{"id", r.id}, {"level", r.level}, {"tint", r.tint}, {"unlockedAt", r.unlockedAt}, {"tags", r.tags}};
}

void from_json(const nlohmann::json& j, SkinRecord& r) {
    // at throws when a field is missing and get_to when its type does not fit, so a damaged record
    // fails as a whole and does not come back half filled.
    j.at("id").get_to(r.id);
    j.at("level").get_to(r.level);
    j.at("tint").get_to(r.tint);
    j.at("unlockedAt").get_to(r.unlockedAt);
    j.at("tags").get_to(r.tags);
}

// Covers what a conversion could lose: a time with 7 ticks beyond the second, a third, which has
// no finite decimal form, an empty tag list, text outside ASCII and a currency without skins.
SkinsByCurrency SampleSkins() {
    return {
        {"gold", {{"red_gloves", 3, 0.25f, DateTime(2024, 2, 29, 12, 0, 0).AddTicks(7), {"starter", "red"}},
                  {"blue_shorts", 1, 1.0f / 3.0f, DateTime(2023, 12, 31, 23, 59, 59), {}}}},
        {"кристаллы", {{"ледяной", 10, -0.5f, DateTime::MinValue(), {"зима"}}}},
        {"empty", {}},
    };
}

const std::vector<Sample>& Samples() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Sample> samples = [] {
        // The two names look the same but differ in their first bytes. Both files get the key
        // gold, with 111 and 222, so a store that mixed them up would return the wrong number.
        const std::string other = "\xD0\xA1urrenciesData.sav";  // Cyrillic С
        const std::string latin = "CurrenciesData.sav";
        // The explicit types choose the alternative of the variant. The string with a NUL inside
        // passes its length, 10, as it would otherwise end after three characters. The literal
        // 16777217.0f is 2^24 + 1, which a float cannot hold, so the sample is really 16777216, a
        // float without a fraction that must not come back as an int.
        std::vector<Sample> s = {
            {"SaveFile.sav", "int.min", std::numeric_limits<int32_t>::min()},
            {"SaveFile.sav", "int.max", std::numeric_limits<int32_t>::max()},
            {"SaveFile.sav", "int.zero", int32_t(0)},
            {"SaveFile.sav", "int.minus", int32_t(-1)},
            {"SaveFile.sav", "bool.true", true},
            {"SaveFile.sav", "bool.false", false},
            {"SaveFile.sav", "float.tenth", 0.1f},
            {"SaveFile.sav", "float.third", 1.0f / 3.0f},
            {"SaveFile.sav", "float.negzero", -0.0f},
            {"SaveFile.sav", "float.denormal", std::numeric_limits<float>::denorm_min()},
            {"SaveFile.sav", "float.max", FLT_MAX},
            {"SaveFile.sav", "float.lowest", -FLT_MAX},
            {"SaveFile.sav", "float.inf", std::numeric_limits<float>::infinity()},
            {"SaveFile.sav", "float.neginf", -std::numeric_limits<float>::infinity()},
            {"SaveFile.sav", "float.nan", std::numeric_limits<float>::quiet_NaN()},
            {"SaveFile.sav", "float.big_int", 16777217.0f},
            {"SaveFile.sav", "string.empty", std::string()},
            {"SaveFile.sav", "string.cyrillic", std::string("Привет, мир")},
            {"SaveFile.sav", "string.escapes", std::string("quote \" backslash \\ newline \n tab \t end")},
            {"SaveFile.sav", "string.nul", std::string("nul\0inside", 10)},
            {"SaveFile.sav", "string.emoji", std::string("\xF0\x9F\xA5\x8A")},
            {"SaveFile.sav", "date.min", DateTime::MinValue()},
            {"SaveFile.sav", "date.max", DateTime::MaxValue()},
            {"SaveFile.sav", "date.leap", DateTime(2024, 2, 29, 23, 59, 59).AddTicks(1234567)},
            {"SaveFile.sav", "list.empty", StringList{}},
            {"SaveFile.sav", "list.mixed", StringList{"a", "", "Ж", "a"}},
            {"SaveFile.sav", "json.array", nlohmann::json::array({1, "two", nullptr, 3.5, true})},
            {"SaveFile.sav", "ключ", int32_t(7)},
            {other, "gold", int32_t(111)},
            {latin, "gold", int32_t(222)},
        };
        // Stored as ready-made JSON; CheckSamples reads it once as JSON and once as records.
        s.push_back({other, "skins", nlohmann::json(SampleSkins())});
        return s;
    }();
    return samples;
}

std::string LoopTag(int32_t i) {
    // Round 7 gives "tag-7-" and 8000 + 2 * 6000 = 20000 times the letter h. Lengths run from 8000
    // to 32000 filler letters, and neighbouring rounds differ in number, length and letter. The
    // round must not be negative, since the remainders would turn negative too.
    return "tag-" + std::to_string(i) + "-" + std::string(8000 + (i % 5) * 6000, char('a' + i % 26));
}

bool SameValue(const SaveValue& a, const SaveValue& b) {
    // Values of different kinds are never the same, not even int 1 and float 1. The check also
    // lets std::get below read b without throwing.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        // Decides here for a NaN in a, because the byte comparison below would tell apart two NaNs
        // with different payloads.
        if (std::isnan(*fa)) return std::isnan(fb);
        // Bytes and not ==, which would take -0 for +0.
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

bool WriteSamples() {
    // Collected with &=, which does not short-circuit: a failed save is remembered and the
    // remaining ones are still tried.
    bool ok = true;
    for (const auto& sample : Samples()) {
        // Through the typed overloads, as game code calls them.
        std::visit([&](const auto& v) { ok &= SaveStore::Save(sample.key, v, sample.file); }, sample.value);
    }
    // Goes in through the record overload, while the "skins" sample went in as JSON, so both ways
    // of storing a record are covered.
    ok &= SaveStore::Save("skins.typed", SampleSkins(), "SaveFile.sav");
    ok &= PreferenceStore::SetInt("quality", 2);
    ok &= PreferenceStore::SetFloat("volume", 0.7f);
    ok &= PreferenceStore::SetString("fighter", "Дуэлянт");
    return ok;
}

namespace {
std::string Describe(const SaveValue& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            // The branches must be chosen at compile time, as std::to_string does not accept the
            // class types handled before it.
            if constexpr (std::is_same_v<T, std::string>) return "\"" + x + "\"";
            else if constexpr (std::is_same_v<T, DateTime>) return x.ToString();
            else if constexpr (std::is_same_v<T, StringList>) return nlohmann::json(x).dump();
            else if constexpr (std::is_same_v<T, nlohmann::json>) return x.dump();
            else if constexpr (std::is_same_v<T, float>) {
                // Six decimals hide small differences: the smallest denormal prints as 0.000000,
                // just like zero, and only the bits tell them apart.
                uint32_t bits;
                std::memcpy(&bits, &x, 4);
                return std::to_string(x) + " (bits " + std::to_string(bits) + ")";
            } else return std::to_string(x);
        },
        v);
}

// A default of the same kind that no sample uses, so a fallback shows.
SaveValue Sentinel(const SaveValue& like) {
    switch (KindOf(like)) {
    case SaveValueKind::Int: return int32_t(424242);
    // With only two values to choose from, the default has to be the opposite of the sample.
    case SaveValueKind::Bool: return !std::get<bool>(like);
    case SaveValueKind::Float: return 4242.5f;
    case SaveValueKind::String: return std::string("<default>");
    case SaveValueKind::DateTime: return DateTime(1999, 9, 9);
    case SaveValueKind::StringList: return StringList{"<default>"};
    case SaveValueKind::Json: return nlohmann::json("<default>");
    }
    return {};
}
} // namespace

std::vector<std::string> CheckSamples() {
    std::vector<std::string> problems;
    for (const auto& sample : Samples()) {
        // Visiting the sentinel and not the sample passes a default of the right type, which
        // selects the matching typed Load, and a value unlike the one expected.
        SaveValue loaded = std::visit(
            [&](const auto& def) -> SaveValue { return SaveStore::Load(sample.key, def, sample.file); },
            Sentinel(sample.value));
        if (!SameValue(loaded, sample.value))
            problems.push_back(sample.file + " / " + sample.key + ": read " + Describe(loaded) + ", wrote " +
                               Describe(sample.value));
    }
    if (SaveStore::Load("skins.typed", SkinsByCurrency{}, "SaveFile.sav") != SampleSkins())
        problems.push_back("skins.typed: the records differ");
    // Saved as plain JSON, read as records: the two forms must be interchangeable in the file.
    if (SaveStore::Load("skins", SkinsByCurrency{}, "\xD0\xA1urrenciesData.sav") != SampleSkins())
        problems.push_back("skins (as records): the records differ");
    if (PreferenceStore::GetInt("quality", -1) != 2) problems.push_back("preference quality");
    if (PreferenceStore::GetFloat("volume", -1) != 0.7f) problems.push_back("preference volume");
    if (PreferenceStore::GetString("fighter", "") != "Дуэлянт") problems.push_back("preference fighter");
    // An empty list means that everything matched.
    return problems;
}

} // namespace storage_test
