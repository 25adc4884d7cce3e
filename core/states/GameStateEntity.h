/*
 * Shows or hides an object as the global state changes. Initialize subscribes to GameStateManager
 * and starts hidden; after that each announced state leads to TryShow or TryHide, which call the
 * virtual Show and Hide just on a real change. Show remembers the camera's target so that Hide can
 * give it back, which makes the pairing of the two calls important.
 */
#pragma once
// A singleton scene object bound to one game state: shown (its object
// activated, the camera pointed at it) while that state is current.
#include "combat/camera/CameraController.h"
#include "core/bootstrap/GameContainer.h"
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/states/GameStateManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <string>

template <class T>
class GameStateEntity : public SingletonBehaviour<T> {
public:
    engine::SceneObject* _stateObject = nullptr;
    GameState _gameState = GameState::None;
    engine::Transform* _cameraPoint = nullptr;
    std::string _cameraType;

    void Initialize() override {
        SingletonBehaviour<T>::Initialize();
        _subscription = GameStateManager::Instance()->OnGameStateChanged.AddListener([this](GameState state) {
            if (state == _gameState) TryShow();
            else TryHide();
        });
        // Goes past Hide on purpose of the camera: no earlier target has been saved yet. The
        // entity stays hidden until the next announced change, even if its state is already
        // current.
        SwitchActivity(false, true);
    }
    // A second Show in a row would save this entity's own camera point as the previous target, and
    // Hide could not restore the real one.
    void TryShow() {
        if (!_isActive) Show();
    }
    void TryHide() {
        if (_isActive) Hide();
    }
    virtual void Show() {
        SwitchActivity(true, false);
        CameraController* camera = GameContainer::Instance()->GetCameraController();
        // Without a camera the object is still shown; just the camera steps are skipped.
        if (!camera) return;
        if (!_cameraType.empty() && _cameraType != camera->CurrentType()) camera->SwitchCamera(_cameraType);
        if (_cameraPoint) {
            _prevCameraPoint = camera->Target();
            camera->SetTarget(_cameraPoint);
        }
    }
    virtual void Hide() {
        SwitchActivity(false, false);
        CameraController* camera = GameContainer::Instance()->GetCameraController();
        // Restores the target but not the camera type.
        if (camera && _cameraPoint) camera->SetTarget(_prevCameraPoint);
    }
    // An override must call this one, since TryShow and TryHide rely on the flag. isInitialize is
    // true just for the first call from Initialize, so an override can tell it from a real hide.
    virtual void SwitchActivity(bool isActive, bool isInitialize) {
        _isActive = isActive;
        if (_stateObject) _stateObject->SetActive(isActive);
    }
    bool IsActive() const { return _isActive; }

    /// Data fields of the base, for subclasses' Reflect: T::Reflect calls it.
    template <class R> static void ReflectEntity(R& r) {
        r.Field("_stateObject", &GameStateEntity::_stateObject)
            .Field("_gameState", &GameStateEntity::_gameState)
            .Field("_cameraPoint", &GameStateEntity::_cameraPoint)
            .Field("_cameraType", &GameStateEntity::_cameraType);
    }

protected:
    bool _isActive = false;
    engine::Transform* _prevCameraPoint = nullptr;
    engine::Signal<GameState>::Token _subscription = 0;
};
