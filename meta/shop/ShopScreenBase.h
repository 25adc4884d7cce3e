#pragma once
// The skin shop: sections switched by arrows or their tabs, a close button.
// HorizontalShopScreen titles the current section; its CloseShop (the close
// button or a play request) returns to the screen that opened it (the game
// screen, where the fighter already wears what was chosen, or the hub).
#include "meta/shop/ShopSectionBase.h"
#include "ui/screens/ScreenBase.h"

#include "core/utils/Event.h"

#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class LayoutGroup;
class Text;
} // namespace engine

class ShopScreenBase : public ScreenBase {
    ENGINE_TYPE(ShopScreenBase, ScreenBase)
public:
    Event<ShopSectionBase*> OnSectionChanged;
    Event<> OnFinishUnlockItem;
    Event<> OnSectionButtonSelected;

    std::vector<ShopSectionBase*> _sections;
    int _startSectionIndex = 0;
    engine::Button* _switchSectionRight = nullptr;
    engine::Button* _switchSectionLeft = nullptr;
    engine::Button* _closeButton = nullptr;

    void Create() override;
    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    void SelectSection(int index);
    ShopSectionBase* CurrentSection() const { return _currentSection; }
    int CurrentSectionIndex() const { return _currentSectionIndex; }

    virtual void CloseShop();
    virtual void ShopSectionOnOnSectionSelectedEvent(ShopSectionBase* section);
    virtual void SectionOnOnItemFinishUnlock() { OnFinishUnlockItem.Invoke(); }
    virtual void SectionOnOnSectionButtonSelected(const std::string&) { OnSectionButtonSelected.Invoke(); }

    static void Reflect(engine::Reflector<ShopScreenBase>& r);

protected:
    void HideAllSections();
    void Unsubscribe();

    ShopSectionBase* _currentSection = nullptr;
    int _currentSectionIndex = 0;
    std::vector<engine::Signal<>::Token> _tokens;
};

class HorizontalShopScreen : public ShopScreenBase {
    ENGINE_TYPE(HorizontalShopScreen, ShopScreenBase)
public:
    engine::Text* _currentSectionHeader = nullptr;
    /// Class name of the screen CloseShop returns to: whoever opened the shop sets it.
    std::string _returnScreen = "GameScreen";

    void ShopSectionOnOnSectionSelectedEvent(ShopSectionBase* section) override;
    void CloseShop() override;

    static void Reflect(engine::Reflector<HorizontalShopScreen>& r);
};
