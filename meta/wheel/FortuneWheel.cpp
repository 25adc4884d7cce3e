/*
 * Runs a prize wheel whose spins are rationed by stored local day numbers. Start loads and checks
 * the configuration, lets the base wheel build the slices and then lays them out. Spin checks the
 * day's allowance, remembers the kind of spin and starts the base wheel. OnTargetChosen passes the
 * drawn slice to Grant, which writes the prize and the used day together and leaves the outcome in
 * _lastPrize. OnStoppedOnIndex hands that outcome to the listeners and changes no balance itself.
 */
#include "meta/wheel/FortuneWheel.h"

#include "economy/resources/CurrencySource.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/MainMoneyHandler.h"
#include "economy/resources/RewardTypes.h"
#include "meta/shop/SkinPurchase.h"
#include "meta/skins/ExampleSkinResourceHandler.h"

#include "engine/calendar/LocalCalendar.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

ENGINE_REGISTER(FortuneWheelConfiguration)
ENGINE_REGISTER(FortuneWheelSlice)
ENGINE_REGISTER(FortuneWheel)

namespace {
/// Today's local day number (a new value is a new day for the free spin).
int32_t Today() { return int32_t(engine::LocalCalendar::TodayNumber()); }

// A key never written reads as -1. With today at 20000, -1 < 20000 opens the free spin, while -1
// == 20000 fails and keeps the advert spin closed until the free one is used.
int32_t StoredDay(const char* key) { return engine::SaveStore::Load(key, -1, CurrencyAccount::SaveFilePath); }
} // namespace

// ---------------------------------------------------------------- configuration

std::string FortuneWheelConfiguration::ValidatePrizes() const {
    // The first problem found ends the check, so a slicesCount that does not match the list is
    // reported before any prize is looked at.
    std::string problem = Validate();
    if (!problem.empty()) return problem;
    for (size_t i = 0; i < sliceConfigurations.size(); ++i) {
        const FortuneWheelSliceConfiguration& s = sliceConfigurations[i];
        const std::string field = "sliceConfigurations[" + std::to_string(i) + "]";
        if (s.prizeType == RewardTypes::Skin) {
            if (s.skinId.empty()) return field + ".skinId is empty";
            // Zero is allowed: an owned skin then pays nothing and still uses the spin.
            if (s.ownedSkinCoins < 0) return field + ".ownedSkinCoins is below 0";
        } else if (s.prizeType == RewardTypes::CurrencyMain || s.prizeType == RewardTypes::Key) {
            if (s.amount <= 0) return field + ".amount must be above 0";
        } else {
            // An unknown type has to stop here, because Grant and the slice's Initialize treat
            // whatever is neither Skin nor Key as coins.
            return field + ".prizeType \"" + s.prizeType + "\" is not Main, Key or Skin";
        }
    }
    return {};
}

// ---------------------------------------------------------------- a slice

void FortuneWheelSlice::Reflect(engine::Reflector<FortuneWheelSlice>& r) {
    r.Field("_wedge", &FortuneWheelSlice::_wedge)
        .Field("_content", &FortuneWheelSlice::_content)
        .Field("_icon", &FortuneWheelSlice::_icon)
        .Field("_label", &FortuneWheelSlice::_label)
        .Field("_coinSprite", &FortuneWheelSlice::_coinSprite)
        .Field("_keySprite", &FortuneWheelSlice::_keySprite);
}

void FortuneWheelSlice::Initialize(const FortuneWheelSliceConfiguration& config, int wheelIndex) {
    _index = wheelIndex;
    if (_wedge) _wedge->SetColor(config.color);
    std::shared_ptr<engine::Sprite> icon;
    std::string label;
    if (config.prizeType == RewardTypes::Skin) {
        ISkinReward* skin = ExampleSkinResourceHandler::Instance()->FindSkin(config.skinId);
        // An unknown skin leaves the icon null; the image is then disabled below and the label
        // still reads SKIN.
        if (skin) icon = skin->Sprite();
        label = "SKIN";
    } else {
        icon = config.prizeType == RewardTypes::Key ? _keySprite : _coinSprite;
        label = std::to_string(config.amount);
    }
    if (_icon) {
        _icon->SetSprite(icon);
        _icon->SetEnabled(icon != nullptr);
    }
    if (_label) _label->SetText(label);
}

void FortuneWheelSlice::Layout(float sliceAngle) {
    // For a sliceAngle of 45 the fill is 45 / 360 = 0.125 and the content turns to 22.5 - 90 =
    // -67.5 degrees.
    if (_wedge) _wedge->SetFillAmount(sliceAngle / 360.0f);
    // The content stands up along the middle of the wedge.
    if (_content) _content->SetLocalEulerAngles(glm::vec3(0, 0, sliceAngle * 0.5f - 90.0f));
}

