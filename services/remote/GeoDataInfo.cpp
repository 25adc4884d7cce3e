/*
 * Gives the country answer a readable one-line text and maps its two JSON fields by name.
 */
#include "services/remote/GeoDataInfo.h"

std::string GeoDataInfo::ToString() const {
    return "Country: " + country + ", Success: " + (IsSuccess() ? "True" : "False");
}

void GeoDataInfo::Reflect(engine::Reflector<GeoDataInfo>& r) {
    r.Field("status", &GeoDataInfo::status).Field("country", &GeoDataInfo::country);
}
