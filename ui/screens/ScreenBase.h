#pragma once
// Base of every screen. (The show/hide protocol with animations, popups and
// the blocker arrives with the screens work; this shows and hides at once.)
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

class ScreenBase : public engine::Component {
    ENGINE_TYPE(ScreenBase, engine::Component)
public:
    virtual void Show() { GetSceneObject()->SetActive(true); }
    virtual void Hide() { GetSceneObject()->SetActive(false); }
};
