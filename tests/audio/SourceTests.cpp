// Audio sources over simulated frames: what plays, for how long, and what the
// null back end is told, through play, stop, pause, loops, one-shots, seeks,
// the application pause and the object's life.
#include "AudioTestSupport.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;
using namespace audio_test;

namespace {

// The frame counts below follow one rule: a frame is 1/60 s, and the first frame after Play leaves
// the clip at its start. After Frames(n) a fresh clip therefore stands at (n - 1) / 60 s, which is
// why many counts are written as 1 + n.
class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, PlaysForTheClipLengthThenStops) {
    AudioSource* source = Source("Speaker", Tone("beep", 0.5));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());

    Frames(1); // first heard from its start
    const AudioVoiceState* voice = Backend().FindVoice("beep");
    ASSERT_NE(voice, nullptr);
    EXPECT_DOUBLE_EQ(voice->time, 0.0);
    EXPECT_FALSE(voice->loop);
    EXPECT_FLOAT_EQ(voice->gain, 1.0f);

    Frames(15);
    EXPECT_NEAR(source->GetTime(), 0.25, 1e-6);
    EXPECT_NEAR(Backend().FindVoice("beep")->time, 0.25, 1e-6);

    Frames(13); // 28 frames of play: 0.467 s
    EXPECT_TRUE(source->IsPlaying());
    // 31 frames of play make 0.517 s. The end is only noticed on a frame, and it also rewinds the
    // source and drops its voice.
    Frames(3); // past 0.5 s
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->GetTime(), 0.0f);
    EXPECT_EQ(Backend().FindVoice("beep"), nullptr);
    EXPECT_EQ(AudioSystem::GetVoiceCount(), 0);
}

TEST_F(AudioSourceTest, LoopWrapsUntilTurnedOffThenEndsAtTheClipEnd) {
    AudioSource* source = Source("Speaker", Tone("loop", 0.5));
    source->SetLoop(true);
    source->Play();
    // 78 / 60 = 1.3 s, which is two full passes of the 0.5 s clip plus 0.3 s.
    Frames(1 + 78); // 1.3 s of play
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.3, 1e-6);
    EXPECT_TRUE(Backend().FindVoice("loop")->loop);

    source->SetLoop(false);
    Frames(11); // 0.3 -> 0.483
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(Backend().FindVoice("loop")->loop);
    // This reaches 0.517 s. With looping off, the position must end the sound here instead of
    // wrapping to 0.017 s.
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());
}

struct RateCase {
    // Also used as the suffix of the generated test name, so it may hold only letters, digits and
    // underscores and must be unique in the list.
    const char* name;
    float pitch;
    float timeScale;
    // Clip length divided by pitch: 0.5 / 2 = 0.25 s an octave up. The time scale takes no part.
    double expectedSeconds; // real seconds a 0.5 s clip lasts
};

class AudioSourceRateTest : public AudioFixture, public ::testing::WithParamInterface<RateCase> {};

TEST_P(AudioSourceRateTest, ClipLastsItsLengthOverPitchInRealTime) {
    const RateCase& c = GetParam();
    AudioSource* source = Source("Speaker", Tone("beep", 0.5));
    source->SetPitch(c.pitch);
    Time::SetTimeScale(c.timeScale);
    source->Play();
    // This frame is left out of the count because it plays the clip from its start without
    // advancing it.
    Frames(1);
    int frames = 0;
    // The cap of 600 frames, 10 s, makes a clip that fails to end show up as a failed check
    // instead of a hang.
    while (source->IsPlaying() && frames < 600) {
        Frames(1);
        ++frames;
    }
    // An end is seen only on whole frames, so the count may be off by about one; half a frame more
    // absorbs rounding.
    EXPECT_NEAR(frames * Frame, c.expectedSeconds, 1.5 * Frame);
    // The voice is gone by now and FindVoice would return null, so the pitch is read from the list
    // of started voices.
    EXPECT_FLOAT_EQ(Backend().GetStarted().back().pitch, c.pitch);
}

