/*
 * Shares a run of headless duels among forked processes and gathers their results in the parent.
 * Worker k runs every jobs-th seed and writes one JSON line per duel into its own pipe; the parent
 * polls all pipes, cuts the bytes into lines and parses them. Once the pipes are closed it reaps
 * the workers and sorts by seed. With one job there is no fork and the duels run in a plain loop.
 */
#include "lab/ParallelDuels.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A pipe may take fewer bytes than offered, so the loop goes on from where the last write stopped.
// An interrupted write is retried; another error gives false.
bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

/// One worker: its process, the read end of its pipe and the unfinished line.
struct Worker {
    pid_t Pid = -1;
    int Fd = -1;
    std::string Pending;
};

// Striding by the job count splits the seeds without any talk between workers: with 10 duels and 4
// jobs, worker 1 runs offsets 1, 5 and 9. The first failed write ends the loop, and exit status 1
// tells the parent.
[[noreturn]] void RunWorker(const DuelRunOptions& options, int index, int jobs, int fd) {
    bool ok = true;
    for (int i = index; i < options.Count && ok; i += jobs)
        ok = WriteAll(fd, RunHeadlessDuel(options, options.Seed + static_cast<uint64_t>(i)).ToJson().dump() + "\n");
    ::close(fd);
    // No exit handlers or stdio flushes of the parent's state in a fork.
    std::_Exit(ok ? 0 : 1);
}

} // namespace

// hardware_concurrency may return 0 when the count is unknown.
int DefaultDuelJobs() { return std::max(1u, std::thread::hardware_concurrency()); }

bool RunDuelsInParallel(const DuelRunOptions& options, int jobs, std::vector<DuelResult>& duels, const DuelProgress& progress) {
    duels.clear();
    // No worker is left without a duel: 8 jobs for 3 duels become 3. A count of 0 gives one job,
    // an empty list and true.
    jobs = std::max(1, std::min(jobs, options.Count));
    if (jobs == 1) {
        for (int i = 0; i < options.Count; ++i) {
            // Through the worker's JSON line too, so that one process and many round alike.
            duels.push_back(DuelResult::FromJson(RunHeadlessDuel(options, options.Seed + static_cast<uint64_t>(i)).ToJson()));
            if (progress) progress(i + 1, options.Count);
        }
        return true;
    }

    std::vector<Worker> workers;
    bool ok = true;
    for (int k = 0; k < jobs; ++k) {
        int fds[2];
        if (::pipe(fds) != 0) {
            ok = false;
            break;
        }
        // The parent has to drop its copy of the write end after each fork, before the next one,
        // because read reports the end of a pipe only when no process holds its write end.
        pid_t pid = ::fork();
        if (pid == 0) {
            // A worker does not outlive a parent that was stopped.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::close(fds[0]);
            // The fork also copied the read ends of the earlier workers' pipes. Kept open here,
            // they would stop those workers from noticing that the parent had closed its side.
            for (const Worker& w : workers) ::close(w.Fd);
            RunWorker(options, k, jobs, fds[1]);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            ok = false;
            break;
        }
        workers.push_back({pid, fds[0], {}});
    }

    // Counts the pipes not yet at their end. When a pipe or fork failed above, the workers already
    // started are still read to the end, so their duels are kept.
    size_t open = workers.size();
    char buffer[65536];
    while (open > 0) {
        std::vector<pollfd> polls;
        for (const Worker& w : workers)
            if (w.Fd >= 0) polls.push_back({w.Fd, POLLIN, 0});
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        for (Worker& w : workers) {
            if (w.Fd < 0) continue;
            auto it = std::find_if(polls.begin(), polls.end(), [&](const pollfd& p) { return p.fd == w.Fd; });
            if (it == polls.end() || !(it->revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = ::read(w.Fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ::close(w.Fd);
                w.Fd = -1;
                --open;
                continue;
            }
            w.Pending.append(buffer, static_cast<size_t>(n));
            size_t end;
            // One read can bring several lines or a piece of one; the unfinished rest waits in
            // Pending for the next read.
            while ((end = w.Pending.find('\n')) != std::string::npos) {
                std::string line = w.Pending.substr(0, end);
                w.Pending.erase(0, end + 1);
                nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
                if (j.is_discarded()) ok = false;
                else duels.push_back(DuelResult::FromJson(j));
                if (progress) progress(static_cast<int>(duels.size()), options.Count);
            }
        }
    }
    // Closing before waiting matters after a failed poll: a worker blocked on a full pipe would
    // otherwise never exit, and waitpid would hang.
    for (Worker& w : workers) {
        if (w.Fd >= 0) ::close(w.Fd);
        int status = 0;
        while (::waitpid(w.Pid, &status, 0) < 0 && errno == EINTR) {}
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // Lines arrive in whatever order the workers finish.
    std::sort(duels.begin(), duels.end(), [](const DuelResult& a, const DuelResult& b) { return a.Seed < b.Seed; });
    return ok && duels.size() == static_cast<size_t>(options.Count);
}
