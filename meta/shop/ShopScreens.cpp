/*
 * Runs the shop screen and the menu button that opens it. While shown, the screen listens to its
 * sections and turns their events into its own. An arrow click goes through SelectSection to the
 * section, which raises OnSectionSelectedEvent; the screen's handler then hides the sections, and
 * the section switches itself back on. Tabs join the same path inside the section, so the handler
 * is where the current section is recorded. Listeners are added in Show and dropped in
 * Unsubscribe.
 */
#include "meta/shop/OpenShopButton.h"
#include "meta/shop/ShopScreenBase.h"
#include "meta/shop/ShopSection.h"

#include "core/time/DelayManager.h"
#include "levels/results/GameScreen.h"
#include "meta/skins/SkinsManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(ShopScreenBase)
ENGINE_REGISTER(HorizontalShopScreen)
ENGINE_REGISTER(OpenShopButton)

void ShopScreenBase::Reflect(engine::Reflector<ShopScreenBase>& r) {
    r.Field("_sections", &ShopScreenBase::_sections)
        .Field("_startSectionIndex", &ShopScreenBase::_startSectionIndex)
        .Field("_switchSectionRight", &ShopScreenBase::_switchSectionRight)
        .Field("_switchSectionLeft", &ShopScreenBase::_switchSectionLeft)
        .Field("_closeButton", &ShopScreenBase::_closeButton);
}

void ShopScreenBase::Create() {
    ScreenBase::Create();
    HideAllSections();
}

void ShopScreenBase::HideAllSections() {
    for (ShopSectionBase* s : _sections)
        if (s) s->SwitchSectionActivity(false);
}

bool ShopScreenBase::Show() {
    if (!ScreenBase::Show()) return false;
    HideAllSections();
    // Dropping old listeners first keeps a second Show without a Hide between from doubling every
    // handler.
    Unsubscribe();
    for (ShopSectionBase* s : _sections) {
        if (!s) continue;
        s->OnPlayEvent.Add(this, [this] { CloseShop(); });
        s->OnSectionSelectedEvent.Add(this, [this](ShopSectionBase* section) { ShopSectionOnOnSectionSelectedEvent(section); });
        s->OnItemFinishUnlock.Add(this, [this] { SectionOnOnItemFinishUnlock(); });
        s->OnSectionButtonSelected.Add(this, [this](std::string type) { SectionOnOnSectionButtonSelected(type); });
    }
    // Must follow the subscriptions above: the first section reaches _currentSection through its
    // own event.
    SelectSection(_startSectionIndex);
    if (_closeButton) _tokens.push_back(_closeButton->onClick.AddListener([this] { CloseShop(); }));
    if (_switchSectionRight)
        _tokens.push_back(_switchSectionRight->onClick.AddListener([this] { SelectSection(_currentSectionIndex + 1); }));
    if (_switchSectionLeft)
        _tokens.push_back(_switchSectionLeft->onClick.AddListener([this] { SelectSection(_currentSectionIndex - 1); }));
    return true;
}

bool ShopScreenBase::Hide(const ScreenBaseHideInfo* data) {
    // A refused Hide leaves the listeners in place, so the screen that stays up still responds.
    if (!ScreenBase::Hide(data)) return false;
    Unsubscribe();
    return true;
}

void ShopScreenBase::Unsubscribe() {
    for (ShopSectionBase* s : _sections) {
        if (!s) continue;
        s->OnPlayEvent.RemoveAll(this);
        s->OnSectionSelectedEvent.RemoveAll(this);
        s->OnItemFinishUnlock.RemoveAll(this);
        s->OnSectionButtonSelected.RemoveAll(this);
    }
    size_t i = 0;
    // Tokens carry no button name, so this list must keep the order in which Show pushes them:
    // close, right, left. Null buttons are skipped in both places; without a close button, the
    // right arrow owns token 0 and the left one token 1.
    for (engine::Button* b : {_closeButton, _switchSectionRight, _switchSectionLeft}) {
        if (!b) continue;
        if (i < _tokens.size()) b->onClick.RemoveListener(_tokens[i]);
        ++i;
    }
    _tokens.clear();
}

void ShopScreenBase::SelectSection(int index) {
    if (_sections.empty()) {
        engine::Log::Error("Shop screen " + ScreenName() + ": _sections is empty; there is nothing to show");
        return;
    }
    const int count = static_cast<int>(_sections.size());
    // Wraps both ways, since % keeps the sign in C++. With 3 sections, -1 gives -1, then 2, the
    // last one; 3 gives 0, the first.
    index = ((index % count) + count) % count;
    _currentSectionIndex = index;
    if (_sections[static_cast<size_t>(index)]) _sections[static_cast<size_t>(index)]->SelectSection();
}

void ShopScreenBase::ShopSectionOnOnSectionSelectedEvent(ShopSectionBase* section) {
    HideAllSections();
    _currentSection = section;
    // A section opened by its tab did not pass through the screen's SelectSection, so the index is
    // looked up here; otherwise the arrows would step from the old place.
    for (size_t i = 0; i < _sections.size(); ++i)
        if (_sections[i] == section) _currentSectionIndex = static_cast<int>(i);
    SkinsManager::Instance()->RefreshAll();
    OnSectionChanged.Invoke(section);
}

void ShopScreenBase::CloseShop() { SkinsManager::Instance()->RefreshAll(); }

void HorizontalShopScreen::Reflect(engine::Reflector<HorizontalShopScreen>& r) {
    r.Field("_currentSectionHeader", &HorizontalShopScreen::_currentSectionHeader);
}

void HorizontalShopScreen::ShopSectionOnOnSectionSelectedEvent(ShopSectionBase* section) {
    ShopScreenBase::ShopSectionOnOnSectionSelectedEvent(section);
    if (_currentSectionHeader && section) _currentSectionHeader->SetText(section->FirstSubsectionName());
}

void HorizontalShopScreen::CloseShop() {
    ShopScreenBase::CloseShop();
    // Back to where the shop was opened: the level's menu, where the fighter wears the choice, or the hub.
    ScreensManager::Instance()->ShowScreen(_returnScreen.empty() ? engine::ClassName<GameScreen>() : _returnScreen);
}

// ---------------------------------------------------------------- menu button

void OpenShopButton::Reflect(engine::Reflector<OpenShopButton>& r) { r.Field("_button", &OpenShopButton::_button); }

void OpenShopButton::Show() {
    // Removes an earlier listener, so repeated calls leave one. Token 0 means none is held.
    Hide();
    if (_button) _token = _button->onClick.AddListener([] { OpenShop(); });
}

void OpenShopButton::Hide() {
    if (_button && _token) _button->onClick.RemoveListener(_token);
    _token = 0;
}

HorizontalShopScreen* OpenShopButton::OpenShop() {
    auto* shop = ScreensManager::Instance()->GetScreen<HorizontalShopScreen>();
    if (!shop) return nullptr;
    // Set before the screen is shown, replacing any return screen left from an earlier opening.
    shop->_returnScreen = engine::ClassName<GameScreen>();
    ScreensManager::Instance()->ShowScreen(shop);
    return shop;
}
