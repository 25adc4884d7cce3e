#pragma once
// The ears of the scene, usually on the camera: spatial sources are panned
// and attenuated relative to its position and right axis. One is heard; when
// several are enabled the first enabled one wins and a warning says so.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

namespace engine {

class AudioListener : public Component {
    ENGINE_TYPE(AudioListener, Component)
public:
    /// The listener in use, or nullptr when none is enabled.
    static AudioListener* GetActive();
    /// Master volume of everything heard, 0..1 (1 by default, again for each new runtime).
    static float GetVolume();
    static void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
