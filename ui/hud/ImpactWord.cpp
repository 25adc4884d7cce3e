/*
 * Shows a word for _showSeconds after a KnockOutHit event. OnEvent picks the text and starts the
 * countdown in _left, Update runs it down, and Apply derives size and alpha from what is left. A
 * knock-out during the show restarts it with the next key.
 */
#include "ui/hud/ImpactWord.h"

#include "core/utils/EventKeys.h"
#include "core/utils/EventsManager.h"
#include "media/localization/LocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"

#include <algorithm>

ENGINE_REGISTER(ImpactWord)

void ImpactWord::Reflect(engine::Reflector<ImpactWord>& r) {
    r.Field("_word", &ImpactWord::_word)
        .Field("_wordKeys", &ImpactWord::_wordKeys)
        .Field("_showSeconds", &ImpactWord::_showSeconds)
        .Field("_popScale", &ImpactWord::_popScale)
        .Field("_popShare", &ImpactWord::_popShare);
}

void ImpactWord::Awake() { EventsManager::Instance()->Subscribe(EventKeys::KnockOutHit, this); }

void ImpactWord::Start() {
    // An event may arrive between Awake and Start; the word it has put up is left alone.
    if (_word && _left <= 0) _word->SetActive(false);
}

void ImpactWord::OnEvent(const std::string& eventKey, const EventParams&) {
    // The negated test also turns away NaN, and keeps the division by _showSeconds in Apply valid.
    if (eventKey != EventKeys::KnockOutHit || !_word || !(_showSeconds > 0)) return;
    _word->SetActive(true);
    if (!_wordKeys.empty())
        for (LocalizedText* label : _word->GetComponentsInChildren<LocalizedText>()) {
            // With three keys, _shown values 0, 1, 2, 3 pick keys 0, 1, 2, 0.
            label->_key = _wordKeys[static_cast<size_t>(_shown) % _wordKeys.size()];
            label->Refresh();
        }
    ++_shown;
    _left = _showSeconds;
    Apply();
}

void ImpactWord::Update() {
    if (_left <= 0) return;
    _left -= engine::Time::UnscaledDeltaTime();
    if (_left <= 0) {
        _left = 0;
        if (_word) _word->SetActive(false);
        return;
    }
    Apply();
}

void ImpactWord::Apply() {
    if (!_word) return;
    float t = 1 - _left / _showSeconds; // 0 at the blow, 1 at the end
    // With the default fields, t = 0.1 gives pop 0.5, eased to 0.75, so the scale is 1.7 - 0.7 *
    // 0.75 = 1.175.
    float pop = _popShare > 0 ? engine::Math::Clamp01(t / _popShare) : 1;
    // Lands big and snaps to size, then holds and fades over the last third.
    float scale = engine::Math::Lerp(_popScale, 1.0f, 1 - (1 - pop) * (1 - pop));
    _word->GetTransform()->SetLocalScale(glm::vec3(scale, scale, 1));
    // Stays at 1 until t = 0.65, then falls evenly: t = 0.825 gives 0.5.
    float alpha = engine::Math::Clamp01((1 - t) / 0.35f);
    for (engine::Text* label : _word->GetComponentsInChildren<engine::Text>()) {
        engine::Color c = label->GetColor();
        c.a = alpha * (label->GetSceneObject()->GetName() == "Shadow" ? 0.5f : 1.0f);
        label->SetColor(c);
    }
}
