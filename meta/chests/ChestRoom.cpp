/*
 * Runs a paid visit to a room of chests: keys buy a set of prize pools, openings draw from them at
 * random, and adverts unlock the later pools. OpenChestRoom fills the pools through
 * PrepareRewards, TryOpenSlot draws through DrawAndGrant, and AddSlots moves on to the next pool.
 * These steps save the visit as a VisitRecord, which FinishChestRoom deletes. After a restart
 * ResumeStoredVisit rebuilds the visit from that record, so it has to run before a new visit is
 * charged. A chest's held pick lives in the settings' own ChestReward object and is part of the
 * visit's state.
 */
#include "meta/chests/ChestReward.h"
#include "meta/chests/ChestRoomManager.h"
#include "meta/chests/ChestRoomSettings.h"

#include "economy/resources/CurrencyAccount.h"
#include "economy/resources/CurrencySource.h"
#include "economy/resources/CurrencyTransaction.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "meta/skins/ISkinReward.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/BannerController.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

ENGINE_REGISTER(ChestRoomSettings)
ENGINE_REGISTER(ChestRoomManager)
ENGINE_REGISTER(ChestReward)

namespace {
using Rewards = std::vector<std::shared_ptr<RewardSO>>;

// Drops null entries as well as prizes that can no longer be won, and keeps the order. A
// ChestReward passes whatever it holds, because its CanCollect is always true.
Rewards Collectable(const Rewards& rewards) {
    Rewards out;
    for (const auto& r : rewards)
        if (r && r->CanCollect()) out.push_back(r);
    return out;
}

// Stands in when no settings are loaded, so callers of ChestRoomSettings() get a valid reference
// and need no null check. The static keeps that reference alive after the call.
const ChestRoomSettings& Defaults() {
    static const ChestRoomSettings defaults;
    return defaults;
}
} // namespace

// ---------------------------------------------------------------- settings

void ChestRoomSettings::Reflect(engine::Reflector<ChestRoomSettings>& r) {
    r.Field("BaseRewards", &ChestRoomSettings::BaseRewards)
        .Field("FirstPriorityBestRewards", &ChestRoomSettings::FirstPriorityBestRewards)
        .Field("InfinityCollectionBestRewards", &ChestRoomSettings::InfinityCollectionBestRewards)
        .Field("ShouldSpendAllCurrency", &ChestRoomSettings::ShouldSpendAllCurrency)
        .Field("CurrencyForOpenRoom", &ChestRoomSettings::CurrencyForOpenRoom)
        .Field("StartOpenSlotsCount", &ChestRoomSettings::StartOpenSlotsCount)
        .Field("OpenSlotsCountPerAttempt", &ChestRoomSettings::OpenSlotsCountPerAttempt)
        .Field("UnlockAttempts", &ChestRoomSettings::UnlockAttempts)
        .Field("BestRewardAttemptIndexMin", &ChestRoomSettings::BestRewardAttemptIndexMin)
        .Field("ClosedElementSprite", &ChestRoomSettings::ClosedElementSprite)
        .Field("ShouldControlBanner", &ChestRoomSettings::ShouldControlBanner)
        .Field("ShouldUseNewSkin", &ChestRoomSettings::ShouldUseNewSkin);
}

// ---------------------------------------------------------------- ChestReward

void ChestReward::Reflect(engine::Reflector<ChestReward>& r) {
    // The strings are the field names used in the asset's JSON, so renaming one here also means
    // changing the assets.
    r.Field("_availableRewards", &ChestReward::_availableRewards).Field("_chestSprite", &ChestReward::_chestSprite);
}

// Keeps returning the same pick while it can be collected, so AddToTransaction, Collect and
// DrawAndGrant all act on one prize. It draws again only when nothing is held or the held prize
// has been won.
std::shared_ptr<RewardSO> ChestReward::Reward() {
    // An owned skin is no prize: pick among what can still be collected (again
    // once the held pick was won, when the pool holds this chest twice).
    if (_reward && _reward->CanCollect()) return _reward;
    Rewards choices = Collectable(_availableRewards);
    if (choices.empty()) {
        engine::Log::Error("ChestReward " + GetResourcePath() + ": _availableRewards has nothing that can be collected; it grants nothing");
        return nullptr;
    }
    _reward = choices[static_cast<size_t>(engine::Random::Default().Range(0, static_cast<int>(choices.size())))];
    return _reward;
}

