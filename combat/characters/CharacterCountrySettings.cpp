#include "combat/characters/CharacterCountrySettings.h"

#include "engine/data/Reflect.h"
#include "engine/math/Random.h"

ENGINE_REGISTER(CharacterCountrySettings)

void CharacterCountrySettings::Reflect(engine::Reflector<CharacterCountrySettings>& r) {
    r.Field("_names", &CharacterCountrySettings::_names).Field("_availableCountries", &CharacterCountrySettings::_availableCountries);
}

namespace {
std::string RandomOf(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    return list[static_cast<size_t>(engine::Random::Default().Range(0, static_cast<int>(list.size())))];
}
} // namespace

std::string CharacterCountrySettings::RandomCountry() const { return RandomOf(_availableCountries); }
std::string CharacterCountrySettings::RandomName() const { return RandomOf(_names); }

CharacterCountryInfo CharacterCountrySettings::RandomInfo() const {
    CharacterCountryInfo info;
    info.Country = RandomCountry();
    info.Name = RandomName();
    return info;
}
