#pragma once
// Base of every screen. Show makes it visible and interactive at once (a
// "Show" animation plays while it already is); Hide stops input at once and
// makes it invisible either at once or at the first state exit its
// animators report after "Hide". Show and Hide report whether they acted,
// so overrides add their own steps only once.
#include "ui/screens/IScreen.h"
#include "ui/screens/IScreenComponent.h"
#include "ui/screens/ScreenBaseHideInfo.h"
#include "ui/screens/ScreenBaseShowInfo.h"

#include "core/utils/Event.h"
#include "core/utils/SceneObjectsSwitcher.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Canvas;
class GraphicRaycaster;
} // namespace engine
class StateMachineCustomBehaviour;

class ScreenBase : public engine::Component, public IScreen {
    ENGINE_TYPE(ScreenBase, engine::Component)
public:
    /// Fired once at the end of Show, then cleared.
    Event<> OnShown;
    /// Fired once at the end of Hide, then cleared.
    Event<> OnStartHide;
    /// Fired once when the screen has become invisible, then cleared.
    Event<> OnHide;

    engine::Canvas* screenCanvas = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
    std::vector<engine::Animator*> animators;
    SceneObjectsSwitcher showObjectsSwitcher;
    bool _shouldAlwaysHideWithoutAnimation = false;

    /// The screen's class name; also its object's name and its key.
    const std::string& ScreenName() const;
    const std::string& SnakeCaseScreenName() const;
    bool IsActive() const;
    int ActiveAnimatorsCount() const;
    bool WasShowed() const { return wasShowed; }
    const ScreenBaseShowInfo* ShowData() const { return showData.get(); }
    /// True while a hide waits for its animation to end.
    bool IsHiding() const { return static_cast<bool>(hideScreenCallback); }

    virtual void Create();
    void Initialize(std::shared_ptr<const ScreenBaseShowInfo> data) override;
    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    virtual void InvokeHideCallback();

    static void Reflect(engine::Reflector<ScreenBase>& r);

protected:
    std::vector<StateMachineCustomBehaviour*> screenAnimatorBehaviours;
    /// The info of the last Initialize; subclasses read their own data from it.
    std::shared_ptr<const ScreenBaseShowInfo> showData;
    bool wasShowed = false;
    std::function<void()> hideScreenCallback;
    std::vector<IScreenComponent*> screenComponents;

private:
    void SwitchVisibility(bool visible);
    void SwitchActivity(bool on, bool animated);
    void OnEndOfHide();
    void StopWaitingForHide();
    mutable std::string snakeCaseScreenName;
};

/// A screen shown above the current one, closed by its close buttons.
class PopupBase : public ScreenBase {
    ENGINE_TYPE(PopupBase, ScreenBase)
public:
    std::vector<engine::Button*> closeButtons;
    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    virtual void CloseButtonClicked();
    /// Asks the manager to hide this popup with the default hide info.
    void ClosePopup();
    static void Reflect(engine::Reflector<PopupBase>& r);

private:
    std::vector<engine::Signal<>::Token> _closeTokens;
};

/// A full-screen, invisible popup that swallows input during animations.
class UiBlocker : public PopupBase {
    ENGINE_TYPE(UiBlocker, PopupBase)
};
