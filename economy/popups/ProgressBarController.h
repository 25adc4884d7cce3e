#pragma once
// A progress track drawn as a fill bar: the fill is the shown steps over
// the steps of the track (1 of 4 fills 0.25), tweened to each new value.
#include "economy/popups/ProgressController.h"

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class UiImage;
}

class ProgressBarController : public ProgressController {
    ENGINE_TYPE(ProgressBarController, ProgressController)
public:
    engine::UiImage* resultProgress = nullptr;
    /// Game seconds before the fill moves (0.2..0.6).
    float fillDelay = 0.3f;
    /// Game seconds of the fill's move (0.3..1).
    float fillDuration = 0.5f;

    void OnDestroy() override;
    float Fill() const;

    static void Reflect(engine::Reflector<ProgressBarController>& r);

protected:
    void ApplyNextValue(float nextProgressValue, std::function<void()> applyCallback) override;
    void ApplyProgress(float value) override;

private:
    void Stop();
    engine::TweenHandle _tween;
    engine::RoutineHandle _delay;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
