#pragma once
// Plays a replay file back: the same seed (set by the caller from the
// header), the recorded frame lengths, screen sizes and input events at
// their frames, and the calendar clock as it was. Every recorded state hash
// is compared with the run's own after that frame; the first that differs
// stops the run with an error naming the frame. Refused before it starts
// when the content folder or the build differs from the recording's.
//
//   std::string error;
//   auto replay = Replay::Read(file, error);
//   if (!ReplayPlayer::CanPlay(*replay, contentDir, error)) ...
//   ReplayPlayer player(engine, *replay, realSpeed);   // before Run
//   engine.SetFrameSource(player.Source(window pacer or nullptr));
//   engine.Run(player.Frames()); player.Failed() ...
#include "lab/ReplayFile.h"

#include "engine/app/Engine.h"

#include <memory>
#include <string>

class ReplayPlayer {
public:
    /// The replay may run here: same content folder and build. False with
    /// `error` saying which differs.
    static bool CanPlay(const Replay& replay, const std::string& contentDir, std::string& error);

    ReplayPlayer(engine::Engine& engine, Replay replay);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    /// Frames of the recorded run.
    long long Frames() const { return _replay.LastFrame; }
    /// A frame source that gives the recorded frame lengths; with `pacer`
    /// (a window's) it also waits for real frames, to watch at real speed.
    std::unique_ptr<engine::FrameSource> Source(std::unique_ptr<engine::FrameSource> pacer = nullptr);

    /// A state hash differed (the run was stopped at that frame).
    bool Failed() const { return _failedFrame > 0; }
    long long FailedFrame() const { return _failedFrame; }
    /// Hashes compared and found equal (the 60-frame ones and the end's).
    int HashesMatched() const { return _matched; }
    const Replay& GetReplay() const { return _replay; }

private:
    class RecordedFrames;
    void OnFrameEnd(long long frame);
    void Compare(long long frame, const std::string& recorded);

    engine::Engine& _engine;
    Replay _replay;
    double _dt;
    int _inputHook = 0;
    long long _failedFrame = 0;
    int _matched = 0;
};
