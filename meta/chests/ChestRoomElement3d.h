#pragma once
// A chest drawn in 3D behind its grid button: its own object (from
// `_chestTemplate`) stands `_distance` metres in front of the main camera,
// under the button, and its animator plays "Show" (one chest after another)
// and "Open" (the lid), after which the prize is shown.
#include "meta/chests/ChestRoomElementBase.h"

#include "core/pools/EffectSpawnInfo.h"

#include "engine/core/Routine.h"

#include <memory>

class SpawnedEffect;
namespace engine {
class Animator;
class SceneObject;
class Template;
} // namespace engine

class ChestRoomElement3d : public ChestRoomElementBase {
    ENGINE_TYPE(ChestRoomElement3d, ChestRoomElementBase)
public:
    static constexpr const char* ShowTrigger = "Show";
    static constexpr const char* OpenTrigger = "Open";

    /// The 3D chest; made on Create and kept with the room.
    std::shared_ptr<engine::Template> _chestTemplate;
    /// Metres in front of the camera (3..6).
    float _distance = 4;
    /// Its animator, found on the chest made from the template when not set.
    engine::Animator* _animator = nullptr;
    /// Real seconds from "Open" to the prize's look (the lid's swing, 0.4..0.8).
    float _delayToHideAnimator = 0.5f;
    EffectSpawnInfo _openEffect;
    /// Real seconds between two chests' "Show" (0.03..0.1).
    float _showDelay = 0.05f;

    void Create() override;
    void Show() override;
    void Hide() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void SetClosed() override;
    void ApplyRewarded(RewardSO* reward, const RewardTypeInfo* info) override;

    engine::SceneObject* Chest() const { return _chest; }

    static void Reflect(engine::Reflector<ChestRoomElement3d>& r);

private:
    void Place();
    void StopPending();
    engine::SceneObject* _chest = nullptr;
    std::shared_ptr<SpawnedEffect> _spawnedEffect;
    engine::RoutineHandle _pending;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
