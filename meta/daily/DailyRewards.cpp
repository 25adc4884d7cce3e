/*
 * Hands out one reward per local day and shows it in a popup. Entering the menu makes the manager
 * look for a due reward; if there is one, it cuts the page of nine around the next index out of
 * the list and passes it to the popup as show info. The claim button leads back to the manager,
 * which grants the reward, advances the index and date, saves them and raises its event. These
 * steps share the index and date in playerData, so both must be loaded and mended before the first
 * offer.
 */
#include "meta/daily/BaseDailyRewardScreen.h"
#include "meta/daily/DailyRewardGameDataSO.h"
#include "meta/daily/DailyRewardManager.h"
#include "meta/daily/DailyRewardPlayerData.h"
#include "meta/daily/DailyRewardScreenElement.h"
#include "meta/daily/DailyRewardScreenInfo.h"

#include "core/states/GameStateManager.h"
#include "economy/resources/CurrencyAccount.h"
#include "economy/resources/CurrencySource.h"
#include "economy/resources/CurrencyTransaction.h"
#include "economy/resources/IHasAmount.h"
#include "economy/resources/RewardSO.h"
#include "ui/screens/ScreensManager.h"

#include "engine/calendar/LocalCalendar.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

ENGINE_REGISTER(DailyRewardGameDataSO)
ENGINE_REGISTER(DailyRewardManager)
ENGINE_REGISTER(DailyRewardScreenElement)
ENGINE_REGISTER(BaseDailyRewardScreen)
ENGINE_REGISTER(DailyRewardScreen)

namespace {
using Keys = DailyRewardPlayerData::SaveKeys;
}

// ---------------------------------------------------------------- the list

void DailyRewardGameDataSO::Reflect(engine::Reflector<DailyRewardGameDataSO>& r) {
    r.Field("rewards", &DailyRewardGameDataSO::rewards);
}

// Only reports and judges; the list itself is never changed. The caller keeps the result and
// refuses the list when it is false.
bool DailyRewardGameDataSO::Initialize() const {
    const std::string where = " (" + (GetResourcePath().empty() ? std::string("DailyRewardGameDataSO") : GetResourcePath()) +
                              ": rewards has " + std::to_string(rewards.size()) + ")";
    // The two length checks overlap on purpose: 5 rewards log both errors, 12 log only the second,
    // and an empty list logs only the first because 0 % 9 is 0.
    if (rewards.size() < size_t(amountRewardsInStack)) engine::Log::Error("amount of rewards is less than 9" + where);
    if (rewards.size() % amountRewardsInStack != 0) engine::Log::Error("amount of rewards must be a multiple of 9" + where);
    // Names each empty entry, so a designer can fix them all in one go; IsValid stops at the
    // first.
    for (size_t i = 0; i < rewards.size(); ++i)
        if (!rewards[i]) engine::Log::Error("DailyRewardGameDataSO" + where + ": rewards[" + std::to_string(i) + "] is empty");
    return IsValid();
}

bool DailyRewardGameDataSO::IsValid() const {
    // Emptiness needs its own test, since a length of 0 would pass the multiple-of-9 test.
    if (rewards.empty() || rewards.size() % amountRewardsInStack != 0) return false;
    for (const auto& reward : rewards)
        if (!reward) return false;
    return true;
}

// The bounds check for the whole list lives here, which lets GetCurrentRewardsStack ask for nine
// days without knowing the length.
std::optional<DailyRewardInfoStruct> DailyRewardGameDataSO::GetRewardForDay(int32_t dayIndex) const {
    if (dayIndex < 0 || size_t(dayIndex) >= rewards.size()) return std::nullopt;
    return DailyRewardInfoStruct{rewards[dayIndex], dayIndex};
}

DailyRewardsStack DailyRewardGameDataSO::GetCurrentRewardsStack(int32_t currentDayIndex) const {
    DailyRewardsStack page;
    if (currentDayIndex < 0) return page;
    // Integer division rounds down to the page's first day: index 13 gives 13 / 9 * 9 = 9, so the
    // page covers days 9 to 17 and the day's place in it is 4.
    const int32_t start = currentDayIndex / amountRewardsInStack * amountRewardsInStack;
    page.currentRewardIndexInStack = currentDayIndex - start;
    // Days past the end come back as nullopt and are left out, so a list of 12 gives only days 9,
    // 10 and 11 for index 13's page.
    for (int32_t i = start; i < start + amountRewardsInStack; ++i)
        if (auto day = GetRewardForDay(i)) page.stack.push_back(*day);
    return page;
}

// ---------------------------------------------------------------- the player's data

