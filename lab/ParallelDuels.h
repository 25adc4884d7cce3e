#pragma once
// Headless duels shared among worker processes: every worker is a fork
// that builds its own engine per duel, as one process would, and runs
// every jobs-th seed; the results come back over a pipe, one JSON line per
// duel, and are put in seed order, so the summary is the same as from one
// process (the wall-clock timing aside).
//
//   std::vector<DuelResult> duels;
//   bool ok = RunDuelsInParallel(options, 6, duels);   // options.Count duels, seeds Seed...
#include "lab/DuelRunner.h"

#include <functional>
#include <vector>

/// Called in the parent as results arrive: duels done so far, of `total`.
using DuelProgress = std::function<void(int done, int total)>;

/// Runs options.Count duels over `jobs` worker processes (1: in this
/// process) and fills `duels` in seed order. False when a worker failed or
/// a duel's result did not come back; `duels` then holds what did.
bool RunDuelsInParallel(const DuelRunOptions& options, int jobs, std::vector<DuelResult>& duels,
                        const DuelProgress& progress = {});
/// How many workers a run uses by default: the machine's cores (at least 1).
int DefaultDuelJobs();
