// Clips: WAV decoding, finding clips by name, the errors missing and broken
// files give, and the game's synthesised clips in data/Sounds/.
#include "AudioTestSupport.h"

#include "engine/audio/WavFile.h"
#include "engine/log/Log.h"

using namespace engine;
using namespace audio_test;

namespace {

// One WAV layout and what decoding it should give. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct DecodeCase {
    const char* name;
    WavLayout layout;
    int channels;
    int frequency;
    // Sample groups, one sample per channel, so four stereo samples make 2 frames.
    int64_t frames;
    std::vector<int16_t> firstSamples;
};

// Takes ints so that bytes above 127 can be listed without a cast at each one; only the low 8 bits
// of a value are kept.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

// Leaves the remaining members at their defaults, so the file has both its chunks and declares its
// real data size. Tests of broken files start from here and spoil one thing.
WavLayout Layout(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, std::vector<uint8_t> data) {
    WavLayout s;
    s.format = format;
    s.channels = channels;
    s.rate = rate;
    s.bits = bits;
    s.data = std::move(data);
    return s;
}

class WavDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(WavDecodeTest, SamplesBecomeSixteenBit) {
    const DecodeCase& c = GetParam();
    WavData wav;
    std::string error;
    // WavBytes puts a chunk of odd length, with its padding byte, before the data. Every row
    // therefore also checks that the decoder steps over such a chunk correctly.
    ASSERT_TRUE(WavFile::Decode(WavBytes(c.layout), wav, error)) << error;
    EXPECT_EQ(wav.channels, c.channels);
    EXPECT_EQ(wav.frequency, c.frequency);
    EXPECT_EQ(static_cast<int64_t>(wav.samples.size()) / wav.channels, c.frames);
    // Stops here if too few samples came back, since the loop below indexes by the expected count.
    ASSERT_GE(wav.samples.size(), c.firstSamples.size());
    for (size_t i = 0; i < c.firstSamples.size(); ++i) EXPECT_EQ(wav.samples[i], c.firstSamples[i]) << "sample " << i;
}

