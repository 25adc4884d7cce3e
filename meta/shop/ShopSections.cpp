/*
 * Builds the shop's skin buttons, puts chosen skins on and plays the random unlock search.
 * ShopSection creates subsections and buttons once in Create, then wires their events in Show and
 * unwires them in Hide. A button's unlock event and the end of a search both lead to SelectButton,
 * which collects and uses the skin and reports through OnItemFinishUnlock. HorizontalShopSection
 * runs its search as a chain of delayed steps, with _target marking a search in progress. The UI
 * block taken at its start is released in EndSearch, whichever way the search ends.
 */
#include "meta/shop/SelectShopSectionButton.h"
#include "meta/shop/ShopSection.h"
#include "meta/shop/ShopSubsection.h"
#include "meta/shop/SkinPurchase.h"

#include "core/time/DelayManager.h"
#include "core/utils/ListUtills.h"
#include "media/sound/SoundManager.h"
#include "meta/skins/ExampleSkinReward.h"
#include "services/deeplinks/ResourceDeepLinkImplementation.h"
#include "ui/screens/ScreensManager.h"
#include "ui/widgets/SwitchableUiElementBase.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/mobile/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

ENGINE_REGISTER(ShopSubsectionBase)
ENGINE_REGISTER(ShopSectionBase)
ENGINE_REGISTER(ShopSection)
ENGINE_REGISTER(HorizontalShopSection)
ENGINE_REGISTER(ExampleSkinShopSection)
ENGINE_REGISTER(SelectShopSectionButton)

namespace {
void PlayFeedback(engine::HapticImpactType impact, const std::string& sound) {
    // Either half can be turned off by itself: None skips the haptic, an empty name skips the
    // sound.
    if (impact != engine::HapticImpactType::None) engine::Haptics::Play(impact);
    if (!sound.empty() && SoundManager::HasInstance()) SoundManager::Instance()->PlaySfx(sound);
}
} // namespace

// ---------------------------------------------------------------- subsection

void ShopSubsectionBase::Reflect(engine::Reflector<ShopSubsectionBase>& r) {
    r.Field("_sectionText", &ShopSubsectionBase::_sectionText)
        .Field("_gridLayout", &ShopSubsectionBase::_gridLayout)
        .Field("_shopElementsRoot", &ShopSubsectionBase::_shopElementsRoot)
        .Field("_rootRectTransform", &ShopSubsectionBase::_rootRectTransform);
}

void ShopSubsectionBase::Initialize(const std::string& text) {
    if (_sectionText) _sectionText->SetText(text);
}

void ShopSubsectionBase::SwitchActivity(bool isActive) { (void)isActive; }

// Without a root of their own, the buttons are placed directly under the subsection's object.
engine::Transform* ShopSubsectionBase::ShopElementsRoot() const { return _shopElementsRoot ? _shopElementsRoot : GetTransform(); }

// May still return null when neither the field nor the component is there; Create then leaves the
// size alone.
engine::RectTransform* ShopSubsectionBase::RootRectTransform() const {
    return _rootRectTransform ? _rootRectTransform : GetComponent<engine::RectTransform>();
}

// ---------------------------------------------------------------- section

void ShopSectionBase::SelectSection() {
    // The event has to come first. The shop screen answers it by switching off its sections, this
    // one included, so activating before it would leave the section hidden.
    OnSectionSelectedEvent.Invoke(this);
    SwitchSectionActivity(true);
}

void ShopSection::Reflect(engine::Reflector<ShopSection>& r) {
    r.Field("_shopSubsections", &ShopSection::_shopSubsections)
        .Field("_shopButtonTemplate", &ShopSection::_shopButtonTemplate)
        .Field("_shopSubsectionTemplate", &ShopSection::_shopSubsectionTemplate)
        .Field("_rootSectionObject", &ShopSection::_rootSectionObject)
        .Field("_subsectionsRoot", &ShopSection::_subsectionsRoot)
        .Field("_finishUnlockImpact", &ShopSection::_finishUnlockImpact)
        .Field("_finishUnlockSound", &ShopSection::_finishUnlockSound)
        .Field("_selectSectionButton", &ShopSection::_selectSectionButton)
        .Field("_defaultDeepLinkSkin", &ShopSection::_defaultDeepLinkSkin);
}

