#pragma once
// Code attached to a state of an animator controller. The controller names
// the type and its fields ({"type": "RandomIdStateMachine", "fields": {...}});
// every animator playing the controller makes its own instance, so fields
// and subscriptions belong to one animator. Register subclasses with
// ENGINE_TYPE / ENGINE_REGISTER like components.
//
// Calls, all on the main thread inside the animator's update:
//   OnStateEnter   when the state starts playing (at the start of a cross-fade into it)
//   OnStateUpdate  every animator update while it plays, after its time moved
//   OnStateExit    when it stops playing (at the end of a cross-fade out of it)
// Disabling the animator calls no exit; enabling it again enters the default
// state anew.
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Animator;

class StateMachineBehaviour : public Object {
    ENGINE_TYPE(StateMachineBehaviour, Object)
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
};

} // namespace engine
