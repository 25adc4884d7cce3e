#pragma once
// A section of skin buttons in subsections, made from designer lists when
// the screen is created. Tapping an owned skin (or buying one) puts it on;
// a skin granted by the section's deep link takes the first button.
//
// HorizontalShopSection adds the random unlock: the skin is chosen and paid
// for first (UnlockRandomElementButton), then PlaySearch hops a highlight
// over the locked buttons and lands on it. Hiding the shop mid-search ends
// the search at once: the skin, already owned, is put on and the UI unblocked.
#include "meta/shop/SearchRandomButtonInfo.h"
#include "meta/shop/ShopButtonBase.h"
#include "meta/shop/ShopSectionBase.h"
#include "meta/shop/ShopSubsection.h"

#include "engine/core/Routine.h"
#include "engine/data/Template.h"
#include "engine/mobile/HapticImpactType.h"

#include <memory>
#include <string>
#include <vector>

class ResourceDeepLinkImplementation;
class SelectShopSectionButton;
namespace engine {
class SceneObject;
class Transform;
} // namespace engine

class ShopSection : public ShopSectionBase {
    ENGINE_TYPE(ShopSection, ShopSectionBase)
public:
    std::vector<ShopSubsectionBaseInfo> _shopSubsections;
    std::shared_ptr<engine::Template> _shopButtonTemplate;
    std::shared_ptr<engine::Template> _shopSubsectionTemplate;
    engine::SceneObject* _rootSectionObject = nullptr;
    engine::Transform* _subsectionsRoot = nullptr;
    engine::HapticImpactType _finishUnlockImpact = engine::HapticImpactType::Medium;
    std::string _finishUnlockSound;
    SelectShopSectionButton* _selectSectionButton = nullptr;
    std::shared_ptr<ResourceDeepLinkImplementation> _defaultDeepLinkSkin;

    std::string FirstSubsectionName() const override;
    std::string FirstSkinType() const override;
    void SwitchSectionActivity(bool isActive) override;
    void Create() override;
    void Show() override;
    void Hide() override;

    const std::vector<ShopButtonBase*>& CreatedButtons() const { return _createdButtons; }
    /// The button showing that skin, nullptr when none.
    ShopButtonBase* ButtonOf(const std::string& skinId) const;
    /// Owns (no change when owned) and puts on the button's skin.
    void SelectButton(ShopButtonBase* button, engine::HapticImpactType impact, const std::string& sound);
    void FinishUnlock(ShopButtonBase* button) { SelectButton(button, _finishUnlockImpact, _finishUnlockSound); }

    static void Reflect(engine::Reflector<ShopSection>& r);

protected:
    std::vector<ShopButtonBase*> _createdButtons;
    std::vector<ShopSubsectionBase*> _subsections;
    bool _created = false;
};

class HorizontalShopSection : public ShopSection {
    ENGINE_TYPE(HorizontalShopSection, ShopSection)
public:
    SearchRandomButtonInfo _searchRandomButtonInfo;
    engine::HapticImpactType _findRandomImpact = engine::HapticImpactType::Light;
    std::string _findRandomSound;

    int LockedButtonsCount() const override;
    int OpenedButtonsCount() const override;
    std::vector<ShopButtonBase*> LockedButtons() const;
    /// Owns a random locked skin for nothing (the hook of SkinsManager) and shows the search.
    void UnlockRandom() override;
    /// One locked button at random (the skin a paid unlock gets); nullptr when none.
    ShopButtonBase* PickRandomLocked() const;
    /// The search animation ending on `target`, whose skin must be owned by
    /// now. The UI stays blocked until it lands (or the shop is hidden).
    void PlaySearch(ShopButtonBase* target);
    bool IsSearching() const { return _target != nullptr; }
    void Hide() override;
    void OnDestroy() override;

    static void Reflect(engine::Reflector<HorizontalShopSection>& r);

private:
    void SearchStep(int index);
    void EndSearch(bool feedback);

    std::vector<ShopButtonBase*> _searchButtons;
    ShopButtonBase* _target = nullptr;
    ShopButtonBase* _lastPicked = nullptr;
    bool _blocking = false;
    engine::RoutineHandle _searchRoutine;
};

/// The game's section of fighter skins.
class ExampleSkinShopSection : public HorizontalShopSection {
    ENGINE_TYPE(ExampleSkinShopSection, HorizontalShopSection)
public:
    static void Reflect(engine::Reflector<ExampleSkinShopSection>&) {}
};
