#include "ui/screens/ScreenBase.h"

#include "engine/core/SceneObject.h"

void ScreenBase::Create() {
    _created = true;
    screenComponents.clear();
    bool wasActive = GetSceneObject()->IsActiveSelf();
    // Widgets are collected with the screen's whole tree, hidden parts included.
    for (engine::Component* c : GetComponentsInChildren<engine::Component>(true))
        if (auto* w = dynamic_cast<IScreenComponent*>(c)) screenComponents.push_back(w);
    for (IScreenComponent* w : screenComponents) w->Create();
    GetSceneObject()->SetActive(wasActive);
}

void ScreenBase::Initialize(const ScreenBaseShowInfo* data) {
    if (!_created) Create();
    if (data) showData = *data;
    for (IScreenComponent* w : screenComponents) w->Initialize(&showData);
}

void ScreenBase::Show() {
    if (!_created) Create();
    GetSceneObject()->SetActive(true);
    _shown = true;
    for (IScreenComponent* w : screenComponents) w->Show();
}

void ScreenBase::Hide() {
    _shown = false;
    for (IScreenComponent* w : screenComponents) w->Hide();
    GetSceneObject()->SetActive(false);
}
