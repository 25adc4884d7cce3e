#pragma once
// Managers that keep their data in memory: loaded when initialized, saved
// when the application is paused and again when it quits (so a closed
// window loses nothing).
#include "core/bootstrap/SingletonBehaviour.h"

template <class T>
class DataSaverBase : public SingletonBehaviour<T> {
public:
    void Initialize() override {
        SingletonBehaviour<T>::Initialize();
        LoadData();
    }
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;

    void OnApplicationPause(bool paused) override {
        if (paused) SaveData();
    }
    void OnApplicationQuit() override { SaveData(); }
};
