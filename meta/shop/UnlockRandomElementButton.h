#pragma once
// Unlocks a random locked skin of a section for a price that rises by a
// step with every paid unlock of that section. The skin is picked, paid for
// and owned in one save before the search animation starts; the count of
// paid unlocks ("<section key>_opened_by_button_count") goes in that save.
#include "ui/screens/IScreenComponent.h"

#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

#include <cstdint>
#include <memory>
#include <string>

class HorizontalShopSection;
class SpendSettingsBase;
class SwitchableUiElementBase;
namespace engine {
class Button;
class Text;
} // namespace engine

class UnlockRandomElementButton : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(UnlockRandomElementButton, engine::Component)
public:
    static constexpr const char* CountPostfix = "_opened_by_button_count";

    engine::Button* _button = nullptr;
    HorizontalShopSection* _section = nullptr;
    engine::Text* _unlockRandomText = nullptr;
    SwitchableUiElementBase* _switchable = nullptr;
    std::shared_ptr<SpendSettingsBase> _spendSettings;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override;
    void Hide() override;
    void Refresh();
    /// Pays and starts the search; false when nothing was bought.
    bool Click();
    bool IsInteractable() const { return _interactable; }

    /// Paid unlocks of the section so far (stored with the coins).
    int32_t OpenedCount() const;
    std::string CountKey() const;
    void OnDestroy() override { Hide(); }

    static void Reflect(engine::Reflector<UnlockRandomElementButton>& r);

private:
    engine::Signal<>::Token _clickToken = 0;
    bool _shown = false;
    bool _interactable = false;
};
