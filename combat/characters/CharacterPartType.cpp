/*
 * Converts body part flags between their bits, JSON and log text. Reading and writing by name
 * share one table, so a flag without a row there can be neither read by name nor printed. Reading
 * gathers bits with or; writing tests each row's bit in table order.
 */
#include "combat/characters/CharacterPartType.h"

#include <array>
#include <utility>

namespace {
// The length is spelled out: a new flag needs a row and a larger count. A count above the rows
// would leave null names for the loops to compare with.
constexpr std::array<std::pair<const char*, CharacterPartType>, 15> kParts{{
    {"Root", CharacterPartType::Root},       {"Body", CharacterPartType::Body},       {"Head", CharacterPartType::Head},
    {"UpArmR", CharacterPartType::UpArmR},   {"LowArmR", CharacterPartType::LowArmR}, {"HandR", CharacterPartType::HandR},
    {"UpArmL", CharacterPartType::UpArmL},   {"LowArmL", CharacterPartType::LowArmL}, {"HandL", CharacterPartType::HandL},
    {"UpLegR", CharacterPartType::UpLegR},   {"LowLegR", CharacterPartType::LowLegR}, {"FootR", CharacterPartType::FootR},
    {"UpLegL", CharacterPartType::UpLegL},   {"LowLegL", CharacterPartType::LowLegL}, {"FootL", CharacterPartType::FootL},
}};

// Adds to out instead of replacing it, so a list builds up over several calls; "None" adds
// nothing. The match is exact, case included.
bool ReadName(const std::string& name, CharacterPartType& out, engine::ReadContext& ctx) {
    if (name == "None") return true;
    for (const auto& [n, value] : kParts)
        if (name == n) {
            out = out | value;
            return true;
        }
    ctx.Error("unknown body part \"" + name + "\"");
    return false;
}
} // namespace

std::string ToString(CharacterPartType type) {
    std::string text;
    // Value 24 matches rows 8 and 16 and gives "UpArmR|LowArmR".
    for (const auto& [name, value] : kParts)
        if (HasAnyPart(type, value)) text += (text.empty() ? "" : "|") + std::string(name);
    return text.empty() ? "None" : text;
}

bool engine::FieldCodec<CharacterPartType>::Read(const nlohmann::json& v, CharacterPartType& out, ReadContext& ctx) {
    // Collected apart from out, so a bad name halfway through a list leaves the caller's value as
    // it was.
    CharacterPartType parts = CharacterPartType::None;
    if (v.is_string()) {
        if (!ReadName(v.get<std::string>(), parts, ctx)) return false;
    } else if (v.is_array()) {
        for (const auto& item : v) {
            if (!item.is_string()) {
                ctx.Error("expected body part names");
                return false;
            }
            if (!ReadName(item.get<std::string>(), parts, ctx)) return false;
        }
    } else if (v.is_number_integer()) {
        // Taken without checking the bits: 32769 is kept whole, though Write then lists only
        // "Root", as 32768 has no row.
        parts = static_cast<CharacterPartType>(v.get<int32_t>());
    } else {
        ctx.Error("expected a body part name, a list of names or a number");
        return false;
    }
    out = parts;
    return true;
}

nlohmann::json engine::FieldCodec<CharacterPartType>::Write(const CharacterPartType& v, WriteContext&) {
    nlohmann::json names = nlohmann::json::array();
    for (const auto& [name, value] : kParts)
        if (HasAnyPart(v, value)) names.push_back(name);
    return names;
}
