/*
 * Feeds a recorded run back into the engine and checks it as it goes. The constructor puts the
 * recorded screen size and calendar clock in place and adds an input hook; Source supplies the
 * frame lengths; OnFrameEnd checks the state once a frame is over. The hook, the source and
 * OnFrameEnd look frames up in the same replay by number, so the source's own count has to stay in
 * step with the engine's. The first mismatch sets the failed frame, which ends further comparing
 * and asks the engine to quit.
 */
#include "lab/ReplayPlayer.h"

#include "lab/ReplayClock.h"
#include "lab/StateHash.h"

#include "engine/calendar/SystemClock.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

#include <limits>

class ReplayPlayer::RecordedFrames final : public engine::FrameSource {
public:
    RecordedFrames(ReplayPlayer& player, std::unique_ptr<engine::FrameSource> pacer) : _player(player), _pacer(std::move(pacer)) {}
    bool BeginFrame(double& dt) override {
        if (_pacer) {
            double real = 0;
            if (!_pacer->BeginFrame(real)) return false;
        }
        // Counted before the lookup, so the first frame is number 1. A frame without a recorded
        // length keeps the last one: with 0.016 at frame 1 and 0.02 at frame 5, frames 2 to 4
        // still get 0.016.
        ++_frame;
        auto it = _player._replay.Frames.find(_frame);
        if (it != _player._replay.Frames.end() && it->second.Dt) _player._dt = *it->second.Dt;
        dt = _player._dt;
        return true;
    }
    void EndFrame() override {
        if (_pacer) _pacer->EndFrame();
    }

private:
    ReplayPlayer& _player;
    std::unique_ptr<engine::FrameSource> _pacer;
    long long _frame = 0;
};

bool ReplayPlayer::CanPlay(const Replay& replay, const std::string& contentDir, std::string& error) {
    std::string content = ReplayChecks::ContentHash(contentDir);
    if (content != replay.Header.Content) {
        error = "it was recorded with another content folder (content hash " + replay.Header.Content + ", " + contentDir +
                " has " + content + ")";
        return false;
    }
    std::string build = ReplayChecks::BuildId();
    if (build != replay.Header.Build) {
        error = "it was recorded with another build of the game (build " + replay.Header.Build + ", this one is " + build + ")";
        return false;
    }
    return true;
}

ReplayPlayer::ReplayPlayer(engine::Engine& engine, Replay replay) : _engine(engine), _replay(std::move(replay)) {
    // The length used until a frame brings its own; the recorder leaves out lengths equal to this
    // header value.
    _dt = _replay.Header.FrameSeconds;
    engine::Screen::SetSize(_replay.Header.ScreenWidth, _replay.Header.ScreenHeight);
    engine::SystemClock::SetSource(std::make_shared<ReplayClock>(engine::DateTime::FromTicks(_replay.Header.Clock)));
    // Before Input::Update (order 0): only the recorded events reach the game.
    _inputHook = engine.GetRuntime().AddHook(engine::Phase::Input, [this] {
        // Live events are dropped before the lookup, so they are also kept out on frames with
        // nothing recorded.
        engine::Input::DiscardQueued();
        auto it = _replay.Frames.find(engine::Time::FrameCount());
        if (it == _replay.Frames.end()) return;
        if (it->second.Screen) engine::Screen::SetSize(it->second.Screen->first, it->second.Screen->second);
        for (const engine::InputEvent& e : it->second.Events) engine::Input::Queue(e);
    }, std::numeric_limits<int>::min() + 1);
    engine.AddFrameListener([this](long long frame) { OnFrameEnd(frame); });
}

ReplayPlayer::~ReplayPlayer() {
    if (engine::Runtime::Exists()) engine::Runtime::Current().RemoveHook(_inputHook);
    engine::SystemClock::UseReal();
}

std::unique_ptr<engine::FrameSource> ReplayPlayer::Source(std::unique_ptr<engine::FrameSource> pacer) {
    return std::make_unique<RecordedFrames>(*this, std::move(pacer));
}

void ReplayPlayer::OnFrameEnd(long long frame) {
    if (_failedFrame > 0) return;
    auto it = _replay.Frames.find(frame);
    if (it != _replay.Frames.end() && it->second.Hash) Compare(frame, *it->second.Hash);
    // A last frame that also has its own hash is compared twice; if both match, the matched count
    // grows by two.
    if (frame == _replay.LastFrame && _replay.EndHash) Compare(frame, *_replay.EndHash);
}

void ReplayPlayer::Compare(long long frame, const std::string& recorded) {
    if (_failedFrame > 0) return;
    std::string now = StateHash::Hex(StateHash::Compute(_engine.GetRuntime()));
    if (now == recorded) {
        ++_matched;
        return;
    }
    _failedFrame = frame;
    engine::Log::Error("Replay: the state differs from the recording at frame " + std::to_string(frame) + " (recorded " +
                       recorded + ", replayed " + now + "); stopping");
    _engine.RequestQuit();
}
