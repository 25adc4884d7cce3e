#pragma once
// Names and flags handed to opponents (designer data).
#include "combat/characters/CharacterCountryInfo.h"

#include "engine/data/Asset.h"
#include "engine/math/Random.h"

#include <optional>

#include <string>
#include <vector>

class CharacterCountrySettings : public engine::Asset {
    ENGINE_TYPE(CharacterCountrySettings, engine::Asset)
public:
    std::vector<std::string> _names;
    /// Flag sprites by path.
    std::vector<std::string> _availableCountries;

    /// A random flag, then a random name (in that order, so runs repeat per seed).
    /// The plates are cosmetic: they draw from a stream of their own, seeded
    /// from the game's generator at the first draw without advancing it, so
    /// naming an enemy never shifts the gameplay's seeded sequence.
    CharacterCountryInfo RandomInfo() const;
    std::string RandomCountry() const;
    std::string RandomName() const;

    static void Reflect(engine::Reflector<CharacterCountrySettings>& r);

private:
    std::string RandomOf(const std::vector<std::string>& list) const;
    mutable std::optional<engine::Random> _random;
};
