/*
 * Each LateUpdate turns the game's time scale into a target darkness, moves _alpha towards it on
 * real time and writes it to the image. Outside a fought level the target is 0, so the frame fades
 * out rather than vanishing.
 */
#include "ui/hud/SlowMotionVignette.h"

#include "core/time/TimeManager.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "ui/hud/ShownWhilePlaying.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/ui/UiImage.h"

ENGINE_REGISTER(SlowMotionVignette)

void SlowMotionVignette::Reflect(engine::Reflector<SlowMotionVignette>& r) {
    r.Field("_image", &SlowMotionVignette::_image)
        .Field("_maxAlpha", &SlowMotionVignette::_maxAlpha)
        .Field("_fullAtScale", &SlowMotionVignette::_fullAtScale)
        .Field("_fadeSpeed", &SlowMotionVignette::_fadeSpeed);
}

float SlowMotionVignette::SlowShare(float timeScale, float fullAtScale) {
    // At 1 or above the divisor below would be zero or negative, so the share becomes a plain
    // step: slowed or not.
    if (!(fullAtScale < 1)) return timeScale < 1 ? 1.0f : 0.0f;
    // With fullAtScale 0.3, a time scale of 0.65 gives 0.35 / 0.7 = 0.5.
    return engine::Math::Clamp01((1 - timeScale) / (1 - fullAtScale));
}

void SlowMotionVignette::Start() {
    if (_image) _image->GetSceneObject()->SetActive(false);
}

void SlowMotionVignette::LateUpdate() {
    if (!_image) return;
    CommonLevel* level = CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->CurrentLevel() : nullptr;
    // The game's own scale: a pause holds time without slowing the fight.
    float target = ShownWhilePlaying::IsPlaying(level) ? SlowShare(TimeManager::Instance()->CurrentValue(), _fullAtScale) : 0;
    _alpha = engine::Math::Lerp(_alpha, target, _fadeSpeed * engine::Time::UnscaledDeltaTime());
    // Easing by a share of the gap nears zero without landing on it; the snap lets the image be
    // switched off.
    if (target == 0 && _alpha < 0.01f) _alpha = 0;
    bool show = _alpha > 0;
    if (_image->GetSceneObject()->IsActiveSelf() != show) _image->GetSceneObject()->SetActive(show);
    engine::Color c = _image->GetColor();
    c.a = _alpha * _maxAlpha;
    _image->SetColor(c);
}
