#pragma once
// Ends the running duel of the main scene as a fight would: the loser's
// health runs out. A boss win's grading dial is stopped at once so the
// result screen follows.
#include "combat/characters/CharacterBase.h"
#include "combat/characters/HealthComponent.h"
#include "combat/finish/FatalityStartScreen.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "ui/screens/ScreensManager.h"

#include <gtest/gtest.h>

namespace duel_ending {

/// Kills the loser's fighter; false when the current level is no duel.
inline bool KillLoser(bool win) {
    auto* level = dynamic_cast<Level*>(CommonLevelsManager::Instance()->CurrentLevel());
    if (!level) return false;
    CharacterBase* loser = level->GetCharacter(win ? CharacterTeam::Enemy : CharacterTeam::Player);
    if (!loser || !loser->HealthComponent()) return false;
    loser->HealthComponent()->ForceKill();
    return true;
}

/// Call every frame while waiting for the result: stops a grading dial that has come up.
inline void StopGradingIfShown() {
    if (!ScreensManager::HasInstance()) return;
    auto* grading = ScreensManager::Instance()->GetCurrentScreen<FatalityStartScreen>();
    if (grading && grading->IsActive() && !grading->IsHiding() && !grading->IsStopped()) grading->StopButtonClicked();
}

} // namespace duel_ending
