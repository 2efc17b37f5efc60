# Helpers shared by the benchmark scripts (sourced).

# summary <numbers...>: "median M, range A-B (N runs)"; the median of an even count is the mean of
# the middle two; "nan" and "-" are left out.
summary() {
  printf '%s\n' "$@" | grep -v -e '^nan$' -e '^-$' -e '^$' | sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "no runs"; exit }
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %.2f, range %.2f-%.2f (%d runs)", m, v[1], v[NR], NR }'
}

# ratio <a> <b>: a / b with three decimals, "nan" when either is not a positive number.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.3f", a / b; else print "nan" }'; }

# load: the machine's load averages and processor count, for the report.
load() { echo "load $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"; }

# start_xvfb <work folder>: a private X server of 1920x1080 for the bench, its pid added to the
# array pids, DISPLAY set to it. XVFB_DISPLAY=<n> has it take that display number; without it the
# server picks a free one.
start_xvfb() {
  local work=$1 display
  if [ -n "${XVFB_DISPLAY:-}" ]; then
    Xvfb ":$XVFB_DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    display=$XVFB_DISPLAY
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  else
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=$(tr -d '[:space:]' < "$work/display")
  fi
  export DISPLAY=":$display"
}
