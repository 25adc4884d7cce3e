// Music and effects through the unit pools, on the null audio back end.
#include "../support/EngineFixture.h"

#include "media/sound/Sound3dSfxSource.h"
#include "media/sound/SoundManager.h"
#include "core/bootstrap/GameContainer.h"

#include "engine/physics/SphereCollider.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"

using engine::SceneObject;

// Builds a sound manager with its unit pool for each test. Fades, volume updates and the release
// of finished units advance with frames, so the tests step them explicitly through Frames.
class SoundTest : public EngineFixture {
protected:
    // Sets up a manager with small pools, so that a test can exhaust them with a few sounds.
    // Tracks and effects go into separate lists, and a name is found only in the list of its own
    // kind.
    SoundManager* Make(int sfxLimit = 2, int trackLimit = 2) {
        auto* o = SceneObject::Create("SoundManager");
        auto* pool = SceneObject::Create("Pool", o->GetTransform())->AddComponent<AudioSourcePool>();
        pool->sfxSourcesLimit = sfxLimit;
        pool->trackSourcesLimit = trackLimit;
        pool->audioTrackMixer = engine::AudioMixer::Load("Audio/MusicMixer");
        pool->sfxMixer = engine::AudioMixer::Load("Audio/SfxMixer");
        auto* m = o->AddComponent<SoundManager>();
        m->audioSourcePool = pool;
        for (const char* name : {"main_theme", "win"}) m->soundDatabase.audioTracks.push_back(engine::AudioClipLibrary::Find(name));
        for (const char* name : {"hit_1", "coin"}) m->soundDatabase.soundEffects.push_back(engine::AudioClipLibrary::Find(name));
        return SoundManager::Instance();
    }
    static float MasterDb(const std::shared_ptr<engine::AudioMixer>& mixer) {
        // A value that no test expects, so a failed read of "Master" cannot pass for a real level.
        float db = 1234;
        mixer->GetFloat("Master", db);
        return db;
    }
};

