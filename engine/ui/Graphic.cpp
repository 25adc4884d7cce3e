/*
 * Turns colour fades, size changes and layout requests into work done as late as possible. Dirty
 * flags and marks are set at once, but the mesh is refilled only when GetMesh is called. The tint
 * stays out of that check, so a fade needs no mesh rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/Reflect.h"
#include "engine/render/FieldCodecs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(Graphic)

void Graphic::Reflect(Reflector<Graphic>& r) {
    r.Field("_color", &Graphic::_color).Field("_raycastTarget", &Graphic::_raycastTarget);
}

void Graphic::CrossFadeColor(Color target, float duration) {
    if (duration <= 0) {
        _tint = _tintFrom = _tintTarget = target;
        _tintDuration = _tintElapsed = 0;
        return;
    }
    // Asking again for the target of a running fade must not restart it, or a call on each frame
    // would hold the elapsed time near zero.
    if (target == _tintTarget && _tintDuration > 0) return; // already heading there
    _tintFrom = _tint;
    _tintTarget = target;
    _tintDuration = duration;
    _tintElapsed = 0;
}

void Graphic::UpdateTint(float dt) {
    if (_tintDuration <= 0) return;
    _tintElapsed += std::max(0.0f, dt);
    // Capped at 1 so a long frame lands exactly on the target: 0.3 s into a 0.2 s fade gives 1,
    // not 1.5.
    float t = std::min(1.0f, _tintElapsed / _tintDuration);
    _tint = Color::Lerp(_tintFrom, _tintTarget, t);
    if (t >= 1) _tintDuration = 0;
}

Color Graphic::GetDrawColor() const {
    Color c = _color * _tint;
    c.a *= _groupAlpha;
    return c;
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

const UiMesh& Graphic::GetMesh() {
    RectTransform* rt = GetRectTransform();
    Rect rect = rt ? rt->GetRect() : Rect{};
    float scale = _canvas ? _canvas->GetScaleFactor() : 1.0f;
    // The scale counts too, since PopulateMesh may rasterise for it.
    if (_verticesDirty || rect != _builtRect || scale != _builtScale || MeshIsStale()) {
        _mesh.Clear();
        PopulateMesh(_mesh, rect, scale);
        _builtRect = rect;
        _builtScale = scale;
        _verticesDirty = false;
    }
    return _mesh;
}

void Graphic::OnEnable() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    SetLayoutDirty();
    _canvas = _sortingCanvas = nullptr;
}

} // namespace engine
