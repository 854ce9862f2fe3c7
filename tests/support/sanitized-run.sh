#!/usr/bin/env bash
# tests/support/sanitized-run.sh COMMAND...: runs a test of a sanitized build.
#
# Now and then the leak check at exit crashes in its own thread tracer ("LeakSanitizer has encountered a fatal error")
# after everything else has passed; for some builds it does so every time in one test. That says nothing about the
# program, so such a run is made once more. A run that reports a leak, an address or undefined-behaviour fault, or a
# failed test, is never repeated. When the tracer crashes a second time, the leak check cannot be made for this test:
# it runs a last time with the address and undefined-behaviour checks alone, and says so.
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Whether the last run failed only because the leak checker's tracer crashed.
tracer_crashed() {
    grep -q 'LeakSanitizer has encountered a fatal error' "$log" &&
        ! grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:|\[  FAILED  \]' "$log"
}

for attempt in 1 2; do
    "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    ((status != 0)) || exit 0
    tracer_crashed || exit "$status"
    ((attempt == 1)) && echo "The leak checker itself crashed, not the test: running it once more" >&2
done

echo "The leak checker crashed again: this test runs once more without the leak check, its other checks on" >&2
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@"
