#pragma once
// Makes the duel's slow motion seen: a dark frame round the screen fades in
// as the game slows (fully at _fullAtScale) and out as it speeds up again,
// while a level is being fought (not for the finish's own slow motion, nor
// during a pause, which leaves the game's scale as it was).
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

namespace engine {
class UiImage;
}

class SlowMotionVignette : public engine::Component {
    ENGINE_TYPE(SlowMotionVignette, engine::Component)
public:
    /// The full-screen frame (its alpha is driven; 0 hides it).
    engine::UiImage* _image = nullptr;
    /// Alpha at full slow motion (0.6..0.95).
    float _maxAlpha = 0.8f;
    /// Time scale at and below which the frame is at its darkest.
    float _fullAtScale = 0.3f;
    /// Rate (1/s, real time) at which it follows.
    float _fadeSpeed = 10;

    /// How slowed the fight is now: 0 at normal speed, 1 at _fullAtScale or below.
    static float SlowShare(float timeScale, float fullAtScale);

    float Alpha() const { return _alpha; }

    void Start() override;
    void LateUpdate() override;

    static void Reflect(engine::Reflector<SlowMotionVignette>& r);

private:
    float _alpha = 0;
};
