#!/usr/bin/env bash
# Start-up of `kanavo --check` on a 200-channel week of the current week against a bare Qt
# window with a 2000-row list, shown and grabbed. Each runs RUNS times, alternately; the
# medians of the wall times and their ratio are printed. Off screen unless QT_QPA_PLATFORM
# says otherwise; pin it to one core (taskset -c 1) for steady figures.
# Usage: startup-compare.sh KANAVO KNVTOOL BARE [RUNS]
set -euo pipefail
kanavo=$1
knvtool=$2
bare=$3
runs=${4:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} XDG_RUNTIME_DIR=$work/run KANAVO_NO_MODAL=1
mkdir -m 700 "$XDG_RUNTIME_DIR"

monday=$(date -d "$(date +%F) -$(( $(date +%u) - 1 )) days" +%d.%m.%Y)
mkdir -p "$work/home/TV"
"$knvtool" sample --week "$monday" --channels 200 -o "$work/home/TV/$monday.knv" > /dev/null

# Milliseconds of wall time of one run of the command.
elapsed() {
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 ))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$work/viewer" && : > "$work/bare"
# One of each first, unmeasured, so that both start from a warm file cache.
elapsed "$kanavo" --home "$work/home" --config "$work/k.ini" --check > /dev/null
elapsed "$bare" > /dev/null
for _ in $(seq "$runs"); do
    rm -f "$work/k.ini"
    elapsed "$kanavo" --home "$work/home" --config "$work/k.ini" --check >> "$work/viewer"
    elapsed "$bare" >> "$work/bare"
done
v=$(median < "$work/viewer")
b=$(median < "$work/bare")
echo "kanavo --check, 200 channels: $v ms (median of $runs)"
echo "bare window, 2000 rows:       $b ms (median of $runs)"
awk -v v="$v" -v b="$b" 'BEGIN { printf "ratio:                        %.2f\n", v / b }'
