// Speed-up of --duel over worker processes: the same seeds run with 1, 2, 4
// ... up to N workers, each run's wall time, speed-up over one worker and
// that speed-up per worker (1.0 is perfect), and whether the summary is the
// same as with one worker. It prints the machine's cores and its load
// average before and after each run, since a shared machine's free cores
// are fewer, and the CPU seconds each run used (this process and its
// workers): on a busy machine a run's wall time follows the load, its CPU
// time hardly.
//   build/bench/duel_jobs_bench [duels (default 120)] [max workers (default: cores)]
#include "lab/ParallelDuels.h"

#include <sys/resource.h>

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

std::string OneMinuteLoad() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return one;
}

/// User and system CPU seconds of this process and its waited-for workers.
double CpuSeconds() {
    double total = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage u{};
        getrusage(who, &u);
        total += static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + 1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
    }
    return total;
}
} // namespace

int main(int argc, char** argv) {
    DuelRunOptions options;
    options.Count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;
    int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int most = argc > 2 ? std::max(1, std::atoi(argv[2])) : cores;
    std::printf("cores: %d, load average (1, 5, 15 min) before: %s\n", cores, LoadAverage().c_str());
    std::printf("%d duels, seeds %llu...\n", options.Count, static_cast<unsigned long long>(options.Seed));
    std::printf("%8s %10s %9s %12s %14s %8s %13s\n", "workers", "wall s", "speed-up", "per worker", "same summary", "cpu s",
                "load at start");
    double one = 0;
    nlohmann::json reference;
    for (int jobs = 1; jobs <= most; jobs = jobs < most && jobs * 2 > most ? most : jobs * 2) {
        std::vector<DuelResult> duels;
        std::string load = OneMinuteLoad();
        double cpuBefore = CpuSeconds();
        auto start = std::chrono::steady_clock::now();
        bool ok = RunDuelsInParallel(options, jobs, duels);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        double cpu = CpuSeconds() - cpuBefore;
        nlohmann::json summary = SummarizeDuels(duels, options);
        if (jobs == 1) {
            one = wall;
            reference = summary;
        }
        double speedUp = one / wall;
        std::printf("%8d %10.2f %9.2f %12.2f %14s %8.1f %13s\n", jobs, wall, speedUp, speedUp / jobs,
                    !ok ? "failed" : summary == reference ? "yes" : "NO", cpu, load.c_str());
        std::fflush(stdout);
        if (jobs == most) break;
    }
    std::printf("load average after: %s\n", LoadAverage().c_str());
    return 0;
}
