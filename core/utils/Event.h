#pragma once
// Event<Args...>: the game's multicast notification (OnKilled, UpdateBalance,
// a timer's OnComplete, ...).
//
//   class HealthComponent {
//   public:
//       EventSource<HealthComponent*>& OnKilled() { return _onKilled; } // subscribe side only
//   private:
//       Event<HealthComponent*> _onKilled;
//       void Die() { _onKilled.Invoke(this); }
//   };
//
// Three ways to subscribe, each with its matching way out:
//
//   1. A token:           auto token = health.OnKilled().Add([](HealthComponent* h) { ... });
//                         health.OnKilled().Remove(token);
//   2. Object + method:   health.OnKilled().Add(this, &Level::HealthComponentOnOnKilled);
//                         health.OnKilled().Remove(this, &Level::HealthComponentOnOnKilled);
//      (the "same handler" pair of Initialize/Dispose; removing twice is harmless)
//   3. An owner tag:      health.OnKilled().Add(this, [this](HealthComponent*) { ... });
//                         health.OnKilled().RemoveAll(this);  // every handler `this` added
//
// Owners are compared as the pointer given, so pass the same pointer (usually
// `this` of the same class) to Add and to Remove/RemoveAll.
//
// Raising:
//   Invoke(args...)     multicast; subscribers stay.
//   InvokeOnce(args...) one-shot (a screen's OnShown, a timer's OnComplete):
//                       every handler subscribed when it fired is called once and
//                       dropped; a handler added during the call (a restart that
//                       re-subscribes) is kept for the next time.
//
// Handlers run in subscription order. While an event is being raised its
// handlers may add or remove handlers of the same event, or raise it again:
// a handler removed before its turn is not called, one added during the raise
// waits for the next one. The event may even be destroyed by a handler (its
// owner dies): the remaining handlers of that raise are then skipped.
// Main thread only. Handlers must not throw.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

/// Names one subscription: Add returns it, Remove takes it back. A
/// default-constructed token names nothing; tokens are unique in a run, so a
/// token given to the wrong event simply removes nothing.
class EventToken {
public:
    EventToken() = default;
    explicit operator bool() const { return _id != 0; }
    bool operator==(const EventToken&) const = default;
    uint64_t Id() const { return _id; }

private:
    explicit EventToken(uint64_t id) : _id(id) {}
    uint64_t _id = 0;
    template <class...> friend class EventSource;
};

namespace event_detail {
inline uint64_t NextEventTokenId() {
    static uint64_t last = 0;
    return ++last;
}

/// Identity of an object + member-function pair, so the pair can be removed
/// later without a token (std::function itself cannot be compared).
struct EventHandlerKey {
    const void* owner = nullptr;
    const std::type_info* methodType = nullptr; // null: owner tag only, or no owner
    unsigned char method[2 * sizeof(void*)] = {};

    template <class M>
    static EventHandlerKey Of(const void* owner, M method) {
        static_assert(sizeof(M) <= sizeof(EventHandlerKey::method), "member pointer too large to compare");
        EventHandlerKey key;
        key.owner = owner;
        key.methodType = &typeid(M);
        std::memcpy(key.method, &method, sizeof(M));
        return key;
    }
    bool SameMethod(const EventHandlerKey& other) const {
        return owner == other.owner && methodType && other.methodType && *methodType == *other.methodType &&
               std::memcmp(method, other.method, sizeof(method)) == 0;
    }
};
} // namespace event_detail

