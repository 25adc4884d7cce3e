#pragma once
// Base of everything a canvas draws (images, texts). A graphic fills its
// RectTransform's rectangle with triangles in local space (PopulateMesh);
// the UI system places them in the canvas, multiplies the colour by the
// transition tint and the canvas groups' alpha, and batches them by texture.
// A raycast target catches the pointer inside its rectangle.
#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiMesh.h"

#include <memory>

namespace engine {

template <class T> class Reflector;
class Canvas;
class Texture;

class Graphic : public UIBehaviour {
    ENGINE_TYPE(Graphic, UIBehaviour)
public:
    Color _color = Color::white;
    bool _raycastTarget = true;
    static void Reflect(Reflector<Graphic>& r);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    /// Fades the tint (a colour multiplied into `_color`, white at rest) to
    /// `target` over `duration` seconds of real time; 0 sets it at once.
    /// Widget transitions use it, so designers' colours stay as set.
    void CrossFadeColor(Color target, float duration);
    Color GetTint() const { return _tint; }
    /// `_color` x tint x the alpha of the canvas groups above, as drawn.
    Color GetDrawColor() const;

    /// The canvas this graphic draws in (the nearest above it), as of the last UI update.
    Canvas* GetCanvas() const { return _canvas; }
    /// Draw order within its sorting canvas, as of the last UI update.
    int GetDepth() const { return _depth; }
    /// Whether the canvas groups above let the pointer hit it (last UI update).
    bool GroupsBlockRaycasts() const { return _groupBlocks; }

    /// Asks for PopulateMesh before the next draw.
    void SetVerticesDirty() { _verticesDirty = true; }
    /// Asks the layout above to rebuild (the preferred size changed).
    void SetLayoutDirty();

    /// The mesh in local space, rebuilt when dirty or when the rectangle or
    /// the canvas scale changed.
    const UiMesh& GetMesh();
    /// The texture drawn with (nullptr: plain colour).
    virtual std::shared_ptr<Texture> GetMainTexture() const { return nullptr; }
    /// Extra test after the rectangle test (local point in rectangle units).
    virtual bool IsRaycastLocationValid(glm::vec2 localPoint) const { return true; }

    /// Advances the tint fade by `unscaledDelta` real seconds (the UI system does it).
    void UpdateTint(float unscaledDelta);

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

protected:
    /// Fills `mesh` for the rectangle `rect` (local units); `pixelsPerUnit`
    /// is the canvas scale, for what rasterises at screen resolution (text).
    virtual void PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) = 0;
    /// Whether the built mesh is stale for reasons of its own (text atlas rebuilt).
    virtual bool MeshIsStale() const { return false; }

private:
    friend class UiSystem;
    UiMesh _mesh;
    bool _verticesDirty = true;
    Rect _builtRect{0, 0, -1, -1};
    float _builtScale = 0;
    Color _tint = Color::white;
    Color _tintFrom = Color::white;
    Color _tintTarget = Color::white;
    float _tintDuration = 0;
    float _tintElapsed = 0;
    Canvas* _canvas = nullptr;
    Canvas* _sortingCanvas = nullptr;
    int _depth = 0;
    float _groupAlpha = 1;
    bool _groupBlocks = true;
};

} // namespace engine
