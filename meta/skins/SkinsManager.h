#pragma once
// Hooks the shop calls around skins (previewing a skin, refreshing every
// look, unlocking a random one); this game needs none of them, so they do
// nothing: the fighters follow the skins family's OnChangeUsedSkin.
#include "core/bootstrap/SingletonBehaviour.h"
#include "meta/skins/SkinInfo.h"

#include "engine/data/Reflect.h"

#include <string>

class SkinsManager : public SingletonBehaviour<SkinsManager> {
    ENGINE_TYPE(SkinsManager, engine::Component)
public:
    void Initialize() override {
        SingletonBehaviour<SkinsManager>::Initialize();
        RefreshAll();
    }
    virtual void SelectSkin(const std::string& type, const SkinInfo* info) {
        (void)type;
        (void)info;
    }
    virtual void RefreshAll() {}
    virtual void UnlockRandom(const std::string& type) { (void)type; }

    static void Reflect(engine::Reflector<SkinsManager>&) {}
};
