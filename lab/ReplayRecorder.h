#pragma once
// Records a run into a replay file (see ReplayFile.h) as it goes: the
// header when attached, then one line per frame that had input, a new
// frame length or screen size, or a state hash (every 60 frames), flushed
// at once, so a crash or a kill keeps everything played up to it. While it
// records, the calendar clock follows the run's real time from the first
// frame's wall-clock time, so a replay sees the same dates.
//
//   ReplayRecorder recorder(engine, "run.replay", header);   // before Run
//   engine.SetFrameSource(recorder.Wrap(std::move(source)));
//   engine.Run(); recorder.Finish();
#include "lab/ReplayFile.h"

#include "engine/app/Engine.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class ReplayRecorder {
public:
    /// Frames between two state hashes.
    static constexpr long long kHashEvery = 60;

    /// Opens `file` and writes the header (content hash, build id, seed,
    /// clock and screen filled in here). Ok() tells whether it could.
    ReplayRecorder(engine::Engine& engine, const std::string& file, ReplayHeader header);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    bool Ok() const { return _out != nullptr; }
    const std::string& File() const { return _file; }
    /// A frame source that passes `inner`'s frames on and records their lengths.
    std::unique_ptr<engine::FrameSource> Wrap(std::unique_ptr<engine::FrameSource> inner);
    /// Writes the end line (the number of frames run and the last frame's
    /// state hash) and closes the file.
    void Finish();

    /// The state hashes written so far, frame -> hash, for the run report.
    const std::vector<std::pair<long long, std::string>>& Hashes() const { return _hashes; }

    /// Keeps the newest `keep` files "*.replay" of `folder` and removes the rest.
    static void Prune(const std::string& folder, size_t keep);

private:
    class Source;
    void OnFrameEnd(long long frame);

    engine::Engine& _engine;
    std::string _file;
    std::FILE* _out = nullptr;
    double _dt = -1;
    double _lastWrittenDt = -1;
    std::vector<engine::InputEvent> _events;
    int _screenW = 0, _screenH = 0;
    std::vector<std::pair<long long, std::string>> _hashes;
    std::string _lastHash;
    int _inputHook = 0;
};
