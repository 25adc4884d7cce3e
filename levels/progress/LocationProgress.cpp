/*
 * Fills the location progress strip from the current location and sizes the bar behind it. Create
 * makes the two side elements once; each Show then adds markers if the location has more levels
 * than before, dresses them by level type and progress, scales everything and rebuilds the layout.
 * The bar's width depends on positions the layout has just set, so it is worked out in a call
 * delayed by one frame. One routine handle tracks that call, and a new Show, Hide or OnDestroy
 * cancels it. Markers are kept between shows: surplus ones are switched off, not destroyed.
 */
#include "levels/progress/CommonLocationImageUiElement.h"
#include "levels/progress/CommonLocationProgressUiController.h"
#include "levels/progress/CommonLocationProgressUiElement.h"
#include "levels/progress/CommonLocationUiSideElement.h"
#include "levels/progress/CommonLocationUiSideLevelNumber.h"

#include "core/save/StatisticsManager.h"
#include "core/time/DelayManager.h"
#include "levels/catalogue/CommonLocationsSettings.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "levels/results/UiLevelNumber.h"

#include "engine/animation/Animator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <filesystem>

ENGINE_REGISTER(CommonLocationProgressUiElement)
ENGINE_REGISTER(CommonLocationUiSideElement)
ENGINE_REGISTER(CommonLocationImageUiElement)
ENGINE_REGISTER(CommonLocationUiSideLevelNumber)
ENGINE_REGISTER(CommonLocationProgressUiController)

using ProgressType = CommonLocationProgressUiElement::ProgressType;

// ---------------------------------------------------------------- marker

void CommonLocationProgressUiElement::ElementLevelInfo::Reflect(engine::Reflector<ElementLevelInfo>& r) {
    r.Field("LevelType", &ElementLevelInfo::LevelType)
        .Field("LevelImageSprite", &ElementLevelInfo::LevelImageSprite)
        .Field("AdditionalHeight", &ElementLevelInfo::AdditionalHeight);
}

void CommonLocationProgressUiElement::ElementProgressInfo::Reflect(engine::Reflector<ElementProgressInfo>& r) {
    r.Field("ProgressType", &ElementProgressInfo::ProgressType)
        .Field("ImageColor", &ElementProgressInfo::ImageColor)
        .Field("EnabledObjects", &ElementProgressInfo::EnabledObjects)
        .Field("AdditionalHeight", &ElementProgressInfo::AdditionalHeight)
        .Field("AncoredHeightOffset", &ElementProgressInfo::AncoredHeightOffset);
}

void CommonLocationProgressUiElement::Reflect(engine::Reflector<CommonLocationProgressUiElement>& r) {
    r.Field("_rootObject", &CommonLocationProgressUiElement::_rootObject)
        .Field("_elementLevelInfos", &CommonLocationProgressUiElement::_elementLevelInfos)
        .Field("_elementProgressInfos", &CommonLocationProgressUiElement::_elementProgressInfos)
        .Field("_levelImageRoot", &CommonLocationProgressUiElement::_levelImageRoot)
        .Field("_levelImage", &CommonLocationProgressUiElement::_levelImage)
        .Field("_mainImage", &CommonLocationProgressUiElement::_mainImage)
        .Field("_mainImageAnimator", &CommonLocationProgressUiElement::_mainImageAnimator);
}

// Falls back to the component's own object, so a template needs no separate root. The controller
// switches this object on and off when it reuses markers.
engine::SceneObject* CommonLocationProgressUiElement::RootObject() const {
    return engine::Object::IsAlive(_rootObject) ? _rootObject : GetSceneObject();
}

// With a stored index of 2, entries 0 and 1 are Completed, entry 2 is Current and entries from 3
// up are Disabled.
ProgressType CommonLocationProgressUiElement::CurrentProgressType(int index) {
    int current = StatisticsManager::Instance()->CurrentLocationLevelIndex();
    if (index == current) return ProgressType::Current;
    return index < current ? ProgressType::Completed : ProgressType::Disabled;
}

