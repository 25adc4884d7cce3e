// The fighter lab on the command line, until the game's own --scenario option
// takes over:
//   build-x/tests/combat_ragdoll/fighter_lab --scenario PushForward --seed 3 --report push.json
#include "lab/FighterLab.h"
#include "lab/FighterPushSurvey.h"

#include "engine/data/Resources.h"
#include "engine/json/JsonText.h"

#include <fstream>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Turns the command line into ScenarioOptions and then either runs one scenario or surveys how
// hard a push the fighter survives. A normal run is handed over whole to RunFighterScenario(),
// whose result becomes the exit code. The survey loads the scenario here, prints a table and can
// write its rows as JSON. Wrong usage exits with 2, a failed survey with 1.
const char* kHelp =
    "fighter_lab --scenario NAME [--seed N] [--report FILE] [--csv FILE] [--content-dir DIR]\n"
    "            [--fighter-file FILE] [--time-scale S] [--push-survey]\n"
    "Runs data/Scenarios/NAME.json headless and writes its scores (JSON) and frames (CSV).\n"
    "--push-survey: NAME's first push turned to eight directions, its force searched\n"
    "               (bisection); prints the largest impulse survived per direction and\n"
    "               writes the rows to --report.\n";
}

int main(int argc, char** argv) {
    ScenarioOptions options;
    bool survey = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Returns the argument after the current option and moves i onto it, so the loop does not
        // read it as an option. For "--seed 3" at i = 1 it returns argv[2] and leaves i at 2. If
        // nothing follows, the program ends here with code 2.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "fighter_lab: %s needs a value\n%s", name, kHelp);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--scenario") options.Scenario = value("--scenario");
        else if (a == "--seed") options.Seed = std::strtoull(value("--seed"), nullptr, 10);
        else if (a == "--report") options.ReportFile = value("--report");
        else if (a == "--csv") options.CsvFile = value("--csv");
        else if (a == "--content-dir") options.ContentDir = value("--content-dir");
        else if (a == "--fighter-file") options.FighterFile = value("--fighter-file");
        else if (a == "--time-scale") options.TimeScale = std::strtof(value("--time-scale"), nullptr);
        else if (a == "--push-survey") survey = true;
        else if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "fighter_lab: unknown option %s\n%s", a.c_str(), kHelp);
            return 2;
        }
    }
    if (!survey) return RunFighterScenario(options);
    // Must come before Load(), which looks the scenario up by name in the data folder.
    if (!options.ContentDir.empty()) engine::Resources::SetDataRoot(options.ContentDir);
    auto scenario = FighterScenario::Load(options.Scenario);
    if (!scenario) return 1;
    // The report path is taken out of the options because the survey's runs receive the same
    // options. The file is kept for the rows written below.
    std::string report = options.ReportFile;
    options.ReportFile.clear();
    std::vector<PushSurveyRow> rows = SurveyPushes(*scenario, options);
    if (rows.empty()) return 1;
    std::fputs(PushSurveyTable(rows).c_str(), stdout);
    if (!report.empty()) {
        nlohmann::json j = nlohmann::json::array();
        for (const PushSurveyRow& r : rows)
            j.push_back({{"scenario", r.Scenario}, {"degrees", r.Degrees}, {"largestImpulse", r.LargestImpulse}, {"runs", r.Runs},
                         {"failed", r.Failed}});
        // Binary mode keeps the line ends as plain "\n" on every platform.
        std::ofstream out(report, std::ios::binary);
        out << engine::JsonText::Write(j, 1) << "\n";
        // A file that could not be opened leaves the stream failed, so this one check after
        // writing covers that case too.
        if (!out) return 1;
    }
    return 0;
}
