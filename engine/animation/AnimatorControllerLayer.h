#pragma once
// A layer of a controller: its own state machine playing at the same time
// as the others. Later layers override earlier ones by their weight (the
// first layer always counts fully).
//   {"name": "Base Layer", "weight": 1, "defaultState": "Idle",
//    "states": [...], "anyStateTransitions": [...]}
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/data/Reflect.h"

#include <string>
#include <vector>

namespace engine {

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    /// 0 .. 1; ignored for the first layer.
    float weight = 1;
    /// Played when the animator is enabled; empty: the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    /// Checked before the current state's own transitions, and also during a
    /// cross-fade, which they interrupt.
    std::vector<AnimatorStateTransition> anyStateTransitions;

    /// Where the layer was read from ("Resources/.../Fighter.json",
    /// "fields.layers[0]"), so checks made later can name the file and field.
    std::string sourceFile, sourcePath;

    static void Reflect(Reflector<AnimatorControllerLayer>& r) {
        r.Field("name", &AnimatorControllerLayer::name)
            .Field("weight", &AnimatorControllerLayer::weight)
            .Field("defaultState", &AnimatorControllerLayer::defaultState)
            .Field("states", &AnimatorControllerLayer::states)
            .Field("anyStateTransitions", &AnimatorControllerLayer::anyStateTransitions);
    }
};

template <> struct FieldCodec<AnimatorControllerLayer> {
    static bool Read(const nlohmann::json& v, AnimatorControllerLayer& out, ReadContext& ctx) {
        out.sourceFile = ctx.File();
        out.sourcePath = ctx.Path();
        return ReadReflected(v, out, ctx);
    }
    static nlohmann::json Write(const AnimatorControllerLayer& v, WriteContext& ctx) { return WriteReflected(v, ctx); }
};

} // namespace engine
