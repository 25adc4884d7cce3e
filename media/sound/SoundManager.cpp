/*
 * Plays clips by name: SoundManager finds the clip in SoundDatabase and takes a unit from
 * AudioSourcePool, and the unit applies the settings and drives its audio source. The first track
 * unit is reserved for the main music; the other track units and the effect units are lent out
 * again when free. A safe stop fades over several frames, and an action stored in the unit can
 * start the next music when it ends. Initialize has to run before playback, since it finds the
 * pool, fills it and indexes the clips.
 */
#include "media/sound/SoundManager.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/storage/SaveStore.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER(AudioSourceUnit)
ENGINE_REGISTER(AudioSourcePool)
ENGINE_REGISTER(SoundManager)

void PlaybackSettings::Apply(engine::AudioSource* source) const {
    if (!source) return;
    // All three values are written each time, so a reused unit keeps no volume, pitch or loop flag
    // from its previous clip.
    source->SetVolume(_volume);
    source->SetPitch(_pitch);
    source->SetLoop(_loop);
}

// ---------------------------------------------------------------- SoundDatabase

void SoundDatabase::Reflect(engine::Reflector<SoundDatabase>& r) {
    r.Field("audioTracks", &SoundDatabase::audioTracks).Field("soundEffects", &SoundDatabase::soundEffects);
}

void SoundDatabase::Initialize() {
    // Clearing first lets the index be rebuilt after the lists change without keeping old clips.
    _tracks.clear();
    _effects.clear();
    _availableTrackNames = {""};
    _availableEffectsNames = {""};
    for (auto& clip : audioTracks)
        if (clip) {
            _tracks[clip->GetName()] = clip;
            // A name shared by two clips is listed twice, though the map holds just the later
            // clip.
            _availableTrackNames.push_back(clip->GetName());
        }
    for (auto& clip : soundEffects)
        if (clip) {
            _effects[clip->GetName()] = clip;
            _availableEffectsNames.push_back(clip->GetName());
        }
}

