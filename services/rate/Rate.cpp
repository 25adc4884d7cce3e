/*
 * Decides when the star prompt is offered, runs its popup and turns the chosen mark into an
 * analytics event and, for a high mark, a visit to the store page. Coming back to the menu with
 * more wins than last time leads through CanShow to the popup, whose Show records the offer. A
 * click travels from a star's button through the star's event to the popup, which keeps the chosen
 * index until the rate button hands it to the manager. The manager holds the timing rules, while
 * the offer count, last date and rated flag sit in the save store.
 */
#include "services/rate/RateManager.h"
#include "services/rate/RatePopup.h"
#include "services/rate/RateSettings.h"
#include "services/rate/RateStarUiElement.h"

#include "core/bootstrap/SessionManager.h"
#include "core/states/GameStateManager.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/app/Application.h"
#include "engine/calendar/SystemClock.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

ENGINE_REGISTER(RateSettings)
ENGINE_REGISTER(RateStarUiElement)
ENGINE_REGISTER(RatePopup)
ENGINE_REGISTER(RateManager)

// ---------------------------------------------------------------- settings

void RateSettings::Reflect(engine::Reflector<RateSettings>& r) {
    r.Field("TestShow", &RateSettings::TestShow)
        .Field("androidAppLink", &RateSettings::androidAppLink)
        .Field("iOSAppLink", &RateSettings::iOSAppLink);
}

// ---------------------------------------------------------------- manager

void RateManager::Reflect(engine::Reflector<RateManager>& r) {
    r.Field("_rateSettings", &RateManager::_rateSettings)
        .Field("_hoursBetweenShows", &RateManager::_hoursBetweenShows)
        .Field("_minutesIngameBeforeFirstShow", &RateManager::_minutesIngameBeforeFirstShow);
}

void RateManager::Initialize() {
    SingletonBehaviour<RateManager>::Initialize();
    // The listener captures this, so its token is kept for OnDestroy to detach it before the
    // manager goes away.
    _stateToken = GameStateManager::Instance()->OnGameStateChanged.AddListener(
        [this](GameState state) { GameStateManagerOnOnGameStateChanged(state); });
}

void RateManager::OnDestroy() {
    // At shutdown the state manager may be destroyed first, so it is looked up only while it
    // exists. A zero token means there is nothing to remove.
    if (_stateToken && GameStateManager::HasInstance()) GameStateManager::Instance()->OnGameStateChanged.RemoveListener(_stateToken);
    _stateToken = 0;
}

void RateManager::GameStateManagerOnOnGameStateChanged(GameState state) {
    if (state != GameState::Menu || !CommonLevelsManager::HasInstance()) return;
    int won = CommonLevelsManager::Instance()->LevelsWon();
    bool afterWin = won > _levelsWonAtLastMenu;
    // Stored before the offer is tried, so a win gives one try even when CanShow refuses. With 3
    // wins at the last menu and 4 now the prompt is tried; entering the menu again at 4 does
    // nothing.
    _levelsWonAtLastMenu = won;
    if (afterWin) TryShowRatePopup();
}

bool RateManager::IsGameRated() const { return engine::SaveStore::Load(IsGameRatedKey, false); }
void RateManager::SetIsGameRated(bool rated) { engine::SaveStore::Save(IsGameRatedKey, rated); }
// The int32_t default matches the type RememberShow writes.
int RateManager::ShowsCount() const { return engine::SaveStore::Load(RateShowsCountKey, int32_t{0}); }
engine::DateTime RateManager::LastShowedRateDate() const {
    return engine::SaveStore::Load(LastShowedRateDateKey, engine::DateTime::MinValue());
}

void RateManager::RememberShow() {
    // CanShow reads the date as soon as the count is above zero, so the two must be saved
    // together.
    engine::SaveBatch batch;
    batch.Set(RateShowsCountKey, static_cast<int32_t>(ShowsCount() + 1)).Set(LastShowedRateDateKey, engine::SystemClock::Now());
    batch.Commit();
}

// The test flag wins over everything, even a rated game. Otherwise the first offer waits for
// minutes of play, and later ones look only at the clock time since the last show: with 24 hours,
// a show at 10:00 blocks the prompt until 10:00 the next day. Reaching the limit exactly is
// enough.
bool RateManager::CanShow() {
    if (_rateSettings && _rateSettings->TestShow) return true;
    bool rated = IsGameRated();
    if (ShowsCount() > 0) {
        if (rated) return false;
        double hours = (engine::SystemClock::Now() - LastShowedRateDate()).TotalHours();
        return hours >= _hoursBetweenShows;
    }
    if (rated) return false;
    return SessionManager::Instance()->IngameTimeMinutes() >= static_cast<float>(_minutesIngameBeforeFirstShow);
}

