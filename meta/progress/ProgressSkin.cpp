/*
 * Runs the two views of a skin earned by percent: a bar that gains steps and a full screen that
 * offers the finished skin. In the bar, Initialize takes the reward, Show checks it and subscribes
 * the buttons, Refresh draws the stored progress, and AddProgress stores a step first and animates
 * towards it afterwards. ShowProgressScreen hands the same reward to the full screen through its
 * show data. Adverts answer late, so their callbacks carry the reward themselves and touch the
 * view only after checking that it still exists and still shows that skin.
 */
#include "meta/progress/CommonProgressSkinScreen.h"
#include "meta/progress/ProgressSkinUiController.h"

#include "core/time/DelayManager.h"
#include "meta/skins/CharacterObjectsSkinController.h"
#include "meta/skins/CharacterSkinController.h"
#include "meta/skins/ExampleSkinResourceHandler.h"
#include "services/ads/AdvertisementManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

ENGINE_REGISTER(ProgressSkinSettings)
ENGINE_REGISTER(ProgressSkinUiController)
ENGINE_REGISTER(CommonProgressSkinScreen)

namespace {
// Replaces the first "{0}" (three characters), so "{0}%" with 40 gives "40%". A format without the
// placeholder comes back unchanged and shows no number.
std::string FormatPercent(const std::string& format, int value) {
    std::string out = format;
    const auto at = out.find("{0}");
    return at == std::string::npos ? out : out.replace(at, 3, std::to_string(value));
}
// Stands in when no settings asset is assigned, and for callbacks that can no longer read the
// element's own settings.
const ProgressSkinSettings& Defaults() {
    static const ProgressSkinSettings defaults;
    return defaults;
}
} // namespace

// ---------------------------------------------------------------- element

void ProgressSkinUiController::Reflect(engine::Reflector<ProgressSkinUiController>& r) {
    r.Field("_progressImage", &ProgressSkinUiController::_progressImage)
        .Field("_rewardImage", &ProgressSkinUiController::_rewardImage)
        .Field("_progressText", &ProgressSkinUiController::_progressText)
        .Field("_completedProgressSwitcher", &ProgressSkinUiController::_completedProgressSwitcher)
        .Field("_emptyRewardSwitcher", &ProgressSkinUiController::_emptyRewardSwitcher)
        .Field("_addProgressButton", &ProgressSkinUiController::_addProgressButton)
        .Field("_addSkinButton", &ProgressSkinUiController::_addSkinButton)
        .Field("_isAutomaticControl", &ProgressSkinUiController::_isAutomaticControl)
        .Field("_useFamilyProgressSkin", &ProgressSkinUiController::_useFamilyProgressSkin)
        .Field("_animationDelayToFill", &ProgressSkinUiController::_animationDelayToFill)
        .Field("_animationFillTime", &ProgressSkinUiController::_animationFillTime)
        .Field("_progressSkinScreen", &ProgressSkinUiController::_progressSkinScreen)
        .Field("_skinSettings", &ProgressSkinUiController::_skinSettings);
}

const ProgressSkinSettings& ProgressSkinUiController::Settings() const { return _skinSettings ? *_skinSettings : Defaults(); }

// A cross-cast from the show data to the interface. Null data or another type leaves _reward as it
// was, which lets Show fall back to the family skin when it is null.
void ProgressSkinUiController::Initialize(const ScreenBaseShowInfo* info) {
    if (const auto* data = dynamic_cast<const IUiProgressSkinInfo*>(info)) _reward = data->Reward();
}

// Without a reward both this and Current give 0, so callers needn't check first.
int ProgressSkinUiController::Required() const { return _reward ? _reward->GetSkinInfo(SkinGetType::PercentProgress).Value : 0; }
int ProgressSkinUiController::Current() const {
    return _reward ? _reward->GetSkinProgressInfo(SkinGetType::PercentProgress).Value : 0;
}

