/*
 * Turns the controller data that designers write into the index-based graph that animators play.
 * The first call to Graph() works out which file and JSON path the data came from, then checks
 * parameters before layers, reporting mistakes under their field and leaving out entries it cannot
 * use. The order matters, because states and conditions look parameters up by name and transitions
 * look up states of their layer. The graph keeps pointers into the controller's own layers, so
 * those vectors must not change once it is built.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Resources.h"

namespace engine {

ENGINE_REGISTER(RuntimeAnimatorController)
ENGINE_REGISTER(AnimatorController)

void AnimatorController::Reflect(Reflector<AnimatorController>& r) {
    r.Field("parameters", &AnimatorController::parameters).Field("layers", &AnimatorController::layers);
}

// Ends the chain of override controllers: what comes back is the state's own clip, which may be
// null.
std::shared_ptr<AnimationClip> AnimatorController::ResolveClip(const AnimatorState& state) const { return state.clip; }

// Tries the name as it stands first, then without its layer prefix. In the layer "Base Layer",
// "Base Layer.Attack" loses its first 11 characters and "Attack" is looked up. The length test
// demands at least one character after the dot, and each retry is shorter, so the recursion ends.
int AnimatorControllerGraph::Layer::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].data->name == name) return static_cast<int>(i);
    // "Base Layer.Attack"
    if (name.size() > data->name.size() + 1 && name.substr(0, data->name.size()) == data->name &&
        name[data->name.size()] == '.')
        return FindState(name.substr(data->name.size() + 1));
    return -1;
}

// A caller may have hashed either "Attack" or "Base Layer.Attack", so both hashes of a state count
// as a match. Should two states share a hash, the earlier one wins.
int AnimatorControllerGraph::Layer::FindStateByHash(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorControllerGraph::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// The index found here is also valid for `parameters`, because Build appends to both vectors
// together.
int AnimatorControllerGraph::FindParameterByHash(int hash) const {
    for (size_t i = 0; i < parameterHashes.size(); ++i)
        if (parameterHashes[i] == hash) return static_cast<int>(i);
    return -1;
}

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Decides which tests make sense for a parameter type. Float has no Equals or NotEqual, and a
// Trigger can only be tested for being set.
bool ModeFits(Mode mode, Type type) {
    switch (type) {
        case Type::Trigger: return mode == Mode::If;
        case Type::Bool: return mode == Mode::If || mode == Mode::IfNot;
        case Type::Float: return mode == Mode::Greater || mode == Mode::Less;
        case Type::Int: return mode == Mode::Greater || mode == Mode::Less || mode == Mode::Equals || mode == Mode::NotEqual;
    }
    return false;
}

// Fills one empty graph in a single Build() call. It holds only references, so the controller,
// graph, context and path string must all outlive it.
class GraphBuilder {
public:
    GraphBuilder(const AnimatorController& controller, AnimatorControllerGraph& graph, ReadContext& ctx,
                 const std::string& fieldsPath)
        : _controller(controller), _graph(graph), _ctx(ctx), _fieldsPath(fieldsPath) {}

    void Build() {
        ReadScope fields(_ctx, _fieldsPath);
        {
            // The inner block closes this scope before "layers" opens; otherwise layer errors
            // would be reported below "parameters".
            ReadScope scope(_ctx, "parameters");
            for (size_t i = 0; i < _controller.parameters.size(); ++i) {
                const auto& p = _controller.parameters[i];
                ReadScope item(_ctx, i);
                if (p.name.empty()) {
                    _ctx.Error("a parameter needs a name");
                    continue;
                }
                if (_graph.FindParameter(p.name) >= 0) {
                    _ctx.Error("a second parameter named \"" + p.name + "\" (the first one is used)");
                    continue;
                }
                // Rejected entries take no index, so a parameter's index can be lower than its
                // place in the data: after an unnamed first entry, the second one gets index 0.
                _graph.parameters.push_back(p);
                _graph.parameterHashes.push_back(Animator::StringToHash(p.name));
            }
        }
        ReadScope scope(_ctx, "layers");
        if (_controller.layers.empty()) _ctx.Error("a controller needs a layer");
        for (size_t i = 0; i < _controller.layers.size(); ++i) {
            ReadScope item(_ctx, i);
            BuildLayer(_controller.layers[i]);
        }
    }

private:
    void BuildLayer(const AnimatorControllerLayer& data) {
        // This reference stays valid because no other layer is added until BuildLayer returns.
        auto& layer = _graph.layers.emplace_back();
        layer.data = &data;
        {
            ReadScope scope(_ctx, "states");
            for (size_t i = 0; i < data.states.size(); ++i) {
                const AnimatorState& s = data.states[i];
                ReadScope item(_ctx, i);
                if (s.name.empty()) {
                    ReadScope name(_ctx, "name");
                    _ctx.Error("a state needs a name");
                    continue;
                }
                if (layer.FindState(s.name) >= 0) {
                    ReadScope name(_ctx, "name");
                    _ctx.Error("a second state named \"" + s.name + "\" (the first one is used)");
                    continue;
                }
                auto& state = layer.states.emplace_back();
                // Points into the controller's data instead of copying it; the transition pass
                // below also uses this address to recognise the state.
                state.data = &s;
                state.shortNameHash = Animator::StringToHash(s.name);
                state.fullPathHash = Animator::StringToHash(data.name + "." + s.name);
                // A bad speed parameter costs the state only its multiplier: the index stays -1
                // and the state itself is kept.
                if (!s.speedParameter.empty()) {
                    ReadScope field(_ctx, "speedParameter");
                    int p = _graph.FindParameter(s.speedParameter);
                    if (p < 0) _ctx.Error("no parameter \"" + s.speedParameter + "\"");
                    else if (_graph.parameters[p].type != Type::Float)
                        _ctx.Error("\"" + s.speedParameter + "\" is not a Float parameter");
                    else state.speedParameter = p;
                }
            }
        }
        if (data.states.empty()) _ctx.Error("a layer needs a state");
        if (!data.defaultState.empty()) {
            layer.defaultState = layer.FindState(data.defaultState);
            if (layer.defaultState < 0) {
                ReadScope field(_ctx, "defaultState");
                _ctx.Error("no state \"" + data.defaultState + "\" (the first state is used)");
            }
        }
        // Covers both an empty and an unknown default name. A layer without a usable state keeps
        // -1, so users of the graph have to test for it.
        if (layer.defaultState < 0 && !layer.states.empty()) layer.defaultState = 0;

        // Transitions once every state has its index.
        {
            ReadScope scope(_ctx, "states");
            for (size_t i = 0; i < data.states.size(); ++i) {
                int index = layer.FindState(data.states[i].name);
                // Skips the entries rejected above. An unnamed state is not found at all, while a
                // duplicate name finds the first state, whose data pointer differs; without that
                // comparison the duplicate's transitions would replace the first state's.
                if (index < 0 || layer.states[index].data != &data.states[i]) continue;
                ReadScope item(_ctx, i);
                ReadScope list(_ctx, "transitions");
                layer.states[index].transitions = BuildTransitions(layer, data.states[i].transitions);
            }
        }
        ReadScope scope(_ctx, "anyStateTransitions");
        layer.anyState = BuildTransitions(layer, data.anyStateTransitions);
    }

    // Resolves a list in its data order, keeping only transitions that are complete. Serves both a
    // state's own transitions and those from any state, so destinations are always looked up in
    // the given layer.
    std::vector<AnimatorControllerGraph::Transition> BuildTransitions(const AnimatorControllerGraph::Layer& layer,
                                                                     const std::vector<AnimatorStateTransition>& list) {
        std::vector<AnimatorControllerGraph::Transition> out;
        for (size_t i = 0; i < list.size(); ++i) {
            const AnimatorStateTransition& t = list[i];
            ReadScope item(_ctx, i);
            AnimatorControllerGraph::Transition built;
            built.data = &t;
            built.destination = layer.FindState(t.to);
            if (built.destination < 0) {
                ReadScope field(_ctx, "to");
                _ctx.Error("no state \"" + t.to + "\" in this layer; the transition is left out");
                continue;
            }
            // With neither conditions nor an exit time, nothing would say when the transition
            // fires.
            if (t.conditions.empty() && !t.hasExitTime) {
                _ctx.Error("a transition needs conditions or an exit time; it is left out");
                continue;
            }
            // One bad condition drops the whole transition. Dropping just the condition would let
            // it fire on the remaining tests alone, more often than the designer asked for.
            bool ok = true;
            ReadScope conditions(_ctx, "conditions");
            for (size_t c = 0; c < t.conditions.size(); ++c) {
                const AnimatorCondition& cond = t.conditions[c];
                ReadScope citem(_ctx, c);
                int p = _graph.FindParameter(cond.parameter);
                if (p < 0) {
                    _ctx.Error("no parameter \"" + cond.parameter + "\"; the transition is left out");
                    ok = false;
                    break;
                }
                if (!ModeFits(cond.mode, _graph.parameters[p].type)) {
                    _ctx.Error("mode " + std::string(ModeName(cond.mode)) + " does not test the " +
                               TypeName(_graph.parameters[p].type) + " parameter \"" + cond.parameter +
                               "\"; the transition is left out");
                    ok = false;
                    break;
                }
                // The parameter is stored by index, so testing the condition later needs no name
                // lookup.
                built.conditions.push_back({p, cond.mode, cond.threshold});
            }
            if (ok) out.push_back(std::move(built));
        }
        return out;
    }

    // Looks up the spelling used in the designer data for error messages; a value outside the enum
    // gives "?".
    static std::string ModeName(Mode mode) {
        for (const auto& [name, value] : EnumNames<Mode>::Values())
            if (value == static_cast<long long>(mode)) return name;
        return "?";
    }
    static std::string TypeName(Type type) {
        for (const auto& [name, value] : EnumNames<Type>::Values())
            if (value == static_cast<long long>(type)) return name;
        return "?";
    }

    const AnimatorController& _controller;
    AnimatorControllerGraph& _graph;
    ReadContext& _ctx;
    const std::string& _fieldsPath;
};

// The file and the JSON path of the controller's fields, for its errors.
void SourceOf(const AnimatorController& c, std::string& file, std::string& fieldsPath) {
    fieldsPath = "fields";
    // The first layer stands for the whole controller here; its source is filled in only when it
    // was read from JSON, so layers made in code fall through to the cases below.
    if (!c.layers.empty() && !c.layers[0].sourceFile.empty()) {
        // Read from a file, perhaps inline in another asset: the layer knows where.
        file = c.layers[0].sourceFile;
        const std::string& p = c.layers[0].sourcePath;
        // Cuts the path back to the object holding the layers: "fields.layers[0]" becomes
        // "fields". Searching from the end keeps an earlier ".layers[" that belongs to an
        // enclosing asset.
        auto at = p.rfind(".layers[");
        if (at != std::string::npos) fieldsPath = p.substr(0, at);
        return;
    }
    if (!c.GetResourcePath().empty()) {
        auto path = Resources::FilePath(c.GetResourcePath());
        // Falls back to the resource path itself when no file is found for it.
        file = path ? *path : c.GetResourcePath();
        return;
    }
    file = c.GetName().empty() ? std::string("(AnimatorController made in code)") : c.GetName();
}

} // namespace

// Builds the graph once and keeps it, so errors are reported a single time and the returned
// reference stays valid as long as the controller lives. Later edits to `parameters` or `layers`
// do not trigger a rebuild.
const AnimatorControllerGraph& AnimatorController::Graph() const {
    if (!_graph) {
        _graph = std::make_unique<AnimatorControllerGraph>();
        std::string file, fieldsPath;
        SourceOf(*this, file, fieldsPath);
        ReadContext ctx(file);
        GraphBuilder(*this, *_graph, ctx, fieldsPath).Build();
    }
    return *_graph;
}

} // namespace engine
