#pragma once
// A timer on real time: the time scale does not change it (1 s is 1 real
// second in slow motion too). Otherwise as Timer.
#include "core/time/TimerBase.h"

namespace CustomUpdate {

class UnscaledTimer : public TimerBase {
public:
    explicit UnscaledTimer(float duration) : TimerBase(duration) {}
    ~UnscaledTimer() override;

    void Start() override;
    void Stop() override;

private:
    bool _registered = false; // registered, or registration pending
};

} // namespace CustomUpdate
