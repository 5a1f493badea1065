#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests may write in the repository, the build folders and temporary
# folders they remove again, nowhere else. "mark" lists what the shared places
# hold before the tests; "check" fails, naming each path, for anything new.
# Usage: outside-writes.sh mark|check LIST_FILE SOURCE_DIR BUILD_DIR
set -uo pipefail
mode=$1 list=$2 source=$3 build=$4

places=("${HOME:-/root}" /tmp /var/tmp)
[ -n "${XDG_RUNTIME_DIR:-}" ] && places+=("$XDG_RUNTIME_DIR")
listing() {
    local p
    for p in "${places[@]}"; do
        [ -d "$p" ] || continue
        find "$p" -xdev \( -path "$source" -o -path "$build" -o -path "$list" \) -prune -o -print 2>/dev/null
    done | LC_ALL=C sort -u -S 256M -T "$build"
}

case $mode in
mark) listing >"$list" ;;
check)
    [ -f "$list" ] || { echo "no listing from before the tests: $list"; exit 1; }
    new=$(LC_ALL=C comm -13 "$list" <(listing))
    if [ -n "$new" ]; then
        echo "FAIL - the tests wrote outside the repository and their own temporary folders:"
        sed 's/^/    /' <<<"$new" | head -n 40
        echo "    (the check sees every new path there: a program running beside the tests, a second"
        echo "    test run or a browser, counts too; with nothing else running, these are the tests')"
        exit 1
    fi
    echo "ok   - the tests wrote nothing outside the repository and their own temporary folders"
    ;;
*) echo "usage: $0 mark|check LIST_FILE SOURCE_DIR BUILD_DIR" >&2; exit 2 ;;
esac
