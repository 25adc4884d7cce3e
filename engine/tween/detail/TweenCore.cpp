/*
 * Moves tweens along their timelines from a position in seconds. TweenCore::Goto clamps the
 * position, starts the tween once the delay is over, maps the time to a loop and eased progress,
 * renders, and then fires callbacks. SequenceCore lays its ops out as time-sorted items and cues,
 * and its own Goto sweeps a playhead over them, calling Goto on the children it touches. User code
 * run on the way may kill the tween, so `killed` is tested after such calls before any more work
 * is done.
 */
#include "engine/tween/detail/TweenCore.h"

#include "engine/log/Log.h"
#include "engine/tween/detail/TweenRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

// A counter rather than a flag, because a callback can trigger another callback and the inner
// scope must not end the outer one.
UserCodeScope::UserCodeScope() { ++userCodeDepth; }
UserCodeScope::~UserCodeScope() { --userCodeDepth; }

void Invoke(std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> running;
    // The function runs from a local, so assigning a new callback to the tween meanwhile cannot
    // destroy the code being executed. The member is empty during the call, so a nested Invoke of
    // it does nothing.
    running.swap(callback);
    {
        UserCodeScope scope;
        running();
    }
    // Put the old function back only if the callback did not install a replacement.
    if (!callback) callback.swap(running);
}

// ---------------------------------------------------------------- TweenCore

double TweenCore::TotalDuration() {
    const double d = LoopDuration();
    // Written as a negation so NaN is caught along with zero. Without a usable loop length the
    // total is just the delay, even for endless loops.
    if (!(d > 0.0)) return delay;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // A delay of 0.5 with three loops of 2 seconds gives 6.5.
    return delay + d * loops;
}

// With loops of 2 seconds and a count of 3, local 4.5 gives loop 2 and 0.5 seconds into it.
void TweenCore::LoopAt(double local, int64_t& loop, double& inLoop) {
    const double d = LoopDuration();
    if (!(d > 0.0)) {
        loop = loops > 0 ? loops - 1 : 0;
        inLoop = 0.0;
        return;
    }
    if (local < d) {  // the usual case: first pass, no division
        loop = 0;
        inLoop = std::max(0.0, local);
    } else {
        const double q = std::floor(local / d);
        loop = static_cast<int64_t>(q);
        inLoop = std::max(0.0, local - q * d);
    }
    // A time just short of a boundary counts as the start of the next loop: 1.9999995 of 2 seconds
    // becomes loop 1 at 0.
    if (d - inLoop < kTimeSnap) {
        ++loop;
        inLoop = 0.0;
    }
    // The end of the last pass has no next loop to belong to. Local 6 with three loops of 2
    // seconds first gives loop 3 at 0, and is turned into loop 2 at 2 so the end value is shown.
    if (loops >= 0 && loop >= loops) {
        loop = loops - 1;
        inLoop = d;
    }
}

float TweenCore::EaseProgress(float x) const {
    return curve ? curve->Evaluate(x) : ease.Evaluate(x);
}

void TweenCore::RenderAt(int64_t loop, double t) {
    const bool backwards = loopType == LoopType::Yoyo && (loop % 2) != 0;
    // Time is mirrored before easing, so a yoyo return retraces the same curve: t 0.25 on an odd
    // loop evaluates at 0.75.
    const float x = static_cast<float>(backwards ? 1.0 - t : t);
    Render(loopType == LoopType::Incremental ? loop : 0, EaseProgress(x));
}

void TweenCore::Goto(double p, bool fire) {
    const double total = TotalDuration();
    p = std::clamp(p, 0.0, total);
    if (total - p < kTimeSnap) p = total;
    // The `started` test lets the first call through even when p equals the initial position 0.
    if (started && p == position) return;
    const double previous = position;
    position = p;

    if (p < delay) {
        // Only a parent sequence moves a tween back into its delay.
        if (started && p < previous) RenderAt(0, 0.0);
        completed = false;
        return;
    }
    if (!started) {
        started = true;
        Start();
        if (killed) return;
    }
    int64_t loop;
    double inLoop;
    LoopAt(p - delay, loop, inLoop);
    const double d = LoopDuration();
    // A tween without length renders the end of its pass, since there is nothing to divide by.
    RenderAt(loop, d > 0.0 ? inLoop / d : 1.0);
    if (killed) return;
    if (fire) Invoke(onUpdate);
    if (killed) return;

    const bool done = loops >= 0 && p >= total;
    // `completed` keeps the finish from firing again while the tween stays at its end. Moving back
    // before the end clears it, so a looping parent sequence can complete the child once per pass.
    if (done && !completed) {
        completed = true;
        Finished(fire);
        if (killed) return;
        if (fire) Invoke(onComplete);
    } else if (!done) {
        completed = false;
    }
}

