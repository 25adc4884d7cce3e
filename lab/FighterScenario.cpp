/*
 * Turns a scenario name into a filled FighterScenario. FindName matches the name against the files
 * in the folder, ReadMerged reads that file and lays it over the one it extends, and Load passes
 * the merged JSON through the reflected fields. A failure along the way gives nullopt.
 */
#include "lab/FighterScenario.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<nlohmann::json> ReadMerged(const std::string& asked, int depth, std::string& file) {
    // The first file is depth 0, so up to eight extends links are followed. A longer chain ends
    // here just as a circular one does.
    if (depth > 8) {
        engine::Log::Error("Scenario " + asked + ": \"extends\" goes round in circles");
        return std::nullopt;
    }
    // Only names of files in the folder are opened: a name never becomes a path of its own.
    std::string name = FighterScenario::FindName(asked);
    if (name.empty()) {
        std::string names;
        for (const std::string& n : FighterScenario::Names()) names += (names.empty() ? "" : ", ") + n;
        engine::Log::Error("No scenario named \"" + asked + "\" (there is no " + engine::Resources::DataRoot() + "/Scenarios/" + asked +
                           ".json, in any letter case); the scenarios are: " + (names.empty() ? "(none)" : names));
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
    // Merging is by top-level key and replaces the whole value: a Pushes list here takes the place
    // of the base's list, with no joining of entries.
    for (auto it = doc->begin(); it != doc->end(); ++it)
        if (it.key() != "extends") (*base)[it.key()] = it.value();
    // The base's comment describes the base, so it is not inherited.
    base->erase("Comment");
    if (doc->contains("Comment")) (*base)["Comment"] = (*doc)["Comment"];
    return base;
}
} // namespace

std::vector<std::string> FighterScenario::Names() {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a missing folder gives an empty list instead of an exception.
    std::filesystem::directory_iterator it(std::filesystem::path(engine::Resources::DataRoot()) / "Scenarios", ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string FighterScenario::FindName(const std::string& name) {
    std::vector<std::string> names = Names();
    // The exact spelling is tried first, so where idle.json and Idle.json both exist, either can
    // still be asked for by name.
    for (const std::string& n : names)
        if (n == name) return n;
    for (const std::string& n : names)
        if (Lower(n) == Lower(name)) return n;
    return {};
}

std::optional<FighterScenario> FighterScenario::Load(const std::string& asked) {
    // An unmatched name is passed on as typed, so that ReadMerged can report it with the list of
    // scenarios.
    const std::string name = FindName(asked).empty() ? asked : FindName(asked);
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
