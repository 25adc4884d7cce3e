/*
 * Drives a button that buys a random locked skin of its section. Show subscribes to the spend
 * settings, the section and the button, and Hide undoes this. Refresh recomputes the price step,
 * the label and whether a click is allowed, and Click runs it first, then picks a skin and pays by
 * coins or through the spend settings. The stored count of paid unlocks links the two, as a
 * purchase raises it and the next Refresh feeds it into the price.
 */
#include "meta/shop/UnlockRandomElementButton.h"

#include "meta/shop/ShopSection.h"
#include "meta/shop/SkinPurchase.h"

#include "core/bootstrap/GameContainer.h"
#include "economy/resources/SpendMainCurrencySettings.h"
#include "economy/resources/SpendSettingsBase.h"
#include "meta/skins/ExampleSkinResourceHandler.h"
#include "ui/widgets/SwitchableUiElementBase.h"

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(UnlockRandomElementButton)

void UnlockRandomElementButton::Reflect(engine::Reflector<UnlockRandomElementButton>& r) {
    r.Field("_button", &UnlockRandomElementButton::_button)
        .Field("_section", &UnlockRandomElementButton::_section)
        .Field("_unlockRandomText", &UnlockRandomElementButton::_unlockRandomText)
        .Field("_switchable", &UnlockRandomElementButton::_switchable)
        .Field("_spendSettings", &UnlockRandomElementButton::_spendSettings);
}

std::string UnlockRandomElementButton::CountKey() const {
    // A section with the key "hats" gives "hats_opened_by_button_count"; without a section the key
    // starts with "default".
    return (_section ? _section->SectionKey() : std::string("default")) + CountPostfix;
}

int32_t UnlockRandomElementButton::OpenedCount() const {
    // Reads the same file that the purchase batch writes, so the count moves together with the
    // skin; 0 before the first paid unlock.
    return engine::SaveStore::Load(CountKey(), 0, ExampleSkinResourceHandler::SaveFilePath);
}

void UnlockRandomElementButton::Show() {
    // A second Show without a Hide between them would otherwise add each listener twice.
    if (_shown) return;
    _shown = true;
    if (_spendSettings) {
        _spendSettings->Initialize();
        _spendSettings->OnRefresh.Add(this, [this] { Refresh(); });
    }
    if (_section) _section->OnItemFinishUnlock.Add(this, [this] { Refresh(); });
    if (_button) _clickToken = _button->onClick.AddListener([this] { Click(); });
    Refresh();
}

void UnlockRandomElementButton::Hide() {
    if (!_shown) return;
    _shown = false;
    if (_spendSettings) {
        _spendSettings->OnRefresh.RemoveAll(this);
        _spendSettings->Dispose();
    }
    // OnDestroy also ends here, and by then the section may already be destroyed.
    if (_section && engine::Object::IsAlive(_section)) _section->OnItemFinishUnlock.RemoveAll(this);
    if (_button && _clickToken) _button->onClick.RemoveListener(_clickToken);
    _clickToken = 0;
}

void UnlockRandomElementButton::Refresh() {
    if (!_spendSettings || !_section) return;
    // A repeated Refresh with an unchanged count skips the setter.
    if (_spendSettings->SpendOffsetMultiplier() != OpenedCount()) _spendSettings->SetSpendOffsetMultiplier(OpenedCount());
    std::string format = GameContainer::Instance()->GetTextsSettings().UnlockRandomFormat;
    const auto at = format.find("{0}");
    // Only the first placeholder is replaced: "Unlock {0}" with the text "500" becomes "Unlock
    // 500".
    if (at != std::string::npos) format.replace(at, 3, _spendSettings->Text());
    if (_unlockRandomText) _unlockRandomText->SetText(format);
    _interactable = _spendSettings->CanSpend() && _section->LockedButtonsCount() > 0 && !_section->IsSearching();
    if (_button) _button->SetInteractable(_interactable);
    if (_switchable) _switchable->SwitchActivity(_interactable);
}

bool UnlockRandomElementButton::Click() {
    // The balance or the section may have changed since the last Refresh, so the decision rests on
    // fresh values.
    Refresh();
    if (!_interactable) return false;
    // Picked before paying: a price is never taken without a locked skin for it.
    ShopButtonBase* target = _section->PickRandomLocked();
    if (!target || !target->Skin()) return false;
    // Fixed before payment: with 2 paid unlocks stored, a successful purchase writes 3 and a
    // failed one leaves 2.
    const int32_t count = OpenedCount() + 1;
    auto countKey = [this, count](engine::SaveBatch& batch) { batch.Set(CountKey(), count); };
    bool paid = false;
    // Coins bypass TrySpend, because SkinPurchase has to put the price in the same batch as the
    // skin and the count.
    if (auto* coins = dynamic_cast<SpendMainCurrencySettings*>(_spendSettings.get())) {
        paid = SkinPurchase::BuyWithCoins(*target->Skin(), coins->SpendValue(), false, countKey);
    } else {
        // An advert: the skin and the count in one save once it was watched.
        ISkinReward* skin = target->Skin();
        _spendSettings->TrySpend([this, skin, target, countKey](bool watched) {
            if (!watched || !SkinPurchase::Grant(*skin, false, countKey)) return;
            if (engine::Object::IsAlive(_section) && engine::Object::IsAlive(target)) _section->PlaySearch(target);
            Refresh();
        });
        return true;
    }
    if (!paid) return false;
    _section->PlaySearch(target);
    Refresh();
    return true;
}