// -------------------------------------------------------------- SequenceCore

void SequenceCore::MarkLayoutDirty() {
    // Ancestors are marked too, because their item times depend on the length of this sequence.
    for (SequenceCore* s = this; s; s = s->parent) s->_layoutDirty = true;
}

std::vector<TweenCore*> SequenceCore::Children() const {
    std::vector<TweenCore*> result;
    for (const Op& op : ops)
        if (op.tween) result.push_back(op.tween);
    return result;
}

double SequenceCore::LoopDuration() {
    Layout();
    return duration;
}

void SequenceCore::Layout() {
    // Once playing, the timeline is fixed (settings on children are refused then).
    if (!_layoutDirty || started) return;
    _layoutDirty = false;
    _items.clear();
    _cues.clear();
    double length = 0.0, lastStart = 0.0;
    for (Op& op : ops) {
        switch (op.kind) {
            case OpKind::Append:
            case OpKind::Join:
            case OpKind::Insert: {
                TweenCore* t = op.tween;
                // This length includes the child's own delay and loops. Append A (2 s), Join B (3
                // s), Append C (1 s) gives A 0 to 2, B 0 to 3, C 3 to 4, and a duration of 4.
                double d = t->TotalDuration();
                if (!std::isfinite(d)) {
                    Log::Warning("Tween sequence: a tween that loops forever plays once inside a sequence");
                    t->loops = 1;
                    d = t->TotalDuration();
                }
                const double start = op.kind == OpKind::Append ? length
                                     : op.kind == OpKind::Join ? lastStart
                                                               : op.at;
                _items.push_back({t, start, start + d});
                length = std::max(length, start + d);
                lastStart = start;
                break;
            }
            case OpKind::Interval: length += op.at; break;
            case OpKind::Callback: {
                // A negative time means the end of the timeline as built so far, so later appends
                // do not move the cue.
                const double at = op.at < 0.0 ? length : op.at;
                _cues.push_back({at, op.callback});
                length = std::max(length, at);
                break;
            }
        }
    }
    // Stable sorting keeps entries with equal times in the order they were added.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    std::stable_sort(_cues.begin(), _cues.end(), [](const Cue& a, const Cue& b) { return a.at < b.at; });
    duration = length;
}

double SequenceCore::HeadFor(int64_t loop, double inLoop) {
    const double d = duration;
    if (!(d > 0.0)) return 0.0;
    // The linear case skips the conversion to float in EaseProgress and keeps full double
    // precision.
    if (ease.kind == Ease::Linear && !curve) {
        const bool backwards = loopType == LoopType::Yoyo && (loop % 2) != 0;
        return backwards ? d - inLoop : inLoop;
    }
    const bool backwards = loopType == LoopType::Yoyo && (loop % 2) != 0;
    const double x = inLoop / d;
    const double e = EaseProgress(static_cast<float>(backwards ? 1.0 - x : x));
    // Eases that overshoot are held inside the timeline: 1.1 on a 4 second sequence gives 4, not
    // 4.4.
    return std::clamp(e * d, 0.0, d);
}

void SequenceCore::SweepTo(double head, bool fire) {
    if (!fire) {
        SweepSegment(head, false);
        return;
    }
    // Split the sweep at every start, end and cue it crosses so that events
    // fire in timeline order even when one frame spans several of them.
    const double from = _head;
    const bool forward = head >= from;
    _stops.clear();
    auto consider = [&](double t) {
        // Both ends are left out: the start was reached by the previous sweep, and the last
        // segment below handles the head.
        if (forward ? (t > from && t < head) : (t < from && t > head)) _stops.push_back(t);
    };
    for (const Item& it : _items) {
        consider(it.start);
        consider(it.end);
    }
    for (const Cue& c : _cues) consider(c.at);
    if (forward) std::sort(_stops.begin(), _stops.end());
    else std::sort(_stops.begin(), _stops.end(), [](double a, double b) { return a > b; });
    // Neighbouring items share a boundary. Sweeping 0 to 5 over items at 0 to 2 and 2 to 4
    // collects 2, 2, 4 and keeps 2, 4.
    _stops.erase(std::unique(_stops.begin(), _stops.end()), _stops.end());
    // Callbacks cannot change the timeline of a started sequence, so the
    // stops stay valid; copy them anyway since a nested sweep reuses _stops.
    const std::vector<double> stops = _stops;
    for (double stop : stops) {
        SweepSegment(stop, true);
        if (killed) return;
    }
    SweepSegment(head, true);
}