void ProgressSkinUiController::Show() {
    if (_shown) Hide();
    _shown = true;
    _isCompleted = false;
    if (!_reward && _useFamilyProgressSkin) _reward = ExampleSkinResourceHandler::Instance()->GetProgressSkin();
    if (_reward && Required() <= 0) {
        // Every bar would read full at once (and divide by zero).
        engine::Log::Error("Progress skin " + _reward->SkinId() + ": its PercentProgress requirement is " +
                           std::to_string(Required()) + " (must be > 0); it is not offered");
        // From here on a refused skin is treated exactly like having none.
        _reward = nullptr;
    }
    // With no skin the empty state is switched on and Show stops, leaving the buttons without
    // listeners.
    _emptyRewardSwitcher.SwitchActivity(_reward == nullptr);
    if (!_reward) return;
    if (_addProgressButton) _addProgressToken = _addProgressButton->onClick.AddListener([this] { AddProgressButtonClicked(); });
    if (_addSkinButton) _addSkinToken = _addSkinButton->onClick.AddListener([this] { AddSkinButtonClicked(); });
    // The old progress has to be drawn before the step is added: the delayed fill starts from
    // whatever the bar shows.
    Refresh();
    if (_isAutomaticControl) AddProgress();
}

// The fill is clamped to 0..1, the number is not: 120 of 100 would draw a full bar and print 120.
void ProgressSkinUiController::SetShown(float fill, int percent) {
    if (_progressImage) _progressImage->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    if (_progressText) _progressText->SetText(FormatPercent(Settings().ProgressTextFormat, percent));
}

float ProgressSkinUiController::ShownFill() const { return _progressImage ? _progressImage->GetFillAmount() : 0; }

void ProgressSkinUiController::Refresh() {
    if (!_reward) return;
    const int required = Required();
    const int current = Current();
    // Show refuses a requirement of 0, but Refresh is public and can run between Initialize and
    // Show, so the division is guarded here too.
    SetShown(required > 0 ? static_cast<float>(current) / static_cast<float>(required) : 1.0f, current);
    const bool completed = _reward->IsProgressCompleted(SkinGetType::PercentProgress);
    _completedProgressSwitcher.SwitchActivity(completed);
    if (_rewardImage) _rewardImage->SetSprite(completed ? _reward->Sprite() : _reward->InactiveSprite());
    _isCompleted = completed;
}

// Stores the step at once and delays just the picture, so hiding during the animation doesn't lose
// progress. With 100 required and 40 stored, a step of 20 stores 60 immediately, then the bar
// moves from 0.4 to 0.6.
void ProgressSkinUiController::AddProgress() {
    if (!_reward) return;
    ISkinReward* reward = _reward;
    const int before = Current();
    const int required = Required();
    // Never past full: the stored progress is a percentage.
    const int step = std::max(0, std::min(Settings().ProgressForAdd, required - before));
    // At 90 of 100 the step shrinks from 20 to 10. At 100 it is 0 and nothing is collected, though
    // the fill below still runs and ends in a Refresh.
    if (step > 0) reward->Collect(SkinValue(step, SkinGetType::PercentProgress), false);
    // A second step during an animation replaces the first one's fill. The new fill aims at the
    // stored total, so both steps are covered.
    CancelPending();
    const int number = *_showNumber;
    auto showNumber = _showNumber;
    _fillDelay = DelayManager::Instance()->ExecuteInTimeUnscaled(_animationDelayToFill, [this, reward, required, number, showNumber] {
        _fillDelay = {};
        // A hide or a change of skin since the step makes this fill stale.
        if (*showNumber != number || reward != _reward) return;
        const float from = ShownFill();
        const float to = required > 0 ? static_cast<float>(reward->GetSkinProgressInfo(SkinGetType::PercentProgress).Value) / required : 1;
        // The tween keeps its own current value, shared by getter and setter. Reading it back
        // through ShownFill would give 0 on every frame when no progress image is assigned.
        auto value = std::make_shared<float>(from);
        _fillTween = engine::Tween::To([value] { return *value; },
                                       [this, value, required](float v) {
                                           *value = v;
                                           // The cast truncates: with 100 required, 0.457 prints
                                           // 45.
                                           SetShown(v, static_cast<int>(required * v));
                                       },
                                       to, _animationFillTime)
                         .SetUpdate(true)
                         .OnComplete([this, number, showNumber] {
                             // Replaces the truncated number with the stored one and brings the
                             // completed switcher, the sprite and _isCompleted up to date, none of
                             // which change during the fill.
                             if (*showNumber == number) Refresh();
                         });
    });
}

