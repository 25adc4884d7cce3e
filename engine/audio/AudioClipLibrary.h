#pragma once
// Finds clips by name in the data folder's Sounds/ directory: "coin" is
// Sounds/coin.wav, "Music/main_theme" is Sounds/Music/main_theme.wav. A
// loaded clip is cached by its file, so changing the data root loads afresh.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClipLibrary {
public:
    /// The clip of that name; nullptr with the error "Missing audio clip "<name>" ..."
    /// (or the file's decoding error) logged when there is none.
    static std::shared_ptr<AudioClip> Find(std::string_view name);
    /// As Find, but puts the error in `error` instead of logging it.
    static std::shared_ptr<AudioClip> Load(std::string_view name, std::string& error);
    /// True when a file for the name exists (it may still fail to decode).
    static bool Exists(std::string_view name);
    /// Names of every clip file under Sounds/, sorted.
    static std::vector<std::string> Names();

    /// Drops cached clips (playing sources keep theirs alive).
    static void Unload(std::string_view name);
    static void UnloadAll();

    /// Whether loaded clips keep their samples (default). A headless run,
    /// where nothing is heard, keeps only their lengths (1.8 MB less for the
    /// game's sounds); turning samples back on drops the clips loaded without.
    static void SetKeepSamples(bool keep);
    static bool KeepsSamples();
};

} // namespace engine
