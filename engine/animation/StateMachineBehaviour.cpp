/*
 * Turns the JSON description of a state behaviour into objects, going over the same data twice.
 * Reading a controller checks the type name and fills a throwaway instance to test the fields;
 * Instantiate later builds the instance that is handed out, from the stored type and fields. Both
 * steps use one type lookup, so they accept the same types.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include "engine/animation/StateMachineBehaviourData.h"
#include "engine/log/Log.h"

namespace engine {

ENGINE_REGISTER(StateMachineBehaviour)

namespace {
const TypeInfo* BehaviourType(const std::string& name) {
    const TypeInfo* type = TypeRegistry::Find(name);
    // A type without a create function is refused here, which lets both callers use create()
    // unchecked.
    if (!type || !type->IsA(StateMachineBehaviour::StaticType()) || !type->create) return nullptr;
    return type;
}
} // namespace

bool FieldCodec<StateMachineBehaviourData>::Read(const nlohmann::json& v, StateMachineBehaviourData& out,
                                                 ReadContext& ctx) {
    if (!v.is_object() || !v.contains("type") || !v["type"].is_string()) {
        ctx.Error("expected a state behaviour {\"type\": ..., \"fields\": {...}}");
        return false;
    }
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it.key() != "type" && it.key() != "fields") {
            ReadScope scope(ctx, it.key());
            ctx.Error("unknown field of a state behaviour");
            return false;
        }
    out.type = v["type"].get<std::string>();
    out.fields = v.contains("fields") ? v["fields"] : nlohmann::json::object();
    const TypeInfo* type = BehaviourType(out.type);
    if (!type) {
        ReadScope scope(ctx, "type");
        ctx.Error("\"" + out.type + "\" is not a registered state behaviour");
        return false;
    }
    // Read once now so a misspelt field is reported with the controller's file.
    std::unique_ptr<Object> probe = type->create();
    ReadScope scope(ctx, "fields");
    return ReadFields(probe.get(), *type, out.fields, ctx);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourData::Instantiate(const std::string& where) const {
    // The local variable hides the member of the same name, even in its own initialiser, so the
    // member needs this->.
    const TypeInfo* type = BehaviourType(this->type);
    if (!type) {
        Log::Error(where + ": \"" + this->type + "\" is not a registered state behaviour");
        return nullptr;
    }
    std::unique_ptr<Object> object = type->create();
    ReadContext ctx(where);
    ReadFields(object.get(), *type, fields, ctx);
    // The cast comes before release(), so when it fails the unique_ptr still owns the object and
    // frees it.
    auto* behaviour = dynamic_cast<StateMachineBehaviour*>(object.get());
    if (!behaviour) return nullptr;
    object.release();
    return std::unique_ptr<StateMachineBehaviour>(behaviour);
}

} // namespace engine
