/*
 * Plays one randomly picked effect and ties its loudness to the distance from the game's centre
 * point. Start measures the radius, Play borrows a unit through SoundManager, and Update
 * recomputes the volume until that unit falls free.
 */
#include "media/sound/Sound3dSfxSource.h"

#include "media/sound/SoundManager.h"
#include "core/bootstrap/GameContainer.h"
#include "core/time/DelayManager.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/FieldCodecs.h"

ENGINE_REGISTER(Sound3dSfxSource)

void Sound3dSfxSource::Reflect(engine::Reflector<Sound3dSfxSource>& r) {
    r.Field("_sounds", &Sound3dSfxSource::_sounds)
        .Field("_volumeCurve", &Sound3dSfxSource::_volumeCurve)
        .Field("_sourceCollider", &Sound3dSfxSource::_sourceCollider)
        .Field("_loop", &Sound3dSfxSource::_loop);
}

void Sound3dSfxSource::Start() {
    if (_sourceCollider) {
        _sourceCollider->SetEnabled(true);
        // Without a collider the size stays 0 and ComputeVolume returns 0, so the source is
        // silent.
        _size = _sourceCollider->GetBounds().extents.x;
        _sourceCollider->SetEnabled(false);
    }
    // The call comes a frame later, so the reference is checked in case the component is gone by
    // then.
    if (_loop) DelayManager::Instance()->ExecuteInOneFrame([self = engine::ObjectRef<Sound3dSfxSource>(this)] {
        if (self) self->Play();
    });
}

float Sound3dSfxSource::ComputeVolume() const {
    engine::Transform* centre = GameContainer::Instance()->GetPlayableGameCenterPoint();
    if (!centre || _size <= 0) return 0;
    glm::vec3 from = _sourceCollider ? _sourceCollider->GetTransform()->GetPosition() : GetTransform()->GetPosition();
    // With size 10 and distance 4 the closeness is 0.6, which the default linear curve turns into
    // volume 0.6; from distance 10 on it is 0.
    float closeness = 1.0f - glm::distance(centre->GetPosition(), from) / _size;
    return closeness > 0 ? _volumeCurve.Evaluate(closeness) : 0.0f;
}

void Sound3dSfxSource::SetVolume(float volume) {
    _volume = volume;
    if (_unit && _unit->AudioSource()) _unit->AudioSource()->SetVolume(volume);
}

void Sound3dSfxSource::Play() {
    if (_sounds.empty()) return;
    Stop();
    _volume = ComputeVolume();
    const std::string& name = _sounds[static_cast<size_t>(engine::Random::Default().Range(0, static_cast<int>(_sounds.size())))];
    _unit = SoundManager::Instance()->PlaySfx(name, PlaybackSettings(_loop, _volume));
}

void Sound3dSfxSource::Stop() {
    if (!_unit) return;
    if (engine::Object::IsAlive(_unit)) {
        _unit->Stop(false);
        // Has to follow Stop, which puts back the distance-based volume it found.
        if (_unit->AudioSource()) _unit->AudioSource()->SetVolume(1);
    }
    _unit = nullptr;
}

void Sound3dSfxSource::Update() {
    if (!_unit) return;
    // A free unit can be lent to another sound, so it is let go before its volume is touched
    // again.
    if (!engine::Object::IsAlive(_unit) || _unit->IsFree()) {
        Stop();
        return;
    }
    SetVolume(ComputeVolume());
}
