#pragma once
// Turns handles into tween objects and back (the handle's friend).
#include "engine/tween/TweenHandle.h"
#include "engine/tween/detail/TweenRegistry.h"

namespace engine {

struct TweenAccess {
    static TweenHandle Make(uint32_t slot, uint32_t generation) { return TweenHandle(slot, generation); }
    static detail::TweenCore* Resolve(const TweenHandle& h) {
        return detail::TweenRegistry::Get().Resolve(h._slot, h._generation);
    }
};

} // namespace engine
