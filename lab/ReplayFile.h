#pragma once
// What a replay file holds and the checks around it. The file is JSON
// lines, written as the run goes so that a killed run keeps what it played:
//
//   {"replay":1,"seed":7,"content":"<16 hex>","build":"<16 hex>","clock":<ticks>,
//    "screen":[1280,720],"frameSeconds":0.016666666666666666,"dev":false,"autoplay":true,"levels":3,
//    "saves":{"SaveFile.sav":"<base64>"}}
//   {"f":1,"dt":0.016666666666666666,"e":[{"k":"MouseButton","b":0,"d":true,"p":[640,360]}]}
//   {"f":60,"hash":"<16 hex>"}
//   {"end":1234,"hash":"<16 hex>"}
//
// A frame line says what changed at that frame: its real length ("dt",
// kept until the next line that gives one), the input events Input applied
// in it ("e"), the screen's size ("screen") and, every 60 frames, the state
// hash after it ("hash"); the end line has the last frame's. The content hash covers every file under the
// content folder (path and bytes); the build id covers the game's own
// executable and libraries (their linker build ids).
#include "engine/input/InputEvent.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ReplayHeader {
    static constexpr int kVersion = 1;
    uint64_t Seed = 0;
    std::string Content;
    std::string Build;
    /// The calendar clock at the first frame (DateTime ticks); it then
    /// follows the run's real time.
    int64_t Clock = 0;
    int ScreenWidth = 0, ScreenHeight = 0;
    double FrameSeconds = 1.0 / 60.0;
    bool Dev = false;
    /// The autoplay bot played the player's side. A replay runs the bot too,
    /// for what it does besides input (its floor probes are physics queries,
    /// which bring the physics world's transforms and bounds up to date),
    /// but only the recorded input reaches the game.
    bool Autoplay = false;
    /// With Autoplay: the bot also bought skins (--shopper).
    bool Shopper = false;
    /// The run had no network (--offline). Web answers are not recorded, so
    /// only an offline run replays for certain.
    bool Offline = false;
    /// The --levels limit of the recorded run (0: none).
    int Levels = 0;
    /// The save folder as the run found it: relative path -> bytes (base64
    /// in the file). A replay starts from these in a folder of its own.
    std::map<std::string, std::string> Saves;

    nlohmann::json ToJson() const;
    static std::optional<ReplayHeader> FromJson(const nlohmann::json& j, std::string& error);
};

/// One frame's line.
struct ReplayFrame {
    long long Frame = 0;
    std::optional<double> Dt;
    std::vector<engine::InputEvent> Events;
    std::optional<std::pair<int, int>> Screen;
    std::optional<std::string> Hash;
};

/// A whole replay file read back.
struct Replay {
    ReplayHeader Header;
    std::map<long long, ReplayFrame> Frames;
    /// The last frame of the run: its end line, else the last frame line (a killed run).
    long long LastFrame = 0;
    bool Ended = false;
    /// The state hash after the last frame (from the end line).
    std::optional<std::string> EndHash;

    /// Reads `file`; nullopt with `error` naming the file and line.
    static std::optional<Replay> Read(const std::string& file, std::string& error);
};

namespace ReplayChecks {
/// 16 hex digits over every file under `folder`, in path order.
std::string ContentHash(const std::string& folder);
/// 16 hex digits over the build ids of this process's executable and of
/// the libraries loaded from beside it (the game's own code).
std::string BuildId();
/// The save folder's files (not its Replays/, Screenshots/ or analytics/).
std::map<std::string, std::string> SnapshotSaves(const std::string& folder);
/// Writes them into `folder`; false when one can't be written.
bool RestoreSaves(const std::string& folder, const std::map<std::string, std::string>& saves);
nlohmann::json EventToJson(const engine::InputEvent& e);
std::optional<engine::InputEvent> EventFromJson(const nlohmann::json& j);
} // namespace ReplayChecks
