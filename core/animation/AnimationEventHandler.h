#pragma once
// Base of the components that turn animation events into game actions. A
// clip calls them with an event whose function is "OnEvent" and whose text
// parameter is the key:
//   {"time": 0.4, "functionName": "OnEvent", "stringParameter": "Hit"}
// Every handler derives from this one, so groups and combinations can hold
// any of them. Keys are compared as exact text.
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <vector>

class AnimationEventHandler : public engine::Component, public engine::IAnimationEventReceiver {
    ENGINE_TYPE(AnimationEventHandler, engine::Component)
public:
    /// The function name clips call.
    static constexpr const char* EventFunctionName = "OnEvent";

    /// Does nothing here; each kind of handler acts on the key.
    virtual void OnEvent(const std::string& eventKey) {}

    bool OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;

protected:
    /// Passes the key to every handler in order. A handler reached again
    /// while it is still passing a key (it holds itself, directly or through
    /// a group) is refused with an error instead of recursing.
    void PassToHandlers(const std::vector<AnimationEventHandler*>& handlers, const std::string& eventKey);
    /// Takes the handler itself out of its own list, with an error naming the field.
    void RefuseSelf(std::vector<AnimationEventHandler*>& handlers, const char* fieldName);

private:
    bool _passing = false;
};
