#pragma once
// Receives the attribution SDK's conversion-data callbacks, on the main
// thread. The names are the SDK's own. Success callbacks carry a JSON object
// as text (IAttributionSdk::ConversionDataToDictionary reads it), failures
// an error text.
#include <string>

namespace engine {

class IAttributionConversionDataReceiver {
public:
    virtual ~IAttributionConversionDataReceiver() = default;

    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

} // namespace engine
