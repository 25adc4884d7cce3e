#pragma once
// Templates, settings assets and scenes on any text: read, built in a fresh
// scene and torn down again without a crash, whatever the fields hold. The
// remote settings document: read into a record or refused.
#include "targets/FuzzDataRoot.h"
#include "targets/FuzzProbe.h"

#include "services/remote/RemoteUtils.h"

#include "engine/core/Runtime.h"
#include "engine/data/Template.h"

namespace fuzz {

inline void TemplateOrAsset(const uint8_t* data, size_t size) {
    WriteInput("Resources/Fuzz.json", data, size);
    engine::Resources::UnloadAll();
    {
        engine::Runtime runtime;
        if (auto t = engine::Resources::LoadTemplate("Fuzz")) engine::Instantiate(*t);
        else engine::Resources::LoadAsset("Fuzz", nullptr);
    }
    // After the objects went with their runtime, so that their inline assets are gone too.
    engine::Resources::UnloadAll();
}

inline void Scene(const uint8_t* data, size_t size) {
    WriteInput("Scenes/Fuzz.json", data, size);
    engine::Resources::UnloadAll();
    {
        engine::Runtime runtime;
        engine::LoadScene("Fuzz");
    }
    engine::Resources::UnloadAll();
}

inline void RemoteSettings(const uint8_t* data, size_t size) {
    ProbeRecord record;
    RemoteUtils::ReadJson(std::string_view(reinterpret_cast<const char*>(data), size),
                          engine::StructType<ProbeRecord>(), &record, "fuzz");
}

} // namespace fuzz
