#pragma once
// Implemented by components that react to animation events. When a clip
// reaches an event, its animator calls OnAnimationEvent on every component
// of the animator's own object that implements this, in component order
// (enabled or not, as a message to the object would be).
#include "engine/animation/AnimationEvent.h"

namespace engine {

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    /// True when the receiver knew the event's functionName; an event that
    /// no receiver takes is reported once per animator and function name.
    virtual bool OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

} // namespace engine
