#pragma once
// Internals of the tween service: the run-time tween objects behind handles.
// Not for use outside engine/tween.
#include "engine/math/AnimationCurve.h"
#include "engine/math/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

class SequenceCore;

/// Positions closer than this to an end count as the end (seconds), so that
/// frame steps that add up to the duration finish it on that frame.
inline constexpr double kTimeSnap = 1e-6;

/// Marks user code running (callbacks, getters, setters) so the registry
/// never frees a tween whose code is on the stack.
struct UserCodeScope {
    UserCodeScope();
    ~UserCodeScope();
};

/// Runs a callback held by a tween. The callback may replace itself, kill
/// its tween or clear the manager; the function object stays alive meanwhile.
void Invoke(std::function<void()>& callback);

/// A tween's timeline: `position` runs from 0 to TotalDuration() seconds,
/// the delay first, then `loops` passes of LoopDuration() each. Everything
/// is derived from the position, so a parent sequence can move it anywhere.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    Ease ease;
    std::shared_ptr<const AnimationCurve> curve;
    double delay = 0.0;
    double duration = 0.0;
    int loops = 1;  ///< -1: forever
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool relative = false;
    const void* target = nullptr;
    std::function<void()> onUpdate, onComplete, onKill;

    // State.
    uint32_t slot = 0;
    SequenceCore* parent = nullptr;  ///< Non-null only while that sequence lives.
    double position = 0.0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;

    virtual bool IsSequence() const { return false; }
    virtual double LoopDuration() { return duration; }
    double TotalDuration();

    /// Moves to p seconds (clamped), applies the value and, when fire is set,
    /// calls OnUpdate/OnComplete. Callers check `killed` afterwards.
    virtual void Goto(double p, bool fire);
    /// Turns a value tween into a From tween; false for other kinds.
    virtual bool MakeFrom() { return false; }

    /// Loop index and seconds into it for a time past the delay.
    void LoopAt(double local, int64_t& loop, double& inLoop);
    /// Eased progress for linear progress x in [0, 1].
    float EaseProgress(float x) const;

protected:
    virtual void Start() {}
    virtual void Render(int64_t incrementalLoop, float eased) {}
    virtual void Finished(bool fire) {}
    void RenderAt(int64_t loop, double t);
};

/// DelayedCall: nothing to animate, an action at the end.
class CallTween final : public TweenCore {
public:
    std::function<void()> action;

protected:
    void Finished(bool fire) override {
        if (fire) Invoke(action);
    }
};

class SequenceCore final : public TweenCore {
public:
    enum class OpKind { Append, Join, Insert, Interval, Callback };
    struct Op {
        OpKind kind;
        TweenCore* tween = nullptr;
        double at = 0.0;         ///< Insert time, interval length, or callback time (<0: at the end)
        size_t callback = 0;     ///< Index into callbacks
    };

    std::vector<Op> ops;
    std::vector<std::function<void()>> callbacks;

    bool IsSequence() const override { return true; }
    double LoopDuration() override;
    void Goto(double p, bool fire) override;

    void MarkLayoutDirty();
    /// Every tween placed in the sequence (killed ones included).
    std::vector<TweenCore*> Children() const;

private:
    struct Item {
        TweenCore* tween;
        double start, end;
    };
    struct Cue {
        double at;
        size_t callback;
    };

    void Layout();
    void SweepTo(double head, bool fire);
    void SweepSegment(double head, bool fire);
    void Rewind();
    double HeadFor(int64_t loop, double inLoop);
    bool Restarts() const { return loopType != LoopType::Yoyo; }

    std::vector<Item> _items;
    std::vector<Cue> _cues;
    std::vector<double> _stops;
    bool _layoutDirty = true;
    double _head = 0.0;
    int64_t _loop = 0;
    bool _loopStartPending = true;
};

} // namespace engine::detail
