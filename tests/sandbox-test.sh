#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sandbox every test runs in: a test that writes into the real /tmp,
# /dev/shm or home fails, naming the paths, and leaves nothing there; one that writes only
# to its own folders and the build folder passes; a skip stays a skip.
# Usage: sandbox-test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source=$1 build=$2
sandbox=$(dirname "$0")/sandbox.sh
probe=$("$sandbox" --probe)
case $probe in *"no private mount namespace"*) echo "SKIP - $probe"; exit 77 ;; esac

failures=0 passes=0
check() {
    if "${@:2}"; then echo "ok   - $1"; passes=$((passes + 1)); else echo "FAIL - $1"; failures=$((failures + 1)); fi
}
home=$(getent passwd "$(id -u)" | cut -d: -f6)
leak=contarello-sandbox-test-$$-$RANDOM
out=$("$sandbox" "$source" "$build" bash -c "touch /tmp/$leak /dev/shm/$leak; mkdir -p '$home/.cache/$leak'; touch /var/tmp/$leak")
status=$?
check "a test that writes to /tmp, /var/tmp, /dev/shm and the home fails (exit $status)" test $status -ne 0
for p in "/tmp/$leak" "/var/tmp/$leak" "/dev/shm/$leak" "$home/.cache/$leak"; do
    check "the failure names $p" grep -qxF "    $p" <<<"$out"
    check "nothing is left at $p" test ! -e "$p"
    rm -rf "$p"
done
out=$("$sandbox" "$source" "$build" bash -c "touch /etc/$leak" 2>&1)
check "a write anywhere else fails at once: $out" grep -q "Read-only file system" <<<"$out"
check "nothing is left in /etc" test ! -e "/etc/$leak"
rm -f "/etc/$leak"
mkdir -p "$build/sandbox-test"
"$sandbox" "$source" "$build" bash -c "touch \"\$TMPDIR/a\" \"\$HOME/b\" '$build/sandbox-test/$leak'"
check "writes to its own folders and the build folder pass" test $? -eq 0
check "what it wrote to the build folder stays" test -e "$build/sandbox-test/$leak"
rm -rf "$build/sandbox-test"
"$sandbox" "$source" "$build" bash -c 'exit 77'
check "a skipped test stays skipped" test $? -eq 77

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
