#pragma once
// What a run of the game did, for its report: levels played, won and lost,
// boss fatalities by grade, adverts shown by kind, the longest frame, and
// frames in which a fighter's body held a NaN. With a levels limit the game
// asks to quit right after that many levels have ended.
//
//   DuelRunStatistics::Instance()->SetLevelsLimit(options.levels);
//   engine.AddReportSection("duel", [] { return DuelRunStatistics::Instance()->Report(); });
//
// It follows whatever level the levels manager holds, so it can be created
// at any time before the first level ends.
#include "combat/finish/SuccessfulActionType.h"
#include "core/bootstrap/SingletonBehaviour.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <string>
#include <vector>

class CommonLevel;
class CommonLevelFinishInfo;

class DuelRunStatistics : public SingletonBehaviour<DuelRunStatistics> {
    ENGINE_TYPE(DuelRunStatistics, SingletonBehaviour<DuelRunStatistics>)
public:
    /// Starts timing frames.
    void Initialize() override;
    /// Follows the current level and watches its fighters for NaN.
    void Update() override;
    void OnDestroy() override;

    /// After `levels` ended levels the game quits; 0 or less: no limit.
    void SetLevelsLimit(int levels) { _levelsLimit = levels; }
    int LevelsLimit() const { return _levelsLimit; }

    int LevelsPlayed() const { return _won + _lost; }
    int LevelsWon() const { return _won; }
    int LevelsLost() const { return _lost; }
    /// Boss wins graded with `grade` (None: boss wins without a grading).
    int Fatalities(SuccessfulActionType grade) const;
    /// Boss fatalities whose finishing sequence played to its end.
    int FatalitiesCompleted() const { return _fatalitiesCompleted; }
    /// Frames in which a fighter's body position or velocity was not a number.
    long long NanFrames() const { return _nanFrames; }
    /// Wall-clock milliseconds of the longest frame's work (input to end of frame).
    double LongestFrameMilliseconds() const { return _longestFrameMs; }

    /// One ended level of the run.
    struct LevelRecord {
        std::string Name;
        std::string LevelType;
        /// The level's tutorial hint ("TapInput", ...); "None" outside tutorials.
        std::string TutorialType = "None";
        bool IsWin = false;
        /// Game seconds from the start to the finish.
        double GameSeconds = 0;
        /// The loser died without a blow (a death zone).
        bool RingOut = false;
        SuccessfulActionType Fatality = SuccessfulActionType::None;
    };
    const std::vector<LevelRecord>& Levels() const { return _levels; }

    nlohmann::json Report() const;

private:
    void LevelOnFinished(const CommonLevelFinishInfo& info);
    void WatchForNan();
    void Follow(CommonLevel* level);

    int _levelsLimit = 0;
    int _won = 0;
    int _lost = 0;
    int _fatalitiesCompleted = 0;
    std::map<SuccessfulActionType, int> _fatalities;
    std::vector<LevelRecord> _levels;
    double _startedAt = 0;
    bool _wasStarted = false;
    long long _nanFrames = 0;
    bool _nanReported = false;
    engine::ObjectRef<CommonLevel> _followed;
    engine::Signal<const CommonLevelFinishInfo&>::Token _finishToken = 0;

    // Timing of the frames: diagnostics only, never read by the game.
    std::chrono::steady_clock::time_point _frameStart;
    bool _frameStarted = false;
    double _longestFrameMs = 0;
    long long _longestFrame = 0;
    double _totalFrameMs = 0;
    long long _timedFrames = 0;
    int _startHook = 0;
    int _endHook = 0;
};
