/*
 * Connects the component's enabling and disabling to AudioSystem, which holds both the choice of
 * active listener and the volume behind the static accessors; nothing is stored here.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

ENGINE_REGISTER(AudioListener)

AudioListener* AudioListener::GetActive() { return AudioSystem::GetActiveListener(); }
float AudioListener::GetVolume() { return AudioSystem::GetListenerVolume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::SetListenerVolume(volume); }

void AudioListener::OnEnable() { AudioSystem::RegisterListener(*this); }
void AudioListener::OnDisable() { AudioSystem::UnregisterListener(*this); }

} // namespace engine
