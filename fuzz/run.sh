#!/usr/bin/env bash
# Runs every fuzzer of the fuzz preset for SECONDS each (default 10), all at once, each on its seed corpus:
# the shipped scenes, prefabs, string tables and console walkthroughs. New inputs go to build/fuzz/corpus/,
# crashes to build/fuzz/crashes/. Exits non-zero if any fuzzer found a crash, a leak or a slow input.
#   bash fuzz/run.sh           # the short run CI makes
#   bash fuzz/run.sh 600       # ten minutes each
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
bin=build/fuzz/bin
out=build/fuzz
mkdir -p "$out/crashes" "$out/logs"

declare -A seeds=(
  [scene_fuzzer]="scenes"
  [scene_json_fuzzer]="scenes"
  [prefab_fuzzer]="scenes/prefabs"
  [bindings_fuzzer]="fuzz/corpus/bindings"
  [strings_fuzzer]="assets/strings"
  [console_fuzzer]="fuzz/corpus/console"
)

pids=()
for fuzzer in "${!seeds[@]}"; do
  mkdir -p "$out/corpus/$fuzzer"
  # A slow input is one that takes more than 10 s; the run stops at the first problem of any kind.
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$bin/$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
    -artifact_prefix="$out/crashes/$fuzzer-" -print_final_stats=1 \
    "$out/corpus/$fuzzer" ${seeds[$fuzzer]} >"$out/logs/$fuzzer.log" 2>&1 &
  pids+=("$!:$fuzzer")
done

found=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}
  fuzzer=${entry#*:}
  if wait "$pid"; then
    echo "fuzz: $fuzzer: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$out/logs/$fuzzer.log" | cut -d' ' -f2) runs, nothing found"
  else
    found=$((found + 1))
    echo "fuzz: $fuzzer found a problem (build/fuzz/logs/$fuzzer.log):"
    grep -m5 -E 'ERROR|runtime error|fuzz:|Test unit written' "$out/logs/$fuzzer.log" || tail -20 "$out/logs/$fuzzer.log"
  fi
done
echo "fuzz: $((${#pids[@]} - found)) passed, $found failed"
[ "$found" -eq 0 ]
