#pragma once
// A bold word ("WHAM!", "K.O.!") that pops up over the fight when a blow is
// strong enough to knock a fighter out: it lands big, settles to its size
// and fades, on real time so slow motion does not stretch it. The words are
// localization keys, taken in turn (no random draw: the gameplay's seeded
// sequence stays as it is). The level sends EventKeys::KnockOutHit.
#include "core/utils/EventHandlerBase.h"

#include "engine/data/Reflect.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

class ImpactWord : public EventHandlerBase {
    ENGINE_TYPE(ImpactWord, EventHandlerBase)
public:
    /// The word (its labels and their shadow; hidden between knock-outs).
    /// Its LocalizedText labels get the keys of _wordKeys in turn.
    engine::SceneObject* _word = nullptr;
    std::vector<std::string> _wordKeys;
    /// Real seconds on screen (0.6..0.9).
    float _showSeconds = 0.75f;
    /// Size at the blow, relative to the settled size (1.5..2), and the share
    /// of the time it takes to settle.
    float _popScale = 1.7f;
    float _popShare = 0.2f;

    /// The word on screen now, and how many have been shown.
    bool IsShowing() const { return _left > 0; }
    int Shown() const { return _shown; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEvent(const std::string& eventKey, const EventParams& pars) override;

    static void Reflect(engine::Reflector<ImpactWord>& r);

private:
    void Apply();

    float _left = 0;
    int _shown = 0;
};
