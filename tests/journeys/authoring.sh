#!/usr/bin/env bash
# authoring.sh PLAYER: the road of docs/authoring.md, command by command, from a model exported by another program
# (storeys named by GUIDs, top down) to the product downloaded from a catalogue and launched with its floors in order.
# It runs in English at 1280x800 and in French at 390x844; the screenshots land in build/journeys/authoring/SIZE/.
set -euo pipefail
player=$(realpath "$1")
build=$(cd "$(dirname "$player")/.." && pwd)
tool=$build/bin/morvana-tool
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d) && cd "$work" || exit
trap 'rm -rf "$work"' EXIT
source "$root/scripts/sample-server.sh"
fail() { echo "$*" >&2 && exit 1; }
export_model() { python3 "$root/tests/journeys/authoring/export.py" "$@"; }

# 1. The product's folder, from the template, with the model as it was exported.
export_model export.glb
"$tool" new MyBuilding --model export.glb
"$tool" new MyBuilding/ >out.txt 2>&1 && fail "new made a product over another"
grep -q "is not empty" out.txt || fail "new did not say why it refused"
cat >renames.json <<'JSON'
{ "IfcProject": "BATIMENT_PROJET", "IfcBuilding": "BATIMENT",
  "1kTvXnbbzCWw8lcMd1dR4o": "BAT_A_SS1", "2O2Fr$t4X7Zf8NOew3FLOH": "BAT_R0",
  "0BTBFw6f90Nfh9rP1dlXr2": "BAT_R1", "3vB2YO$MX4xv5uCqZZG05x": "BAT_TT" }
JSON
# A mapping that names a node the file lacks changes nothing.
cp MyBuilding/models/building.glb before.glb
echo '{ "IfcProject": "BATIMENT_PROJET", "IfcStorey": "BAT_R2" }' >wrong.json
"$tool" rename MyBuilding/models/building.glb wrong.json >out.txt 2>&1 && fail "rename took a name of no node"
grep -q '"IfcStorey" names no node' out.txt || fail "rename did not name the missing node"
cmp before.glb MyBuilding/models/building.glb
"$tool" rename MyBuilding/models/building.glb renames.json

# 2. and 3. The template's scene as it is; the check warns of the floors out of order and of labels without terms.
cd MyBuilding
"$tool" wire scenes/Product.json --building /Building >../wire.txt 2>&1 || { cat ../wire.txt; fail "wire failed"; }
grep -q "BAT_R0 comes after BAT_R1" ../wire.txt || fail "wire did not warn of the floors out of order"
grep -q 'no "Building/POI_Hall_R0"' ../wire.txt || fail "wire did not warn of a point without its term"
# The author puts the storeys in order in the modelling program and exports again, and gives the points their terms.
export_model models/building.glb --bottom-up
"$tool" rename models/building.glb ../renames.json
python3 - <<'PYTHON'
import json
path = "terms/building.json"
terms = json.load(open(path))
terms["terms"]["Building/POI_Hall_R0"] = {"en": "Entrance hall", "fr": "Hall d'entrée"}
terms["terms"]["Building/POI_Terrace_R1"] = {"en": "Terrace", "fr": "Terrasse"}
json.dump(terms, open(path, "w"), ensure_ascii=False, indent=2)
PYTHON
"$tool" wire scenes/Product.json --building /Building --write >../wire.txt 2>&1 || { cat ../wire.txt; fail "wire failed"; }
grep -q "^warning" ../wire.txt && { cat ../wire.txt; fail "wire still warns"; }
grep -q "is wired and saved" ../wire.txt || fail "wire did not save"

