/*
 * Chooses the save folder from the environment: an absolute XDG_DATA_HOME wins, then an absolute
 * home, then a relative folder. Default gathers the values and Resolve applies the rule.
 */
#include "engine/storage/DataDirectory.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace engine {

std::filesystem::path DataDirectory::Resolve(std::string_view gameFolder, const char* xdgDataHome, const char* home) {
    if (xdgDataHome && xdgDataHome[0] == '/') return std::filesystem::path(xdgDataHome) / gameFolder;
    if (home && home[0] == '/') return std::filesystem::path(home) / ".local" / "share" / gameFolder;
    return std::filesystem::path(gameFolder);
}

std::filesystem::path DataDirectory::Default(std::string_view gameFolder) {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        // If the lookup finds no entry, a relative HOME stays here and Resolve rejects it.
        if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
    }
    return Resolve(gameFolder, std::getenv("XDG_DATA_HOME"), home);
}

} // namespace engine
