/*
 * Creates screens from templates on demand and keeps one current screen plus a list of popups,
 * oldest first. ShowScreen hides the current screen and continues from its OnHide event, so the
 * next one appears once the old one is invisible. Popups skip that hand-over and lie above the
 * screen. A universal screen accompanies the screens and popups listed for it by name, and a
 * counted blocker popup covers the UI while someone holds it.
 */
#include "ui/screens/ScreensManager.h"

#include "core/time/DelayManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

ENGINE_REGISTER(ScreensManager)

namespace {
const ScreenBaseHideInfo kDefaultHide{};
// In field order: a creation hide, without animation, that may release the blocker. Skipping the
// animation makes a new instance invisible before CreateInstance returns.
const ScreenBaseHideInfo kCreationHide{true, false, true};
} // namespace

void ScreensManager::Reflect(engine::Reflector<ScreensManager>& r) {
    r.Field("universalScreenTemplate", &ScreensManager::universalScreenTemplate)
        .Field("uiBlockerTemplate", &ScreensManager::uiBlockerTemplate)
        .Field("screensAssets", &ScreensManager::screensAssets)
        .Field("screensAssetsWithUniversalScreen", &ScreensManager::screensAssetsWithUniversalScreen)
        .Field("screensTransform", &ScreensManager::screensTransform)
        .Field("guiCamera", &ScreensManager::guiCamera)
        .Field("mainCanvas", &ScreensManager::mainCanvas)
        .Field("mainCanvasGroup", &ScreensManager::mainCanvasGroup);
}

void ScreensManager::Awake() {
    screensNamesWithUniversalScreen.clear();
    // WantsUniversal compares these with scene object names, which CreateInstance sets to the
    // screen's class name, so the links must be named after the classes.
    for (const AssetLink& link : screensAssetsWithUniversalScreen) screensNamesWithUniversalScreen.push_back(link.Name());
    if (universalScreenTemplate) {
        universalScreen = CreateInstance(*universalScreenTemplate);
        if (universalScreen) universalScreen->Hide(nullptr);
    }
    if (uiBlockerTemplate) uiBlocker = dynamic_cast<PopupBase*>(CreateInstance(*uiBlockerTemplate));
}

engine::Transform* ScreensManager::ScreensParent() {
    return screensTransform ? screensTransform->GetTransform() : GetTransform();
}

ScreenBase* ScreensManager::CreateInstance(const engine::Template& tmpl) {
    engine::SceneObject* o = engine::Instantiate(tmpl, ScreensParent());
    ScreenBase* screen = o ? o->GetComponent<ScreenBase>() : nullptr;
    if (!screen) {
        engine::Log::Error("The screen template " + tmpl.GetName() + " has no screen");
        if (o) engine::Destroy(o);
        return nullptr;
    }
    // This name is the key for FindExisting and WantsUniversal; renaming the object later breaks
    // both.
    o->SetName(screen->ScreenName());
    existedScreens.push_back(screen);
    // Create must precede Hide: it finds or adds the canvas, and without one Hide sees an inactive
    // screen and does nothing.
    screen->Create();
    screen->Hide(&kCreationHide);
    return screen;
}

ScreenBase* ScreensManager::FindExisting(const std::string& className) const {
    // Destroyed screens stay in the list and are skipped, so GetScreen can build a new instance.
    for (ScreenBase* s : existedScreens)
        if (engine::Object::IsAlive(s) && s->GetSceneObject()->GetName() == className) return s;
    return nullptr;
}

ScreenBase* ScreensManager::GetScreen(const std::string& className) {
    if (ScreenBase* s = FindExisting(className)) return s;
    for (AssetLink& link : screensAssets) {
        if (link.Name() != className) continue;
        auto tmpl = std::dynamic_pointer_cast<engine::Template>(link.GetAsset());
        // A matching link without a template ends in the same error as an unknown name.
        if (!tmpl) break;
        return CreateInstance(*tmpl);
    }
    engine::Log::Error("Can't find screen " + className);
    return nullptr;
}