// ---------------------------------------------------------------- the wheel

void FortuneWheel::Reflect(engine::Reflector<FortuneWheel>& r) {
    r.Field("wheelSliceTemplate", &FortuneWheel::wheelSliceTemplate).Field("wheelConfiguration", &FortuneWheel::wheelConfiguration);
}

void FortuneWheel::Start() {
    if (IsInitialized()) return;
    // A configuration already set on the component wins over the default one.
    if (!wheelConfiguration) wheelConfiguration = engine::Resources::Load<FortuneWheelConfiguration>(DefaultConfigurationPath);
    if (wheelConfiguration) {
        const std::string problem = wheelConfiguration->ValidatePrizes();
        if (!problem.empty()) {
            engine::Log::Error("FortuneWheelConfiguration (" + wheelConfiguration->GetResourcePath() + "): " + problem);
            // Leaves before Initialize, so a configuration with a bad prize builds no slices.
            return;
        }
    }
    if (!Initialize(-1)) return;
    for (FortuneWheelSlice* s : WheelSlices) s->Layout(SliceAngle);
}

// Later days only: a clock set back gives no spin again.
bool FortuneWheel::CanSpinFree() const { return StoredDay(FreeSpinDayKey) < Today(); }

bool FortuneWheel::CanSpinForAdvert() const {
    // Needs the free spin used on this very day. If the clock goes back from day 101 to day 100,
    // the stored 101 opens neither kind of spin.
    return StoredDay(FreeSpinDayKey) == Today() && StoredDay(AdvertSpinDayKey) < Today();
}

bool FortuneWheel::Spin(SpinKind kind, int spinToIndex) {
    // Checked before _kind is written, so a second press cannot change which day key the running
    // spin uses.
    if (IsSpinning()) return false;
    if (kind == SpinKind::Free ? !CanSpinFree() : !CanSpinForAdvert()) return false;
    // Set before StartSpin, since OnTargetChosen reads it to pick the day key.
    _kind = kind;
    return StartSpin(spinToIndex);
}

bool FortuneWheel::OnTargetChosen(int index) {
    const auto& slice = wheelConfiguration->sliceConfigurations[size_t(index)];
    return Grant(slice, _kind == SpinKind::Free ? FreeSpinDayKey : AdvertSpinDayKey);
}

bool FortuneWheel::Grant(const FortuneWheelSliceConfiguration& slice, const char* dayKey) {
    CurrencySource source(CurrencySource::Wheel);
    const int32_t today = Today();
    if (slice.prizeType == RewardTypes::Skin) {
        ISkinReward* skin = ExampleSkinResourceHandler::Instance()->FindSkin(slice.skinId);
        if (!skin) engine::Log::Error("FortuneWheel: no skin \"" + slice.skinId + "\"; its slice pays coins");
        // A missing skin, or one in a state other than Locked, falls through to the coin payment
        // below.
        if (skin && skin->CurrentSkinState() == SkinState::Locked) {
            // The callback puts the used day into the skin's own save batch. On failure _lastPrize
            // keeps its old value and the draw is refused.
            if (!SkinPurchase::Grant(*skin, false, [&](engine::SaveBatch& b) { b.Set(dayKey, today); })) return false;
            _lastPrize = {RewardTypes::Skin, 1, slice.skinId};
            return true;
        }
    }
    const bool keys = slice.prizeType == RewardTypes::Key;
    // An owned skin with ownedSkinCoins 500 pays 500 and is reported as a main currency prize, not
    // as a skin.
    const int32_t amount = slice.prizeType == RewardTypes::Skin ? slice.ownedSkinCoins : slice.amount;
    CurrencyAccount* account = keys ? static_cast<CurrencyAccount*>(KeysCurrencyHandler::Instance())
                                    : static_cast<CurrencyAccount*>(MainMoneyHandler::Instance());
    // The new balance is only computed here; the account takes it over after the commit, so a
    // failed save leaves the balance in memory as it was.
    const int32_t balance = account->BalanceAfter(amount);
    engine::SaveBatch batch(CurrencyAccount::SaveFilePath);
    batch.Set(account->SaveKey(), balance).Set(dayKey, today);
    if (!batch.Commit()) {
        engine::Log::Error("FortuneWheel: the prize could not be saved; the spin is not used");
        return false;
    }
    account->ApplyWritten(balance);
    _lastPrize = {keys ? RewardTypes::Key : RewardTypes::CurrencyMain, amount, {}};
    return true;
}

void FortuneWheel::OnStoppedOnIndex(int) { OnStopped.Invoke(_lastPrize); }
