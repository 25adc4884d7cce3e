/*
 * Copies the safe area's normalised edges into the anchors of the object's rectangle. A fitter
 * joins a shared list when enabled and applies itself at that moment; ApplyAll() later walks the
 * list to follow changes. An axis that isn't fitted keeps the anchors it already has.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/data/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(SafeAreaFitter)

namespace {
std::vector<SafeAreaFitter*>& Registry() {
    static std::vector<SafeAreaFitter*> all;
    return all;
}
} // namespace

void SafeAreaFitter::Reflect(Reflector<SafeAreaFitter>& r) {
    r.Field("_fitHorizontal", &SafeAreaFitter::_fitHorizontal).Field("_fitVertical", &SafeAreaFitter::_fitVertical);
}

void SafeAreaFitter::OnEnable() {
    Registry().push_back(this);
    Apply();
}

void SafeAreaFitter::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void SafeAreaFitter::Apply() {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    glm::vec2 min, max;
    SafeArea::GetAnchors(min, max);
    glm::vec2 amin = rt->GetAnchorMin(), amax = rt->GetAnchorMax();
    if (_fitHorizontal) {
        amin.x = min.x;
        amax.x = max.x;
    }
    if (_fitVertical) {
        amin.y = min.y;
        amax.y = max.y;
    }
    rt->SetAnchors(amin, amax);
}

void SafeAreaFitter::ApplyAll() {
    // A copy, so a fitter that joins or leaves the registry during the loop can't invalidate the
    // iteration.
    std::vector<SafeAreaFitter*> all = Registry();
    for (SafeAreaFitter* f : all)
        if (!f->IsDestroyed()) f->Apply();
}

} // namespace engine
