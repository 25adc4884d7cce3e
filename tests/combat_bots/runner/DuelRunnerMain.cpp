// Headless bot-against-bot duels on the command line, for sweeps over many
// seeds (the game's ./run --duel runs one):
//   build-x/tests/combat_bots/duel_runner --seed 1 --count 1000 --jobs 12 --report duels.json
// With --jobs the seeds are shared among forked processes; the report is the
// same as from one process, the wall-clock timing aside. Without --report the
// report goes to the standard output.
#include "lab/DuelRunner.h"

#include "engine/log/Log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
const char* kHelp =
    "duel_runner [--seed N] [--count N] [--jobs N] [--report FILE] [--max-seconds S] [--arena PATH]\n"
    "            [--player-bot PATH] [--enemy-bot PATH] [--content-dir DIR] [--summary-only] [--trace CSV]\n"
    "Runs duels with seeds N .. N+count-1 and writes their report (JSON).\n";

} // namespace

int main(int argc, char** argv) {
    DuelRunOptions options;
    int jobs = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "duel_runner: %s needs a value\n%s", name, kHelp);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--seed") options.Seed = std::strtoull(value("--seed"), nullptr, 10);
        else if (a == "--count") options.Count = std::atoi(value("--count"));
        else if (a == "--jobs") jobs = std::max(1, std::atoi(value("--jobs")));
        else if (a == "--report") options.ReportFile = value("--report");
        else if (a == "--max-seconds") options.MaxSeconds = std::strtof(value("--max-seconds"), nullptr);
        else if (a == "--arena") options.Arena = value("--arena");
        else if (a == "--player-bot") options.PlayerBot = value("--player-bot");
        else if (a == "--enemy-bot") options.EnemyBot = value("--enemy-bot");
        else if (a == "--content-dir") options.ContentDir = value("--content-dir");
        else if (a == "--summary-only") options.ListDuels = false;
        else if (a == "--trace") options.TraceFile = value("--trace");
        else if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "duel_runner: unknown option %s\n%s", a.c_str(), kHelp);
            return 2;
        }
    }
    options.Jobs = jobs;
    if (options.ReportFile.empty()) options.ReportFile = "/dev/stdout";
    return RunHeadlessDuels(options);
}
