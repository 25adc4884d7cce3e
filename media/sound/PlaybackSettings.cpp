/*
 * Binds volume, loop and pitch to the field names that stored settings use.
 */
#include "media/sound/PlaybackSettings.h"

#include "engine/data/Reflect.h"

void PlaybackSettings::Reflect(engine::Reflector<PlaybackSettings>& r) {
    r.Field("_volume", &PlaybackSettings::_volume).Field("_loop", &PlaybackSettings::_loop).Field("_pitch", &PlaybackSettings::_pitch);
}
