#pragma once
// The attribution SDK as the game sees it: initialised with the developer
// key and a receiver of conversion data, a deep-link event, a start, and
// the SDK's converter of conversion data. Reached through
// AttributionSdk::Get(); OfflineAttributionSdk is the scriptable stand-in.
// Callbacks and events arrive on the main thread.
#include "engine/core/Signal.h"
#include "engine/platform/AttributionDictionary.h"
#include "engine/platform/IAttributionConversionDataReceiver.h"
#include "engine/platform/SdkEventArgs.h"

#include <string>
#include <string_view>

namespace engine {

class IAttributionSdk {
public:
    /// (sender, arguments): the arguments are a DeepLinkEventArgs from this
    /// SDK, but a handler must expect other kinds or none.
    using DeepLinkSignal = Signal<IAttributionSdk*, const SdkEventArgs*>;

    virtual ~IAttributionSdk() = default;

    /// The key identifies the game to the attribution service; the SDK never
    /// writes it to the log or to disk.
    virtual void InitSdk(std::string devKey, IAttributionConversionDataReceiver* receiver) = 0;
    virtual void StartSdk() = 0;
    /// Forgets `receiver` if it is the one given to InitSdk (it is going away).
    virtual void DropReceiver(IAttributionConversionDataReceiver* receiver) = 0;
    virtual DeepLinkSignal& OnDeepLinkReceived() = 0;
    /// A JSON object as text to a dictionary; empty (with a warning) for
    /// anything else. The warning never quotes the data.
    virtual AttributionDictionary ConversionDataToDictionary(std::string_view json) const = 0;

    virtual bool IsInitialized() const = 0;
    virtual bool IsStarted() const = 0;
};

} // namespace engine
