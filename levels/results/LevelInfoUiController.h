#pragma once
// Level-type badges: each entry's objects are on exactly when the current
// level is of the entry's type (a skull for "Boss", a star for "Bonus").
#include "core/utils/SceneObjectsSwitcher.h"
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <vector>

class LevelInfoUiController : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(LevelInfoUiController, engine::Component)
public:
    struct Info {
        /// A LevelTypes name, compared as exact text.
        std::string LevelType;
        SceneObjectsSwitcher Switcher;
        static void Reflect(engine::Reflector<Info>& r);
    };

    std::vector<Info> _infos;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo* info) override {}
    void Show() override;
    void Hide() override {}

    static void Reflect(engine::Reflector<LevelInfoUiController>& r);
};
