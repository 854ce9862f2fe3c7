#!/usr/bin/env bash
# window.sh PLAYER: drives the real window with a real pointer and keys, on a display of its own. The player's script
# only watches, and prints a line each time that it has seen what it waited for.
set -euo pipefail
if [[ -z ${MORVANA_OWN_DISPLAY:-} ]]; then
    MORVANA_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 800x600x24' "$0" "$@"
fi

player=$1
scene=$(cd "$(dirname "$0")" && pwd)/scenes/Controls.json
work=$(mktemp -d) && cd "$work" || exit
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

sed 's/$/\nget View Object.name/' >watch.script <<'END'
until Canvas UiRect.size [480, 360]
until Field InputField.text "Hall 2"
until View OrbiterPathTest.currentPosition.0 < -0.1
until View OrbiterPathTest.currentPosition.2 within 0.01 0.7
until View OrbiterPathTest.currentPosition.2 < 0.5
until Canvas UiRect.size [400, 500]
END
mkfifo seen
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$player" --size 480x360 --home home --scene "$scene" --script watch.script >seen &
running=$!
exec 3<seen

read -ru 3
window=$(xdotool search --sync --onlyvisible --name '^Morvana$')
xdotool windowfocus --sync "$window"
at() { xdotool mousemove --window "$window" "$@"; }

at 100 25 click 1 type 'Hall 2'
read -ru 3
xdotool key Return
at 100 150 mousedown 1
at 300 150 mouseup 1
read -ru 3
xdotool click --repeat 2 4
read -ru 3
at 150 150 keydown ctrl mousedown 1
at 110 150 mouseup 1 keyup ctrl
read -ru 3
xdotool windowsize "$window" 400 500
wait $running
