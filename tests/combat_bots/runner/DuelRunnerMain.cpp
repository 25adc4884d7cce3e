// Headless bot-against-bot duels on the command line, for sweeps over many
// seeds (the game's ./run --duel runs one):
//   build-x/tests/combat_bots/duel_runner --seed 1 --count 1000 --jobs 12 --report duels.json
// With --jobs the seeds are shared among forked processes; the report is the
// same as from one process, the wall-clock timing aside.
#include "lab/DuelRunner.h"

#include "engine/log/Log.h"
#include "engine/json/JsonText.h"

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

DuelResult FromJson(const nlohmann::json& j) {
    DuelResult d;
    d.Seed = j.value("seed", 0ull);
    d.Ran = j.value("ran", false);
    d.Decided = j.value("decided", false);
    d.Seconds = j.value("seconds", 0.0);
    d.Loser = j.value("loser", "");
    d.Cause = j.value("cause", "");
    if (j.contains("loserPosition") && j["loserPosition"].size() == 2) {
        d.LoserX = j["loserPosition"][0].get<float>();
        d.LoserZ = j["loserPosition"][1].get<float>();
    }
    d.MeleeHits = j.value("meleeHits", 0);
    d.KnifeHits = j.value("knifeHits", 0);
    d.PelletHits = j.value("pelletHits", 0);
    d.DeathZoneKills = j.value("deathZoneKills", 0);
    d.KnockOuts = j.value("knockOuts", 0);
    d.DamageMismatches = j.value("damageMismatches", 0);
    d.WeaponsTaken = j.value("weaponsTaken", std::vector<std::string>{});
    d.LargestJointGap = j.value("largestJointGap", 0.0);
    d.AnyNaN = j.value("anyNaN", false);
    d.LeftArena = j.value("leftArena", false);
    d.Errors = j.value("errors", 0);
    d.Frames = j.value("frames", 0ll);
    d.PhysicsSteps = j.value("physicsSteps", 0ll);
    d.Bodies = j.value("bodies", 0);
    return d;
}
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
    if (jobs == 1 || options.Count < 2) return RunHeadlessDuels(options);

    // Each child runs every jobs-th seed and leaves one JSON line per duel.
    auto wallStart = std::chrono::steady_clock::now();
    std::string base = "/tmp/duel_runner_" + std::to_string(getpid()) + "_";
    std::vector<pid_t> children;
    for (int k = 0; k < jobs; ++k) {
        pid_t pid = fork();
        if (pid == 0) {
            std::ofstream out(base + std::to_string(k));
            for (int i = k; i < options.Count; i += jobs)
                out << engine::JsonText::Write(RunHeadlessDuel(options, options.Seed + static_cast<uint64_t>(i)).ToJson()) << "\n";
            out.close();
            std::_Exit(out ? 0 : 1);
        }
        children.push_back(pid);
    }
    bool ok = true;
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::vector<DuelResult> duels;
    for (int k = 0; k < jobs; ++k) {
        std::ifstream in(base + std::to_string(k));
        std::string line;
        while (std::getline(in, line))
            if (!line.empty()) duels.push_back(FromJson(nlohmann::json::parse(line)));
        std::remove((base + std::to_string(k)).c_str());
    }
    std::sort(duels.begin(), duels.end(), [](const DuelResult& a, const DuelResult& b) { return a.Seed < b.Seed; });
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    for (const DuelResult& d : duels) ok = ok && d.Ran;
    nlohmann::json report = DuelRunReport(duels, options, wall, jobs);
    if (!options.ReportFile.empty()) {
        std::ofstream out(options.ReportFile, std::ios::binary);
        out << engine::JsonText::Write(report, 2) << "\n";
        if (!out) ok = false;
    } else {
        std::printf("%s\n", engine::JsonText::Write(report["summary"], 2).c_str());
    }
    if (duels.size() != static_cast<size_t>(options.Count)) ok = false;
    return ok ? 0 : 1;
}