std::string ShopSection::FirstSubsectionName() const {
    return _shopSubsections.empty() ? std::string() : _shopSubsections.front().SubsectionName;
}

std::string ShopSection::FirstSkinType() const {
    // Empty when there is no subsection, when the first one has no skins, or when its first skin
    // is not of the fighter skin type cast to below.
    if (_shopSubsections.empty() || _shopSubsections.front().SubsectionSkins.empty()) return "";
    auto* skin = dynamic_cast<SkinRewardSOBase<ExampleSkinResourceHandler, FighterSkinInfo>*>(
        _shopSubsections.front().SubsectionSkins.front().get());
    return skin ? skin->SkinType() : "";
}

void ShopSection::Create() {
    if (_created) return;
    // Set before the checks, so a section with missing templates logs its error once and is not
    // built again by a later call.
    _created = true;
    const std::string name = GetSceneObject()->GetName();
    if (!_shopButtonTemplate || !_shopSubsectionTemplate) {
        engine::Log::Error("Shop section " + name + ": _shopButtonTemplate or _shopSubsectionTemplate is not set; it shows nothing");
        return;
    }
    engine::Transform* root = _subsectionsRoot ? _subsectionsRoot : GetTransform();
    for (const ShopSubsectionBaseInfo& info : _shopSubsections) {
        engine::SceneObject* object = engine::Instantiate(*_shopSubsectionTemplate, root);
        auto* subsection = object ? object->GetComponent<ShopSubsectionBase>() : nullptr;
        if (!subsection) {
            engine::Log::Error("Shop section " + name + ": _shopSubsectionTemplate carries no ShopSubsectionBase");
            // Stops the whole build, not just this subsection. Whatever was made before stays and
            // keeps working from _createdButtons and _subsections.
            return;
        }
        subsection->Initialize(info.SubsectionName);
        // Takes the height from the designer's entry and keeps the template's width.
        if (engine::RectTransform* rect = subsection->RootRectTransform())
            rect->SetSizeDelta({rect->GetSizeDelta().x, info.Height});
        _subsections.push_back(subsection);
        for (const auto& skin : info.SubsectionSkins) {
            engine::SceneObject* b = engine::Instantiate(*_shopButtonTemplate, subsection->ShopElementsRoot());
            auto* button = b ? b->GetComponent<ShopButtonBase>() : nullptr;
            if (!button) {
                engine::Log::Error("Shop section " + name + ": _shopButtonTemplate carries no ShopButtonBase");
                return;
            }
            button->Initialize(skin);
            _createdButtons.push_back(button);
        }
    }
}

void ShopSection::Show() {
    for (ShopButtonBase* button : _createdButtons) {
        button->Show();
        button->OnPlayButtonClicked.Add(this, [this](ShopButtonBase*) { OnPlayEvent.Invoke(); });
        // Keeps one button selected at a time: the others that are active lose their selection
        // before the section reports the skin type. The type is an empty string for a reward of
        // another kind.
        button->OnButtonSelected.Add(this, [this](ShopButtonBase* selected) {
            for (ShopButtonBase* other : _createdButtons)
                if (other != selected && other->IsActive()) other->SwitchSelectionState(false);
            auto* skin = dynamic_cast<SkinRewardSOBase<ExampleSkinResourceHandler, FighterSkinInfo>*>(selected->SkinReward().get());
            OnSectionButtonSelected.Invoke(skin ? skin->SkinType() : std::string());
        });
        button->OnUnlockSkin.Add(this, [this](ShopButtonBase* b, engine::HapticImpactType impact, std::string sound) {
            SelectButton(b, impact, sound);
        });
    }
    if (_selectSectionButton) _selectSectionButton->OnSectionButtonClicked.Add(this, [this] { SelectSection(); });
    // A skin granted by the section's deep link shows in its first button.
    if (_defaultDeepLinkSkin && !_createdButtons.empty() && _defaultDeepLinkSkin->IsResourceCollected()) {
        const auto& reward = _defaultDeepLinkSkin->_reward;
        // Compared by pointer, so the button is set up again only when it shows a different
        // reward. It replaces the skin that Create gave the first button, for display; the
        // designer list is unchanged.
        if (dynamic_cast<ISkinReward*>(reward.get()) && _createdButtons.front()->SkinReward() != reward)
            _createdButtons.front()->Initialize(reward);
    }
}

