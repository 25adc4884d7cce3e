/*
 * Converts the freeze flags to and from JSON. Reading takes one entry or an array of entries,
 * passes each through ReadOne, which ORs its bits into a running value, and hands that value over
 * once every entry has passed. Writing goes the other way and lists single-axis names, taken from
 * the same table that reading searches.
 */
#include "engine/physics/RigidbodyConstraints.h"

#include <utility>

namespace engine {
namespace {
// Entries 1 to 6 must stay in bit order, because Write uses the bit position as an index:
// FreezePositionZ is 1 << 3 and sits at index 3.
const std::pair<const char*, RigidbodyConstraints> Names[] = {
    {"None", RigidbodyConstraints::None},
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
};

bool ReadOne(const nlohmann::json& v, RigidbodyConstraints& out, ReadContext& ctx) {
    if (v.is_number_integer()) {
        int x = v.get<int>();
        // Bit 0 is unused by the flags, so the number 1 is rejected while 2 means FreezePositionX.
        if (x & ~static_cast<int>(RigidbodyConstraints::FreezeAll)) {
            ctx.Error("constraint bits outside FreezeAll");
            return false;
        }
        out = out | static_cast<RigidbodyConstraints>(x);
        return true;
    }
    if (v.is_string()) {
        for (const auto& [name, value] : Names)
            if (v.get<std::string>() == name) {
                out = out | value;
                return true;
            }
        ctx.Error("unknown constraint \"" + v.get<std::string>() + "\" (expected FreezePositionX..Z, FreezeRotationX..Z, "
                  "FreezePosition, FreezeRotation, FreezeAll or None)");
        return false;
    }
    ctx.Error("expected a constraint name, a list of names or a number");
    return false;
}
} // namespace

bool FieldCodec<RigidbodyConstraints>::Read(const nlohmann::json& v, RigidbodyConstraints& out, ReadContext& ctx) {
    RigidbodyConstraints value = RigidbodyConstraints::None;
    if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i) {
            ReadScope scope(ctx, i);
            if (!ReadOne(v[i], value, ctx)) return false;
        }
    } else if (!ReadOne(v, value, ctx)) {
        return false;
    }
    // Assigned last, so a bad entry anywhere in the list leaves the caller's value as it was.
    out = value;
    return true;
}

nlohmann::json FieldCodec<RigidbodyConstraints>::Write(const RigidbodyConstraints& v, WriteContext&) {
    nlohmann::json list = nlohmann::json::array();
    // Combined flags are split up: FreezeRotation is written as three names, and None as an empty
    // array, which Read turns back into None.
    for (int i = 1; i <= 6; ++i) {
        auto flag = static_cast<RigidbodyConstraints>(1 << i);
        if (HasFlags(v, flag)) list.push_back(Names[i].first);
    }
    return list;
}

} // namespace engine
