#pragma once
// One subscription to a key of EventsManager.
class IEventHandler;

struct EventHandlerInfo {
    IEventHandler* Handler = nullptr;
    bool ShouldAutoUnsubscribe = false;
    /// Tells apart two subscriptions of the same handler, so an automatic
    /// unsubscription removes the very entry that received the event.
    unsigned long long Id = 0;
};