INSTANTIATE_TEST_SUITE_P(Rates, AudioSourceRateTest,
                         ::testing::Values(RateCase{"AsRecorded", 1, 1, 0.5}, RateCase{"OctaveUp", 2, 1, 0.25},
                                           RateCase{"OctaveDown", 0.5f, 1, 1.0},
                                           // Slow motion slows the game, not the sound.
                                           RateCase{"SlowMotion", 1, 0.1f, 0.5},
                                           RateCase{"TimeFrozen", 1, 0, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The source's own state changes inside Stop, while the back end's voice list is checked only
// after the next frame has been mixed. A later Play starts from 0 again.
TEST_F(AudioSourceTest, StopSilencesAtOnceAndRewinds) {
    AudioSource* source = Source("Speaker", Tone("beep", 1.0));
    source->Play();
    Frames(20);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->GetTime(), 0.0f);
    Frames(1);
    EXPECT_TRUE(Backend().GetVoices().empty());
    source->Play();
    Frames(1);
    EXPECT_DOUBLE_EQ(Backend().FindVoice("beep")->time, 0.0);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnPause) {
    AudioSource* source = Source("Speaker", Tone("beep", 0.5));
    source->Play();
    Frames(1 + 12); // 0.2 s
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // Two seconds, four times the clip's length, so a position that still crept forward would have
    // reached the end.
    Frames(120);
    EXPECT_NEAR(source->GetTime(), 0.2, 1e-6);
    const AudioVoiceState* voice = Backend().FindVoice("beep");
    ASSERT_NE(voice, nullptr) << "a paused voice is held, not dropped";
    EXPECT_TRUE(voice->paused);

    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // 12 + 17 = 29 frames of play, just short of the clip's 30. The next two frames take it past
    // the end, which shows that the paused time was not counted.
    Frames(17); // 0.483 s
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(Backend().FindVoice("beep")->paused);
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseOfASilentSourceIsNotAPause) {
    AudioSource* source = Source("Speaker", Tone("beep", 0.5));
    source->Pause();
    EXPECT_FALSE(source->IsPaused());
    source->Play();
    // 39 frames of play are 0.65 s, past the end of the 0.5 s clip.
    Frames(40);
    source->Pause(); // it has already ended
    EXPECT_FALSE(source->IsPaused());
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingClip) {
    AudioSource* source = Source("Speaker", Tone("beep", 1.0));
    source->Play();
    Frames(1 + 18);
    source->Play();
    EXPECT_EQ(source->GetTime(), 0.0f);
    Frames(1);
    // One voice, not two: Play on a playing source replaces the running voice, unlike PlayOneShot,
    // which adds one.
    EXPECT_EQ(Backend().CountVoices("beep"), 1);
    EXPECT_DOUBLE_EQ(Backend().FindVoice("beep")->time, 0.0);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndEndOnTheirOwn) {
    AudioSource* source = Source("Speaker", Tone("music", 2.0));
    source->SetLoop(true);
    source->SetVolume(0.8f);
    source->Play();
    Frames(10);
    source->PlayOneShot(Tone("coin", 0.2), 0.5f);
    source->PlayOneShot(Tone("coin", 0.2), 1.0f);
    Frames(1);
    ASSERT_EQ(Backend().GetVoices().size(), 3u);
    EXPECT_EQ(Backend().CountVoices("coin"), 2);
    // The voices are listed with the main clip first and then the one-shots in the order they were
    // played, so index 1 is the coin at scale 0.5.
    EXPECT_FLOAT_EQ(Backend().GetVoices()[1].gain, 0.4f); // volume 0.8 × scale 0.5
    EXPECT_FLOAT_EQ(Backend().GetVoices()[2].gain, 0.8f);
    EXPECT_FALSE(Backend().GetVoices()[1].loop) << "one-shots never loop";
    EXPECT_NEAR(Backend().FindVoice("music")->time, 10 * Frame, 1e-6) << "the clip is not restarted";

    // A 0.2 s coin lasts 12 frames, so 13 more carry both past their end while the looping music
    // plays on.
    Frames(13);
    EXPECT_EQ(Backend().CountVoices("coin"), 0);
    EXPECT_TRUE(source->IsPlaying());
}

// The source has no main clip here: PlayOneShot brings its own, and IsPlaying has to count it
// although GetTime stays at 0.
TEST_F(AudioSourceTest, AOneShotAloneCountsAsPlayingAndStopEndsIt) {
    AudioSource* source = Source("Speaker");
    source->PlayOneShot(Tone("hit", 1.0));
    Frames(5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->GetTime(), 0.0f) << "the main clip's time is untouched";
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    Frames(1);
    EXPECT_TRUE(Backend().GetVoices().empty());
}

TEST_F(AudioSourceTest, PauseHoldsOneShotsToo) {
    AudioSource* source = Source("Speaker", Tone("music", 2.0));
    source->Play();
    source->PlayOneShot(Tone("hit", 0.3));
    Frames(2);
    source->Pause();
    // 60 frames are 1 s, over three times the length of the hit, so it survives only if the pause
    // stops its clock as well.
    Frames(60);
    EXPECT_EQ(Backend().CountVoices("hit"), 1);
    EXPECT_TRUE(Backend().FindVoice("hit")->paused);
    source->UnPause();
    // One frame of play before the pause and 20 after it make 0.35 s, past the 0.3 s hit.
    Frames(20);
    EXPECT_EQ(Backend().CountVoices("hit"), 0);
}

TEST_F(AudioSourceTest, SetTimeSeeksAPlayingClipOrPlacesTheNextStart) {
    AudioSource* source = Source("Speaker", Tone("beep", 1.0));
    // A position set while stopped is kept for the next Play, which then starts at 0.6 s and not
    // at 0.
    source->SetTime(0.6f);
    source->Play();
    Frames(1);
    EXPECT_NEAR(Backend().FindVoice("beep")->time, 0.6, 1e-6);
    // Copied out now, because the check below needs the count from before the second seek.
    int seek = Backend().FindVoice("beep")->seek;

    source->SetTime(0.1f);
    Frames(1);
    // A seek in a running clip advances in the same frame, hence 0.1 s plus one frame. A fresh
    // start would hold for that first frame.
    EXPECT_NEAR(Backend().FindVoice("beep")->time, 0.1 + Frame, 1e-6);
    EXPECT_EQ(Backend().FindVoice("beep")->seek, seek + 1) << "the device must re-sync";

    source->SetTime(5.0f); // past the end: clamped
    EXPECT_GE(source->GetTime(), 0.0f);
    EXPECT_LT(source->GetTime(), 1.0f);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    AudioSource* source = Source("Speaker", Tone("first", 1.0));
    source->Play();
    Frames(1);
    // Changing the clip stops playback without starting the new one; the old voice has left the
    // back end after the next frame.
    source->SetClip(Tone("second", 1.0));
    EXPECT_FALSE(source->IsPlaying());
    Frames(1);
    EXPECT_EQ(Backend().FindVoice("first"), nullptr);
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyWhilePlaying) {
    AudioSource* source = Source("Speaker", Tone("beep", 1.0));
    source->Play();
    Frames(1);
    source->SetVolume(0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(Backend().FindVoice("beep")->gain, 0.25f);
    source->SetMute(true);
    Frames(6);
    EXPECT_FLOAT_EQ(Backend().FindVoice("beep")->gain, 0.0f);
    EXPECT_TRUE(source->IsPlaying()) << "a muted source keeps playing silently";
    // Eight frames have run since Play, and the first doesn't advance the clip. Muting only brings
    // the gain to 0, so the position keeps moving.
    EXPECT_NEAR(source->GetTime(), 7 * Frame, 1e-6);
    // Volume is limited to 1 at the top, so 7 is stored as 1.
    source->SetVolume(7.0f);
    EXPECT_EQ(source->GetVolume(), 1.0f);
}

TEST_F(AudioSourceTest, ApplicationPauseHoldsEverySoundAndTellsTheDeviceAtOnce) {
    AudioSource* music = Source("Music", Tone("music", 2.0));
    music->SetLoop(true);
    music->Play();
    Frames(1 + 30);
    Runtime().Pause(true);
    EXPECT_TRUE(Backend().IsPaused()) << "before the next frame: a paused game may not tick again";
    EXPECT_TRUE(Backend().FindVoice("music")->paused);
    EXPECT_TRUE(AudioSystem::IsApplicationPaused());

    Frames(120);
    EXPECT_NEAR(music->GetTime(), 0.5, 1e-6);
    EXPECT_TRUE(music->IsPlaying()) << "the source itself was not paused";
    // The application pause is kept apart from the source's own pause: the voice is held, yet the
    // source still reports that it is playing.
    EXPECT_FALSE(music->IsPaused());

    Runtime().Pause(false);
    EXPECT_FALSE(Backend().IsPaused());
    EXPECT_FALSE(Backend().FindVoice("music")->paused);
    // Six frames from the held 0.5 s give 0.6 s; none of the 120 paused frames may show up here.
    Frames(6);
    EXPECT_NEAR(music->GetTime(), 0.6, 1e-6);
}

TEST_F(AudioSourceTest, ApplicationPauseKeepsASourcePauseAfterResume) {
    AudioSource* source = Source("Speaker", Tone("beep", 2.0));
    source->Play();
    Frames(3);
    source->Pause();
    Runtime().Pause(true);
    // Resuming the application lifts only its own pause. If both shared one flag, the source would
    // start sounding here.
    Runtime().Pause(false);
    Frames(2);
    EXPECT_TRUE(Backend().FindVoice("beep")->paused);
    EXPECT_TRUE(source->IsPaused());
}

TEST_F(AudioSourceTest, DestroyingOrDisablingStopsTheSound) {
    AudioSource* destroyed = Source("Destroyed", Tone("a", 2.0));
    AudioSource* disabled = Source("Disabled", Tone("b", 2.0));
    AudioSource* inactive = Source("Inactive", Tone("c", 2.0));
    for (AudioSource* s : {destroyed, disabled, inactive}) s->Play();
    destroyed->PlayOneShot(Tone("a_shot", 2.0));
    Frames(1);
    // Three clips and the one-shot. All last 2 s, so an empty list after the next few frames can't
    // come from sounds ending by themselves.
    ASSERT_EQ(Backend().GetVoices().size(), 4u);

    Destroy(destroyed->GetSceneObject());
    disabled->SetEnabled(false);
    inactive->GetSceneObject()->SetActive(false);
    Frames(2);
    EXPECT_TRUE(Backend().GetVoices().empty());
    EXPECT_EQ(AudioSystem::GetVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    AudioSource* source = Source("Speaker", Tone("beep", 2.0));
    source->SetPlayOnAwake(true);
    // Setting the flag on a source that is already enabled starts nothing; playback is triggered
    // by the change to enabled, as the next two lines show.
    EXPECT_FALSE(source->IsPlaying()) << "the clip came after the source was enabled";
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayingWithoutAClipOrWhileDisabledWarnsAndDoesNothing) {
    LogCapture log;
    AudioSource* empty = Source("EmptySpeaker");
    empty->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'EmptySpeaker': no clip"));
    empty->PlayOneShot(nullptr);
    // One warning from Play without a clip and one from the null one-shot.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    AudioSource* off = Source("OffSpeaker", Tone("beep", 1.0));
    off->SetEnabled(false);
    off->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'OffSpeaker': the source is disabled"));
    EXPECT_FALSE(off->IsPlaying());
    Frames(1);
    EXPECT_TRUE(Backend().GetVoices().empty());
}

TEST_F(AudioSourceTest, ANewRuntimeStartsSilent) {
    AudioSource* source = Source("Speaker", Tone("beep", 5.0));
    source->Play();
    AudioListener::SetVolume(0.5f);
    Frames(1);
    {
        // Constructing a runtime while the old one still exists must drop the 5 s tone's voice and
        // put the static listener volume back to 1, before the new runtime has run a frame.
        engine::Runtime next; // tests and level reloads make fresh runtimes
        EXPECT_TRUE(Backend().GetVoices().empty());
        EXPECT_EQ(AudioListener::GetVolume(), 1.0f);
        auto* object = SceneObject::Create("Other");
        auto* other = object->AddComponent<AudioSource>();
        other->SetClip(Tone("other", 1.0));
        other->Play();
        // Run on this runtime directly, since the point is that its frames drive the mixing.
        next.Run(2, Frame);
        EXPECT_EQ(Backend().CountVoices("other"), 1) << "the new runtime mixes on its own frames";
    }
}

// ---------------------------------------------------------------- position

struct SpatialCase {
    const char* name;
    glm::vec3 position;
    // 0 ignores position and 1 applies it fully; values between blend the two. At 10 m and 0.5 the
    // gain is halfway between 1 and 0.1, so 0.55, and the pan is 0.5.
    float blend;
    // With distances limited to 1 and 11, logarithmic gain is minimum over distance: 1 / 10 = 0.1,
    // full inside 1 m and held at 1 / 11 from 11 m on. Linear gain is (11 - distance) / 10, so 6 m
    // gives 0.5 and anything past 11 m is silent.
    AudioRolloffMode rolloff;
    float listenerYaw; // degrees about +Y
    float gain;
    // -1 is left and 1 is right. It follows direction, not distance: 0.5 m to the right is already
    // fully right.
    float pan;
};

class AudioSpatialTest : public AudioFixture, public ::testing::WithParamInterface<SpatialCase> {};

TEST_P(AudioSpatialTest, DistanceAndSideSetGainAndPan) {
    const SpatialCase& c = GetParam();
    auto* ears = SceneObject::Create("Camera");
    ears->AddComponent<AudioListener>();
    // The listener stays at the origin and faces +Z at yaw 0, so +X is to its right. A yaw of 180
    // puts the same source on its left.
    ears->GetTransform()->SetEulerAngles({0, c.listenerYaw, 0});
    AudioSource* source = Source("Speaker", Tone("beep", 1.0));
    source->GetTransform()->SetPosition(c.position);
    source->SetSpatialBlend(c.blend);
    source->SetRolloffMode(c.rolloff);
    source->SetMinDistance(1);
    source->SetMaxDistance(11);
    source->Play();
    Frames(1);
    const AudioVoiceState* voice = Backend().FindVoice("beep");
    ASSERT_NE(voice, nullptr);
    EXPECT_NEAR(voice->gain, c.gain, 1e-5);
    EXPECT_NEAR(voice->pan, c.pan, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSpatialTest,
    ::testing::Values(
        SpatialCase{"TenMetresRight", {10, 0, 0}, 1, AudioRolloffMode::Logarithmic, 0, 0.1f, 1},
        SpatialCase{"TwoMetresLeft", {-2, 0, 0}, 1, AudioRolloffMode::Logarithmic, 0, 0.5f, -1},
        SpatialCase{"Ahead", {0, 0, 5}, 1, AudioRolloffMode::Logarithmic, 0, 0.2f, 0},
        SpatialCase{"InsideMinDistance", {0.5f, 0, 0}, 1, AudioRolloffMode::Logarithmic, 0, 1, 1},
        SpatialCase{"BeyondMaxStopsFalling", {110, 0, 0}, 1, AudioRolloffMode::Logarithmic, 0, 1 / 11.0f, 1},
        SpatialCase{"Flat2D", {10, 0, 0}, 0, AudioRolloffMode::Logarithmic, 0, 1, 0},
        SpatialCase{"HalfSpatial", {10, 0, 0}, 0.5f, AudioRolloffMode::Logarithmic, 0, 0.55f, 0.5f},
        SpatialCase{"LinearHalfway", {6, 0, 0}, 1, AudioRolloffMode::Linear, 0, 0.5f, 1},
        SpatialCase{"LinearBeyondMax", {20, 0, 0}, 1, AudioRolloffMode::Linear, 0, 0, 1},
        SpatialCase{"ListenerTurnedAround", {10, 0, 0}, 1, AudioRolloffMode::Logarithmic, 180, 0.1f, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, TheFirstEnabledListenerIsHeardAndASecondIsReported) {
    LogCapture log;
    auto* first = SceneObject::Create("MainCamera");
    first->AddComponent<AudioListener>();
    first->GetTransform()->SetPosition({10, 0, 0});
    auto* second = SceneObject::Create("DebugCamera");
    second->AddComponent<AudioListener>();
    // The warning is expected as soon as the second listener is added, before a frame has run.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "only 'MainCamera' is heard"));
    EXPECT_EQ(AudioListener::GetActive()->GetSceneObject(), first);

    AudioSource* source = Source("Speaker", Tone("beep", 1.0));
    source->SetSpatialBlend(1);
    source->Play();
    Frames(1);
    // The source is at the origin, 10 m from the first listener, which gives 1 / 10. The second
    // listener stands at the source and would give 1.
    EXPECT_NEAR(Backend().FindVoice("beep")->gain, 0.1f, 1e-5);
    // With the first listener inactive, the second takes over and the distance falls to 0, so the
    // gain returns to full.
    first->SetActive(false);
    Frames(1);
    EXPECT_EQ(AudioListener::GetActive()->GetSceneObject(), second);
    EXPECT_FLOAT_EQ(Backend().FindVoice("beep")->gain, 1.0f);
}

TEST_F(AudioSourceTest, ListenerVolumeScalesEverything) {
    AudioSource* source = Source("Speaker", Tone("beep", 1.0));
    source->SetVolume(0.5f);
    source->Play();
    // This volume is static and works without a listener in the scene. It multiplies the source's
    // own: 0.5 × 0.5 = 0.25.
    AudioListener::SetVolume(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Backend().FindVoice("beep")->gain, 0.25f);
}

TEST_F(AudioSourceTest, ASpatialSoundWithoutAListenerIsHeardUnpositionedWithOneWarning) {
    LogCapture log;
    AudioSource* source = Source("Speaker", Tone("beep", 1.0));
    // 50 m away, so distance falloff would show clearly in the gain if it were applied without a
    // listener.
    source->GetTransform()->SetPosition({50, 0, 0});
    source->SetSpatialBlend(1);
    source->Play();
    Frames(3);
    EXPECT_FLOAT_EQ(Backend().FindVoice("beep")->gain, 1.0f);
    // Three frames were mixed, so a warning given per frame would count 3.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Speaker' but no AudioListener"));
}

} // namespace
