/*
 * Turns a clip name into a file below Sounds/, decodes it once and hands out the same shared clip
 * afterwards. Load checks the name, resolves it against the data root and looks in the cache
 * before it reads the WAV; Find adds logging. Exists and Unload use the same name check and path
 * building, so they address the same file as Load. The cache and the keep-samples switch are
 * static state, and the switch decides how later files are decoded.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/WavFile.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace engine {
namespace {
bool g_keepSamples = true;

constexpr std::string_view Folder = "Sounds/";
constexpr std::string_view Extension = ".wav";

// Keyed by the resolved file path, not the name, so "coin" and "coin.wav" share one entry.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
    return cache;
}

std::string StripExtension(std::string_view name) {
    // Strips one extension at most, and the size test leaves a bare ".wav" as it is.
    if (name.size() > Extension.size() && name.substr(name.size() - Extension.size()) == Extension)
        name.remove_suffix(Extension.size());
    return std::string(name);
}

std::string RelativeFile(std::string_view name) { return std::string(Folder) + StripExtension(name) + std::string(Extension); }

// Names stay inside Sounds/: no absolute paths, no "..", no backslashes.
bool SafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (true) {
        size_t slash = name.find('/', start);
        std::string_view part = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Each part between slashes is tested: "Music/../coin" stops at its second part, while
        // "a//b" and "a/" fail on an empty one.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

} // namespace

std::shared_ptr<AudioClip> AudioClipLibrary::Load(std::string_view name, std::string& error) {
    if (name.empty()) {
        error = "Missing audio clip: the name is empty";
        return nullptr;
    }
    std::string relative = RelativeFile(name);
    if (!SafeName(name)) {
        error = "Missing audio clip \"" + std::string(name) + "\": clip names are paths inside Sounds/";
        return nullptr;
    }
    auto file = Resources::DataFilePath(relative);
    if (!file) return nullptr;
    // A hit returns without touching the disk, so a file changed since then is seen only after
    // Unload or UnloadAll.
    if (auto it = Cache().find(*file); it != Cache().end()) return it->second;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) {
        error = "Missing audio clip \"" + std::string(name) + "\": no file " + *file;
        return nullptr;
    }
    WavData wav;
    if (!WavFile::Read(*file, wav, error)) {
        error = "Audio clip \"" + std::string(name) + "\" is unreadable: " + error;
        return nullptr;
    }
    // The file is decoded in full either way; an unheard clip takes only the frame count from it,
    // so 44100 stereo samples give 22050 frames. The max avoids dividing by zero, because this
    // argument is computed before CreateUnheard checks the channels.
    std::shared_ptr<AudioClip> clip =
        g_keepSamples ? AudioClip::Create(StripExtension(name), std::move(wav.samples), wav.channels, wav.frequency)
                      : AudioClip::CreateUnheard(StripExtension(name), static_cast<int64_t>(wav.samples.size()) / std::max(1, wav.channels),
                                                 wav.channels, wav.frequency);
    Cache().emplace(*file, clip);
    return clip;
}

void AudioClipLibrary::SetKeepSamples(bool keep) {
    // Otherwise Load would go on answering from the cache with clips that have no samples.
    // Switching off drops nothing, as a full clip also has its length.
    if (keep && !g_keepSamples) UnloadAll();
    g_keepSamples = keep;
}

bool AudioClipLibrary::KeepsSamples() { return g_keepSamples; }

std::shared_ptr<AudioClip> AudioClipLibrary::Find(std::string_view name) {
    std::string error;
    auto clip = Load(name, error);
    if (!clip) Log::Error(error);
    return clip;
}

bool AudioClipLibrary::Exists(std::string_view name) {
    if (!SafeName(name)) return false;
    auto file = Resources::DataFilePath(RelativeFile(name));
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

std::vector<std::string> AudioClipLibrary::Names() {
    std::vector<std::string> names;
    std::filesystem::path root = std::filesystem::path(Resources::DataRoot()) / std::string(Folder);
    std::error_code ec;
    // The error_code overloads do not throw on a file system error: a missing Sounds/ folder gives
    // an empty list, and a failed step ends the walk with the names found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != Extension) continue;
        // The generic form has forward slashes on every platform, which SafeName requires; native
        // Windows separators would give names that Load refuses.
        std::string relative = std::filesystem::relative(it->path(), root, ec).generic_string();
        names.push_back(StripExtension(relative));
    }
    std::sort(names.begin(), names.end());
    return names;
}

void AudioClipLibrary::Unload(std::string_view name) {
    if (!SafeName(name)) return;
    // A name that is not in the cache is ignored.
    if (auto file = Resources::DataFilePath(RelativeFile(name)))
        if (auto it = Cache().find(*file); it != Cache().end()) Cache().erase(it);
}

void AudioClipLibrary::UnloadAll() { Cache().clear(); }

} // namespace engine
