/*
 * Writes a fighter's name and flag into its plate, skipping a widget that is not set.
 */
#include "combat/characters/CharacterCoutryUi.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

ENGINE_REGISTER(CharacterCoutryUi)

void CharacterCoutryUi::Reflect(engine::Reflector<CharacterCoutryUi>& r) {
    r.Field("_name", &CharacterCoutryUi::_name).Field("_country", &CharacterCoutryUi::_country);
}

void CharacterCoutryUi::Initialize(const CharacterCountryInfo& info) {
    if (_name) _name->SetText(info.Name);
    if (_country) {
        _country->SetSprite(info.Country.empty() ? nullptr : engine::Sprite::Load(info.Country));
        // Set both ways, so a plate hidden by an empty flag path shows again once a later call
        // brings one.
        _country->GetSceneObject()->SetActive(!info.Country.empty());
    }
}