void ChestReward::Collect() {
    if (std::shared_ptr<RewardSO> pick = Reward()) pick->Collect();
}

// False means that nothing was added to the transaction on the chest's behalf, either because
// there is no pick or because the pick declined. DrawAndGrant then falls back to Collect.
bool ChestReward::AddToTransaction(CurrencyTransaction& pay) {
    std::shared_ptr<RewardSO> pick = Reward();
    return pick && pick->AddToTransaction(pay);
}

// ---------------------------------------------------------------- ChestRoomManager

void ChestRoomManager::Reflect(engine::Reflector<ChestRoomManager>& r) {
    r.Field("_chestRoomSettings", &ChestRoomManager::_chestRoomSettings);
}

void ChestRoomManager::Initialize() {
    // A settings object set through the reflected field wins over the default asset. The leading
    // :: is needed because the method ChestRoomSettings() hides the type of the same name inside
    // this class.
    if (!_chestRoomSettings) _chestRoomSettings = engine::Resources::Load<::ChestRoomSettings>(DefaultSettingsPath);
    if (!_chestRoomSettings)
        engine::Log::Error("ChestRoomManager: no settings (field _chestRoomSettings, or the asset " + std::string(DefaultSettingsPath) +
                           "); the room has no prizes and does not open");
    // Does nothing while settings are absent, since stored prizes are references into the
    // settings' lists.
    ResumeStoredVisit();
}

// Adverts may report back after this object is gone. Their callbacks share this flag and look at
// it before they touch any member.
void ChestRoomManager::OnDestroy() { *_alive = false; }

const ChestRoomSettings& ChestRoomManager::ChestRoomSettings() const { return _chestRoomSettings ? *_chestRoomSettings : Defaults(); }

engine::Random& ChestRoomManager::Rand() const { return _random ? *_random : engine::Random::Default(); }

bool ChestRoomManager::CanShowScreen() const {
    if (_visitOpen) return true;
    // Asks for at least one key even when the setting is 0 or negative. With a setting of 3, a
    // balance of 2 keeps the screen shut. An open visit passes above without keys because it is
    // already paid for.
    const int32_t needed = std::max<int32_t>(1, ChestRoomSettings().CurrencyForOpenRoom);
    return KeysCurrencyHandler::Instance()->IsEnoughCurrency(needed);
}

bool ChestRoomManager::OpenChestRoom() {
    CurrencySource source(CurrencySource::Chests);
    const ::ChestRoomSettings& s = ChestRoomSettings();
    // Looks for a stored visit before anything is prepared: PrepareRewards resets the chests'
    // picks, and the save below would overwrite the old record.
    ResumeStoredVisit();
    // A visit paid for before (a run killed mid-visit) goes on without a new charge.
    if (_visitOpen) {
        if (s.ShouldControlBanner) BannerController::Instance()->HideBanner();
        return true;
    }
    if (!CanShowScreen()) return false;
    std::vector<ChestRoomChestData::Pool> pools;
    if (!PrepareRewards(pools)) return false;
    // Kept so that a failed payment can put the former visit data back.
    const ChestRoomChestData closed = _currentChestData;
    // The negative values are clamped just as in PrepareRewards, so the counts agree with the
    // pools built there. With UnlockAttempts 2 there are three pools: the paid attempt and two
    // advert attempts.
    _currentChestData = ChestRoomChestData(std::max(0, s.StartOpenSlotsCount), std::max(0, s.OpenSlotsCountPerAttempt),
                                           std::max(0, s.UnlockAttempts), std::move(pools));
    _opened.clear();
    // Keys and the visit in one save: only a paid visit opens, and a paid one is never lost.
    const int32_t price = VisitPrice();
    CurrencyTransaction pay;
    pay.Spend(*KeysCurrencyHandler::Instance(), price);
    // VisitRecord reads _currentChestData, _opened and _bestReward, so all three must already
    // describe the new visit here. Null means that no prize waits to be granted.
    pay.SetKey(VisitSaveKey, VisitRecord(nullptr));
    if (!Store(pay)) {
        engine::Log::Error("ChestRoomManager: the keys could not be spent; the room stays closed");
        _currentChestData = closed;
        return false;
    }
    if (s.ShouldControlBanner) BannerController::Instance()->HideBanner();
    // The visit opens in memory only after the save succeeded. The count also serves as the
    // visit's number, by which a late advert callback is told apart.
    _visitOpen = true;
    _advertPending = false;
    ++_visitsCount;
    _keysSpent += price;
    return true;
}

