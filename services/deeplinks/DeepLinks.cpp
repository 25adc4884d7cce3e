/*
 * Matches a link value against the designer's definitions and applies the one found; the resource
 * kind grants a reward and remembers that in a saved flag. Values enter through HandleDeepLink,
 * either from the attribution signal that Initialize subscribes to or from a direct caller.
 * GetImplementation picks the definition, and its Apply does the work. The subscription lasts from
 * Initialize to OnDestroy.
 */
#include "services/deeplinks/DeepLinkHandler.h"
#include "services/deeplinks/ResourceDeepLinkImplementation.h"

#include "economy/resources/RewardSO.h"
#include "meta/skins/ExampleSkinResourceHandler.h"
#include "services/analytics/AttributionAnalytics.h"

#include "engine/log/Log.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveStore.h"

ENGINE_REGISTER(DeepLinkImplementation)
ENGINE_REGISTER(ResourceDeepLinkImplementation)
ENGINE_REGISTER(DeepLinkHandler)

// ---------------------------------------------------------------- handler

void DeepLinkHandler::Initialize() {
    SingletonBehaviour<DeepLinkHandler>::Initialize();
    // Broken entries are only reported here and stay in the list, so GetImplementation has to skip
    // them itself.
    for (size_t i = 0; i < _implementations.size(); ++i)
        if (!_implementations[i] || _implementations[i]->Key().empty())
            engine::Log::Error("DeepLinkHandler: _implementations[" + std::to_string(i) + "] is " +
                               (_implementations[i] ? "without a _key" : "empty") + "; it can never match");
    // The listener captures this, so the token must be kept for OnDestroy to remove it before the
    // handler goes away.
    _attributionToken = AttributionAnalytics::OnDeepLinkFetch.AddListener([this](const std::string& value) {
        HandleDeepLink(value);
    });
}

void DeepLinkHandler::OnDestroy() {
    if (_attributionToken) AttributionAnalytics::OnDeepLinkFetch.RemoveListener(_attributionToken);
    _attributionToken = 0;
}

DeepLinkImplementation* DeepLinkHandler::GetImplementation(const std::string& key) const {
    // Without this check an empty value would match a definition whose _key was left empty.
    if (key.empty()) return nullptr;
    // With duplicate keys the first in list order wins and the later ones are never reached.
    for (const auto& implementation : _implementations)
        if (implementation && implementation->Key() == key) return implementation.get();
    return nullptr;
}

// True means a definition was found, not that something was granted: Apply returns nothing, and an
// already collected reward still gives true.
bool DeepLinkHandler::HandleDeepLink(const std::string& value) {
    DeepLinkImplementation* implementation = GetImplementation(value);
    if (!implementation) {
        // The value is outside input: its length is logged, not its text.
        engine::Log::Info("Deep link: no definition for a value of " + std::to_string(value.size()) + " characters");
        return false;
    }
    engine::Log::Info("Deep link: applying " + implementation->Key());
    implementation->Apply();
    return true;
}

std::string DeepLinkHandler::ValueOfDesktopLink(const std::string& link) {
    const std::string prefix = std::string(UrlScheme) + "://";
    std::string value = link.rfind(prefix, 0) == 0 ? link.substr(prefix.size()) : link;
    if (!value.empty() && value.back() == '/') value.pop_back();
    return value;
}

// ---------------------------------------------------------------- resource link

const std::string& ResourceDeepLinkImplementation::SaveKey() {
    // Built on first use and then kept, so a _key changed afterwards would not change the save
    // key.
    if (_saveKey.empty()) _saveKey = _key + CollectedPostfix;
    return _saveKey;
}

std::string ResourceDeepLinkImplementation::SaveFile() { return ExampleSkinResourceHandler::SaveFilePath; }

bool ResourceDeepLinkImplementation::IsResourceCollected() { return engine::SaveStore::Load(SaveKey(), false, SaveFile()); }

void ResourceDeepLinkImplementation::SetIsResourceCollected(bool collected) {
    engine::SaveStore::Save(SaveKey(), collected, SaveFile());
}

void ResourceDeepLinkImplementation::Apply() {
    if (IsResourceCollected()) return;
    // Returns before the flag is set, so the link can still grant once a reward is configured.
    if (!_reward) {
        engine::Log::Error("Deep link " + _key + " (" + GetResourcePath() + "): _reward is not set; nothing granted");
        return;
    }
    // Kept as a callable because the skin path hands it to SaveInto together with the batch, while
    // other rewards run it directly.
    auto grant = [this] {
        _reward->Collect();
        if (_shouldUse) _reward->Use();
    };
    if (dynamic_cast<ISkinReward*>(_reward.get())) {
        // The skin's keys and the flag in one replace of the file.
        auto* skins = ExampleSkinResourceHandler::Instance();
        // A copy taken before the grant, since a failed commit has to put the skins in memory back
        // to this state.
        const SkinsSaveData before = skins->Data();
        engine::SaveBatch batch(SaveFile());
        skins->SaveInto(batch, grant);
        batch.Set(SaveKey(), true);
        // On failure the flag is not stored either, so the same link can be tried again later.
        if (!batch.Commit()) {
            engine::Log::Error("Deep link " + _key + ": the reward could not be saved; nothing granted");
            skins->Restore(before);
        }
        return;
    }
    grant();
    SetIsResourceCollected(true);
}