TEST_F(SoundTest, EmptyAndMissingNames) {
    SoundManager* m = Make();
    engine::LogCapture log;
    // An empty name means no sound and stays silent in the log, while an unknown name is reported
    // as an error.
    EXPECT_EQ(m->PlaySfx(""), nullptr);
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(m->PlaySfx("no_such_clip"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing sound no_such_clip"));
    EXPECT_EQ(m->PlayMainAudio(""), nullptr);
    EXPECT_EQ(m->PlaySfx("main_theme"), nullptr); // a track is no effect
}

TEST_F(SoundTest, MoreEffectsThanUnitsGrowThePoolWithAWarningEach) {
    SoundManager* m = Make(2);
    engine::LogCapture log;
    std::vector<AudioSourceUnit*> units;
    for (int i = 0; i < 4; ++i) units.push_back(m->PlaySfx("hit_1"));
    EXPECT_EQ(m->audioSourcePool->SfxUnits().size(), 4u);
    // The first two effects fill the limit of 2; the third and fourth each add a unit and log one
    // warning. Running out of units never drops an effect.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sfx pool limit is reached. Instantiating new units in runtime"));
    for (auto* u : units) EXPECT_TRUE(u->IsPlaying());
}

TEST_F(SoundTest, NewMainMusicFadesTheOldOverFiveFramesOnTheSameUnit) {
    SoundManager* m = Make();
    AudioSourceUnit* main = m->PlayMainAudio("main_theme", PlaybackSettings::DefaultLoop());
    ASSERT_TRUE(main);
    Frames(1);
    // The call returns the unit at once, but the old clip keeps it while fading. The name still
    // reads "main_theme" after four frames and changes on the fifth.
    EXPECT_EQ(m->PlayMainAudio("win"), main);
    EXPECT_EQ(main->Name(), "main_theme");
    EXPECT_TRUE(main->IsStopping());
    Frames(4);
    EXPECT_EQ(main->Name(), "main_theme");
    Frames(1);
    EXPECT_EQ(main->Name(), "win");
    EXPECT_TRUE(main->IsPlaying());
    // The fade lowered this unit's volume, so it has to be back at full for the new clip.
    EXPECT_FLOAT_EQ(main->AudioSource()->GetVolume(), 1.0f);
}

TEST_F(SoundTest, LastMainMusicRequestDuringAFadeWins) {
    SoundManager* m = Make();
    AudioSourceUnit* main = m->PlayMainAudio("main_theme");
    m->PlayMainAudio("win");
    // No frame passes between the requests, so this one replaces the waiting "win". It names the
    // clip that is already fading out, yet that clip must play again after the fade and not simply
    // stop.
    m->PlayMainAudio("main_theme");
    Frames(6);
    EXPECT_EQ(main->Name(), "main_theme");
    EXPECT_TRUE(main->IsPlaying());
}

TEST_F(SoundTest, ParallelTracksNeverTakeTheMainMusicUnit) {
    SoundManager* m = Make(2, 1); // only the main unit exists at first
    AudioSourceUnit* main = m->PlayMainAudio("main_theme");
    m->StopMainAudio();
    Frames(6); // the main unit is free now
    // The main unit is free and the limit of 1 is used up, but the pool must still make a new unit
    // and leave the main one reserved for the next main music.
    AudioSourceUnit* parallel = m->PlayAudioInParallel("win");
    EXPECT_NE(parallel, main);
    AudioSourceUnit* again = m->PlayAudioInParallel("win"); // the same clip restarts, not doubles
    EXPECT_EQ(again, parallel);
}

TEST_F(SoundTest, StopWithoutFadeFreesAtOnceAndPausedUnitsAreNotTaken) {
    SoundManager* m = Make(1);
    AudioSourceUnit* u = m->PlaySfx("coin");
    // Passing false skips the fade, so the unit is free without a single frame having run.
    m->StopSfx(u, false);
    EXPECT_TRUE(u->IsFree());
    u = m->PlaySfx("coin", PlaybackSettings::DefaultLoop());
    m->PauseAll();
    // A paused source is silent but its unit is still taken. Otherwise the next effect would grab
    // it and ResumeAll could not bring the loop back.
    EXPECT_FALSE(u->IsFree());
    engine::LogCapture log;
    AudioSourceUnit* other = m->PlaySfx("hit_1");
    EXPECT_NE(other, u);
    m->ResumeAll();
    EXPECT_TRUE(u->IsPlaying());
}

TEST_F(SoundTest, SwitchingMusicOffSilencesTheMixerAndStaysOffAfterARestart) {
    SoundManager* m = Make();
    EXPECT_NEAR(MasterDb(m->audioSourcePool->audioTrackMixer), 0.0f, 1e-4f);
    m->SwitchTracksAvailability();
    // The choice is written to the save store at once, which is what carries it over the restart
    // below.
    EXPECT_FALSE(engine::SaveStore::Load("is_audio_enabled", true));
    EXPECT_NEAR(MasterDb(m->audioSourcePool->audioTrackMixer), -80.0f, 1e-3f);
    EXPECT_NEAR(MasterDb(m->audioSourcePool->sfxMixer), 0.0f, 1e-4f);
    // Starting the engine again stands for a restart with the same saves. The manager is then made
    // anew, and it must apply the stored choice to the mixer by itself.
    StartEngine();
    m = Make();
    EXPECT_FALSE(m->IsAudioEnabled());
    EXPECT_NEAR(MasterDb(m->audioSourcePool->audioTrackMixer), -80.0f, 1e-3f);
    m->SetSfxVolume(0.5f);
    // Linear volume becomes decibels: 20 * log10(0.5) is about -6 dB. Effects have their own
    // mixer, so they remain adjustable while music is off.
    EXPECT_NEAR(MasterDb(m->audioSourcePool->sfxMixer), 20 * std::log10(0.5f), 1e-3f);
}

TEST_F(SoundTest, PositionalEffectIsLouderNearTheCentreAndReleasesItsUnitAtTheEnd) {
    SoundManager* m = Make();
    auto* centre = SceneObject::Create("Centre");
    auto* container = SceneObject::Create("GameContainer")->AddComponent<GameContainer>();
    // Closeness is measured from this point, not from the listener.
    container->PlayableGameCenterPoint = centre->GetTransform();
    auto* o = SceneObject::Create("Fire");
    // Kept inactive until the sounds, the collider and the position are set, so that the source
    // starts with all of them in place.
    o->SetActive(false);
    auto* sphere = o->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(10);
    sphere->SetIsTrigger(true);
    auto* source = o->AddComponent<Sound3dSfxSource>();
    source->_sounds = {"coin"};
    source->_sourceCollider = sphere;
    o->GetTransform()->SetPosition({5, 0, 0}); // halfway to the edge
    o->SetActive(true);
    Frames(1);
    source->Play();
    ASSERT_TRUE(source->Unit());
    // At distance 5 of radius 10 the closeness is 1 - 5 / 10 = 0.5.
    EXPECT_NEAR(source->Volume(), 0.5f, 1e-3f); // the default curve is linear in closeness
    // The sphere only describes the range: it is switched off, yet the volume goes on following
    // the distance.
    EXPECT_FALSE(sphere->IsEnabled());
    o->GetTransform()->SetPosition({12, 0, 0}); // beyond the radius
    Frames(1);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    Frames(120); // the clip ends: the unit goes back with its volume restored
    EXPECT_EQ(source->Unit(), nullptr);
    // The last volume set was 0, from beyond the radius. If the unit went back like that, the next
    // effect to use it would be inaudible.
    EXPECT_EQ(m->audioSourcePool->SfxUnits().front()->AudioSource()->GetVolume(), 1.0f);
}
