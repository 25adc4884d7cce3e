#pragma once
// The banner the offline mediation SDK draws in the window: a strip across
// the screen's width in the banner's background colour with a 468x60 advert
// box, at the banner's position. It never takes the pointer, so the game's
// buttons under it keep working on the desktop.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Color.h"
#include "engine/mobile/MediationBannerPosition.h"

namespace engine {

class RectTransform;

class SimulatedBannerView : public Component {
    ENGINE_TYPE(SimulatedBannerView, Component)
public:
    /// Below the full-screen advert, above every game canvas.
    static constexpr int kSortingOrder = 29000;
    /// Canvas units of the 1280x720 reference screen.
    static constexpr float kStripHeight = 64;

    /// Builds a hidden banner as a new root object (kept across scene changes).
    static SimulatedBannerView* Create();

    void Present(bool visible, MediationBannerPosition position, Color background);
    bool IsVisible() const;
    RectTransform* Strip() const { return _strip; }

private:
    RectTransform* _strip = nullptr;
};

} // namespace engine
