/*
 * Drives the coin and key counters and the icon flights that feed them. A balance event, a show or
 * an arriving flight ends in RefreshCurrencyCount, which subtracts what _heldBack keeps for the
 * type and then writes the number or counts to it. StartFlight adds to _heldBack and the flight's
 * release takes the same amount off, so a flight has to release exactly once. Until take-off a
 * flight sits in _pendingFlights; after that the animation controller holds its callbacks, and
 * LandFlights deals with both stages.
 */
#include "ui/universal/CommonUniversalScreen.h"
#include "ui/universal/KeysRow.h"

#include "core/states/GameStateManager.h"
#include "economy/animation/CurrencyAnimationController.h"
#include "economy/resources/KeysCurrencyHandler.h"
#include "economy/resources/MainMoneyHandler.h"
#include "economy/resources/RewardTypes.h"
#include "ui/screens/ScreensManager.h"
#include "ui/widgets/SwitchableUiElementBase.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

#include <algorithm>

ENGINE_REGISTER(CommonUniversalScreen)
ENGINE_REGISTER(KeysRow)

void CustomCurrencyAnimateInfo::Reflect(engine::Reflector<CustomCurrencyAnimateInfo>& r) {
    r.Field("Type", &CustomCurrencyAnimateInfo::Type)
        .Field("AnimationInfo", &CustomCurrencyAnimateInfo::AnimationInfo)
        .Field("CurrencyAnimationController", &CustomCurrencyAnimateInfo::CurrencyAnimationController)
        .Field("CurrencyText", &CustomCurrencyAnimateInfo::CurrencyText);
}

// ---------------------------------------------------------------- KeysRow

void KeysRow::Reflect(engine::Reflector<KeysRow>& r) { r.Field("_switchableKeysElements", &KeysRow::_switchableKeysElements); }

// Slots below `count` go on, the rest off. With five slots and a count of 3, slots 0 to 2 are on
// and slot 2 gets the bounce. A count of 0, or one above the number of slots, bounces nothing.
void KeysRow::SetKeysCount(int count, bool isAnimate) {
    for (int i = 0; i < static_cast<int>(_switchableKeysElements.size()); ++i) {
        SwitchableUiElementBase* slot = _switchableKeysElements[static_cast<size_t>(i)];
        if (isAnimate && i + 1 == count && ScreensManager::HasInstance())
            if (auto* universal = ScreensManager::Instance()->GetUniversalScreen<CommonUniversalScreen>())
                universal->BounceCurrency(RewardTypes::Key, engine::Object::IsAlive(slot) ? slot->GetTransform() : nullptr);
        if (engine::Object::IsAlive(slot)) slot->SwitchActivity(i < count);
    }
}

// ---------------------------------------------------------------- CommonUniversalScreen

void CommonUniversalScreen::Reflect(engine::Reflector<CommonUniversalScreen>& r) {
    r.Field("durationOfAccrual", &CommonUniversalScreen::durationOfAccrual)
        .Field("currencyAnimateInfos", &CommonUniversalScreen::currencyAnimateInfos)
        .Field("keysRow", &CommonUniversalScreen::keysRow);
}

// A hidden screen hears no balance events, so both counts are read afresh and written without
// counting.
bool CommonUniversalScreen::Show() {
    if (!ScreenBase::Show()) return false;
    Subscribe();
    GameStateChanged(GameStateManager::Instance()->GetGameState());
    RefreshMainCurrencyCount(false);
    RefreshKeysCurrencyCount(false);
    return true;
}

// StopCounting puts a running count on its target, which still excludes held amounts; LandFlights
// then gives those back. Landing reads the balances directly, so it needs no subscription.
bool CommonUniversalScreen::Hide(const ScreenBaseHideInfo* data) {
    if (!ScreenBase::Hide(data)) return false;
    Unsubscribe();
    StopCounting();
    LandFlights();
    return true;
}

