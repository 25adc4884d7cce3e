#pragma once
// Something that listens to the string-keyed events of EventsManager.
#include <any>
#include <string>
#include <vector>

/// The arguments of an event; most events send none.
using EventParams = std::vector<std::any>;

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void OnEvent(const std::string& eventKey, const EventParams& pars) = 0;
};
