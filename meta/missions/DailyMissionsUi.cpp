/*
 * Shows the active missions as a list of elements and turns taps on them into claims and skips.
 * Elements borrow missions that the manager owns, so Show compares them with the active set before
 * it refreshes them. A claim goes from element to mission to manager; while the screen listens,
 * the manager can draw a replacement, which gets its element before the claimed one reports itself
 * and is removed. A skip completes its mission once the advert was watched.
 */
#include "meta/missions/DailyMissionBase.h"
#include "meta/missions/DailyMissionExampleUi.h"
#include "meta/missions/DailyMissionExampleUiElement.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/missions/DailyMissionSettings.h"
#include "meta/missions/OpenMissionsButton.h"

#include "economy/popups/RewardUIElement.h"
#include "economy/resources/RewardSO.h"
#include "services/ads/AdvertisementManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

ENGINE_REGISTER(DailyMissionExampleUiElement)
ENGINE_REGISTER(DailyMissionExampleUi)
ENGINE_REGISTER(OpenMissionsButton)

// ---------------------------------------------------------------- one element

void DailyMissionExampleUiElement::Reflect(engine::Reflector<DailyMissionExampleUiElement>& r) {
    r.Field("_completeSwitcher", &DailyMissionExampleUiElement::_completeSwitcher)
        .Field("_progressBar", &DailyMissionExampleUiElement::_progressBar)
        .Field("_progressText", &DailyMissionExampleUiElement::_progressText)
        .Field("_titleText", &DailyMissionExampleUiElement::_titleText)
        .Field("_rewardElement", &DailyMissionExampleUiElement::_rewardElement)
        .Field("_claimButton", &DailyMissionExampleUiElement::_claimButton)
        .Field("_skipButton", &DailyMissionExampleUiElement::_skipButton);
}

// Letting go first keeps a second SetUp from leaving two listeners on a button. A null mission
// leaves the texts as they are and hands the reward element a null reward.
void DailyMissionExampleUiElement::SetUp(DailyMissionBase* mission) {
    Unsubscribe();
    _mission = mission;
    if (_claimButton) _claimToken = _claimButton->onClick.AddListener([this] { ClaimButtonClicked(); });
    if (_skipButton) _skipToken = _skipButton->onClick.AddListener([this] { SkipButtonClicked(); });
    Refresh();
    const RewardSO* reward = mission && mission->MissionSettings() ? mission->MissionSettings()->Reward.get() : nullptr;
    if (_rewardElement) _rewardElement->Initialize(reward);
}

// Reads the mission's state afresh; the element does not listen for progress, so a change shows at
// the next call, such as the one in Show.
void DailyMissionExampleUiElement::Refresh() {
    if (!_mission) return;
    _completeSwitcher.SwitchActivity(_mission->IsCompleted(), true);
    if (_skipButton) _skipButton->GetSceneObject()->SetActive(!_mission->IsCompleted());
    // Progress can overshoot: 7 of 5 gives 1.4, drawn as a full bar, while the text still reads
    // "7/5".
    if (_progressBar) _progressBar->SetFillAmount(std::clamp(_mission->CurrentProgress(), 0.0f, 1.0f));
    if (_progressText) _progressText->SetText(_mission->CurrentProgressText());
    if (_titleText && _mission->MissionSettings()) _titleText->SetText(_mission->MissionSettings()->DailyMissionTarget);
}

void DailyMissionExampleUiElement::ClaimButtonClicked() {
    if (!_mission || !_mission->IsCompleted()) return;
    DailyMissionBase* mission = _mission;
    // Disarmed first: a second tap during the hide claims nothing more.
    Unsubscribe();
    // With no mission, Refresh does nothing, and an advert callback still pending finds a
    // different mission and stops.
    _mission = nullptr;
    mission->ClaimRewardMission();
    OnClaimed.Invoke(this);
}

// The callback may run much later, so it holds the element by ObjectRef and compares the mission
// pointer before using it.
void DailyMissionExampleUiElement::SkipButtonClicked() {
    if (!_mission || _mission->IsCompleted()) return;
    engine::ObjectRef<DailyMissionExampleUiElement> self(this);
    DailyMissionBase* mission = _mission;
    AdvertisementManager::Instance()->ShowVideo(
        [self, mission](bool watched) {
            DailyMissionExampleUiElement* element = self.Get();
            // The element (and so its mission) may be gone when the advert ends.
            if (!watched || !element || element->_mission != mission) return;
            // Raises the mission's progress event, on which the manager saves; the refresh then
            // swaps the skip button for the claim button.
            mission->SkipMission();
            element->Refresh();
        },
        SkipPlacement);
}

