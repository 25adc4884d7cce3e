/*
 * Finds a canvas's place in the hierarchy, fits a root canvas to the screen or its camera's view,
 * and supplies the projection, rays and sort key. Questions about camera, pixels and scale climb
 * to the root first, because only the root's settings count there. UpdateRootRect stores the scale
 * it applied and GetScaleFactor prefers that value, so both agree until the next fit.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER(Canvas)

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}
} // namespace

void Canvas::Reflect(Reflector<Canvas>& r) {
    r.Field("_renderMode", &Canvas::_renderMode)
        .Field("_worldCamera", &Canvas::_worldCamera)
        .Field("_planeDistance", &Canvas::_planeDistance)
        .Field("_sortingOrder", &Canvas::_sortingOrder)
        .Field("_overrideSorting", &Canvas::_overrideSorting);
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::OnEnable() {
    Registry().push_back(this);
    UiSystem::EnsureAttached();
}

void Canvas::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // The list holds raw pointers, so it is not kept while the canvas is disabled.
    _graphics.clear();
}

Canvas* Canvas::CanvasAbove() const {
    // Starts at the parent, so a canvas does not find itself.
    for (Transform* t = GetTransform()->GetParent(); t; t = t->GetParent())
        if (auto* c = t->GetSceneObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

Canvas* Canvas::GetParentCanvas() const {
    for (Canvas* c = CanvasAbove(); c; c = c->CanvasAbove())
        if (c->IsEnabled()) return c;
    return nullptr;
}

Canvas* Canvas::GetRootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->CanvasAbove()) c = p;
    return const_cast<Canvas*>(c);
}

Canvas* Canvas::GetSortingCanvas() const {
    const Canvas* c = this;
    while (!c->_overrideSorting) {
        Canvas* p = c->CanvasAbove();
        if (!p) break;
        c = p;
    }
    return const_cast<Canvas*>(c);
}

bool Canvas::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    for (Canvas* p = CanvasAbove(); p; p = p->CanvasAbove())
        if (!p->IsEnabled()) return false;
    return true;
}

bool Canvas::RootUsesCamera() const {
    // Once the camera is destroyed the canvas falls back to overlay behaviour: the full screen and
    // the pixel projection.
    return _renderMode == CanvasRenderMode::ScreenSpaceCamera && Object::IsAlive(_worldCamera);
}

Rect Canvas::RootPixelRect() const {
    if (RootUsesCamera()) {
        glm::vec4 r = _worldCamera->PixelRect();
        return {r.x, r.y, r.z, r.w};
    }
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

bool Canvas::UsesCamera() const { return GetRootCanvas()->RootUsesCamera(); }

Rect Canvas::GetPixelRect() const { return GetRootCanvas()->RootPixelRect(); }

float Canvas::GetScaleFactor() const {
    const Canvas* root = GetRootCanvas();
    // Zero until the first UpdateRootRect, when the scaler is asked directly. Afterwards a scaler
    // change shows only after the next fit.
    if (root->_appliedScale > 0) return root->_appliedScale;
    auto* scaler = root->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->IsEnabled()) return 1;
    return scaler->ComputeScaleFactor(root->RootPixelRect().Size());
}

glm::mat4 Canvas::GetViewProjection() const {
    const Canvas* root = GetRootCanvas();
    if (root->RootUsesCamera()) return root->_worldCamera->ProjectionMatrix() * root->_worldCamera->ViewMatrix();
    Rect px = root->RootPixelRect();
    // One world unit is one pixel here, which matches the scale and position UpdateRootRect gives
    // an overlay root.
    return glm::ortho(px.XMin(), px.XMax(), px.YMin(), px.YMax(), -10000.0f, 10000.0f);
}

Ray Canvas::ScreenPointToRay(glm::vec2 screen) const {
    const Canvas* root = GetRootCanvas();
    if (root->RootUsesCamera()) return root->_worldCamera->ScreenPointToRay(screen);
    Ray ray;
    // Starts far behind the canvas plane at z = 0 and runs along +z, crossing it at the given
    // pixel.
    ray.origin = {screen.x, screen.y, -10000.0f};
    ray.direction = {0, 0, 1};
    return ray;
}

long long Canvas::SortKey() const {
    long long mode = GetRootCanvas()->RootUsesCamera() ? 0 : 1;
    // The shifted order lies between 0 and 2^32 - 1, below the mode's step of 2^33. An overlay
    // canvas with the lowest order therefore still beats a camera canvas with the highest.
    return (mode << 33) + (static_cast<long long>(_sortingOrder) + (1ll << 31));
}

void Canvas::UpdateRootRect() {
    if (!IsRootCanvas()) return;
    RectTransform* rt = GetRectTransform();
    auto* scaler = GetComponent<CanvasScaler>();
    Rect px = RootPixelRect();
    float scale = (scaler && scaler->IsEnabled()) ? scaler->ComputeScaleFactor(px.Size()) : 1.0f;
    // Written this way to catch NaN as well as zero and negatives, since the size is divided by
    // scale below.
    if (!(scale > 0)) scale = 1;
    _appliedScale = scale;
    Transform* t = GetTransform();
    glm::vec3 position;
    glm::quat rotation(1, 0, 0, 0);
    float worldScale = scale;
    if (RootUsesCamera()) {
        Transform* cam = _worldCamera->GetTransform();
        position = cam->GetPosition() + cam->Forward() * _planeDistance;
        rotation = cam->GetRotation();
        // Height of the view at the plane. With distance 100 and a 60 degree field of view it is
        // about 115.5 world units; over 1080 pixels at scale 1, a canvas unit is about 0.107 world
        // units.
        float viewHeight = _worldCamera->IsOrthographic()
                               ? 2 * _worldCamera->GetOrthographicSize()
                               : 2 * _planeDistance * std::tan(glm::radians(_worldCamera->GetFieldOfView()) * 0.5f);
        worldScale = scale * viewHeight / std::max(1.0f, px.height);
    } else {
        position = glm::vec3(px.Center(), 0);
    }
    // Unchanged values are not written, so a settled canvas leaves its Transform alone.
    if (t->GetPosition() != position) t->SetPosition(position);
    if (t->GetRotation() != rotation) t->SetRotation(rotation);
    glm::vec3 parentScale = t->GetParent() ? t->GetParent()->GetLossyScale() : glm::vec3(1);
    // Cancels the parent's scale: under a parent scaled by 2, a wanted world scale of 1 needs a
    // local 0.5.
    glm::vec3 local = glm::vec3(worldScale) / parentScale;
    if (t->GetLocalScale() != local) t->SetLocalScale(local);
    if (rt) {
        rt->_anchorMin = rt->_anchorMax = {0.5f, 0.5f};
        rt->_anchoredPosition = {0, 0};
        rt->_pivot = {0.5f, 0.5f};
        // 1080x1920 pixels at scale 2 become 540x960 canvas units, which the Transform's scale
        // brings back to full size.
        rt->_sizeDelta = px.Size() / scale;
        rt->Recalculate();
    }
}

} // namespace engine
