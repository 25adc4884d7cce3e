#pragma once
// A small view of one reward: its icon by type and its text form.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <memory>

class RewardSO;
class RewardUiSettings;
namespace engine {
class SceneObject;
class Text;
class UiImage;
} // namespace engine

class RewardUIElement : public engine::Component {
    ENGINE_TYPE(RewardUIElement, engine::Component)
public:
    /// Optional.
    engine::Text* rewardText = nullptr;
    engine::UiImage* rewardImage = nullptr;
    std::shared_ptr<RewardUiSettings> uiSettings;

    void Initialize(const RewardSO* reward);
    engine::SceneObject* ImageTransform() const;

    static void Reflect(engine::Reflector<RewardUIElement>& r);
};
