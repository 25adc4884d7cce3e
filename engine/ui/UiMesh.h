#pragma once
// Triangles of one graphic in its local rectangle space: positions in canvas
// units, texture coordinates, and a colour multiplied into the graphic's.
#include "engine/math/Color.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct UiMeshVertex {
    glm::vec2 position{0};
    glm::vec2 uv{0};
    Color color = Color::white;
};

struct UiMesh {
    std::vector<UiMeshVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, Color color = Color::white) {
        vertices.push_back({position, uv, color});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// A rectangle `rect` showing `uv` (both lower-left origin).
    void AddQuad(const Rect& rect, const Rect& uv, Color color = Color::white) {
        uint32_t i = AddVertex({rect.XMin(), rect.YMin()}, {uv.XMin(), uv.YMin()}, color);
        AddVertex({rect.XMin(), rect.YMax()}, {uv.XMin(), uv.YMax()}, color);
        AddVertex({rect.XMax(), rect.YMax()}, {uv.XMax(), uv.YMax()}, color);
        AddVertex({rect.XMax(), rect.YMin()}, {uv.XMax(), uv.YMin()}, color);
        AddTriangle(i, i + 1, i + 2);
        AddTriangle(i + 2, i + 3, i);
    }
};

} // namespace engine
