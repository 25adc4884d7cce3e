#pragma once
// dynamic_cast for components on the frame path. Each component remembers,
// per queried type, whether it is one: the first query of a type on a
// component pays the RTTI walk, later ones test two bits. A component's type
// never changes after construction, so the answers never go stale.
// GetComponent and friends use it; hot loops over Components() should too.
#include "engine/core/Component.h"

#include <cstdint>
#include <type_traits>

namespace engine {

namespace detail {
/// Hands out cast slots 0 .. Component::kCastSlots-1 to types in first-use
/// order, then -1 (those types fall back to dynamic_cast).
int NextCastSlot();
template <class T> int CastSlot() {
    static const int slot = NextCastSlot();
    return slot;
}
} // namespace detail

/// dynamic_cast<T*>(c), nullptr for nullptr.
template <class T> T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else if constexpr (!std::is_base_of_v<Component, T> || std::is_const_v<T>) {
        return dynamic_cast<T*>(c); // interfaces beside Component
    } else {
        const int slot = detail::CastSlot<T>();
        if (slot < 0) return dynamic_cast<T*>(c);
        const int word = slot >> 6;
        const uint64_t bit = uint64_t{1} << (slot & 63);
        if (!(c->_castsKnown[word] & bit)) {
            c->_castsKnown[word] |= bit;
            if (dynamic_cast<T*>(c)) c->_castsMatched[word] |= bit;
        }
        return (c->_castsMatched[word] & bit) ? static_cast<T*>(c) : nullptr;
    }
}

template <class T> const T* ComponentCast(const Component* c) { return ComponentCast<T>(const_cast<Component*>(c)); }

} // namespace engine
