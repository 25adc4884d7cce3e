/*
 * Builds a timeline by appending operations, in call order, to the sequence core behind the
 * handle. Each call resolves the handle and checks that the sequence has not started, and a tween
 * must pass further checks before it is adopted. No start times are worked out here: the layout is
 * marked dirty instead. A refused call changes nothing and still returns the handle, so a chain
 * carries on.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/log/Log.h"
#include "engine/tween/detail/TweenAccess.h"

#include <string>

namespace engine {

namespace {
using detail::SequenceCore;
using detail::TweenCore;

// Gives null, which callers take as "do nothing". A dead handle or one to a plain tween is dropped
// silently, while a sequence that has already started logs a warning naming the call.
SequenceCore* OpenSequence(const SequenceHandle& h, const char* what) {
    TweenCore* c = TweenAccess::Resolve(h);
    if (!c) return nullptr;
    if (!c->IsSequence()) return nullptr;  // a default or foreign handle
    if (c->started) {
        Log::Warning(std::string("Tween sequence: ") + what + " ignored, the sequence has already started");
        return nullptr;
    }
    return static_cast<SequenceCore*>(c);
}

// A tween joins a sequence only while fresh and free, and never one that
// (through its parents) contains itself.
TweenCore* Adoptable(SequenceCore* seq, const TweenHandle& tween, const char* what) {
    TweenCore* t = TweenAccess::Resolve(tween);
    const char* problem = nullptr;
    if (!t) problem = "the tween is not alive";
    else if (t->parent) problem = "the tween is already in a sequence";
    else if (t->started) problem = "the tween has already started";
    else {
        // Starts at the sequence and climbs through its parents, so indirect cycles are caught
        // too: if A already holds B, appending A to B visits B, then A, and finds the match.
        for (TweenCore* s = seq; s; s = s->parent)
            if (s == t) problem = "a sequence cannot contain itself";
    }
    if (problem) {
        Log::Warning(std::string("Tween sequence: ") + what + " ignored, " + problem);
        return nullptr;
    }
    return t;
}

// Both checks come before the first change, so a refusal leaves the sequence and the tween as they
// were.
void AddTween(const SequenceHandle& h, SequenceCore::OpKind kind, double at, const TweenHandle& tween,
              const char* what) {
    SequenceCore* seq = OpenSequence(h, what);
    if (!seq) return;
    TweenCore* t = Adoptable(seq, tween, what);
    if (!t) return;
    t->parent = seq;
    // Clears a pause made before joining, because the tween's own Play is ignored once a sequence
    // drives it.
    t->paused = false;
    detail::TweenRegistry::Get().MarkListsDirty();
    SequenceCore::Op op{kind, t, at, 0};
    seq->ops.push_back(op);
    seq->MarkLayoutDirty();
}

// NaN fails the comparison as well and becomes 0, as does -2.
double NonNegative(float seconds) { return seconds > 0.0f ? seconds : 0.0; }
} // namespace

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    AddTween(*this, SequenceCore::OpKind::Append, 0.0, tween, "Append");
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    AddTween(*this, SequenceCore::OpKind::Join, 0.0, tween, "Join");
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, const TweenHandle& tween) {
    AddTween(*this, SequenceCore::OpKind::Insert, NonNegative(atSeconds), tween, "Insert");
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (SequenceCore* seq = OpenSequence(*this, "AppendInterval")) {
        // An interval has no tween, and the time field carries its length rather than a position.
        seq->ops.push_back({SequenceCore::OpKind::Interval, nullptr, NonNegative(seconds), 0});
        seq->MarkLayoutDirty();
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* seq = OpenSequence(*this, "AppendCallback")) {
        seq->callbacks.push_back(std::move(callback));
        // The callback is stored first, so size() - 1 is its index: 2 for the third one. The time
        // -1 means "at the current end", which InsertCallback cannot produce because its times are
        // clamped to 0 or more.
        seq->ops.push_back({SequenceCore::OpKind::Callback, nullptr, -1.0, seq->callbacks.size() - 1});
        seq->MarkLayoutDirty();
    }
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (SequenceCore* seq = OpenSequence(*this, "InsertCallback")) {
        seq->callbacks.push_back(std::move(callback));
        seq->ops.push_back({SequenceCore::OpKind::Callback, nullptr, NonNegative(atSeconds), seq->callbacks.size() - 1});
        seq->MarkLayoutDirty();
    }
    return *this;
}

} // namespace engine
