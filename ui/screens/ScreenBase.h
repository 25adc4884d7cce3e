#pragma once
// Base of every screen: its widgets (IScreenComponent) are collected when it
// is created and follow its Initialize, Show and Hide. (Animated hides and
// the one-shot events arrive with the screens work.)
#include "ui/screens/IScreenComponent.h"
#include "ui/screens/ScreenBaseShowInfo.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

#include <vector>

class ScreenBase : public engine::Component {
    ENGINE_TYPE(ScreenBase, engine::Component)
public:
    virtual void Create();
    virtual void Initialize(const ScreenBaseShowInfo* data);
    virtual void Show();
    virtual void Hide();
    bool IsCreated() const { return _created; }
    bool IsShown() const { return _shown; }

protected:
    std::vector<IScreenComponent*> screenComponents;
    ScreenBaseShowInfo showData;
    bool _created = false;
    bool _shown = false;
};
