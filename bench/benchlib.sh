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