bool RateManager::TryShowRatePopup() {
    if (!CanShow()) return false;
    // The show is not recorded here: RatePopup::Show does that itself, so a popup opened by
    // another route counts as well.
    return ScreensManager::Instance()->ShowPopup<RatePopup>() != nullptr;
}

bool RateManager::TryRateApp(bool force) {
    if (IsGameRated() && !force) return false;
    // Missing settings give an empty link, which ends in the same warning and false as a page that
    // would not open.
    const std::string link = _rateSettings ? _rateSettings->AppLink() : std::string{};
    if (link.empty() || !engine::Application::OpenURL(link)) {
        // Not rated yet: the prompt comes again after the interval.
        engine::Log::Warning("The store page could not be opened" + (link.empty() ? std::string{} : ": " + link));
        return false;
    }
    SetIsGameRated(true);
    return true;
}

// The mark is the star's index plus one, so the third star sends "3"; 0 means the popup was closed
// with its close button.
void RateManager::InvokeRateEvent(int mark, const std::string& showReason) {
    engine::AnalyticsParameters parameters;
    parameters.Set(AnalyticsKeys::RateUs::Parameters::Reason,
                   showReason.empty() ? std::string(AnalyticsKeys::RateUs::Values::IdleShow) : showReason);
    parameters.Set(AnalyticsKeys::RateUs::Parameters::Result, std::to_string(mark));
    AnalyticsManager::Instance()->SendEvent(AnalyticsKeys::RateUs::RateUsEvent, parameters, AnalyticsType::All);
}

// ---------------------------------------------------------------- star

void RateStarUiElement::Reflect(engine::Reflector<RateStarUiElement>& r) {
    r.Field("_startButton", &RateStarUiElement::_startButton)
        .Field("_enableStarSprite", &RateStarUiElement::_enableStarSprite)
        .Field("_disableStarSprite", &RateStarUiElement::_disableStarSprite);
}

void RateStarUiElement::Subscribe() {
    // Dropping the earlier listener first lets Subscribe be called repeatedly without one click
    // being reported twice.
    Unsubscribe();
    if (_startButton) _token = _startButton->onClick.AddListener([this] { OnStarClicked.Invoke(this); });
}

void RateStarUiElement::Unsubscribe() {
    // The button can be destroyed before the star, so it is checked before it is touched. The
    // token is cleared either way, which makes a second call harmless.
    if (_token && engine::Object::IsAlive(_startButton)) _startButton->onClick.RemoveListener(_token);
    _token = 0;
}

void RateStarUiElement::Refresh(bool isActive) {
    // Kept before the button check, so IsLit answers correctly for a star without a button.
    _lit = isActive;
    if (!_startButton) return;
    auto* image = _startButton->GetComponent<engine::UiImage>();
    if (image) image->SetSprite(isActive ? _enableStarSprite : _disableStarSprite);
}

// ---------------------------------------------------------------- popup

void RatePopup::Reflect(engine::Reflector<RatePopup>& r) {
    r.Field("_rateButton", &RatePopup::_rateButton)
        .Field("_notRateButton", &RatePopup::_notRateButton)
        .Field("_starTemplate", &RatePopup::_starTemplate)
        .Field("_starRoot", &RatePopup::_starRoot)
        .Field("_starsCount", &RatePopup::_starsCount)
        .Field("_minStarsCountToCompleteRate", &RatePopup::_minStarsCountToCompleteRate)
        .Field("_rateSwitcher", &RatePopup::_rateSwitcher)
        .Field("_notRatedCanvasGroup", &RatePopup::_notRatedCanvasGroup)
        .Field("_timeToShowNotRated", &RatePopup::_timeToShowNotRated);
}

// Rated here means that a star is chosen in this popup, not the saved flag of RateManager. The
// flag and the rate button's visibility change together.
void RatePopup::SetIsRated(bool rated) {
    _isRated = rated;
    _rateSwitcher.SwitchActivity(rated, true);
}

