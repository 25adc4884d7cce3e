#pragma once
// The pools of track and effect units, each routed to its mixer's
// "Additional" group. The first track unit plays the main music.
#include "media/sound/AudioSourceUnit.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/data/Template.h"

#include <memory>
#include <vector>

class AudioSourcePool : public engine::Component {
    ENGINE_TYPE(AudioSourcePool, engine::Component)
public:
    static constexpr const char* MASTER_MIXER_GROUP_ID = "Master";
    static constexpr const char* MASTER_MIXER_GROUP_VOLUME_KEY = "Master";
    static constexpr const char* MAIM_MIXER_GROUP_ID = "Main";
    static constexpr const char* ADDITIONAL_MIXER_GROUP_ID = "Additional";

    int trackSourcesLimit = 2;
    int sfxSourcesLimit = 8;
    /// Unit templates; a plain unit with one audio source when unset.
    std::shared_ptr<engine::Template> trackUnit;
    std::shared_ptr<engine::Template> sfxUnit;
    std::shared_ptr<engine::AudioMixer> audioTrackMixer;
    std::shared_ptr<engine::AudioMixer> sfxMixer;

    void Initialize();
    AudioSourceUnit* MainTrackUnit();
    /// A free unit of the pool of `type` (tracks: never the main-music unit); a new one when all are busy.
    AudioSourceUnit* TakeUnit(bool track);
    const std::vector<AudioSourceUnit*>& TrackUnits() const { return _trackUnits; }
    const std::vector<AudioSourceUnit*>& SfxUnits() const { return _sfxUnits; }
    /// Sets the mixer's exposed "Master" volume from 0..1 (20 log10, so 0 gives -80 dB).
    static void SetMasterVolume(engine::AudioMixer* mixer, float volume);

    static void Reflect(engine::Reflector<AudioSourcePool>& r);

private:
    AudioSourceUnit* CreateUnit(bool track);
    engine::AudioMixerGroup* AdditionalGroup(engine::AudioMixer* mixer) const;
    std::vector<AudioSourceUnit*> _trackUnits;
    std::vector<AudioSourceUnit*> _sfxUnits;
};
