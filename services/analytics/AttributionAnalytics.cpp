/*
 * Links the attribution SDK to two static signals. InitializeSdk registers this object as receiver
 * and deep-link listener and then starts the SDK; after that, both success callbacks go through
 * RaiseConversionData and deep links through DeepLinkReceived. OnDestroy takes back both
 * registrations.
 */
#include "services/analytics/AttributionAnalytics.h"

#include "engine/data/Reflect.h"
#include "engine/log/Log.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/DeepLinkEventArgs.h"

ENGINE_REGISTER(AttributionAnalytics)

engine::Signal<const engine::AttributionDictionary&> AttributionAnalytics::OnConversionDataFetch;
engine::Signal<const std::string&> AttributionAnalytics::OnDeepLinkFetch;

void AttributionAnalytics::Reflect(engine::Reflector<AttributionAnalytics>& r) {
    r.Field("data", &AttributionAnalytics::data);
}

AttributionAnalytics::AttributionAnalytics() : data(engine::Resources::Load<AttributionAnalyticsData>(DefaultDataPath)) {}

void AttributionAnalytics::InitializeSdk() {
    if (_sdkStarted) return; // once per run: a second start would subscribe twice
    std::string devKey;
    if (!data)
        engine::Log::Error("AttributionAnalytics: data: no AttributionAnalyticsData (looked for " +
                           std::string(DefaultDataPath) + "); the SDK starts without a developer key");
    else if (data->attributionDevKey.empty())
        engine::Log::Error(data->GetResourcePath() + ": attributionDevKey: empty; the SDK starts without a developer key");
    else
        devKey = data->attributionDevKey;

    _sdk = engine::AttributionSdk::Backend();
    _sdk->InitSdk(std::move(devKey), this);
    // The lambda holds a bare this, so the token is kept for OnDestroy to remove the listener.
    // Subscribing comes before StartSdk so that a link reported during the start is not missed.
    _deepLinkToken = _sdk->OnDeepLinkReceived().AddListener(
        [this](engine::IAttributionSdk* sender, const engine::SdkEventArgs* args) { DeepLinkReceived(sender, args); });
    _sdk->StartSdk();
    _sdkStarted = true;
}

void AttributionAnalytics::onConversionDataSuccess(const std::string& conversionData) {
    RaiseConversionData(conversionData);
}

void AttributionAnalytics::onAppOpenAttribution(const std::string& attributionData) {
    RaiseConversionData(attributionData);
}

void AttributionAnalytics::RaiseConversionData(const std::string& json) {
    // With no listener the text is not even parsed, and it is not kept for later, so listeners
    // need to subscribe before the data arrives.
    if (OnConversionDataFetch.ListenerCount() == 0) return;
    // _sdk is null before InitializeSdk and after OnDestroy; a callback at such a time uses the
    // shared SDK for parsing.
    engine::IAttributionSdk& sdk = _sdk ? *_sdk : engine::AttributionSdk::Get();
    OnConversionDataFetch.Invoke(sdk.ConversionDataToDictionary(json));
}

void AttributionAnalytics::DeepLinkReceived(engine::IAttributionSdk* sender, const engine::SdkEventArgs* args) {
    // The cast gives null for other argument kinds and for null args, so one test covers both.
    const auto* deepLink = dynamic_cast<const engine::DeepLinkEventArgs*>(args);
    if (!deepLink || deepLink->status != engine::DeepLinkStatus::Found) return;
    OnDeepLinkFetch.Invoke(deepLink->deepLink);
}

void AttributionAnalytics::OnDestroy() {
    // The SDK may outlive this component (it lives for the run); it must not call into it.
    if (_sdk) {
        _sdk->OnDeepLinkReceived().RemoveListener(_deepLinkToken);
        _sdk->DropReceiver(this);
        _sdk.reset();
    }
    SingletonBehaviour<AttributionAnalytics>::OnDestroy();
}
