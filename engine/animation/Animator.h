#pragma once
// Plays an animator controller on its scene object: runs the state machine
// of every layer, moves each state's clip through time, fires the clip's
// events at their times and writes the clips' curves into the component
// floats they are bound to (see AnimatableProperties).
//
// Timing: every enabled animator updates once per frame in Phase::Animation
// (after Update, routines and tweens; see Runtime.h), by the game's delta time
// or, with updateMode UnscaledTime, by the real one, times `speed`.
// Within an update, per layer: a Play request, then transitions whose
// conditions hold, then time moves on; a transition with an exit time fires at
// the moment its state reaches it, and the rest of the frame plays in the new
// state. Events fire exactly once per pass through their time, in time order,
// however long the frame. After all layers the curves are sampled and written,
// so a receiver reads the values of the previous frame.
//
// Re-entrancy: event receivers and state behaviours may set parameters, call
// Play (it takes effect at the next update), disable or destroy the animator
// or its object: the update then stops at once and writes nothing more.
//
// Enabling the animator (and Rebind) starts every layer over in its default
// state and takes the animated floats' current values as their rest values
// (what a state with writeDefaults writes for floats its clip does not drive).
// Parameter values are kept across disable and enable.
//
// Designer data on a template:
//   {"type": "Animator", "fields": {"controller": "Animation/Controllers/Screen",
//                                   "updateMode": "UnscaledTime", "speed": 1}}
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorUpdateMode.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator : public Component {
    ENGINE_TYPE(Animator, Component)
public:
    Animator();
    ~Animator() override;

    /// Multiplies the animator's clock (1 = normal pace; negative counts as 0).
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // ---------------------------------------------------------------- controller

    const std::shared_ptr<RuntimeAnimatorController>& GetController() const { return _controller; }
    /// Another state machine starts over with fresh parameters and behaviours;
    /// an override of the same state machine keeps the states and parameters
    /// and only changes the clips.
    void SetController(std::shared_ptr<RuntimeAnimatorController> controller);

    // ---------------------------------------------------------------- parameters

    /// The id of a parameter or state name, for the overloads taking an int
    /// (FNV-1a, the same in every run).
    static int StringToHash(std::string_view name);

    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    /// Stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    /// A missing parameter reads as false / 0 (with a warning, once per name).
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    bool HasParameter(std::string_view name) const;
    bool HasParameter(int id) const;
    int GetParameterCount() const;
    /// nullptr when out of range.
    const AnimatorControllerParameter* GetParameter(int index) const;

    // ---------------------------------------------------------------- states

    /// Switches to the state at the next update (at `normalizedTime` of it).
    /// Layer -1: the first layer that has the state. An unknown state warns.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    /// As Play, cross-fading over `seconds`.
    void CrossFade(std::string_view stateName, float seconds, int layer = -1, float normalizedTime = 0);
    /// The state playing (the source during a cross-fade); empty info when
    /// there is no controller or no such layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The destination of a cross-fade; empty info when none.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, std::string_view stateName) const;

    int GetLayerCount() const;
    std::string GetLayerName(int layer) const;
    /// -1 when there is no such layer.
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    /// 0 .. 1; the first layer always weighs 1.
    void SetLayerWeight(int layer, float weight);

    /// Starts every layer over and takes the animated floats' rest values anew.
    void Rebind();
    /// Moves the animator by `seconds` now, as its frame update does (tools,
    /// scrubbing). Needs the animator active and enabled.
    void Advance(float seconds);

    // ---------------------------------------------------------------- behaviours

    /// This animator's own instances, for every state of every layer.
    const std::vector<StateMachineBehaviour*>& GetAllBehaviours() const;
    template <class T> std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (StateMachineBehaviour* b : GetAllBehaviours())
            if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
        return out;
    }
    template <class T> T* GetBehaviour() const {
        for (StateMachineBehaviour* b : GetAllBehaviours())
            if (auto* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(Reflector<Animator>& r);

    /// Frame step of every enabled animator; installed by the first one enabled.
    static void UpdateAll();
    /// Animators updating each frame now.
    static int ActiveCount();

private:
    struct Playback;
    struct Impl;
    std::shared_ptr<RuntimeAnimatorController> _controller;
    std::unique_ptr<Impl> _impl;
    bool _registered = false;
};

} // namespace engine
