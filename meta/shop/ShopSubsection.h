#pragma once
// A titled group of skins inside a shop section (designer data), and the
// widget that shows one: a title over a grid of skin buttons.
#include "economy/resources/RewardSO.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GridLayoutGroup;
class RectTransform;
class Text;
class Transform;
} // namespace engine

struct ShopSubsectionBaseInfo {
    std::string SubsectionName;
    std::vector<std::shared_ptr<RewardSO>> SubsectionSkins;
    /// Height of the subsection in layout units (a row of buttons is ~190).
    float Height = 200;

    static void Reflect(engine::Reflector<ShopSubsectionBaseInfo>& r) {
        r.Field("SubsectionName", &ShopSubsectionBaseInfo::SubsectionName)
            .Field("SubsectionSkins", &ShopSubsectionBaseInfo::SubsectionSkins)
            .Field("Height", &ShopSubsectionBaseInfo::Height);
    }
};
/// The game's subsections hold fighter skins.
using ExampleSkinSubsectionInfo = ShopSubsectionBaseInfo;

class ShopSubsectionBase : public engine::Component {
    ENGINE_TYPE(ShopSubsectionBase, engine::Component)
public:
    engine::Text* _sectionText = nullptr;
    engine::GridLayoutGroup* _gridLayout = nullptr;
    engine::Transform* _shopElementsRoot = nullptr;
    engine::RectTransform* _rootRectTransform = nullptr;

    void Initialize(const std::string& text);
    void SwitchActivity(bool isActive);
    engine::Transform* ShopElementsRoot() const;
    engine::RectTransform* RootRectTransform() const;

    static void Reflect(engine::Reflector<ShopSubsectionBase>& r);
};
