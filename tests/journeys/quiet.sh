#!/usr/bin/env bash
# quiet.sh PLAYER: --quiet leaves the information lines out of the log, and nothing else.
set -uo pipefail
player=$1
scene=$(cd "$(dirname "$0")" && pwd)/scenes/Controls.json
work=$(mktemp -d) && cd "$work" || exit
trap 'rm -rf "$work"' EXIT
failed=0

printf 'wait 0.1\n' >calm.script
"$player" --headless --home home --scene "$scene" --script calm.script >log 2>&1
grep -q '^info: ' log || { echo "Without --quiet there should be information lines, but the log was: $(cat log)"; failed=1; }
if ! "$player" --headless --home home --scene "$scene" --script calm.script --quiet >log 2>&1 || [[ -s log ]]; then
    echo "With --quiet a calm run should log nothing, but it logged: $(cat log)"
    failed=1
fi

# An error still shows, and still fails the run.
printf 'set View OrbiterPathTest.target null\n' >broken.script
"$player" --headless --home home --scene "$scene" --script broken.script --quiet >log 2>&1
status=$?
if ((status != 1)) || ! grep -q '^error: ' log || grep -q '^info: ' log; then
    echo "With --quiet an error should show alone and fail the run, but got $status and: $(cat log)"
    failed=1
fi
exit $failed
