/*
 * Decides whether the player must accept the privacy policy, asks through a popup and remembers
 * the answer. CheckPrivacyPolicy starts an asynchronous country lookup, OnCountry weighs the
 * result against the settings, and the popup gets the texts and an accept callback through its
 * show info. Each path of a check that ends raises OnAccepted, and _checking marks one still
 * waiting, so a second call or a late lookup answer can be told apart.
 */
#include "services/privacy/PrivacyPolicyManager.h"
#include "services/privacy/PrivacyPolicyPopup.h"
#include "services/privacy/PrivacyPolicyPopupInfo.h"
#include "services/privacy/PrivacyPolicySettings.h"

#include "core/save/SavedDataOwners.h"
#include "levels/catalogue/LocationManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/data/Reflect.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cctype>

ENGINE_REGISTER(PrivacyPolicySettings)
ENGINE_REGISTER(PrivacyPolicyPopup)
ENGINE_REGISTER(PrivacyPolicyManager)

// ---------------------------------------------------------------- settings

namespace {
// Trims and upper-cases, so " de " and "DE" compare equal. The unsigned char conversions matter
// because the cctype functions are undefined for negative char values.
std::string Normalized(std::string_view code) {
    size_t begin = 0, end = code.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(code[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(code[end - 1]))) --end;
    std::string out(code.substr(begin, end - begin));
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}
} // namespace

void PrivacyPolicySettings::Reflect(engine::Reflector<PrivacyPolicySettings>& r) {
    r.Field("countriesWithPrivacy", &PrivacyPolicySettings::countriesWithPrivacy)
        .Field("policyTexts", &PrivacyPolicySettings::policyTexts);
}

bool PrivacyPolicySettings::ContainsCountry(std::string_view country) const {
    std::string wanted = Normalized(country);
    // Without this an empty country would match a blank entry in the list.
    if (wanted.empty()) return false;
    // Listed codes are normalized at each comparison, so the asset may hold them in any case or
    // with stray spaces.
    return std::any_of(countriesWithPrivacy.begin(), countriesWithPrivacy.end(),
                       [&](const std::string& listed) { return Normalized(listed) == wanted; });
}

// ---------------------------------------------------------------- popup

void PrivacyPolicyPopup::Reflect(engine::Reflector<PrivacyPolicyPopup>& r) {
    r.Field("acceptToggle", &PrivacyPolicyPopup::acceptToggle)
        .Field("acceptButton", &PrivacyPolicyPopup::acceptButton)
        .Field("policyTexts", &PrivacyPolicyPopup::policyTexts);
}

void PrivacyPolicyPopup::Initialize(std::shared_ptr<const ScreenBaseShowInfo> data) {
    PopupBase::Initialize(data);
    auto info = std::dynamic_pointer_cast<const PrivacyPolicyPopupInfo>(data);
    // Data of another type leaves the earlier callback and texts in place.
    if (!info) return;
    acceptCallback = info->AcceptCallback;
    // Goes by the widgets, not the texts: with 3 widgets and 2 texts the third is blanked, and
    // surplus texts are ignored.
    for (size_t i = 0; i < policyTexts.size(); ++i)
        if (policyTexts[i]) policyTexts[i]->SetText(i < info->Texts.size() ? info->Texts[i] : std::string{});
}

bool PrivacyPolicyPopup::Show() {
    if (!PopupBase::Show()) return false;
    // However often it opens, one listener each.
    RemoveListeners();
    if (acceptToggle) {
        // Consent must be given anew at each opening, so the tick is cleared, without notifying
        // listeners. That is why the button is disabled explicitly below.
        acceptToggle->SetIsOnWithoutNotify(false);
        _toggleToken = acceptToggle->onValueChanged.AddListener([this](bool on) { SwitchAcceptButtonAvailability(on); });
    }
    if (acceptButton) _acceptToken = acceptButton->onClick.AddListener([this] { OnAccepted(); });
    SwitchAcceptButtonAvailability(false);
    return true;
}

bool PrivacyPolicyPopup::Hide(const ScreenBaseHideInfo* data) {
    if (!PopupBase::Hide(data)) return false;
    RemoveListeners();
    return true;
}

