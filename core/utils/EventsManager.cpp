/*
 * Keeps an ordered list of subscriptions per key and delivers events synchronously, inside the
 * Send call. Handlers may subscribe, unsubscribe or send again from within OnEvent, so Send walks
 * a copy of the list and checks each entry against the live one by its Id.
 */
#include "core/utils/EventsManager.h"

#include <algorithm>

void EventsManager::Subscribe(const std::string& key, IEventHandler* eventHandler, bool shouldAutoUnsubscribe) {
    if (!eventHandler) return;
    // Ids start at 1 and are not handed out twice, so a handler that subscribes again gets an
    // entry distinct from its earlier one.
    _handlersDictionary[key].push_back({eventHandler, shouldAutoUnsubscribe, ++_lastId});
}

void EventsManager::Unsubscribe(const std::string& key, IEventHandler* eventHandler) {
    auto it = _handlersDictionary.find(key);
    if (it == _handlersDictionary.end()) return;
    auto& list = it->second;
    auto entry = std::find_if(list.begin(), list.end(), [&](const EventHandlerInfo& e) { return e.Handler == eventHandler; });
    // The key stays in the map even when its list becomes empty.
    if (entry != list.end()) list.erase(entry);
}

void EventsManager::UnsubscribeAll(IEventHandler* eventHandler) {
    for (auto& [key, list] : _handlersDictionary)
        std::erase_if(list, [&](const EventHandlerInfo& e) { return e.Handler == eventHandler; });
}

void EventsManager::Send(const std::string& key, const EventParams& pars) {
    auto it = _handlersDictionary.find(key);
    if (it == _handlersDictionary.end() || it->second.empty()) return;
    // A copy, because a Subscribe from within OnEvent may reallocate the live list under the loop.
    const std::vector<EventHandlerInfo> delivery = it->second;
    // Compares Ids, not handlers: one that leaves with Id 3 and returns with Id 7 during a
    // delivery is skipped until the next Send.
    auto isLive = [this, &key](unsigned long long id) {
        auto found = _handlersDictionary.find(key);
        if (found == _handlersDictionary.end()) return false;
        for (const EventHandlerInfo& e : found->second)
            if (e.Id == id) return true;
        return false;
    };
    for (const EventHandlerInfo& entry : delivery) {
        // A handler unsubscribed by an earlier one may already be destroyed.
        if (!isLive(entry.Id)) continue;
        entry.Handler->OnEvent(key, pars);
    }
    // Only the entries that took part in this delivery; an auto entry added
    // meanwhile has not received anything yet.
    auto found = _handlersDictionary.find(key);
    if (found == _handlersDictionary.end()) return;
    std::erase_if(found->second, [&](const EventHandlerInfo& e) {
        if (!e.ShouldAutoUnsubscribe) return false;
        for (const EventHandlerInfo& d : delivery)
            if (d.Id == e.Id) return true;
        return false;
    });
}

int EventsManager::SubscriberCount(const std::string& key) const {
    auto it = _handlersDictionary.find(key);
    return it == _handlersDictionary.end() ? 0 : static_cast<int>(it->second.size());
}
