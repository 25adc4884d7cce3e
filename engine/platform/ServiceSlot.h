#pragma once
// Holds the back end of one platform service for the static facades
// (AnalyticsSdk, AttributionSdk, SocialSdk): made on first use from a
// factory, swappable, and dropped when a runtime starts or ends, so every
// run (a test, a restart) begins with a fresh SDK. `onDrop` runs on the old
// back end first (the analytics SDK writes out what it still holds).
// Main thread only, like the SDK callbacks.
#include "engine/core/Runtime.h"

#include <functional>
#include <memory>

namespace engine {

template <class Interface>
class ServiceSlot {
public:
    using Factory = std::function<std::shared_ptr<Interface>()>;
    using DropAction = std::function<void(Interface&)>;

    ServiceSlot(Factory factory, DropAction onDrop = {}) : _factory(std::move(factory)), _onDrop(std::move(onDrop)) {
        Runtime::AddResetListener([this] { Drop(); });
    }

    Interface& Get() {
        if (!_backend) _backend = _factory();
        return *_backend;
    }
    std::shared_ptr<Interface> Backend() {
        Get();
        return _backend;
    }
    /// nullptr goes back to the default back end on the next Get().
    void Set(std::shared_ptr<Interface> backend) { _backend = std::move(backend); }
    void Drop() {
        auto old = std::move(_backend);
        _backend.reset();
        if (old && _onDrop) _onDrop(*old);
    }

private:
    Factory _factory;
    DropAction _onDrop;
    std::shared_ptr<Interface> _backend;
};

} // namespace engine
