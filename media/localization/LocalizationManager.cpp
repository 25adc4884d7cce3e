/*
 * Picks a language table, parses it into a key-to-text map and answers lookups from that map.
 * Awake reads the system language and loads; a later LoadTable keeps that language and replaces
 * the map. The first instance to awake is shared through a static pointer that I() returns, null
 * until then.
 */
#include "media/localization/LocalizationManager.h"

#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/data/Reflect.h"
#include "engine/log/Log.h"

namespace MonetizationFramework::Localization {

ENGINE_REGISTER(LocalizationManager)

void LocalizationData::Reflect(engine::Reflector<LocalizationData>& r) {
    r.Field("language", &LocalizationData::language).Field("commonAsset", &LocalizationData::commonAsset);
}
void LocalizationDataContainer::Reflect(engine::Reflector<LocalizationDataContainer>& r) {
    r.Field("localizations", &LocalizationDataContainer::localizations);
}
void LocalizationManager::Reflect(engine::Reflector<LocalizationManager>& r) {
    r.Field("dataContainer", &LocalizationManager::dataContainer);
}

namespace {
LocalizationManager*& Registered() {
    static LocalizationManager* instance = nullptr;
    static bool hooked = false;
    // The flag lets the reset listener be added once; on a runtime reset it nulls the pointer.
    if (!hooked) {
        hooked = true;
        engine::Runtime::AddResetListener([] { Registered() = nullptr; });
    }
    return instance;
}
} // namespace

LocalizationManager* LocalizationManager::I() { return Registered(); }

void LocalizationManager::Awake() {
    if (!Registered()) Registered() = this;
    _currentLanguage = engine::Application::SystemLanguage();
    LoadTable();
}

void LocalizationManager::OnDestroy() {
    // Destroying a second instance leaves the shared pointer alone.
    if (Registered() == this) Registered() = nullptr;
}

// Names must match exactly. The result points into localizations, so it holds only while that
// vector is unchanged.
const LocalizationData* LocalizationManager::ChooseData() const {
    for (const auto& d : dataContainer.localizations)
        if (d.language == _currentLanguage) return &d;
    for (const auto& d : dataContainer.localizations)
        if (d.language == "English") return &d;
    return nullptr;
}

void LocalizationManager::LoadTable() {
    const LocalizationData* data = ChooseData();
    if (!data || !data->commonAsset) {
        // Without an English table every text shows its key.
        engine::Log::Error("Localization: no table for " + _currentLanguage + " and no English table");
        _commonLocalization.clear();
    } else {
        _commonLocalization = GetLocalizationDictionary(data->commonAsset->Text());
    }
    // Fired after the map is replaced or cleared, so listeners read the new state.
    LocalizationUpdated.Invoke();
}

std::string LocalizationManager::GetString(const std::string& key, CaseType caseType) const {
    auto it = _commonLocalization.find(key);
    if (it == _commonLocalization.end()) return key;
    // Escapes go first: upper-casing a raw \n would give \N, which Unescape turns into a plain N.
    std::string text = Unescape(it->second);
    switch (caseType) {
        case CaseType::Upper: return ToUpper(text);
        case CaseType::Lower: return ToLower(text);
        default: return text;
    }
}

} // namespace MonetizationFramework::Localization
