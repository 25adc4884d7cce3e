/*
 * Forwards frame steps, clearing, killing and counting to the registry from TweenRegistry::Get(),
 * which holds the tweens; no state is kept at this level.
 */
#include "engine/tween/TweenManager.h"

#include "engine/tween/detail/TweenRegistry.h"

namespace engine {

void TweenManager::Update(float gameDeltaSeconds, float realDeltaSeconds) {
    detail::TweenRegistry::Get().Update(gameDeltaSeconds, realDeltaSeconds);
}

void TweenManager::Clear() { detail::TweenRegistry::Get().Clear(); }

int TweenManager::KillAll(bool complete) { return detail::TweenRegistry::Get().KillAll(complete); }

int TweenManager::ActiveCount() { return detail::TweenRegistry::Get().LiveCount(); }

} // namespace engine