void ShopSection::Hide() {
    // Mirrors Show: each event hooked up there is released here, so handlers do not pile up over
    // repeated openings.
    for (ShopButtonBase* button : _createdButtons) {
        button->Hide();
        button->OnPlayButtonClicked.RemoveAll(this);
        button->OnButtonSelected.RemoveAll(this);
        button->OnUnlockSkin.RemoveAll(this);
    }
    if (_selectSectionButton) _selectSectionButton->OnSectionButtonClicked.RemoveAll(this);
}

void ShopSection::SwitchSectionActivity(bool isActive) {
    if (_rootSectionObject) _rootSectionObject->SetActive(isActive);
    for (ShopSubsectionBase* s : _subsections) s->SwitchActivity(isActive);
    // Buttons are refreshed only on the way in, after the root object is active, so that they show
    // skin states changed while the section was off.
    if (isActive)
        for (ShopButtonBase* button : _createdButtons) button->RefreshButton();
    if (_selectSectionButton) _selectSectionButton->SwitchActivity(isActive);
}

ShopButtonBase* ShopSection::ButtonOf(const std::string& skinId) const {
    // The first match wins if two buttons show the same skin; buttons without a skin are passed
    // over.
    for (ShopButtonBase* button : _createdButtons)
        if (button->Skin() && button->Skin()->SkinId() == skinId) return button;
    return nullptr;
}

// Shared end of a tap and of a finished search. Collect runs before Use so that the skin is owned
// by the time it is worn. OnItemFinishUnlock is raised even when the skin was already owned or the
// button has none.
void ShopSection::SelectButton(ShopButtonBase* button, engine::HapticImpactType impact, const std::string& sound) {
    PlayFeedback(impact, sound);
    if (ISkinReward* skin = button->Skin()) {
        skin->Collect(); // no change for a skin owned already
        skin->Use(true);
    }
    button->SelectButton(false);
    OnItemFinishUnlock.Invoke();
}

// ---------------------------------------------------------------- horizontal section

void HorizontalShopSection::Reflect(engine::Reflector<HorizontalShopSection>& r) {
    r.Field("_searchRandomButtonInfo", &HorizontalShopSection::_searchRandomButtonInfo)
        .Field("_findRandomImpact", &HorizontalShopSection::_findRandomImpact)
        .Field("_findRandomSound", &HorizontalShopSection::_findRandomSound);
}

std::vector<ShopButtonBase*> HorizontalShopSection::LockedButtons() const {
    std::vector<ShopButtonBase*> locked;
    for (ShopButtonBase* b : _createdButtons)
        if (b->Skin() && b->Skin()->CurrentSkinState() == SkinState::Locked) locked.push_back(b);
    return locked;
}

int HorizontalShopSection::LockedButtonsCount() const { return static_cast<int>(LockedButtons().size()); }

int HorizontalShopSection::OpenedButtonsCount() const {
    int opened = 0;
    // Every state other than Locked counts as opened. A button without a skin is in neither count,
    // so the two may add up to less than the number of buttons.
    for (ShopButtonBase* b : _createdButtons)
        if (b->Skin() && b->Skin()->CurrentSkinState() != SkinState::Locked) ++opened;
    return opened;
}

ShopButtonBase* HorizontalShopSection::PickRandomLocked() const { return ListUtills::GetRandomElement(LockedButtons()); }

void HorizontalShopSection::UnlockRandom() {
    if (IsSearching()) return;
    // Picked before the grant, because afterwards the skin is no longer among the locked ones. The
    // animation starts only if Grant succeeds, so a failed grant leaves the UI unblocked.
    ShopButtonBase* target = PickRandomLocked();
    if (!target) return;
    if (!SkinPurchase::Grant(*target->Skin(), false)) return;
    PlaySearch(target);
}

void HorizontalShopSection::PlaySearch(ShopButtonBase* target) {
    if (!target || IsSearching()) return;
    // The buttons still locked, plus the target (owned by now).
    _searchButtons = LockedButtons();
    // The target has normally dropped out of LockedButtons by now; the check avoids listing it
    // twice if it has not.
    if (std::find(_searchButtons.begin(), _searchButtons.end(), target) == _searchButtons.end()) _searchButtons.push_back(target);
    // From here IsSearching is true, which turns away another UnlockRandom or PlaySearch until
    // EndSearch clears it.
    _target = target;
    _lastPicked = nullptr;
    ScreensManager::Instance()->BlockUi();
    _blocking = true;
    // With one candidate or no steps configured there is nothing to hop over, so the target is put
    // on at once, with the usual feedback.
    if (_searchButtons.size() == 1 || _searchRandomButtonInfo.SearchesCount <= 0) {
        EndSearch(true);
        return;
    }
    SearchStep(0);
}

