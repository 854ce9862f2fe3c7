#!/usr/bin/env bash
# projects.sh PLAYER: a project of the show flat, saved in one run, is listed and opened in the next, from the same
# home.
set -euo pipefail
player=$1
share=$(cd "$(dirname "$player")/../share" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d) && cd "$work" || exit
trap 'rm -rf "$work"' EXIT

cat >save.script <<'END'
until Level/Dialog/Card/Buttons/Expert
tap Level/Dialog/Card/Remember
tap Level/Dialog/Card/Buttons/Expert
tap Tabs/Flat
until Cameras/Walk
tap Finishes/Choice[1]
tap Panel/OpenProjects
until Projects/Dialog
tap Projects/Dialog/Card/Save/Name
type Walnut
tap Projects/Dialog/Card/Save/Button
until Projects/Dialog Object.active false
END

cat >reopen.script <<'END'
tap Tabs/Flat
until Cameras/Walk
expect ShowFlat/Finish MorvanaCustomMaterialController.Value 0
tap Panel/OpenProjects
until Projects/Dialog
expect Projects/Dialog/Card/List/Content/Row/Label Label.text "Walnut"
tap Projects/Dialog/Card/List/Content/Row
tap Projects/Dialog/Card/Buttons/Open
until Projects/Dialog Object.active false
expect ShowFlat/Finish MorvanaCustomMaterialController.Value 1
END

for run in save reopen; do
    if ! "$player" --headless --size 1280x800 --home home --config "$root/sample/config.json" \
        --scene "$share/sample/residence/scenes/Residence.json" --script $run.script >$run.log 2>&1; then
        echo "The $run run failed:" && tail -n 20 $run.log
        exit 1
    fi
done
# The project is kept enciphered under the configured key.
[[ -f home/data/Projects/Walnut.flat ]] || { echo "The project is not where it should be" && exit 1; }
if grep -q "Value" home/data/Projects/Walnut.flat; then
    echo "The project is stored in the clear" && exit 1
fi
echo "1 passed, 0 failed"