void DailyRewardPlayerData::LoadData() {
    // A fresh install's last claim is a day ago, so the first reward is due at once.
    lastReceiveDateTime = engine::SaveStore::Load(Keys::LAST_RECEIVE_DATE_TIME_KEY,
                                                  engine::LocalCalendar::Now().AddDays(-1), Keys::FILE_PATH);
    // No upper clamp here: an index equal to the list's length is the normal state after the last
    // reward, and the manager reads it as finished.
    nextToReceiveIndex = engine::SaveStore::Load(Keys::NEXT_TO_RECEIVE_INDEX_KEY, int32_t{0}, Keys::FILE_PATH);
    // A negative index would read before the start of the reward list, so a damaged value falls
    // back to the first reward.
    if (nextToReceiveIndex < 0) {
        engine::Log::Error(std::string(Keys::FILE_PATH) + ": " + Keys::NEXT_TO_RECEIVE_INDEX_KEY + " is negative (" +
                           std::to_string(nextToReceiveIndex) + "); starting from the first reward");
        nextToReceiveIndex = 0;
    }
}

// Index and date go through one batch because they describe the same claim; one without the other
// could offer a day twice or skip it.
bool DailyRewardPlayerData::SaveData() const {
    engine::SaveBatch batch(Keys::FILE_PATH);
    batch.Set(Keys::LAST_RECEIVE_DATE_TIME_KEY, lastReceiveDateTime).Set(Keys::NEXT_TO_RECEIVE_INDEX_KEY, nextToReceiveIndex);
    return batch.Commit();
}

void DailyRewardPlayerData::DeleteData() {
    engine::SaveStore::DeleteFile(Keys::FILE_PATH);
    // The grant records go too, or the next start would mend the claims back.
    engine::SaveBatch batch(CurrencyAccount::SaveFilePath);
    batch.Delete(DailyRewardManager::GrantedCountKey).Delete(DailyRewardManager::GrantedDateKey);
    batch.Commit();
    // Reloading from the deleted file puts the defaults in memory too: index 0 and a last claim
    // one day ago.
    LoadData();
}

// ---------------------------------------------------------------- the manager

void DailyRewardManager::Reflect(engine::Reflector<DailyRewardManager>& r) {
    r.Field("gameData", &DailyRewardManager::gameData);
}

void DailyRewardManager::Initialize() {
    SingletonBehaviour<DailyRewardManager>::Initialize();
    if (!gameData) engine::Log::Error("DailyRewardManager has no gameData (Templates/DailyRewardManager: gameData)");
    // A missing or refused list does not stop the start-up; _dataValid then keeps IsRewardDue,
    // CurrentStack and RewardClaimed from touching the list.
    _dataValid = gameData && gameData->Initialize();
    playerData.LoadData();
    // Has to follow LoadData, whose index it compares with the granted count, and come before the
    // listener, so that no menu offers a day already paid out.
    MendInterruptedClaim();
    _stateToken = GameStateManager::Instance()->OnGameStateChanged.AddListener(
        [this](GameState state) { GameStateManagerOnOnGameStateChanged(state); });
}

void DailyRewardManager::OnDestroy() {
    // The state manager may be gone first at shutdown, hence the HasInstance test. Token 0 means
    // no listener is held.
    if (_stateToken && GameStateManager::HasInstance()) GameStateManager::Instance()->OnGameStateChanged.RemoveListener(_stateToken);
    _stateToken = 0;
}

// Compares the count stored with the currency against the day file's index. With 5 granted and an
// index of 4, the fifth reward was paid but not marked, so the index becomes 5.
void DailyRewardManager::MendInterruptedClaim() {
    const int32_t granted = engine::SaveStore::Load(GrantedCountKey, int32_t{0}, CurrencyAccount::SaveFilePath);
    // A smaller count is normal: rewards granted through Collect move the index on without writing
    // this count.
    if (granted <= playerData.nextToReceiveIndex) return;
    engine::Log::Info("Daily reward " + std::to_string(granted) + " was granted but not marked claimed (the game ended between the saves); marking it now");
    playerData.nextToReceiveIndex = granted;
    playerData.lastReceiveDateTime =
        engine::SaveStore::Load(GrantedDateKey, playerData.lastReceiveDateTime, CurrencyAccount::SaveFilePath);
    // The result can be ignored: the granted count stays in the currency file, so a failed save is
    // mended again at the next start.
    playerData.SaveData();
}

void DailyRewardManager::GameStateManagerOnOnGameStateChanged(GameState state) {
    if (state != GameState::Menu) return;
    const int64_t today = engine::LocalCalendar::TodayNumber();
    if (today == _offeredDay) return;
    // Marked before the offer and whatever its outcome, so returning to the menu after each level
    // does not ask again that day. The mark is kept in memory only; after a restart the popup is
    // offered again if the reward is still due.
    _offeredDay = today;
    StartDailyReward(true);
}

int32_t DailyRewardManager::RewardsCount() const { return gameData ? int32_t(gameData->Rewards().size()) : 0; }

