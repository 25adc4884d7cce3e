#pragma once
// Managers that keep their data in memory: loaded when initialized, saved
// when the application is paused and again when it quits (so a closed
// window loses nothing). When all saved data is removed they load again
// (the defaults) and stop saving at pause and quit for the rest of the run:
// what the player earns from then on is written through at once by the
// manager itself, and a backup save would only write the defaults back.
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/save/SavedDataOwners.h"

template <class T>
class DataSaverBase : public SingletonBehaviour<T> {
public:
    void Initialize() override {
        SingletonBehaviour<T>::Initialize();
        LoadData();
        SavedDataOwners::Add(this, [this] {
            LoadData();
            _dataRemoved = true;
        });
    }
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;

    void OnApplicationPause(bool paused) override {
        if (paused && !_dataRemoved) SaveData();
    }
    void OnApplicationQuit() override {
        if (!_dataRemoved) SaveData();
    }
    void OnDestroy() override {
        SavedDataOwners::Remove(this);
        SingletonBehaviour<T>::OnDestroy();
    }

private:
    bool _dataRemoved = false;
};
