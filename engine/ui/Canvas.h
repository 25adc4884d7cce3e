#pragma once
// The root of a drawn UI tree. A root canvas sizes its RectTransform to the
// screen (in canvas units, see CanvasScaler) and either draws over every
// camera (ScreenSpaceOverlay, coordinates in screen pixels) or on a plane
// `_planeDistance` in front of `_worldCamera` (ScreenSpaceCamera).
//
// Canvases sort by render mode (overlay above camera space), then by
// `_sortingOrder` (higher on top). A canvas under another canvas draws as
// part of it, in hierarchy order, unless it overrides sorting; disabling a
// canvas hides everything under it, nested canvases included.
#include "engine/data/Reflect.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

template <class T> class Reflector;
class Camera;
class Graphic;
struct Ray;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public UIBehaviour {
    ENGINE_TYPE(Canvas, UIBehaviour)
public:
    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    /// The camera of a ScreenSpaceCamera canvas (none: drawn as an overlay).
    Camera* _worldCamera = nullptr;
    /// World units in front of the camera.
    float _planeDistance = 100;
    int _sortingOrder = 0;
    /// A nested canvas that sorts by its own `_sortingOrder` (popups, drop-down lists).
    bool _overrideSorting = false;
    static void Reflect(Reflector<Canvas>& r);

    CanvasRenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode) { _renderMode = mode; }
    Camera* GetWorldCamera() const { return _worldCamera; }
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool GetOverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    /// The nearest enabled canvas above this one (a disabled one between is
    /// passed over); nullptr when none is enabled.
    Canvas* GetParentCanvas() const;
    /// The topmost canvas of the tree (enabled or not; itself for a root).
    Canvas* GetRootCanvas() const;
    /// No canvas above, enabled or not: it is sized to the screen.
    bool IsRootCanvas() const { return CanvasAbove() == nullptr; }
    /// The canvas whose sorting order places this one (itself when it is a
    /// root or overrides sorting).
    Canvas* GetSortingCanvas() const;
    /// True when it is drawn: enabled on an active object, every canvas above enabled.
    bool IsVisible() const;
    /// Drawn as camera space (a ScreenSpaceCamera canvas with a camera).
    bool UsesCamera() const;

    /// Pixels per canvas unit of the root canvas (from its CanvasScaler, else 1).
    float GetScaleFactor() const;
    /// The drawable pixels the root canvas covers: x, y (bottom-left), width, height.
    Rect GetPixelRect() const;
    /// World to GL clip space for drawing this canvas tree.
    glm::mat4 GetViewProjection() const;
    /// The ray through a screen point in this canvas's world space.
    Ray ScreenPointToRay(glm::vec2 screen) const;

    /// Fits a root canvas's RectTransform and Transform to the screen (or the
    /// camera's view); the UI system does it every frame.
    void UpdateRootRect();

    /// Graphics of this sorting canvas in draw order, as of the last UI update.
    const std::vector<Graphic*>& SortedGraphics() const { return _graphics; }
    /// Sort key among sorting canvases (higher is on top).
    long long SortKey() const;

    /// Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& All();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    /// The nearest canvas above this one, enabled or not.
    Canvas* CanvasAbove() const;
    /// Of a root canvas: drawn through its camera, and the pixels it covers.
    bool RootUsesCamera() const;
    Rect RootPixelRect() const;
    std::vector<Graphic*> _graphics;
    float _appliedScale = 0;
};

} // namespace engine

ENGINE_ENUM(engine::CanvasRenderMode, ScreenSpaceOverlay, ScreenSpaceCamera)