// Picks one look by level type and one by progress state, then applies both. In each list the
// first match wins. Without a match the static defaults apply: no picture, white colour, no extra
// objects and zero offsets. This runs again on the same marker at later shows, so each step must
// also undo what an earlier level left behind.
void CommonLocationProgressUiElement::Initialize(const CommonLevelInfo& levelInfo, int index) {
    const ProgressType state = CurrentProgressType(index);
    static const ElementLevelInfo noLevelLook;
    static const ElementProgressInfo noProgressLook;
    const ElementLevelInfo* levelLook = &noLevelLook;
    for (const ElementLevelInfo& look : _elementLevelInfos)
        if (look.LevelType == levelInfo.Type) {
            levelLook = &look;
            break;
        }
    const ElementProgressInfo* progressLook = &noProgressLook;
    for (const ElementProgressInfo& look : _elementProgressInfos)
        if (look.ProgressType == state) {
            progressLook = &look;
            break;
        }

    // A reused marker may still hold the sprite of an earlier special level. Hiding the picture's
    // root for types without a sprite keeps that old picture from showing.
    if (engine::Object::IsAlive(_levelImageRoot)) _levelImageRoot->SetActive(levelLook->LevelImageSprite != nullptr);
    if (engine::Object::IsAlive(_levelImage) && levelLook->LevelImageSprite) _levelImage->SetSprite(levelLook->LevelImageSprite);

    if (engine::Object::IsAlive(_mainImage)) _mainImage->SetColor(progressLook->ImageColor);
    if (engine::Object::IsAlive(_mainImageAnimator)) _mainImageAnimator->SetEnabled(state == ProgressType::Current);

    // An object may be listed under several states: all off first, then this state's on.
    for (const ElementProgressInfo& look : _elementProgressInfos)
        for (engine::SceneObject* o : look.EnabledObjects)
            if (engine::Object::IsAlive(o)) o->SetActive(false);
    for (engine::SceneObject* o : progressLook->EnabledObjects)
        if (engine::Object::IsAlive(o)) o->SetActive(true);

    // Only the vertical position comes from the look; x is passed back unchanged because the row's
    // layout drives it.
    if (engine::Object::IsAlive(_mainImage))
        if (engine::RectTransform* rect = _mainImage->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, progressLook->AncoredHeightOffset});
            // The height is set from the two looks alone, say 60 from the state and 20 from the
            // level type for 80. The previous height is not read, so repeated shows don't make the
            // marker grow.
            rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, levelLook->AdditionalHeight + progressLook->AdditionalHeight);
        }
}

// ---------------------------------------------------------------- side elements

void CommonLocationUiSideElement::Reflect(engine::Reflector<CommonLocationUiSideElement>& r) {
    r.Field("_rect", &CommonLocationUiSideElement::_rect);
}

// Remembers the rectangle it finds, and looks again if the remembered one has died. The result is
// null when the object has no RectTransform, so callers must check it.
engine::RectTransform* CommonLocationUiSideElement::Rect() {
    if (!engine::Object::IsAlive(_rect)) _rect = GetComponent<engine::RectTransform>();
    return _rect;
}

void CommonLocationImageUiElement::Reflect(engine::Reflector<CommonLocationImageUiElement>& r) {
    r.Field("_locationImage", &CommonLocationImageUiElement::_locationImage);
}

void CommonLocationImageUiElement::Initialize(CommonLocationInfo* location) {
    if (!location || location->LocationSprite.empty() || !engine::Object::IsAlive(_locationImage)) return;
    std::string path = location->LocationSprite;
    // "places/forest" becomes "places/forest.png", while "places/forest.jpg" stays as it is.
    // Anything after a dot in the file name counts as an extension, so "area1.5" gets no ".png"
    // either.
    if (std::filesystem::path(path).extension().empty()) path += ".png";
    // A sprite that fails to load leaves the current picture in place.
    if (auto sprite = engine::Sprite::Load(path)) _locationImage->SetSprite(sprite);
}

void CommonLocationUiSideLevelNumber::Reflect(engine::Reflector<CommonLocationUiSideLevelNumber>& r) {
    r.Field("_uiLevelNumber", &CommonLocationUiSideLevelNumber::_uiLevelNumber);
}

// The location is not used: the label is only told to show again, which is how it is refreshed
// with the strip.
void CommonLocationUiSideLevelNumber::Initialize(CommonLocationInfo*) {
    if (engine::Object::IsAlive(_uiLevelNumber)) _uiLevelNumber->Show();
}

// ---------------------------------------------------------------- controller

