// Mixer groups and their decibel parameters: what a routed source finally
// sounds at, the shipped mixer assets, and the errors bad mixer data gives.
#include "AudioTestSupport.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"

#include <cmath>

using namespace engine;
using namespace audio_test;

namespace {

// The gain is 10^(dB / 20), with the decibels limited to the range from -80 to 20 and the lower
// end treated as full silence.
TEST(Decibels, ConvertBothWaysWithMinus80AsSilence) {
    struct Case {
        float decibels;
        float gain;
    };
    // The rows close to the limits matter most: -79.9 still gives a small gain, -80 gives exactly
    // 0 instead of 0.0001, and 40 is held at 20, which is a gain of 10.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{20, 10}, Case{-79.9f, 1.0116e-4f},
                   Case{-80, 0}, Case{-120, 0}, Case{40, 10}}) {
        SCOPED_TRACE(c.decibels);
        // The tolerance is a thousandth of the expected gain. The tiny constant leaves the rows
        // that expect 0 with next to no slack.
        EXPECT_NEAR(Decibels::ToLinear(c.decibels), c.gain, c.gain * 1e-3f + 1e-9f);
    }
    EXPECT_EQ(Decibels::ToLinear(NAN), 0.0f);
    EXPECT_NEAR(Decibels::FromLinear(0.5f), -6.0206f, 1e-3f);
    EXPECT_EQ(Decibels::FromLinear(1), 0.0f);
    EXPECT_EQ(Decibels::FromLinear(0), -80.0f);
    EXPECT_EQ(Decibels::FromLinear(0.0001f), -80.0f) << "the game's 'switched off' value";
    // A gain of 100 would be 40 dB; it is held at 20, the same upper limit as in the other
    // direction.
    EXPECT_EQ(Decibels::FromLinear(100), 20.0f);
}

// Master (exposed "MasterVolume")
//   Music (exposed "MusicVolume")
//   Sfx at -6 dB (exposed "SfxVolume")
//     Additional
class AudioMixerTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // Each entry gives name, parent, volume in dB and exposed parameter. The first group is
        // the master and has no parent, and a parent has to come before its children. Additional
        // exposes nothing, so it can only change through the groups above it.
        mixer = AudioMixer::Create("Game", {{"Master", "", 0, "MasterVolume"},
                                            {"Music", "Master", 0, "MusicVolume"},
                                            {"Sfx", "Master", -6.0206f, "SfxVolume"},
                                            {"Additional", "Sfx", 0, ""}});
    }
    float GainOf(const char* clip) {
        const AudioVoiceState* voice = Backend().FindVoice(clip);
        // No real gain is negative, so a clip without a voice fails the comparison instead of
        // passing for silence.
        return voice ? voice->gain : -1;
    }
    std::shared_ptr<AudioMixer> mixer;
};

