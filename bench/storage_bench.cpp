// Costs of the save store: cached reads, whole-file atomic writes (with
// fsync) as a file grows, cold loads, and DateTime text.
#include "engine/calendar/DateTime.h"
#include "engine/log/Log.h"
#include "engine/storage/FileSaveStore.h"
#include "engine/storage/SaveFileCodec.h"
#include "engine/storage/SaveStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Gives each entry of the sample record a text, a number and a date to encode.
struct Item {
    std::string id;
    int32_t count = 0;
    DateTime boughtAt;
};
// The JSON library finds this pair by argument-dependent lookup, so both must stay in the
// namespace of Item.
void to_json(nlohmann::json& j, const Item& i) { j = {{"id", i.id}, {"count", i.count}, {"boughtAt", i.boughtAt}}; }
void from_json(const nlohmann::json& j, Item& i) {
    // at() throws when a key is missing, so a damaged entry is not read as a default one.
    j.at("id").get_to(i.id);
    j.at("count").get_to(i.count);
    j.at("boughtAt").get_to(i.boughtAt);
}
using Inventory = std::map<std::string, std::vector<Item>>;

// Makes three lists of perCurrency items: 10 gives 30 in all. Each item is a minute later than the
// one before, so the dates differ.
Inventory MakeInventory(int perCurrency) {
    Inventory inv;
    for (const char* currency : {"gold", "gems", "tokens"})
        for (int i = 0; i < perCurrency; ++i)
            inv[currency].push_back({"item_" + std::to_string(i), i, DateTime(2024, 1, 1).AddMinutes(i)});
    return inv;
}

// A folder under the temp dir (set TMPDIR to measure another disk).
struct BenchDir {
    fs::path path;
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "storage-bench-XXXXXX").string();
        // mkdtemp overwrites the six X in place, which is why the pattern is a writable string and
        // not a constant.
        path = mkdtemp(pattern.data());
        // The directory is set for the whole process, so only one BenchDir should be alive at a
        // time.
        SaveStore::SetDirectory(path);
    }
    ~BenchDir() { fs::remove_all(path); }
};

void FillKeys(int keys) {
    // One Save per key, so filling 1000 keys writes the file 1000 times; callers do it before
    // their timed loop.
    for (int i = 0; i < keys; ++i) SaveStore::Save("key" + std::to_string(i), i);
}
} // namespace

static void BM_LoadIntCached(benchmark::State& state) {
    BenchDir dir;
    FillKeys(int(state.range(0)));
    // key0 exists after FillKeys, so this times a hit and not the fallback of -1.
    for (auto _ : state) benchmark::DoNotOptimize(SaveStore::Load("key0", -1));
}
BENCHMARK(BM_LoadIntCached)->Arg(10)->Arg(1000);

static void BM_LoadRecordCached(benchmark::State& state) {
    BenchDir dir;
    SaveStore::Save("inventory", MakeInventory(int(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(SaveStore::Load("inventory", Inventory{}));
}
BENCHMARK(BM_LoadRecordCached)->Arg(10)->Arg(100);

// Every Save rewrites its whole file and syncs it: the cost grows with the file.
static void BM_SaveIntInFileOfKeys(benchmark::State& state) {
    BenchDir dir;
    FillKeys(int(state.range(0)));
    int32_t i = 0;
    // key0 starts at 0 and the first write is 1, so each Save carries a value that differs from
    // the stored one.
    for (auto _ : state) SaveStore::Save("key0", ++i);
    state.counters["file_bytes"] = double(fs::file_size(dir.path / "SaveFile.sav"));
}
BENCHMARK(BM_SaveIntInFileOfKeys)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

static void BM_SaveRecord(benchmark::State& state) {
    BenchDir dir;
    const Inventory inv = MakeInventory(int(state.range(0)));
    // The same record is written every time, 30 or 300 items for the two arguments.
    for (auto _ : state) SaveStore::Save("inventory", inv);
    state.counters["file_bytes"] = double(fs::file_size(dir.path / "SaveFile.sav"));
}
BENCHMARK(BM_SaveRecord)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// The CPU part of a Save: the whole file as text, without the disk.
static void BM_EncodeFile(benchmark::State& state) {
    SaveValueMap values;
    for (int i = 0; i < state.range(0); ++i) values.emplace("key" + std::to_string(i), int32_t(i));
    const nlohmann::json none = nlohmann::json::object();
    for (auto _ : state) benchmark::DoNotOptimize(SaveFileCodec::Encode("ragdoll-save", values, none));
}
BENCHMARK(BM_EncodeFile)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// First read of a file after start-up: read, parse, decode every entry.
static void BM_ColdLoad(benchmark::State& state) {
    BenchDir dir;
    FillKeys(int(state.range(0)));
    for (auto _ : state) {
        // A new store for each iteration has nothing cached from the last one, so the read must go
        // to the file that FillKeys wrote.
        FileSaveStore store(SaveStoreSettings{dir.path});
        store.Read(SaveStore::DefaultFile, "key0", [](const SaveValue& v) { benchmark::DoNotOptimize(&v); });
    }
}
BENCHMARK(BM_ColdLoad)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

static void BM_DateTimeToString(benchmark::State& state) {
    // A leap day, with ticks added so that the text has a fraction to print.
    const DateTime d = DateTime(2024, 2, 29, 18, 30, 5).AddTicks(1234567);
    for (auto _ : state) benchmark::DoNotOptimize(d.ToString());
}
BENCHMARK(BM_DateTimeToString);

static void BM_DateTimeParse(benchmark::State& state) {
    const std::string text = "2024-02-29T18:30:05.1234567Z";
    for (auto _ : state) benchmark::DoNotOptimize(DateTime::Parse(text));
}
BENCHMARK(BM_DateTimeParse);

static void BM_DateTimeParts(benchmark::State& state) {
    DateTime d = DateTime(2024, 2, 29, 18, 30, 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.Year() + d.Month() + d.Day());
        // Steps on by 1 h 37 s, from 18:30:05 to 19:30:42, so the parts are worked out from a new
        // value each time and the day changes about every 24 iterations.
        d = d.AddSeconds(3637);
    }
}
BENCHMARK(BM_DateTimeParts);

BENCHMARK_MAIN();
