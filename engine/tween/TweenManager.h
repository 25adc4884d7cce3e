#pragma once
// Drives every tween. The engine's frame loop calls
//   TweenManager::Update(scaledDeltaSeconds, unscaledDeltaSeconds);
// once per frame, after gameplay updates so tweens see this frame's changes.
// Game-time tweens advance by the first argument (0 while paused), real-time
// ones (SetUpdate(true)) by the second. No clock is read here.
// Callbacks may create, kill or complete tweens (themselves included) and
// even Clear(); tweens created during an update start on the next one.

namespace engine {

class TweenManager {
public:
    static void Update(float gameDeltaSeconds, float realDeltaSeconds);
    /// Removes every tween without calling its callbacks (scene resets, tests).
    static void Clear();
    /// Kills every tween (OnKill fires; with complete, OnComplete first).
    static int KillAll(bool complete = false);
    /// Tweens alive, counting those inside sequences.
    static int ActiveCount();
};

} // namespace engine
