#!/usr/bin/env bash
# endurance.sh PLAYER [ROUNDS]: launches each product, uses it and goes back to the catalogue, ROUNDS times. The last
# round must leave as many live objects, textures and meshes as the second, and memory within 5 % of it.
set -uo pipefail
player=$(realpath "$1")
rounds=${2:-20}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$(dirname "$player")/.." && pwd)
work=$(mktemp -d) && cd "$work" || exit
trap 'rm -rf "$work"' EXIT

source "$root/scripts/sample-server.sh"
start_sample_server "$build" 0 "$work/config.json"

# open_category INDEX NAME, launch_first, back_to_categories: steps of a round.
open_category() {
    printf 'tap "Tiles/Content/Tile[%s]"\nuntil Screen/Column/Header/Heading/Path Label.text "%s"\nwait 0.5\n' "$1" "$2"
}
launch_first() {
    printf 'tap "Tiles/Content/Tile[0]"\nuntil ProductDialog/Dialog/Card/Buttons/Installed/Launch\n'
    printf 'tap ProductDialog/Dialog/Card/Buttons/Installed/Launch\n'
}
download_first() {
    printf 'tap "Tiles/Content/Tile[0]"\nuntil ProductDialog/Dialog/Card/Buttons/Download\n'
    printf 'tap ProductDialog/Dialog/Card/Buttons/Download\n'
    printf 'until "Tiles/Content/Tile[0]/Picture/Progress" Object.active false\nwait 0.5\n'
}
back_to_categories() {
    printf 'tap Screen/Column/Header/Back\nuntil Screen/Column/Header/Heading/Path Object.active false\nwait 0.5\n'
}

{
    cat <<'EOF'
until Screen/Column/Card/Login
tap Screen/Column/Card/Login
type demo
tap Screen/Column/Card/Password
type riverside
key Enter
until SettingsDialog/Dialog
wait 5.5
tap SettingsDialog//Buttons/Close
wait 0.5
EOF
    open_category 0 HOMES
    download_first
    back_to_categories
    open_category 1 "GARDEN BUILDINGS"
    download_first
    back_to_categories
    for ((round = 1; round <= rounds; ++round)); do
        open_category 0 HOMES
        launch_first
        cat <<'EOF'
until Viewer/Frame/Header/Back
until Loading/Panel Object.active false
wait 1
tap Tabs/Building
wait 1
tap Tabs/Flat
wait 2
tap Tabs/Explore
wait 1
tap Viewer/Frame/Header/Back
until Screen/Column/Header/Heading/Path Label.text "HOMES"
wait 0.5
EOF
        back_to_categories
        open_category 1 "GARDEN BUILDINGS"
        launch_first
        cat <<'EOF'
until /Pavilion
until Loading/Panel Object.active false
wait 1
drag 60% 50% 40% 50%
wait 1
tap Viewer/Back
until Screen/Column/Header/Heading/Path Label.text "GARDEN BUILDINGS"
wait 0.5
EOF
        back_to_categories
        echo "wait 1"
        echo "stats"
    done
} >endurance.script

if ! timeout 1500 "$player" --headless --size 1280x800 --home home --language en-US --config "$work/config.json" \
    --script endurance.script >log.txt 2>&1; then
    tail -n 30 log.txt
    echo "The endurance run failed" >&2
    exit 1
fi

mapfile -t stats < <(grep -F '{"objects"' log.txt)
((${#stats[@]} == rounds)) || { echo "Expected $rounds figures, found ${#stats[@]}" >&2; exit 1; }
# figure NAME LINE: one number of a line of stats.
figure() { sed -E "s/.*\"$1\":([0-9.]+).*/\1/" <<<"$2"; }
second=${stats[1]} last=${stats[rounds - 1]}
echo "second round: $second"
echo "last round:   $last"
failed=0
for name in objects textures meshes; do
    if [[ $(figure "$name" "$second") != $(figure "$name" "$last") ]]; then
        echo "The $name changed from $(figure "$name" "$second") to $(figure "$name" "$last")" >&2
        failed=1
    fi
done
if ! awk -v a="$(figure memoryMiB "$second")" -v b="$(figure memoryMiB "$last")" 'BEGIN { exit !(b <= a * 1.05) }'; then
    echo "Memory grew from $(figure memoryMiB "$second") to $(figure memoryMiB "$last") MiB" >&2
    failed=1
fi
exit $failed
