/*
 * Turns chained settings, control calls and queries on a handle into reads and writes on the tween
 * core behind it. The methods resolve the handle's slot and generation through TweenAccess first;
 * when that gives null, setters change nothing and queries report zero or false. Changes to timing
 * pass TimingOpen, and those that alter length also tell the parent sequence to lay itself out
 * again. Killing and completing go through the registry instead of touching the core directly.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/log/Log.h"
#include "engine/tween/detail/TweenAccess.h"

#include <string>

namespace engine {

namespace {
using detail::SequenceCore;
using detail::TweenCore;
using detail::TweenRegistry;

// Timing must be settled before the tween (or the sequence holding it) plays.
bool TimingOpen(TweenCore* core, const char* what) {
    if (core->started) {
        Log::Warning(std::string("Tween: ") + what + " ignored, the tween has already started");
        return false;
    }
    // A child placed late in a running sequence may not have started itself, yet its slot in the
    // timeline is already fixed.
    if (core->parent && core->parent->started) {
        Log::Warning(std::string("Tween: ") + what + " ignored, its sequence has already started");
        return false;
    }
    return true;
}

// A sequence moves its children through Goto without looking at their paused flag, so direct
// control of a child is refused here.
bool TopLevel(TweenCore* core, const char* what) {
    if (!core->parent) return true;
    Log::Warning(std::string("Tween: ") + what + " ignored on a tween inside a sequence");
    return false;
}

// Delay and loop count feed TotalDuration, which the parent uses to place this tween and whatever
// follows it.
void TimingChanged(TweenCore* core) {
    if (core->parent) core->parent->MarkLayoutDirty();
}
} // namespace

TweenHandle& TweenHandle::SetEase(const Ease& ease) {
    if (TweenCore* c = TweenAccess::Resolve(*this)) {
        c->ease = ease;
        // EaseProgress prefers a curve over the ease, so a curve left here would hide the new
        // ease.
        c->curve.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
    return SetEase(std::make_shared<const AnimationCurve>(curve));
}

TweenHandle& TweenHandle::SetEase(std::shared_ptr<const AnimationCurve> curve) {
    // A null pointer removes the curve, and the tween falls back to its stored ease.
    if (TweenCore* c = TweenAccess::Resolve(*this)) c->curve = std::move(curve);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool realTime) {
    if (TweenCore* c = TweenAccess::Resolve(*this)) c->realTime = realTime;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    TweenCore* c = TweenAccess::Resolve(*this);
    if (c && TimingOpen(c, "SetDelay")) {
        // The comparison also turns negative and NaN delays into 0.
        c->delay = seconds > 0.0f ? seconds : 0.0f;
        TimingChanged(c);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    TweenCore* c = TweenAccess::Resolve(*this);
    if (!c) return *this;
    // A playing top-level tween may change its loops (to stop an endless one
    // after this pass); inside a playing sequence the timeline is fixed.
    if (c->parent && !TimingOpen(c, "SetLoops")) return *this;
    // Negative counts become -1 (forever) and 0 becomes 1, so -3 gives -1 and 4 stays 4. LoopAt
    // relies on a finite count being at least 1.
    c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    c->loopType = type;
    TimingChanged(c);
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    TweenCore* c = TweenAccess::Resolve(*this);
    if (c && TimingOpen(c, "SetRelative")) c->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::From() {
    TweenCore* c = TweenAccess::Resolve(*this);
    // The order matters: MakeFrom runs only if timing is still open, so a late call logs one
    // warning and changes nothing.
    if (c && TimingOpen(c, "From") && !c->MakeFrom())
        Log::Warning("Tween: From ignored, only value tweens can play from their end value");
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (TweenCore* c = TweenAccess::Resolve(*this)) c->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenCore* c = TweenAccess::Resolve(*this)) c->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (TweenCore* c = TweenAccess::Resolve(*this)) c->onKill = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
    if (TweenCore* c = TweenAccess::Resolve(*this)) c->target = target;
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (TweenCore* c = TweenAccess::Resolve(*this)) TweenRegistry::Get().Kill(c, complete);
}

void TweenHandle::Complete() {
    TweenCore* c = TweenAccess::Resolve(*this);
    if (c && TopLevel(c, "Complete")) TweenRegistry::Get().Kill(c, true);
}

void TweenHandle::Pause() {
    TweenCore* c = TweenAccess::Resolve(*this);
    if (c && TopLevel(c, "Pause")) c->paused = true;
}

void TweenHandle::Play() {
    TweenCore* c = TweenAccess::Resolve(*this);
    if (c && TopLevel(c, "Play")) c->paused = false;
}

bool TweenHandle::IsActive() const { return TweenAccess::Resolve(*this) != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenCore* c = TweenAccess::Resolve(*this);
    if (!c || c->completed) return false;
    // A pause at any level of nesting stops this tween, so the walk covers the tween itself and
    // each ancestor.
    for (const TweenCore* p = c; p; p = p->parent)
        if (p->paused) return false;
    return true;
}

float TweenHandle::Elapsed() const {
    TweenCore* c = TweenAccess::Resolve(*this);
    if (!c || c->position < c->delay) return 0.0f;
    int64_t loop;
    double inLoop;
    // With a delay of 0.5 and endless loops of 2 seconds, position 3.0 gives 2.5 past the delay,
    // so loop 1 and 0.5 seconds. At the very end LoopAt reports the full loop length, not 0.
    c->LoopAt(c->position - c->delay, loop, inLoop);
    return static_cast<float>(inLoop);
}

float TweenHandle::Duration() const {
    TweenCore* c = TweenAccess::Resolve(*this);
    // For a sequence this can trigger a pending layout, so the result includes children added so
    // far.
    return c ? static_cast<float>(c->LoopDuration()) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    TweenCore* c = TweenAccess::Resolve(*this);
    if (!c || c->position < c->delay) return 0;
    // LoopAt caps the index at loops - 1, which would report one loop too few for a finished
    // tween.
    if (c->completed) return c->loops;
    int64_t loop;
    double inLoop;
    c->LoopAt(c->position - c->delay, loop, inLoop);
    return static_cast<int>(loop);
}

} // namespace engine
