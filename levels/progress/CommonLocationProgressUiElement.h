#pragma once
// One level's marker in the location progress strip: coloured and
// decorated by whether the level is done, current or still ahead, with a
// picture for special level types (a skull for a boss).
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

class CommonLevelInfo;
namespace engine {
class Animator;
class SceneObject;
class Sprite;
class UiImage;
} // namespace engine

class CommonLocationProgressUiElement : public engine::Component {
    ENGINE_TYPE(CommonLocationProgressUiElement, engine::Component)
public:
    enum class ProgressType { Current = 0, Completed = 1, Disabled = 2 };

    /// The look of one level type.
    struct ElementLevelInfo {
        std::string LevelType;
        std::shared_ptr<engine::Sprite> LevelImageSprite;
        /// Canvas units added to the marker's height.
        float AdditionalHeight = 0;
        static void Reflect(engine::Reflector<ElementLevelInfo>& r);
    };

    /// The look of one progress state.
    struct ElementProgressInfo {
        ::CommonLocationProgressUiElement::ProgressType ProgressType = ::CommonLocationProgressUiElement::ProgressType::Disabled;
        engine::Color ImageColor{1, 1, 1, 1};
        std::vector<engine::SceneObject*> EnabledObjects;
        /// Canvas units added to the marker's height.
        float AdditionalHeight = 0;
        /// The marker's anchored vertical position, canvas units.
        float AncoredHeightOffset = 0;
        static void Reflect(engine::Reflector<ElementProgressInfo>& r);
    };

    engine::SceneObject* _rootObject = nullptr;
    std::vector<ElementLevelInfo> _elementLevelInfos;
    std::vector<ElementProgressInfo> _elementProgressInfos;
    engine::SceneObject* _levelImageRoot = nullptr;
    engine::UiImage* _levelImage = nullptr;
    /// The marker itself: coloured, placed and sized by the looks.
    engine::UiImage* _mainImage = nullptr;
    /// Runs only on the current level's marker.
    engine::Animator* _mainImageAnimator = nullptr;

    /// Looks the marker up for level entry `index` of the current location.
    void Initialize(const CommonLevelInfo& levelInfo, int index);
    /// Current at the stored level index of the location, Completed before it, Disabled after.
    static ProgressType CurrentProgressType(int index);

    engine::SceneObject* RootObject() const;

    static void Reflect(engine::Reflector<CommonLocationProgressUiElement>& r);
};

ENGINE_ENUM(CommonLocationProgressUiElement::ProgressType, Current, Completed, Disabled)
