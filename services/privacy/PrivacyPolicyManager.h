#pragma once
// Privacy consent before the game goes on. A player who accepted before
// passes at once; otherwise the country is looked up and a player of a
// listed country, or of an unknown one (the lookup failed), is shown the
// popup and must accept. Either way OnAccepted is raised once per check.
// RemoveData wipes every saved file and preference and makes the managers
// that hold saved data in memory forget it, so nothing wiped is written back.
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/utils/Event.h"
#include "services/privacy/PrivacyPolicySettings.h"

#include "engine/core/TypeInfo.h"

#include <memory>
#include <string>

class PrivacyPolicyManager : public SingletonBehaviour<PrivacyPolicyManager> {
    ENGINE_TYPE(PrivacyPolicyManager, SingletonBehaviour<PrivacyPolicyManager>)
public:
    static constexpr const char* AcceptStorageKey = "is_privacy_policy_accepted";

    /// Raised when consent is settled (at once, after the lookup, or after accepting).
    Event<> OnAccepted;
    std::shared_ptr<PrivacyPolicySettings> privacyPolicySettings;

    bool IsAccepted() const;
    void SetIsAccepted(bool accepted);
    /// True while a check waits for the lookup or for the player.
    bool IsChecking() const { return _checking; }

    /// Settles consent, showing popup T when it must be asked. A second call
    /// while one is pending joins it (one popup, one raise).
    template <class T> void CheckPrivacyPolicy() { CheckPrivacyPolicy(engine::ClassName<T>()); }
    void CheckPrivacyPolicy(const std::string& popupName);

    /// Deletes every preference and save file, and resets what is loaded.
    void RemoveData();

    static void Reflect(engine::Reflector<PrivacyPolicyManager>& r);

private:
    void OnCountry(const std::string& popupName, bool lookupSucceeded, const std::string& country);
    void Settle();

    bool _checking = false;
};