/// The subscribe side of an Event: what an owner hands out so others can
/// listen without being able to raise it.
template <class... Args>
class EventSource {
public:
    using Handler = std::function<void(Args...)>;

    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    /// Subscribes a handler; an empty handler is ignored (empty token).
    EventToken Add(Handler handler) { return Push(std::move(handler), {}); }
    /// Subscribes a handler tagged with an owner, for RemoveAll(owner).
    EventToken Add(const void* owner, Handler handler) {
        event_detail::EventHandlerKey key;
        key.owner = owner;
        return Push(std::move(handler), key);
    }
    /// Subscribes owner->method; Remove(owner, method) takes it off again.
    /// The same pair may be added twice; it is then called twice.
    template <class T, class C, class M>
        requires std::is_base_of_v<C, T> && std::is_function_v<M>
    EventToken Add(T* owner, M C::*method) {
        if (!owner || !method) return {};
        return Push([owner, method](Args... args) { std::invoke(method, owner, args...); },
                    event_detail::EventHandlerKey::Of(static_cast<const void*>(owner), method));
    }

    /// Removes the subscription of that token; false when it is not (or no
    /// longer) subscribed.
    bool Remove(EventToken token) {
        if (!token) return false;
        for (size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i]->id == token._id) {
                Detach(i);
                return true;
            }
        return false;
    }
    /// Removes the first subscription of owner->method; false when there is none.
    template <class T, class C, class M>
        requires std::is_base_of_v<C, T> && std::is_function_v<M>
    bool Remove(T* owner, M C::*method) {
        const auto key = event_detail::EventHandlerKey::Of(static_cast<const void*>(owner), method);
        for (size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i]->key.SameMethod(key)) {
                Detach(i);
                return true;
            }
        return false;
    }
    /// Removes every subscription made with this owner (tagged handlers and
    /// methods alike); returns how many. A null owner removes nothing.
    int RemoveAll(const void* owner) {
        if (!owner) return 0;
        int removed = 0;
        for (size_t i = _entries.size(); i-- > 0;)
            if (_entries[i]->key.owner == owner) {
                Detach(i);
                ++removed;
            }
        return removed;
    }

    bool Contains(EventToken token) const {
        for (const auto& e : _entries)
            if (token && e->id == token._id) return true;
        return false;
    }
    /// Subscriptions now (a handler added twice counts twice).
    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }

protected:
    EventSource() = default;
    ~EventSource() { *_alive = false; }

    struct Entry {
        uint64_t id = 0;
        Handler handler;
        event_detail::EventHandlerKey key;
        bool removed = false;
    };

    EventToken Push(Handler handler, const event_detail::EventHandlerKey& key) {
        if (!handler) return {};
        auto entry = std::make_shared<Entry>();
        entry->id = event_detail::NextEventTokenId();
        entry->handler = std::move(handler);
        entry->key = key;
        _entries.push_back(entry);
        return EventToken(entry->id);
    }
    void Detach(size_t index) {
        _entries[index]->removed = true;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // Entries are shared so that a handler that removes itself (or is
    // removed by another) stays alive until its call returns.
    std::vector<std::shared_ptr<Entry>> _entries;
    // Cleared when the event dies, so a raise in progress stops touching it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <class... Args>
class Event : public EventSource<Args...> {
    using Base = EventSource<Args...>;

public:
    Event() = default;

    /// Calls every handler subscribed now, in order; they stay subscribed.
    void Invoke(Args... args) {
        if (this->_entries.empty()) return;
        auto alive = this->_alive;
        auto snapshot = this->_entries;
        for (auto& e : snapshot) {
            if (!*alive) return;
            if (!e->removed) e->handler(args...);
        }
    }

    /// One-shot raise: calls every handler subscribed now, each dropped just
    /// before its call; handlers added meanwhile stay for the next raise.
    void InvokeOnce(Args... args) {
        if (this->_entries.empty()) return;
        auto alive = this->_alive;
        auto snapshot = this->_entries;
        for (auto& e : snapshot) {
            if (!*alive) return;
            if (e->removed) continue;
            for (size_t i = 0; i < this->_entries.size(); ++i)
                if (this->_entries[i] == e) {
                    this->Detach(i);
                    break;
                }
            e->handler(args...);
        }
    }

    /// Drops every subscription without calling anything.
    void Clear() {
        for (auto& e : this->_entries) e->removed = true;
        this->_entries.clear();
    }
};
