#!/bin/sh
# Takes the README's screenshots from the real game in a real terminal: xterm
# on a virtual X display, keys typed with xdotool, pictures taken with
# ImageMagick's import.
#   usage: make_screenshots.sh GAME OUTPUT_DIR
set -eu
game=$(realpath "$1")
out=$2
for tool in Xvfb xterm xdotool import; do
  command -v "$tool" >/dev/null 2>&1 ||
    { echo "needs $tool (Debian: xvfb xterm xdotool imagemagick)"; exit 1; }
done
mkdir -p "$out"

display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1100x760x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

xterm -geometry 86x30+0+0 -fa 'DejaVu Sans Mono' -fs 12 -bg white -fg black \
  -title dadi -e "$game" &
window=$(xdotool search --sync --name '^dadi$' | head -n 1)
xdotool windowfocus --sync "$window"
press() { xdotool type --delay 60 "$1"; }
enter() { xdotool key Return; }

# Pauses give the game time to draw; the 1500 ms waits are the game's own.
sleep 1.5
import -window "$window" "$out/menu.png"

press p; enter; sleep 0.5
press Anna; enter; sleep 0.5
press 30; enter; sleep 0.5
press k; sleep 7
import -window "$window" "$out/throw.png"
xdotool key ctrl+c
echo "wrote $out/menu.png and $out/throw.png"
