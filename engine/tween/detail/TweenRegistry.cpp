/*
 * Keeps tweens in reusable slots and advances the top-level ones. Add places a tween in a slot and
 * in a running list, Update steps the listed tweens and kills those that finish, and Kill only
 * flags a tween and queues its slot. Collect later frees queued slots and raises their generation,
 * so old handles stop resolving. Freeing waits while an update or a user callback is on the stack,
 * which keeps raw TweenCore pointers usable there.
 */
#include "engine/tween/detail/TweenRegistry.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine::detail {

TweenRegistry& TweenRegistry::Get() {
    static TweenRegistry registry;
    return registry;
}

TweenRegistry::Id TweenRegistry::Add(std::unique_ptr<TweenCore> core) {
    // The most recently freed slot is reused first. Its generation went up when it was freed, so
    // the new handle differs from those given out before.
    uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    core->slot = slot;
    TweenCore* raw = core.get();
    _slots[slot].core = std::move(core);
    // A tween added during an update gets its first step in the next one. The dirty flag makes
    // Collect move it to _active even if nothing died.
    if (_updating) {
        _pending.push_back(raw);
        _listsDirty = true;
    } else {
        _active.push_back(raw);
    }
    return {slot, _slots[slot].generation};
}

TweenCore* TweenRegistry::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= _slots.size()) return nullptr;
    const Slot& s = _slots[slot];
    // Killed tweens are refused at once, though their slot is freed later. After slot 3 is freed
    // its generation goes from 1 to 2, so the handle {3, 1} gives nullptr.
    if (s.generation != generation || !s.core || s.core->killed) return nullptr;
    return s.core.get();
}

void TweenRegistry::CompleteNow(TweenCore* core) {
    if (core->loops < 0) {
        // An endless tween finishes the loop it is in.
        int64_t loop = 0;
        double inLoop = 0.0;
        if (core->position >= core->delay) core->LoopAt(core->position - core->delay, loop, inLoop);
        // If LoopAt reports loop 2, the count becomes 3; before the delay has passed it becomes 1.
        // The cap keeps the cast within int.
        core->loops = static_cast<int>(std::min<int64_t>(loop + 1, 1 << 30));
    }
    core->Goto(core->TotalDuration(), true);
}

void TweenRegistry::Kill(TweenCore* core, bool complete) {
    if (core->killed) return;
    if (complete && !core->completed && !core->parent) {
        CompleteNow(core);
        // The jump may already have killed the tween. Going on would queue its slot twice and
        // raise onKill twice.
        if (core->killed) return;
    }
    // Set before the children and onKill are handled, so a nested Kill on this tween returns at
    // the top.
    core->killed = true;
    _dead.push_back(core->slot);
    _listsDirty = true;
    if (core->IsSequence()) {
        // Children die with their sequence and stop pointing at it, which
        // keeps "parent is alive" true for every non-null parent.
        for (TweenCore* child : static_cast<SequenceCore*>(core)->Children()) {
            // This also releases children killed earlier, whose slots Collect holds in _dead for
            // as long as they have a parent.
            child->parent = nullptr;
            Kill(child, false);
        }
    }
    Invoke(core->onKill);
}

void TweenRegistry::Update(float gameDelta, float realDelta) {
    if (_updating || userCodeDepth > 0) {
        Log::Warning("TweenManager::Update called from inside a tween callback; ignored");
        return;
    }
    Collect();
    _updating = true;
    // Negative and NaN deltas count as zero, so an update does not step a tween backwards.
    const double game = gameDelta > 0.0f ? gameDelta : 0.0;
    const double real = realDelta > 0.0f ? realDelta : 0.0;
    // Tweens created meanwhile go to _pending, so _active is stable here.
    for (size_t i = 0; i < _active.size(); ++i) {
        TweenCore* core = _active[i];
        // A callback earlier in this loop may have killed, adopted or paused this entry, and
        // entries leave the list only in Collect.
        if (core->killed || core->parent || core->paused) continue;
        core->Goto(core->position + (core->realTime ? real : game), true);
        if (!core->killed && core->completed) Kill(core, false);
    }
    // Must be cleared first, because Collect returns at once while it is set.
    _updating = false;
    Collect();
}

