#pragma once
// One graphic under the pointer, with what orders it against the others.
#include <glm/glm.hpp>

namespace engine {

class Graphic;
class Canvas;
class SceneObject;
class GraphicRaycaster;

struct RaycastResult {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
    const GraphicRaycaster* raycaster = nullptr;
    /// The canvas that sorts the graphic against other canvases.
    Canvas* sortingCanvas = nullptr;
    /// Draw order within the sorting canvas (higher is drawn later, on top).
    int depth = 0;
    /// Where the pointer meets the graphic, world space.
    glm::vec3 worldPosition{0};
    glm::vec2 screenPosition{0};
    bool IsValid() const { return object != nullptr; }
};

} // namespace engine
