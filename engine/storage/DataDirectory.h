#pragma once
// Where the game keeps its saves by default: $XDG_DATA_HOME/<game folder>,
// else ~/.local/share/<game folder>. The game's --data-dir overrides it
// through SaveStore::SetDirectory.
#include <filesystem>
#include <string_view>

namespace engine {

class DataDirectory {
public:
    static constexpr std::string_view GameFolder = "RagdollDuel";

    /// From the environment of this process.
    static std::filesystem::path Default(std::string_view gameFolder = GameFolder);
    /// The same rule on given values (nullptr = unset). A relative or empty
    /// XDG_DATA_HOME is ignored, as the XDG rules say; with no usable home
    /// either, the folder is made relative to the working directory.
    static std::filesystem::path Resolve(std::string_view gameFolder, const char* xdgDataHome, const char* home);
};

} // namespace engine
