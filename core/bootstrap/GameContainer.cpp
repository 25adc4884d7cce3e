/*
 * Answers questions about the current level by asking CommonLevelsManager on each call, so no
 * level object is cached here and the answers follow level changes. Only the texts and the centre
 * point are the container's own data.
 */
#include "core/bootstrap/GameContainer.h"

#include "combat/camera/CameraController.h"
#include "levels/lifecycle/CommonLevelsManager.h"

#include "engine/data/Reflect.h"
#include "engine/render/Camera.h"

ENGINE_REGISTER(GameContainer)
ENGINE_REGISTER(LocalGameContainer)

void GameContainer::Reflect(engine::Reflector<GameContainer>& r) {
    r.Field("_textsSettings", &GameContainer::_textsSettings)
        .Field("PlayableGameCenterPoint", &GameContainer::PlayableGameCenterPoint);
}

engine::Camera* GameContainer::MainCamera() const {
    CameraController* rig = GetCameraController();
    // The controller comes from a virtual getter, so overriding that getter also changes the
    // camera returned here.
    engine::Camera* camera = rig ? rig->CurrentCamera() : nullptr;
    return engine::Object::IsAlive(camera) ? camera : nullptr;
}

engine::Transform* GameContainer::DefaultSpawnObjectsRoot() const {
    return CommonLevelsManager::Instance()->SpawnObjectsRoot();
}

CameraController* GameContainer::GetCameraController() const {
    return CommonLevelsManager::Instance()->CurrentCameraController();
}

CurrentLevelAnalyticsInfo GameContainer::GetCurrentLevelAnalyticsInfo() const {
    return CommonLevelsManager::Instance()->CurrentLevelAnalytics();
}

const TextsSettings& GameContainer::GetTextsSettings() const {
    // Shared by all containers without assigned texts; being static, it keeps the returned
    // reference valid.
    static const TextsSettings defaults;
    return _textsSettings ? *_textsSettings : defaults;
}
