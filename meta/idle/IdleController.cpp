/*
 * Runs the idle upgrade cards and the income earned while away. UpdateCards derives card states
 * from the stored levels and the coin balance, after each balance change and each level gained. A
 * tap arrives through the card's event and ends in CardAddLevel, for coins or after a watched
 * advert. For income, CheckIdlePopup keeps the amount in currentIncome and shows the popup, whose
 * buttons lead to CollectIdleMoney. Both paths edit a copy of the player state and pass it to
 * Write together with the coin change. Initialize must come first, as the card and income methods
 * use playerData unchecked.
 */
#include "meta/idle/IdleController.h"

#include "meta/idle/IdlePopUp.h"
#include "meta/idle/IdleTypes.h"

#include "economy/resources/MainMoneyHandler.h"
#include "media/sound/SoundManager.h"
#include "services/ads/AdvertisementManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/calendar/SystemClock.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/mobile/Haptics.h"

#include <algorithm>
#include <cmath>
#include <limits>

ENGINE_REGISTER(IdleController)

namespace {
constexpr int64_t kMaxCoins = std::numeric_limits<int32_t>::max();

// Takes 64 bits so that products are formed before clamping: 2,000,000,000 * 2 gives 2,147,483,647
// instead of overflowing, and a negative value gives 0.
int32_t Saturated(int64_t v) { return int32_t(std::clamp<int64_t>(v, 0, kMaxCoins)); }
} // namespace

void IdleController::Reflect(engine::Reflector<IdleController>& r) { r.Field("gameData", &IdleController::gameData); }

IdleController::~IdleController() { *_alive = false; }

const IdleSettings& IdleController::Settings() const {
    static const IdleSettings empty;
    // The static fallback lets callers hold a reference without a null check, even when no
    // settings were loaded.
    return gameData ? *gameData : empty;
}

void IdleController::Initialize() {
    if (!gameData) gameData = engine::Resources::Load<IdleSettings>(DefaultSettingsPath);
    if (!gameData) engine::Log::Error(std::string("Can't find resource of ") + DefaultSettingsPath + ": idle income has no cards");
    _random.Reseed(engine::Random::Default().NextUInt());
    DataSaverBase<IdleController>::Initialize(); // loads the player data
    // Needs the loaded settings, and UpdateCards needs both the cards and the player data. The
    // balance subscription comes last because its handler runs UpdateCards at once.
    InitCards();
    UpdateCards();
    MainMoneyHandler::Instance()->UpdateBalance.Add(this, &IdleController::MainMoneyOnUpdateBalance);
    _subscribedToCoins = true;
}

void IdleController::OnDestroy() {
    if (_subscribedToCoins && MainMoneyHandler::HasInstance())
        MainMoneyHandler::Instance()->UpdateBalance.Remove(this, &IdleController::MainMoneyOnUpdateBalance);
    _subscribedToCoins = false;
    if (idlePopUp && engine::Object::IsAlive(idlePopUp)) {
        idlePopUp->CollectEvent.RemoveAll(this);
        idlePopUp->CollectIncreaseEvent.RemoveAll(this);
    }
    DataSaverBase<IdleController>::OnDestroy();
}

void IdleController::SaveData() {
    if (playerData) playerData->SaveData();
}

void IdleController::LoadData() {
    playerData = std::make_unique<IdlePlayerData>();
    // During the first load there are no cards yet and Initialize updates them later; a reload
    // with cards in place refreshes them here.
    if (!idleCards.empty()) UpdateCards();
}

void IdleController::MainMoneyOnUpdateBalance(const CurrencyUpdateData&) { UpdateCards(); }

// ---------------------------------------------------------------- cards

