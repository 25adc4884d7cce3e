#pragma once
// One curve of a clip and the float it drives, as designer data:
//   {"path": "Arm_L/Hand_L", "type": "ConfigurableJoint", "property": "targetRotation.x",
//    "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.3, "value": 0.5}]}}
// `path` is a child path from the animator's object ("" is the object itself),
// `type` a component type and `property` a name registered for it in
// AnimatableProperties. Curve times are clip seconds.
#include "engine/data/Reflect.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/AnimationCurveJson.h"

#include <string>

namespace engine {

struct AnimationCurveBinding {
    std::string path;
    std::string type = "Transform";
    std::string property;
    AnimationCurve curve;
};

template <> struct FieldCodec<AnimationCurveBinding> {
    static bool Read(const nlohmann::json& v, AnimationCurveBinding& out, ReadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error("expected {\"path\", \"type\", \"property\", \"curve\"}");
            return false;
        }
        bool ok = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            ReadScope scope(ctx, it.key());
            if (it.key() == "path") ok = FieldCodec<std::string>::Read(it.value(), out.path, ctx) && ok;
            else if (it.key() == "type") ok = FieldCodec<std::string>::Read(it.value(), out.type, ctx) && ok;
            else if (it.key() == "property") ok = FieldCodec<std::string>::Read(it.value(), out.property, ctx) && ok;
            else if (it.key() == "curve") {
                std::string error;
                if (!from_json(it.value(), out.curve, error)) {
                    ctx.Error(error);
                    ok = false;
                }
            } else {
                ctx.Error("unknown field of a curve binding");
                ok = false;
            }
        }
        if (out.property.empty()) {
            ctx.Error("a curve binding needs a \"property\"");
            ok = false;
        }
        return ok;
    }
    static nlohmann::json Write(const AnimationCurveBinding& b, WriteContext&) {
        nlohmann::json curve;
        to_json(curve, b.curve);
        return {{"path", b.path}, {"type", b.type}, {"property", b.property}, {"curve", curve}};
    }
};

} // namespace engine
