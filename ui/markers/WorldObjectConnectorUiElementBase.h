#pragma once
// A marker that follows a world target on the screen. Every frame its moving
// part eases towards the target's screen point (`_positionLerpFactor` per
// frame, 1 = at once). A target off screen (or behind the camera) may keep
// its marker clamped inside a border with an arrow turned towards it; a
// marker of an on-screen target nearer than `_distanceToHideTarget` is
// hidden. The game camera is the current level's; the UI camera is the
// screens manager's, and without one (overlay canvases) UI world space is
// screen pixels.
#include "core/bootstrap/GameContainer.h"
#include "core/utils/SceneObjectsSwitcher.h"
#include "ui/markers/WorldObjectMarkerPlacement.h"
#include "ui/screens/ScreensManager.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

template <class TTarget>
class WorldObjectConnectorUiElementBase : public engine::Component {
public:
    /// The part of the marker that moves.
    engine::SceneObject* _targetPoint = nullptr;
    /// Share of the way to the target covered each frame (0..1; 0.3 feels smooth at 60 fps).
    float _positionLerpFactor = 1;
    bool _canBeOffscreen = false;
    /// Pixels kept free along the screen's edges for clamped markers.
    float _borderSize = 40;
    /// Turned towards an off-screen target.
    engine::SceneObject* _arrowPoint = nullptr;
    SceneObjectsSwitcher _offscreenSwicher;
    /// Metres in front of the camera below which an on-screen marker hides.
    float _distanceToHideTarget = 0;
    SceneObjectsSwitcher _activitySwitcher;
    /// Found at Initialize (never designer data), and held weakly: the game
    /// camera goes away with its level while the marker stays.
    engine::ObjectRef<engine::Camera> _currentCamera;
    engine::ObjectRef<engine::Camera> _uiCamera;

    TTarget* Target() const { return _target; }
    bool IsOffscreen() const { return _isOffscreen; }
    void SetIsOffscreen(bool value) {
        if (value == _isOffscreen) return;
        _isOffscreen = value;
        _offscreenSwicher.SwitchActivity(value);
        if (!value && engine::Object::IsAlive(_arrowPoint)) _arrowPoint->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    }

    virtual void Initialize(TTarget* target) {
        if (_canBeOffscreen) {
            // Through true so the off-screen objects start switched off.
            SetIsOffscreen(true);
            SetIsOffscreen(false);
        }
        _target = target;
        _targetObject = nullptr;
        _targetObjectId = 0;
        if (auto* object = dynamic_cast<engine::Object*>(target)) {
            _targetObject = object;
            _targetObjectId = object->GetInstanceID();
        }
        _currentCamera = GameCamera();
        _uiCamera = ScreensManager::Instance()->GuiCamera();
        Place(1);
    }
    virtual void Dispose() {}

    void Update() override { Place(_positionLerpFactor); }

    /// The target exists (a destroyed component target no longer counts).
    bool HasTarget() const {
        if (!_target) return false;
        if (!_targetObject) return true;
        return engine::Object::FindByInstanceID(_targetObjectId) == _targetObject && !_targetObject->IsDestroyed();
    }

    /// Moves the marker `factor` of the way to where its target is drawn.
    void Place(float factor) {
        if (!HasTarget()) {
            _activitySwitcher.SwitchActivity(false);
            return;
        }
        engine::Camera* camera = _currentCamera.Get();
        if (!camera || !camera->IsActiveAndEnabled()) _currentCamera = camera = GameCamera();
        if (!camera) return;
        glm::vec3 screen = camera->WorldToScreenPoint(_target->WorldObjectPosition());
        WorldObjectMarkerPlacement placement =
            WorldObjectMarkerPlacement::Compute(screen, engine::Screen::Size(), _borderSize, _canBeOffscreen);
        SetIsOffscreen(placement.IsOffscreen);
        if (placement.IsOffscreen && engine::Object::IsAlive(_arrowPoint))
            _arrowPoint->GetTransform()->SetLocalEulerAngles({0, 0, placement.ArrowAngle});
        glm::vec3 p = UiWorldPoint(placement.MarkerPoint);
        _activitySwitcher.SwitchActivity(p.z > _distanceToHideTarget || _isOffscreen);
        if (engine::Object::IsAlive(_targetPoint)) MoveTargetPoint(p, factor);
    }

    template <class D> static void ReflectFields(engine::Reflector<D>& r) {
        using B = WorldObjectConnectorUiElementBase;
        r.Field("_targetPoint", &B::_targetPoint)
            .Field("_positionLerpFactor", &B::_positionLerpFactor)
            .Field("_canBeOffscreen", &B::_canBeOffscreen)
            .Field("_borderSize", &B::_borderSize)
            .Field("_arrowPoint", &B::_arrowPoint)
            .Field("_offscreenSwicher", &B::_offscreenSwicher)
            .Field("_distanceToHideTarget", &B::_distanceToHideTarget)
            .Field("_activitySwitcher", &B::_activitySwitcher);
    }

protected:
    static engine::Camera* GameCamera() {
        if (engine::Camera* camera = GameContainer::Instance()->MainCamera(); engine::Object::IsAlive(camera)) return camera;
        return engine::Camera::Main();
    }

    glm::vec3 UiWorldPoint(glm::vec3 screen) const {
        if (engine::Camera* ui = _uiCamera.Get()) {
            glm::vec3 world = ui->ScreenToWorldPoint(screen);
            // The depth test below reads the distance in front of the UI camera.
            world.z = screen.z;
            return world;
        }
        return screen;
    }

    void MoveTargetPoint(glm::vec3 p, float factor) {
        engine::Transform* t = _targetPoint->GetTransform();
        glm::vec3 from = t->GetPosition();
        glm::vec3 world = glm::mix(from, p, glm::clamp(factor, 0.0f, 1.0f));
        engine::Transform* parent = t->GetParent();
        glm::vec3 local = parent ? parent->InverseTransformPoint(world) : world;
        if (auto* rect = _targetPoint->GetComponent<engine::RectTransform>()) {
            // The rectangle owns x and y of the local position: move its anchored position by the difference.
            glm::vec3 current = t->GetLocalPosition();
            rect->SetAnchoredPosition(rect->GetAnchoredPosition() + glm::vec2(local.x - current.x, local.y - current.y));
        }
        t->SetLocalPosition({local.x, local.y, 0});
    }

    TTarget* _target = nullptr;
    bool _isOffscreen = false;

private:
    engine::Object* _targetObject = nullptr;
    int _targetObjectId = 0;
};
