#pragma once
// A state behaviour as designer data: its registered type and its fields,
//   {"type": "StateAnimatorListener", "fields": {"exitKey": "ScreenHidden"}}
// The type must be registered and derive from StateMachineBehaviour; the
// fields are checked when the controller is read, and read again into each
// animator's own instance.
#include "engine/data/Reflect.h"

#include <memory>
#include <string>

namespace engine {

class StateMachineBehaviour;

struct StateMachineBehaviourData {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();

    /// A new instance with the fields read into it; nullptr (with an error
    /// naming `where`) for an unknown type.
    std::unique_ptr<StateMachineBehaviour> Instantiate(const std::string& where) const;
};

template <> struct FieldCodec<StateMachineBehaviourData> {
    static bool Read(const nlohmann::json& v, StateMachineBehaviourData& out, ReadContext& ctx);
    static nlohmann::json Write(const StateMachineBehaviourData& v, WriteContext&) {
        return {{"type", v.type}, {"fields", v.fields}};
    }
};

} // namespace engine