// One token is kept per event, so subscribing twice would leave a listener that Unsubscribe could
// not remove.
void CommonUniversalScreen::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    _stateToken = GameStateManager::Instance()->OnGameStateChanged.AddListener([this](GameState s) { GameStateChanged(s); });
    _coinsToken = MainMoneyHandler::Instance()->UpdateBalance.Add(
        [this](const CurrencyUpdateData& d) { RefreshCurrencyCount(RewardTypes::CurrencyMain, d.newBalance, true); });
    _keysToken = KeysCurrencyHandler::Instance()->UpdateBalance.Add(
        [this](const CurrencyUpdateData& d) { RefreshCurrencyCount(RewardTypes::Key, d.newBalance, true); });
}

void CommonUniversalScreen::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    if (GameStateManager::HasInstance()) GameStateManager::Instance()->OnGameStateChanged.RemoveListener(_stateToken);
    if (MainMoneyHandler::HasInstance()) MainMoneyHandler::Instance()->UpdateBalance.Remove(_coinsToken);
    if (KeysCurrencyHandler::HasInstance()) KeysCurrencyHandler::Instance()->UpdateBalance.Remove(_keysToken);
    _stateToken = 0;
    _coinsToken = _keysToken = {};
}

// The map is moved out because completing a tween runs its OnComplete, which erases from
// _countTweens; that must not be the map being walked.
void CommonUniversalScreen::StopCounting() {
    // A counter cut short lands on its target, so the next show starts from a true number.
    std::map<engine::Text*, engine::TweenHandle> running = std::move(_countTweens);
    _countTweens.clear();
    for (auto& [text, tween] : running) tween.Kill(true);
}

// The first entry of the type wins. The pointer leads into currencyAnimateInfos and dies when that
// vector changes, so look it up anew instead of storing it.
const CustomCurrencyAnimateInfo* CommonUniversalScreen::Find(const std::string& type) const {
    for (const CustomCurrencyAnimateInfo& info : currencyAnimateInfos)
        if (info.Type == type) return &info;
    return nullptr;
}

// A type other than Key reads the coin balance, even an unknown one.
int CommonUniversalScreen::Balance(const std::string& type) const {
    if (type == RewardTypes::Key) return KeysCurrencyHandler::Instance()->Balance();
    return MainMoneyHandler::Instance()->Balance();
}

void CommonUniversalScreen::RefreshMainCurrencyCount(bool isAnimate) {
    RefreshCurrencyCount(RewardTypes::CurrencyMain, Balance(RewardTypes::CurrencyMain), isAnimate);
}

void CommonUniversalScreen::RefreshKeysCurrencyCount(bool isAnimate) {
    RefreshCurrencyCount(RewardTypes::Key, Balance(RewardTypes::Key), isAnimate);
}

void CommonUniversalScreen::RefreshKeysCount(int newCount, bool isAnimate) {
    if (keysRow) keysRow->SetKeysCount(newCount, isAnimate);
}

// With a balance of 120 and 20 held back the target is 100; the release of those 20 calls this
// again with a target of 120. A type without an entry or a live text is ignored.
void CommonUniversalScreen::RefreshCurrencyCount(const std::string& type, int newCount, bool isAnimate) {
    if (type == RewardTypes::Key && keysRow) {
        RefreshKeysCount(newCount, isAnimate);
        return;
    }
    const CustomCurrencyAnimateInfo* info = Find(type);
    if (!info || !engine::Object::IsAlive(info->CurrencyText)) return;
    engine::Text* text = info->CurrencyText;
    auto held = _heldBack.find(type);
    const int target = held == _heldBack.end() ? newCount : newCount - held->second;
    // A count still running is dropped, so the new one ends on the latest balance.
    auto running = _countTweens.find(text);
    // Killing without completing keeps the last written number as the next start. A count from 100
    // to 120, interrupted at 110 by a balance of 150, goes on from 110 to 150.
    if (running != _countTweens.end()) {
        running->second.Kill();
        _countTweens.erase(running);
    }
    if (!isAnimate || !IsActive()) {
        WriteCount(text, target);
        return;
    }
    // Seeding with the target avoids a count up from the 0 that operator[] would insert for a text
    // never written.
    if (!_currentCurrenciesCount.count(text)) _currentCurrenciesCount[text] = target;
    // Reading and writing go through _currentCurrenciesCount, so ShownCount follows the count as
    // it runs.
    _countTweens[text] = engine::Tween::To([this, text] { return _currentCurrenciesCount[text]; },
                                          [this, text](int v) { WriteCount(text, v); }, target, durationOfAccrual)
                             .SetUpdate(true)
                             .SetTarget(this)
                             .OnComplete([this, text] { _countTweens.erase(text); });
}

