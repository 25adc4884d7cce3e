#pragma once
// The single owner of every screen: one current full screen, a stack of
// popups above it, the universal (currency) screen above the screens that
// want it, and a blocker popup that swallows input during animations.
// Screens are made from their templates on first request, found by class name.
#include "core/bootstrap/SingletonBehaviour.h"
#include "media/assets/AssetLink.h"
#include "ui/screens/ScreenBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class Template;
} // namespace engine

class ScreensManager : public SingletonBehaviour<ScreensManager> {
    ENGINE_TYPE(ScreensManager, SingletonBehaviour<ScreensManager>)
public:
    std::shared_ptr<engine::Template> universalScreenTemplate;
    std::shared_ptr<engine::Template> uiBlockerTemplate;
    std::vector<AssetLink> screensAssets;
    std::vector<AssetLink> screensAssetsWithUniversalScreen;
    engine::SceneObject* screensTransform = nullptr;
    engine::Camera* guiCamera = nullptr;
    engine::Canvas* mainCanvas = nullptr;
    engine::CanvasGroup* mainCanvasGroup = nullptr;

    void Awake() override;

    template <class T> T* GetScreen() { return dynamic_cast<T*>(GetScreen(engine::ClassName<T>())); }
    ScreenBase* GetScreen(const std::string& className);
    using ShowInfo = std::shared_ptr<const ScreenBaseShowInfo>;
    template <class T> T* ShowScreen(ShowInfo data = nullptr) {
        return dynamic_cast<T*>(ShowScreen(engine::ClassName<T>(), std::move(data)));
    }
    ScreenBase* ShowScreen(const std::string& className, ShowInfo data = nullptr);
    /// Makes `screen` current once the current one is gone; returns it at once.
    ScreenBase* ShowScreen(ScreenBase* screen, ShowInfo data = nullptr);
    template <class T> void HideScreen(const ScreenBaseHideInfo* data = nullptr) { HideScreen(engine::ClassName<T>(), data); }
    void HideScreen(const std::string& className, const ScreenBaseHideInfo* data = nullptr);
    template <class T> T* ShowPopup(ShowInfo data = nullptr) {
        auto* popup = dynamic_cast<T*>(GetScreen(engine::ClassName<T>()));
        if (popup) ShowPopup(popup, std::move(data));
        return popup;
    }
    void ShowPopup(PopupBase* popup, ShowInfo data = nullptr);
    template <class T> void HidePopup() {
        if (auto* p = dynamic_cast<PopupBase*>(FindExisting(engine::ClassName<T>()))) HidePopup(p, nullptr);
    }
    void HidePopup(PopupBase* popup, const ScreenBaseHideInfo* data = nullptr);
    void HideCurrentScreen(std::function<void()> callback, const ScreenBaseHideInfo* data = nullptr);
    template <class T> T* GetCurrentScreen() const { return dynamic_cast<T*>(currentScreen); }
    template <class T> T* GetUniversalScreen() const { return dynamic_cast<T*>(universalScreen); }
    ScreenBase* CurrentScreen() const { return currentScreen; }
    /// Class name of the current screen ("" when none).
    std::string CurrentScreenName() const;
    const std::vector<PopupBase*>& ShowedPopups() const { return showedPopups; }
    const std::vector<ScreenBase*>& ExistedScreens() const { return existedScreens; }
    ScreenBase* UniversalScreen() const { return universalScreen; }
    PopupBase* GetUiBlocker() const { return uiBlocker; }

    /// Shows the blocker and counts the block: each BlockUi needs its own
    /// UnBlockUi, so two overlapping blocks (two coin flights) do not release
    /// each other. A hide with ShouldUnBlockUiOnHide releases only a blocker
    /// that no block holds.
    void BlockUi();
    /// Releases one block; the blocker goes when the last one is released.
    void UnBlockUi();
    /// Blocks now held.
    int BlockCount() const { return _blockCount; }
    void LoadAllScreensAsync();

    engine::Camera* GuiCamera() const { return guiCamera; }
    engine::Canvas* MainCanvas() const { return mainCanvas; }
    engine::CanvasGroup* MainCanvasGroup() const { return mainCanvasGroup; }

    static void Reflect(engine::Reflector<ScreensManager>& r);

private:
    ScreenBase* FindExisting(const std::string& className) const;
    ScreenBase* CreateInstance(const engine::Template& tmpl);
    void FinishShowing(ScreenBase* screen, ShowInfo data);
    void FinishHiding(ScreenBase* screen, const ScreenBaseHideInfo* data);
    bool WantsUniversal(const ScreenBase* screen) const;
    /// Whether the current screen or a shown popup other than `except` wants the universal screen.
    bool SomethingShownWantsUniversal(const ScreenBase* except) const;
    void RefreshDrawingOrder();
    engine::Transform* ScreensParent();

    std::vector<ScreenBase*> existedScreens;
    std::vector<PopupBase*> showedPopups;
    std::vector<std::string> screensNamesWithUniversalScreen;
    ScreenBase* universalScreen = nullptr;
    ScreenBase* currentScreen = nullptr;
    PopupBase* uiBlocker = nullptr;
    int _blockCount = 0;

    void ReleaseUnheldBlocker();
};