void CommonLocationProgressUiController::Reflect(engine::Reflector<CommonLocationProgressUiController>& r) {
    r.Field("_currentLocationImageTemplate", &CommonLocationProgressUiController::_currentLocationImageTemplate)
        .Field("_nextLocationImageTemplate", &CommonLocationProgressUiController::_nextLocationImageTemplate)
        .Field("_progressUiElementTemplate", &CommonLocationProgressUiController::_progressUiElementTemplate)
        .Field("_progressElementsRoot", &CommonLocationProgressUiController::_progressElementsRoot)
        .Field("_background", &CommonLocationProgressUiController::_background)
        .Field("_maxNormalELementsCount", &CommonLocationProgressUiController::_maxNormalELementsCount)
        .Field("_downScalePerElement", &CommonLocationProgressUiController::_downScalePerElement)
        .Field("_additionalWidthBackground", &CommonLocationProgressUiController::_additionalWidthBackground)
        .Field("_minElementsScale", &CommonLocationProgressUiController::_minElementsScale);
}

// A missing template quietly gives null, since side elements are optional; a template without the
// right component is logged. `field` serves only to name the culprit in that message. The element
// is held by its base type, and the virtual Initialize decides whether it shows a picture or a
// level number.
CommonLocationUiSideElement* CommonLocationProgressUiController::CreateSideElement(const std::shared_ptr<engine::Template>& tmpl,
                                                                                   const char* field) {
    if (!tmpl) return nullptr;
    engine::SceneObject* o = engine::Instantiate(*tmpl, _progressElementsRoot->GetTransform());
    auto* element = o ? o->GetComponent<CommonLocationUiSideElement>() : nullptr;
    if (!element) {
        engine::Log::Error("CommonLocationProgressUiController on " + GetName() + ": the template " + tmpl->File() + " of " +
                           field + " has no CommonLocationUiSideElement");
        // A leftover instance would still be a child of the root and take up room in the row.
        if (o) engine::Destroy(o);
    }
    return element;
}

// Both side elements exist before the first marker does, so the next location's element does not
// start out at the end of the row; Show moves it there.
void CommonLocationProgressUiController::Create() {
    if (!engine::Object::IsAlive(_progressElementsRoot)) {
        engine::Log::Error("CommonLocationProgressUiController on " + GetName() + ": the field _progressElementsRoot is not set");
        return;
    }
    _currentLocationImage = CreateSideElement(_currentLocationImageTemplate, "_currentLocationImageTemplate");
    _nextLocationImage = CreateSideElement(_nextLocationImageTemplate, "_nextLocationImageTemplate");
}

// Dereferences the marker template without a check, so call it only when the template is set, as
// Show does. Gives null, after logging and removing the instance, when the marker component is
// missing.
CommonLocationProgressUiElement* CommonLocationProgressUiController::CreateMarker() {
    engine::SceneObject* o = engine::Instantiate(*_progressUiElementTemplate, _progressElementsRoot->GetTransform());
    auto* marker = o ? o->GetComponent<CommonLocationProgressUiElement>() : nullptr;
    if (!marker) {
        engine::Log::Error("CommonLocationProgressUiController on " + GetName() + ": the template " +
                           _progressUiElementTemplate->File() + " of _progressUiElementTemplate has no CommonLocationProgressUiElement");
        if (o) engine::Destroy(o);
    }
    return marker;
}

float CommonLocationProgressUiController::ElementsScale(int levelsCount) const {
    if (levelsCount <= _maxNormalELementsCount) return 1;
    // With the default settings, 14 levels are 4 over the limit and give 1 - 0.05 * 4 = 0.8. For
    // 30 levels the formula gives 0, and the floor of 0.3 is used instead.
    float scale = 1 - _downScalePerElement * static_cast<float>(levelsCount - _maxNormalELementsCount);
    // Past some length the formula reaches 0 and goes negative (mirrored markers): hold a floor.
    float floor = std::clamp(_minElementsScale, 0.01f, 1.0f);
    // std::clamp needs a lower bound no greater than the upper one; the floor was itself held
    // between 0.01 and 1, so a bad setting can't break that.
    return std::clamp(scale, floor, 1.0f);
}

