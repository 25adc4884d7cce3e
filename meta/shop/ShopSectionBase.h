#pragma once
// A page of the shop. The screen switches between sections; a section
// reports what happens in it (a skin put on, a play request, a selection).
#include "core/utils/Event.h"
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <string>

class ShopSectionBase : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(ShopSectionBase, engine::Component)
public:
    /// Names the section's stored values ("default_opened_by_button_count").
    std::string _sectionKey = "default";

    Event<> OnItemFinishUnlock;
    Event<ShopSectionBase*> OnSectionSelectedEvent;
    Event<> OnPlayEvent;
    Event<std::string> OnSectionButtonSelected;

    const std::string& SectionKey() const { return _sectionKey; }
    virtual int LockedButtonsCount() const { return 0; }
    virtual int OpenedButtonsCount() const { return 0; }
    virtual std::string FirstSubsectionName() const { return ""; }
    virtual std::string FirstSkinType() const { return ""; }
    virtual void SelectSection();
    virtual void SwitchSectionActivity(bool isActive) { (void)isActive; }
    virtual void UnlockRandom() {}

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override {}
    void Hide() override {}

    static void Reflect(engine::Reflector<ShopSectionBase>& r) { r.Field("_sectionKey", &ShopSectionBase::_sectionKey); }
};
