#pragma once
// When to ask for a star mark, and what a mark does. The prompt is offered
// first after some minutes of play, then at most once per interval of hours,
// until the game is rated. The game counts as rated only once the store page
// was opened for a high mark (or the mark was below the store threshold), so
// a failed open leaves the prompt to come again later.
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/states/GameState.h"
#include "services/rate/RateSettings.h"

#include "engine/calendar/DateTime.h"
#include "engine/core/Signal.h"

#include <memory>
#include <string>

class RateManager : public SingletonBehaviour<RateManager> {
    ENGINE_TYPE(RateManager, SingletonBehaviour<RateManager>)
public:
    static constexpr const char* LastShowedRateDateKey = "LastShowedRateDate";
    static constexpr const char* RateShowsCountKey = "RateShowsCount";
    static constexpr const char* IsGameRatedKey = "is_game_rated";

    std::shared_ptr<RateSettings> _rateSettings;
    /// Hours between two offers while not rated, ~24.
    int _hoursBetweenShows = 24;
    /// Minutes of play before the first offer, ~5.
    int _minutesIngameBeforeFirstShow = 5;

    bool CanShow();
    /// Shows the popup when CanShow; returns whether it did.
    bool TryShowRatePopup();
    /// Opens the store page when not rated (or `force`); marks the game rated
    /// only when the page was opened. Returns whether it was.
    bool TryRateApp(bool force);

    bool IsGameRated() const;
    void SetIsGameRated(bool rated);
    int ShowsCount() const;
    engine::DateTime LastShowedRateDate() const;
    /// A show: one more in the count, now as the last show (one save).
    void RememberShow();
    const std::shared_ptr<RateSettings>& GetRateSettings() const { return _rateSettings; }

    /// Offers the prompt when the menu comes back after a won level.
    void Initialize() override;
    void OnDestroy() override;

    /// "rate_us" with the reason ("idle_show" when empty) and the mark.
    void InvokeRateEvent(int mark, const std::string& showReason = {});

    static void Reflect(engine::Reflector<RateManager>& r);

private:
    void GameStateManagerOnOnGameStateChanged(GameState state);

    engine::Signal<GameState>::Token _stateToken = 0;
    int _levelsWonAtLastMenu = 0;
};
