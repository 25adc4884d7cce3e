#pragma once
// The answer of the country lookup: {"status": "success", "country": "DE"}.
#include "engine/data/Reflect.h"

#include <string>

struct GeoDataInfo {
    static constexpr const char* SuccessResult = "success";

    std::string status;
    /// Country code as the lookup service reports it ("DE", "us", ...).
    std::string country;

    bool IsSuccess() const { return status == SuccessResult; }
    /// "Country: DE, Success: True".
    std::string ToString() const;

    static void Reflect(engine::Reflector<GeoDataInfo>& r);
};
