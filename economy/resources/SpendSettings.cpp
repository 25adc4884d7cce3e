/*
 * Implements two ways to pay: coins at a rising price, or a watched video. The price step is kept
 * by the base class, and SpendValue turns it into the one price that the text, the affordability
 * check and the charge share. Paying does not raise the step; the caller does that through
 * SetSpendOffsetMultiplier. Initialize and Dispose must be paired, since they count the users of a
 * shared asset.
 */
#include "economy/resources/MainMoneyHandler.h"
#include "economy/resources/SpendForAdSettings.h"
#include "economy/resources/SpendMainCurrencySettings.h"
#include "economy/resources/SpendSettingsBase.h"

#include "economy/resources/CurrencyMath.h"
#include "services/ads/AdvertisementManager.h"

#include "engine/data/Reflect.h"
#include "engine/log/Log.h"
#include "engine/mobile/NetworkReachability.h"
#include "engine/storage/SaveStore.h"

ENGINE_REGISTER(SpendSettingsBase)
ENGINE_REGISTER(SpendMainCurrencySettings)
ENGINE_REGISTER(SpendForAdSettings)

// ---------------------------------------------------------------- SpendSettingsBase

void SpendSettingsBase::Reflect(engine::Reflector<SpendSettingsBase>& r) {
    r.Field("_offsetSaveKey", &SpendSettingsBase::_offsetSaveKey);
}

std::string SpendSettingsBase::OffsetSaveKey() const {
    if (!_offsetSaveKey.empty()) return _offsetSaveKey;
    if (!GetResourcePath().empty()) return GetResourcePath() + "_spend_offset";
    // An empty key makes both multiplier methods fall back to the step held in memory.
    return {};
}

int32_t SpendSettingsBase::SpendOffsetMultiplier() const {
    const std::string key = OffsetSaveKey();
    return key.empty() ? _unsavedOffset : engine::SaveStore::Load(key, int32_t{0});
}

void SpendSettingsBase::SetSpendOffsetMultiplier(int32_t value) {
    if (value < 0) {
        engine::Log::Error("SpendOffsetMultiplier of " + GetResourcePath() + " can't be negative (" + std::to_string(value) + ")");
        return;
    }
    const std::string key = OffsetSaveKey();
    if (key.empty()) _unsavedOffset = value;
    else engine::SaveStore::Save(key, value);
}

void SpendSettingsBase::TrySpend(std::function<void(bool)> callback) {
    // The base class has no means of payment, but the caller still gets an answer.
    if (callback) callback(false);
}

// ---------------------------------------------------------------- SpendMainCurrencySettings

void SpendMainCurrencySettings::Reflect(engine::Reflector<SpendMainCurrencySettings>& r) {
    r.Field("_mainCurrencyValue", &SpendMainCurrencySettings::_mainCurrencyValue)
        .Field("_increaseDeltaValue", &SpendMainCurrencySettings::_increaseDeltaValue);
}

int32_t SpendMainCurrencySettings::SpendValue() const {
    // Widened before multiplying: a base of 200 with step 50 and multiplier 3 costs 350, and a
    // huge product is clamped instead of wrapping.
    return CurrencyMath::Saturate(static_cast<int64_t>(_mainCurrencyValue) +
                                  static_cast<int64_t>(SpendOffsetMultiplier()) * _increaseDeltaValue);
}

bool SpendMainCurrencySettings::CanSpend() const { return MainMoneyHandler::Instance()->IsEnoughCurrency(SpendValue()); }

void SpendMainCurrencySettings::Initialize() {
    // Only the first user subscribes, so a balance change raises OnRefresh once however many
    // buttons share the asset.
    if (_users++ > 0) return;
    _balanceToken = MainMoneyHandler::Instance()->UpdateBalance.Add([this](const CurrencyUpdateData&) { InvokeRefresh(); });
}

void SpendMainCurrencySettings::Dispose() {
    // A surplus Dispose is ignored, and only the step from one user to none unsubscribes.
    if (_users == 0 || --_users > 0) return;
    if (_balanceToken && MainMoneyHandler::HasInstance()) MainMoneyHandler::Instance()->UpdateBalance.Remove(_balanceToken);
    _balanceToken = {};
}

void SpendMainCurrencySettings::TrySpend(std::function<void(bool)> callback) {
    // The price is worked out before paying, and the callback runs before this method returns.
    const bool paid = MainMoneyHandler::Instance()->TrySpend(SpendValue());
    if (callback) callback(paid);
}

// ---------------------------------------------------------------- SpendForAdSettings

void SpendForAdSettings::Reflect(engine::Reflector<SpendForAdSettings>& r) {
    r.Field("_placement", &SpendForAdSettings::_placement).Field("_text", &SpendForAdSettings::_text);
}

bool SpendForAdSettings::CanSpend() const { return engine::NetworkReachability::IsReachable(); }

void SpendForAdSettings::TrySpend(std::function<void(bool)> callback) {
    // The callback is captured by value, so it stays valid if the video ends after this method has
    // returned.
    AdvertisementManager::Instance()->ShowVideo([callback](bool watched) {
        if (callback) callback(watched);
    }, _placement);
}
