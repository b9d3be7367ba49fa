#!/usr/bin/env bash
# The game in a real window, checked against whole redraws: it opens on a virtual X display (Xvfb,
# no window manager) through SDL's window backend, drawing in software, with no audio device (SDL's
# dummy driver), and the bot plays its first minutes from an empty store: the splash, the daily
# reward and its box, the tutorial, the first timed sequence. At chosen frames the game writes what
# its window shows and the same frame drawn whole (--screenshot with --at-frame); each pair must be
# equal, pixel for pixel. A second run does the same in a wide window that is switched to
# fullscreen and back on the way (F11, which with no window manager the game carries out itself),
# and the window must take the whole display and come back.
#
#   tools/check-window.sh [--game PATH] [--out DIR] [--display :N]
#
# --display runs both on the one X display given, one after the other (by default each has a free
# display of its own from :150 on, and they run side by side).
#
# Writes the pictures, their differences and the game's logs under DIR (default build/window-check)
# and exits 1 naming every frame whose pictures differ. Needs Xvfb, xdotool and ImageMagick's
# compare and convert (run.sh installs the first two, .ci/run ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."

game=./build/mavrel
out=build/window-check
display=""
while [ $# -gt 0 ]; do
  case "$1" in
    --game) game="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --display) display="$2"; shift 2 ;;
    *) echo "usage: $0 [--game PATH] [--out DIR] [--display :N]" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xdotool compare convert; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done
[ -x "$game" ] || { echo "$0: no game at $game (build it with ./run.sh test)" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

SCREEN_W=1600
SCREEN_H=900
# A display number nobody uses, from `from` on.
free_display() {
  for n in $(seq "$1" 200); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then echo ":$n"; return; fi
  done
  return 1
}
start_xvfb() {
  Xvfb "$1" -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp >"$2" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${1#:}" ] && return; sleep 0.05; done
  echo "$0: Xvfb did not start on $1" >&2
  exit 1
}

# The game in a window on `display` for `frames` frames, its pictures and log in `dir`; the frames
# to picture follow (a few hundred before the last, so that each can wait for its art to be made).
play() {
  local display="$1" dir="$2" frames="$3"
  shift 3
  local shots=()
  for f in "$@"; do shots+=(--at-frame "$f"); done
  mkdir -p "$dir/data"
  DISPLAY="$display" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER="" XDG_DATA_HOME="$dir/data" \
    "$game" --prefs "$dir/prefs.db" --seed 7 --now "2025-01-01 12:00:00" --autoplay --autoplay-sequences 2 \
    --frames "$frames" --screenshot "$dir/shot.png" "${shots[@]}" --log-level info >"$dir/game.log" 2>&1
}

# The portrait window as the game opens it, pictured every 150 frames.
if [ -n "$display" ] && { [ -e "/tmp/.X11-unix/X${display#:}" ] || [ -e "/tmp/.X${display#:}-lock" ]; }; then
  echo "$0: display $display is taken" >&2
  exit 1
fi
portrait_display=${display:-$(free_display 150)}
start_xvfb "$portrait_display" "$out/xvfb-portrait.log"
portrait_frames=()
for f in $(seq 150 150 3000); do portrait_frames+=("$f"); done
play "$portrait_display" "$out/portrait" 3300 "${portrait_frames[@]}" &
portrait_pid=$!
pids+=("$portrait_pid")
failed=0
portrait_failed() { echo "the portrait run failed:"; tail -5 "$out/portrait/game.log"; failed=1; }
if [ -n "$display" ]; then wait "$portrait_pid" || portrait_failed; fi

# A wide window, made fullscreen with F11 and back again while the bot plays.
if [ -n "$display" ]; then
  wide_display="$display"
else
  wide_display=$(free_display $((${portrait_display#:} + 1)))
  start_xvfb "$wide_display" "$out/xvfb-wide.log"
fi
wide_frames=()
for f in $(seq 200 200 3000); do wide_frames+=("$f"); done
play "$wide_display" "$out/wide" 3300 "${wide_frames[@]}" &
wide_pid=$!
pids+=("$wide_pid")
geometry() { DISPLAY="$wide_display" xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH/ {w = $2} /^HEIGHT/ {h = $2} END {print w "x" h}'; }
window=$(DISPLAY="$wide_display" xdotool search --sync --name Mavrel | head -n1)
DISPLAY="$wide_display" xdotool windowsize "$window" 1200 640
sleep 12
DISPLAY="$wide_display" xdotool windowfocus "$window" key F11
sleep 2
if [ "$(geometry "$window")" != "${SCREEN_W}x${SCREEN_H}" ]; then
  echo "F11: the window is $(geometry "$window"), not the display's ${SCREEN_W}x${SCREEN_H}"
  failed=1
fi
sleep 10
DISPLAY="$wide_display" xdotool windowfocus "$window" key F11
sleep 2
if [ "$(geometry "$window")" != "1200x640" ]; then
  echo "F11 again: the window is $(geometry "$window"), not the 1200x640 it was"
  failed=1
fi

if [ -z "$display" ]; then wait "$portrait_pid" || portrait_failed; fi
wait "$wide_pid" || { echo "the wide run failed:"; tail -5 "$out/wide/game.log"; failed=1; }

# Every pair written must be equal; a difference is written beside them and named.
compared=0
for run in portrait wide; do
  for shot in "$out/$run"/shot-*[0-9].png; do
    [ -e "$shot" ] || continue
    whole="${shot%.png}-whole.png"
    frame="${shot##*-}"
    frame="${frame%.png}"
    if [ ! -e "$whole" ]; then
      echo "$run, frame $frame: no whole redraw beside the window's picture"
      failed=1
      continue
    fi
    compared=$((compared + 1))
    if ! differing=$(compare -metric AE "$shot" "$whole" "${shot%.png}-difference.png" 2>&1); then
      box=$(convert "$shot" "$whole" -compose difference -composite -threshold 0 -format "%@" info: 2>/dev/null || true)
      scene=$(awk -v f="shot-$frame.png" '/Changing to scene/ {s = $NF} index($0, f) {print s; exit}' "$out/$run/game.log")
      echo "$run, frame $frame in ${scene:-?}: the window shows $differing pixels unlike the frame drawn whole, within $box" \
        "(${shot%.png}-difference.png)"
      failed=1
    fi
  done
  taken=$(ls "$out/$run"/shot-*[0-9].png 2>/dev/null | wc -l)
  asked=$([ "$run" = portrait ] && echo "${#portrait_frames[@]}" || echo "${#wide_frames[@]}")
  if [ "$taken" -ne "$asked" ]; then
    echo "$run: $taken of $asked pictures were taken"
    failed=1
  fi
done
scenes=$(cat "$out"/*/game.log | awk '/Changing to scene/ {print $NF}' | sort -u | tr '\n' ' ')
echo "window check: $compared pictures compared with their whole redraws; scenes shown: $scenes"
exit "$failed"
