#include "ui/screens/ScreensManager.h"

#include "ui/screens/GameScreen.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(ScreenBase)
ENGINE_REGISTER(GameScreen)
ENGINE_REGISTER(ScreensManager)

ScreenBase* ScreensManager::ShowScreen(const std::string& className) {
    ScreenBase* screen = nullptr;
    for (ScreenBase* s : GetComponentsInChildren<ScreenBase>(true))
        if (s->GetTypeInfo()->name == className) screen = s;
    if (!screen) {
        if (auto t = engine::Resources::LoadTemplate("Screens/" + className)) {
            engine::SceneObject* o = engine::Instantiate(*t, GetTransform());
            screen = o ? o->GetComponent<ScreenBase>() : nullptr;
        }
    }
    if (!screen) {
        engine::Log::Error("Can't find screen " + className);
        return nullptr;
    }
    if (_current && _current != screen && engine::Object::IsAlive(_current)) _current->Hide();
    _current = screen;
    _currentName = className;
    ScreenBaseShowInfo info;
    screen->Initialize(&info);
    screen->Show();
    engine::Log::Info("Screen shown: " + className);
    return screen;
}