TEST_F(AudioMixerTest, ASourceIsScaledByEveryGroupUpToTheMaster) {
    AudioSource* music = Source("Music", Tone("music", 10));
    music->SetVolume(0.8f);
    music->SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
    AudioSource* sfx = Source("Sfx", Tone("sfx", 10));
    // Routed two levels below the master, so its gain is the product of Additional, Sfx and
    // Master: 1 x 0.5 x 1 at the start.
    sfx->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("Additional").at(0));
    AudioSource* direct = Source("Direct", Tone("direct", 10));
    for (AudioSource* s : {music, sfx, direct}) s->Play();

    // The steps build on one another, since a parameter keeps its value until a later step sets it
    // again. Reordering the rows changes the gains they should expect.
    struct Step {
        const char* parameter;
        float decibels;
        float music, sfx;
    };
    // Music, for example, starts at its source volume of 0.8. It is 0 while MusicVolume is -80,
    // then 0.8 x 1 x 0.5 = 0.4 with the master still at half, and 0.8 x 1 x 2 = 1.6 once the
    // master doubles.
    const Step steps[] = {
        {nullptr, 0, 0.8f, 0.5f},
        {"MusicVolume", -80, 0, 0.5f},              // music off, effects untouched
        {"MasterVolume", -6.0206f, 0, 0.25f},       // the master scales every group below it
        {"MusicVolume", 0, 0.4f, 0.25f},
        {"SfxVolume", 0, 0.4f, 0.5f},               // an exposed value replaces the designer's -6 dB
        {"MasterVolume", 6.0206f, 1.6f, 2.0f},      // boosts pass through as gains above 1
        {"MasterVolume", -80, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.parameter ? step.parameter : "designer values");
        if (step.parameter) {
            EXPECT_TRUE(mixer->SetFloat(step.parameter, step.decibels));
        }
        // The gains are read from the back end's voices, so a frame has to run to carry the new
        // mixer values there.
        Frames(1);
        EXPECT_NEAR(GainOf("music"), step.music, 1e-4);
        EXPECT_NEAR(GainOf("sfx"), step.sfx, 1e-4);
        EXPECT_FLOAT_EQ(GainOf("direct"), 1.0f) << "a source with no group is not mixed";
    }
}

TEST_F(AudioMixerTest, ParametersClampReadBackAndClear) {
    float value = 1;
    ASSERT_TRUE(mixer->GetFloat("SfxVolume", value));
    EXPECT_NEAR(value, -6.0206f, 1e-4);
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", 35));
    mixer->GetFloat("SfxVolume", value);
    // A value out of range is limited and not refused: SetFloat returned true, and reading back
    // gives the limit, not the 35 that was passed.
    EXPECT_EQ(value, 20.0f);
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", -200));
    mixer->GetFloat("SfxVolume", value);
    EXPECT_EQ(value, -80.0f);
    // Additional itself is at 0 dB; it is silent because its parent Sfx is.
    EXPECT_EQ(mixer->FindGroup("Additional")->GetEffectiveGain(), 0.0f);

    // Drops the value that was set, so the parameter reads the designer's -6 dB again.
    EXPECT_TRUE(mixer->ClearFloat("SfxVolume"));
    mixer->GetFloat("SfxVolume", value);
    EXPECT_NEAR(value, -6.0206f, 1e-4);
    // Listed in the order of the groups. Additional has no exposed name and is left out, and
    // clearing a value does not remove its parameter.
    EXPECT_EQ(mixer->GetExposedParameters(), (std::vector<std::string>{"MasterVolume", "MusicVolume", "SfxVolume"}));
}

TEST_F(AudioMixerTest, AnUnknownParameterIsAnErrorNamingMixerAndParameter) {
    LogCapture log;
    EXPECT_FALSE(mixer->SetFloat("MusikVolume", -10));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Game' exposes no parameter \"MusikVolume\""));
    float value = 123;
    EXPECT_FALSE(mixer->GetFloat("MusikVolume", value));
    // A failed read leaves the caller's variable as it was, so a default placed there beforehand
    // survives.
    EXPECT_EQ(value, 123.0f);
    EXPECT_FALSE(mixer->ClearFloat("MusikVolume"));
}

TEST_F(AudioMixerTest, GroupsAreFoundByNameOrByPartOfTheirPath) {
    EXPECT_EQ(mixer->GetMasterGroup()->GetName(), "Master");
    EXPECT_EQ(mixer->FindGroup("Additional")->GetPath(), "Master/Sfx/Additional");
    EXPECT_EQ(mixer->FindGroup("Additional")->GetParent(), mixer->FindGroup("Sfx"));
    EXPECT_EQ(mixer->FindGroup("Additional")->GetAudioMixer(), mixer.get());
    // Names are matched with their exact case.
    EXPECT_EQ(mixer->FindGroup("additional"), nullptr);
    auto names = [&](std::string_view sub) {
        std::vector<std::string> out;
        for (AudioMixerGroup* g : mixer->FindMatchingGroups(sub)) out.push_back(g->GetName());
        return out;
    };
    // The text is looked for anywhere in a group's path. "Master/Sfx" is therefore also part of
    // "Master/Sfx/Additional", and the child comes back with its parent.
    EXPECT_EQ(names("Master/Sfx"), (std::vector<std::string>{"Sfx", "Additional"}));
    EXPECT_EQ(names("Music"), (std::vector<std::string>{"Music"}));
    // The empty text is part of every path, so it returns all four groups.
    EXPECT_EQ(names("").size(), 4u);
    EXPECT_TRUE(names("Voice").empty());
}

