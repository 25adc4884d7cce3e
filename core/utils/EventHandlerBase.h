#pragma once
// Base of components that react to events of EventsManager; they subscribe
// themselves as needed. Destroying one takes it off every key, so the bus
// never calls a dead handler.
#include "core/utils/IEventHandler.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

class EventHandlerBase : public engine::Component, public IEventHandler {
    ENGINE_TYPE(EventHandlerBase, engine::Component)
public:
    void OnEvent(const std::string& eventKey, const EventParams& pars) override = 0;
    void OnDestroy() override;
};