void SequenceCore::SweepSegment(double head, bool fire) {
    const double from = _head;
    const bool forward = head >= from;
    // A pass that starts a loop forwards also fires cues sitting exactly at
    // its start; a yoyo pass coming back does not re-fire the turning point.
    const bool includeFrom = fire && forward && _loopStartPending && (_loop == 0 || Restarts());
    if (fire) _loopStartPending = false;

    auto cueHit = [&](const Cue& c) {
        // The starting point is excluded and the head included, so a cue sitting on a stop fires
        // in one segment and not again in the next.
        if (forward) return (c.at > from || (includeFrom && c.at == from)) && c.at <= head;
        return c.at < from && c.at >= head;
    };
    auto visitItem = [&](const Item& it) {
        if (it.tween->killed) return;
        // Touching counts as overlapping here, so an item ending exactly at a stop still gets its
        // final position.
        const bool overlaps = forward ? (it.end >= from && it.start <= head) : (it.start <= from && it.end >= head);
        if (!overlaps) return;
        // The child receives time relative to its own start, clamped to its length, so a head
        // beyond its end finishes it.
        it.tween->Goto(std::clamp(head - it.start, 0.0, it.end - it.start), fire);
    };

    // Items and cues merged by time; a cue comes before an item that starts
    // at the same moment, so "Append(a).AppendCallback(f).Append(b)" sees a
    // complete, then f, then b start.
    _head = head;
    if (forward) {
        size_t i = 0, c = 0;
        while (i < _items.size() || c < _cues.size()) {
            if (c < _cues.size() && (i >= _items.size() || _cues[c].at <= _items[i].start)) {
                if (fire && cueHit(_cues[c])) Invoke(callbacks[_cues[c].callback]);
                ++c;
            } else {
                visitItem(_items[i]);
                ++i;
            }
            if (killed) return;
        }
    } else {
        size_t i = _items.size(), c = _cues.size();
        while (i > 0 || c > 0) {
            // Walking back mirrors the forward order: at equal times the item is visited before
            // the cue.
            if (i > 0 && (c == 0 || _items[i - 1].start >= _cues[c - 1].at)) {
                visitItem(_items[i - 1]);
                --i;
            } else {
                if (fire && cueHit(_cues[c - 1])) Invoke(callbacks[_cues[c - 1].callback]);
                --c;
            }
            if (killed) return;
        }
    }
}

// Returns children to the start of the timeline without firing callbacks, then sets up the first
// pass as not yet begun.
void SequenceCore::Rewind() {
    SweepTo(0.0, false);
    _loop = 0;
    _loopStartPending = true;
}

void SequenceCore::Goto(double p, bool fire) {
    Layout();
    const double total = TotalDuration();
    p = std::clamp(p, 0.0, total);
    if (total - p < kTimeSnap) p = total;
    if (started && p == position) return;
    const double previous = position;
    position = p;
    if (!started) {
        // Set even while the delay is still running, which freezes the layout from the first move
        // on.
        started = true;
        _head = 0.0;
        _loop = 0;
        _loopStartPending = true;
    }
    if (p < delay) {
        if (p < previous) Rewind();
        completed = false;
        return;
    }

    int64_t loop;
    double inLoop;
    LoopAt(p - delay, loop, inLoop);
    // The sweep only advances through passes, so going to an earlier loop means rewinding and
    // replaying up to it.
    if (loop < _loop) Rewind();
    // Each unfinished pass is played to its end before the target one. With a 2 second timeline,
    // going from 1.5 to 4.5 sweeps to 2, plays pass 1 in full, then stops at 0.5 in pass 2.
    while (_loop < loop) {
        const bool backwards = loopType == LoopType::Yoyo && (_loop % 2) != 0;
        SweepTo(backwards ? 0.0 : duration, fire);
        if (killed) return;
        ++_loop;
        _loopStartPending = true;
        // Modes other than yoyo jump back silently, while yoyo carries on from the turning point.
        if (Restarts()) SweepTo(0.0, false);
        if (killed) return;
    }
    SweepTo(HeadFor(loop, inLoop), fire);
    if (killed) return;
    if (fire) Invoke(onUpdate);
    if (killed) return;

    const bool done = loops >= 0 && p >= total;
    if (done && !completed) {
        completed = true;
        if (fire) Invoke(onComplete);
    } else if (!done) {
        completed = false;
    }
}

} // namespace engine::detail
