#pragma once
// A label whose words come from the localization tables: the Text on the same
// object shows the text of `_key` in the player's language, and follows a
// table reload. The text written in the template stays as it is when no table
// is loaded (tools, tests), so a template reads well on its own.
//
//   {"type": "LocalizedText", "fields": {"_key": "ui_play"}}
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

#include <string>

namespace engine {
class Text;
}

class LocalizedText : public engine::Component {
    ENGINE_TYPE(LocalizedText, engine::Component)
public:
    /// The table key ("ui_play").
    std::string _key;
    /// The label it writes (the Text on this object when empty).
    engine::Text* _text = nullptr;

    /// Writes the key's text now; false without a table or a label.
    bool Refresh();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Reflector<LocalizedText>& r);

private:
    engine::Signal<>::Token _token = 0;
};
