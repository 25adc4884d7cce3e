/*
 * Draws a simulated banner as a full-width strip with a fixed-size advert box in its middle, on a
 * canvas of its own. Create builds the tree once and leaves it inactive; Present then places,
 * colours and shows or hides the same objects, so it can be called again whenever the banner
 * changes.
 */
#include "engine/mobile/SimulatedBannerView.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace engine {

ENGINE_REGISTER(SimulatedBannerView)

SimulatedBannerView* SimulatedBannerView::Create() {
    RectTransform* root = RectTransform::Create("SimulatedBanner");
    SceneObject* object = root->GetSceneObject();
    DontDestroyOnLoad(object);
    object->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->_uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->_referenceResolution = {1280, 720};
    scaler->_matchWidthOrHeight = 0.5f;

    RectTransform* strip = RectTransform::Create("Strip", root);
    auto* background = strip->GetSceneObject()->AddComponent<UiImage>();
    // None of the banner's graphics catch the pointer, so presses on the strip reach whatever lies
    // under it.
    background->SetRaycastTarget(false);

    RectTransform* box = RectTransform::Create("Advert", strip);
    box->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    box->SetSizeDelta({468, 60});
    auto* boxImage = box->GetSceneObject()->AddComponent<UiImage>();
    boxImage->SetColor(Color(0.95f, 0.78f, 0.25f));
    boxImage->SetRaycastTarget(false);

    RectTransform* labelRect = RectTransform::Create("Label", box);
    labelRect->Stretch();
    auto* label = labelRect->GetSceneObject()->AddComponent<Text>();
    label->SetText("Simulated banner advert");
    label->SetFontSize(24);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color(0.15f, 0.1f, 0.05f));
    label->SetRaycastTarget(false);

    auto* view = object->AddComponent<SimulatedBannerView>();
    view->_strip = strip;
    // Hidden until the first Present, as the strip has no position or height yet.
    object->SetActive(false);
    return view;
}

void SimulatedBannerView::Present(bool visible, MediationBannerPosition position, Color background) {
    float y = 0.5f; // anchor of the strip's centre, 0 bottom .. 1 top
    // Left, centre and right give the same result because the strip spans the whole width; only
    // the vertical part of the position counts.
    switch (position) {
        case MediationBannerPosition::TopLeft:
        case MediationBannerPosition::TopCenter:
        case MediationBannerPosition::TopRight: y = 1; break;
        case MediationBannerPosition::BottomLeft:
        case MediationBannerPosition::BottomCenter:
        case MediationBannerPosition::BottomRight: y = 0; break;
        default: y = 0.5f; break;
    }
    // Using `y` for pivot and anchors alike keeps the strip on screen: at 1 its top edge touches
    // the screen's top and it extends downwards, at 0 it rises from the bottom edge, at 0.5 it is
    // centred.
    _strip->SetPivot({0.5f, y});
    _strip->SetAnchors({0, y}, {1, y});
    _strip->SetAnchoredPosition({0, 0});
    _strip->SetSizeDelta({0, kStripHeight});
    // Colours only the strip; the advert box keeps its own colour, so it stays visible over a
    // fully transparent background.
    _strip->GetSceneObject()->GetComponent<UiImage>()->SetColor(background);
    GetSceneObject()->SetActive(visible);
}

// Reads back the root's own active flag, which Present sets.
bool SimulatedBannerView::IsVisible() const { return GetSceneObject()->IsActiveSelf(); }

} // namespace engine
