#pragma once
// A set of physics layers in designer data, written as layer names
// (["Ragdoll", "Ground"]) or as a bit mask number. An unknown name is an
// error naming the file and the field.
#include "engine/core/Layers.h"
#include "engine/data/Reflect.h"

#include <string>

namespace BreakableObjects {

struct PhysicsLayerMask {
    /// Bit i set for layer i.
    unsigned value = 0;

    /// False for layers outside 0..31.
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0; }
};

} // namespace BreakableObjects

template <> struct engine::FieldCodec<BreakableObjects::PhysicsLayerMask> {
    static bool Read(const nlohmann::json& v, BreakableObjects::PhysicsLayerMask& out, ReadContext& ctx) {
        if (v.is_number_unsigned() || v.is_number_integer()) return FieldCodec<unsigned>::Read(v, out.value, ctx);
        if (!v.is_array()) {
            ctx.Error("expected a list of layer names or a layer mask number");
            return false;
        }
        out.value = 0;
        bool ok = true;
        for (const auto& name : v) {
            const int layer = name.is_string() ? Layers::NameToLayer(name.get<std::string>()) : -1;
            if (layer < 0) {
                ctx.Error("unknown layer " + name.dump());
                ok = false;
                continue;
            }
            out.value |= 1u << layer;
        }
        return ok;
    }
    static nlohmann::json Write(const BreakableObjects::PhysicsLayerMask& mask, WriteContext&) {
        nlohmann::json names = nlohmann::json::array();
        for (int layer = 0; layer < 32; ++layer) {
            if (!mask.Contains(layer)) continue;
            const std::string& name = Layers::LayerToName(layer);
            if (name.empty()) return mask.value; // an unnamed layer: only the number says it
            names.push_back(name);
        }
        return names;
    }
};
