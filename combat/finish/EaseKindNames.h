#pragma once
// Lets designer data name the tweening library's easing kinds ("OutQuad")
// for fields of type engine::Ease::Kind. The names follow the kinds' order.
#include "engine/data/Reflect.h"
#include "engine/math/Ease.h"

ENGINE_ENUM(engine::Ease::Kind, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
            InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
            OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce, Flash, InFlash, OutFlash, InOutFlash)
