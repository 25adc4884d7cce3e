#pragma once
// What a card shows that never changes, copied from its config.
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

struct IdleCardStaticData {
    std::string type;
    std::shared_ptr<engine::Sprite> background;
    std::shared_ptr<engine::Sprite> disabledBackground;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> disabledIcon;
    std::string headerText;
};
