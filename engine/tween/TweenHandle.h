#pragma once
// A handle to one tween (or sequence) owned by the TweenManager. Handles are
// small ids: copying them is free and every call is safe after the tween has
// ended or been killed (it then does nothing and the queries report
// inactive). Setters return the handle so they chain:
//   Tween::To(get, set, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f);
// Timing setters (delay, loops, From, relative) belong before the tween
// starts, which is at the first TweenManager::Update after its creation.
#include "engine/math/AnimationCurve.h"
#include "engine/math/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(const Ease& ease);
    /// Eases with a curve sampled over time 0..1 (0 = start value, 1 = end).
    TweenHandle& SetEase(const AnimationCurve& curve);
    /// As above, sharing one curve between many tweens.
    TweenHandle& SetEase(std::shared_ptr<const AnimationCurve> curve);
    /// true: advance with real (unscaled) time, so it runs during pause and
    /// slow motion; false (default): game time.
    TweenHandle& SetUpdate(bool realTime);
    /// Seconds to wait before the first loop starts.
    TweenHandle& SetDelay(float seconds);
    /// Number of loops (1 = play once; -1 = forever, and then OnComplete only
    /// fires through Complete()/Kill(true)). May change while playing:
    /// SetLoops(CompletedLoops() + 1) lets an endless tween end after this pass.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The end value is an offset from the start value (for rotations a local
    /// rotation applied after the start one).
    TweenHandle& SetRelative(bool relative = true);
    /// Plays from the given end value back to the current value, which is
    /// applied at once. Call SetRelative before it when wanted.
    TweenHandle& From();
    /// Called after every step that changed the tween's value.
    TweenHandle& OnUpdate(std::function<void()> callback);
    /// Called once when the last loop ends (or on Complete()).
    TweenHandle& OnComplete(std::function<void()> callback);
    /// Called once when the tween goes away, whether completed or killed.
    TweenHandle& OnKill(std::function<void()> callback);
    /// Groups the tween under an object so Tween::Kill(target) can stop it
    /// (for example when the object is destroyed).
    TweenHandle& SetTarget(const void* target);

    /// Stops the tween where it is; with complete=true jumps to the end first
    /// (firing OnComplete). OnKill fires either way.
    void Kill(bool complete = false);
    /// Jumps to the end, fires OnComplete once and removes the tween.
    void Complete();
    void Pause();
    void Play();

    /// The tween still exists (not completed, not killed).
    bool IsActive() const;
    /// Active, not paused, and not waiting for a paused parent sequence.
    bool IsPlaying() const;
    /// Seconds into the current loop, without the delay.
    float Elapsed() const;
    /// Seconds of one loop (a sequence: its whole timeline), without the delay.
    float Duration() const;
    /// Loops finished so far.
    int CompletedLoops() const;

    bool operator==(const TweenHandle&) const = default;

protected:
    TweenHandle(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}

    uint32_t _slot = 0;
    uint32_t _generation = 0;  // 0 never names a tween

    friend class Tween;
    friend class SequenceHandle;
    friend struct TweenAccess;
};

} // namespace engine
