#pragma once
// Which countries must accept the privacy policy, and the policy's texts.
#include "engine/data/Asset.h"

#include <string>
#include <string_view>
#include <vector>

class PrivacyPolicySettings : public engine::Asset {
    ENGINE_TYPE(PrivacyPolicySettings, engine::Asset)
public:
    /// Country codes as the lookup reports them ("DE", "FR", ...).
    std::vector<std::string> countriesWithPrivacy;
    /// Paragraphs shown in the popup, in order.
    std::vector<std::string> policyTexts;

    const std::vector<std::string>& PolicyTexts() const { return policyTexts; }
    /// Membership in the list, letter case ignored ("de" is "DE"); spaces around are ignored too.
    bool ContainsCountry(std::string_view country) const;

    static void Reflect(engine::Reflector<PrivacyPolicySettings>& r);
};
