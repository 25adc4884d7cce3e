/*
 * Measures push resistance by running whole simulations: SurveyPushes picks a direction and
 * bisects the impulse, and SurvivesPush answers yes or no for one try in a lab of its own. A
 * broken run comes back as false plus a separate flag, which ends that direction's search and
 * marks its row in the table.
 */
#include "lab/FighterPushSurvey.h"

#include "engine/log/Log.h"

#include <cmath>
#include <cstdio>

namespace {
const char* DirectionName(float degrees) {
    static const char* names[] = {"forwards", "forwards-right", "right", "backwards-right",
                                  "backwards", "backwards-left", "left", "forwards-left"};
    // Rounds to the nearest 45 degree step: 100 / 45 = 2.22 gives 2, right. For -90 the remainder
    // is -2, and adding 8 turns it into 6, left.
    int i = static_cast<int>(std::lround(degrees / 45.0f)) % 8;
    return names[(i + 8) % 8];
}
} // namespace

bool SurvivesPush(const FighterScenario& scenario, const ScenarioOptions& options, float degrees, float impulse, bool* failed) {
    if (failed) *failed = false;
    if (scenario.Pushes.empty()) return false;
    FighterScenario run = scenario;
    FighterScenarioPush& push = run.Pushes.front();
    const float radians = glm::radians(degrees);
    // Fighter axes: +z forward, +x its right as seen from above.
    push.Direction = {std::sin(radians), 0, std::cos(radians)};
    push.Force = push.Seconds > 0 ? impulse / push.Seconds : 0;
    // Counted before the lab is built, so errors logged during its construction mark the run as
    // broken too.
    int errorsBefore = engine::Log::ErrorCount();
    FighterLab lab(run, options);
    if (!lab.Start()) {
        if (failed) *failed = true;
        return false;
    }
    const FighterLabReport& r = lab.Run();
    if (r.AnyNaN || engine::Log::ErrorCount() != errorsBefore) {
        if (failed) *failed = true;
        return false;
    }
    return r.FirstFallenAt < 0;
}

std::vector<PushSurveyRow> SurveyPushes(const FighterScenario& scenario, const ScenarioOptions& options,
                                        const PushSurveySettings& settings) {
    std::vector<PushSurveyRow> rows;
    if (scenario.Pushes.empty()) {
        engine::Log::Error("Scenario " + scenario.Name + ": Pushes is empty; the push survey needs one push to turn and scale");
        return rows;
    }
    for (int i = 0; i < 8; ++i) {
        PushSurveyRow row;
        row.Scenario = scenario.Name;
        row.Degrees = 45.0f * i;
        bool failed = false;
        float low = 0, high = settings.MaxImpulse;
        // The ceiling goes first; surviving it settles the row in one run. Otherwise low is the
        // largest impulse survived so far and high one that was not: 400 falls, 200 holds, then
        // 300 is tried. Seven steps close the gap to 400 / 128, about 3.1 N*s.
        ++row.Runs;
        if (SurvivesPush(scenario, options, row.Degrees, high, &failed)) {
            low = high;
        } else {
            for (int step = 0; step < settings.Steps && !failed; ++step) {
                float mid = (low + high) / 2;
                ++row.Runs;
                (SurvivesPush(scenario, options, row.Degrees, mid, &failed) ? low : high) = mid;
            }
        }
        row.Failed = failed;
        row.LargestImpulse = low;
        rows.push_back(row);
    }
    return rows;
}

std::string PushSurveyTable(const std::vector<PushSurveyRow>& rows) {
    std::string out = "scenario          direction         deg   largest N*s survived\n";
    for (const PushSurveyRow& r : rows) {
        char line[160];
        std::snprintf(line, sizeof line, "%-17s %-17s %3.0f   %6.1f%s\n", r.Scenario.c_str(), DirectionName(r.Degrees), r.Degrees,
                      r.LargestImpulse, r.Failed ? "  (a run broke)" : "");
        out += line;
    }
    return out;
}