// Builds one pool per attempt and places the best prize in one of them. It returns false before
// any key is spent when there is no base prize to draw or no best prize to place.
bool ChestRoomManager::PrepareRewards(std::vector<ChestRoomChestData::Pool>& pools) {
    const ::ChestRoomSettings& s = ChestRoomSettings();
    const std::string where = _chestRoomSettings ? _chestRoomSettings->GetResourcePath() : std::string("(no settings)");
    // Chests pick again on each visit (a skin owned since is left out).
    for (const Rewards* list : {&s.BaseRewards, &s.FirstPriorityBestRewards, &s.InfinityCollectionBestRewards})
        for (const auto& r : *list)
            if (auto* chest = dynamic_cast<ChestReward*>(r.get())) chest->ResetPick();
    if (Collectable(s.BaseRewards).empty()) {
        engine::Log::Error("ChestRoomSettings " + where + ": BaseRewards has nothing that can be collected; the room does not open");
        return false;
    }
    // The paid attempt counts too: UnlockAttempts 2 gives attempts 0, 1 and 2.
    const int attempts = std::max(0, s.UnlockAttempts) + 1;
    int minIndex = s.BestRewardAttemptIndexMin;
    if (minIndex < 0 || minIndex >= attempts) {
        engine::Log::Error("ChestRoomSettings " + where + ": BestRewardAttemptIndexMin " + std::to_string(minIndex) +
                           " is outside the attempts 0.." + std::to_string(attempts - 1) + "; the last attempt holds the best prize");
        minIndex = std::clamp(minIndex, 0, attempts - 1);
    }
    _bestReward.reset();
    pools.assign(static_cast<size_t>(attempts), {});
    // Counts the attempts that may still receive the best prize. With 3 attempts and a minimum
    // index of 1 it starts at 2: attempt 1 gets the prize on a coin toss, and if it does not,
    // eligible is 1 and attempt 2 takes it without a toss.
    int eligible = attempts - minIndex;
    for (int r = 0; r < attempts; ++r) {
        const int size = std::max(0, r == 0 ? s.StartOpenSlotsCount : s.OpenSlotsCountPerAttempt);
        bool hasBest = false;
        // Once _bestReward is set no later attempt is considered, so the best prize is placed once
        // per visit.
        if (r >= minIndex && !_bestReward) {
            hasBest = eligible < 2 || Rand().Range(0, 2) == 0;
            --eligible;
        }
        ChestRoomChestData::Pool& pool = pools[static_cast<size_t>(r)];
        for (int i = 0; i < size; ++i) {
            // Putting it first gives nothing away, because DrawAndGrant takes a random index from
            // the pool.
            if (hasBest && i == 0) {
                _bestReward = GetBestReward();
                if (!_bestReward) {
                    engine::Log::Error("ChestRoomSettings " + where +
                                       ": no best prize (FirstPriorityBestRewards has none left and InfinityCollectionBestRewards is empty); "
                                       "the room does not open");
                    return false;
                }
                pool.push_back(_bestReward);
            } else {
                pool.push_back(GetBaseReward());
            }
        }
    }
    return true;
}

// The second list is used only when the first has nothing left to collect. Its entries are checked
// for null but not for CanCollect, so they can be won again and again. Null is returned when both
// lists yield nothing.
std::shared_ptr<RewardSO> ChestRoomManager::GetBestReward() {
    const ::ChestRoomSettings& s = ChestRoomSettings();
    Rewards choices = Collectable(s.FirstPriorityBestRewards);
    if (choices.empty())
        for (const auto& r : s.InfinityCollectionBestRewards)
            if (r) choices.push_back(r);
    if (choices.empty()) return nullptr;
    return choices[static_cast<size_t>(Rand().Range(0, static_cast<int>(choices.size())))];
}

// Needs at least one collectable base prize, which PrepareRewards checks before it calls this.
// Draws are independent, so the same prize may fill several places in a pool.
std::shared_ptr<RewardSO> ChestRoomManager::GetBaseReward() {
    Rewards choices = Collectable(ChestRoomSettings().BaseRewards);
    return choices[static_cast<size_t>(Rand().Range(0, static_cast<int>(choices.size())))];
}

