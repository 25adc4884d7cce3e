// Speed-up of --duel over worker processes: the same seeds run with 1, 2, 4
// ... up to N workers, each run's wall time, speed-up over one worker and
// that speed-up per worker (1.0 is perfect), and whether the summary is the
// same as with one worker. It prints the machine's cores and its load
// average before and after, since a shared machine's free cores are fewer.
//   build/bench/duel_jobs_bench [duels (default 120)] [max workers (default: cores)]
#include "lab/ParallelDuels.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {
std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}
} // namespace

int main(int argc, char** argv) {
    DuelRunOptions options;
    options.Count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;
    int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int most = argc > 2 ? std::max(1, std::atoi(argv[2])) : cores;
    std::printf("cores: %d, load average (1, 5, 15 min) before: %s\n", cores, LoadAverage().c_str());
    std::printf("%d duels, seeds %llu...\n", options.Count, static_cast<unsigned long long>(options.Seed));
    std::printf("%8s %10s %9s %12s %14s\n", "workers", "wall s", "speed-up", "per worker", "same summary");
    double one = 0;
    nlohmann::json reference;
    for (int jobs = 1; jobs <= most; jobs = jobs < most && jobs * 2 > most ? most : jobs * 2) {
        std::vector<DuelResult> duels;
        auto start = std::chrono::steady_clock::now();
        bool ok = RunDuelsInParallel(options, jobs, duels);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        nlohmann::json summary = SummarizeDuels(duels, options);
        if (jobs == 1) {
            one = wall;
            reference = summary;
        }
        double speedUp = one / wall;
        std::printf("%8d %10.2f %9.2f %12.2f %14s\n", jobs, wall, speedUp, speedUp / jobs,
                    !ok ? "failed" : summary == reference ? "yes" : "NO");
        std::fflush(stdout);
        if (jobs == most) break;
    }
    std::printf("load average after: %s\n", LoadAverage().c_str());
    return 0;
}