# 4. Packed and listed in a catalogue of its own.
cd ..
mkdir -p server/ID_0001 server/ID_0030
"$tool" pack MyBuilding server/ID_0030/mybuilding.bundle
cp "$build/share/sample/server/ID_0001/tile.jpg" server/ID_0001/
cp "$build/share/sample/server/ID_0001/tile.jpg" server/ID_0030/
cat >server/catalogue.xml <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<Application serializedVersion="1" isValide="true">
  <Categories id="1" parentId="0" name="homes" visible="true">
    <Titles>
      <entries>
        <MorvanaTextEntry><language>en</language><text>Homes</text></MorvanaTextEntry>
        <MorvanaTextEntry><language>fr</language><text>Logements</text></MorvanaTextEntry>
      </entries>
    </Titles>
    <ImagePath>tile.jpg</ImagePath>
  </Categories>
  <Products id="30" parentId="1" name="mybuilding" visible="true" version="1">
    <Titles>
      <entries>
        <MorvanaTextEntry><language>en</language><text>My Building</text></MorvanaTextEntry>
        <MorvanaTextEntry><language>fr</language><text>Mon immeuble</text></MorvanaTextEntry>
      </entries>
    </Titles>
    <ImagePath>tile.jpg</ImagePath>
    <SceneName>Product</SceneName>
    <Assets path="mybuilding.bundle" type="Bundle" />
  </Products>
</Application>
XML
exec {printed}< <(exec "$tool" serve server --port 0 --config "$root/sample/config.json")
stop_at_exit $!
read -r url <&"$printed" || fail "The server did not start"
sed -E "s|http://127\.0\.0\.1:[0-9]+/|$url|g" "$root/sample/config.json" >config.json

# Downloaded and launched: the floor selector lists the floors from the bottom up.
# road SIZE CATEGORY TITLE FLOOR...: the run's script, with the texts of its language.
road() {
    local shots=$build/journeys/authoring/$1 levels="BuildingTab/Screen/Panel/Selector/Steps/Levels/Content"
    mkdir -p "$shots"
    cat <<EOF
until Screen/Column/Card/Login
wait 1.5
tap Screen/Column/Card/Login
type demo
tap Screen/Column/Card/Password
type riverside
key Enter
until SettingsDialog/Dialog
wait 5.5
tap SettingsDialog//Buttons/Close
until SettingsDialog/Dialog Object.active false
wait 0.5
tap "Tiles/Content/Tile[0]"
until Screen/Column/Header/Heading/Path Label.text "$2"
wait 1
tap "Tiles/Content/Tile[0]"
until ProductDialog/Dialog/Card/Buttons/Download
expect ProductDialog/Dialog/Card/Title Label.text "$3"
tap ProductDialog/Dialog/Card/Buttons/Download
until "Tiles/Content/Tile[0]/Picture/Progress" Object.active false
until ProductDialog/Dialog Object.active false
tap "Tiles/Content/Tile[0]"
until ProductDialog/Dialog/Card/Buttons/Installed/Launch
tap ProductDialog/Dialog/Card/Buttons/Installed/Launch
until Viewer/Frame/Header/Back
wait 1.5
screenshot $shots/explore.png
tap Tabs/Building
wait 1.5
expect "$levels/Level[0]/Label" Label.text "$4"
expect "$levels/Level[1]/Label" Label.text "$5"
expect "$levels/Level[2]/Label" Label.text "$6"
expect "$levels/Level[3]/Label" Label.text "$7"
screenshot $shots/building.png
tap Modes/Lots
wait 1
screenshot $shots/lots.png
tap Modes/Lots
tap Modes/Explode
wait 2.5
screenshot $shots/exploded.png
EOF
}
road 1280x800 HOMES "My Building" Basement "Ground floor" "1st floor" Roof >en.script
road 390x844 LOGEMENTS "Mon immeuble" Sous-sol Rez-de-chaussée "1er étage" Toiture >fr.script
for run in "1280x800 en-US en" "390x844 fr-FR fr"; do
    read -r size language name <<<"$run"
    if ! timeout 600 "$player" --headless --size "$size" --home "home-$name" --language "$language" \
        --config config.json --script "$name.script" >"$name.log" 2>&1; then
        tail -n 30 "$name.log"
        fail "The product's run in $language failed"
    fi
done
echo "1 passed, 0 failed"