void TweenRegistry::Collect() {
    // A blocked call leaves _listsDirty set, so a later one does the work.
    if (_updating || _collecting || userCodeDepth > 0 || !_listsDirty) return;
    _collecting = true;
    _listsDirty = false;
    auto gone = [](TweenCore* c) { return c->killed || c->parent != nullptr; };
    _active.erase(std::remove_if(_active.begin(), _active.end(), gone), _active.end());
    for (TweenCore* c : _pending)
        if (!gone(c)) _active.push_back(c);
    _pending.clear();

    // Destructors of captured state run after the bookkeeping is consistent.
    std::vector<std::unique_ptr<TweenCore>> trash;
    std::vector<uint32_t> keep;
    for (uint32_t slot : _dead) {
        Slot& s = _slots[slot];
        if (!s.core) continue;
        // A killed child of a live sequence is still in its timeline.
        if (s.core->parent) {
            // Killing the parent sets _listsDirty again, which brings this slot back for another
            // look.
            keep.push_back(slot);
            continue;
        }
        trash.push_back(std::move(s.core));
        ++s.generation;
        _freeSlots.push_back(slot);
    }
    _dead.swap(keep);
    _collecting = false;
    trash.clear();
}

void TweenRegistry::Clear() {
    if (_updating || userCodeDepth > 0 || _collecting) {
        // Something of ours is on the stack: retire everything now, free later.
        for (Slot& s : _slots) {
            if (!s.core || s.core->killed) continue;
            s.core->killed = true;
            _dead.push_back(s.core->slot);
        }
        _listsDirty = true;
        // Covers tweens killed earlier too. With a parent still set, Collect would keep their
        // slots instead of freeing them.
        for (Slot& s : _slots)
            if (s.core) s.core->parent = nullptr;
        return;
    }
    _collecting = true;
    std::vector<std::unique_ptr<TweenCore>> trash;
    _freeSlots.clear();
    for (uint32_t i = 0; i < _slots.size(); ++i) {
        Slot& s = _slots[i];
        if (s.core) {
            trash.push_back(std::move(s.core));
            // Empty slots are skipped because their generation was raised when they were freed.
            ++s.generation;
        }
    }
    // Pushed from high to low so that Add, taking from the back, hands out slot 0 first.
    for (uint32_t i = static_cast<uint32_t>(_slots.size()); i > 0; --i) _freeSlots.push_back(i - 1);
    _active.clear();
    _pending.clear();
    _dead.clear();
    _listsDirty = false;
    _collecting = false;
    trash.clear();
}

int TweenRegistry::KillMatching(const void* target, bool topLevelOnly, bool complete) {
    // Decide who dies before any OnKill runs: callbacks that start new
    // tweens must not feed this loop forever.
    std::vector<TweenRegistry::Id> victims;
    for (const Slot& s : _slots) {
        const TweenCore* c = s.core.get();
        if (!c || c->killed || (topLevelOnly && c->parent) || (target && c->target != target)) continue;
        victims.push_back({c->slot, s.generation});
    }
    int count = 0;
    for (const Id& id : victims) {
        // An earlier victim may have taken this one with it. A sequence killed before a child with
        // the same target counts as 1, not 2.
        if (TweenCore* c = Resolve(id.slot, id.generation)) {
            Kill(c, complete);
            ++count;
        }
    }
    return count;
}

int TweenRegistry::KillAll(bool complete) { return KillMatching(nullptr, true, complete); }

int TweenRegistry::KillTarget(const void* target, bool complete) {
    // KillMatching treats null as "any target", so passing it on would kill everything.
    if (!target) return 0;
    return KillMatching(target, false, complete);
}

bool TweenRegistry::HasTarget(const void* target) const {
    if (!target) return false;
    for (const Slot& s : _slots)
        if (s.core && !s.core->killed && s.core->target == target) return true;
    return false;
}

int TweenRegistry::LiveCount() const {
    int count = 0;
    // Children inside sequences are counted as well as top-level tweens.
    for (const Slot& s : _slots)
        if (s.core && !s.core->killed) ++count;
    return count;
}

} // namespace engine::detail
