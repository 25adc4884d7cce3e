#pragma once
// Shared pieces of the audio tests: a runtime with the null back end, clips
// made in code, WAV files written byte by byte, and a scratch data folder.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace audio_test {

inline constexpr double Frame = 1.0 / 60.0;

/// A sine tone of `seconds` (8000 Hz is the lowest rate a clip may have).
inline std::shared_ptr<engine::AudioClip> Tone(const std::string& name, double seconds, int rate = 8000,
                                               double hz = 440, double amplitude = 0.5) {
    std::vector<int16_t> samples(static_cast<size_t>(std::lround(seconds * rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(std::lround(32767 * amplitude * std::sin(2 * M_PI * hz * i / rate)));
    return engine::AudioClip::Create(name, std::move(samples), 1, rate);
}

/// The pieces of a WAV file, each of which a test may spoil.
struct WavLayout {
    uint16_t format = 1; // 1 PCM, 3 float, 0xFFFE extensible
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    std::vector<uint8_t> data;
    bool withFormat = true;
    bool withData = true;
    int64_t declaredDataSize = -1; // -1: the real size
};

inline void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, static_cast<uint16_t>(v));
    Put16(b, static_cast<uint16_t>(v >> 16));
}

inline std::vector<uint8_t> WavBytes(const WavLayout& s) {
    std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
    if (s.withFormat) {
        bool extensible = s.format == 0xFFFE;
        body.insert(body.end(), {'f', 'm', 't', ' '});
        Put32(body, extensible ? 40 : 16);
        Put16(body, s.format);
        Put16(body, s.channels);
        Put32(body, s.rate);
        Put32(body, s.rate * s.channels * s.bits / 8);
        Put16(body, static_cast<uint16_t>(s.channels * s.bits / 8));
        Put16(body, s.bits);
        if (extensible) {
            Put16(body, 22);
            Put16(body, s.bits);
            Put32(body, 0);
            Put16(body, 1); // PCM sub-format
            for (int i = 0; i < 14; ++i) body.push_back(0);
        }
    }
    // A chunk the reader must step over.
    body.insert(body.end(), {'L', 'I', 'S', 'T'});
    Put32(body, 3);
    body.insert(body.end(), {'a', 'b', 'c', 0});
    if (s.withData) {
        body.insert(body.end(), {'d', 'a', 't', 'a'});
        Put32(body, static_cast<uint32_t>(s.declaredDataSize >= 0 ? s.declaredDataSize : s.data.size()));
        body.insert(body.end(), s.data.begin(), s.data.end());
    }
    std::vector<uint8_t> file = {'R', 'I', 'F', 'F'};
    Put32(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

inline std::vector<uint8_t> Pcm16(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> b;
    for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
    return b;
}

/// A data folder of its own for the test, made the data root while it lives.
class ScratchData {
public:
    ScratchData() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "audio_" + std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_'; // parameterised tests have slashes in their names
        _root = std::filesystem::path(::testing::TempDir()) / name;
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "Sounds");
        std::filesystem::create_directories(_root / "Resources" / "Audio");
        engine::Resources::SetDataRoot(_root.string());
        engine::AudioClipLibrary::UnloadAll();
    }
    ~ScratchData() {
        engine::Resources::SetDataRoot(TEST_SOURCE_DIR "/data");
        engine::AudioClipLibrary::UnloadAll();
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    std::filesystem::path Root() const { return _root; }
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        std::filesystem::create_directories((_root / relative).parent_path());
        std::ofstream(_root / relative, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                static_cast<std::streamsize>(bytes.size()));
    }
    void Write(const std::string& relative, const std::string& text) const {
        Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
    }
    /// Sounds/<name>.wav holding a 16-bit mono tone of `seconds` at 8000 Hz.
    void WriteTone(const std::string& name, double seconds) const {
        auto clip = Tone(name, seconds);
        WavLayout layout;
        layout.rate = 8000;
        layout.data = Pcm16(clip->GetSamples());
        Write("Sounds/" + name + ".wav", WavBytes(layout));
    }

private:
    std::filesystem::path _root;
};

/// A runtime whose sound goes to a fresh null back end.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioSystem::SetBackend(std::make_unique<engine::NullAudioBackend>());
        _runtime = std::make_unique<engine::Runtime>();
    }
    void TearDown() override { _runtime.reset(); }

    engine::Runtime& Runtime() { return *_runtime; }
    engine::NullAudioBackend& Backend() { return *engine::AudioSystem::GetBackendAs<engine::NullAudioBackend>(); }
    void Frames(int n) { _runtime->Run(n, Frame); }
    /// Frames of 1/60 s adding up to (about) `seconds` of real time.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / Frame))); }

    /// A source on its own object that does not play on its own.
    engine::AudioSource* Source(const std::string& name, std::shared_ptr<engine::AudioClip> clip = nullptr) {
        auto* object = engine::SceneObject::Create(name);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(std::move(clip));
        return source;
    }

private:
    std::unique_ptr<engine::Runtime> _runtime;
};

} // namespace audio_test
