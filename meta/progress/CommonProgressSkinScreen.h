#pragma once
// The full-screen offer of a completed progress skin: the skin on a fighter
// model, "get" (for an advert) and "skip". Getting it owns, wears and clears
// its progress, then runs the info's callback after _invokeDelay; skipping
// clears the progress and runs it at once. Hiding cancels the pending
// callback, but an advert already running still grants the skin it was for.
#include "meta/progress/CommonProgressSkinScreenInfo.h"
#include "ui/screens/ScreenBase.h"

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <string>

class CharacterSkinController;
class CharacterObjectsSkinController;
class ISkinReward;
namespace engine {
class Button;
}

class CommonProgressSkinScreen : public ScreenBase {
    ENGINE_TYPE(CommonProgressSkinScreen, ScreenBase)
public:
    CharacterSkinController* _characterSkinController = nullptr;
    CharacterObjectsSkinController* _characterObjectsSkinController = nullptr;
    engine::Button* _getButton = nullptr;
    engine::Button* _skipButton = nullptr;
    std::string _addSkinAdPlacement = "add_skin_screen";
    /// Real seconds between getting the skin and the callback.
    float _invokeDelay = 0.5f;

    void Initialize(std::shared_ptr<const ScreenBaseShowInfo> data) override;
    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    void GetClicked();
    void SkipClicked();
    ISkinReward* Reward() const { return _reward; }
    void OnDestroy() override;

    static void Reflect(engine::Reflector<CommonProgressSkinScreen>& r);

private:
    void RemoveListeners();
    ISkinReward* _reward = nullptr;
    std::shared_ptr<const CommonProgressSkinScreenInfo> _showInfo;
    engine::Signal<>::Token _getToken = 0;
    engine::Signal<>::Token _skipToken = 0;
    engine::RoutineHandle _callbackDelay;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
