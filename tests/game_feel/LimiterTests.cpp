// The master bus never clips: the limiter's ceiling holds for any input, quiet
// sound passes untouched, the gain recovers after a burst; through the SDL
// back end, hits stacked far past full scale reach the device under the ceiling.
#include "../audio/AudioTestSupport.h"

#include "engine/audio/PeakLimiter.h"
#include "engine/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

using engine::PeakLimiter;

namespace {

// Generated 16-bit stereo signals go through a PeakLimiter in place, and the tests compare samples
// and gain before and after. Stereo builds the interleaved input and Peak finds the loudest sample
// of a result. The last test takes the long way round: tones played through the audio system are
// written to a file by SDL's disk driver, read back after shutdown and held against the ceiling of
// a limiter built with the same decibel setting.
constexpr int kRate = 44100;

// Clamping comes after scaling, so an amplitude above 1 gives flat tops: at amplitude 4 a sine
// value of 0.5 asks for 65534 and is stored as 32767.
std::vector<int16_t> Stereo(double seconds, double hz, double amplitude, double rightShare = 1) {
    std::vector<int16_t> out(static_cast<size_t>(seconds * kRate) * 2);
    for (size_t f = 0; f < out.size() / 2; ++f) {
        double v = amplitude * 32767 * std::sin(2 * M_PI * hz * double(f) / kRate);
        out[2 * f] = static_cast<int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
        out[2 * f + 1] = static_cast<int16_t>(std::lround(std::clamp(v * rightShare, -32768.0, 32767.0)));
    }
    return out;
}

// Samples are widened to int, so -32768 counts as 32768, which int16_t could not hold. An empty
// range gives 0.
int Peak(const std::vector<int16_t>& s, size_t from = 0) {
    int p = 0;
    for (size_t i = from; i < s.size(); ++i) p = std::max(p, std::abs(int(s[i])));
    return p;
}

} // namespace

TEST(PeakLimiter, NoSampleEverPassesTheCeiling) {
    struct Case {
        const char* name;
        double hz, amplitude;
    };
    for (Case c : {Case{"full-scale sine", 440, 1.0}, Case{"a clipped square", 90, 4.0}, Case{"a click", 9000, 1.0}}) {
        SCOPED_TRACE(c.name);
        PeakLimiter limiter(-1, 0.08f, kRate, 2);
        std::vector<int16_t> s = Stereo(0.5, c.hz, c.amplitude);
        limiter.Process(s.data(), s.size() / 2);
        EXPECT_LE(Peak(s), limiter.Ceiling());
        // 32767 * 10^(-0.05) is about 29204; the tolerance of 1 allows for rounding either way.
        EXPECT_NEAR(limiter.Ceiling(), 32767 * std::pow(10, -1 / 20.0), 1);
    }
}

TEST(PeakLimiter, QuietSoundPassesUntouchedAndTheGainComesBackAfterABurst) {
    PeakLimiter limiter(-1, 0.08f, kRate, 2);
    // A quarter of full scale peaks at 8192, far below the ceiling of about 29204, so the output
    // must equal the input sample for sample.
    std::vector<int16_t> quiet = Stereo(0.2, 440, 0.25);
    std::vector<int16_t> copy = quiet;
    limiter.Process(copy.data(), copy.size() / 2);
    EXPECT_EQ(copy, quiet);

    std::vector<int16_t> burst = Stereo(0.05, 100, 3.0); // clipped at full scale
    limiter.Process(burst.data(), burst.size() / 2);
    // Bringing 32767 under a ceiling of about 29204 takes a gain of about 0.891, just below this
    // bound.
    EXPECT_LT(limiter.Gain(), 0.9f);
    // After one release time the gain has come most of the way back, after five all of it.
    std::vector<int16_t> silence(static_cast<size_t>(0.08 * kRate) * 2, 0);
    float ducked = limiter.Gain();
    limiter.Process(silence.data(), silence.size() / 2);
    // Exponential recovery: from 0.89 one release time leads to 0.89 + 0.11 * 0.632, about 0.96.
    EXPECT_NEAR(limiter.Gain(), ducked + (1 - ducked) * (1 - std::exp(-1.0f)), 0.02f);
    std::vector<int16_t> more(static_cast<size_t>(0.4 * kRate) * 2, 0);
    limiter.Process(more.data(), more.size() / 2);
    EXPECT_GT(limiter.Gain(), 0.99f);
}

TEST(PeakLimiter, ALoudLeftChannelTurnsBothDownAlikeSoTheSoundDoesNotMove) {
    PeakLimiter limiter(-1, 0.08f, kRate, 2);
    std::vector<int16_t> s = Stereo(0.2, 200, 2.0, 0.25); // right at a quarter of the left
    std::vector<int16_t> in = s;
    limiter.Process(s.data(), s.size() / 2);
    // The ratio of right to left cancels a gain common to both channels. Only loud left samples
    // are used, so rounding to whole numbers shifts the ratio by far less than 0.01.
    for (size_t f = kRate / 10; f < s.size() / 2; f += 97)
        if (std::abs(in[2 * f]) > 20000 && in[2 * f] != 32767 && in[2 * f] != -32768)
            EXPECT_NEAR(double(s[2 * f + 1]) / s[2 * f], double(in[2 * f + 1]) / in[2 * f], 0.01);
}

class LimitedMixTest : public audio_test::AudioFixture {
protected:
    // This also runs after a skip or a failed assertion. On the full path the test has already
    // shut the audio system down, so Shutdown is called a second time here.
    void TearDown() override {
        audio_test::AudioFixture::TearDown();
        engine::AudioSystem::Shutdown();
    }
};

TEST_F(LimitedMixTest, EightFullScaleHitsAtOnceReachTheDeviceUnderTheCeiling) {
    auto file = std::filesystem::path(::testing::TempDir()) / ("limited_mix_" + std::to_string(getpid()) + ".raw");
    // A leftover file would satisfy the size check below before this run had written anything.
    std::filesystem::remove(file);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    engine::AudioBackendSettings settings;
    settings.driver = "disk";
    if (!engine::AudioSystem::Start(settings) || !engine::AudioSystem::GetBackendAs<engine::SdlAudioBackend>()) {
        unsetenv("SDL_DISKAUDIOFILE");
        GTEST_SKIP() << "this SDL has no disk audio driver";
    }
    int rate = engine::AudioSystem::GetBackendAs<engine::SdlAudioBackend>()->GetDeviceFrequency();
    for (int i = 0; i < 8; ++i) {
        engine::AudioSource* s = Source("hit" + std::to_string(i), audio_test::Tone("hit", 1.0, 22050, 110 + 13 * i, 1.0));
        s->Play();
    }
    Frames(1);
    for (int waited = 0; waited < 3000; waited += 20) {
        std::error_code ec;
        // Four bytes per stereo frame make 0.4 s at 44100 Hz 70560 bytes. On an error file_size
        // returns the largest uintmax_t, which would pass the comparison, hence the check of ec.
        if (std::filesystem::file_size(file, ec) >= static_cast<uintmax_t>(0.4 * rate * 4) && !ec) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Frames(1);
    }
    engine::AudioSystem::Shutdown();
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    ASSERT_GT(samples.size(), 8000u);
    int peak = Peak(samples);
    int ceiling = PeakLimiter(settings.limiterCeilingDecibels, 0.08f, rate, 2).Ceiling();
    EXPECT_LE(peak, ceiling);
    EXPECT_GT(peak, ceiling / 2) << "the hits were heard";
    std::cout << "peak of 8 stacked full-scale tones: " << peak << " (" << 20 * std::log10(peak / 32767.0) << " dBFS)\n";
}
