// The device safe area and the panels that keep inside it.
#include "UiFixture.h"

#include "engine/ui/SafeAreaFitter.h"

using namespace engine;

TEST_F(UiTest, SafeAreaIsTheScreenLessItsInsets) {
    ExpectRect(SafeArea::Get(), 0, 0, 1280, 720);
    SafeArea::SetInsets(40, 20, 88, 68);
    ExpectRect(SafeArea::Get(), 40, 68, 1220, 564);
    // Insets follow a resize (rotation, a window resize).
    Screen::SetSize(1920, 1080);
    ExpectRect(SafeArea::Get(), 40, 68, 1860, 924);
    // A fixed rectangle is clipped to the screen.
    SafeArea::Set(Rect(-10, 100, 5000, 200));
    ExpectRect(SafeArea::Get(), 0, 100, 1920, 200);
    SafeArea::Reset();
    ExpectRect(SafeArea::Get(), 0, 0, 1920, 1080);
}

TEST_F(UiTest, AFitterKeepsItsPanelInsideTheSafeAreaAtAnyCanvasScale) {
    SafeArea::SetInsets(40, 20, 88, 68);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetSceneObject()->AddComponent<CanvasScaler>();
    scaler->_uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->_referenceResolution = {1920, 1080};
    RectTransform* safe = Box(Root(canvas), "Safe", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    safe->GetSceneObject()->AddComponent<SafeAreaFitter>();
    // A button in the safe panel's top-right corner.
    RectTransform* corner = Box(safe, "Corner", {1, 1}, {1, 1}, {0, 0}, {90, 60}, {1, 1});
    Frames(1);
    ExpectRect(safe->GetWorldRect(), 40, 68, 1220, 564);
    Rect c = corner->GetWorldRect();
    EXPECT_NEAR(c.XMax(), 1280 - 20, 0.01f);
    EXPECT_NEAR(c.YMax(), 720 - 88, 0.01f);
    EXPECT_NEAR(c.width, 90 * 1280.0f / 1920, 0.01f);
    // A new inset (the phone turned) reaches the panel on the next frame.
    SafeArea::SetInsets(0, 0, 0, 100);
    Frames(1);
    ExpectRect(safe->GetWorldRect(), 0, 100, 1280, 620);
}

TEST_F(UiTest, AFitterCanKeepOneAxisFullScreen) {
    SafeArea::SetInsets(50, 50, 80, 60);
    Canvas* canvas = MakeCanvas();
    RectTransform* band = Box(Root(canvas), "Band", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* fitter = band->GetSceneObject()->AddComponent<SafeAreaFitter>();
    fitter->_fitVertical = false;
    band->SetAnchors({0, 0}, {1, 1}); // as a template would give it, before the fitter ran
    fitter->Apply();
    ExpectRect(band->GetWorldRect(), 50, 0, 1180, 720);
}
