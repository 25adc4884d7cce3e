#pragma once
// Designer-data codecs for the math types the render assets use:
//   Color          "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with channels 0..1
//   AnimationCurve {"keys": [{"time": 0, "value": 1}, ...]} (see AnimationCurveJson.h)
// They belong with the other codecs of the data layer; they live here until
// it has them, and must move there rather than be defined twice.
#include "engine/data/Reflect.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/AnimationCurveJson.h"
#include "engine/math/Color.h"

namespace engine {

template <> struct FieldCodec<Color> {
    static bool Read(const nlohmann::json& v, Color& out, ReadContext& ctx) {
        if (v.is_string()) {
            std::string error;
            if (!Color::FromHex(v.get<std::string>(), out, &error)) { ctx.Error(error); return false; }
            return true;
        }
        if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
            float c[4] = {0, 0, 0, 1};
            for (size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_number()) { ctx.Error("expected colour channels as numbers"); return false; }
                c[i] = v[i].get<float>();
            }
            out = Color(c[0], c[1], c[2], c[3]);
            return true;
        }
        ctx.Error("expected a colour \"#RRGGBB[AA]\" or [r, g, b, a]");
        return false;
    }
    static nlohmann::json Write(const Color& c, WriteContext&) { return c.ToHex(); }
};

template <> struct FieldCodec<AnimationCurve> {
    static bool Read(const nlohmann::json& v, AnimationCurve& out, ReadContext& ctx) {
        std::string error;
        if (!from_json(v, out, error)) { ctx.Error(error); return false; }
        return true;
    }
    static nlohmann::json Write(const AnimationCurve& c, WriteContext&) {
        nlohmann::json j;
        to_json(j, c);
        return j;
    }
};

} // namespace engine
