#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (ASan + UBSan) into
# build-fuzz/ and runs each of them for a while:
#   tools/fuzz.sh [seconds per target, default 30] [target ...]
#   RAGDOLL_FUZZ_RUNS=10000000 tools/fuzz.sh 0 save_file   # a fixed count of inputs instead
# Targets: save_file data_asset scene localization guid_map remote_settings. Each corpus grows
# in build-fuzz/corpus/<target>, seeded from data/ and fuzz/seeds/. An input
# that crashes is kept in build-fuzz/crashes/<target>/ and the script fails;
# copy it under tests/fuzz_regressions/<target>/ once fixed.
# Without clang or its libFuzzer runtime (tools/setup.sh installs both) the
# script says so and does nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RAGDOLL_FUZZ_DIR:-$root/build-fuzz}
jobs=${RAGDOLL_JOBS:-$(nproc 2>/dev/null || echo 2)}
seconds=${1:-30}
[ $# -gt 0 ] && shift
all=(save_file data_asset scene localization guid_map remote_settings)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
for t in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $t "* ]] || { echo "fuzz: unknown target '$t' (targets: ${all[*]})" >&2; exit 2; }
done
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "fuzz: seconds must be a whole number, not '$seconds'" >&2
  exit 2
fi

cxx=${RAGDOLL_FUZZ_CXX:-clang++}
cc=${RAGDOLL_FUZZ_CC:-clang}
if ! command -v "$cxx" >/dev/null 2>&1 || ! command -v "$cc" >/dev/null 2>&1; then
  echo "fuzz: $cxx not found (tools/setup.sh installs clang); nothing fuzzed" >&2
  exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe/p.cpp"
if ! "$cxx" -fsanitize=fuzzer,address "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
  echo "fuzz: $cxx cannot link libFuzzer (tools/setup.sh installs libclang-rt-14-dev); nothing fuzzed" >&2
  exit 0
fi

# Build only the fuzz programs and what they link: no game, no tests.
if [ ! -f "$build/build.ninja" ]; then
  # -O1 with line tables: what libFuzzer's documentation advises, and the
  # sanitizers' reports still name file and line.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DRAGDOLL_FUZZ=ON -DRAGDOLL_TESTS=OFF -DRAGDOLL_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "$jobs" --target guid_map $(printf 'fuzz_%s ' "${targets[@]}") >&2

seed() {
  local t=$1 dir=$build/seeds/$1
  rm -rf "$dir"
  mkdir -p "$dir"
  case $t in
    save_file) cp "$root"/fuzz/seeds/save_file/* "$dir"/ ;;
    data_asset)
      cp "$root"/fuzz/seeds/data_asset/* "$dir"/
      find "$root/data/Resources" -name '*.json' -size -64k -exec cp --backup=numbered -t "$dir" {} +
      ;;
    scene) cp "$root"/fuzz/seeds/scene/* "$root"/data/Scenes/*.json "$dir"/ ;;
    localization) cp "$root"/data/Localization/*.tsv "$dir"/ ;;
    guid_map)
      cp "$root"/fuzz/seeds/guid_map/* "$dir"/
      [ -f "$build/StreamingAssets/guids" ] && cp "$build/StreamingAssets/guids" "$dir/guids"
      ;;
    remote_settings) cp "$root"/fuzz/seeds/remote_settings/* "$dir"/ ;;
  esac
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
for t in "${targets[@]}"; do
  corpus=$build/corpus/$t
  crashes=$build/crashes/$t
  mkdir -p "$corpus" "$crashes"
  seed "$t"
  limit=(-max_total_time="$seconds")
  [ -n "${RAGDOLL_FUZZ_RUNS:-}" ] && limit=(-runs="$RAGDOLL_FUZZ_RUNS")
  log=$build/$t.log
  echo "fuzz: $t ..." >&2
  status=0
  # Inputs under 64 KiB: the data files are smaller, and longer inputs only slow the search.
  nice -n "${RAGDOLL_FUZZ_NICE:-5}" "$build/fuzz/fuzz_$t" "$corpus" "$build/seeds/$t" "${limit[@]}" \
    -max_len=65536 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$crashes/" >"$log" 2>&1 || status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  secs=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$log" | tail -1 || true)
  if [ $status -ne 0 ]; then
    failed+=("$t")
    echo "fuzz: $t FAILED (exit $status); input kept in $crashes/, log in $log" >&2
    grep -E 'ERROR|SUMMARY|runtime error|round trip|==[0-9]+==' "$log" | head -5 >&2 || true
  else
    echo "fuzz: $t: ${execs:-?} inputs, ${secs:-?} per second, ${cov:-no coverage line}" >&2
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: crashes in: ${failed[*]}" >&2
  exit 1
fi
