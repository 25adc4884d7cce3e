/*
 * Collects overlay quads in one shared list, in submission order. Reading them through Quads
 * leaves them in place, so Clear has to follow or they are there again next time; a runtime reset
 * also empties the list.
 */
#include "engine/render/OverlayDraw.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {
std::vector<OverlayQuad>& Q() {
    static std::vector<OverlayQuad> q;
    return q;
}
const bool g_reset = [] {
    Runtime::AddResetListener([] { Q().clear(); });
    return true;
}();
} // namespace

void OverlayDraw::Quad(const OverlayQuad& quad) { Q().push_back(quad); }
void OverlayDraw::Quad(const glm::vec4& rect, Color color, std::shared_ptr<Texture> texture) {
    Q().push_back({rect, std::move(texture), color, {0, 0, 1, 1}});
}
const std::vector<OverlayQuad>& OverlayDraw::Quads() { return Q(); }
void OverlayDraw::Clear() { Q().clear(); }

} // namespace engine
