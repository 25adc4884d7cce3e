#pragma once
// The "Level N" label. N is Index + _offset; Index is the number of levels
// completed in the normal counter, so a won bonus level counted apart does
// not raise it, a loss leaves it, and it keeps growing when the catalogue
// repeats.
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

#include <string>

namespace engine {
class Text;
}

class UiLevelNumber : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(UiLevelNumber, engine::Component)
public:
    /// Receives the label; the Text on this object when not set.
    engine::Text* _levelText = nullptr;
    /// Added to Index: 1 shows the level being played as "Level 1" before any win.
    int _offset = 1;
    bool _shouldUseCustomFormat = false;
    /// A format with one placeholder {0}, e.g. "Stage {0}".
    std::string _customFormat;

    /// StatisticsManager's completed levels; subclasses may count something else.
    virtual int Index() const;
    /// The label Show writes.
    std::string Label() const;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo* info) override {}
    void Show() override;
    void Hide() override {}

    /// Every {0} of `format` replaced by `value`.
    static std::string Format(const std::string& format, int value);

    static void Reflect(engine::Reflector<UiLevelNumber>& r);
};