std::shared_ptr<engine::AudioClip> SoundDatabase::GetAudio(ClipType type, const std::string& name) const {
    const auto& map = type == ClipType::AudioTrack ? _tracks : _effects;
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- AudioSourceUnit

void AudioSourceUnit::Reflect(engine::Reflector<AudioSourceUnit>& r) { r.Field("audioSource", &AudioSourceUnit::audioSource); }

void AudioSourceUnit::Awake() {
    // An assigned source is kept; otherwise one is taken from this object, or added when it has
    // none.
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = GetSceneObject()->AddComponent<engine::AudioSource>();
    audioSource->SetPlayOnAwake(false);
}

// Nothing here clears the clip after a stop, so the name can outlive the sound; callers looking
// for a running clip check IsPlaying as well.
std::string AudioSourceUnit::Name() const {
    return audioSource && audioSource->GetClip() ? audioSource->GetClip()->GetName() : std::string();
}

void AudioSourceUnit::Play(const std::shared_ptr<engine::AudioClip>& clip, const PlaybackSettings& settings) {
    if (!audioSource) return;
    if (audioSource->GetClip() != clip) audioSource->SetClip(clip);
    settings.Apply(audioSource);
    // A flag left from an earlier pause would keep the unit from counting as free once this clip
    // ends.
    _isPaused = false;
    audioSource->Play();
}

// Leaves the unit's clip and settings untouched, so Name does not report the one-shot.
void AudioSourceUnit::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void AudioSourceUnit::Stop(bool isSafe) {
    // A second call during a fade changes nothing; the pending action still runs when that fade
    // ends.
    if (_stopping || !audioSource) return;
    _stopping = true;
    float reference = audioSource->GetVolume();
    // A silent source has nothing to fade, so it finishes at once, as does an inactive object.
    // FinishStop then runs inside this call.
    if (!isSafe || reference <= 0 || !GetSceneObject()->IsActiveInHierarchy()) {
        FinishStop(reference);
        return;
    }
    // The unit and volume are passed as parameters because a coroutine copies those into its
    // frame; captures would die with the temporary lambda while the fade still runs.
    _routine = StartRoutine([](AudioSourceUnit* self, float ref) -> engine::Routine {
        // Counted in steps so rounding can't add a sixth frame to the fade.
        for (int step = 1; step <= 5; ++step) {
            // From 0.5 the volume goes 0.4, 0.3, 0.2, 0.1, 0, one step a frame. The max keeps
            // rounding from taking it below 0.
            self->audioSource->SetVolume(std::max(0.0f, ref * (1.0f - 0.2f * static_cast<float>(step))));
            co_await engine::NextFrame();
        }
        self->FinishStop(ref);
    }(this, reference));
}

void AudioSourceUnit::FinishStop(float referenceVolume) {
    audioSource->Stop();
    // Undoes the fade once the source has stopped, so the unit does not stay at volume 0.
    audioSource->SetVolume(referenceVolume);
    _isPaused = false;
    _stopping = false;
    _routine = {};
    // The action is moved out and the state reset before the call, so the action can play on this
    // unit or set a new action without its own being overwritten.
    auto action = std::move(_onStopped);
    _onStopped = nullptr;
    if (action) action();
}

void AudioSourceUnit::Pause() {
    // An idle unit must not be flagged as paused: it would stop counting as free and TakeUnit
    // would pass it over.
    if (IsFree() || !audioSource) return;
    _isPaused = true;
    audioSource->Pause();
}

void AudioSourceUnit::Resume() {
    // Units that were not paused ignore the call, so resuming all of them starts nothing new.
    if (!_isPaused || !audioSource) return;
    _isPaused = false;
    audioSource->UnPause();
}

// ---------------------------------------------------------------- AudioSourcePool

void AudioSourcePool::Reflect(engine::Reflector<AudioSourcePool>& r) {
    r.Field("trackSourcesLimit", &AudioSourcePool::trackSourcesLimit)
        .Field("sfxSourcesLimit", &AudioSourcePool::sfxSourcesLimit)
        .Field("trackUnit", &AudioSourcePool::trackUnit)
        .Field("sfxUnit", &AudioSourcePool::sfxUnit)
        .Field("audioTrackMixer", &AudioSourcePool::audioTrackMixer)
        .Field("sfxMixer", &AudioSourcePool::sfxMixer);
}

// Takes the first match; without a mixer or a match the result is null and the unit is given no
// group.
engine::AudioMixerGroup* AudioSourcePool::AdditionalGroup(engine::AudioMixer* mixer) const {
    if (!mixer) return nullptr;
    auto groups = mixer->FindMatchingGroups(ADDITIONAL_MIXER_GROUP_ID);
    return groups.empty() ? nullptr : groups.front();
}

AudioSourceUnit* AudioSourcePool::CreateUnit(bool track) {
    const auto& tmpl = track ? trackUnit : sfxUnit;
    engine::SceneObject* o = tmpl ? engine::Instantiate(*tmpl, GetTransform()) : nullptr;
    // Used when no template is set or when instantiating it yields nothing; either way the object
    // is then given a unit if it lacks one.
    if (!o) o = engine::SceneObject::Create(track ? "TrackUnit" : "SfxUnit", GetTransform());
    AudioSourceUnit* unit = o->GetComponent<AudioSourceUnit>();
    if (!unit) unit = o->AddComponent<AudioSourceUnit>();
    if (unit->audioSource)
        unit->audioSource->SetOutputAudioMixerGroup(AdditionalGroup(track ? audioTrackMixer.get() : sfxMixer.get()));
    (track ? _trackUnits : _sfxUnits).push_back(unit);
    return unit;
}

void AudioSourcePool::Initialize() {
    for (bool track : {true, false}) {
        int limit = track ? trackSourcesLimit : sfxSourcesLimit;
        // A limit of 0 still makes one unit and a negative limit makes none: 0 gives 1, 2 gives 2,
        // -1 gives 0.
        int count = limit == 0 ? 1 : std::max(0, limit);
        for (int i = 0; i < count; ++i) CreateUnit(track);
    }
}

AudioSourceUnit* AudioSourcePool::MainTrackUnit() {
    // A negative limit leaves the pool empty, so the unit is made on first use.
    if (_trackUnits.empty()) CreateUnit(true);
    return _trackUnits.front();
}

AudioSourceUnit* AudioSourcePool::TakeUnit(bool track) {
    auto& units = track ? _trackUnits : _sfxUnits;
    // On an empty track pool this makes the reserved unit; the search below then finds nothing and
    // a second one is created for the caller.
    if (track && units.empty()) CreateUnit(true); // the main-music unit comes first
    // The main-music unit is never lent to a parallel track.
    for (size_t i = track ? 1 : 0; i < units.size(); ++i)
        if (units[i]->IsFree()) return units[i];
    engine::Log::Warning("Sfx pool limit is reached. Instantiating new units in runtime");
    return CreateUnit(track);
}

void AudioSourcePool::SetMasterVolume(engine::AudioMixer* mixer, float volume) {
    if (!mixer) return;
    // The lower bound keeps log10 away from 0: 0.0001 gives 20 * -4 = -80 dB, 0.5 about -6 dB and
    // 1 gives 0 dB.
    float clamped = std::clamp(volume, 0.0001f, 1.0f);
    mixer->SetFloat(MASTER_MIXER_GROUP_VOLUME_KEY, 20.0f * std::log10(clamped));
}

// ---------------------------------------------------------------- SoundManager

void SoundManager::Reflect(engine::Reflector<SoundManager>& r) {
    r.Field("soundDatabase", &SoundManager::soundDatabase).Field("audioSourcePool", &SoundManager::audioSourcePool);
}

void SoundManager::Initialize() {
    SingletonBehaviour<SoundManager>::Initialize();
    // A pool set in the data comes first, then one among the children, then a new one. It must
    // exist before the volume refreshes below, which read its mixers.
    if (!audioSourcePool) audioSourcePool = GetComponentInChildren<AudioSourcePool>(true);
    if (!audioSourcePool) audioSourcePool = GetSceneObject()->AddComponent<AudioSourcePool>();
    audioSourcePool->Initialize();
    soundDatabase.Initialize();
    // Brings the mixers in line with the saved switches, so a muted game starts muted.
    RefreshTracksVolume();
    RefreshSfxVolume();
}

AudioSourceUnit* SoundManager::Play(const std::string& clipName, ClipType type, const PlaybackSettings& settings) {
    if (IsEmptySound(clipName)) return nullptr;
    auto clip = soundDatabase.GetAudio(type, clipName);
    if (!clip) {
        engine::Log::Error("Missing sound " + clipName);
        return nullptr;
    }
    // Taken only after the clip is found, so a missing sound neither uses nor creates a unit.
    AudioSourceUnit* unit = audioSourcePool->TakeUnit(type == ClipType::AudioTrack);
    unit->Play(clip, settings);
    return unit;
}

AudioSourceUnit* SoundManager::PlayMainAudio(const std::string& clipName, const PlaybackSettings& settings) {
    if (IsEmptySound(clipName)) return nullptr;
    AudioSourceUnit* unit = audioSourcePool->MainTrackUnit();
    auto clip = soundDatabase.GetAudio(ClipType::AudioTrack, clipName);
    // An unknown track leaves the current music running and still returns the unit, so a non-null
    // result does not prove that the clip started.
    if (!clip) return unit;
    if (unit->IsPlaying() || unit->IsStopping()) {
        // The new music starts once the old one has faded; the last request wins.
        unit->SetOnStopped([unit, clip, settings] { unit->Play(clip, settings); });
        // The action has to be set before this call, because a silent or inactive unit finishes
        // inside it. If a fade is already running, the call does nothing and the replaced action
        // waits for that fade.
        unit->Stop(true);
    } else {
        unit->Play(clip, settings);
    }
    return unit;
}

AudioSourceUnit* SoundManager::PlayAudioInParallel(const std::string& clipName, const PlaybackSettings& settings) {
    if (IsEmptySound(clipName)) return nullptr;
    const auto& units = audioSourcePool->TrackUnits();
    // Starts at 1 to leave the main music alone. Copies of the same track are cut without a fade,
    // so the track restarts instead of overlapping itself.
    for (size_t i = 1; i < units.size(); ++i)
        if (units[i]->IsPlaying() && units[i]->Name() == clipName) units[i]->Stop(false);
    auto clip = soundDatabase.GetAudio(ClipType::AudioTrack, clipName);
    if (!clip) return nullptr;
    AudioSourceUnit* unit = audioSourcePool->TakeUnit(true);
    unit->Play(clip, settings);
    return unit;
}

AudioSourceUnit* SoundManager::PlaySfx(const std::string& clipName, const PlaybackSettings& settings) {
    return Play(clipName, ClipType::Sfx, settings);
}

void SoundManager::StopMainAudio() { audioSourcePool->MainTrackUnit()->Stop(true); }

void SoundManager::StopParallelAudio(const std::string& clipName) {
    if (IsEmptySound(clipName)) return;
    for (AudioSourceUnit* u : audioSourcePool->TrackUnits())
        if (u->IsPlaying() && u->Name() == clipName) {
            u->Stop(true);
            return;
        }
}

void SoundManager::StopEveryParallelAudio() {
    for (AudioSourceUnit* u : audioSourcePool->TrackUnits()) u->Stop(true);
}

void SoundManager::StopSfx(AudioSourceUnit* unit, bool isSafe) {
    if (unit) unit->Stop(isSafe);
}

void SoundManager::StopControllableSfx(const std::string& clipName, bool isSafe) {
    if (IsEmptySound(clipName)) return;
    for (AudioSourceUnit* u : audioSourcePool->SfxUnits())
        if (u->IsPlaying() && u->Name() == clipName) {
            u->Stop(true);
            return;
        }
}

void SoundManager::StopEveryControllableSfx() {
    for (AudioSourceUnit* u : audioSourcePool->SfxUnits()) u->Stop(true);
}

// Sets the mixer's volume rather than each unit's, so the volumes given in PlaybackSettings still
// apply beneath it. Without a mixer nothing happens.
void SoundManager::SetTracksVolume(float volume) { AudioSourcePool::SetMasterVolume(audioSourcePool->audioTrackMixer.get(), volume); }
void SoundManager::SetSfxVolume(float volume) { AudioSourcePool::SetMasterVolume(audioSourcePool->sfxMixer.get(), volume); }
// Sound counts as enabled until a choice has been saved.
bool SoundManager::IsAudioEnabled() const { return engine::SaveStore::Load(IsAudioEnabledKey, true); }
bool SoundManager::IsSfxEnabled() const { return engine::SaveStore::Load(IsSfxEnabledKey, true); }

void SoundManager::SwitchTracksAvailability() {
    // Saved before the refresh, which reads the stored flag back.
    engine::SaveStore::Save(IsAudioEnabledKey, !IsAudioEnabled());
    RefreshTracksVolume();
}
void SoundManager::SwitchSfxAvailability() {
    engine::SaveStore::Save(IsSfxEnabledKey, !IsSfxEnabled());
    RefreshSfxVolume();
}
// Switching off lowers the mixer to -80 dB and stops no unit, so running tracks go on unheard and
// return at their later position.
void SoundManager::RefreshTracksVolume() { SetTracksVolume(IsAudioEnabled() ? 1.0f : 0.0f); }
void SoundManager::RefreshSfxVolume() { SetSfxVolume(IsSfxEnabled() ? 1.0f : 0.0f); }

// Free units ignore the call, so just the busy ones are flagged for ResumeAll.
void SoundManager::PauseAll() {
    for (AudioSourceUnit* u : audioSourcePool->SfxUnits()) u->Pause();
    for (AudioSourceUnit* u : audioSourcePool->TrackUnits()) u->Pause();
}
// Also resumes units that were paused one by one before PauseAll.
void SoundManager::ResumeAll() {
    for (AudioSourceUnit* u : audioSourcePool->SfxUnits()) u->Resume();
    for (AudioSourceUnit* u : audioSourcePool->TrackUnits()) u->Resume();
}

// Static and usable without a manager, when it returns the same single entry that an empty
// database lists.
std::vector<std::string> SoundManager::AvailableTracksNames() {
    return HasInstance() ? Instance()->soundDatabase.AvailableTrackNames() : std::vector<std::string>{""};
}
std::vector<std::string> SoundManager::AvailableEffectsNames() {
    return HasInstance() ? Instance()->soundDatabase.AvailableEffectsNames() : std::vector<std::string>{""};
}

// Reads the first track unit, the one PlayMainAudio uses. During a change of music it still names
// the old track until the fade ends.
std::string SoundManager::CurrentMusic() const {
    return audioSourcePool && !audioSourcePool->TrackUnits().empty() ? audioSourcePool->TrackUnits().front()->Name() : "";
}