ScreenBase* ScreensManager::ShowScreen(const std::string& className, ShowInfo data) {
    ScreenBase* screen = GetScreen(className);
    return screen ? ShowScreen(screen, std::move(data)) : nullptr;
}

ScreenBase* ScreensManager::ShowScreen(ScreenBase* screen, ShowInfo data) {
    if (!screen) return nullptr;
    // A screen without a parent is not under the screens' root, so the managed instance of its
    // class is used instead.
    if (!screen->GetTransform()->GetParent()) screen = GetScreen(screen->ScreenName());
    if (!screen) return nullptr;
    // ScreenBase::Show skips the animation when it has no info; the default info asks for it.
    if (!data) data = std::make_shared<ScreenBaseShowInfo>();
    // Runs at once when nothing is current, otherwise after the old screen's hide, so
    // currentScreen may still be the old one when ShowScreen returns.
    HideCurrentScreen([this, screen, data] {
        currentScreen = screen;
        FinishShowing(screen, data);
    });
    return screen;
}

void ScreensManager::HideCurrentScreen(std::function<void()> callback, const ScreenBaseHideInfo* data) {
    if (currentScreen && engine::Object::IsAlive(currentScreen)) {
        ScreenBase* old = currentScreen;
        // Added before the hide starts, because an unanimated hide fires OnHide inside
        // FinishHiding.
        old->OnHide.Add([this, callback] {
            currentScreen = nullptr;
            if (callback) callback();
        });
        FinishHiding(old, data ? data : &kDefaultHide);
        return;
    }
    currentScreen = nullptr;
    if (callback) callback();
}

bool ScreensManager::WantsUniversal(const ScreenBase* screen) const {
    return screen && std::find(screensNamesWithUniversalScreen.begin(), screensNamesWithUniversalScreen.end(),
                               screen->GetSceneObject()->GetName()) != screensNamesWithUniversalScreen.end();
}

// `except` is the one going away; its canvas can still be enabled while its hide animation plays.
bool ScreensManager::SomethingShownWantsUniversal(const ScreenBase* except) const {
    if (currentScreen != except && WantsUniversal(currentScreen) && currentScreen->IsActive()) return true;
    for (PopupBase* p : showedPopups)
        if (p != except && WantsUniversal(p)) return true;
    return false;
}

void ScreensManager::FinishShowing(ScreenBase* screen, ShowInfo data) {
    // Initialize goes first: Show reads the animation flag from the info it stores.
    screen->Initialize(std::move(data));
    screen->Show();
    if (WantsUniversal(screen) && universalScreen) {
        universalScreen->Show();
        RefreshDrawingOrder();
    }
}

void ScreensManager::FinishHiding(ScreenBase* screen, const ScreenBaseHideInfo* data) {
    // Null info hides the universal screen at once, even while the screen itself still animates.
    if (WantsUniversal(screen) && universalScreen) universalScreen->Hide(nullptr);
    screen->Hide(data);
    // Runs as soon as the hide has started, not when its animation ends.
    if (data->ShouldUnBlockUiOnHide) ReleaseUnheldBlocker();
}

void ScreensManager::HideScreen(const std::string& className, const ScreenBaseHideInfo* data) {
    ScreenBase* screen = GetScreen(className);
    if (!screen) return;
    // Given up before the hide, so a ShowScreen called from its hide events finds no current
    // screen to wait for.
    if (screen == currentScreen) currentScreen = nullptr;
    FinishHiding(screen, data ? data : &kDefaultHide);
}

