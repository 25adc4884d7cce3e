#pragma once
// A count-up timer: start, pause, resume, stop, and its two events.
#include "core/utils/Event.h"

namespace CustomUpdate {

class ITimer {
public:
    virtual ~ITimer() = default;
    /// Raised once when the timer reaches its end; its handlers are dropped then.
    virtual EventSource<>& OnComplete() = 0;
    /// Raised on every tick with the step just added (seconds).
    virtual EventSource<float>& OnTick() = 0;
    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
};

} // namespace CustomUpdate
