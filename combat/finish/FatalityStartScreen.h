#pragma once
// The fatality's grading screen: the moving indicator and a stop button.
// The first tap on stop in a showing grades the stop, shows the grade's
// text in its colour, and raises OnSuccessfulAction once (its listeners are
// dropped, so the grade is reported once); further taps do nothing until
// the screen is shown again.
#include "combat/finish/SuccessfulActionInfo.h"
#include "core/utils/Event.h"
#include "core/utils/SceneObjectsSwitcher.h"
#include "ui/screens/ScreenBase.h"

#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/render/FieldCodecs.h"

#include <string>
#include <vector>

class SuccessfulActionUiController;
namespace engine {
class Button;
class Text;
} // namespace engine

class FatalityStartScreen : public ScreenBase {
    ENGINE_TYPE(FatalityStartScreen, ScreenBase)
public:
    /// The text and colour shown for a grade.
    struct SuccessActionTextInfo {
        SuccessfulActionType Type = SuccessfulActionType::None;
        std::string Text;
        engine::Color Color = engine::Color::white;
        /// Localization key of Text (optional): with the tables loaded its text
        /// is shown in the player's language, Text otherwise.
        std::string Key;
        static void Reflect(engine::Reflector<SuccessActionTextInfo>& r) {
            r.Field("Type", &SuccessActionTextInfo::Type)
                .Field("Text", &SuccessActionTextInfo::Text)
                .Field("Color", &SuccessActionTextInfo::Color)
                .Field("Key", &SuccessActionTextInfo::Key);
        }
    };

    /// Raised with the grade at the first stop of a showing; its listeners are then dropped.
    Event<const SuccessfulActionInfo&> OnSuccessfulAction;

    SuccessfulActionUiController* _successfulAction = nullptr;
    std::vector<SuccessActionTextInfo> _successActionTextInfos;
    engine::Button* _stopButton = nullptr;
    engine::Text* _actionText = nullptr;
    /// Objects shown once the player has stopped (the grade's banner).
    SceneObjectsSwitcher _completeActionSwitcher;

    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    /// What a tap on the stop button does (also callable without a pointer).
    void StopButtonClicked();
    /// The player has stopped the indicator in this showing.
    bool IsStopped() const { return _isStopped; }

    static void Reflect(engine::Reflector<FatalityStartScreen>& r);

private:
    engine::Signal<>::Token _stopToken = 0;
    bool _isStopped = false;
};