// With ShouldSpendAllCurrency the whole balance goes: holding 5 keys with a price of 3 costs 5.
// OpenChestRoom reads this once, before spending, so the amount charged and the amount added to
// _keysSpent are the same.
int32_t ChestRoomManager::VisitPrice() const {
    return ChestRoomSettings().ShouldSpendAllCurrency ? KeysCurrencyHandler::Instance()->Balance() : ChestRoomSettings().CurrencyForOpenRoom;
}

// The saves in this class go through here, so a caller learns from one result whether to keep or
// undo its change in memory.
bool ChestRoomManager::Store(CurrencyTransaction& pay) { return pay.Commit(); }

// Takes a random prize from the current pool, saves the visit without it, and grants it. With
// countsOpening false neither the openings left nor the opened list changes, and slot is ignored.
// Null means that nothing was granted.
std::shared_ptr<RewardSO> ChestRoomManager::DrawAndGrant(int slot, bool countsOpening) {
    CurrencySource source(CurrencySource::Chests);
    ChestRoomChestData::Pool* pool = _currentChestData.CurrentPool();
    if (!pool || pool->empty()) {
        engine::Log::Error("ChestRoomManager: attempt " + std::to_string(_currentChestData.CurrentAttemptIndex()) +
                           " has no prize left to draw");
        return nullptr;
    }
    const int at = Rand().Range(0, static_cast<int>(pool->size()));
    std::shared_ptr<RewardSO> reward = (*pool)[static_cast<size_t>(at)];
    // Copied before the erase below, so a failed save can return the prize to its pool together
    // with the opening count.
    const ChestRoomChestData before = _currentChestData;
    // A chest's pick is taken before it is granted (a skin is no pick once owned).
    std::shared_ptr<RewardSO> pick = reward;
    // Asking for the pick now also makes the chest hold it, so the record saved below names the
    // very prize that a restart would have to grant.
    if (auto* chest = dynamic_cast<ChestReward*>(reward.get())) pick = chest->Reward();
    pool->erase(pool->begin() + at);
    if (countsOpening) {
        --_currentChestData.CanOpenSlotsCount;
        _opened.push_back({slot, reward});
    }
    // A currency prize lands in the same save as the visit's new state; any
    // other (a skin, in its own file) is marked pending there and granted right after.
    CurrencyTransaction pay;
    const bool inPay = reward->AddToTransaction(pay);
    // Built after the prize has left the pool, so a resumed visit cannot draw that entry again. A
    // prize that went into the transaction needs no pending mark, since both land together.
    pay.SetKey(VisitSaveKey, VisitRecord(inPay ? nullptr : reward.get()));
    if (!Store(pay)) {
        engine::Log::Error("ChestRoomManager: the draw could not be saved; the chest stays closed");
        _currentChestData = before;
        if (countsOpening) _opened.pop_back();
        return nullptr;
    }
    if (!inPay) {
        // Runs only after the pending mark is saved. If the game stops between the two saves,
        // ResumeStoredVisit finds the mark and finishes the grant. The second record drops it.
        reward->Collect();
        CurrencyTransaction done;
        done.SetKey(VisitSaveKey, VisitRecord(nullptr));
        if (!Store(done)) engine::Log::Error("ChestRoomManager: the granted prize could not be marked done; a restart grants it only if still collectable");
    }
    // Uses the pick taken earlier rather than asking the chest again: once a skin is owned,
    // Reward() would draw a different prize.
    PutOnSkin(pick);
    return reward;
}

// For a chest, pick is the prize inside it, not the chest. Prizes that are not skins fail the cast
// and are left alone.
void ChestRoomManager::PutOnSkin(const std::shared_ptr<RewardSO>& pick) const {
    if (pick && ChestRoomSettings().ShouldUseNewSkin)
        if (auto* skin = dynamic_cast<ISkinReward*>(pick.get())) skin->Use(true);
}

// The slot is recorded but does not choose the prize; that comes from the random draw. The
// returned pointer is not owned by the caller: the settings and the opened list hold the prize.
RewardSO* ChestRoomManager::TryOpenSlot(int slot) {
    if (!_visitOpen || _currentChestData.CanOpenSlotsCount <= 0) return nullptr;
    // Granted now, before any chest animates: closing the room at once loses nothing.
    std::shared_ptr<RewardSO> reward = DrawAndGrant(slot, true);
    if (!reward) return nullptr;
    ++_openedCount;
    // Compares objects, not values. This also works after a resume, because ByRef returns the
    // settings' own object for both the pool entry and _bestReward.
    if (reward == _bestReward) ++_bestWon;
    OnOpenSlotEvent.Invoke(reward.get());
    // Announced after the prize event, when the last opening is used. With AttemptsLeft at 1 an
    // advert can still add openings, so the base event fires; at 0 the other one does.
    if (_currentChestData.CanOpenSlotsCount <= 0) {
        if (_currentChestData.AttemptsLeft <= 0) OnAdditionalSlotsIsOver.Invoke();
        else OnBaseSlotsIsOver.Invoke();
    }
    return reward.get();
}

