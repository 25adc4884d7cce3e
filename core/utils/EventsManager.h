#pragma once
// A string-keyed publish/subscribe bus for signals between components that
// do not know each other (input presses, animation events such as
// "FatalityFinish"). Handlers are raw pointers: whoever subscribes must
// unsubscribe before it dies (EventHandlerBase does so when destroyed).
#include "core/bootstrap/Singleton.h"
#include "core/utils/EventHandlerInfo.h"
#include "core/utils/IEventHandler.h"

#include <map>
#include <string>
#include <vector>

class EventsManager : public Singleton<EventsManager> {
public:
    /// Appends the handler to the key's list; the same handler may be
    /// subscribed more than once. With shouldAutoUnsubscribe the entry is
    /// removed after it has received one event.
    void Subscribe(const std::string& key, IEventHandler* eventHandler, bool shouldAutoUnsubscribe = false);
    /// Removes the first entry of the key whose handler is eventHandler.
    void Unsubscribe(const std::string& key, IEventHandler* eventHandler);
    /// Removes the handler from every key (a handler going away).
    void UnsubscribeAll(IEventHandler* eventHandler);

    /// Delivers to the entries of the key as they are when the call starts,
    /// in order. Entries added meanwhile wait for the next Send; entries
    /// removed meanwhile are skipped (their handler may be gone). Then the
    /// auto-unsubscribing entries that received it are removed.
    void Send(const std::string& key, const EventParams& pars = {});

    /// Entries of a key now.
    int SubscriberCount(const std::string& key) const;

private:
    std::map<std::string, std::vector<EventHandlerInfo>> _handlersDictionary;
    unsigned long long _lastId = 0;
};
