#pragma once
// What the UI draws in one frame: vertices in each canvas's world space
// (screen pixels for overlay canvases) and batches that share a texture and
// a view. Built headless too, so tests and benchmarks see what would be drawn.
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;
class Graphic;

struct UiVertex {
    glm::vec3 position{0};
    glm::vec2 uv{0};
    uint8_t color[4] = {255, 255, 255, 255};
};

struct UiDrawBatch {
    std::shared_ptr<Texture> texture; ///< never null (plain colour: a white texel)
    glm::mat4 viewProjection{1};
    Rect viewport;                    ///< drawable pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Off for large fully opaque plain colours: the same pixels without
    /// reading the frame buffer back (a software rasterizer's dearest step).
    bool blend = true;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawBatch> batches;
    /// Graphics in draw order, bottom first (those that drew triangles).
    std::vector<const Graphic*> graphics;
    /// Screen pixels the batches cover (overlaps counted each time, clipped
    /// to each canvas's viewport): a menu at 1280x720 blends ~1-2 M.
    double blendedPixels = 0;
    double opaquePixels = 0;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        graphics.clear();
        blendedPixels = opaquePixels = 0;
    }
    size_t TriangleCount() const { return indices.size() / 3; }
};

} // namespace engine