void CommonUniversalScreen::WriteCount(engine::Text* text, int value) {
    _currentCurrenciesCount[text] = value;
    if (engine::Object::IsAlive(text)) text->SetText(std::to_string(value));
}

int CommonUniversalScreen::ShownCount(const std::string& type) const {
    const CustomCurrencyAnimateInfo* info = Find(type);
    if (!info || !info->CurrencyText) return -1;
    auto it = _currentCurrenciesCount.find(info->CurrencyText);
    return it == _currentCurrenciesCount.end() ? -1 : it->second;
}

int CommonUniversalScreen::HeldBack(const std::string& type) const {
    auto it = _heldBack.find(type);
    return it == _heldBack.end() ? 0 : it->second;
}

void CommonUniversalScreen::PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& spawnInfo,
                                                  Callback animationCallback, Callback firstCollideCallback) {
    const CustomCurrencyAnimateInfo* info = Find(type);
    PlayCurrencyAnimation(type, spawnInfo, info ? info->AnimationInfo : nullptr, std::move(animationCallback),
                          std::move(firstCollideCallback));
}

void CommonUniversalScreen::PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& spawnInfo,
                                                  std::shared_ptr<CurrencyAnimationSettings> settings, Callback animationCallback,
                                                  Callback firstCollideCallback) {
    const CustomCurrencyAnimateInfo* info = Find(type);
    // Without a controller the callbacks still run, first arrival before the end. Otherwise a
    // flight's held amount would never be given back and its `done` never called.
    if (!info || !engine::Object::IsAlive(info->CurrencyAnimationController)) {
        engine::Log::Error("CommonUniversalScreen: no fly animation for the currency " + type);
        if (firstCollideCallback) firstCollideCallback();
        if (animationCallback) animationCallback();
        return;
    }
    info->CurrencyAnimationController->Play(spawnInfo, std::move(settings), std::move(animationCallback),
                                            std::move(firstCollideCallback));
}

void CommonUniversalScreen::BounceCurrency(const std::string& type, engine::Transform* point) {
    const CustomCurrencyAnimateInfo* info = Find(type);
    if (!info || !engine::Object::IsAlive(info->CurrencyAnimationController) || !info->AnimationInfo) return;
    info->CurrencyAnimationController->BounceTargetPoint(*info->AnimationInfo, point);
}

void CommonUniversalScreen::SwitchPanelActivity(const std::string& type, bool isActive) {
    const CustomCurrencyAnimateInfo* info = Find(type);
    if (info && engine::Object::IsAlive(info->CurrencyAnimationController))
        info->CurrencyAnimationController->GetSceneObject()->SetActive(isActive);
}

void CommonUniversalScreen::FlyReward(const std::string& type, int amount, const glm::vec3& worldPosition, float delay,
                                      Callback done, int amountPerIcon) {
    StartFlight(type, amount, [worldPosition] { return worldPosition; }, delay, std::move(done), amountPerIcon);
}

// The source is read at take-off. If it is gone by then, the icons start from this screen's own
// position, taken now.
void CommonUniversalScreen::FlyReward(const std::string& type, int amount, engine::Transform* from, float delay, Callback done,
                                      int amountPerIcon) {
    engine::ObjectRef<engine::Transform> ref(from);
    glm::vec3 fallback = GetTransform()->GetPosition();
    StartFlight(type, amount, [ref, fallback] { return ref ? ref->GetPosition() : fallback; }, delay, std::move(done), amountPerIcon);
}

