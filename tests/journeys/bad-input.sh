#!/usr/bin/env bash
# bad-input.sh PLAYER: each mistake ends the run with status 1 and a message that says where it is.
set -uo pipefail
player=$1
scene=$(cd "$(dirname "$0")" && pwd)/scenes/Controls.json
work=$(mktemp -d) && cd "$work" || exit
trap 'rm -rf "$work"' EXIT
failed=0

# refuses MESSAGE SCRIPT [OPTION...]
refuses() {
    printf '%b\n' "$2" >test.script
    "$player" --headless --home home --scene "$scene" --script test.script "${@:3}" >log 2>&1
    local status=$?
    if ((status != 1)) || ! grep -qF -- "$1" log; then
        echo "Expected status 1 and \"$1\", but got $status and: $(cat log)"
        failed=1
    fi
}

refuses 'test.script:3: wiat 1: unknown command "wiat"' '# A comment\nwait 0.1\nwiat 1'
refuses 'SECONDS must be a number' 'wait soon'
refuses 'one word too many' 'wait 1 2'
refuses 'expected true, found false' 'expect Check Toggle.isOn true'
refuses 'gave up waiting: there is no object or asset "Nothing"' 'until Nothing'
refuses 'is off the screen' 'set Check UiRect.position [9000, 0]\ntap Check'
refuses 'fits 2 objects' 'set Cover Object.name "Check"\ntap Check'
refuses 'nothing is pressed' 'release'
refuses 'Check is covered by /Veil' 'set Veil Object.active true\ntap Check'
refuses 'Check does not take input yet' 'set Cover Object.active false\nset Form CanvasGroup.interactable false\ntap Check'
refuses '"../shot.png" leaves the output folder' 'screenshot ../shot.png'
refuses 'did not announce' 'set View OrbiterPathTest.target null'
refuses 'never came' 'error Trouble\nwait 0.1'
refuses 'is not a size' 'wait 0.1' --size 0x600
refuses 'is not a language code' 'wait 0.1' --language zz

echo '{ "objects": [' >broken.json
refuses 'broken.json' 'wait 0.1' --scene broken.json
refuses 'broken.json' 'wait 0.1' --config broken.json
refuses 'unknown scene "Nowhere"' 'wait 0.1' --scene Nowhere

if timeout 60 "$player" --headless --home home --scene "$scene" >log 2>&1 || ! grep -qF -- 'needs --script' log; then
    echo "Headless without a script, the player should end and name --script, but said: $(cat log)"
    failed=1
fi

if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$player" --home home --scene "$scene" 2>log ||
    ! grep -qF -- --headless log; then
    echo "Without a display, the player should fail and name --headless, but said: $(cat log)"
    failed=1
fi
exit $failed
