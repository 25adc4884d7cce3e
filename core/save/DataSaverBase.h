#pragma once
// Managers that keep their data in memory: loaded when initialized, saved
// when the application is paused and again when it quits (so a closed
// window loses nothing). When all saved data is removed they load again
// (the defaults), so the wiped data is not written back.
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/save/SavedDataOwners.h"

template <class T>
class DataSaverBase : public SingletonBehaviour<T> {
public:
    void Initialize() override {
        SingletonBehaviour<T>::Initialize();
        LoadData();
        SavedDataOwners::Add(this, [this] { LoadData(); });
    }
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;

    void OnApplicationPause(bool paused) override {
        if (paused) SaveData();
    }
    void OnApplicationQuit() override { SaveData(); }
    void OnDestroy() override {
        SavedDataOwners::Remove(this);
        SingletonBehaviour<T>::OnDestroy();
    }
};