// Token 0 means no listener, so calling this twice does nothing more. The IsAlive tests cover a
// button or toggle destroyed before the popup.
void PrivacyPolicyPopup::RemoveListeners() {
    if (_acceptToken && engine::Object::IsAlive(acceptButton)) acceptButton->onClick.RemoveListener(_acceptToken);
    if (_toggleToken && engine::Object::IsAlive(acceptToggle)) acceptToggle->onValueChanged.RemoveListener(_toggleToken);
    _acceptToken = 0;
    _toggleToken = 0;
}

void PrivacyPolicyPopup::SwitchAcceptButtonAvailability(bool isAvailable) {
    if (acceptButton) acceptButton->SetInteractable(isAvailable);
}

void PrivacyPolicyPopup::OnAccepted() {
    // A click that reaches a button made not interactable does nothing.
    if (!acceptToggle || !acceptToggle->IsOn()) return;
    // Taken out before closing, so the callback runs at most once per Initialize and a second
    // click finds none. It is reset explicitly because a moved-from std::function has an
    // unspecified state.
    std::function<void()> callback = std::move(acceptCallback);
    acceptCallback = nullptr;
    ClosePopup();
    if (callback) callback();
}

// ---------------------------------------------------------------- manager

void PrivacyPolicyManager::Reflect(engine::Reflector<PrivacyPolicyManager>& r) {
    r.Field("privacyPolicySettings", &PrivacyPolicyManager::privacyPolicySettings);
}

// Read from the store at each call and not cached, so after RemoveData it falls back to false.
bool PrivacyPolicyManager::IsAccepted() const { return engine::SaveStore::Load(AcceptStorageKey, false); }
void PrivacyPolicyManager::SetIsAccepted(bool accepted) { engine::SaveStore::Save(AcceptStorageKey, accepted); }

void PrivacyPolicyManager::CheckPrivacyPolicy(const std::string& popupName) {
    if (IsAccepted()) {
        OnAccepted.Invoke();
        return;
    }
    if (_checking) return; // the pending check settles it
    // Set before the lookup starts, in case the answer arrives within the call itself.
    _checking = true;
    LocationManager::Instance()->GetGeographicalCoordinates([this, popupName](GeoDataInfo info) {
        OnCountry(popupName, info.IsSuccess(), info.country);
    });
}

// A successful lookup of an unlisted country settles without asking. It does not save an
// acceptance, so the next start checks again. A failed lookup goes on to the popup whatever the
// country string holds.
void PrivacyPolicyManager::OnCountry(const std::string& popupName, bool lookupSucceeded, const std::string& country) {
    if (!_checking) return; // data was removed meanwhile
    bool listed = privacyPolicySettings && privacyPolicySettings->ContainsCountry(country);
    if (lookupSucceeded && !listed) {
        Settle();
        return;
    }
    if (!lookupSucceeded) engine::Log::Info("The country lookup failed; asking for privacy consent");
    auto info = std::make_shared<PrivacyPolicyPopupInfo>();
    if (privacyPolicySettings) info->Texts = privacyPolicySettings->PolicyTexts();
    info->AcceptCallback = [this] {
        // Saved before Settle, so listeners of OnAccepted already read IsAccepted() as true.
        SetIsAccepted(true);
        Settle();
    };
    auto* popup = dynamic_cast<PopupBase*>(ScreensManager::Instance()->GetScreen(popupName));
    if (!popup) {
        // No way to ask: the game must not stop here; asked again next start.
        engine::Log::Error("The privacy popup " + popupName + " could not be shown; consent is asked at the next start");
        Settle();
        return;
    }
    ScreensManager::Instance()->ShowPopup(popup, info);
}

void PrivacyPolicyManager::Settle() {
    // Cleared before raising, so a listener that starts another check is not turned away as a
    // duplicate.
    _checking = false;
    OnAccepted.Invoke();
}

void PrivacyPolicyManager::RemoveData() {
    engine::PreferenceStore::DeleteAll();
    engine::SaveStore::DeleteAll();
    // A lookup still under way then stops at the first test in OnCountry, with no popup and no
    // OnAccepted.
    _checking = false;
    SavedDataOwners::ForgetAll();
    engine::Log::Info("Every saved file and preference was removed");
}
