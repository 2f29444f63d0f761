#!/usr/bin/env bash
# The learner's wait when windows switch, from outside: a fresh Xvfb with the Openbox window manager,
# ROUNDS runs of the program on the list, each in turn with a run of the floor program on the same list.
#
#   run.sh [-r ROUNDS] [-n] [-q QUIET_MS] [-o RESULTS.tsv] PROGRAM LIST STEP...
#
# LIST is a list file, a number of pairs (a list of that many is made), or "-" for none. Each STEP is
# OPEN[:CLOSE] as xwait takes it (bench/xwait/README.md). -n leaves the floor out; -q is how long no
# window may paint for the display to count as quiet (400 ms; longer for a list read in the background).
# xwait and xwait_floor are taken from PROGRAM's folder unless XWAIT and FLOOR name them (FLOOR may be
# another build of the program, for a comparison). Prints the medians; the lines of every run stay in
# RESULTS.tsv.
set -euo pipefail

rounds=7
with_floor=1
results=""
quiet=400
while getopts "r:nq:o:" option; do
  case $option in
    r) rounds=$OPTARG ;;
    n) with_floor=0 ;;
    q) quiet=$OPTARG ;;
    o) results=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 3 ] || { echo "usage: run.sh [-r ROUNDS] [-n] [-q QUIET_MS] [-o RESULTS.tsv] PROGRAM LIST STEP..." >&2; exit 2; }
program=$(realpath "$1")
list=$2
shift 2
here=$(dirname "$(realpath "$0")")
bin=$(dirname "$program")
xwait=${XWAIT:-$bin/xwait}
floor=${FLOOR:-$bin/xwait_floor}
for tool in Xvfb openbox "$xwait"; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (bench/xwait/README.md)" >&2; exit 2; }
done

work=$(mktemp -d)
server=""
manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
[ -n "$results" ] || results=$work/results.tsv

arguments=()
if [[ $list =~ ^[0-9]+$ ]]; then
  python3 "$here/makelist.py" "$list" "$work/list.txt"
  arguments=("$work/list.txt")
elif [ "$list" != "-" ]; then
  arguments=("$(realpath "$list")")
fi

# A display of its own: Xvfb picks a free number and writes it to the descriptor given.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "run.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.05
done

export QT_QPA_PLATFORM=xcb
steps=()
for step in "$@"; do steps+=(--step "$step"); done
: >"$results"
for round in $(seq "$rounds"); do
  # Settings and the memory of answers fresh each run, so every run starts alike.
  for who in program floor; do
    [ "$who" = floor ] && [ "$with_floor" = 0 ] && continue
    rm -rf "$work/home" && mkdir -p "$work/home/config" "$work/home/data" "$work/home/runtime"
    chmod 700 "$work/home/runtime"
    command=("$program" "${arguments[@]}")
    [ "$who" = floor ] && command=("$floor" "${arguments[@]}")
    XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data XDG_RUNTIME_DIR=$work/home/runtime \
      "$xwait" --label "$who" --server-pid "$server" --quiet "$quiet" "${steps[@]}" -- "${command[@]}" >>"$results" \
      || echo "run.sh: round $round of the $who failed" >&2
  done
done
python3 "$here/summary.py" "$results" program floor
