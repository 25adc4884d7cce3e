// The SDL_mixer back end on SDL's device-less drivers: "dummy" plays into
// nothing at real speed, "disk" writes the final mix to a file we can read.
#include "AudioTestSupport.h"

#include "engine/audio/SdlAudioBackend.h"
#include "engine/log/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace engine;
using namespace audio_test;

namespace {

// Runs tests against a real SDL back end. Start brings the audio system up on a named driver, and
// TearDown shuts it down after the base fixture's own teardown.
class SdlAudioTest : public AudioFixture {
protected:
    void TearDown() override {
        AudioFixture::TearDown();
        AudioSystem::Shutdown();
    }
    // Null means the audio system did not start on that driver, so callers check the result first.
    // The pointer is borrowed from the audio system and must not be used after Shutdown.
    SdlAudioBackend* Start(const char* driver) {
        AudioBackendSettings settings;
        settings.backend = AudioBackendKind::Device;
        settings.driver = driver;
        settings.channels = 2; // few, so a third voice must grow them
        settings.headroomDecibels = 0; // the clips' own levels reach the mix
        if (!AudioSystem::Start(settings)) return nullptr;
        return AudioSystem::GetBackendAs<SdlAudioBackend>();
    }
};

TEST_F(SdlAudioTest, PlaysPausesAndStopsOnTheDummyDriver) {
    SdlAudioBackend* sdl = Start("dummy");
    ASSERT_NE(sdl, nullptr);
    EXPECT_EQ(sdl->GetDriver(), "dummy");
    EXPECT_GT(sdl->GetDeviceFrequency(), 0);

    AudioSource* source = Source("Speaker", AudioClipLibrary::Find("main_theme"));
    source->SetLoop(true);
    source->Play();
    Frames(1);
    EXPECT_EQ(sdl->GetSoundingChannelCount(), 1);
    // A 22050 Hz mono clip becomes device-rate stereo, 16-bit.
    double expectedBytes = source->GetClip()->GetLength() * sdl->GetDeviceFrequency() * sdl->GetDeviceChannels() * 2;
    // The final factor of 2 is the bytes per 16-bit sample: at 44100 Hz stereo, one second takes
    // 44100 × 2 × 2 = 176400 bytes. The 1% margin leaves room for rounding in the rate conversion.
    EXPECT_NEAR(static_cast<double>(sdl->GetCachedBytes()), expectedBytes, expectedBytes * 0.01);

    source->PlayOneShot(AudioClipLibrary::Find("coin"));
    source->PlayOneShot(AudioClipLibrary::Find("hit_1"));
    Frames(1);
    EXPECT_EQ(sdl->GetSoundingChannelCount(), 3) << "channels grow when voices outnumber them";

    source->Pause();
    Frames(1);
    EXPECT_EQ(sdl->GetSoundingChannelCount(), 0);
    source->UnPause();
    Frames(1);
    EXPECT_EQ(sdl->GetSoundingChannelCount(), 3);

    Runtime().Pause(true);
    // No frame runs between Pause and this check, so the pause can't wait for the next mix.
    EXPECT_EQ(sdl->GetSoundingChannelCount(), 0) << "application pause reaches the device at once";
    Runtime().Pause(false);
    EXPECT_EQ(sdl->GetSoundingChannelCount(), 3);

    source->SetPitch(1.5f);
    Frames(1);
    // At least 1, not 3: the theme loops, but the one-shots may have run out by now.
    EXPECT_GE(sdl->GetSoundingChannelCount(), 1) << "a new pitch restarts the voice where it was";

    source->Stop();
    Frames(1);
    EXPECT_EQ(sdl->GetSoundingChannelCount(), 0);
}

TEST_F(SdlAudioTest, AnUnknownDriverFallsBackToSilenceWithAnError) {
    // Must exist before Start, or the error logged while opening the driver would be missed.
    LogCapture log;
    EXPECT_EQ(Start("no_such_driver"), nullptr);
    EXPECT_STREQ(AudioSystem::GetBackend().GetName(), "null");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio:"));
    AudioSource* source = Source("Speaker", Tone("beep", 1.0));
    source->Play();
    Frames(2);
    EXPECT_TRUE(source->IsPlaying()) << "the game goes on without a device";
}

// Runs the disk driver for about `seconds` of audio and returns the
// interleaved stereo samples it wrote.
class SdlDiskTest : public SdlAudioTest {
protected:
    /// False when the disk driver would not open.
    bool Record(AudioSource* source, double seconds, std::vector<int16_t>& samples) {
        // The process id keeps test processes running side by side from writing to the same file.
        auto file = std::filesystem::path(::testing::TempDir()) / ("audio_disk_" + std::to_string(getpid()) + ".raw");
        std::filesystem::remove(file);
        // SDL reads this variable when it opens the disk device, so it has to be set before Start.
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        SdlAudioBackend* sdl = Start("disk");
        if (!sdl) return false;
        int rate = sdl->GetDeviceFrequency();
        source->Play();
        Frames(1);
        // The disk driver writes at real speed; wait until enough is there.
        for (int waited = 0; waited < 3000; waited += 20) {
            std::error_code ec;
            // A stereo frame of 16-bit samples is 4 bytes, so 0.3 s at 44100 Hz means 52920 bytes.
            // While the file is missing, file_size returns the largest uintmax_t, which passes the
            // size test; checking ec afterwards rejects it.
            if (std::filesystem::file_size(file, ec) >= static_cast<uintmax_t>(seconds * rate * 4) && !ec) break;
            SDL_Delay(20);
        }
        AudioSystem::Shutdown(); // closes the file
        unsetenv("SDL_DISKAUDIOFILE");
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        samples.resize(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        std::filesystem::remove(file);
        return true;
    }
    // Samples alternate left and right, so channel 0 reads the even indexes and channel 1 the odd
    // ones. Working in int lets -32768 become 32768. An empty recording gives 0.
    static int Peak(const std::vector<int16_t>& stereo, int channel) {
        int peak = 0;
        for (size_t i = channel; i < stereo.size(); i += 2) peak = std::max(peak, std::abs(static_cast<int>(stereo[i])));
        return peak;
    }
};

TEST_F(SdlDiskTest, TheMixHoldsTheClipAtItsVolumeAndPan) {
    struct Case {
        const char* name;
        float volume;
        float pan;
        int leftMin, leftMax, rightMin, rightMax;
    };
    // The tone peaks at 0.5 of full scale (16384).
    const Case cases[] = {
        {"full, centre", 1, 0, 15000, 17500, 15000, 17500},
        {"half volume", 0.5f, 0, 7000, 9000, 7000, 9000},
        {"hard left", 1, -1, 15000, 17500, 0, 0},
        {"muted", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* source = Source(c.name, Tone("tone", 2.0, 22050, 441));
        source->SetVolume(c.volume);
        source->SetPanStereo(c.pan);
        std::vector<int16_t> samples;
        if (!Record(source, 0.3, samples)) GTEST_SKIP() << "this SDL has no disk audio driver";
        // Without this guard an empty recording would pass the muted case, whose expected peaks
        // are 0.
        ASSERT_GT(samples.size(), 8000u);
        EXPECT_GE(Peak(samples, 0), c.leftMin);
        EXPECT_LE(Peak(samples, 0), c.leftMax);
        EXPECT_GE(Peak(samples, 1), c.rightMin);
        EXPECT_LE(Peak(samples, 1), c.rightMax);
        // Removed before the next pass so that this tone can't add to the next case's mix.
        DestroyImmediate(source->GetSceneObject());
    }
}

} // namespace
