#!/usr/bin/env bash
# Long fuzz runs: builds the fuzz preset, runs every target (or the named ones) for SECONDS each,
# all at once, and prints a table of executions, coverage and crashes.
#   fuzz/run.sh [SECONDS] [TARGET...]        e.g. fuzz/run.sh 600 prefs_decode json_parse
# New inputs go to build/fuzz/long/NAME; copy the interesting ones into fuzz/corpus/NAME by hand
# (libFuzzer's -merge=1 keeps only those that add coverage). Crashes land in build/fuzz/long/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then targets=(prefs_decode script_parse json_parse blade_pattern boss_pattern item_id time_stamp journal_parse
  command_line settings_files); fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
out=build/fuzz/long
mkdir -p "$out"
for t in "${targets[@]}"; do
  mkdir -p "$out/$t"
  dict=(); [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  build/fuzz/fuzz/fuzz-"$t" -max_total_time="$seconds" -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="$out/crash-$t-" "$out/$t" "fuzz/corpus/$t" >"$out/$t.log" 2>&1 &
done
wait || true

printf '%-14s %12s %9s %7s %7s %7s %8s\n' target execs execs/s cov ft corpus crashes
for t in "${targets[@]}"; do
  log="$out/$t.log"
  stat() { grep -o "stat::$1: *[0-9]*" "$log" | grep -o '[0-9]*$' || echo '?'; }
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo '?')
  ft=$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo '?')
  corp=$(grep -o 'corp: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo '?')
  crashes=$(find "$out" -maxdepth 1 -name "crash-$t-*" | wc -l)
  printf '%-14s %12s %9s %7s %7s %7s %8s\n' "$t" "$(stat number_of_executed_units)" "$(stat average_exec_per_sec)" \
    "$cov" "$ft" "$corp" "$crashes"
done