void IdleController::InitCards() {
    idleCards.clear();
    const IdleSettings& settings = Settings();
    const std::string problem = settings.Validate();
    if (!problem.empty())
        engine::Log::Error("IdleSettings (" + std::string(DefaultSettingsPath) + "): " + problem +
                           "; the cards that do not fit are left out");
    const int count = int(settings.idleCardConfigs.size());
    // One slot per config, filled by positionIndex, so the order on screen doesn't depend on the
    // order in the data. With positions 2, 0, 0 the third config finds slot 0 taken and is
    // dropped, leaving the cards of slots 0 and 2.
    std::vector<std::unique_ptr<IdleCard>> slots(size_t(std::max(count, 0)));
    for (const IdleCardConfig& c : settings.idleCardConfigs) {
        // A slot outside the cards, a taken slot or a repeated type is left out, never read or written past.
        if (c.positionIndex < 0 || c.positionIndex >= count || slots[size_t(c.positionIndex)]) continue;
        // Compares addresses: the lookup yields one config per type, so another entry of that type
        // fails here. The loop must therefore iterate by reference, not over copies.
        if (settings.GetIdleConfig(c.idleType) != &c) continue;
        auto card = std::make_unique<IdleCard>();
        card->staticData = {c.idleType, c.cardBackground, c.disabledCardBackground, c.cardIcon, c.disabledCardIcon, c.name};
        card->TryBuyCardEvent.Add(this, &IdleController::OnTryBuyCard);
        slots[size_t(c.positionIndex)] = std::move(card);
    }
    // Gaps are closed up, so idleCards holds no null, but an index in it may differ from
    // positionIndex.
    for (auto& card : slots)
        if (card) idleCards.push_back(std::move(card));
}

IdleCard* IdleController::FindCard(const std::string& type) const {
    for (const auto& c : idleCards)
        if (c->staticData.type == type) return c.get();
    return nullptr;
}

bool IdleController::IsEnoughMoneyToUnlock(const IdleCardConfig& config, int32_t level) const {
    // The stored level counts from 0 and Price from 1, so stored level 0 costs Price(1), the start
    // price.
    return MainMoneyHandler::Instance()->IsEnoughCurrency(config.Price(level + 1));
}

bool IdleController::VideoReady() const {
    auto* back = AdvertisementManager::Instance()->CurrentAdvertisement();
    return back && back->IsVideoReady();
}

void IdleController::UpdateCards() {
    const IdleSettings& settings = Settings();
    std::vector<IdleCard*> locked;
    for (const auto& card : idleCards) {
        const IdleCardConfig* config = settings.GetIdleConfig(card->staticData.type);
        if (!config) continue;
        const int32_t a = playerData->GetIdleLevel(card->staticData.type);
        // Tested before any price is worked out: a finished card has no next level, and stays out
        // of the advert draw below.
        if (config->IsMaxLevel(a)) {
            card->dynamicData.Set(IdleCardStates::LockedMax, a, 0);
            continue;
        }
        // With a start price of 100 and a rise of 50, stored level 2 costs Price(3) = 200.
        const int32_t price = config->Price(a + 1);
        const bool affordable = MainMoneyHandler::Instance()->IsEnoughCurrency(price);
        card->dynamicData.Set(affordable ? IdleCardStates::Unlocked : IdleCardStates::Locked, a, price);
        if (!affordable) locked.push_back(card.get());
    }
    const double sinceAdvert = (engine::SystemClock::Now() - lastOpenByAdsDate).TotalSeconds();
    // At most one unaffordable card becomes the advert offer. States are rebuilt on every call, so
    // the offer can move to another card or vanish.
    if (sinceAdvert > settings.TimeBetweenFreeCards && !locked.empty() && VideoReady())
        (*_random.Pick(locked))->dynamicData.state = IdleCardStates::ADS;
    UpdateCardsEvent.Invoke(idleCards);
}

void IdleController::PlayLevelUpFeedback(bool success) const {
    const IdleSettings& s = Settings();
    engine::Haptics::Play(success ? s.levelUpImpact : s.failLevelUpImpact);
    const std::string& sound = success ? s.levelUpCardSound : s.failLevelUpCardSound;
    if (!sound.empty() && SoundManager::HasInstance()) SoundManager::Instance()->PlaySfx(sound);
}

