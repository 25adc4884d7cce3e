#pragma once
// The one store of tweens: slots addressed by handles (index + generation),
// the list of top-level tweens to advance, and deferred freeing so that no
// tween goes away while its code runs.
#include "engine/tween/detail/TweenCore.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::detail {

/// How deep we are in user code called from tweens (constant-initialised,
/// so it is safe from static constructors too).
inline constinit int userCodeDepth = 0;

class TweenRegistry {
public:
    static TweenRegistry& Get();

    struct Id {
        uint32_t slot;
        uint32_t generation;
    };

    Id Add(std::unique_ptr<TweenCore> core);
    /// The live tween behind a handle, or nullptr.
    TweenCore* Resolve(uint32_t slot, uint32_t generation) const;

    void Kill(TweenCore* core, bool complete);
    /// The top-level list needs compacting (a tween joined a sequence).
    void MarkListsDirty() { _listsDirty = true; }
    /// Jumps to the end (finishing the current loop of an endless tween).
    void CompleteNow(TweenCore* core);

    void Update(float gameDelta, float realDelta);
    void Clear();
    int KillAll(bool complete);
    int KillTarget(const void* target, bool complete);
    bool HasTarget(const void* target) const;
    int LiveCount() const;

private:
    struct Slot {
        std::unique_ptr<TweenCore> core;
        uint32_t generation = 1;
    };

    void Collect();
    int KillMatching(const void* target, bool topLevelOnly, bool complete);

    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<TweenCore*> _active;   ///< Top-level tweens in creation order.
    std::vector<TweenCore*> _pending;  ///< Created during an update; join after it.
    std::vector<uint32_t> _dead;       ///< Killed, waiting to be freed.
    bool _updating = false;
    bool _collecting = false;
    bool _listsDirty = false;  ///< Something died, was adopted or is pending.
};

} // namespace engine::detail
