#pragma once
// The game's command line: its interface for tests and tools.
#include <cstdint>
#include <optional>
#include <string>

struct Options {
    bool headless = false;
    long long frames = -1;
    std::optional<uint64_t> seed;
    std::string dataDir;    // save files
    std::string contentDir; // designer data
    std::string reportFile;
    std::string screenshotFile;
    /// Folder for screenshots of the game's telling moments (menu, duel, slow motion, ...).
    std::string shotsDir;
    /// Window (or headless screen) size in pixels.
    int width = 1280;
    int height = 720;
    /// Share of the window's size the 3D scene is drawn at (unset: the
    /// window's default, 1).
    std::optional<float> renderScale;
    bool dev = false;
    /// Every web request fails at once (no country lookup, no remote settings).
    bool offline = false;
    /// A fighter-lab scenario of data/Scenarios to run instead of the game.
    std::string scenario;
    /// A deep link to apply at start ("ragdollduel://VALUE" or VALUE).
    std::string deepLink;
    /// Bot-against-bot duels in the test arena instead of the game.
    bool duel = false;
    /// A bot plays the player's side through the pointer (attract mode in the window).
    bool autoplay = false;
    /// With --autoplay: the bot also buys skins in the shop between levels.
    bool shopper = false;
    /// Stop after this many levels have ended (0: no limit).
    int levels = 0;
    int duels = 1;
    /// Worker processes for --duel (0: one per core).
    int jobs = 0;
    /// Bot settings of the two sides in --duel (empty: the runner's defaults).
    std::string playerBot;
    std::string enemyBot;
    /// Record the run into this replay file (with --dev: into the save folder's Replays/ by default).
    std::string recordFile;
    /// Play this replay file back instead of the player's input.
    std::string replayFile;
    /// The calendar starts at this UTC instant and runs on with the run's real time
    /// (empty: the machine's clock).
    std::string clockStart;
    /// The local time zone, as a TZ value (empty: the machine's).
    std::string timeZone;
    bool help = false;
};

/// Parses argv; false with `error` set on a bad option.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);
const char* HelpText();