TEST_F(AudioMixerTest, ARoutedSourceKeepsItsMixerAlive) {
    AudioSource* sfx = Source("Sfx", Tone("sfx", 10));
    sfx->SetOutputAudioMixerGroup(mixer->FindGroup("Sfx"));
    // Routing was given only a plain group pointer, yet from here on the source has to hold the
    // mixer itself. Without that, the group would be gone before the frame below reads its gain.
    mixer.reset(); // the only other owner
    sfx->Play();
    Frames(1);
    EXPECT_NEAR(GainOf("sfx"), 0.5f, 1e-4);
    ASSERT_NE(sfx->GetOutputAudioMixerGroup(), nullptr);
    // Taking the route away lets go of the mixer too, and the source is back at its own volume of
    // 1.
    sfx->SetOutputAudioMixerGroup(nullptr);
    Frames(1);
    EXPECT_FLOAT_EQ(GainOf("sfx"), 1.0f);
}

// The two mixers the sound manager uses: one for music, one for effects,
// each with a Master -> Main -> Additional chain and "Master" exposed.
TEST_F(AudioMixerTest, TheShippedMixersLoadAndSwitchOffToSilence) {
    LogCapture log;
    for (const char* path : {"Audio/MusicMixer", "Audio/SfxMixer"}) {
        SCOPED_TRACE(path);
        auto shipped = AudioMixer::Load(path);
        ASSERT_NE(shipped, nullptr);
        auto additional = shipped->FindMatchingGroups("Additional");
        // Checked with an assertion because the first element is used right below.
        ASSERT_EQ(additional.size(), 1u);
        EXPECT_EQ(additional[0]->GetPath(), "Master/Main/Additional");
        EXPECT_EQ(shipped->GetExposedParameters(), std::vector<std::string>{"Master"});

        // The clip is named after the mixer's path, which gives each round of the loop its own
        // voice to look up.
        AudioSource* unit = Source(std::string("Unit of ") + path, Tone(path, 10));
        unit->SetOutputAudioMixerGroup(additional[0]);
        unit->Play();
        float designGain = additional[0]->GetEffectiveGain();
        // Makes sure the mixer is audible as designed. Otherwise a mixer that was silent from the
        // start would pass the switched-off check.
        EXPECT_GT(designGain, 0.5f);
        // Switching a channel off sets "Master" to 20·log10(0.0001).
        EXPECT_TRUE(shipped->SetFloat("Master", 20 * std::log10(0.0001f)));
        Frames(1);
        EXPECT_EQ(Backend().FindVoice(path)->gain, 0.0f);
        EXPECT_TRUE(shipped->SetFloat("Master", 0));
        Frames(1);
        // Setting Master to 0 dB has to bring back the designed gain exactly, which also requires
        // the shipped master group to be designed at 0 dB.
        EXPECT_FLOAT_EQ(Backend().FindVoice(path)->gain, designGain);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// ---------------------------------------------------------------- bad data

struct BadMixerCase {
    const char* name;
    const char* groups; // JSON of "_groups"
    const char* message;
    const char* stillThere; // a group that must exist despite the error
};

// Loads mixers and reads their groups without playing anything, so it needs no runtime.
class AudioMixerDataTest : public ::testing::TestWithParam<BadMixerCase> {};

TEST_P(AudioMixerDataTest, ErrorsNameTheFileAndTheField) {
    const BadMixerCase& c = GetParam();
    ScratchData data;
    // Only the group list differs between the cases; the object around it is well formed, so an
    // error can only come from the groups.
    data.Write("Resources/Audio/Bad.json",
               std::string("{\"type\": \"AudioMixer\", \"fields\": {\"_groups\": ") + c.groups + "}}");
    LogCapture log;
    auto mixer = AudioMixer::Load("Audio/Bad");
    ASSERT_NE(mixer, nullptr);
    // The streamed text is evaluated only on failure, and it checks for an empty log first because
    // the count may be wrong by being 0.
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << (log.Entries().empty() ? "" : log.Entries()[0].message);
    const std::string& message = log.Entries()[0].message;
    EXPECT_NE(message.find("Audio/Bad.json"), std::string::npos) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_NE(mixer->FindGroup(c.stillThere), nullptr);
    // Works for each case because the first group exposes "Master" in all of them and the fault
    // lies elsewhere.
    EXPECT_TRUE(mixer->SetFloat("Master", -10)) << "the good part of the mixer still works";
}

// The number in a message is the group's position counted from 0. ParentListedLater names a group
// that does exist, which shows that the rule is about order. In DuplicateName the blame falls on
// the second of the two groups, and the first stays usable.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioMixerDataTest,
    ::testing::Values(
        BadMixerCase{"UnknownParent",
                     R"([{"_name": "Master", "_exposedVolume": "Master"}, {"_name": "Music", "_parent": "Mastr"}])",
                     "_groups[1]._parent: no earlier group named \"Mastr\"", "Music"},
        BadMixerCase{"ParentListedLater",
                     R"([{"_name": "Master", "_exposedVolume": "Master"}, {"_name": "Extra", "_parent": "Sfx"},
                         {"_name": "Sfx"}])",
                     "_groups[1]._parent: no earlier group named \"Sfx\"", "Sfx"},
        BadMixerCase{"DuplicateName",
                     R"([{"_name": "Master", "_exposedVolume": "Master"}, {"_name": "Sfx"}, {"_name": "Sfx"}])",
                     "_groups[2]._name: a second group named \"Sfx\"", "Sfx"},
        BadMixerCase{"NamelessGroup", R"([{"_name": "Master", "_exposedVolume": "Master"}, {"_volume": -3}])",
                     "_groups[1]._name: a group needs a name", "Master"},
        BadMixerCase{"MasterWithAParent",
                     R"([{"_name": "Master", "_parent": "Music", "_exposedVolume": "Master"}, {"_name": "Music"}])",
                     "_groups[0]._parent: the first group is the master", "Music"},
        BadMixerCase{"ParameterExposedTwice",
                     R"([{"_name": "Master", "_exposedVolume": "Master"}, {"_name": "Sfx", "_exposedVolume": "Master"}])",
                     "_groups[1]._exposedVolume: \"Master\" is already exposed by group \"Master\"", "Sfx"},
        BadMixerCase{"VolumeOutOfRange",
                     R"([{"_name": "Master", "_exposedVolume": "Master"}, {"_name": "Loud", "_volume": 60}])",
                     "_groups[1]._volume: 60", "Loud"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioMixerData, AMissingMixerIsAnErrorNamingIt) {
    LogCapture log;
    EXPECT_EQ(AudioMixer::Load("Audio/NoSuchMixer"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing audio mixer \"Audio/NoSuchMixer\""));
}

TEST(AudioMixerData, AMisspeltFieldIsAnError) {
    ScratchData data;
    // The field is really called _exposedVolume. The error has to name the wrong key as written,
    // so that it can be found in the file.
    data.Write("Resources/Audio/Typo.json",
               R"({"type": "AudioMixer", "fields": {"_groups": [{"_name": "Master", "_exposed": "Master"}]}})");
    LogCapture log;
    AudioMixer::Load("Audio/Typo");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Typo.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_exposed"));
}

// A source routed in designer data: {"mixer": ..., "group": ...}.
class AudioOutputDataTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // Points the data root at a fresh folder, so the mixer and clip written below are the ones
        // the tests load.
        data = std::make_unique<ScratchData>();
        data->Write("Resources/Audio/Game.json", R"({"type": "AudioMixer", "fields": {"_groups": [
            {"_name": "Master"}, {"_name": "Music", "_volume": -6.0206, "_exposedVolume": "MusicVolume"}]}})");
        data->WriteTone("theme", 3.0);
    }
    void TearDown() override {
        // The runtime goes first, while the data folder is still in place. Only then does the
        // scratch data unload the clips, restore the data root and delete its files.
        AudioFixture::TearDown();
        data.reset();
    }
    SceneObject* Build(const std::string& output) {
        // The text is put into the JSON as it stands, so the caller can pass an object or, to test
        // a malformed route, any other JSON value.
        auto json = nlohmann::json::parse(R"({"name": "Jukebox", "components": [{"type": "AudioSource", "fields": {
            "_clip": "theme", "_loop": true, "_volume": 0.5, "_output": )" + output + "}}]}");
        return BuildObject(json, nullptr, "Jukebox.json", "");
    }
    std::unique_ptr<ScratchData> data;
};

