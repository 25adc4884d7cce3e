#pragma once
// The push survey: how hard a shove to the torso a fighter takes without
// falling, from each of eight horizontal directions. For every direction it
// runs the scenario again and again with the push's force searched by
// bisection (the push held for its Seconds), and reports the largest impulse
// (force x seconds) that left the fighter on its feet to the scenario's end.
//
//   auto scenario = FighterScenario::Load("PushStanding");
//   ScenarioOptions options;                      // seed, fighter file, data folder
//   std::vector<PushSurveyRow> rows = SurveyPushes(*scenario, options);
//   std::string table = PushSurveyTable(rows);
#include "lab/FighterLab.h"

#include <string>
#include <vector>

struct PushSurveySettings {
    /// The search's range of impulse, N*s; 0 always counts as survived.
    /// A classic walking controller takes 70 N*s (350 N held 0.2 s).
    float MaxImpulse = 400;
    /// Bisection steps: the answer is within MaxImpulse / 2^Steps.
    int Steps = 7;
};

struct PushSurveyRow {
    std::string Scenario;
    /// Where the push sends the fighter, degrees clockwise seen from above
    /// from its forward: 0 forwards, 90 to its right, 180 backwards.
    float Degrees = 0;
    /// Largest impulse survived, N*s (MaxImpulse when every push was).
    float LargestImpulse = 0;
    /// Runs of the scenario the search took.
    int Runs = 0;
    /// A run could not start or broke (NaN, errors): the row is not a figure.
    bool Failed = false;
};

/// The eight directions of one scenario whose first push is the one searched
/// (its Direction and Force are replaced; its At, Seconds and Part kept).
/// Rows are empty when the scenario has no push.
std::vector<PushSurveyRow> SurveyPushes(const FighterScenario& scenario, const ScenarioOptions& options,
                                        const PushSurveySettings& settings = {});

/// Whether the fighter of `scenario` stays up under its first push turned to
/// `degrees` with `impulse` N*s; false also when the run broke.
bool SurvivesPush(const FighterScenario& scenario, const ScenarioOptions& options, float degrees, float impulse,
                  bool* failed = nullptr);

/// The rows as a text table: one line per direction, impulses in N*s.
std::string PushSurveyTable(const std::vector<PushSurveyRow>& rows);
