/*
 * Plays state machines of clips: a step moves the playbacks of a layer forward, fires the clip
 * events passed, takes transitions and writes blended curve values to components. The runtime's
 * Animation phase calls UpdateAll, which runs Step on the registered animators; Step runs
 * UpdateLayer for the layers in order, then Evaluate. Play and CrossFade just record a request,
 * and the switch happens in UpdateLayer. Behaviours and event receivers run in mid-step and may
 * disable the animator or swap its controller, so methods that call them take the step's
 * generation and return false once it is stale; callers must then return at once.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatableProperties.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {

ENGINE_REGISTER(Animator)

void Animator::Reflect(Reflector<Animator>& r) {
    r.Field("controller", &Animator::_controller).Field("speed", &Animator::speed).Field("updateMode", &Animator::updateMode);
}

namespace {

// A chain of zero-length transitions (or a loop of them) must not spin.
constexpr int kMaxTransitionsPerUpdate = 8;
// A frame that runs a short looping clip through more passes than this fires
// the events of the last passes only.
constexpr long long kMaxEventPasses = 1000;
// Shorter looping clips play once: a zero-length loop has no passes to count.
constexpr double kMinLoopLength = 1e-3;

std::string Describe(const Asset* asset) {
    if (!asset) return "(none)";
    if (!asset->GetResourcePath().empty()) return asset->GetResourcePath();
    return asset->GetName().empty() ? std::string("(made in code)") : asset->GetName();
}

// ---------------------------------------------------------------- the frame step of every animator

struct AnimatorRegistry {
    // The runtime that already has the update hook. OnEnable compares against it so that one
    // runtime gets one hook.
    Runtime* runtime = nullptr;
    std::vector<Animator*> active;
};

// The first use also installs a reset listener. It forgets the runtime, so the next OnEnable hooks
// the update again even if the new runtime sits at the same address.
AnimatorRegistry& Registry() {
    static AnimatorRegistry registry;
    static const bool hooked = [] {
        Runtime::AddResetListener([] {
            Registry().runtime = nullptr;
            Registry().active.clear();
        });
        return true;
    }();
    (void)hooked;
    return registry;
}

} // namespace

// ---------------------------------------------------------------- run-time state

struct Animator::Playback {
    // -1 means nothing plays here; in a layer's `next` it means that no cross-fade runs.
    int state = -1;
    /// Clip seconds since the state started (times its speed), not wrapped.
    double time = 0;
    /// Events exactly at `time` have not fired yet (a state just entered).
    bool fresh = true;
};

struct Animator::Impl {
    Animator& self;
    explicit Impl(Animator& a) : self(a) {}

    // Which member counts depends on the parameter's type in the graph; bools and triggers share
    // `b`.
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Layer {
        // The state playing, and the source of the cross-fade while one runs.
        Playback current;
        Playback next; // cross-fade destination
        float fadeDuration = 0;
        float fadeElapsed = 0;
        float weight = 1;
        // False until the first update after a restart has told the state's behaviours that it was
        // entered.
        bool entered = false;
        // The state asked for by Play or CrossFade, -1 for none. One request fits, so a later one
        // replaces an earlier one.
        int pendingState = -1;
        float pendingNormalizedTime = 0;
        float pendingFade = 0;
    };
    // One component value driven by curves. `rest` is what the component held when the value was
    // first bound, and states with writeDefaults fall back to it.
    struct Group {
        ObjectRef<Component> target;
        const AnimatablePropertyGroup* property = nullptr;
        glm::vec4 rest{0};
    };
    // Where the curves of one clip write to. A slot is group * 4 + component, so component 1 of
    // group 2 is slot 9. `curveCount` shows whether curves were added since the clip was bound.
    struct ClipBinding {
        std::shared_ptr<AnimationClip> clip;
        size_t curveCount = 0;
        std::vector<int> slotOfCurve; // -1: not bound
        std::vector<char> writes;     // per slot known when bound
    };

    const AnimatorControllerGraph* graph = nullptr;
    std::shared_ptr<RuntimeAnimatorController> playing; // kept alive while its graph is used
    std::vector<ParameterValue> values;
    std::vector<Layer> layers;
    std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> behaviours; // [layer][state][i]
    // Pointers into `behaviours`, which owns the objects; both are emptied together in Adopt.
    std::vector<StateMachineBehaviour*> allBehaviours;
    std::vector<std::unique_ptr<StateMachineBehaviour>> retired; // replaced while one of them may be running

    std::vector<Group> groups;
    // Slots that at least one bound clip drives, without duplicates.
    std::vector<int> boundSlots;
    std::vector<ClipBinding> clips;
    // Indexed by slot. `acc` is the value built up layer after layer; the other two hold the
    // weighted sum and the total weight within the layer at hand.
    std::vector<float> acc, layerSum, layerWeight;
    std::vector<char> touched;

    // Goes up whenever the running playback is given up (Adopt, Restart, Rebind), which tells a
    // step in progress that its references may be gone.
    unsigned generation = 0;
    bool restartPending = true;
    bool updating = false;
    std::set<std::string> warned;

    // ------------------------------------------------------------ set-up

    void WarnOnce(const std::string& key, const std::string& message) {
        if (warned.insert(key).second) Log::Warning("Animator on '" + self.GetName() + "': " + message);
    }

    // Brings the run-time state in line with the controller, so a changed one is picked up by
    // whichever method calls this first. The comparison is by graph: a different controller on the
    // same base graph replaces `playing` alone, so clips may change while states, times and
    // parameters carry on. False without a controller or without layers.
    bool Ready() {
        const AnimatorController* base = self._controller ? self._controller->GetBaseController() : nullptr;
        const AnimatorControllerGraph* g = base ? &base->Graph() : nullptr;
        if (g != graph) Adopt(g);
        else if (g) playing = self._controller;
        return graph && !layers.empty();
    }

    // Starts over on another graph: parameters return to their defaults and behaviours are created
    // anew. The layers are destroyed here, so references to them held by a running step end with
    // this call; the raised generation tells that step to stop.
    void Adopt(const AnimatorControllerGraph* g) {
        ++generation;
        graph = g;
        playing = self._controller;
        values.clear();
        layers.clear();
        // Step frees these when it next starts, since none of the calls it makes to behaviours is
        // still running then.
        for (auto& l : behaviours)
            for (auto& s : l)
                for (auto& b : s) retired.push_back(std::move(b));
        behaviours.clear();
        allBehaviours.clear();
        ClearBindings();
        if (!g) return;
        for (const auto& p : g->parameters) {
            ParameterValue v;
            v.f = p.defaultFloat;
            v.i = p.defaultInt;
            v.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool; // triggers start cleared
            values.push_back(v);
        }
        std::string where = Describe(self._controller->GetBaseController());
        for (size_t li = 0; li < g->layers.size(); ++li) {
            const auto& gl = g->layers[li];
            Layer l;
            // The first layer is the base that the others blend over, so its weight is fixed at 1.
            l.weight = li == 0 ? 1.0f : std::clamp(gl.data->weight, 0.0f, 1.0f);
            layers.push_back(l);
            // A state without behaviours still gets an empty list, so that [layer][state] can be
            // indexed directly.
            auto& perState = behaviours.emplace_back();
            for (const auto& s : gl.states) {
                auto& list = perState.emplace_back();
                for (const auto& data : s.data->behaviours)
                    if (auto b = data.Instantiate(where + ": state \"" + s.data->name + "\"")) {
                        allBehaviours.push_back(b.get());
                        list.push_back(std::move(b));
                    }
            }
        }
        restartPending = true;
    }

    // Returns the layers to their default states at time 0 without calling OnStateExit. Parameter
    // values survive, unlike in Adopt. Clearing the bindings makes the next Evaluate read the rest
    // values again from the components as they are then.
    void Restart() {
        ++generation;
        for (size_t li = 0; li < layers.size(); ++li) {
            Layer& l = layers[li];
            l.current = {graph->layers[li].defaultState, 0, true};
            l.next = {};
            l.fadeDuration = l.fadeElapsed = 0;
            l.entered = false;
            l.pendingState = -1;
        }
        ClearBindings();
        restartPending = false;
    }

    void ClearBindings() {
        groups.clear();
        boundSlots.clear();
        clips.clear();
    }

    // ------------------------------------------------------------ parameters

    int Param(std::string_view name, int id, bool byName, AnimatorControllerParameterType want, bool check, bool quiet) {
        // Resolves a parameter to its index in `values`, or -1. With `check` the type must fit
        // too; `quiet` leaves out the warnings for callers that are just asking.
        if (!Ready()) {
            if (!quiet) WarnOnce("#controller", "no controller is playing (" + Describe(self._controller.get()) + ")");
            return -1;
        }
        int p = byName ? graph->FindParameter(name) : graph->FindParameterByHash(id);
        auto label = [&] { return byName ? "\"" + std::string(name) + "\"" : "#" + std::to_string(id); };
        if (p < 0) {
            if (!quiet) WarnOnce("?" + label(), "no parameter " + label() + " in " + Describe(self._controller->GetBaseController()));
            return -1;
        }
        auto type = graph->parameters[p].type;
        // The bool methods also accept a trigger, so GetBool can tell whether one is still set.
        // The reverse does not hold: SetTrigger on a bool warns and changes nothing.
        bool fits = type == want || (want == AnimatorControllerParameterType::Bool && type == AnimatorControllerParameterType::Trigger);
        if (check && !fits) {
            if (!quiet) WarnOnce("!" + label(), "parameter " + label() + " is not of the type asked for");
            return -1;
        }
        return p;
    }

    bool Holds(const AnimatorControllerGraph::Condition& c) const {
        const ParameterValue& v = values[c.parameter];
        auto type = graph->parameters[c.parameter].type;
        using M = AnimatorConditionMode;
        if (type == AnimatorControllerParameterType::Float) {
            return c.mode == M::Greater ? v.f > c.threshold : v.f < c.threshold;
        }
        if (type == AnimatorControllerParameterType::Int) {
            // The threshold is a float, so ints are compared as floats, which is exact up to
            // 16777216.
            float x = static_cast<float>(v.i);
            switch (c.mode) {
                case M::Greater: return x > c.threshold;
                case M::Less: return x < c.threshold;
                case M::Equals: return x == c.threshold;
                case M::NotEqual: return x != c.threshold;
                default: return false;
            }
        }
        // Bools and triggers: If asks for a set value, other modes for a cleared one.
        return c.mode == M::If ? v.b : !v.b;
    }

    bool ConditionsHold(const AnimatorControllerGraph::Transition& t) const {
        // Without conditions the result is true: such a transition depends on its exit time alone,
        // or fires at once if it has none.
        for (const auto& c : t.conditions)
            if (!Holds(c)) return false;
        return true;
    }

    // One SetTrigger thus fires one transition. Values are shared by the layers, which update in
    // order, so a trigger used by layer 0 is already cleared when layer 1 looks at it in the same
    // step. Bools keep their value.
    void ConsumeTriggers(const AnimatorControllerGraph::Transition& t) {
        for (const auto& c : t.conditions)
            if (graph->parameters[c.parameter].type == AnimatorControllerParameterType::Trigger) values[c.parameter].b = false;
    }

    // ------------------------------------------------------------ states

    const AnimatorControllerGraph::State& StateOf(int li, int s) const { return graph->layers[li].states[s]; }

    // Resolved on each call instead of cached, so a controller swapped for another on the same
    // graph shows from the next call on. Null is a normal result that callers handle.
    std::shared_ptr<AnimationClip> ClipOf(int li, int s) const {
        return playing ? playing->ResolveClip(*StateOf(li, s).data) : nullptr;
    }

    struct Timing {
        double length = 1;
        bool loop = false;
    };
    // A state without a clip counts as one second long and not looping, so its exit times still
    // work: 0.5 is reached after half a second. The lower bound on the length keeps the divisions
    // by it valid.
    Timing TimingOf(const AnimationClip* clip) const {
        if (!clip) return {1.0, false};
        double len = clip->GetLength();
        return {std::max(len, 1e-6), clip->loop && len >= kMinLoopLength};
    }

    // The state's own speed times its speed parameter, if it has one: 2 with a parameter of 0.5
    // gives 1. The result may be negative, which plays the clip backwards. The animator's overall
    // speed is already part of the step's time.
    float SpeedOf(int li, const Playback& pb) const {
        const auto& s = StateOf(li, pb.state);
        float mult = s.speedParameter >= 0 ? values[s.speedParameter].f : 1.0f;
        return s.data->speed * mult;
    }

    AnimatorStateInfo Info(int li, const Playback& pb) const {
        AnimatorStateInfo info;
        if (!graph || li < 0 || li >= static_cast<int>(layers.size()) || pb.state < 0) return info;
        const auto& s = StateOf(li, pb.state);
        auto clip = ClipOf(li, pb.state);
        Timing t = TimingOf(clip.get());
        info.name = s.data->name;
        info.layerName = graph->layers[li].data->name;
        info.tag = s.data->tag;
        info.shortNameHash = s.shortNameHash;
        info.fullPathHash = s.fullPathHash;
        info.length = static_cast<float>(clip ? clip->GetLength() : 1.0);
        // Counts passes instead of wrapping: 1.5 seconds into a 0.6 second clip gives 2.5. It also
        // runs past 1 in a state that does not loop, because the time is not held at the end.
        info.normalizedTime = static_cast<float>(pb.time / t.length);
        info.speed = s.data->speed;
        info.speedMultiplier = s.speedParameter >= 0 ? values[s.speedParameter].f : 1.0f;
        info.loop = t.loop;
        return info;
    }

    // Asked after each call to a behaviour or a batch of event receivers. Once it is false, the
    // layer, playback and graph references of the step must not be used again.
    bool Alive(unsigned gen) const {
        return generation == gen && !self.IsDestroyed() && self.IsActiveAndEnabled();
    }

    bool Enter(int li, const Playback& pb, unsigned gen) {
        return Notify(li, pb, gen, [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
            b.OnStateEnter(self, info, li);
        });
    }
    bool Exit(int li, const Playback& pb, unsigned gen) {
        return Notify(li, pb, gen, [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
            b.OnStateExit(self, info, li);
        });
    }
    bool StateUpdate(int li, const Playback& pb, unsigned gen) {
        return Notify(li, pb, gen, [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
            b.OnStateUpdate(self, info, li);
        });
    }

    // Calls the behaviours of one state in order and stops as soon as one of them ends the step.
    // They share one info, taken before the first call, and `pb` is not read after that, since a
    // callback may destroy the layer it belongs to.
    template <class F> bool Notify(int li, const Playback& pb, unsigned gen, F call) {
        if (pb.state < 0 || behaviours[li][pb.state].empty()) return true;
        AnimatorStateInfo info = Info(li, pb);
        // A copy: a behaviour may swap the controller (its list is retired, not freed).
        std::vector<StateMachineBehaviour*> list;
        for (auto& b : behaviours[li][pb.state]) list.push_back(b.get());
        for (StateMachineBehaviour* b : list) {
            call(*b, info);
            if (!Alive(gen)) return false;
        }
        return true;
    }

    // ------------------------------------------------------------ events

    struct Occurrence {
        double at;
        size_t index;
    };

    // Finds the events between two times. The start is left out because the step that ended there
    // has fired it, unless the state was just entered; the end is included. An event at 0.4 thus
    // fires in the step from 0.2 to 0.4 and not again in the one from 0.4 to 0.6. Playing
    // backwards mirrors the rule.
    void CollectEvents(const AnimationClip& clip, const Timing& t, double from, double to, bool includeStart,
                       std::vector<Occurrence>& out) const {
        out.clear();
        if (clip.events.empty()) return;
        bool forward = to >= from;
        auto inRange = [&](double o) {
            if (forward) return (includeStart ? o >= from : o > from) && o <= to;
            return (includeStart ? o <= from : o < from) && o >= to;
        };
        double clipEnd = clip.GetLength();
        if (!t.loop) {
            for (size_t i = 0; i < clip.events.size(); ++i) {
                double o = clip.events[i].time;
                if (o >= 0 && o <= clipEnd && inRange(o)) out.push_back({o, i});
            }
        } else {
            // Pass k of a loop puts an event at k * length + its time. For a length of 0.6 and a
            // step from 0.5 to 0.8, passes -1 to 1 are tried, and an event at 0.1 matches at 0.7.
            // The extra pass at the low end is for an event at the clip's very end, which falls on
            // the same instant as the start of the next pass.
            long long k0 = static_cast<long long>(std::floor(std::min(from, to) / t.length)) - 1;
            long long k1 = static_cast<long long>(std::floor(std::max(from, to) / t.length));
            if (k1 - k0 > kMaxEventPasses) {
                if (forward) k0 = k1 - kMaxEventPasses;
                else k1 = k0 + kMaxEventPasses;
            }
            for (long long k = k0; k <= k1; ++k)
                for (size_t i = 0; i < clip.events.size(); ++i) {
                    double e = clip.events[i].time;
                    if (e < 0 || e > clipEnd) continue;
                    double o = static_cast<double>(k) * t.length + e;
                    if (inRange(o)) out.push_back({o, i});
                }
        }
        // Puts the events in the order playback meets them, latest first when going backwards.
        // Being stable, the sort keeps the clip's order for events at the same instant.
        std::stable_sort(out.begin(), out.end(), [forward](const Occurrence& a, const Occurrence& b) {
            return forward ? a.at < b.at : a.at > b.at;
        });
    }

    bool Dispatch(int li, Playback& pb, const std::shared_ptr<AnimationClip>& clip, const Occurrence& o, unsigned gen) {
        pb.time = o.at; // receivers asking for the state's time see the event's
        // A copy, because the clip is shared between animators and the run-time fields below
        // belong to this call.
        AnimationEvent e = clip->events[o.index];
        e.animator = &self;
        e.clip = clip.get();
        e.layerIndex = li;
        e.animatorStateInfo = Info(li, pb);
        // Gathered before the first call, since a receiver may add or remove components and so
        // change the list being walked.
        std::vector<Component*> receivers;
        for (auto& c : self.GetSceneObject()->Components())
            if (dynamic_cast<IAnimationEventReceiver*>(c.get())) receivers.push_back(c.get());
        bool handled = false;
        for (Component* c : receivers) {
            if (c->IsDestroyed()) continue;
            // The call stands left of the ||, so later receivers still get the event after one has
            // handled it.
            handled = dynamic_cast<IAnimationEventReceiver*>(c)->OnAnimationEvent(e) || handled;
        }
        if (!handled)
            WarnOnce("event:" + e.functionName, "no receiver took the animation event '" + e.functionName + "' of clip " +
                                                    Describe(clip.get()));
        return Alive(gen);
    }

    /// Moves a playback to `to` (clip seconds), firing the events passed.
    bool AdvanceTo(int li, Playback& pb, double to, unsigned gen) {
        // This local pointer keeps the clip alive while its events run, even if a receiver swaps
        // the controller.
        auto clip = ClipOf(li, pb.state);
        Timing t = TimingOf(clip.get());
        // Playing backwards stops at the start unless the clip loops; a looping one goes on into
        // negative times, which Sample wraps.
        if (!t.loop && to < 0) to = 0;
        double from = pb.time;
        bool includeStart = pb.fresh;
        pb.fresh = false;
        if (clip && !clip->events.empty()) {
            std::vector<Occurrence> due;
            CollectEvents(*clip, t, from, to, includeStart, due);
            for (const Occurrence& o : due)
                if (!Dispatch(li, pb, clip, o, gen)) return false;
        }
        // Set after the events, because Dispatch moves the time to that of the event it fires.
        pb.time = to;
        return true;
    }

    // ------------------------------------------------------------ transitions

    using Transition = AnimatorControllerGraph::Transition;

    /// The state a layer is heading to: the destination of a cross-fade, else the current one.
    static int Heading(const Layer& l) { return l.next.state >= 0 ? l.next.state : l.current.state; }

    // Used for any-state transitions. Without this test, one whose bool condition stays true would
    // start its own destination again and again. During a cross-fade the destination counts as the
    // state the layer is in.
    bool SelfAllowed(const Transition& t, const Layer& l) const {
        return t.data->canTransitionToSelf || t.destination != Heading(l);
    }

    /// A transition that may fire at the current instant: conditions hold and
    /// any exit time is already behind a state that does not loop.
    const Transition* FindImmediate(int li, bool anyStateOnly) {
        const Layer& l = layers[li];
        const auto& gl = graph->layers[li];
        auto ready = [&](const Transition& t) {
            if (!ConditionsHold(t)) return false;
            if (!t.data->hasExitTime) return true;
            auto clip = ClipOf(li, l.current.state);
            Timing tm = TimingOf(clip.get());
            // A looping state reaches an exit time below 1 again in each pass, so that case is
            // left to FindExitCrossing. In the others the moment stays behind once passed: with an
            // exit time of 0.9 and a 0.5 second clip, the transition is open from 0.45 seconds on
            // and fires when its conditions come true later.
            bool once = !tm.loop || t.data->exitTime >= 1;
            return once && l.current.time >= t.data->exitTime * tm.length;
        };
        // Any-state transitions come before the state's own, and within a list the first match
        // wins.
        for (const auto& t : gl.anyState)
            if (SelfAllowed(t, l) && (anyStateOnly ? !t.data->hasExitTime && ConditionsHold(t) : ready(t))) return &t;
        if (anyStateOnly) return nullptr;
        for (const auto& t : gl.states[l.current.state].transitions)
            if (ready(t)) return &t;
        return nullptr;
    }

    /// The first exit time the current state reaches within (from, from + step].
    const Transition* FindExitCrossing(int li, double step, double& at) {
        const Layer& l = layers[li];
        // A paused state or one playing backwards crosses no exit time.
        if (step <= 0) return nullptr;
        const auto& gl = graph->layers[li];
        auto clip = ClipOf(li, l.current.state);
        Timing tm = TimingOf(clip.get());
        double from = l.current.time, to = from + step;
        const Transition* best = nullptr;
        auto consider = [&](const Transition& t) {
            if (!t.data->hasExitTime || !ConditionsHold(t)) return;
            double e = t.data->exitTime;
            double c;
            if (tm.loop && e < 1) {
                // Finds the first pass whose exit point is not behind `from`. With a length of
                // 0.6, an exit time of 0.5 and `from` at 0.4, k is ceil(0.67 - 0.5) = 1, so the
                // crossing is at 0.9. A point exactly at `from` was already considered by the step
                // that ended there, so it moves on one pass unless the state is fresh.
                double k = std::max(0.0, std::ceil(from / tm.length - e));
                c = (k + e) * tm.length;
                if (c < from || (c == from && !l.current.fresh)) c += tm.length;
            } else {
                c = e * tm.length;
                if (c < from || (c == from && !l.current.fresh)) return;
            }
            // The earliest crossing wins; on a tie the one considered first stays, which favours
            // any-state transitions.
            if (c <= to && (!best || c < at)) {
                best = &t;
                at = c;
            }
        };
        for (const auto& t : gl.anyState)
            if (SelfAllowed(t, l)) consider(t);
        for (const auto& t : gl.states[l.current.state].transitions) consider(t);
        return best;
    }

    // Turns a share of the clip into seconds: 0.25 of a 0.8 second clip is 0.2.
    double StartTime(int li, int state, float normalized) const {
        auto clip = ClipOf(li, state);
        return normalized * TimingOf(clip.get()).length;
    }

    // Triggers are cleared before the switch, so a behaviour called during it may set one again
    // without losing it.
    bool Begin(int li, const Transition& t, unsigned gen) {
        ConsumeTriggers(t);
        return Switch(li, t.destination, t.data->offset, t.data->duration, gen);
    }

    /// Leaves the current state for `state`, at once or by a cross-fade.
    bool Switch(int li, int state, float normalized, float fade, unsigned gen) {
        Layer& l = layers[li];
        // Marked fresh, so an event exactly at the start time still fires.
        Playback dest{state, StartTime(li, state, normalized), true};
        if (l.next.state >= 0) {
            // A cross-fade is interrupted: its source stops now, its destination becomes the source.
            Playback source = l.current;
            l.current = l.next;
            l.next = {};
            if (!Exit(li, source, gen)) return false;
        }
        // With a fade the destination is entered now, while the source's OnStateExit waits until
        // UpdateLayer finishes the fade. Behaviours therefore see the enter of the new state
        // before the exit of the old one.
        if (fade > 0) {
            l.next = dest;
            l.fadeDuration = fade;
            l.fadeElapsed = 0;
            return Enter(li, l.next, gen);
        }
        // In a direct cut the exit comes first, while the layer still shows the old state to a
        // behaviour that asks for it.
        Playback old = l.current;
        if (!Exit(li, old, gen)) return false;
        l.current = dest;
        return Enter(li, l.current, gen);
    }

    // ------------------------------------------------------------ one layer, one update

    bool UpdateLayer(int li, double dt, unsigned gen) {
        // This reference is good as long as the calls below return true. After a false the layer
        // may be gone, which is why each of them returns straight away.
        Layer& l = layers[li];
        if (l.current.state < 0) return true;
        if (!l.entered) {
            l.entered = true;
            // A request waiting at the first update takes the place of the state before it was
            // entered, so that state gets neither an enter nor an exit call.
            if (l.pendingState >= 0) {
                l.current = {l.pendingState, StartTime(li, l.pendingState, l.pendingNormalizedTime), true};
                l.pendingState = -1;
            }
            if (!Enter(li, l.current, gen)) return false;
        } else if (l.pendingState >= 0) {
            int s = l.pendingState;
            // Cleared before the switch, so a Play made by a behaviour during it is kept for the
            // next update.
            l.pendingState = -1;
            if (!Switch(li, s, l.pendingNormalizedTime, l.pendingFade, gen)) return false;
        }
        // Each round of the loop either takes a transition and goes round again with the time
        // left, or plays all that is left and ends. Past the limit of transitions no more are
        // looked for, and the time is simply played.
        double remaining = dt;
        int hops = 0;
        while (true) {
            bool canHop = hops < kMaxTransitionsPerUpdate;
            // While a cross-fade runs, both states advance, and it can be interrupted just by an
            // any-state transition without an exit time.
            if (l.next.state >= 0) {
                if (canHop)
                    if (const Transition* t = FindImmediate(li, true)) {
                        ++hops;
                        if (!Begin(li, *t, gen)) return false;
                        continue;
                    }
                if (!AdvanceTo(li, l.current, l.current.time + remaining * SpeedOf(li, l.current), gen)) return false;
                if (!AdvanceTo(li, l.next, l.next.time + remaining * SpeedOf(li, l.next), gen)) return false;
                // The fade runs on the step's time, not on the speeds of the two states.
                l.fadeElapsed += static_cast<float>(remaining);
                if (l.fadeElapsed >= l.fadeDuration) {
                    Playback source = l.current;
                    // The destination has already moved by the whole remaining time, so no further
                    // round is needed. It becomes current before the exit call, whose behaviours
                    // thus see the new state.
                    l.current = l.next;
                    l.next = {};
                    if (!Exit(li, source, gen)) return false;
                }
                break;
            }
            if (canHop)
                if (const Transition* t = FindImmediate(li, false)) {
                    ++hops;
                    if (!Begin(li, *t, gen)) return false;
                    continue;
                }
            double speed = SpeedOf(li, l.current);
            double step = remaining * speed;
            double at = 0;
            const Transition* crossing = canHop ? FindExitCrossing(li, step, at) : nullptr;
            if (crossing) {
                // `at` is in clip seconds, so dividing by the speed gives the part of the step
                // used. At speed 2, going from 0.5 to an exit at 0.6 uses 0.05; of a 0.1 step,
                // 0.05 is left for the destination. The speed is not zero here, because a crossing
                // needs a positive step.
                double used = (at - l.current.time) / speed;
                if (!AdvanceTo(li, l.current, at, gen)) return false;
                remaining = std::max(0.0, remaining - used);
                ++hops;
                if (!Begin(li, *crossing, gen)) return false;
                continue;
            }
            if (!AdvanceTo(li, l.current, l.current.time + step, gen)) return false;
            break;
        }
        // Runs once per step, after the transitions, so a state entered in this step and still
        // playing also gets its first OnStateUpdate in it. In a cross-fade the source comes first.
        if (!StateUpdate(li, l.current, gen)) return false;
        if (l.next.state >= 0 && !StateUpdate(li, l.next, gen)) return false;
        return true;
    }

    // ------------------------------------------------------------ curves

    int GroupFor(Component* target, const AnimatablePropertyGroup* property) {
        // Clips that drive the same value share one group, and with it the rest value read when
        // the first of them was bound.
        for (size_t g = 0; g < groups.size(); ++g)
            if (groups[g].property == property && groups[g].target.Get() == target) return static_cast<int>(g);
        Group g;
        g.target = target;
        g.property = property;
        g.rest = property->get(*target);
        groups.push_back(g);
        // Four slots even for a smaller group, so that slot / 4 gives the group and slot % 4 the
        // float in it.
        size_t slots = groups.size() * 4;
        acc.resize(slots);
        layerSum.resize(slots);
        layerWeight.resize(slots);
        touched.resize(slots);
        return static_cast<int>(groups.size()) - 1;
    }

    // Looks up the targets of a clip's curves once and reuses the result until the number of
    // curves changes. The reference returned points into `clips` and may be invalid after a later
    // call binds another clip. A curve that cannot be bound keeps the slot -1, so the list stays
    // in step with the clip's curves.
    const ClipBinding& Bind(const std::shared_ptr<AnimationClip>& clip) {
        for (auto& b : clips)
            if (b.clip == clip && b.curveCount == clip->curves.size()) return b;
        clips.erase(std::remove_if(clips.begin(), clips.end(), [&](const ClipBinding& b) { return b.clip == clip; }),
                    clips.end());
        ClipBinding b;
        b.clip = clip;
        b.curveCount = clip->curves.size();
        Transform* root = self.GetTransform();
        std::string where = Describe(clip.get());
        for (size_t i = 0; i < clip->curves.size(); ++i) {
            const AnimationCurveBinding& c = clip->curves[i];
            std::string field = where + ": curves[" + std::to_string(i) + "]: ";
            int slot = -1;
            Transform* t = c.path.empty() ? root : root->Find(c.path);
            AnimatablePropertyRef ref = AnimatableProperties::Find(c.type, c.property);
            Component* target = t && ref ? ref.group->find(*t->GetSceneObject()) : nullptr;
            if (!t) WarnOnce(field + "path", field + "no object at path \"" + c.path + "\" under it");
            else if (!ref)
                WarnOnce(field + "property", field + "\"" + c.property + "\" is not an animatable property of " + c.type);
            else if (!target)
                WarnOnce(field + "type", field + "the object \"" + t->GetSceneObject()->GetName() + "\" has no " + c.type);
            else {
                slot = GroupFor(target, ref.group) * 4 + ref.component;
                // The first curve for a float wins; two in one slot would both be added up in
                // Sample.
                if (std::find(b.slotOfCurve.begin(), b.slotOfCurve.end(), slot) != b.slotOfCurve.end()) {
                    WarnOnce(field + "twice", field + "a second curve for " + c.type + "." + c.property + " (ignored)");
                    slot = -1;
                }
            }
            b.slotOfCurve.push_back(slot);
            if (slot >= 0 && std::find(boundSlots.begin(), boundSlots.end(), slot) == boundSlots.end())
                boundSlots.push_back(slot);
        }
        // Sized after the curves are bound, so the array covers the groups they just created.
        b.writes.assign(groups.size() * 4, 0);
        for (int s : b.slotOfCurve)
            if (s >= 0) b.writes[s] = 1;
        clips.push_back(std::move(b));
        return clips.back();
    }

    // Adds one playback's share to the layer's sums. In a cross-fade it runs for both states, with
    // weights that add up to 1.
    void Sample(int li, const Playback& pb, float weight) {
        if (weight <= 0) return;
        auto clip = ClipOf(li, pb.state);
        const ClipBinding* b = clip ? &Bind(clip) : nullptr;
        if (b) {
            Timing t = TimingOf(clip.get());
            // Wraps a looping time into one pass: 1.5 with a length of 0.6 gives 0.3, and -0.1
            // gives 0.5 because floor rounds down. Without a loop the time is held at either end,
            // which keeps the last pose.
            double local = t.loop ? pb.time - std::floor(pb.time / t.length) * t.length : std::clamp(pb.time, 0.0, t.length);
            for (size_t i = 0; i < b->slotOfCurve.size(); ++i) {
                int slot = b->slotOfCurve[i];
                if (slot < 0) continue;
                layerSum[slot] += weight * clip->curves[i].curve.Evaluate(static_cast<float>(local));
                layerWeight[slot] += weight;
            }
        }
        // With writeDefaults off, floats that this clip does not drive get no weight from it and
        // so keep their value. With it on, those that another bound clip drives are drawn back to
        // their rest value.
        if (!StateOf(li, pb.state).data->writeDefaults) return;
        for (int slot : boundSlots) {
            // Slots created after this clip was bound lie beyond the end of `writes` and count as
            // not written by it.
            if (b && slot < static_cast<int>(b->writes.size()) && b->writes[slot]) continue;
            layerSum[slot] += weight * groups[slot / 4].rest[slot % 4];
            layerWeight[slot] += weight;
        }
    }

    void Evaluate() {
        // Bind the clips playing now first, so the buffers cover every slot.
        for (size_t li = 0; li < layers.size(); ++li) {
            for (const Playback* pb : {&layers[li].current, &layers[li].next})
                if (pb->state >= 0)
                    if (auto clip = ClipOf(static_cast<int>(li), pb->state)) Bind(clip);
        }
        if (groups.empty()) return;
        // Starts from what the components hold now. A group is written as a whole, so a curve on
        // localPosition.y alone hands x and z back as they were read.
        for (size_t g = 0; g < groups.size(); ++g) {
            Component* target = groups[g].target.Get();
            glm::vec4 v = target ? groups[g].property->get(*target) : groups[g].rest;
            for (int k = 0; k < 4; ++k) acc[g * 4 + k] = v[k];
        }
        std::fill(touched.begin(), touched.end(), 0);
        for (size_t li = 0; li < layers.size(); ++li) {
            const Layer& l = layers[li];
            float layerW = li == 0 ? 1.0f : l.weight;
            if (layerW <= 0 || l.current.state < 0) continue;
            std::fill(layerSum.begin(), layerSum.end(), 0.0f);
            std::fill(layerWeight.begin(), layerWeight.end(), 0.0f);
            if (l.next.state >= 0) {
                // A fade of 0.4 seconds that has run for 0.1 gives the destination 0.25 and the
                // source 0.75.
                float f = l.fadeDuration > 0 ? std::clamp(l.fadeElapsed / l.fadeDuration, 0.0f, 1.0f) : 1.0f;
                Sample(static_cast<int>(li), l.current, 1 - f);
                Sample(static_cast<int>(li), l.next, f);
            } else {
                Sample(static_cast<int>(li), l.current, 1);
            }
            for (int slot : boundSlots) {
                float w = layerWeight[slot];
                if (w <= 0) continue;
                // Weight missing within the layer is filled up with the value from below. With a
                // sum of 2.5 at weight 0.25 over a value of 4, the layer's full result is 2.5 +
                // 0.75 * 4 = 5.5; a layer weight of 0.5 then moves the value halfway, to 4.75.
                float full = layerSum[slot] + (1 - std::min(w, 1.0f)) * acc[slot];
                acc[slot] += (full - acc[slot]) * layerW;
                touched[slot] = 1;
            }
        }
        for (size_t g = 0; g < groups.size(); ++g) {
            // A group that no layer gave weight to is not written, so code elsewhere can change
            // that component freely.
            if (!(touched[g * 4] || touched[g * 4 + 1] || touched[g * 4 + 2] || touched[g * 4 + 3])) continue;
            Component* target = groups[g].target.Get();
            if (!target) continue;
            groups[g].property->set(*target, glm::vec4(acc[g * 4], acc[g * 4 + 1], acc[g * 4 + 2], acc[g * 4 + 3]));
        }
    }

    // ------------------------------------------------------------ one update

    void Step(double dt) {
        if (updating) return; // Advance from inside this animator's own callbacks
        retired.clear();
        if (!Ready()) return;
        if (restartPending) Restart();
        // Taken after a possible Restart, which raises the number itself.
        unsigned gen = generation;
        updating = true;
        bool ok = true;
        for (size_t li = 0; li < layers.size() && ok; ++li) ok = UpdateLayer(static_cast<int>(li), dt, gen);
        // If a callback ended the step, no curves are written and the components keep what they
        // held.
        if (ok) Evaluate();
        updating = false;
    }
};

// ---------------------------------------------------------------- Animator

Animator::Animator() : _impl(std::make_unique<Impl>(*this)) {}
// Covers an animator deleted while still registered, whose pointer would otherwise stay in the
// list.
Animator::~Animator() {
    if (_registered) {
        auto& list = Registry().active;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

// 32-bit FNV-1a over the name's bytes. The unsigned arithmetic wraps, and the cast to int may give
// a negative id, so a negative number is no sign of failure.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Adopts the controller at once, so its parameters can be set before the next update. Called from
// a callback of this animator with a different graph, it ends the running step.
void Animator::SetController(std::shared_ptr<RuntimeAnimatorController> controller) {
    _controller = std::move(controller);
    _impl->Ready();
}

// Enabling starts the layers from their default states again, while parameter values are kept.
void Animator::OnEnable() {
    auto& r = Registry();
    // The hook belongs to the runtime and not to this animator: it updates whatever is registered
    // when the phase runs.
    if (r.runtime != &Runtime::Current()) {
        r.runtime = &Runtime::Current();
        r.runtime->AddHook(Phase::Animation, [] { Animator::UpdateAll(); });
    }
    if (!_registered) {
        r.active.push_back(this);
        _registered = true;
    }
    _impl->restartPending = true;
}

// Just takes the animator off the update list; the parameters and the adopted graph stay for the
// next enable.
void Animator::OnDisable() {
    if (_registered) {
        auto& list = Registry().active;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        _registered = false;
    }
}

// Does nothing if the animator was disabled before, since the flag is already cleared.
void Animator::OnDestroy() { OnDisable(); }

void Animator::UpdateAll() {
    // Callbacks may enable or disable animators and so change the list. An animator enabled during
    // the pass has its first update in the next one.
    std::vector<Animator*> snapshot = Registry().active;
    float game = Time::DeltaTime(), real = Time::UnscaledDeltaTime();
    for (Animator* a : snapshot) {
        if (!a->_registered || a->IsDestroyed()) continue; // disabled by an earlier animator's event
        float dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? real : game;
        // A negative speed here counts as 0; playing backwards is up to the speed of a state.
        a->_impl->Step(static_cast<double>(dt) * std::max(0.0f, a->speed));
    }
}

int Animator::ActiveCount() { return static_cast<int>(Registry().active.size()); }

// Runs a full step right away, with events and transitions, and takes the seconds as they are
// whatever updateMode says.
void Animator::Advance(float seconds) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Animator on '" + GetName() + "': Advance needs the animator active and enabled");
        return;
    }
    _impl->Step(static_cast<double>(seconds) * std::max(0.0f, speed));
}

// The restart itself waits for the next step or state query. Raising the generation now makes a
// step that is in progress stop before it touches the layers again. Parameter values are kept.
void Animator::Rebind() {
    if (_impl->Ready()) {
        _impl->restartPending = true;
        ++_impl->generation;
    }
}

// ---------------------------------------------------------------- parameters

using PT = AnimatorControllerParameterType;

// Generates a setter by name and one by id. A parameter that is missing or of another type is
// logged once and the value dropped; otherwise Body writes to `v`. The conditions read the values
// directly, so a set from a callback can still affect a transition in the same step.
#define ANIMATOR_SETTER(Method, Arg, Type, Body)                                      \
    void Animator::Method(std::string_view name, Arg value) {                         \
        int p = _impl->Param(name, 0, true, Type, true, false);                       \
        if (p >= 0) { auto& v = _impl->values[p]; Body; }                             \
    }                                                                                 \
    void Animator::Method(int id, Arg value) {                                        \
        int p = _impl->Param({}, id, false, Type, true, false);                       \
        if (p >= 0) { auto& v = _impl->values[p]; Body; }                             \
    }
ANIMATOR_SETTER(SetBool, bool, PT::Bool, v.b = value)
ANIMATOR_SETTER(SetFloat, float, PT::Float, v.f = value)
ANIMATOR_SETTER(SetInteger, int, PT::Int, v.i = value)
#undef ANIMATOR_SETTER

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set over any number of frames until a transition uses it, ResetTrigger
    // clears it or another graph is adopted.
    int p = _impl->Param(name, 0, true, PT::Trigger, true, false);
    if (p >= 0) _impl->values[p].b = true;
}
void Animator::SetTrigger(int id) {
    int p = _impl->Param({}, id, false, PT::Trigger, true, false);
    if (p >= 0) _impl->values[p].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    int p = _impl->Param(name, 0, true, PT::Trigger, true, false);
    if (p >= 0) _impl->values[p].b = false;
}
void Animator::ResetTrigger(int id) {
    int p = _impl->Param({}, id, false, PT::Trigger, true, false);
    if (p >= 0) _impl->values[p].b = false;
}

bool Animator::GetBool(std::string_view name) const {
    // False for a missing parameter as well, with a warning the first time; HasParameter tells the
    // two cases apart.
    int p = _impl->Param(name, 0, true, PT::Bool, true, false);
    return p >= 0 && _impl->values[p].b;
}
bool Animator::GetBool(int id) const {
    int p = _impl->Param({}, id, false, PT::Bool, true, false);
    return p >= 0 && _impl->values[p].b;
}
float Animator::GetFloat(std::string_view name) const {
    int p = _impl->Param(name, 0, true, PT::Float, true, false);
    return p >= 0 ? _impl->values[p].f : 0.0f;
}
float Animator::GetFloat(int id) const {
    int p = _impl->Param({}, id, false, PT::Float, true, false);
    return p >= 0 ? _impl->values[p].f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    int p = _impl->Param(name, 0, true, PT::Int, true, false);
    return p >= 0 ? _impl->values[p].i : 0;
}
int Animator::GetInteger(int id) const {
    int p = _impl->Param({}, id, false, PT::Int, true, false);
    return p >= 0 ? _impl->values[p].i : 0;
}
// The Float type passed here has no effect, because the type check is off; a parameter of any type
// is found, and nothing is logged.
bool Animator::HasParameter(std::string_view name) const { return _impl->Param(name, 0, true, PT::Float, false, true) >= 0; }
bool Animator::HasParameter(int id) const { return _impl->Param({}, id, false, PT::Float, false, true) >= 0; }

int Animator::GetParameterCount() const { return _impl->Ready() ? static_cast<int>(_impl->graph->parameters.size()) : 0; }

// The pointer leads into the controller's graph, so do not keep it past a change of controller.
const AnimatorControllerParameter* Animator::GetParameter(int index) const {
    if (index < 0 || index >= GetParameterCount()) return nullptr;
    return &_impl->graph->parameters[index];
}

// ---------------------------------------------------------------- states

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // A fade of 0 makes Switch cut straight to the state, with the old one's exit before the new
    // one's enter.
    CrossFade(stateName, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer, float normalizedTime) {
    if (!_impl->Ready()) {
        _impl->WarnOnce("#controller", "no controller is playing (" + Describe(_controller.get()) + ")");
        return;
    }
    const auto& g = *_impl->graph;
    // A negative layer searches them from the first on, and the first that has a state of this
    // name takes the request. A layer number past the end finds nothing and ends in the warning
    // below.
    int first = layer < 0 ? 0 : layer, last = layer < 0 ? static_cast<int>(g.layers.size()) - 1 : layer;
    for (int li = first; li <= last && li < static_cast<int>(g.layers.size()); ++li) {
        int s = g.layers[li].FindState(stateName);
        if (s < 0) continue;
        auto& l = _impl->layers[li];
        l.pendingState = s;
        l.pendingNormalizedTime = normalizedTime;
        // Negative seconds become 0, which is a cut.
        l.pendingFade = std::max(0.0f, seconds);
        return;
    }
    _impl->WarnOnce("play:" + std::string(stateName),
                    "no state \"" + std::string(stateName) + "\"" + (layer >= 0 ? " in layer " + std::to_string(layer) : ""));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!_impl->Ready() || layer < 0 || layer >= static_cast<int>(_impl->layers.size())) return {};
    // Applies a waiting restart first, so a query made right after enabling reports the default
    // state and not the one left from before.
    if (_impl->restartPending) _impl->Restart();
    return _impl->Info(layer, _impl->layers[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!_impl->Ready() || layer < 0 || layer >= static_cast<int>(_impl->layers.size())) return {};
    if (_impl->restartPending) _impl->Restart();
    // Without a cross-fade `next` has no state, and Info gives back a default result.
    return _impl->Info(layer, _impl->layers[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    if (!_impl->Ready() || layer < 0 || layer >= static_cast<int>(_impl->layers.size())) return false;
    // A waiting restart will drop any cross-fade, so none is reported.
    return !_impl->restartPending && _impl->layers[layer].next.state >= 0;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    if (!_impl->Ready() || layer < 0 || layer >= static_cast<int>(_impl->layers.size())) return false;
    return _impl->graph->layers[layer].FindState(stateName) >= 0;
}

int Animator::GetLayerCount() const { return _impl->Ready() ? static_cast<int>(_impl->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
    // The count is 0 without a controller, so this test also guards the access to the graph.
    if (layer < 0 || layer >= GetLayerCount()) return {};
    return _impl->graph->layers[layer].data->name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < GetLayerCount(); ++i)
        if (_impl->graph->layers[i].data->name == layerName) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= GetLayerCount()) return 0;
    return layer == 0 ? 1.0f : _impl->layers[layer].weight;
}

// A weight given to layer 0 is stored but not used: Evaluate and GetLayerWeight take that layer as
// 1.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= GetLayerCount()) {
        _impl->WarnOnce("layer:" + std::to_string(layer), "no layer " + std::to_string(layer));
        return;
    }
    _impl->layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

const std::vector<StateMachineBehaviour*>& Animator::GetAllBehaviours() const {
    // Adopts a changed controller first, so the list fits it. The behaviours are replaced on the
    // next change, so do not keep their pointers beyond that.
    _impl->Ready();
    return _impl->allBehaviours;
}

} // namespace engine
