/*
 * Turns a tap on the stop button into a grade for the event's listeners. Show arms the button and
 * clears _isStopped, StopButtonClicked takes the grade from the indicator, sets the text and
 * raises the event, and Hide takes the button's listener off again. What follows a grade is left
 * to the listeners.
 */
#include "combat/finish/FatalityStartScreen.h"

#include "combat/finish/SuccessfulActionUiController.h"
#include "media/localization/LocalizationManager.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(FatalityStartScreen)

void FatalityStartScreen::Reflect(engine::Reflector<FatalityStartScreen>& r) {
    r.Field("_successfulAction", &FatalityStartScreen::_successfulAction)
        .Field("_successActionTextInfos", &FatalityStartScreen::_successActionTextInfos)
        .Field("_stopButton", &FatalityStartScreen::_stopButton)
        .Field("_actionText", &FatalityStartScreen::_actionText)
        .Field("_completeActionSwitcher", &FatalityStartScreen::_completeActionSwitcher);
}

bool FatalityStartScreen::Show() {
    if (!ScreenBase::Show()) return false;
    _isStopped = false;
    if (_stopButton) {
        // Removing the previous token first leaves this screen at most one listener on the button,
        // even if Show runs again without a Hide between.
        _stopButton->onClick.RemoveListener(_stopToken);
        _stopToken = _stopButton->onClick.AddListener([this] { StopButtonClicked(); });
    } else {
        engine::Log::Error("FatalityStartScreen._stopButton: not set; the fatality cannot be graded");
    }
    _completeActionSwitcher.SwitchActivity(false);
    return true;
}

bool FatalityStartScreen::Hide(const ScreenBaseHideInfo* data) {
    if (!ScreenBase::Hide(data)) return false;
    if (engine::Object::IsAlive(_stopButton)) _stopButton->onClick.RemoveListener(_stopToken);
    _stopToken = 0;
    return true;
}

void FatalityStartScreen::StopButtonClicked() {
    if (_isStopped || !IsActive()) return;
    _isStopped = true;
    SuccessfulActionInfo info;
    // Bad applies when no indicator is set, so listeners still get a grade and the level can
    // finish.
    info.ActionType = SuccessfulActionType::Bad;
    if (_successfulAction) info = _successfulAction->Stop();
    _completeActionSwitcher.SwitchActivity(true);
    if (_actionText) {
        std::string text;
        // A grade without an entry in _successActionTextInfos ends up as empty text in a fully
        // transparent colour, so text from an earlier showing does not linger.
        engine::Color color(0, 0, 0, 0);
        for (const SuccessActionTextInfo& t : _successActionTextInfos)
            if (t.Type == info.ActionType) {
                text = t.Text;
                using MonetizationFramework::Localization::LocalizationManager;
                if (LocalizationManager* tables = LocalizationManager::I(); tables && !t.Key.empty()) text = tables->GetString(t.Key);
                color = t.Color;
                break;
            }
        _actionText->SetText(text);
        _actionText->SetColor(color);
    }
    // Raised last, so the banner and the text are set before a listener reacts.
    OnSuccessfulAction.InvokeOnce(info);
}