// Eight-bit samples are centred on 128: 255 becomes (255 - 128) x 256 = 32512. Wider ones are
// little-endian and lose their low bytes: 56 34 12 is 0x123456 and becomes 0x1234. Floats are
// scaled by 32767, so 0.5 gives 16383.5, rounded to 16384, and -1 gives -32767, not -32768.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavDecodeTest,
    ::testing::Values(
        DecodeCase{"Pcm16Mono", Layout(1, 1, 22050, 16, Pcm16({-12345, 0, 32767})), 1, 22050, 3, {-12345, 0, 32767}},
        DecodeCase{"Pcm16Stereo", Layout(1, 2, 44100, 16, Pcm16({100, -100, 200, -200})), 2, 44100, 2,
                   {100, -100, 200, -200}},
        DecodeCase{"Pcm8IsUnsigned", Layout(1, 1, 8000, 8, Bytes({0, 128, 255})), 1, 8000, 3, {-32768, 0, 32512}},
        DecodeCase{"Pcm24KeepsTheTopBits", Layout(1, 1, 48000, 24, Bytes({0x56, 0x34, 0x12, 0x00, 0x00, 0x80})), 1,
                   48000, 2, {0x1234, -32768}},
        DecodeCase{"Pcm32KeepsTheTopBits", Layout(1, 1, 48000, 32, Bytes({0xFF, 0xFF, 0x34, 0x12})), 1, 48000, 1,
                   {0x1234}},
        // 0.5f, -1.0f and 2.0f (clipped)
        DecodeCase{"Float32", Layout(3, 1, 44100, 32, Bytes({0, 0, 0, 0x3F, 0, 0, 0x80, 0xBF, 0, 0, 0, 0x40})), 1,
                   44100, 3, {16384, -32767, 32767}},
        DecodeCase{"Extensible", Layout(0xFFFE, 1, 22050, 16, Pcm16({7, 8})), 1, 22050, 2, {7, 8}},
        // An odd trailing byte is not half a sample.
        DecodeCase{"PartialFrameDropped", Layout(1, 1, 22050, 16, Bytes({1, 0, 2})), 1, 22050, 1, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The bytes of a faulty file and a fragment of the message it must cause. Only the fragment is
// compared, so the wording around it may change.
struct BrokenCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* message;
};

// Starts from a valid file of four 16-bit samples, 8 bytes of data, so that the one change made by
// the callback is the only fault. A plain function pointer is enough because the lambdas passed in
// capture nothing.
std::vector<uint8_t> Spoilt(void (*spoil)(WavLayout&)) {
    WavLayout s = Layout(1, 1, 22050, 16, Pcm16({1, 2, 3, 4}));
    spoil(s);
    return WavBytes(s);
}

class BrokenClipTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenClipTest, IsAnErrorNamingTheClipTheFileAndTheFault) {
    const BrokenCase& c = GetParam();
    ScratchData data;
    data.Write("Sounds/broken.wav", c.bytes);
    LogCapture log;
    EXPECT_EQ(AudioClipLibrary::Find("broken"), nullptr);
    // Exactly one error, so a fault must not be reported again by a later step. The assertion also
    // guards the access to the first entry.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const std::string& message = log.Entries()[0].message;
    EXPECT_NE(message.find("\"broken\""), std::string::npos) << message;
    EXPECT_NE(message.find("Sounds/broken.wav"), std::string::npos) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenClipTest,
    ::testing::Values(
        BrokenCase{"NotWave", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a RIFF/WAVE file"},
        BrokenCase{"Empty", {}, "not a RIFF/WAVE file"},
        BrokenCase{"NoFormat", Spoilt([](WavLayout& s) { s.withFormat = false; }), "no fmt chunk"},
        BrokenCase{"NoData", Spoilt([](WavLayout& s) { s.withData = false; }), "no data chunk"},
        BrokenCase{"TruncatedData", Spoilt([](WavLayout& s) { s.declaredDataSize = 4000; }),
                   "data chunk is truncated (it declares 4000 bytes, 8 are there)"},
        BrokenCase{"Compressed", Spoilt([](WavLayout& s) { s.format = 2; }), "unsupported sample format 2"},
        BrokenCase{"TwelveBits", Spoilt([](WavLayout& s) { s.bits = 12; }), "unsupported sample size of 12 bits"},
        BrokenCase{"Surround", Spoilt([](WavLayout& s) { s.channels = 6; }), "6 channels"},
        BrokenCase{"AbsurdRate", Spoilt([](WavLayout& s) { s.rate = 1000; }), "sample rate 1000 Hz"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClipLibrary, AMissingClipIsAnErrorNamingIt) {
    // The scratch folder is empty and the library's cache has been cleared, so the clip cannot
    // come from an earlier test.
    ScratchData data;
    LogCapture log;
    EXPECT_EQ(AudioClipLibrary::Find("punch_woosh"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing audio clip \"punch_woosh\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sounds/punch_woosh.wav"));
    EXPECT_FALSE(AudioClipLibrary::Exists("punch_woosh"));
}

TEST(AudioClipLibrary, NamesOutsideTheSoundsFolderAreRefused) {
    ScratchData data;
    // This file really exists one level above Sounds, so "../secret" would load if the path were
    // simply joined. A null result therefore comes from refusing the name.
    data.Write("secret.wav", WavBytes(Layout(1, 1, 22050, 16, Pcm16({1, 2}))));
    LogCapture log;
    for (const char* name : {"../secret", "/etc/passwd", "a/../../secret", "a\\b", "", "./coin"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(AudioClipLibrary::Find(name), nullptr);
        EXPECT_FALSE(AudioClipLibrary::Exists(name));
    }
    // One error for each of the six names. All come from Find, so asking Exists about a bad name
    // logs nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 6);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"../secret\""));
}

TEST(AudioClipLibrary, FindsClipsByNameInFoldersAndCachesThemPerDataFolder) {
    ScratchData data;
    data.WriteTone("coin", 0.25);
    data.WriteTone("Music/theme", 2.0);
    auto coin = AudioClipLibrary::Find("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetName(), "coin");
    // 0.25 s at 8000 Hz is 2000 samples, so the length comes back exactly and needs no tolerance.
    EXPECT_DOUBLE_EQ(coin->GetLength(), 0.25);
    EXPECT_EQ(coin->GetChannels(), 1);
    EXPECT_EQ(coin->GetFrequency(), 8000);
    // Compares pointers: both spellings must lead to the same cached clip and not to a second
    // copy.
    EXPECT_EQ(AudioClipLibrary::Find("coin.wav"), coin) << "the extension may be given";
    ASSERT_NE(AudioClipLibrary::Find("Music/theme"), nullptr);
    EXPECT_EQ(AudioClipLibrary::Find("Music/theme")->GetName(), "Music/theme");
    // Names are relative to Sounds, have no extension and use forward slashes. They are sorted by
    // character code, which puts the capital M before the small c.
    EXPECT_EQ(AudioClipLibrary::Names(), (std::vector<std::string>{"Music/theme", "coin"}));

    // Another data folder with its own coin: the cache must not hand back the first.
    {
        ScratchData other;
        other.WriteTone("coin", 1.0);
        auto otherCoin = AudioClipLibrary::Find("coin");
        ASSERT_NE(otherCoin, nullptr);
        EXPECT_DOUBLE_EQ(otherCoin->GetLength(), 1.0);
    }
}

TEST(AudioClip, CreateRefusesImpossibleClips) {
    // Three samples do not divide into two channels. The next two calls fail on the number of
    // channels and on a rate below the lowest allowed.
    EXPECT_EQ(AudioClip::Create("x", {1, 2, 3}, 2, 22050), nullptr) << "half a stereo frame";
    EXPECT_EQ(AudioClip::Create("x", {1, 2}, 3, 22050), nullptr);
    EXPECT_EQ(AudioClip::Create("x", {1, 2}, 1, 100), nullptr);
    auto clip = AudioClip::Create("x", {1, 2, 3, 4}, 2, 8000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetFrames(), 2);
    EXPECT_DOUBLE_EQ(clip->GetLength(), 2.0 / 8000);
}

// Building an object with a component needs the running runtime that the fixture sets up, unlike
// the library tests above.
class AudioClipFieldTest : public AudioFixture {};

TEST_F(AudioClipFieldTest, AnUnknownClipInDataIsAnErrorNamingFileFieldAndClip) {
    ScratchData data;
    LogCapture log;
    auto json = nlohmann::json::parse(
        R"({"name": "Door", "components": [{"type": "AudioSource", "fields": {"_clip": "door_creak"}}]})");
    // The error does not stop the build: the object and its AudioSource exist, only without a
    // clip.
    SceneObject* door = BuildObject(json, nullptr, "Door.json", "");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetComponent<AudioSource>()->GetClip(), nullptr);
    // The place in the data and the library's own text arrive as one message. Two entries would
    // mean that the library and the field reader had each reported the same fault.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const std::string& message = log.Entries()[0].message;
    EXPECT_NE(message.find("Door.json"), std::string::npos) << message;
    EXPECT_NE(message.find("_clip"), std::string::npos) << message;
    EXPECT_NE(message.find("Missing audio clip \"door_creak\""), std::string::npos) << message;
}

// ---------------------------------------------------------------- the game's clips

TEST(ShippedClips, EveryClipTheGameUsesLoads) {
    // Forces each clip to be read from its file now, with the log captured, instead of being taken
    // from the cache of an earlier test.
    AudioClipLibrary::UnloadAll();
    LogCapture log;
    const char* effects[] = {"hit_1",        "hit_2",         "hit_3",        "punch_whoosh", "knife_slash",
                             "knife_hit",    "shotgun_shot",  "shotgun_reload", "weapon_pickup", "coin",
                             "button_click", "win",           "lose",         "slow_motion",  "break_wood",
                             "fatality_start", "fatality_finish"};
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        auto clip = AudioClipLibrary::Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->GetChannels(), 1);
        EXPECT_EQ(clip->GetFrequency(), 22050);
        EXPECT_GT(clip->GetLength(), 0.04);
        EXPECT_LT(clip->GetLength(), 2.0) << "effects are short";
        int peak = 0;
        for (int16_t s : clip->GetSamples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // The loudest sample has to reach about half of the 16-bit range of 32767.
        EXPECT_GT(peak, 16000) << "not silent";
    }
    auto theme = AudioClipLibrary::Find("main_theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_GE(theme->GetLength(), 20.0);
    EXPECT_LE(theme->GetLength(), 30.0);
    // The loop point joins smoothly: no jump between the last and first sample.
    const auto& s = theme->GetSamples();
    // The samples are subtracted as ints, so the difference cannot overflow. The limit of 2000 is
    // about 3 percent of the full 16-bit span.
    EXPECT_LT(std::abs(s.back() - s.front()), 2000);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

} // namespace
