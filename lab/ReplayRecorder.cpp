/*
 * Writes a run to a file line by line so it can be played again. The constructor writes the header
 * and, once the file is open, swaps the clock and listens for input and frame ends. The wrapped
 * source notes the frame's length and the observer gathers its events; OnFrameEnd then joins them
 * with the screen size and state hash into one JSON line. Finish adds the end line and lets go of
 * the clock and the input observer. The open file handle doubles as the sign that recording is on:
 * without it, OnFrameEnd and Finish do nothing.
 */
#include "lab/ReplayRecorder.h"

#include "lab/ReplayClock.h"
#include "lab/StateHash.h"

#include "engine/app/Application.h"
#include "engine/calendar/SystemClock.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <filesystem>

class ReplayRecorder::Source final : public engine::FrameSource {
public:
    Source(ReplayRecorder& recorder, std::unique_ptr<engine::FrameSource> inner) : _recorder(recorder), _inner(std::move(inner)) {}
    bool BeginFrame(double& dt) override {
        if (!_inner->BeginFrame(dt)) return false;
        _recorder._dt = dt;
        return true;
    }
    void EndFrame() override { _inner->EndFrame(); }

private:
    ReplayRecorder& _recorder;
    std::unique_ptr<engine::FrameSource> _inner;
};

ReplayRecorder::ReplayRecorder(engine::Engine& engine, const std::string& file, ReplayHeader header) : _engine(engine), _file(file) {
    header.Seed = engine.Seed();
    header.Content = ReplayChecks::ContentHash(engine::Resources::DataRoot());
    header.Build = ReplayChecks::BuildId();
    // Read once, before the clock is swapped: the header and the ReplayClock set below must start
    // from the same instant.
    engine::DateTime start = engine::SystemClock::Now();
    header.Clock = start.Ticks();
    header.ScreenWidth = _screenW = engine::Screen::Width();
    header.ScreenHeight = _screenH = engine::Screen::Height();
    header.FrameSeconds = engine.Config().frameSeconds;
    header.Saves = ReplayChecks::SnapshotSaves(engine::Application::PersistentDataPath());
    _lastWrittenDt = header.FrameSeconds;

    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    _out = std::fopen(file.c_str(), "wb");
    // A failed open returns before the clock, observer and frame listener are set, so the run goes
    // on unrecorded.
    if (!_out) {
        engine::Log::Error("Replay: can't write " + file);
        return;
    }
    std::string line = header.ToJson().dump() + "\n";
    std::fwrite(line.data(), 1, line.size(), _out);
    std::fflush(_out);
    engine::SystemClock::SetSource(std::make_shared<ReplayClock>(start));
    engine::Input::SetObserver([this](const engine::InputEvent& e) { _events.push_back(e); });
    engine.AddFrameListener([this](long long frame) { OnFrameEnd(frame); });
    engine::Log::Info("Recording the run into " + file);
}

ReplayRecorder::~ReplayRecorder() { Finish(); }

std::unique_ptr<engine::FrameSource> ReplayRecorder::Wrap(std::unique_ptr<engine::FrameSource> inner) {
    return std::make_unique<Source>(*this, std::move(inner));
}

void ReplayRecorder::OnFrameEnd(long long frame) {
    if (!_out) return;
    // Kept for the end line: a run too short for a 60-frame hash is still checked.
    _lastHash = StateHash::Hex(StateHash::Compute(_engine.GetRuntime()));
    nlohmann::json line;
    // Lengths are written on change. A negative value means the wrapped source has not begun a
    // frame yet; with a header length of 0.02, a run of 0.02 frames writes no dt.
    if (_dt >= 0 && _dt != _lastWrittenDt) {
        line["dt"] = _dt;
        _lastWrittenDt = _dt;
    }
    if (!_events.empty()) {
        nlohmann::json events = nlohmann::json::array();
        for (const engine::InputEvent& e : _events) events.push_back(ReplayChecks::EventToJson(e));
        line["e"] = std::move(events);
        _events.clear();
    }
    if (engine::Screen::Width() != _screenW || engine::Screen::Height() != _screenH) {
        _screenW = engine::Screen::Width();
        _screenH = engine::Screen::Height();
        line["screen"] = {_screenW, _screenH};
    }
    if (frame % kHashEvery == 0) {
        line["hash"] = _lastHash;
        _hashes.emplace_back(frame, _lastHash);
    }
    // Tested before the frame number is added, since with it the line would not be empty and quiet
    // frames would be written too.
    if (line.empty()) return;
    line["f"] = frame;
    std::string text = line.dump() + "\n";
    std::fwrite(text.data(), 1, text.size(), _out);
    std::fflush(_out);
}

void ReplayRecorder::Finish() {
    // Lets the destructor follow an explicit Finish without a second end line.
    if (!_out) return;
    nlohmann::json end = {{"end", _engine.FramesRun()}};
    if (!_lastHash.empty()) end["hash"] = _lastHash;
    std::string text = end.dump() + "\n";
    std::fwrite(text.data(), 1, text.size(), _out);
    std::fclose(_out);
    _out = nullptr;
    engine::Input::SetObserver(nullptr);
    engine::SystemClock::UseReal();
}

void ReplayRecorder::Prune(const std::string& folder, size_t keep) {
    namespace fs = std::filesystem;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    std::error_code ec;
    // The error code overloads keep a missing folder from throwing; the list then stays empty and
    // nothing is removed.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".replay") files.emplace_back(it->last_write_time(ec), it->path());
    if (files.size() <= keep) return;
    // Newest first; the names carry the start time, which breaks ties.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second.filename() > b.second.filename();
    });
    // With keep at 3 and five files, indexes 3 and 4 go, the two oldest.
    for (size_t i = keep; i < files.size(); ++i) fs::remove(files[i].second, ec);
}
