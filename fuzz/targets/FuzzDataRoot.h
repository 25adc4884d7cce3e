#pragma once
// A data folder of its own for a fuzz target: the game's Resources are linked
// in (so that inputs may include real templates and assets), and the input
// is written to one file of its own, never into the game's data.
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

/// Made on the first call, which must name the source tree.
inline const std::filesystem::path& DataRoot(const char* sourceDir = nullptr) {
    // Never freed: the exit handler that removes the folder runs after statics are gone.
    static const auto* root = new std::filesystem::path([sourceDir] {
        namespace fs = std::filesystem;
        const char* shm = "/dev/shm";
        const fs::path base = fs::is_directory(shm) ? fs::path(shm) : fs::temp_directory_path();
        const fs::path dir = base / ("ragdoll-fuzz-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Resources");
        fs::create_directories(dir / "Scenes");
        const fs::path data = fs::path(sourceDir) / "data";
        for (const auto& entry : fs::directory_iterator(data / "Resources"))
            fs::create_directory_symlink(entry.path(), dir / "Resources" / entry.path().filename());
        return dir;
    }());
    static const bool cleanup = [] {
        return std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*root, ec);
        }) == 0;
    }();
    (void)cleanup;
    return *root;
}

/// Quiet log, the data root set (`sourceDir`: the source tree, whose data/
/// the inputs may use); call once before the first input.
inline void Setup(const char* sourceDir) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    engine::Resources::SetDataRoot(DataRoot(sourceDir).string());
}

inline void WriteInput(const std::string& relative, const uint8_t* data, size_t size) {
    std::ofstream(DataRoot() / relative, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

} // namespace fuzz
