#!/usr/bin/env bash
# Measures what the game costs while it rests in a window: it opens the game on a virtual X display
# (Xvfb), lets it settle on the chosen screen, then prints the share of one core it used over the
# measured seconds, its resident memory and threads, how soon the first frame was shown, and the
# frames it ran and drew over the measured seconds.
#
#   tools/measure-rest.sh [--scene splash|menus|paused] [--seconds N] [--settle N] [--game PATH]
#                         [--display :N] [--log FILE] [--no-marks] [-- GAME OPTIONS...]
#
# splash: the splash as it opens; menus: a click on the splash goes on to the mode menu; paused:
# from there the first sequence's tutorial is started and the back key pauses it.
# Needs Xvfb and xdotool (both in run.sh's package list).
set -euo pipefail
cd "$(dirname "$0")/.."

scene=splash
seconds=10
settle=4
game=./build/mavrel
picture=""
display=""
log=""
marks=1
while [ $# -gt 0 ]; do
  case "$1" in
    --scene) scene="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --settle) settle="$2"; shift 2 ;;
    --game) game="$2"; shift 2 ;;
    --picture) picture="$2"; shift 2 ;;  # a PNG of the screen at the end (needs ImageMagick's import)
    --display) display="$2"; shift 2 ;;  # the X display number to start Xvfb on (default: a free one from :90)
    --log) log="$2"; shift 2 ;;          # keep the game's log (and what it wrote to stderr) there
    --no-marks) marks=0; shift ;;        # a game built before it logged its frames at SIGUSR1 (which would end it)
    --) shift; break ;;
    *) echo "usage: $0 [--scene splash|menus|paused] [--seconds N] [--settle N] [--game PATH] [--display :N] [--log FILE] [--no-marks] [-- GAME OPTIONS...]" >&2; exit 2 ;;
  esac
done
case "$scene" in splash|menus|paused) ;; *) echo "$0: unknown scene '$scene' (splash, menus or paused)" >&2; exit 2 ;; esac
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (./run.sh installs it)" >&2; exit 1; }
done
[ -x "$game" ] || { echo "$0: no game at $game (build it with ./run.sh test)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  [ -n "$log" ] && [ -f "$work/game.log" ] && cp "$work/game.log" "$log"
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses.
if [ -n "$display" ] && { [ -e "/tmp/.X11-unix/X${display#:}" ] || [ -e "/tmp/.X${display#:}-lock" ]; }; then
  echo "$0: display $display is taken" >&2
  exit 1
fi
if [ -z "$display" ]; then
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
fi
[ -n "$display" ] || { echo "$0: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done

# A player past the first start: today's daily reward is taken and the tutorial done (the bot plays
# it headless), so the menus are the mode menu at rest, not the daily reward's glowing box.
if ! "$game" --headless --prefs "$work/prefs.db" --seed 1 --autoplay --autoplay-mode tutorial --log-level error "$@" \
    >"$work/prepare.log" 2>&1; then
  echo "$0: the player's store could not be prepared:" >&2
  cat "$work/prepare.log" >&2
  exit 1
fi

now_ms() { date +%s%3N; }
launched=$(now_ms)
DISPLAY="$display" "$game" --prefs "$work/prefs.db" --seed 1 --log-level debug "$@" >"$work/game.log" 2>&1 &
game_pid=$!

# A press and release at a point given as shares of the window's width and height.
press() {
  local geometry w h
  geometry=$(DISPLAY="$display" xdotool getwindowgeometry --shell "$window")
  w=$(echo "$geometry" | awk -F= '/^WIDTH/ {print $2}')
  h=$(echo "$geometry" | awk -F= '/^HEIGHT/ {print $2}')
  DISPLAY="$display" xdotool mousemove --window "$window" "$(awk -v a="$1" -v w="$w" 'BEGIN {print int(a * w)}')" \
    "$(awk -v a="$2" -v h="$h" 'BEGIN {print int(a * h)}')" mousedown 1 sleep 0.1 mouseup 1
}
if [ "$scene" != splash ]; then
  window=$(DISPLAY="$display" xdotool search --sync --name Mavrel | head -n1)
  sleep 5      # the invitation to touch takes its first presses after about 4 s
  press 0.2 0.1
fi
if [ "$scene" = paused ]; then
  sleep 2; press 0.5 0.69    # the sequences card's play button
  sleep 2; press 0.5 0.713   # the first sequence's play button
  sleep 2; press 0.5 0.481   # its tutorial
  sleep 3; DISPLAY="$display" xdotool key --window "$window" Escape
fi
sleep "$settle"
kill -0 "$game_pid" 2>/dev/null || { echo "$0: the game stopped early:" >&2; cat "$work/game.log" >&2; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
s0=$(now_ms)
[ "$marks" = 1 ] && kill -USR1 "$game_pid"  # the game logs its frame counts at each mark
sleep "$seconds"
[ "$marks" = 1 ] && kill -USR1 "$game_pid"
t1=$(ticks)
s1=$(now_ms)
[ -n "$picture" ] && DISPLAY="$display" import -window root "$picture"
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status")
threads=$(awk '/^Threads/ {print $2}' "/proc/$game_pid/status")

kill -TERM "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""

# The first "First frame shown" line's clock time against the launch, both in milliseconds.
first=$(awk -v launched="$launched" '
  /First frame shown/ {
    split(substr($1, 2, 12), t, ":"); split(t[3], s, ".")
    ms = ((t[1] * 60 + t[2]) * 60 + s[1]) * 1000 + s[2]
    day = int(launched / 86400000) * 86400000
    cmd = "date +%z"; cmd | getline zone; close(cmd)
    off = (substr(zone, 1, 1) == "-" ? -1 : 1) * (substr(zone, 2, 2) * 60 + substr(zone, 4, 2)) * 60000
    local = (launched + off) % 86400000
    d = ms - local; if (d < -43200000) d += 86400000
    printf "%.3f s", d / 1000; exit
  }' "$work/game.log")

awk -v t="$((t1 - t0))" -v hz="$hz" -v ms="$((s1 - s0))" -v rss="$rss" -v threads="$threads" -v scene="$scene" \
  -v first="${first:-not logged}" 'BEGIN {
    printf "at rest (%s): %.1f %% of one core over %.1f s, %.0f MiB resident, %d threads; first frame after %s\n",
      scene, 100 * t / hz / (ms / 1000), ms / 1000, rss / 1024, threads, first
  }'
# The frames run and drawn between the two marks (a mark is logged at the next turn of the loop; one
# that comes while the game rests is logged when it wakes, with nothing run meanwhile, so marks
# slept through, logged as the last of them, all had the same counts).
awk -v seconds="$((s1 - s0))" '
  /Frames at mark/ {
    sub(/^.*Frames at mark /, ""); split($0, f, /[: ,]+/)
    for (k = last + 1; k <= f[1]; k++) { run[k] = f[2]; drawn[k] = f[4] }
    last = f[1]
  }
  END {
    if (!(1 in run) || !(2 in run)) { print "frames at rest: not logged"; exit }
    printf "frames at rest: %d run, %d drawn over %.1f s\n", run[2] - run[1], drawn[2] - drawn[1], seconds / 1000
  }' "$work/game.log"
grep -h -e "Frame work:" -e "Frames left undrawn" "$work/game.log" | sed "s/^.*\] //" || true