// Draws from the current pool without using up an opening. The -1 is a filler for the slot, which
// is not recorded here. On a failed draw reward becomes null.
bool ChestRoomManager::AddRewardToPlayer(std::shared_ptr<RewardSO>& reward) {
    if (!_visitOpen) return false;
    reward = DrawAndGrant(-1, false);
    return reward != nullptr;
}

void ChestRoomManager::TryAddSlots() {
    // The pending flag keeps a second tap from starting another advert while one is still running.
    if (!_visitOpen || _advertPending || _currentChestData.CanOpenSlotsCount > 0 || _currentChestData.AttemptsLeft <= 0) return;
    _advertPending = true;
    // The callback compares this number with the current one, so an advert begun in one visit
    // cannot add openings to a later one.
    const int visit = _visitsCount;
    std::shared_ptr<bool> alive = _alive;
    AdvertisementManager::Instance()->ShowVideo(
        [this, alive, visit](bool watched) {
            if (!*alive) return;
            // Cleared even when the advert was not watched to the end, so the player can try
            // again.
            _advertPending = false;
            if (watched && visit == _visitsCount) AddSlots();
        },
        AddSlotsPlacement);
}

bool ChestRoomManager::AddSlots() {
    CurrencySource source(CurrencySource::Chests);
    // Only once the openings are used up: the next pool must not be drawn while this one has prizes.
    if (!_visitOpen || _currentChestData.AttemptsLeft <= 0 || _currentChestData.CanOpenSlotsCount > 0) return false;
    const ChestRoomChestData before = _currentChestData;
    // Lowering AttemptsLeft is what selects the next pool, as the index is start attempts minus
    // attempts left. With 2 at the start, going from 2 to 1 moves the index from 0 to 1. Both
    // changes belong in one save.
    _currentChestData.CanOpenSlotsCount += _currentChestData.AddSlotsCount();
    --_currentChestData.AttemptsLeft;
    // The watched advert's openings are kept like the paid ones.
    CurrencyTransaction pay;
    pay.SetKey(VisitSaveKey, VisitRecord(nullptr));
    if (!Store(pay)) {
        engine::Log::Error("ChestRoomManager: the added openings could not be saved; none were added");
        _currentChestData = before;
        return false;
    }
    ++_advertAttempts;
    OnAddSlotsEvent.Invoke();
    return true;
}

// The visit closes in memory even if the record could not be removed. The guard at the top keeps a
// second call from showing the banner or raising the event again.
void ChestRoomManager::FinishChestRoom() {
    CurrencySource source(CurrencySource::Chests);
    if (!_visitOpen) return;
    CurrencyTransaction pay;
    pay.DeleteKey(VisitSaveKey);
    if (!Store(pay)) engine::Log::Error("ChestRoomManager: the finished visit could not be removed from the save; the next start resumes it");
    _visitOpen = false;
    _opened.clear();
    if (ChestRoomSettings().ShouldControlBanner) BannerController::Instance()->ShowBanner();
    OnVisitFinished.Invoke();
}

// These counters are not part of VisitRecord, so they start afresh with the object. Resuming a
// visit does not add to visits, and prizes given through AddRewardToPlayer do not add to
// chestsOpened.
nlohmann::json ChestRoomManager::Report() const {
    return {{"visits", _visitsCount},       {"keysSpent", _keysSpent},    {"chestsOpened", _openedCount},
            {"advertAttempts", _advertAttempts}, {"bestPrizesWon", _bestWon}, {"keysBalance", KeysCurrencyHandler::Instance()->Balance()}};
}

// ---------------------------------------------------------------- the stored visit

std::string ChestRoomManager::RefOf(const RewardSO* reward) const {
    const ::ChestRoomSettings& s = ChestRoomSettings();
    const std::pair<char, const Rewards*> lists[] = {
        {'b', &s.BaseRewards}, {'f', &s.FirstPriorityBestRewards}, {'i', &s.InfinityCollectionBestRewards}};
    for (const auto& [tag, list] : lists)
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].get() == reward) return tag + std::to_string(i);
    return {};
}

