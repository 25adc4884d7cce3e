#pragma once
#include <string>

/// A fighter's shown name and flag (path of the flag sprite; may be empty).
struct CharacterCountryInfo {
    std::string Name;
    std::string Country;
};