void RatePopup::Create() {
    PopupBase::Create();
    _starUiElements.clear();
    if (!_starTemplate || !_starRoot) {
        engine::Log::Error("RatePopup has no star template or star root");
        return;
    }
    for (int i = 0; i < _starsCount; ++i) {
        engine::SceneObject* object = engine::Instantiate(*_starTemplate, _starRoot);
        auto* star = object ? object->GetComponent<RateStarUiElement>() : nullptr;
        if (!star) {
            engine::Log::Error("The star template of RatePopup carries no RateStarUiElement");
            // Every star comes from the same template, so the remaining ones would fail too.
            return;
        }
        // OnStarClicked compares these indices to light the row, so they must follow the order of
        // creation.
        star->Index = i;
        _starUiElements.push_back(star);
    }
}

bool RatePopup::Show() {
    if (!PopupBase::Show()) return false;
    if (_rateButton) {
        // A second Show without a Hide between would otherwise leave two listeners and run the
        // handler twice per click.
        if (_rateToken) _rateButton->onClick.RemoveListener(_rateToken);
        _rateToken = _rateButton->onClick.AddListener([this] { OnRateClicked(); });
    }
    if (_notRateButton) {
        if (_notRateToken) _notRateButton->onClick.RemoveListener(_notRateToken);
        _notRateToken = _notRateButton->onClick.AddListener([this] { OnNotRateClicked(); });
    }
    for (RateStarUiElement* star : _starUiElements) {
        star->Refresh(false);
        star->OnStarClicked.RemoveAll(this);
        star->OnStarClicked.Add(this, [this](RateStarUiElement* s) { OnStarClicked(s); });
        star->Subscribe();
    }
    _currentRate = -1;
    SetIsRated(false);
    if (_notRatedCanvasGroup) _notRatedCanvasGroup->SetAlpha(0.0f);
    // Reached only when the base popup really showed, so a refused show neither raises the count
    // nor restarts the interval.
    RateManager::Instance()->RememberShow();
    return true;
}

bool RatePopup::Hide(const ScreenBaseHideInfo* data) {
    if (!PopupBase::Hide(data)) return false;
    if (_rateToken && engine::Object::IsAlive(_rateButton)) _rateButton->onClick.RemoveListener(_rateToken);
    if (_notRateToken && engine::Object::IsAlive(_notRateButton)) _notRateButton->onClick.RemoveListener(_notRateToken);
    _rateToken = _notRateToken = 0;
    for (RateStarUiElement* star : _starUiElements) {
        if (!engine::Object::IsAlive(star)) continue;
        star->OnStarClicked.RemoveAll(this);
        star->Unsubscribe();
    }
    // The fade would go on changing the panel after the popup is hidden, and while active it would
    // make OnNotRateClicked ignore the next press.
    if (_showNotRatedTweener.IsActive()) _showNotRatedTweener.Kill();
    return true;
}

void RatePopup::OnStarClicked(RateStarUiElement* star) {
    SetIsRated(true);
    _currentRate = star->Index;
    // Choosing index 2 lights stars 0 to 2 and unlights 3 and 4; a later click on star 0 leaves
    // just that one lit.
    for (RateStarUiElement* s : _starUiElements) s->Refresh(s->Index <= _currentRate);
}

void RatePopup::OnRateClicked() {
    // Without a choice the index is -1 and the mark would be 0, the value that stands for closing.
    if (!_isRated) return;
    RateManager* rate = RateManager::Instance();
    int mark = _currentRate + 1;
    // Sent before the store page is tried, so the mark is reported even if the page fails to open.
    // With a threshold of 5, index 3 gives mark 4 and just sets the rated flag, while index 4
    // gives mark 5 and opens the page.
    rate->InvokeRateEvent(mark, AnalyticsKeys::RateUs::Values::IdleShow);
    if (mark < _minStarsCountToCompleteRate) rate->SetIsGameRated(true);
    else rate->TryRateApp(true);
    ClosePopup();
}

void RatePopup::OnNotRateClicked() {
    // Presses during the fade are ignored, so it is not started over by repeated clicks.
    if (!_notRatedCanvasGroup || _showNotRatedTweener.IsActive()) return;
    engine::CanvasGroup* group = _notRatedCanvasGroup;
    _showNotRatedTweener = engine::Tween::To([group] { return group->GetAlpha(); }, [group](float a) { group->SetAlpha(a); },
                                             1.0f, _timeToShowNotRated)
                               .SetUpdate(true);
}

void RatePopup::CloseButtonClicked() {
    ClosePopup();
    // Closing reports 0 even if a star was lit, and leaves the rated flag alone, so the prompt can
    // return after the interval.
    RateManager::Instance()->InvokeRateEvent(0, AnalyticsKeys::RateUs::Values::IdleShow);
}
