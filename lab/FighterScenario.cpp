#include "lab/FighterScenario.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"

namespace {
std::optional<nlohmann::json> ReadMerged(const std::string& name, int depth, std::string& file) {
    if (depth > 8) {
        engine::Log::Error("Scenario " + name + ": \"extends\" goes round in circles");
        return std::nullopt;
    }
    auto path = engine::Resources::DataFilePath("Scenarios/" + name + ".json");
    if (!path) return std::nullopt;
    file = *path;
    auto doc = engine::Resources::ReadJsonFile(*path);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        engine::Log::Error(*path + ": expected an object");
        return std::nullopt;
    }
    if (!doc->contains("extends")) return doc;
    if (!(*doc)["extends"].is_string()) {
        engine::Log::Error(*path + ": extends: expected a scenario name");
        return std::nullopt;
    }
    std::string baseFile;
    auto base = ReadMerged((*doc)["extends"].get<std::string>(), depth + 1, baseFile);
    if (!base) return std::nullopt;
    for (auto it = doc->begin(); it != doc->end(); ++it)
        if (it.key() != "extends") (*base)[it.key()] = it.value();
    base->erase("Comment");
    if (doc->contains("Comment")) (*base)["Comment"] = (*doc)["Comment"];
    return base;
}
} // namespace

std::optional<FighterScenario> FighterScenario::Load(const std::string& name) {
    std::string file;
    auto doc = ReadMerged(name, 0, file);
    if (!doc) return std::nullopt; // the reader named the file
    FighterScenario scenario;
    engine::ReadContext ctx(file);
    engine::ReadReflected(*doc, scenario, ctx);
    ctx.RunDeferred();
    if (ctx.ErrorCount() > 0) return std::nullopt;
    scenario.Name = name;
    return scenario;
}
