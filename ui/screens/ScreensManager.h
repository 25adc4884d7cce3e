#pragma once
// Owns every screen: the current full screen is found by class name and
// shown, the previous one hidden. (Popups, the universal currency screen and
// the blocker arrive with the screens work.)
#include "core/bootstrap/SingletonBehaviour.h"
#include "ui/screens/ScreenBase.h"

#include <string>

class ScreensManager : public SingletonBehaviour<ScreensManager> {
    ENGINE_TYPE(ScreensManager, SingletonBehaviour<ScreensManager>)
public:
    template <class T> T* ShowScreen() { return dynamic_cast<T*>(ShowScreen(engine::ClassName<T>())); }
    ScreenBase* ShowScreen(const std::string& className);
    const std::string& CurrentScreenName() const { return _currentName; }

private:
    ScreenBase* _current = nullptr;
    std::string _currentName;
};
