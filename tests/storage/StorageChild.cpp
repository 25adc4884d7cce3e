// Helper process for the storage tests:
//   storage_child write DIR   writes the samples into DIR
//   storage_child check DIR   reads them back; exit 0 when all match and nothing was logged as an error
//   storage_child loop DIR    saves a counter and a matching tag as fast as it can until killed
//   storage_child batch DIR   the same, both keys in one batch each round
#include "SampleValues.h"

#include "engine/log/Log.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveStore.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace engine;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: storage_child write|check|loop|batch DIR\n");
        return 64;
    }
    const std::string mode = argv[1];
    SaveStore::SetDirectory(argv[2]);
    if (mode == "write") return storage_test::WriteSamples() ? 0 : 1;
    if (mode == "check") {
        LogCapture capture;
        const auto problems = storage_test::CheckSamples();
        for (const auto& p : problems) std::printf("%s\n", p.c_str());
        for (const auto& e : capture.Entries()) std::printf("logged: %s\n", e.message.c_str());
        return problems.empty() && capture.Count(LogLevel::Error) == 0 ? 0 : 1;
    }
    if (mode == "loop" || mode == "batch") {
        // Ends by itself should the parent die without killing it.
        alarm(120);
        const bool together = mode == "batch";
        for (int32_t i = 0;; ++i) {
            const bool saved = together ? SaveBatch().Set("counter", i).Set("tag", storage_test::LoopTag(i)).Commit()
                                        : SaveStore::Save("counter", i) && SaveStore::Save("tag", storage_test::LoopTag(i));
            if (!saved) return 1;
            if (i == 20) {
                std::printf("ready\n");
                std::fflush(stdout);
            }
        }
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 64;
}