void IdleController::OnTryBuyCard(IdleCard* card) {
    if (!card) return;
    switch (card->dynamicData.state) {
    case IdleCardStates::Unlocked:
        // Only failure is signalled here; CardAddLevel plays the success feedback itself.
        if (!BuyCard(*card)) PlayLevelUpFeedback(false);
        break;
    case IdleCardStates::ADS: {
        if (_upgradeAdvertPending) return; // one tap, one advert
        _upgradeAdvertPending = true;
        std::weak_ptr<bool> alive = _alive;
        // The type is kept instead of the card pointer, since the card may be gone when the advert
        // ends; FindCard looks it up again.
        const std::string type = card->staticData.type;
        AdvertisementManager::Instance()->ShowVideo(
            [this, alive, type](bool watched) {
                if (alive.expired()) return;
                // Cleared before the watched check, so an advert broken off doesn't block the next
                // tap.
                _upgradeAdvertPending = false;
                if (!watched) return;
                IdleCard* c = FindCard(type);
                if (!c) return;
                // Set before CardAddLevel, whose UpdateCards call measures the wait for the next
                // advert offer from this time.
                lastOpenByAdsDate = engine::SystemClock::Now();
                if (!CardAddLevel(*c)) PlayLevelUpFeedback(false);
            },
            UpgradePlacement);
        break;
    }
    default: PlayLevelUpFeedback(false); break;
    }
}

bool IdleController::BuyCard(IdleCard& card) {
    const IdleCardConfig* config = Settings().GetIdleConfig(card.staticData.type);
    if (!config) return false;
    // Level and balance are read afresh, because the card's state dates from the last UpdateCards.
    const int32_t a = playerData->GetIdleLevel(card.staticData.type);
    if (config->IsMaxLevel(a)) return false;
    const int32_t price = config->Price(a + 1);
    if (!MainMoneyHandler::Instance()->IsEnoughCurrency(price)) return false;
    return CardAddLevel(card, price);
}

bool IdleController::CardAddLevel(IdleCard& card, int32_t price) {
    const std::string& type = card.staticData.type;
    const IdleCardConfig* config = Settings().GetIdleConfig(type);
    if (!config) {
        engine::Log::Error("IdleController: no config of card type \"" + type + "\"");
        return false;
    }
    const int32_t a = playerData->GetIdleLevel(type);
    if (config->IsMaxLevel(a)) return false;
    // A negative price is refused because the negated price is the coin change below, and would
    // pay coins out.
    if (price < 0 || (price > 0 && !MainMoneyHandler::Instance()->IsEnoughCurrency(price))) return false;
    IdlePlayerData::State next = playerData->Current();
    next.levels[type] = a + 1;
    // Income counts from the first "Moneys" level.
    if (type == IdleTypes::IdleMoneys && a + 1 == 1) next.lastReceivePassiveIncomeTime = engine::SystemClock::Now();
    MainMoneyHandler* coins = price > 0 ? MainMoneyHandler::Instance() : nullptr;
    // The new level and its payment go into one Write; if it fails, the method stops before
    // feedback and card update.
    if (!playerData->Write(next, coins, -int64_t(price))) return false;
    PlayLevelUpFeedback(true);
    // Needed for advert upgrades, which change no balance and so don't trigger the balance
    // handler.
    UpdateCards();
    return true;
}

// ---------------------------------------------------------------- income

std::string IdleController::EffectText(const std::string& type) const {
    if (type != IdleTypes::IdleMoneys) return {};
    const int32_t level = playerData->GetIdleLevel(type);
    const IdleCardConfig* config = Settings().GetIdleConfig(type);
    if (level <= 0 || !config) return "Earns coins while you are away";
    // Truncated as in CalculatePassiveIncome, so the rate shown is the rate paid.
    return std::to_string(int64_t(std::trunc(double(config->Modificator(level))))) + " coins an hour";
}

