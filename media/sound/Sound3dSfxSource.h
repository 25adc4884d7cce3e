#pragma once
// An effect whose loudness follows how close its source is to the centre of
// the playable area; the collider only marks the audible radius.
#include "media/sound/AudioSourceUnit.h"

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
}

class Sound3dSfxSource : public engine::Component {
    ENGINE_TYPE(Sound3dSfxSource, engine::Component)
public:
    std::vector<std::string> _sounds;
    /// Volume (0..1) by closeness (0 at the edge, 1 at the centre).
    engine::AnimationCurve _volumeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Collider* _sourceCollider = nullptr;
    bool _loop = false;

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    void Start() override;
    void Update() override;
    void OnDestroy() override { Stop(); }
    void Play();
    void Stop();
    AudioSourceUnit* Unit() const { return _unit; }

    static void Reflect(engine::Reflector<Sound3dSfxSource>& r);

private:
    float ComputeVolume() const;
    AudioSourceUnit* _unit = nullptr;
    float _volume = 0;
    float _size = 0;
};