// A button may be destroyed before its element, hence the IsAlive checks. Zeroed tokens make a
// repeated call harmless.
void DailyMissionExampleUiElement::Unsubscribe() {
    if (_claimToken && engine::Object::IsAlive(_claimButton)) _claimButton->onClick.RemoveListener(_claimToken);
    if (_skipToken && engine::Object::IsAlive(_skipButton)) _skipButton->onClick.RemoveListener(_skipToken);
    _claimToken = _skipToken = 0;
}

void DailyMissionExampleUiElement::OnDestroy() { Unsubscribe(); }

// ---------------------------------------------------------------- the screen

void DailyMissionExampleUi::Reflect(engine::Reflector<DailyMissionExampleUi>& r) {
    r.Field("_elementTemplate", &DailyMissionExampleUi::_elementTemplate).Field("_missionsRoot", &DailyMissionExampleUi::_missionsRoot);
}

void DailyMissionExampleUi::Create() {
    PopupBase::Create();
    Rebuild();
}

// On failure it logs, returns null and leaves _elements unchanged, so the next Show finds the list
// too short and rebuilds it.
DailyMissionExampleUiElement* DailyMissionExampleUi::AddElement(DailyMissionBase* mission) {
    if (!_elementTemplate || !_missionsRoot) {
        engine::Log::Error("DailyMissionExampleUi has no _elementTemplate or _missionsRoot");
        return nullptr;
    }
    engine::SceneObject* object = engine::Instantiate(*_elementTemplate, _missionsRoot);
    auto* element = object ? object->GetComponent<DailyMissionExampleUiElement>() : nullptr;
    if (!element) {
        engine::Log::Error("The mission template of DailyMissionExampleUi carries no DailyMissionExampleUiElement");
        return nullptr;
    }
    element->SetUp(mission);
    element->OnClaimed.Add(this, [this](DailyMissionExampleUiElement* e) { ElementOnClaimed(e); });
    _elements.push_back(element);
    return element;
}

// The old elements are destroyed at once, so they do not share the root with the new ones.
void DailyMissionExampleUi::Rebuild() {
    for (DailyMissionExampleUiElement* e : _elements)
        if (engine::Object::IsAlive(e)) engine::DestroyImmediate(e->GetSceneObject());
    _elements.clear();
    for (const auto& mission : DailyMissionManager::Instance()->ActiveMissions()) AddElement(mission.get());
}

bool DailyMissionExampleUi::Show() {
    if (!PopupBase::Show()) return false;
    DailyMissionManager* missions = DailyMissionManager::Instance();
    bool same = _elements.size() == missions->ActiveMissions().size();
    // Pointers are compared without reading the missions, as an old one may have been destroyed
    // with its set. The refresh below has to wait until this check and any rebuild are done.
    for (size_t i = 0; same && i < _elements.size(); ++i) same = _elements[i]->Mission() == missions->ActiveMissions()[i].get();
    if (!same) Rebuild();
    // Removing first keeps repeated shows from adding two elements for one mission. While this
    // listener is on, the manager draws a replacement at a claim if a kind is free.
    missions->OnNewMissionAdded.RemoveAll(this);
    missions->OnNewMissionAdded.Add(this, [this](DailyMissionBase* m) { AddElement(m); });
    for (DailyMissionExampleUiElement* e : _elements) e->Refresh();
    return true;
}

// If the base refuses to hide, the screen goes on listening. Once hidden, it no longer prompts the
// manager to draw replacements.
bool DailyMissionExampleUi::Hide(const ScreenBaseHideInfo* data) {
    if (!PopupBase::Hide(data)) return false;
    if (DailyMissionManager::HasInstance()) DailyMissionManager::Instance()->OnNewMissionAdded.RemoveAll(this);
    return true;
}

// Runs inside the element's own ClaimButtonClicked, hence Destroy rather than the DestroyImmediate
// used in Rebuild. It leaves the list first, so Show does not refresh it again.
void DailyMissionExampleUi::ElementOnClaimed(DailyMissionExampleUiElement* element) {
    _elements.erase(std::remove(_elements.begin(), _elements.end(), element), _elements.end());
    engine::Destroy(element->GetSceneObject());
}

// ---------------------------------------------------------------- the menu button

void OpenMissionsButton::Reflect(engine::Reflector<OpenMissionsButton>& r) { r.Field("_button", &OpenMissionsButton::_button); }

// Hiding first keeps one listener on the button however often Show is called.
void OpenMissionsButton::Show() {
    Hide();
    if (_button) _token = _button->onClick.AddListener([] { ScreensManager::Instance()->ShowPopup<DailyMissionExampleUi>(); });
}

void OpenMissionsButton::Hide() {
    if (_button && _token) _button->onClick.RemoveListener(_token);
    _token = 0;
}
