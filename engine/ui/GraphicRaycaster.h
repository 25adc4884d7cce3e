#pragma once
// Lets the pointer hit the graphics of the canvas on the same object
// (graphics of nested canvases need their own raycaster). Disable it to make
// a screen deaf to the pointer while it stays drawn.
#include "engine/ui/UIBehaviour.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

template <class T> class Reflector;
class Canvas;
struct RaycastResult;

class GraphicRaycaster : public UIBehaviour {
    ENGINE_TYPE(GraphicRaycaster, UIBehaviour)
public:
    static void Reflect(Reflector<GraphicRaycaster>& r) {}

    /// Adds every raycast target of this canvas under `screen` (drawable pixels,
    /// origin bottom-left) to `out`, unsorted.
    void Raycast(glm::vec2 screen, std::vector<RaycastResult>& out) const;
    Canvas* GetCanvas() const;

    /// Enabled raycasters on active objects.
    static const std::vector<GraphicRaycaster*>& All();
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