// Compares dates without the time of day: a claim at 23:50 no longer counts as today's at 00:10.
bool DailyRewardManager::IsReceivedRewardToday() const {
    return playerData.lastReceiveDateTime.Date() == engine::LocalCalendar::Today();
}

bool DailyRewardManager::IsRewardDue() const {
    // Strictly after the last claim's date: a clock set back makes nothing due.
    return _dataValid && playerData.nextToReceiveIndex < RewardsCount() &&
           engine::LocalCalendar::Today() > playerData.lastReceiveDateTime.Date();
}

std::optional<DailyRewardsStack> DailyRewardManager::CurrentStack() const {
    if (!_dataValid || playerData.nextToReceiveIndex >= RewardsCount()) return std::nullopt;
    return gameData->GetCurrentRewardsStack(playerData.nextToReceiveIndex);
}

// With false, only the date test is skipped; a refused list or a finished one still shows nothing,
// because CurrentStack returns no page.
bool DailyRewardManager::StartDailyReward(bool checkIsReceivedToday) {
    if (checkIsReceivedToday && !IsRewardDue()) return false;
    std::optional<DailyRewardsStack> page = CurrentStack();
    if (!page) return false;
    auto info = std::make_shared<DailyRewardScreenInfo>();
    info->dailyRewardsStack = std::move(*page);
    return ScreensManager::Instance()->ShowPopup<DailyRewardScreen>(info) != nullptr;
}

// Grants first, then marks the day, so a failure on the way leaves the reward claimable. Currency
// rewards go through a transaction that can carry the claim record; others are granted by Collect.
bool DailyRewardManager::RewardClaimed() {
    CurrencySource source(CurrencySource::DailyRewards);
    const int32_t index = playerData.nextToReceiveIndex;
    if (!_dataValid || index >= RewardsCount()) return false;
    const engine::DateTime now = engine::LocalCalendar::Now();
    // Moving the date back would let the same days be claimed again later, so a clock earlier than
    // the last claim grants nothing.
    if (now < playerData.lastReceiveDateTime) {
        engine::Log::Warning("Daily reward: the clock stands before the last claim (" + playerData.lastReceiveDateTime.ToString() +
                             " local); nothing is granted");
        return false;
    }
    const std::shared_ptr<RewardSO>& reward = gameData->Rewards()[index];
    CurrencyTransaction grant;
    // True means the reward put itself into the transaction, which must then be committed; false
    // sends it to Collect below.
    if (reward->AddToTransaction(grant)) {
        // Stores a count, not an index: claiming index 4 writes 5, the same value
        // nextToReceiveIndex takes below. MendInterruptedClaim relies on the two matching.
        grant.SetKey(GrantedCountKey, index + 1);
        grant.SetKey(GrantedDateKey, now);
        // playerData is still unchanged here, so after a failed commit the same reward can be
        // claimed again.
        if (!grant.Commit()) {
            engine::Log::Error("Daily reward " + std::to_string(index + 1) + " could not be saved; nothing was granted");
            return false;
        }
    } else {
        reward->Collect();
    }
    playerData.nextToReceiveIndex = index + 1;
    playerData.lastReceiveDateTime = now;
    if (!playerData.SaveData())
        engine::Log::Error(std::string("Daily reward: ") + Keys::FILE_PATH + " could not be saved; the claim is mended at the next start");
    // Raised after the index and date have moved on, so a listener that asks IsRewardDue already
    // gets the new answer. The event carries the claimed index, not the next one.
    OnRewardClaimed.Invoke(DailyRewardInfoStruct{reward, index});
    return true;
}

void DailyRewardManager::SaveData() { playerData.SaveData(); }

// Checks the list at once, because _dataValid must describe the list now held. The player's index
// is kept, and null switches the feature off.
void DailyRewardManager::SetGameData(std::shared_ptr<DailyRewardGameDataSO> data) {
    gameData = std::move(data);
    _dataValid = gameData && gameData->Initialize();
}

// ---------------------------------------------------------------- the popup

void DailyRewardScreenElement::Reflect(engine::Reflector<DailyRewardScreenElement>& r) {
    r.Field("receivedBackgroundSprite", &DailyRewardScreenElement::receivedBackgroundSprite)
        .Field("currentReceiveBackgroundSprite", &DailyRewardScreenElement::currentReceiveBackgroundSprite)
        .Field("notReceivedBackgroundSprite", &DailyRewardScreenElement::notReceivedBackgroundSprite)
        .Field("backgroundImage", &DailyRewardScreenElement::backgroundImage)
        .Field("rewardImage", &DailyRewardScreenElement::rewardImage)
        .Field("topText", &DailyRewardScreenElement::topText)
        .Field("bottomText", &DailyRewardScreenElement::bottomText);
}

