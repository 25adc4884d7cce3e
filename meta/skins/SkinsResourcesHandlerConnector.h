#pragma once
// Lets one skins family make another put its default skin back on (a full
// body suit takes the hat off): the family listens to its own connector.
#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

class SkinsResourcesHandlerConnector : public engine::Component {
    ENGINE_TYPE(SkinsResourcesHandlerConnector, engine::Component)
public:
    /// The family should wear its default; the flag: reset its own incompatible families too.
    EventSource<bool>& OnReset() { return _onReset; }
    void ResetToDefault(bool shouldResetIncompatible) { _onReset.Invoke(shouldResetIncompatible); }

    static void Reflect(engine::Reflector<SkinsResourcesHandlerConnector>&) {}

private:
    Event<bool> _onReset;
};
