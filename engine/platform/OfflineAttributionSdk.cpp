/*
 * Plays scripted attribution callbacks to one receiver and to the deep-link signal. Each Script
 * method wraps its arguments in a closure and hands it to Deliver, which runs it at once after
 * StartSdk or queues it before. The receiver is looked up when a closure runs, not when it is
 * scripted, so InitSdk and DropReceiver also affect what is already waiting. InitSdk should come
 * before StartSdk: the start empties the queue, and receiver callbacks played with no receiver are
 * lost.
 */
#include "engine/platform/OfflineAttributionSdk.h"

#include "engine/log/Log.h"

namespace engine {

void OfflineAttributionSdk::InitSdk(std::string devKey, IAttributionConversionDataReceiver* receiver) {
    _devKey = std::move(devKey);
    _receiver = receiver;
    _initialized = true;
    if (_devKey.empty()) Log::Warning("Attribution SDK: initialised without a developer key");
}

void OfflineAttributionSdk::StartSdk() {
    // Counts repeated calls too, while the rest of the start happens once.
    ++_startCount;
    if (!_initialized) Log::Warning("Attribution SDK: started before it was initialised");
    if (_started) return;
    // Set before the queue is played, so a callback that scripts something more has it delivered
    // at once instead of queued.
    _started = true;
    Log::Info("Attribution SDK: started (offline)");
    // The queue is moved to a local first, so callbacks run while the member is already empty.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& delivery : waiting) delivery();
}

void OfflineAttributionSdk::DropReceiver(IAttributionConversionDataReceiver* receiver) {
    // Only the current receiver is detached; an older one that drops itself late does not unhook
    // its replacement.
    if (_receiver == receiver) _receiver = nullptr;
}

AttributionDictionary OfflineAttributionSdk::ConversionDataToDictionary(std::string_view json) const {
    AttributionDictionary result;
    // With exceptions turned off, bad JSON comes back as a discarded value. Arrays and bare
    // numbers parse but are refused below, and the caller gets an empty dictionary.
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning("Attribution SDK: conversion data is not a JSON object (" + std::to_string(json.size()) +
                     " characters)");
        return result;
    }
    for (auto it = parsed.begin(); it != parsed.end(); ++it) result.emplace(it.key(), it.value());
    return result;
}

void OfflineAttributionSdk::Deliver(std::function<void()> delivery) {
    if (_started)
        delivery();
    else
        _waiting.push_back(std::move(delivery));
}

void OfflineAttributionSdk::ScriptConversionDataSuccess(std::string conversionData) {
    Deliver([this, data = std::move(conversionData)] {
        if (_receiver) _receiver->onConversionDataSuccess(data);
    });
}

void OfflineAttributionSdk::ScriptConversionDataFail(std::string error) {
    Deliver([this, error = std::move(error)] {
        if (_receiver) _receiver->onConversionDataFail(error);
    });
}

void OfflineAttributionSdk::ScriptAppOpenAttribution(std::string attributionData) {
    Deliver([this, data = std::move(attributionData)] {
        if (_receiver) _receiver->onAppOpenAttribution(data);
    });
}

void OfflineAttributionSdk::ScriptAppOpenAttributionFailure(std::string error) {
    Deliver([this, error = std::move(error)] {
        if (_receiver) _receiver->onAppOpenAttributionFailure(error);
    });
}

void OfflineAttributionSdk::ScriptDeepLink(DeepLinkStatus status, std::string deepLink) {
    ScriptDeepLinkEvent(std::make_shared<DeepLinkEventArgs>(status, std::move(deepLink)));
}

void OfflineAttributionSdk::ScriptDeepLinkEvent(std::shared_ptr<const SdkEventArgs> args) {
    // The closure shares ownership of `args`, keeping them alive until the start; a null `args`
    // reaches the handlers as a null pointer.
    Deliver([this, args = std::move(args)] { _deepLinkReceived.Invoke(this, args.get()); });
}

} // namespace engine
