#pragma once
// One weapon kind (designer data): the held weapon, the model a pick-up
// shows, and an optional holding animation.
//   {"type": "WeaponSettings", "fields": {"WeaponTemplate": "Weapons/Knife",
//     "WeaponModelTemplate": "Weapons/KnifeModel"}}
#include "engine/animation/AnimationClip.h"
#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"

#include <memory>

class WeaponSettings : public engine::Asset {
    ENGINE_TYPE(WeaponSettings, engine::Asset)
public:
    /// Object template carrying a WeaponBase: what the fighter holds.
    std::shared_ptr<engine::Template> WeaponTemplate;
    /// What a pick-up of this kind shows.
    std::shared_ptr<engine::Template> WeaponModelTemplate;
    /// Played in the "Attack" slot while held; may be empty.
    std::shared_ptr<engine::AnimationClip> Animation;
    /// The holding animation plays from the pick-up on.
    bool IsLoopAnimation = false;

    static void Reflect(engine::Reflector<WeaponSettings>& r) {
        r.Field("WeaponTemplate", &WeaponSettings::WeaponTemplate)
            .Field("WeaponModelTemplate", &WeaponSettings::WeaponModelTemplate)
            .Field("Animation", &WeaponSettings::Animation)
            .Field("IsLoopAnimation", &WeaponSettings::IsLoopAnimation);
    }
};
