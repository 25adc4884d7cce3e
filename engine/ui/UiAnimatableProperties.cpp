// The UI values animation clips may drive (screen fades, bars filling,
// panels sliding in). localScale comes with the Transform's own properties.
#include "engine/animation/AnimatableProperties.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

glm::vec4 ToVec(const Color& c) { return c.ToVec4(); }

// The constructor does the registering, so the global below runs it during static initialisation
// and a temporary can run it again.
struct UiProperties {
    UiProperties() {
        AnimatableProperties::Register<CanvasGroup>(
            "alpha", [](const CanvasGroup& g) { return g.GetAlpha(); }, [](CanvasGroup& g, float v) { g.SetAlpha(v); });
        AnimatableProperties::RegisterGroup<UiImage>(
            "color", "rgba", [](const UiImage& i) { return ToVec(i.GetColor()); },
            [](UiImage& i, const glm::vec4& v) { i.SetColor(Color(v)); });
        // SetFillAmount clamps to 0..1 and marks the mesh for rebuilding, so a curve that
        // overshoots to 1.2 just shows a full bar.
        AnimatableProperties::Register<UiImage>(
            "fillAmount", [](const UiImage& i) { return i.GetFillAmount(); }, [](UiImage& i, float v) { i.SetFillAmount(v); });
        AnimatableProperties::RegisterGroup<Text>(
            "color", "rgba", [](const Text& t) { return ToVec(t.GetColor()); }, [](Text& t, const glm::vec4& v) { t.SetColor(Color(v)); });
        // Groups pass their values in a vec4 whatever their size: the getter pads z and w with
        // zeros and the setter drops them.
        AnimatableProperties::RegisterGroup<RectTransform>(
            "anchoredPosition", "xy", [](const RectTransform& r) { return glm::vec4(r.GetAnchoredPosition(), 0, 0); },
            [](RectTransform& r, const glm::vec4& v) { r.SetAnchoredPosition(glm::vec2(v)); });
        AnimatableProperties::RegisterGroup<RectTransform>(
            "sizeDelta", "xy", [](const RectTransform& r) { return glm::vec4(r.GetSizeDelta(), 0, 0); },
            [](RectTransform& r, const glm::vec4& v) { r.SetSizeDelta(glm::vec2(v)); });
    }
} g_uiProperties;

} // namespace

// Constructing the temporary is the whole work; it holds no state, and its end unregisters
// nothing.
void RegisterUiAnimatableProperties() { UiProperties again; }

} // namespace engine
