#pragma once
// Install attribution and deep links. InitializeSdk starts the attribution
// SDK once (after advertising is up); from then on its conversion data and
// deep links come out as the two static events, which outlive any instance.
// Conversion data is handed on and never logged or reported to analytics.
#include "core/bootstrap/SingletonBehaviour.h"
#include "services/analytics/AttributionAnalyticsData.h"

#include "engine/core/Signal.h"
#include "engine/platform/AttributionDictionary.h"
#include "engine/platform/IAttributionConversionDataReceiver.h"
#include "engine/platform/IAttributionSdk.h"
#include "engine/platform/SdkEventArgs.h"

#include <memory>
#include <string>

class AttributionAnalytics : public SingletonBehaviour<AttributionAnalytics>,
                             public engine::IAttributionConversionDataReceiver {
    ENGINE_TYPE(AttributionAnalytics, SingletonBehaviour<AttributionAnalytics>)
public:
    /// Used when the designer data leaves `data` out.
    static constexpr const char* DefaultDataPath = "Settings/AttributionAnalyticsData";

    /// Raised with the conversion data of the install or of an app open.
    static engine::Signal<const engine::AttributionDictionary&> OnConversionDataFetch;
    /// Raised with the deep-link value when the SDK found one.
    static engine::Signal<const std::string&> OnDeepLinkFetch;

    std::shared_ptr<AttributionAnalyticsData> data;

    AttributionAnalytics();

    /// Initialises the SDK with the developer key and this receiver,
    /// subscribes to its deep links and starts it; later calls do nothing.
    void InitializeSdk();
    bool IsSdkStarted() const { return _sdkStarted; }

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override {}
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override {}
    /// Raises OnDeepLinkFetch for a found deep link; other statuses and other
    /// kinds of arguments are ignored.
    void DeepLinkReceived(engine::IAttributionSdk* sender, const engine::SdkEventArgs* args);

    void OnDestroy() override;

    static void Reflect(engine::Reflector<AttributionAnalytics>& r);

private:
    void RaiseConversionData(const std::string& json);

    std::shared_ptr<engine::IAttributionSdk> _sdk; // the one this instance subscribed to
    engine::IAttributionSdk::DeepLinkSignal::Token _deepLinkToken = 0;
    bool _sdkStarted = false;
};
