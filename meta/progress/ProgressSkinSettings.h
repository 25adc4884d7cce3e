#pragma once
// The progress skin's step and texts (designer data, "Meta/ProgressSkinSettings").
#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

#include <cstdint>
#include <string>

class ProgressSkinSettings : public engine::Asset {
    ENGINE_TYPE(ProgressSkinSettings, engine::Asset)
public:
    /// Percent added per step (a won level, an advert): 5..50.
    int32_t ProgressForAdd = 20;
    std::string ProgressTextFormat = "{0}%";
    std::string AddProgressAdPlacement = "add_skin_progress_screen";
    std::string AddSkinAdPlacement = "add_skin_screen";

    static void Reflect(engine::Reflector<ProgressSkinSettings>& r) {
        r.Field("ProgressForAdd", &ProgressSkinSettings::ProgressForAdd)
            .Field("ProgressTextFormat", &ProgressSkinSettings::ProgressTextFormat)
            .Field("AddProgressAdPlacement", &ProgressSkinSettings::AddProgressAdPlacement)
            .Field("AddSkinAdPlacement", &ProgressSkinSettings::AddSkinAdPlacement);
    }
};
