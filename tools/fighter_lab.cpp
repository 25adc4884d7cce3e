// The fighter lab on the command line, until the game's own --scenario option
// takes over:
//   build-x/tests/combat_ragdoll/fighter_lab --scenario PushForward --seed 3 --report push.json
#include "lab/FighterLab.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
const char* kHelp =
    "fighter_lab --scenario NAME [--seed N] [--report FILE] [--csv FILE] [--content-dir DIR]\n"
    "            [--fighter-file FILE] [--time-scale S]\n"
    "Runs data/Scenarios/NAME.json headless and writes its scores (JSON) and frames (CSV).\n";
}

int main(int argc, char** argv) {
    ScenarioOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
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
        else if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "fighter_lab: unknown option %s\n%s", a.c_str(), kHelp);
            return 2;
        }
    }
    return RunFighterScenario(options);
}
