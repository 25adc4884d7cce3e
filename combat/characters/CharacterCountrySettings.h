#pragma once
// Names and flags handed to opponents (designer data).
#include "combat/characters/CharacterCountryInfo.h"

#include "engine/data/Asset.h"

#include <string>
#include <vector>

class CharacterCountrySettings : public engine::Asset {
    ENGINE_TYPE(CharacterCountrySettings, engine::Asset)
public:
    std::vector<std::string> _names;
    /// Flag sprites by path.
    std::vector<std::string> _availableCountries;

    /// A random flag, then a random name (in that order, so runs repeat per seed).
    CharacterCountryInfo RandomInfo() const;
    std::string RandomCountry() const;
    std::string RandomName() const;

    static void Reflect(engine::Reflector<CharacterCountrySettings>& r);
};