// Expects the amount to be in the balance already. A grant of 20 on 100 makes the balance 120; the
// hold drops the counter to 100 until the first arrival. Zero or less flies nothing and only runs
// `done`.
void CommonUniversalScreen::StartFlight(const std::string& type, int amount, std::function<glm::vec3()> from, float delay,
                                        Callback done, int amountPerIcon) {
    if (amount <= 0) {
        if (done) done();
        return;
    }
    const CustomCurrencyAnimateInfo* info = Find(type);
    const int most = info && info->AnimationInfo ? std::max(1, info->AnimationInfo->CurrencyObjectsCount) : 1;
    CurrencyAnimationSpawnInfo spawn;
    spawn.ShouldOverrideSpawnCount = true;
    // With 5 per icon and at most 10 icons, an amount of 3 gives 0, raised to 1; 12 gives 2; 100
    // gives 20, cut to 10. The inner max prevents a division by zero, and `most` is at least 1
    // because std::clamp needs ordered bounds.
    spawn.OverridenSpawnCount = std::clamp(amount / std::max(1, amountPerIcon), 1, most);
    // The hold comes before the refresh, which would otherwise show the full balance too early.
    // Holds add up, so flights of one type can overlap.
    _heldBack[type] += amount;
    RefreshCurrencyCount(type, Balance(type), false);
    // Not blocking: a tap that leaves the screen mid-flight lands it (see LandFlights).
    auto flight = std::make_shared<PendingFlight>();
    // Gives back this flight's share only: with 20 and 30 held, releasing the 20 leaves 30. The
    // balance is read on arrival, so changes made during the flight count too.
    flight->release = [this, type, amount] {
        auto it = _heldBack.find(type);
        if (it == _heldBack.end()) return;
        if ((it->second -= amount) <= 0) _heldBack.erase(it);
        RefreshCurrencyCount(type, Balance(type), true);
    };
    flight->finished = [done] {
        if (done) done();
    };
    _pendingFlights.push_back(flight);
    auto takeOff = [this, type, spawn, flight, from] {
        // Left in the list, the flight could be released a second time by LandFlights.
        std::erase(_pendingFlights, flight);
        CurrencyAnimationSpawnInfo at = spawn;
        at.SpawnPosition = from();
        PlayCurrencyAnimation(type, at, flight->finished, flight->release);
    };
    if (delay <= 0) {
        takeOff();
        return;
    }
    // The values are passed as parameters because those are copied into the coroutine frame;
    // captures would die with the temporary lambda while the routine waits.
    flight->routine = StartRoutine([](float delay, std::function<void()> takeOff) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime(delay);
        takeOff();
    }(delay, takeOff));
}

bool CommonUniversalScreen::IsFlying() const {
    if (!_pendingFlights.empty()) return true;
    for (const CustomCurrencyAnimateInfo& info : currencyAnimateInfos)
        if (engine::Object::IsAlive(info.CurrencyAnimationController) && info.CurrencyAnimationController->IconsInFlight() > 0)
            return true;
    return false;
}

// The list is moved out first because `finished` runs caller code, which may start another flight
// and change _pendingFlights during the loop.
void CommonUniversalScreen::LandFlights() {
    std::vector<std::shared_ptr<PendingFlight>> pending = std::move(_pendingFlights);
    _pendingFlights.clear();
    for (auto& f : pending) {
        // Stopping the routine first keeps the flight from taking off later and releasing again.
        StopRoutine(f->routine);
        f->release();
        f->finished();
    }
    for (const CustomCurrencyAnimateInfo& info : currencyAnimateInfos)
        if (engine::Object::IsAlive(info.CurrencyAnimationController)) info.CurrencyAnimationController->LandAll();
}
