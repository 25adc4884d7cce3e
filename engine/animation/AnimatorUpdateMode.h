#pragma once
#include "engine/data/Reflect.h"

namespace engine {

/// Which clock an animator follows.
enum class AnimatorUpdateMode {
    /// Game time: slows down and stops with the time scale.
    Normal,
    /// Real time: UI fades and menus that must play through slow motion.
    UnscaledTime,
};

} // namespace engine

ENGINE_ENUM(engine::AnimatorUpdateMode, Normal, UnscaledTime)
