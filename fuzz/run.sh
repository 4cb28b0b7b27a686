#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build, each for a bounded time, starting from the seed
# corpus kept in fuzz/corpus/<target>/ and from what earlier runs found (kept in the build
# folder, never in the tree). Prints per target the executions of this run, its rate (executions
# a second of the run, and a second of the processor time the target used, which on a busy
# machine says more about the target), the executions of every run so far in that build folder,
# and the coverage libFuzzer reached: the edges of the instrumented reader it covered out of all
# its edges, and its features (edges with hit counts).
#
#   bash fuzz/run.sh <fuzz build> <seconds per target> [target...]
#
# Exit status: 0 when every target ran without a crash, leak, time-out or undefined
# behaviour; 1 otherwise (the input that failed is kept in <fuzz build>/crashes/);
# 77 when a target has not been built (`make fuzz` builds them).
set -u
build=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=($(ls "$here/corpus"))
fi
mkdir -p "$build/corpus" "$build/crashes" "$build/totals" "$build/logs"
# Leaks and undefined behaviour end a run as a crash does. An input taking over 25 seconds counts as
# a hang (a run niced on a busy machine can stall a few seconds in the allocator's cleanup).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
status=0
printf '%-18s %12s %8s %8s %14s %13s %8s  %s\n' target executions exec/s cpu-rate "all runs" "cov (of all)" ft result
for t in "${targets[@]}"; do
  bin="$build/$t"
  if [ ! -x "$bin" ]; then
    echo "$t: not built ($bin); make fuzz builds the targets" >&2
    exit 77
  fi
  mkdir -p "$build/corpus/$t"
  log="$build/logs/$t.$$.log"
  /usr/bin/time -o "$log.time" -f '%U %S' "$bin" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$t-" "$build/corpus/$t" "$here/corpus/$t" >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  runs=${runs:-0}
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cpu=$(tail -1 "$log.time" 2>/dev/null | awk '{ printf "%.0f", ($1 + $2) * 100 }')
  cpurate=$([ "${cpu:-0}" -gt 0 ] && echo $((runs * 100 / cpu)) || echo "?")
  rm -f "$log.time"
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(echo "$last" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
  ft=$(echo "$last" | sed -n 's/.* ft: \([0-9]*\).*/\1/p')
  edges=$(sed -n 's/.*Loaded 1 modules *(\([0-9]*\) inline 8-bit counters.*/\1/p' "$log" | head -1)
  total=$(
    {
      flock 9
      sum=$(( $(cat "$build/totals/$t" 2>/dev/null || echo 0) + runs ))
      echo "$sum" >"$build/totals/$t"
      echo "$sum"
    } 9>"$build/totals/.lock"
  )
  # Each run logs to a file of its own (a short run may overlap a long one), kept as <target>.log.
  mv -f "$log" "$build/logs/$t.log"
  log="$build/logs/$t.log"
  if [ $rc -eq 0 ]; then result=ok; else result="FAILED (see $log)"; status=1; fi
  printf '%-18s %12s %8s %8s %14s %13s %8s  %s\n' "$t" "$runs" "${rate:-?}" "$cpurate" "$total" "${cov:-?} (${edges:-?})" "${ft:-?}" "$result"
  [ $rc -eq 0 ] || grep -E 'ERROR|runtime error|SUMMARY' "$log" | head -5
done
exit $status