// Needs a non-null _reward, which both callers check, because the callback dereferences it. The
// pointer is held raw, so the reward has to outlive the advert.
void ProgressSkinUiController::ShowAdvertForReward(const std::string& placement,
                                                   std::function<void(ISkinReward& reward, bool stillShown)> onWatched) {
    ISkinReward* reward = _reward;
    const int number = *_showNumber;
    auto showNumber = _showNumber;
    auto alive = _alive;
    AdvertisementManager::Instance()->ShowVideo(
        [this, reward, number, showNumber, alive, onWatched = std::move(onWatched)](bool watched) {
            if (!watched) return;
            // *alive must be tested first: once the element is destroyed, reading _reward would
            // touch freed memory. The show number catches the same skin being shown again, where
            // the pointers alone would match.
            onWatched(*reward, *alive && *showNumber == number && _reward == reward);
        },
        placement);
}

void ProgressSkinUiController::AddProgressButtonClicked() {
    if (!_reward) return;
    ShowAdvertForReward(Settings().AddProgressAdPlacement, [this](ISkinReward& reward, bool stillShown) {
        if (stillShown) {
            AddProgress();
            return;
        }
        // The element was hidden meanwhile: the watched advert still counts for its skin.
        const int left = reward.GetSkinInfo(SkinGetType::PercentProgress).Value - reward.GetSkinProgressInfo(SkinGetType::PercentProgress).Value;
        // Settings() reads a member of an element that may be gone, so the step comes from
        // Defaults(). With 95 of 100 stored, min(20, 5) adds 5.
        const int step = std::max(0, std::min(Defaults().ProgressForAdd, left));
        if (step > 0) reward.Collect(SkinValue(step, SkinGetType::PercentProgress), false);
    });
}

void ProgressSkinUiController::AddSkinButtonClicked() {
    // _isCompleted follows the stored progress at the next Refresh, so a tap while the bar is
    // still filling up to full does nothing.
    if (!_reward || !_isCompleted) return;
    ShowAdvertForReward(Settings().AddSkinAdPlacement, [this](ISkinReward& reward, bool stillShown) {
        // The skin the advert was for, whatever the element shows by now.
        reward.Collect();
        reward.Use(true);
        if (stillShown) {
            // Makes a further tap return early and keeps Hide from resetting the progress of a
            // skin that was taken.
            _isCompleted = false;
            _completedProgressSwitcher.SwitchActivity(false);
        }
    });
}

// Both the delay and the tween capture this, so they have to be stopped before the element goes
// away. Emptying the handles also makes IsAnimating report false.
void ProgressSkinUiController::CancelPending() {
    // Teardown can reach this point after the manager is gone.
    if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_fillDelay);
    _fillDelay = {};
    _fillTween.Kill();
    _fillTween = {};
}

void ProgressSkinUiController::Hide() {
    if (!_shown) return;
    _shown = false;
    // Callbacks started during this show hold the same counter and compare it with the number they
    // saw.
    ++*_showNumber;
    CancelPending();
    if (_addProgressButton && _addProgressToken) _addProgressButton->onClick.RemoveListener(_addProgressToken);
    if (_addSkinButton && _addSkinToken) _addSkinButton->onClick.RemoveListener(_addSkinToken);
    _addProgressToken = _addSkinToken = 0;
    // A full bar that was not taken is given up here. With a full screen assigned, the reset is
    // left to that screen's get and skip handlers.
    if (_reward && _isCompleted && !_progressSkinScreen) _reward->ResetProgressSkin();
    _reward = nullptr;
}

void ProgressSkinUiController::OnDestroy() {
    *_alive = false;
    CancelPending();
}

// Call it before Hide, which clears _reward. Without a screen or a skin it returns without running
// the callback, so a caller that waits for it must check both first.
void ProgressSkinUiController::ShowProgressScreen(std::function<void()> callback) {
    if (!_progressSkinScreen || !_reward) return;
    auto info = std::make_shared<CommonProgressSkinScreenInfo>();
    info->SetReward(_reward);
    info->Callback = std::move(callback);
    ScreensManager::Instance()->ShowScreen(_progressSkinScreen, info);
}