std::shared_ptr<RewardSO> ChestRoomManager::ByRef(const std::string& ref) const {
    const ::ChestRoomSettings& s = ChestRoomSettings();
    // Accepts one tag character and one to five digits. The length limit keeps stoi within int
    // range, at most 99999, and the digit test keeps it from throwing. An empty reference ends
    // here as null.
    if (ref.size() < 2 || ref.size() > 6 || ref.find_first_not_of("0123456789", 1) != std::string::npos) return nullptr;
    const Rewards* list = ref[0] == 'b' ? &s.BaseRewards : ref[0] == 'f' ? &s.FirstPriorityBestRewards
                                                      : ref[0] == 'i' ? &s.InfinityCollectionBestRewards : nullptr;
    const size_t i = static_cast<size_t>(std::stoi(ref.substr(1)));
    // An unknown tag leaves list null, and an index past the end can come from settings that have
    // shrunk since the save. Both give null.
    return list && i < list->size() ? (*list)[i] : nullptr;
}

// Writes the whole visit as it stands in memory, with prizes as references instead of objects.
// Callers therefore change the state first and build the record afterwards. Keys added or renamed
// here must be matched in ReadVisitRecord or ResumeStoredVisit.
nlohmann::json ChestRoomManager::VisitRecord(const RewardSO* pending) const {
    const ChestRoomChestData& d = _currentChestData;
    nlohmann::json pools = nlohmann::json::array();
    nlohmann::json picks = nlohmann::json::object();
    for (const ChestRoomChestData::Pool& pool : d.Pools()) {
        nlohmann::json refs = nlohmann::json::array();
        for (const auto& r : pool) refs.push_back(RefOf(r.get()));
        pools.push_back(std::move(refs));
    }
    nlohmann::json opened = nlohmann::json::array();
    for (const OpenedSlot& o : _opened) opened.push_back({o.slot, RefOf(o.reward.get())});
    // Stores a held pick as its index in the chest's own list: chest "b1" holding its third reward
    // gives "b1": 2. Chests without a pick are skipped. A chest listed twice writes the same key
    // twice, because RefOf gives its first position.
    auto addPick = [&](const std::shared_ptr<RewardSO>& r) {
        auto* chest = dynamic_cast<ChestReward*>(r.get());
        if (!chest || !chest->HeldPick()) return;
        const auto& from = chest->_availableRewards;
        const auto at = std::find(from.begin(), from.end(), chest->HeldPick());
        if (at != from.end()) picks[RefOf(chest)] = static_cast<int>(at - from.begin());
    };
    const ::ChestRoomSettings& s = ChestRoomSettings();
    for (const Rewards* list : {&s.BaseRewards, &s.FirstPriorityBestRewards, &s.InfinityCollectionBestRewards})
        for (const auto& r : *list) addPick(r);
    nlohmann::json record = {{"slotsLeft", d.CanOpenSlotsCount}, {"attemptsLeft", d.AttemptsLeft}, {"addSlots", d.AddSlotsCount()},
                             {"attempts", d.StartAttempts()},    {"pools", std::move(pools)},     {"opened", std::move(opened)},
                             {"picks", std::move(picks)},        {"best", _bestReward ? RefOf(_bestReward.get()) : std::string()}};
    // The key is present only while a grant is outstanding, so a record built with null clears an
    // earlier mark.
    if (pending) record["pending"] = RefOf(pending);
    return record;
}

