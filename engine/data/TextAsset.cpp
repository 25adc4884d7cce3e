/*
 * Loads whole text files by data-relative path and shares one asset among callers for as long as
 * some caller holds it.
 */
#include "engine/data/TextAsset.h"

#include "engine/data/Reflect.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <fstream>
#include <map>
#include <sstream>

namespace engine {

ENGINE_REGISTER(TextAsset)

std::shared_ptr<TextAsset> TextAsset::Load(std::string_view path) {
    // Weak entries don't keep a text alive; once its last holder is gone, lock() fails and the
    // file is read again, replacing the entry.
    static std::map<std::string, std::weak_ptr<TextAsset>, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end())
        if (auto alive = it->second.lock()) return alive;
    auto file = Resources::DataFilePath(path);
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error(*file + ": can't open the file");
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto asset = std::make_shared<TextAsset>(buffer.str());
    asset->SetName(std::string(path));
    cache[std::string(path)] = asset;
    return asset;
}

} // namespace engine
