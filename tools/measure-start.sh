#!/usr/bin/env bash
# Measures how soon the game starts, side by side with other programs: in turn, run after run (so
# that a machine whose load drifts slows all alike), it times the headless first frame written as a
# picture (`--headless --screenshot --at-frame 1`) and its peak resident memory, and, with
# --display, how soon a window is mapped on a virtual X display (Xvfb) and, for the game, how soon
# its first frame is shown. Prints the median and the range of each.
#
#   tools/measure-start.sh [--runs N] [--game PATH] [--data DIR] [--display :N]
#                          [--vs NAME 'COMMAND' 'WINDOW COMMAND' TITLE]...
#
# --vs adds a program to compare: its name, the command that writes its picture (%s stands for the
# picture's path), the command that opens its window, and the window's title to wait for. Example
# (Tatham's Sixteen):
#   tools/measure-start.sh --display :62 --vs sixteen '/usr/games/sgt-sixteen --screenshot %s' /usr/games/sgt-sixteen Sixteen
set -euo pipefail
cd "$(dirname "$0")/.."

runs=15
game=./build/mavrel
assets="$(pwd)/assets"
display=""
names=()
shots=()
windows=()
titles=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --game) game="$2"; shift 2 ;;
    --data) assets="$2"; shift 2 ;;  # the game's assets (default: this tree's)
    --display) display="$2"; shift 2 ;;
    --vs) names+=("$2"); shots+=("$3"); windows+=("$4"); titles+=("$5"); shift 5 ;;
    *) echo "usage: $0 [--runs N] [--game PATH] [--data DIR] [--display :N] [--vs NAME 'COMMAND' 'WINDOW COMMAND' TITLE]..." >&2; exit 2 ;;
  esac
done
[ -x "$game" ] || { echo "$0: no game at $game" >&2; exit 1; }
names=(mavrel "${names[@]}")
shots=("$game --data $assets --headless --screenshot %s --at-frame 1 --log-level error" "${shots[@]}")
windows=("$game --data $assets --log-level debug" "${windows[@]}")
titles=(Mavrel "${titles[@]}")

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# Nothing of the player's own is touched: a fresh store and folders for every run.
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME"

now_ns() { date +%s%N; }
# The median and range of the numbers on standard input.
summary() { sort -n | awk '{v[NR] = $1} END {if (!NR) {print "-"; exit} m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f (%.1f-%.1f)", m, v[1], v[NR]}'; }

for ((run = 1; run <= runs; run++)); do
  for i in "${!names[@]}"; do
    shot="$work/${names[$i]}.png"
    rm -f "$shot"
    start=$(now_ns)
    # shellcheck disable=SC2046
    /usr/bin/time -f "%M" -o "$work/rss" env -u DISPLAY $(printf "${shots[$i]}" "$shot") >/dev/null 2>&1
    end=$(now_ns)
    [ -s "$shot" ] || { echo "$0: ${names[$i]} wrote no picture" >&2; exit 1; }
    echo $(((end - start) / 1000)) | awk '{print $1 / 1000}' >>"$work/${names[$i]}.ms"
    awk '{print $1 / 1024}' "$work/rss" >>"$work/${names[$i]}.mib"
  done
done

if [ -n "$display" ]; then
  if [ -e "/tmp/.X11-unix/X${display#:}" ] || [ -e "/tmp/.X${display#:}-lock" ]; then
    echo "$0: display $display is taken" >&2
    exit 1
  fi
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
  for ((run = 1; run <= runs; run++)); do
    for i in "${!names[@]}"; do
      start=$(now_ns)
      # shellcheck disable=SC2086
      DISPLAY="$display" SDL_AUDIODRIVER=dummy ${windows[$i]} >"$work/window.log" 2>&1 &
      pid=$!
      # Mapped once the title's window is viewable; looked for every few milliseconds.
      for _ in $(seq 2000); do
        DISPLAY="$display" xdotool search --onlyvisible --name "${titles[$i]}" >/dev/null 2>&1 && break
        sleep 0.002
      done
      mapped=$(now_ns)
      echo $(((mapped - start) / 1000)) | awk '{print $1 / 1000}' >>"$work/${names[$i]}.map"
      if [ "${titles[$i]}" = Mavrel ]; then
        # The game's log (this build's or another's) says when its first frame was shown, to the millisecond.
        for _ in $(seq 200); do grep -q "First frame shown" "$work/window.log" && break; sleep 0.01; done
        awk -v start="$start" '/First frame shown/ {
            split(substr($1, 2, 12), t, ":"); ms = ((t[1] * 60 + t[2]) * 60 + t[3]) * 1000
            cmd = "date -d @" int(start / 1e9) " +%H:%M:%S"; cmd | getline s; close(cmd); split(s, u, ":")
            base = ((u[1] * 60 + u[2]) * 60 + u[3]) * 1000 + (start % 1e9) / 1e6
            d = ms - base; if (d < -43200000) d += 86400000; print d; exit }' "$work/window.log" >>"$work/${names[$i]}.first"
      fi
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    done
  done
fi

echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; $runs runs each, in turn; median (range)"
for i in "${!names[@]}"; do
  n="${names[$i]}"
  line="$n: headless first picture $(summary <"$work/$n.ms") ms, peak $(summary <"$work/$n.mib") MiB resident"
  [ -s "$work/$n.map" ] && line="$line; window mapped after $(summary <"$work/$n.map") ms"
  [ -s "$work/$n.first" ] && line="$line, first frame shown after $(summary <"$work/$n.first") ms"
  echo "$line"
done
