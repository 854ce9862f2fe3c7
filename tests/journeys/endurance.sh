#!/usr/bin/env bash
# endurance.sh PLAYER [ROUNDS]: signs in, downloads both sample products, then launches each of them again and again,
# uses it (every tab of the residence, its film, headset, cut and works) and goes back. After the second round, every
# round must leave the same live objects, textures, meshes, particle systems, sound voices and timelines, and the
# memory's floor may not rise by more than 5 %, for the heap as for the whole process: whatever a product leaves
# behind would pile up over a day in a sales office.
set -uo pipefail
player=$(realpath "$1")
rounds=${2:-20}
# Under the sanitizers every frame costs some ten times as much, and their allocator holds memory back on purpose: the
# release build makes the twenty rounds and weighs the memory, the sanitized one looks for faults over five.
# The player may take this long before it counts as hung.
limit=2400
if grep -q __asan_init "$player"; then
    limit=7200
    (($# < 2)) && rounds=5
fi
build=$(cd "$(dirname "$player")/.." && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d) && cd "$work" || exit
trap 'rm -rf "$work"' EXIT
source "$root/scripts/sample-server.sh"
start_sample_server "$build" 0 "$work/config.json"

# Opens the category of tile TILE, whose path reads PATH, and downloads its first product.
download_first() {
    cat <<EOF
tap "Tiles/Content/Tile[$1]"
until Screen/Column/Header/Heading/Path Label.text "$2"
wait 1
tap "Tiles/Content/Tile[0]"
until ProductDialog/Dialog/Card/Buttons/Download
tap ProductDialog/Dialog/Card/Buttons/Download
until "Tiles/Content/Tile[0]/Picture/Progress" Object.active false
until ProductDialog/Dialog Object.active false
EOF
}

{
    cat <<'EOF'
until Screen/Column/Card/Login
wait 1.5
tap Screen/Column/Card/Login
type demo
tap Screen/Column/Card/Password
type riverside
key Enter
until SettingsDialog/Dialog
until "SettingsDialog/Dialog/Card/List/Content/Row[1]/Size" Label.text contains "Mo"
wait 5.5
tap SettingsDialog//Buttons/Close
until SettingsDialog/Dialog Object.active false
wait 0.5
EOF
    download_first 1 "GARDEN BUILDINGS"
    printf '%s\n' "tap Screen/Column/Header/Back" "until Screen/Column/Header/Heading/Path Object.active false" "wait 1"
    download_first 0 HOMES
    echo "wait 0.5"
    for ((round = 1; round <= rounds; ++round)); do
        cat <<'EOF'
tap "Tiles/Content/Tile[0]"
until ProductDialog/Dialog/Card/Buttons/Installed/Launch
tap ProductDialog/Dialog/Card/Buttons/Installed/Launch
EOF
        ((round > 1)) || printf '%s\n' "until Level/Dialog/Card/Buttons/Expert" "tap Level/Dialog/Card/Remember" \
            "tap Level/Dialog/Card/Buttons/Expert"
        cat <<'EOF'
until Viewer/Frame/Header/Back
until Sun
until Loading/Panel Object.active false
wait 1
drag 60% 60% 40% 60%
tap ModeBar/Fly
until Cameras/Fly
tap ModeBar/Walk
until Cameras/Walk
tap ModeBar/Orbit
until Cameras/Orbit
tap Viewpoints/Viewpoint[1]
until Cameras/Transition
until Cameras/Orbit
tap FilmBar/Play
until Cameras/Flight/Page
wait 2
tap FilmBar/Play
until Cameras/Flight/Page Object.active false
tap ModeBar/Headset
until Cameras/Headset
until Cameras/ModeFade/Veil Object.active false
tap Headset/Way/Leave
until Cameras/Orbit
until Cameras/ModeFade/Veil Object.active false
drag Ambience/Sun/Away/Bar/Course/Slider//Knob Ambience/Sun/Away/Bar/Show
tap Tabs/Building
until Selector/Steps/Levels
tap Steps/Down
tap Steps/Down
tap Modes/Lots
until Screen/Key/Legend
tap Modes/Explode
wait 2
tap 50% 50%
wait 1
tap Exploded/Back
wait 1.5
tap Exploded/Back
until Screen/Panel/Selector
tap Modes/Cut
until Screen/Panel/Cut
tap Modes/Cut
until Screen/Panel/Cut Object.active false
tap Modes/Works
until Works/Screen/Panel/Phases
wait 2
tap Modes/Works
until Works/Screen Object.active false
tap Tabs/Flat
until Cameras/Walk
tap Finishes/Choice[1]
tap Subjects/Furniture
tap Pieces/Choice[1]
wait 0.5
tap Tabs/Media
until Panoramas/Strip/Content/Item_0_Hall.jpg AGalerieItem.isRefreshed true
tap Panoramas/Strip/Content/Item_0_Hall.jpg
until CubeViewer App360Loader.IsLoading false
tap CubeViewer/UI/Chrome/Close
until MediaTab/Screen
until Films/Strip/Content/Item_0_Arrival.jpg AGalerieItem.isRefreshed true
tap Films/Strip/Content/Item_0_Arrival.jpg
until MediaTab/Player VideoPlayer.isPlaying true
wait 1
tap Player/Node/Chrome/Close
until MediaTab/Player Object.active false
until MediaTab/Screen
tap Tabs/Map
until View/Map UiGpsMapV2.isInit true
tap Schools/Schools_11000000002
until Route/Lines
wait 1
tap Tabs/Explore
tap Header/Actions/Night
until Moon
wait 1
tap Viewer/Frame/Header/Back
until Screen/Column/Header/Heading/Path Label.text "HOMES"
wait 1
tap Screen/Column/Header/Back
until Screen/Column/Header/Heading/Path Object.active false
wait 1
tap "Tiles/Content/Tile[1]"
until Screen/Column/Header/Heading/Path Label.text "GARDEN BUILDINGS"
wait 1
tap "Tiles/Content/Tile[0]"
until ProductDialog/Dialog/Card/Buttons/Installed/Launch
tap ProductDialog/Dialog/Card/Buttons/Installed/Launch
until /Pavilion
until Loading/Panel Object.active false
wait 0.5
drag 70% 50% 30% 50%
drag 50% 40% 50% 60% 2
wait 0.5
tap Viewer/Back
until Screen/Column/Header/Heading/Path Label.text "GARDEN BUILDINGS"
wait 1
tap Screen/Column/Header/Back
until Screen/Column/Header/Heading/Path Object.active false
wait 1
tap "Tiles/Content/Tile[0]"
until Screen/Column/Header/Heading/Path Label.text "HOMES"
wait 2
stats
EOF
    done
} >endurance.script

if ! timeout "$limit" "$player" --headless --size 1280x800 --home home --language en-US --config config.json \
    --script endurance.script >log.txt 2>&1; then
    tail -n 30 log.txt
    echo "The endurance run failed" >&2
    exit 1
fi

mapfile -t stats < <(grep -F '{"objects"' log.txt)
if ((${#stats[@]} != rounds)); then
    echo "Expected $rounds lines of figures, found ${#stats[@]}" >&2
    exit 1
fi
printf '%s\n' "${stats[@]}"

# field LINE NAME: one number of a line of figures.
field() { sed -E "s/.*\"$2\":([0-9.]+).*/\\1/" <<<"$1"; }
second=${stats[1]} last=${stats[rounds - 1]} failed=0
for name in objects textures meshes particleSystems voices timelines; do
    if [[ $(field "$second" $name) != $(field "$last" $name) ]]; then
        echo "The $name went from $(field "$second" $name) after round 2 to $(field "$last" $name) after round $rounds" >&2
        failed=1
    fi
done
# The memory swings from round to round by what the allocators and the GL driver happen to hold at that moment, so
# single rounds tell little: the floor of the first five rounds after the first is set against that of the last five.
# A leak raises the floor.
floor() { for line in "${@:2}"; do field "$line" "$1"; done | sort -g | head -1; }
window=5
before=$(floor memoryMiB "${stats[@]:1:window}") after=$(floor memoryMiB "${stats[@]: -window}")
heapBefore=$(floor heapMiB "${stats[@]:1:window}") heapAfter=$(floor heapMiB "${stats[@]: -window}")
if grep -q __asan_init "$player"; then
    # The sanitizer's allocator holds freed memory back on purpose, to catch its use: its memory tells nothing here.
    echo "The memory's floor went from $before MiB to $after MiB over the rounds, under the sanitizer"
else
    if ! awk -v a="$heapBefore" -v b="$heapAfter" 'BEGIN { exit !(b <= a * 1.05) }'; then
        echo "The heap's floor went from $heapBefore MiB in rounds 2 to $((window + 1)) to $heapAfter MiB in the last $window, more than 5 %" >&2
        failed=1
    fi
    if ! awk -v a="$before" -v b="$after" 'BEGIN { exit !(b <= a * 1.05) }'; then
        echo "The memory's floor went from $before MiB in rounds 2 to $((window + 1)) to $after MiB in the last $window, more than 5 %" >&2
        failed=1
    fi
    echo "Floors: heap $heapBefore -> $heapAfter MiB, memory $before -> $after MiB"
fi
exit $failed