TEST_F(AudioOutputDataTest, ADesignedSourcePlaysOnAwakeIntoItsGroupAndCopiesKeepTheRoute) {
    LogCapture log;
    SceneObject* jukebox = Build(R"({"mixer": "Audio/Game", "group": "Music"})");
    ASSERT_NE(jukebox, nullptr);
    auto* source = jukebox->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying()) << "play on awake is on unless the designer turns it off";
    ASSERT_NE(source->GetOutputAudioMixerGroup(), nullptr);
    EXPECT_EQ(source->GetOutputAudioMixerGroup()->GetName(), "Music");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    SceneObject* copy = Instantiate(*jukebox);
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_EQ(copied->GetClip(), source->GetClip());
    // The same group pointer, so original and copy share one mixer and react to the same
    // parameter.
    EXPECT_EQ(copied->GetOutputAudioMixerGroup(), source->GetOutputAudioMixerGroup());
    Frames(1);
    EXPECT_EQ(Backend().CountVoices("theme"), 2);
    // The source volume of 0.5 times the group's -6 dB, also 0.5.
    EXPECT_NEAR(Backend().FindVoice("theme")->gain, 0.25f, 1e-4);
    EXPECT_TRUE(Backend().FindVoice("theme")->loop);

    // Loading the same path again has to return the mixer the sources already use. With a second
    // instance, this change would not reach their voices.
    AudioMixer::Load("Audio/Game")->SetFloat("MusicVolume", -80);
    Frames(1);
    for (const AudioVoiceState& v : Backend().GetVoices()) EXPECT_EQ(v.gain, 0.0f);
}

TEST_F(AudioOutputDataTest, AnUnknownGroupIsAnErrorListingTheMixersGroups) {
    LogCapture log;
    SceneObject* jukebox = Build(R"({"mixer": "Audio/Game", "group": "Musik"})");
    ASSERT_NE(jukebox, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Jukebox.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_output.group"));
    // The valid names are listed in the message, so a misspelling can be corrected without opening
    // the mixer's file.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no group \"Musik\" (it has Master, Music)"));
    // The bad route is dropped and the rest of the object is still built, so the source stays
    // without a group.
    EXPECT_EQ(jukebox->GetComponent<AudioSource>()->GetOutputAudioMixerGroup(), nullptr);
}

TEST_F(AudioOutputDataTest, AMalformedRouteIsAnError) {
    LogCapture log;
    // A JSON string in place of the object with its mixer and group keys.
    Build(R"("Audio/Game/Music")");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_output: expected {\"mixer\""));
}

} // namespace
