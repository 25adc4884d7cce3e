#pragma once
// The attribution SDK stand-in: it keeps the key, reports nothing on its
// own, and delivers what a test or a demo run scripts, in script order. What
// is scripted before StartSdk waits for it, as a real SDK only calls back
// once started; after the start it arrives at once.
//
//   auto* sdk = engine::AttributionSdk::Offline();
//   sdk->ScriptConversionDataSuccess(R"({"af_status":"Non-organic","campaign":"spring"})");
//   sdk->ScriptDeepLink(engine::DeepLinkStatus::Found, "reward_coins_500");
#include "engine/platform/DeepLinkEventArgs.h"
#include "engine/platform/IAttributionSdk.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class OfflineAttributionSdk final : public IAttributionSdk {
public:
    void InitSdk(std::string devKey, IAttributionConversionDataReceiver* receiver) override;
    void StartSdk() override;
    void DropReceiver(IAttributionConversionDataReceiver* receiver) override;
    DeepLinkSignal& OnDeepLinkReceived() override { return _deepLinkReceived; }
    AttributionDictionary ConversionDataToDictionary(std::string_view json) const override;
    bool IsInitialized() const override { return _initialized; }
    bool IsStarted() const override { return _started; }

    // Scripting.
    void ScriptConversionDataSuccess(std::string conversionData);
    void ScriptConversionDataFail(std::string error);
    void ScriptAppOpenAttribution(std::string attributionData);
    void ScriptAppOpenAttributionFailure(std::string error);
    void ScriptDeepLink(DeepLinkStatus status, std::string deepLink);
    /// Raises the deep-link event with any arguments (another kind, or none).
    void ScriptDeepLinkEvent(std::shared_ptr<const SdkEventArgs> args);

    /// The key given to InitSdk, for tests that check it arrived.
    const std::string& DeveloperKey() const { return _devKey; }
    int StartCount() const { return _startCount; }

private:
    void Deliver(std::function<void()> delivery);

    std::string _devKey;
    IAttributionConversionDataReceiver* _receiver = nullptr;
    DeepLinkSignal _deepLinkReceived;
    std::vector<std::function<void()>> _waiting;
    bool _initialized = false;
    bool _started = false;
    int _startCount = 0;
};

} // namespace engine