// ---------------------------------------------------------------- full screen

void CommonProgressSkinScreen::Reflect(engine::Reflector<CommonProgressSkinScreen>& r) {
    r.Field("_characterSkinController", &CommonProgressSkinScreen::_characterSkinController)
        .Field("_characterObjectsSkinController", &CommonProgressSkinScreen::_characterObjectsSkinController)
        .Field("_getButton", &CommonProgressSkinScreen::_getButton)
        .Field("_skipButton", &CommonProgressSkinScreen::_skipButton)
        .Field("_addSkinAdPlacement", &CommonProgressSkinScreen::_addSkinAdPlacement)
        .Field("_invokeDelay", &CommonProgressSkinScreen::_invokeDelay);
}

// Data of another type leaves _showInfo and _reward null, and both click handlers then return at
// once. The shared pointer keeps the callback alive and also identifies this showing.
void CommonProgressSkinScreen::Initialize(std::shared_ptr<const ScreenBaseShowInfo> data) {
    ScreenBase::Initialize(data);
    _showInfo = std::dynamic_pointer_cast<const CommonProgressSkinScreenInfo>(data);
    _reward = _showInfo ? _showInfo->Reward() : nullptr;
    if (_reward && _characterSkinController) _characterSkinController->SetSkin(_reward->SkinInfo(), true);
    if (_reward && _characterObjectsSkinController) _characterObjectsSkinController->SetSkin(_reward->SkinInfo());
}

bool CommonProgressSkinScreen::Show() {
    if (!ScreenBase::Show()) return false;
    // Drops earlier subscriptions, so showing twice doesn't make one tap count twice.
    RemoveListeners();
    if (_getButton) _getToken = _getButton->onClick.AddListener([this] { GetClicked(); });
    if (_skipButton) _skipToken = _skipButton->onClick.AddListener([this] { SkipClicked(); });
    return true;
}

void CommonProgressSkinScreen::RemoveListeners() {
    if (_getButton && _getToken) _getButton->onClick.RemoveListener(_getToken);
    if (_skipButton && _skipToken) _skipButton->onClick.RemoveListener(_skipToken);
    _getToken = _skipToken = 0;
}

bool CommonProgressSkinScreen::Hide(const ScreenBaseHideInfo* data) {
    // If the base refuses to hide, the listeners, the reward and the pending callback stay in
    // force.
    if (!ScreenBase::Hide(data)) return false;
    RemoveListeners();
    if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_callbackDelay);
    _callbackDelay = {};
    _reward = nullptr;
    // An advert still running compares its info with this one; clearing it makes that comparison
    // fail.
    _showInfo = nullptr;
    return true;
}

void CommonProgressSkinScreen::OnDestroy() {
    *_alive = false;
    if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_callbackDelay);
}

void CommonProgressSkinScreen::SkipClicked() {
    if (!_reward) return;
    // The reset comes before the callback, which may hide this screen and so clear _reward.
    _reward->ResetProgressSkin();
    if (_showInfo && _showInfo->Callback) _showInfo->Callback();
}

void CommonProgressSkinScreen::GetClicked() {
    if (!_reward) return;
    ISkinReward* reward = _reward;
    auto info = _showInfo;
    auto alive = _alive;
    AdvertisementManager::Instance()->ShowVideo(
        [this, reward, info, alive](bool watched) {
            // An advert not watched to the end changes nothing: the progress stays and the player
            // can try again or skip.
            if (!watched) return;
            reward->Collect();
            reward->Use(true);
            reward->ResetProgressSkin();
            // Hidden meanwhile: the skin is granted, the screen's callback is not run.
            if (!*alive || _showInfo != info || !info || !info->Callback) return;
            // The delayed call holds the info rather than the screen, so the callback object still
            // exists when the delay ends.
            _callbackDelay = DelayManager::Instance()->ExecuteInTimeUnscaled(_invokeDelay, [info] { info->Callback(); });
        },
        _addSkinAdPlacement);
}
