#pragma once
// What a skin reward adds to its family: with Progress.Value 0 the skin
// itself, otherwise that much progress of Progress.Type towards it.
#include "meta/skins/SkinProgressInfo.h"

#include "engine/data/Reflect.h"

#include <string>

struct SkinValue {
    std::string SkinId;
    SkinProgressInfo Progress;

    SkinValue() = default;
    /// The skin itself.
    explicit SkinValue(std::string skinId) : SkinId(std::move(skinId)) {}
    /// Progress of a type, for no skin in particular (Collect(info, ...) names the skin).
    SkinValue(int32_t value, SkinGetType type) : Progress{type, value} {}

    /// The same value for the skin `skinId`.
    SkinValue WithId(std::string skinId) const {
        SkinValue v = *this;
        v.SkinId = std::move(skinId);
        return v;
    }

    static void Reflect(engine::Reflector<SkinValue>& r) {
        r.Field("SkinId", &SkinValue::SkinId).Field("Progress", &SkinValue::Progress);
    }
};
