#pragma once
// The location progress strip, a screen widget rebuilt at each show: the
// current location's element, one marker per level of the location, the next
// location's element, over a background bar that spans them. Long locations
// shrink every element by `_downScalePerElement` per marker above
// `_maxNormalELementsCount`, never below `_minElementsScale`.
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <vector>

class CommonLocationInfo;
class CommonLocationProgressUiElement;
class CommonLocationUiSideElement;
namespace engine {
class RectTransform;
class Template;
} // namespace engine

class CommonLocationProgressUiController : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(CommonLocationProgressUiController, engine::Component)
public:
    /// Side element templates (optional: a missing one is left out of the strip).
    std::shared_ptr<engine::Template> _currentLocationImageTemplate;
    std::shared_ptr<engine::Template> _nextLocationImageTemplate;
    /// One level marker; its root carries a CommonLocationProgressUiElement.
    std::shared_ptr<engine::Template> _progressUiElementTemplate;
    /// Parent of every element, with a layout that lines them up.
    engine::RectTransform* _progressElementsRoot = nullptr;
    /// The bar behind the strip; its width is set, its height kept.
    engine::RectTransform* _background = nullptr;
    /// Markers shown at full size (about 10 fit a phone's width).
    int _maxNormalELementsCount = 10;
    /// Scale taken off every element per marker above that number (0.05).
    float _downScalePerElement = 0.05f;
    /// Canvas units added to the background's width.
    float _additionalWidthBackground = 0;
    /// The smallest scale long locations get (above 0, so markers never vanish or flip).
    float _minElementsScale = 0.3f;

    void Create() override;
    void Initialize(const ScreenBaseShowInfo* info) override {}
    void Show() override;
    void Hide() override;

    /// 1, or less for locations of more than _maxNormalELementsCount levels.
    float ElementsScale(int levelsCount) const;
    const std::vector<CommonLocationProgressUiElement*>& CreatedElements() const { return _createdElements; }
    CommonLocationUiSideElement* CurrentLocationImage() const { return _currentLocationImage; }
    CommonLocationUiSideElement* NextLocationImage() const { return _nextLocationImage; }
    /// The background's width now: next element's x - current element's x + the extra width.
    float BackgroundWidth() const;

    void OnDestroy() override;

    static void Reflect(engine::Reflector<CommonLocationProgressUiController>& r);

private:
    CommonLocationUiSideElement* CreateSideElement(const std::shared_ptr<engine::Template>& tmpl, const char* field);
    CommonLocationProgressUiElement* CreateMarker();
    void RefreshBackground();
    void CancelBackgroundRefresh();

    std::vector<CommonLocationProgressUiElement*> _createdElements;
    CommonLocationUiSideElement* _currentLocationImage = nullptr;
    CommonLocationUiSideElement* _nextLocationImage = nullptr;
    engine::RoutineHandle _backgroundRefresh;
};
