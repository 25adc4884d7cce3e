/*
 * Keeps a label in step with the loaded table: Start writes the text and subscribes, and each
 * later table load writes it again.
 */
#include "media/localization/LocalizedText.h"

#include "media/localization/LocalizationManager.h"

#include "engine/ui/Text.h"

ENGINE_REGISTER(LocalizedText)

using MonetizationFramework::Localization::LocalizationManager;

void LocalizedText::Reflect(engine::Reflector<LocalizedText>& r) {
    r.Field("_key", &LocalizedText::_key).Field("_text", &LocalizedText::_text);
}

bool LocalizedText::Refresh() {
    if (!_text) _text = GetComponent<engine::Text>();
    LocalizationManager* tables = LocalizationManager::I();
    // Returning before SetText leaves the label's own words in place.
    if (!_text || !tables || _key.empty()) return false;
    _text->SetText(tables->GetString(_key));
    return true;
}

void LocalizedText::Start() {
    Refresh();
    if (LocalizationManager* tables = LocalizationManager::I())
        _token = tables->LocalizationUpdated.AddListener([this] { Refresh(); });
}

void LocalizedText::OnDestroy() {
    // The listener captures this, so it must be removed before the component goes; token 0 means
    // none was added.
    if (LocalizationManager* tables = LocalizationManager::I(); tables && _token) tables->LocalizationUpdated.RemoveListener(_token);
    _token = 0;
}
