#pragma once
// The name and flag plate above a fighter.
#include "combat/characters/CharacterCountryInfo.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

namespace engine {
class Text;
class UiImage;
}

class CharacterCoutryUi : public engine::Component {
    ENGINE_TYPE(CharacterCoutryUi, engine::Component)
public:
    engine::Text* _name = nullptr;
    engine::UiImage* _country = nullptr;

    /// Fills the widgets that are set; the flag shows only when info has one.
    void Initialize(const CharacterCountryInfo& info);

    static void Reflect(engine::Reflector<CharacterCoutryUi>& r);
};
