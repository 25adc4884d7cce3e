#pragma once
// A timer on game time: slowed by the time scale (1 s at scale 0.05 takes 20
// real seconds). Start registers it with CustomUpdater, Stop unregisters
// it; both take effect at the end of the frame. Starting a running timer
// restarts its count without registering it twice.
#include "core/time/TimerBase.h"

namespace CustomUpdate {

class Timer : public TimerBase {
public:
    explicit Timer(float duration) : TimerBase(duration) {}
    ~Timer() override;

    void Start() override;
    void Stop() override;

private:
    bool _registered = false; // registered, or registration pending
};

} // namespace CustomUpdate
