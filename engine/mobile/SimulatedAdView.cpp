/*
 * Builds a full-screen simulated advert out of UI objects and runs its countdown. Open creates the
 * object tree, fills the fields of the component and ties both buttons to it. From then on Update
 * adds frame time to the elapsed time, decides when the countdown is complete and lets Refresh
 * bring the text and the close button in line with that state. The close button and the automatic
 * close both go through Close, which hands the outcome to the owner's callback and destroys the
 * whole tree.
 */
#include "engine/mobile/SimulatedAdView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER(SimulatedAdView)

namespace {
// With both anchors on one point, `size` is the box's own size; with anchors spread apart it is
// added to the area they span, so zero means an exact fit.
RectTransform* Box(RectTransform* parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                   glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetPivot(pivot);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

Text* Label(RectTransform* parent, const char* name, const std::string& text, int size, glm::vec2 position,
            glm::vec2 boxSize, Color color = Color::white) {
    RectTransform* rt = Box(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, boxSize);
    Text* label = rt->GetSceneObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(color);
    // Text lies over the card and the close button, so it must not catch the press meant for the
    // button beneath it.
    label->SetRaycastTarget(false);
    return label;
}

std::string Title(MediationAdFormat format) {
    return format == MediationAdFormat::Rewarded ? "Rewarded video" : "Interstitial advert";
}
} // namespace

SimulatedAdView* SimulatedAdView::Open(MediationAdFormat format, const std::string& placement, float seconds,
                                       bool autoClose, Callbacks callbacks) {
    RectTransform* root = RectTransform::Create("SimulatedAdvert");
    SceneObject* object = root->GetSceneObject();
    DontDestroyOnLoad(object);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->_uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->_referenceResolution = {1280, 720};
    scaler->_matchWidthOrHeight = 0.5f;
    object->AddComponent<GraphicRaycaster>();

    // Anchored to opposite corners with no extra size, the backdrop covers the canvas at any
    // resolution.
    RectTransform* backdrop = Box(root, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    backdrop->GetSceneObject()->AddComponent<UiImage>()->SetColor(Color(0.04f, 0.04f, 0.07f, 0.94f));

    const Color cardColor = format == MediationAdFormat::Rewarded ? Color(0.07f, 0.42f, 0.35f) : Color(0.23f, 0.17f, 0.50f);
    RectTransform* card = Box(root, "Advert", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 400});
    auto* cardImage = card->GetSceneObject()->AddComponent<UiImage>();
    cardImage->SetColor(cardColor);
    auto* advertButton = card->GetSceneObject()->AddComponent<Button>();
    advertButton->SetTargetGraphic(cardImage);

    Label(card, "Title", "Simulated advert", 44, {0, 120}, {680, 60});
    Label(card, "Format", Title(format), 30, {0, 50}, {680, 44}, Color(1, 1, 1, 0.85f));
    Label(card, "Placement", placement.empty() ? std::string("(no placement)") : "placement: " + placement, 22, {0, 0},
          {680, 36}, Color(1, 1, 1, 0.7f));
    Text* countdown = Label(card, "Countdown", "", 30, {0, -110}, {680, 44}, Color(1.0f, 0.86f, 0.45f));

    // Anchor and pivot are both the top-right corner, so the offset is a margin: the button spans
    // 24 to 144 units from the right edge and 24 to 88 from the top.
    RectTransform* close = Box(root, "CloseButton", {1, 1}, {1, 1}, {-24, -24}, {120, 64}, {1, 1});
    auto* closeImage = close->GetSceneObject()->AddComponent<UiImage>();
    closeImage->SetColor(Color(0.9f, 0.9f, 0.92f));
    auto* closeButton = close->GetSceneObject()->AddComponent<Button>();
    closeButton->SetTargetGraphic(closeImage);
    Text* closeLabel = Label(close, "Label", "Close", 26, {0, 0}, {120, 64}, Color(0.1f, 0.1f, 0.12f));

    auto* view = object->AddComponent<SimulatedAdView>();
    view->_format = format;
    view->_seconds = std::max(0.0f, seconds);
    view->_autoClose = autoClose;
    view->_callbacks = std::move(callbacks);
    view->_closeButton = closeButton;
    view->_closeLabel = closeLabel;
    view->_advertButton = advertButton;
    view->_countdown = countdown;
    // The raw pointer is enough here because the buttons belong to the view's own object tree and
    // go away with it.
    closeButton->onClick.AddListener([view] { view->Close(); });
    advertButton->onClick.AddListener([view] { view->ClickAdvert(); });
    // A zero or negative countdown is complete at once, so the first Refresh already offers the
    // close button. An automatic close still waits for the first Update, so onClosed does not run
    // inside Open.
    view->_completed = view->_seconds <= 0;
    view->Refresh();
    return view;
}

float SimulatedAdView::RemainingSeconds() const { return std::max(0.0f, _seconds - _elapsed); }

void SimulatedAdView::Update() {
    if (_closed) return;
    // Unscaled time keeps the countdown going while the game's time scale is zero.
    _elapsed += Time::UnscaledDeltaTime();
    if (!_completed && _elapsed >= _seconds) _completed = true;
    Refresh();
    // Comes after the completion check, since Close refuses an interstitial that has not completed
    // and reports the flag as it stands.
    if (_completed && _autoClose) Close();
}

void SimulatedAdView::Refresh() {
    // Rounds up, so 2.1 s left reads "3 s" and the text does not reach "0 s" before the completed
    // message replaces it.
    const int remaining = static_cast<int>(std::ceil(RemainingSeconds()));
    const bool rewarded = _format == MediationAdFormat::Rewarded;
    if (_completed)
        _countdown->SetText(rewarded ? "Reward earned: close to collect" : "You can close the advert");
    else
        _countdown->SetText((rewarded ? "Reward in " : "Close in ") + std::to_string(remaining) + " s");
    // An interstitial's button stays hidden until completion; a rewarded advert shows it from the
    // start, labelled "Skip".
    _closeButton->GetSceneObject()->SetActive(CanClose());
    _closeLabel->SetText(rewarded && !_completed ? "Skip" : "Close");
}

// The closed flag is set and the callback moved to a local before anything else runs, so a
// callback that calls Close again returns at the guard and the outcome is reported once. A
// rewarded advert of 5 s closed after 2 s reports false; closed after 5 s or later, it reports
// true.
void SimulatedAdView::Close() {
    if (_closed || !CanClose()) return;
    _closed = true;
    auto onClosed = std::move(_callbacks.onClosed);
    _callbacks = {};
    Destroy(GetSceneObject());
    if (onClosed) onClosed(_completed);
}

void SimulatedAdView::ClickAdvert() {
    // A click neither closes the advert nor touches the countdown, and each further press reports
    // again until the view closes.
    if (!_closed && _callbacks.onClicked) _callbacks.onClicked();
}

} // namespace engine
