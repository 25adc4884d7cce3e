#pragma once
// How a looping tween repeats (TweenHandle::SetLoops).

namespace engine {

enum class LoopType {
    Restart,      ///< Every loop runs start -> end again.
    Yoyo,         ///< Odd loops run end -> start (the ease mirrored in time).
    Incremental,  ///< Every loop continues from where the last one ended
                  ///< (sequences treat it as Restart).
};

} // namespace engine
