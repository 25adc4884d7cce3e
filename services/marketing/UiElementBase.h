#pragma once
// A control's widget in the marketing panel: a label, an optional apply
// button, and its value as text.
#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeInfo.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Marketing {

class UiElementBase : public engine::Component {
    ENGINE_TYPE(UiElementBase, engine::Component)
public:
    /// Raised when the value is to be applied (the apply button, a checkbox change).
    Event<> OnApplied;
    engine::Text* _label = nullptr;
    engine::Button* _applyButton = nullptr;

    void SetLabel(const std::string& label);
    virtual std::string Value() const = 0;
    virtual void SetValue(const std::string& value) = 0;
    /// What the apply button does.
    void Apply() { OnApplied.Invoke(); }

    /// Listens to its own controls; the element calls it when it takes the
    /// widget (a widget made under a hidden panel gets no Awake until shown).
    virtual void Bind();
    void OnDestroy() override;

    static void Reflect(engine::Reflector<UiElementBase>& r);

private:
    engine::Signal<>::Token _applyToken = 0;
};

} // namespace Marketing
