#!/usr/bin/env bash
# morvana-tool wire on a model with missing and misnamed nodes: it says what is wrong, fails, and changes nothing.
set -euo pipefail
tool=$(dirname "$1")/morvana-tool
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/scene.json" <<'SCENE'
{ "objects": [
  { "name": "Model", "children": [
    { "name": "BATIMENT_PROJET", "children": [
      { "name": "BATIMENT", "children": [{ "name": "BAT_R0" }, { "name": "BAT_RX" }, { "name": "Etage_2" }] },
      { "name": "POI", "children": [{ "name": "POI_R0_Hall" }] }] }] }] }
SCENE
cp "$work/scene.json" "$work/before.json"

if "$tool" wire "$work/scene.json" --building /Model --write >"$work/out.txt" 2>&1; then
    echo "wire passed a broken model" >&2
    exit 1
fi
cat "$work/out.txt"
for expected in "AXONOMETRIE" "HIGHLIGHT_STRUCTURE" "Etage_2" "has errors, and is left as it was"; do
    grep -q "$expected" "$work/out.txt" || { echo "the report does not mention $expected" >&2; exit 1; }
done
cmp "$work/scene.json" "$work/before.json"

# A building path that leads nowhere is an error too, not a crash.
if "$tool" wire "$work/scene.json" --building /Nowhere >"$work/out.txt" 2>&1; then
    echo "wire accepted a missing building" >&2
    exit 1
fi
grep -q "Nowhere" "$work/out.txt"

# The environment may sit in a scene of its own; a scene file that is missing is an error too, not a crash.
if "$tool" wire "$work/scene.json" --building /Model --environment /Site --environment-scene "$work/none.json" \
    >"$work/out.txt" 2>&1; then
    echo "wire accepted a missing environment scene" >&2
    exit 1
fi
grep -q "none.json" "$work/out.txt"

# A scene that names nodes the model lacks yet still gets its cards, with what it names listed first; --write is
# refused, since what could not be read would be lost.
cat >"$work/partial.json" <<'SCENE'
{ "objects": [
  { "name": "Model", "overrides": { "BATIMENT_PROJET/HIGHLIGHT_STRUCTURE": { "active": false } } }] }
SCENE
cp "$work/partial.json" "$work/before.json"
if "$tool" wire "$work/partial.json" --building /Model --write >"$work/out.txt" 2>&1; then
    echo "wire passed a scene that names missing nodes" >&2
    exit 1
fi
cat "$work/out.txt"
for expected in "names what is not there" 'unknown object "BATIMENT_PROJET"' "Layer Controller" \
    "Le noeud BATIMENT_PROJET n'est pas trouvé" "has errors, and is left as it was"; do
    grep -q "$expected" "$work/out.txt" || { echo "the report does not mention $expected" >&2; exit 1; }
done
cmp "$work/partial.json" "$work/before.json"

# A listed problem of several lines, from a name that holds a line break, keeps to the list's indent.
cat >"$work/broken.json" <<'SCENE'
{ "objects": [{ "name": "Model", "overrides": { "BAT\nIMENT": { "active": false } } }] }
SCENE
if "$tool" wire "$work/broken.json" --building /Model >"$work/out.txt" 2>&1; then
    echo "wire passed a scene that names a missing node" >&2
    exit 1
fi
grep -qx '  IMENT" under /Model/' "$work/out.txt" || { echo "a problem's second line lost its indent" >&2; exit 1; }
