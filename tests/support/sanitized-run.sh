#!/usr/bin/env bash
# tests/support/sanitized-run.sh COMMAND...: runs a test of a sanitized build.
#
# Now and then, on a loaded machine, the leak check at exit crashes in its own thread tracer ("LeakSanitizer has
# encountered a fatal error") after everything else has passed. That says nothing about the program, so such a run is
# made once more. A run that reports a leak, an address or undefined-behaviour fault, or a failed test, is never
# repeated, and neither is a second crash of the tracer.
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT

for attempt in 1 2; do
    "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    ((status != 0)) || exit 0
    grep -q 'LeakSanitizer has encountered a fatal error' "$log" || exit "$status"
    ! grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:|\[  FAILED  \]' "$log" || exit "$status"
    ((attempt == 1)) && echo "The leak checker itself crashed, not the test: running it once more" >&2
done
exit "$status"
