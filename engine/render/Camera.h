#pragma once
// A camera draws the scene from its transform, looking along its forward
// axis (+Z), with +Y up on screen. Cameras draw in order of _depth (lower
// first) into their viewport rectangle of the screen.
//
// Screen points are pixels of the drawable, origin bottom-left, with z the
// distance in front of the camera along its forward axis (world units).
// Viewport points are the same in 0..1 of the camera's rectangle.
#include "engine/core/Component.h"
#include "engine/render/FieldCodecs.h"
#include "engine/render/Ray.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

enum class CameraClearFlags {
    Skybox,     ///< the RenderSettings skybox (the background colour without one)
    SolidColor, ///< _backgroundColor
    DepthOnly,  ///< keep the colour of cameras drawn before (overlays, UI)
    Nothing,
};

class Camera : public Component {
    ENGINE_TYPE(Camera, Component)
public:
    bool _orthographic = false;
    /// Vertical field of view, degrees (60 is a usual game view; 1..179).
    float _fieldOfView = 60;
    /// Half the view's height in world units, when orthographic.
    float _orthographicSize = 5;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1};
    /// x, y, width, height in 0..1 of the screen, from the bottom-left.
    glm::vec4 _viewportRect{0, 0, 1, 1};
    float _depth = 0;
    /// Layers drawn: bit n for layer n (-1: all).
    int _cullingMask = -1;
    /// Candidate for Camera::Main() (UI and helper cameras turn it off).
    bool _isMainCamera = true;
    static void Reflect(Reflector<Camera>& r);

    /// The enabled main-camera candidate with the lowest depth (first enabled
    /// on ties), else any enabled camera; nullptr when none.
    static Camera* Main();
    /// Enabled cameras, sorted by depth (stable).
    static std::vector<Camera*> AllCameras();

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool o) { _orthographic = o; }
    float GetFieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float GetOrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float s) { _orthographicSize = s; }

    /// Viewport in drawable pixels: x, y (bottom-left), width, height.
    glm::vec4 PixelRect() const;
    float Aspect() const;
    /// World to GL eye space (looking down -Z as GL expects).
    glm::mat4 ViewMatrix() const;
    /// GL clip space, depth -1..1.
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    /// `screen.z` is the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    /// From the near plane through the pixel.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

ENGINE_ENUM(engine::CameraClearFlags, Skybox, SolidColor, DepthOnly, Nothing)