void DailyRewardScreenElement::Initialize(const DailyRewardInfoStruct& info, DailyRewardStates state) {
    _state = state;
    _dayIndex = info.dayIndex;
    if (backgroundImage)
        backgroundImage->SetSprite(state == DailyRewardStates::Received         ? receivedBackgroundSprite
                                   : state == DailyRewardStates::CurrentReceive ? currentReceiveBackgroundSprite
                                                                                : notReceivedBackgroundSprite);
    if (rewardImage && info.reward) rewardImage->SetSprite(info.reward->Sprite());
    // Players count from 1, so index 13 shows as 14.
    if (topText) topText->SetText(std::to_string(info.dayIndex + 1));
    if (bottomText && info.reward) {
        // A reward with an amount shows the bare number; one without it, found by the failed cast,
        // shows its own text.
        auto* amount = dynamic_cast<const IHasAmount*>(info.reward.get());
        bottomText->SetText(amount ? std::to_string(amount->Amount()) : info.reward->Text());
    }
}

void BaseDailyRewardScreen::Reflect(engine::Reflector<BaseDailyRewardScreen>& r) {
    r.Field("rewardElementTemplate", &BaseDailyRewardScreen::rewardElementTemplate)
        .Field("rewardElementsRoot", &BaseDailyRewardScreen::rewardElementsRoot)
        .Field("claimButton", &BaseDailyRewardScreen::claimButton);
}

// Skips elements already destroyed elsewhere. Destroying at once keeps old days from sitting under
// the root beside the new ones that Initialize adds next.
void BaseDailyRewardScreen::ClearElements() {
    for (DailyRewardScreenElement* element : _elements)
        if (engine::Object::IsAlive(element)) engine::DestroyImmediate(element->GetSceneObject());
    _elements.clear();
}

void BaseDailyRewardScreen::Initialize(std::shared_ptr<const ScreenBaseShowInfo> data) {
    PopupBase::Initialize(data);
    auto* info = dynamic_cast<const DailyRewardScreenInfo*>(data.get());
    // Other show info leaves the elements built earlier as they are.
    if (!info) return;
    ClearElements();
    if (!rewardElementTemplate || !rewardElementsRoot) {
        engine::Log::Error(ScreenName() + " has no rewardElementTemplate or rewardElementsRoot");
        return;
    }
    const DailyRewardsStack& page = info->dailyRewardsStack;
    for (size_t i = 0; i < page.stack.size(); ++i) {
        engine::SceneObject* object = engine::Instantiate(*rewardElementTemplate, rewardElementsRoot);
        auto* element = object ? object->GetComponent<DailyRewardScreenElement>() : nullptr;
        if (!element) {
            engine::Log::Error("The day template of " + ScreenName() + " carries no DailyRewardScreenElement");
            return;
        }
        const int32_t place = int32_t(i);
        // The state follows from the place alone: with the current day at place 4, places 0 to 3
        // are received, 4 is to be claimed, and 5 to 8 are still to come.
        element->Initialize(page.stack[i], place < page.currentRewardIndexInStack    ? DailyRewardStates::Received
                                           : place == page.currentRewardIndexInStack ? DailyRewardStates::CurrentReceive
                                                                                     : DailyRewardStates::NotReceived);
        _elements.push_back(element);
    }
}

bool BaseDailyRewardScreen::Show() {
    if (!PopupBase::Show()) return false;
    if (claimButton) {
        // Drops the listener of an earlier showing, so that one tap cannot claim twice.
        if (_claimToken) claimButton->onClick.RemoveListener(_claimToken);
        _claimToken = claimButton->onClick.AddListener([this] { ClaimButtonClicked(); });
    }
    return true;
}

void BaseDailyRewardScreen::ClaimButtonClicked() {
    // One claim per showing: the button is disarmed before the grant.
    if (_claimToken && engine::Object::IsAlive(claimButton)) claimButton->onClick.RemoveListener(_claimToken);
    _claimToken = 0;
    // The result is not used: the popup closes even when nothing was granted, and the manager has
    // logged a failed save or a clock set back.
    DailyRewardManager::Instance()->RewardClaimed();
    ScreensManager::Instance()->HidePopup(this);
}

bool BaseDailyRewardScreen::Hide(const ScreenBaseHideInfo* data) {
    // Works on a copy because data is const and may be null; its other settings are passed on
    // unchanged.
    ScreenBaseHideInfo animated = data ? *data : ScreenBaseHideInfo{};
    animated.ShouldHideWithAnimation = true;
    // When the base refuses to hide, the popup stays up, so the claim listener must stay as well.
    if (!PopupBase::Hide(&animated)) return false;
    if (_claimToken && engine::Object::IsAlive(claimButton)) claimButton->onClick.RemoveListener(_claimToken);
    _claimToken = 0;
    return true;
}
