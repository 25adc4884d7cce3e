#pragma once
// A timeline of tweens, intervals and callbacks played as one tween. Tweens
// added to a sequence are driven by it (their own Pause/Play/Complete are
// ignored; Kill still stops them). Add items before the sequence starts;
// a tween must be fresh (not yet started, not in another sequence).
//   auto seq = Tween::Sequence();
//   seq.Append(slideIn).Join(fadeIn).AppendInterval(1.0f).AppendCallback(done);
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {

class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    /// Adds the tween at the current end of the timeline.
    SequenceHandle& Append(const TweenHandle& tween);
    /// Adds the tween to start together with the previously added one.
    SequenceHandle& Join(const TweenHandle& tween);
    /// Adds the tween to start at the given second of the timeline.
    SequenceHandle& Insert(float atSeconds, const TweenHandle& tween);
    /// Extends the timeline by an empty stretch.
    SequenceHandle& AppendInterval(float seconds);
    /// Calls back when the timeline reaches its current end.
    SequenceHandle& AppendCallback(std::function<void()> callback);
    /// Calls back when the timeline reaches the given second.
    SequenceHandle& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    SequenceHandle(uint32_t slot, uint32_t generation) : TweenHandle(slot, generation) {}
    friend class Tween;
};

} // namespace engine
