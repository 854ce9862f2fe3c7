#!/usr/bin/env bash
# storm.sh PLAYER [ACTIONS [SEED]]: a seeded storm of random taps, drags, pinches, wheel turns, resizes and turns of the
# device over the residence. It must end with no error logged, no sanitizer report and no hang, and leave the viewer
# usable: a panel stuck over the screen would keep the tabs from being pressed.
set -uo pipefail
player=$(realpath "$1")
actions=${2:-20000}
# Under the sanitizers every frame of the residence costs some ten times as much: a quarter of the storm keeps its run
# well inside the test's time-out, and the release build goes through the whole of it.
# The player may take this long before it counts as hung.
limit=2400
if grep -q __asan_init "$player"; then
    limit=7200
    (($# < 2)) && actions=5000
fi
seed=${3:-20261228}
RANDOM=$seed
share=$(cd "$(dirname "$player")/../share" && pwd)
work=$(mktemp -d) && cd "$work" || exit
trap 'rm -rf "$work"' EXIT

place() { echo "$((RANDOM % 100))% $((RANDOM % 100))%"; }
# Mostly one finger; sometimes two or three, or the right mouse button.
fingers() {
    local choices=(1 1 1 1 1 2 3 right)
    echo "${choices[RANDOM % ${#choices[@]}]}"
}
sizes=(1280x800 390x844 844x390 800x1280 1024x768)
turns=(Portrait PortraitUpsideDown LandscapeLeft LandscapeRight FaceUp)

{
    echo "# options: --scene $share/sample/residence/scenes/Residence.json"
    echo "wait 1"
    # The header's Back leaves the residence for the application's first screen; the storm stays in the viewer.
    echo "set Viewer/Frame/Header/Back Object.active false"
    # A run without a window quits some minutes after the automatic visit starts, which the storm may leave running.
    echo "set Cameras/Visit CameraPath.timeOutBatchMode 1000000"
    for ((action = 0; action < actions; ++action)); do
        roll=$((RANDOM % 100))
        if ((roll < 55)); then
            echo "tap $(place)"
        elif ((roll < 70)); then
            printf 'press %s %s\nmove %s 0.05\nrelease\n' "$(place)" "$(fingers)" "$(place)"
        elif ((roll < 78)); then
            echo "drag $(place) $(place) $(fingers)"
        elif ((roll < 88)); then
            echo "pinch $(place) 0.$((RANDOM % 9 + 1))$((RANDOM % 10)) $((RANDOM % 90 - 45))"
            echo "pinch $(place) 1.$((RANDOM % 10)) 0"
        elif ((roll < 98)); then
            echo "wheel $(place) $((RANDOM % 7 - 3))"
        elif ((roll < 99)); then
            echo "resize ${sizes[RANDOM % ${#sizes[@]}]}"
        else
            echo "orientation ${turns[RANDOM % ${#turns[@]}]}"
        fi
    done
    # A panorama, film or picture that the storm opened covers the tabs on purpose: it is closed as its button does.
    cat <<'EOF'
orientation Portrait
resize 1280x800
set MediaTab/CubeViewer Object.active false
set MediaTab/SphereViewer Object.active false
set MediaTab/Player Object.active false
set MediaTab/Round Object.active false
set MediaTab/Gallery/Viewer Object.active false
# So are the dialogs that it opened: the show flat's projects, the debug screen and the first opening's question.
set ShowFlat/Visit/Projects/Dialog Object.active false
set DebugScreen/Dialog Object.active false
set Level/Dialog Object.active false
wait 3
stats
tap Tabs/Building
expect Tabs/Building Toggle.isOn true
tap Tabs/Explore
expect Tabs/Explore Toggle.isOn true
EOF
} >storm.script

options=$(sed -n 's/^# options://p' storm.script)
# shellcheck disable=SC2086
if ! timeout "$limit" "$player" --headless --size 1280x800 --home home --language en-US --script storm.script $options \
    >log.txt 2>&1; then
    tail -n 30 log.txt
    echo "The storm of $actions actions failed; its script: $(grep -c . storm.script) lines, seed $seed" >&2
    exit 1
fi
grep -F '{"objects"' log.txt | tail -n 1
