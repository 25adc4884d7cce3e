#pragma once
// Textured quads in screen pixels drawn over every camera, in submission
// order, for the next drawn frame: the base the UI draws with, and quick
// overlays (fades, debug text backgrounds).
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

struct OverlayQuad {
    /// x, y (bottom-left corner), width, height in drawable pixels.
    glm::vec4 rect{0, 0, 100, 100};
    std::shared_ptr<Texture> texture; ///< nullptr: plain colour
    Color color = Color::white;
    /// u, v, width, height of the texture's part to show.
    glm::vec4 uvRect{0, 0, 1, 1};
};

class OverlayDraw {
public:
    static void Quad(const OverlayQuad& quad);
    static void Quad(const glm::vec4& rect, Color color, std::shared_ptr<Texture> texture = nullptr);
    static const std::vector<OverlayQuad>& Quads();
    static void Clear();
};

} // namespace engine