// Parses into local values and checks them against the settings before applying them. Missing keys
// and wrong types throw inside the JSON library, and the catch turns that into false with the
// reason in error.
bool ChestRoomManager::ReadVisitRecord(const nlohmann::json& record, std::string& error) {
    try {
        std::vector<ChestRoomChestData::Pool> pools;
        for (const auto& refs : record.at("pools")) {
            ChestRoomChestData::Pool pool;
            for (const auto& ref : refs) {
                std::shared_ptr<RewardSO> r = ByRef(ref.get<std::string>());
                if (!r) return error = "pools: prize \"" + ref.get<std::string>() + "\" is not in the settings", false;
                pool.push_back(std::move(r));
            }
            pools.push_back(std::move(pool));
        }
        std::vector<OpenedSlot> opened;
        for (const auto& o : record.at("opened")) {
            std::shared_ptr<RewardSO> r = ByRef(o.at(1).get<std::string>());
            if (!r) return error = "opened: prize \"" + o.at(1).get<std::string>() + "\" is not in the settings", false;
            opened.push_back({o.at(0).get<int>(), std::move(r)});
        }
        const int32_t attempts = record.at("attempts").get<int32_t>();
        const int32_t attemptsLeft = record.at("attemptsLeft").get<int32_t>();
        const int32_t slotsLeft = record.at("slotsLeft").get<int32_t>();
        // There must be one pool more than advert attempts, so attempts 2 needs 3 pools. Together
        // with attemptsLeft between 0 and attempts, this keeps CurrentAttemptIndex within the
        // pools.
        if (attempts < 0 || attemptsLeft < 0 || attemptsLeft > attempts || slotsLeft < 0 ||
            static_cast<size_t>(attempts) + 1 != pools.size())
            return error = "slotsLeft/attemptsLeft/attempts do not match the pools", false;
        // Checks chest and index for each pick first, so the loop further down can use the cast
        // and the index without testing them again.
        for (const auto& [ref, index] : record.at("picks").items()) {
            auto* chest = dynamic_cast<ChestReward*>(ByRef(ref).get());
            const int i = index.get<int>();
            if (!chest || i < 0 || static_cast<size_t>(i) >= chest->_availableRewards.size())
                return error = "picks: \"" + ref + "\" is no chest of the settings or holds no such pick", false;
        }
        // Checked whole: now applied.
        const ::ChestRoomSettings& s = ChestRoomSettings();
        // Clears picks that the record does not mention, so a chest cannot carry one over from
        // before the resume.
        for (const Rewards* list : {&s.BaseRewards, &s.FirstPriorityBestRewards, &s.InfinityCollectionBestRewards})
            for (const auto& r : *list)
                if (auto* chest = dynamic_cast<ChestReward*>(r.get())) chest->ResetPick();
        for (const auto& [ref, index] : record.at("picks").items()) {
            auto* chest = dynamic_cast<ChestReward*>(ByRef(ref).get());
            chest->HoldPick(chest->_availableRewards[static_cast<size_t>(index.get<int>())]);
        }
        _currentChestData = ChestRoomChestData(slotsLeft, record.at("addSlots").get<int32_t>(), attempts, std::move(pools));
        // The constructor sets AttemptsLeft to the full number of attempts, so the stored value
        // has to be put in afterwards to return to the right pool.
        _currentChestData.AttemptsLeft = attemptsLeft;
        _opened = std::move(opened);
        _bestReward = ByRef(record.value("best", std::string()));
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

void ChestRoomManager::ResumeStoredVisit() {
    CurrencySource source(CurrencySource::Chests);
    // The check is marked as done only once settings exist, so a call made without them does not
    // use it up. After that the save is read once per object.
    if (_visitOpen || _resumeChecked || !_chestRoomSettings) return;
    _resumeChecked = true;
    const char* file = CurrencyAccount::SaveFilePath;
    if (!engine::SaveStore::KeyExists(VisitSaveKey, file)) return; // older saves: no visit
    const nlohmann::json record = engine::SaveStore::Load(VisitSaveKey, nlohmann::json(), file);
    std::string error;
    if (!record.is_object() || !ReadVisitRecord(record, error)) {
        engine::Log::Error(std::string("ChestRoomManager: ") + file + ", key " + VisitSaveKey + ": the stored visit is unreadable (" +
                           (error.empty() ? "not a record" : error) + "); it is not resumed");
        return;
    }
    _visitOpen = true;
    _advertPending = false;
    // A prize outside the currency file whose grant may not have landed: granted
    // now unless it no longer can be (a skin owned already), then marked done.
    if (std::shared_ptr<RewardSO> pending = ByRef(record.value("pending", std::string()))) {
        std::shared_ptr<RewardSO> pick = pending;
        // HeldPick is used instead of Reward(), which would draw a new prize if the stored one was
        // already won and so grant a second one.
        if (auto* chest = dynamic_cast<ChestReward*>(pending.get())) pick = chest->HeldPick();
        if (pick && pick->CanCollect()) {
            pick->Collect();
            PutOnSkin(pick);
        }
        CurrencyTransaction done;
        done.SetKey(VisitSaveKey, VisitRecord(nullptr));
        Store(done);
    }
}
