#pragma once
// Hands out what many parts of the game need of the current level: its
// camera, spawn root and analytics record, plus the UI texts.
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/bootstrap/TextsSettings.h"
#include "levels/lifecycle/CurrentLevelAnalyticsInfo.h"

#include <memory>

namespace engine {
class Camera;
class Transform;
} // namespace engine
class CameraController;

class GameContainer : public SingletonBehaviour<GameContainer> {
    ENGINE_TYPE(GameContainer, SingletonBehaviour<GameContainer>)
public:
    /// The current camera of the current level's camera controller.
    virtual engine::Camera* MainCamera() const;
    virtual engine::Transform* DefaultSpawnObjectsRoot() const;
    virtual engine::Transform* GetPlayableGameCenterPoint() const { return PlayableGameCenterPoint; }
    virtual CameraController* GetCameraController() const;
    virtual CurrentLevelAnalyticsInfo GetCurrentLevelAnalyticsInfo() const;
    const TextsSettings& GetTextsSettings() const;

    std::shared_ptr<TextsSettings> _textsSettings;
    engine::Transform* PlayableGameCenterPoint = nullptr;

    static void Reflect(engine::Reflector<GameContainer>& r);
};

/// The scene's container; adds nothing to the base.
class LocalGameContainer : public GameContainer {
    ENGINE_TYPE(LocalGameContainer, GameContainer)
};