// Pays the truncated hourly rate times whole hours, up to 24; 3 to 59 minutes already pay one full
// hour. At a rate of 12.5, 2 minutes give 0, 45 minutes 12, 5 h 40 min 60, and 30 hours 288.
int32_t IdleController::CalculatePassiveIncome(int32_t moneyIdleLevel) const {
    if (moneyIdleLevel <= 0) return 0;
    const IdleCardConfig* config = Settings().GetIdleConfig(IdleTypes::IdleMoneys);
    if (!config) return 0;
    const double modificator = std::trunc(double(config->Modificator(moneyIdleLevel)));
    if (!(modificator > 0)) return 0; // also NaN
    // Capped before the cast, as converting a double beyond the 64-bit range is undefined.
    const int64_t m = int64_t(std::min(modificator, double(kMaxCoins)));
    // UTC instants: the difference is the true time away, whatever the zone did meanwhile.
    const engine::TimeSpan away = engine::SystemClock::Now() - playerData->lastReceivePassiveIncomeTime();
    if (away.Ticks() < 0) return 0; // the clock was set back
    const int64_t minutes = away.Ticks() / engine::TimeSpan::TicksPerMinute;
    const int64_t hours = away.Ticks() / engine::TimeSpan::TicksPerHour;
    if (minutes >= 3 && minutes <= 59) return Saturated(m);
    if (hours >= 1) return Saturated(m * std::min<int64_t>(hours, 24));
    return 0;
}

void IdleController::CheckIdlePopup() {
    const int32_t level = playerData->GetIdleLevel(IdleTypes::IdleMoneys);
    if (level <= 0) return;
    // A popup still on show keeps its amount and subscriptions; one already hiding doesn't count.
    if (idlePopUp && engine::Object::IsAlive(idlePopUp) && idlePopUp->IsActive() && !idlePopUp->IsHiding()) return;
    const int32_t income = CalculatePassiveIncome(level);
    if (income <= 0) return;
    auto* popup = ScreensManager::Instance()->ShowPopup<IdlePopUp>();
    if (!popup) {
        engine::Log::Error("Can't find screen IdlePopUp");
        return;
    }
    currentIncome = income;
    idlePopUp = popup;
    popup->SetUp(income);
    // The popup is reused: one subscription per showing, so one tap is one collection or one advert.
    popup->CollectEvent.RemoveAll(this);
    popup->CollectIncreaseEvent.RemoveAll(this);
    popup->CollectEvent.Add(this, [this] { CollectMoneys(1); });
    popup->CollectIncreaseEvent.Add(this, [this] { OnCollectIncrease(); });
}

void IdleController::OnCollectIncrease() {
    if (_collectAdvertPending || currentIncome <= 0) return;
    _collectAdvertPending = true;
    std::weak_ptr<bool> alive = _alive;
    AdvertisementManager::Instance()->ShowVideo(
        [this, alive](bool watched) {
            if (alive.expired()) return;
            _collectAdvertPending = false;
            // The amount is checked again because it may have been collected while the advert ran.
            if (watched && currentIncome > 0) CollectMoneys(AdvertMultiplier);
        },
        CollectPlacement);
}

void IdleController::CollectMoneys(int32_t multiplier) {
    if (currentIncome <= 0 || multiplier <= 0) return;
    // Zeroed only on success: a failed write can be retried, and a second tap after a success pays
    // nothing.
    if (CollectIdleMoney(Saturated(int64_t(currentIncome) * multiplier))) currentIncome = 0;
}

bool IdleController::CollectIdleMoney(int32_t money) {
    if (money < 0) return false;
    IdlePlayerData::State next = playerData->Current();
    // Restarts the count from now, so the unpaid part of an hour is dropped: after 5 h 40 min, the
    // 40 minutes are lost.
    next.lastReceivePassiveIncomeTime = engine::SystemClock::Now();
    if (!playerData->Write(next, MainMoneyHandler::Instance(), money)) return false; // the popup stays: try again
    HideIdlePopup();
    return true;
}

void IdleController::HideIdlePopup() {
    if (!idlePopUp || !engine::Object::IsAlive(idlePopUp)) return;
    // Unsubscribed before hiding, so taps while the popup closes no longer reach the controller.
    idlePopUp->CollectEvent.RemoveAll(this);
    idlePopUp->CollectIncreaseEvent.RemoveAll(this);
    ScreensManager::Instance()->HidePopup(idlePopUp);
}
