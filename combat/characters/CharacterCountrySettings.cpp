/*
 * Picks random names and flags from the designer's lists for fighters' plates, with both kinds of
 * draw sharing one lazily created generator.
 */
#include "combat/characters/CharacterCountrySettings.h"

#include "engine/data/Reflect.h"
#include "engine/math/Random.h"

ENGINE_REGISTER(CharacterCountrySettings)

void CharacterCountrySettings::Reflect(engine::Reflector<CharacterCountrySettings>& r) {
    r.Field("_names", &CharacterCountrySettings::_names).Field("_availableCountries", &CharacterCountrySettings::_availableCountries);
}

std::string CharacterCountrySettings::RandomOf(const std::vector<std::string>& list) const {
    // An empty list returns before the generator is created or advanced, so it uses up no draw.
    if (list.empty()) return {};
    // Reading the game generator's state does not advance it.
    constexpr uint64_t kPlateStream = 0x6e616d6573ULL;
    if (!_random) _random.emplace(engine::Random::Default().GetState().state, kPlateStream);
    // The upper bound must be exclusive: with 3 entries the valid indices are 0, 1 and 2.
    return list[static_cast<size_t>(_random->Range(0, static_cast<int>(list.size())))];
}

std::string CharacterCountrySettings::RandomCountry() const { return RandomOf(_availableCountries); }
std::string CharacterCountrySettings::RandomName() const { return RandomOf(_names); }

CharacterCountryInfo CharacterCountrySettings::RandomInfo() const {
    CharacterCountryInfo info;
    info.Country = RandomCountry();
    info.Name = RandomName();
    return info;
}