void CommonLocationProgressUiController::Show() {
    // Comes before the early returns, so a refresh pending from an earlier show is dropped even
    // when this one stops short.
    CancelBackgroundRefresh();
    if (!engine::Object::IsAlive(_progressElementsRoot)) return;
    CommonLocationsSettings* catalogue = CommonLevelsManager::Instance()->CurrentLocationsSettings();
    CommonLocationInfo* location = catalogue ? catalogue->CurrentLocation() : nullptr;
    // Without a location the strip stays as the last show left it.
    if (!location) return;
    CommonLocationInfo* next = catalogue->NextLocation();

    const int n = static_cast<int>(location->LevelInfos.size());
    if (_progressUiElementTemplate) {
        // Creates only the shortfall: with 5 markers kept, a location of 8 levels adds 3. A later
        // one of 6 levels adds none and switches the last two off below.
        while (static_cast<int>(_createdElements.size()) < n) {
            CommonLocationProgressUiElement* marker = CreateMarker();
            // The list doesn't grow when creation fails, so without this break the loop would
            // never end.
            if (!marker) break;
            _createdElements.push_back(marker);
        }
    } else if (n > 0) {
        engine::Log::Error("CommonLocationProgressUiController on " + GetName() + ": the field _progressUiElementTemplate is not set");
    }
    for (int i = 0; i < static_cast<int>(_createdElements.size()); ++i) {
        CommonLocationProgressUiElement* marker = _createdElements[static_cast<size_t>(i)];
        // A dead marker keeps its slot, so the index of every other marker still matches its level
        // entry.
        if (!engine::Object::IsAlive(marker)) continue;
        marker->RootObject()->SetActive(i < n);
        if (i < n) marker->Initialize(location->LevelInfos[static_cast<size_t>(i)], i);
    }

    const float s = ElementsScale(n);
    // Covers the side elements and switched-off markers too. The scale is assigned, not
    // multiplied, so it doesn't build up over repeated shows, and a short location brings the
    // children back to full size.
    for (engine::Transform* child : _progressElementsRoot->GetTransform()->Children()) child->SetLocalScale({s, s, s});

    if (engine::Object::IsAlive(_currentLocationImage)) _currentLocationImage->Initialize(location);
    if (engine::Object::IsAlive(_nextLocationImage)) {
        // `next` is not checked here, so a side element's Initialize has to accept null.
        _nextLocationImage->Initialize(next);
        // Markers created in this show were added after this element; moving it last puts it back
        // at the end of the row.
        _nextLocationImage->GetTransform()->SetAsLastSibling();
    }

    // The layout places the elements during this rebuild; their positions are read a frame later.
    engine::ObjectRef<CommonLocationProgressUiController> self(this);
    // The controller may be destroyed before the call runs, so the lambda holds an ObjectRef and
    // looks the object up again instead of capturing `this`.
    _backgroundRefresh = DelayManager::Instance()->ExecuteInOneFrame([self] {
        if (CommonLocationProgressUiController* me = self.Get()) {
            // The call is already running, so its handle is cleared and a later cancel has nothing
            // stale to stop.
            me->_backgroundRefresh = {};
            me->RefreshBackground();
        }
    });
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_progressElementsRoot);
}

void CommonLocationProgressUiController::Hide() { CancelBackgroundRefresh(); }

void CommonLocationProgressUiController::OnDestroy() { CancelBackgroundRefresh(); }

void CommonLocationProgressUiController::CancelBackgroundRefresh() {
    // This is also reached from OnDestroy, when the manager may already be gone, so its existence
    // is checked before Instance() is used.
    if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_backgroundRefresh);
    _backgroundRefresh = {};
}

// With the current element at x = 40, the next one at x = 640 and 20 extra, the width is 620. A
// missing element or rectangle counts as x = 0.
float CommonLocationProgressUiController::BackgroundWidth() const {
    auto x = [](CommonLocationUiSideElement* e) {
        engine::RectTransform* rect = engine::Object::IsAlive(e) ? e->Rect() : nullptr;
        return rect ? rect->GetAnchoredPosition().x : 0.0f;
    };
    return x(_nextLocationImage) - x(_currentLocationImage) + _additionalWidthBackground;
}

void CommonLocationProgressUiController::RefreshBackground() {
    if (!engine::Object::IsAlive(_background)) return;
    // A missing side element or a negative extra width can take the result below zero, so it is
    // held at 0.
    _background->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, std::max(0.0f, BackgroundWidth()));
}