void ScreensManager::ShowPopup(PopupBase* popup, ShowInfo data) {
    if (!popup) return;
    ShowInfo info = data ? std::move(data) : std::make_shared<ScreenBaseShowInfo>();
    // A popup already shown is only raised to the top; the new info is dropped.
    if (std::find(showedPopups.begin(), showedPopups.end(), popup) != showedPopups.end()) {
        popup->GetTransform()->SetAsLastSibling();
        return;
    }
    // Listed before FinishShowing, whose RefreshDrawingOrder takes the last entry as the newest
    // popup.
    showedPopups.push_back(popup);
    popup->GetTransform()->SetAsLastSibling();
    FinishShowing(popup, std::move(info));
}

void ScreensManager::HidePopup(PopupBase* popup, const ScreenBaseHideInfo* data) {
    auto it = std::find(showedPopups.begin(), showedPopups.end(), popup);
    if (it == showedPopups.end()) return;
    const ScreenBaseHideInfo* info = data ? data : &kDefaultHide;
    // Erased before Hide, so a repeated HidePopup from its hide events returns early.
    showedPopups.erase(it);
    popup->Hide(info);
    // The universal screen goes with the last shown thing that wanted it.
    if (WantsUniversal(popup) && universalScreen && !SomethingShownWantsUniversal(popup)) universalScreen->Hide(nullptr);
    // The blocker's own hide must not ask for the blocker to be hidden again.
    if (info->ShouldUnBlockUiOnHide && popup != uiBlocker) ReleaseUnheldBlocker();
    RefreshDrawingOrder();
}

// Puts the universal screen on top, then the newest popup above it unless that popup wants it.
// With A wanting it and a newer B not, the order from the back is A, universal, B.
void ScreensManager::RefreshDrawingOrder() {
    if (universalScreen) universalScreen->GetTransform()->SetAsLastSibling();
    if (!showedPopups.empty()) {
        PopupBase* newest = showedPopups.back();
        if (!WantsUniversal(newest)) newest->GetTransform()->SetAsLastSibling();
    }
}

void ScreensManager::BlockUi() {
    // Holds are counted: after two BlockUi calls the first UnBlockUi leaves 1 and the blocker
    // stays; the second reaches 0 and hides it.
    ++_blockCount;
    // Shown again each time: it goes on top of whatever opened since.
    if (uiBlocker) ShowPopup(uiBlocker, nullptr);
}

void ScreensManager::UnBlockUi() {
    // An unmatched call is ignored, so it cannot cancel a later BlockUi.
    if (_blockCount == 0) return;
    if (--_blockCount > 0) return;
    if (uiBlocker && uiBlocker->IsActive()) HidePopup(uiBlocker, nullptr);
}

void ScreensManager::ReleaseUnheldBlocker() {
    // While a hold is counted, hiding other screens or popups leaves the blocker up.
    if (_blockCount == 0 && uiBlocker && uiBlocker->IsActive()) HidePopup(uiBlocker, nullptr);
}

std::string ScreensManager::CurrentScreenName() const {
    return currentScreen && engine::Object::IsAlive(currentScreen) ? currentScreen->ScreenName() : std::string();
}

void ScreensManager::LoadAllScreensAsync() {
    // The lambda captures nothing and takes the manager as a parameter: parameters are kept in the
    // coroutine frame, while captures would die with the temporary lambda at the first wait.
    StartRoutine([](ScreensManager* self) -> engine::Routine {
        for (size_t i = 0; i < self->screensAssets.size(); ++i) {
            // The reference is held across the waits, so screensAssets must not be resized while
            // this runs.
            AssetLink& link = self->screensAssets[i];
            bool loaded = false;
            link.LoadAsync([&loaded] { loaded = true; });
            co_await engine::WaitUntil([&loaded] { return loaded; });
            co_await engine::WaitForSeconds(0.5f);
            // Checked after the waits, since GetScreen may have created the screen meanwhile and a
            // second instance would share its name.
            if (!self->FindExisting(link.Name()))
                if (auto tmpl = std::dynamic_pointer_cast<engine::Template>(link.GetAsset())) self->CreateInstance(*tmpl);
            co_await engine::WaitForSeconds(0.5f);
        }
    }(this));
}