// Plays one hop and schedules the next. Indexes run from 0 to SearchesCount - 1, and the last is
// always the target; with a count of 1, the first hop already lands.
void HorizontalShopSection::SearchStep(int index) {
    const int count = _searchRandomButtonInfo.SearchesCount;
    PlayFeedback(_findRandomImpact, _findRandomSound);
    ShopButtonBase* pick = nullptr;
    if (index == count - 1) {
        pick = _target; // the search lands on the skin already paid for
    } else if (_searchButtons.size() == 2 || !_lastPicked) {
        pick = ListUtills::GetRandomElement(_searchButtons);
    } else {
        pick = ListUtills::GetRandomElement(_searchButtons, _lastPicked);
    }
    _lastPicked = pick;
    if (pick) pick->PlayFindAnimation();
    // Each hop waits longer when the delta is positive. With 0.1 between switches and a delta of
    // 0.05, three hops wait 0.1, 0.15 and 0.2, and the skin is put on after the last wait.
    const float wait = _searchRandomButtonInfo.TimeBetweenSwitch + _searchRandomButtonInfo.IncreaseTimeDelta * static_cast<float>(index);
    _searchRoutine = DelayManager::Instance()->ExecuteInTime(wait, [this, index, count] {
        // This routine is already running, so its handle is dropped before going on: EndSearch
        // then has no running step to stop, and SearchStep can store the next one.
        _searchRoutine = {};
        if (index + 1 < count) SearchStep(index + 1);
        else EndSearch(true);
    });
}

// Ends a search from its last step, from PlaySearch or from hiding and destruction. With feedback
// it goes through FinishUnlock, including sound and OnItemFinishUnlock; without, it only puts the
// skin on, quietly.
void HorizontalShopSection::EndSearch(bool feedback) {
    // Cancels a hop still waiting, which would otherwise call back into a section that is hidden
    // or destroyed. The manager itself may be gone during shutdown, hence the check.
    if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_searchRoutine);
    _searchRoutine = {};
    ShopButtonBase* target = _target;
    // Cleared before the skin is put on, so listeners to the finish event see the search as over
    // and can start another.
    _target = nullptr;
    _searchButtons.clear();
    // The flag pairs each BlockUi with one UnBlockUi, and it is done before the alive check below
    // so that a destroyed target cannot leave the UI blocked.
    if (_blocking) {
        _blocking = false;
        if (ScreensManager::HasInstance()) ScreensManager::Instance()->UnBlockUi();
    }
    if (!target || !engine::Object::IsAlive(target)) return;
    if (feedback) FinishUnlock(target);
    else if (ISkinReward* skin = target->Skin()) skin->Use(true);
}

void HorizontalShopSection::Hide() {
    // Hidden mid-search: the skin was paid for and owned already; wear it and let go of the UI.
    if (IsSearching()) EndSearch(false);
    ShopSection::Hide();
}

void HorizontalShopSection::OnDestroy() {
    // Covers destruction without a Hide: the waiting step holds a raw pointer to this section.
    // After a normal Hide there is no search left and nothing happens.
    if (IsSearching()) EndSearch(false);
}

// ---------------------------------------------------------------- section tab

void SelectShopSectionButton::Reflect(engine::Reflector<SelectShopSectionButton>& r) {
    r.Field("_selectSectionButton", &SelectShopSectionButton::_selectSectionButton)
        .Field("_switchable", &SelectShopSectionButton::_switchable);
}

void SelectShopSectionButton::Show() {
    // The token check lets Show run repeatedly with a single listener, which OnDestroy removes.
    if (_selectSectionButton && !_token)
        _token = _selectSectionButton->onClick.AddListener([this] { OnSectionButtonClicked.Invoke(); });
}

void SelectShopSectionButton::SwitchActivity(bool isActive) {
    if (_switchable) _switchable->SwitchActivity(isActive);
}

void SelectShopSectionButton::OnDestroy() {
    if (_selectSectionButton && _token) _selectSectionButton->onClick.RemoveListener(_token);
    _token = 0;
}
