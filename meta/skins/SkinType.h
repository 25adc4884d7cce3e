#pragma once
// A slot of a fighter's look: the parts a skin element dresses and the
// points its accessories hang from.
#include "engine/data/Reflect.h"

enum class SkinType : int32_t {
    None = 0,
    FullBody = 1,
    Hat = 2,
    Eyes = 3,
    Mouth = 4,
    Torso = 5,
    Legs = 6,
    Foot = 7,
    Gloves = 8,
    Cape = 9,
    Face = 10,
    Kit = 11,
    GloveRight = 12,
    GloveLeft = 13,
};

ENGINE_ENUM(SkinType, None, FullBody, Hat, Eyes, Mouth, Torso, Legs, Foot, Gloves, Cape, Face, Kit, GloveRight, GloveLeft)
