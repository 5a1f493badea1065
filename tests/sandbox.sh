#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test where it can write only to the repository, the build folder
# and a temporary folder of its own, which it gets as its HOME, XDG folders
# and TMPDIR, removed after. Where the machine gives a private mount namespace
# (bubblewrap), the test sees the whole file system read-only, a write there
# failing at once, and its own empty /tmp, /var/tmp, /dev/shm, home and
# /run/user/UID where the session has one (the sound server's and X's shared
# memory and Wine's server are the test's own): what it leaves
# in those, outside its folder, fails the test and is named. No other program
# can write into them, so nothing running beside the suite can fail it, and
# the real home and /tmp are never listed. Without a namespace (a container
# that has none) it says so in one line and runs the test all the same.
# Usage: sandbox.sh SOURCE_DIR BUILD_DIR COMMAND [ARGUMENT...]
#        sandbox.sh --probe     (says in one line whether tests get a namespace)
set -uo pipefail
runtime=/run/user/$(id -u)

# The homes to hide: the one in the password database and $HOME, if another.
real_homes() {
    local h seen=
    for h in "$(getent passwd "$(id -u)" | cut -d: -f6)" "${HOME:-}"; do
        [ -n "$h" ] && [ "$h" != / ] && [ -d "$h" ] && [ "$h" != "$seen" ] && { echo "$h"; seen=$h; }
    done
}
namespace_options() { # SOURCE BUILD: bubblewrap's options for the view above
    local h
    options=(--ro-bind / / --dev-bind /dev /dev --proc /proc --unshare-pid --die-with-parent
        --tmpfs /tmp --tmpfs /var/tmp --tmpfs /dev/shm)
    while IFS= read -r h; do options+=(--tmpfs "$h"); done < <(real_homes)
    # A desktop session's runtime folder: Debian's Wine puts its server
    # there when it exists, and read-only it would fail every Windows test.
    [ -d "$runtime" ] && options+=(--tmpfs "$runtime")
    options+=(--bind "$1" "$1" --bind "$2" "$2" --setenv CONTARELLO_SANDBOX 1)
}
# Why there is no namespace, in a few words; nothing when there is one.
no_namespace() {
    local why
    command -v bwrap >/dev/null || { echo "bubblewrap is not installed"; return; }
    namespace_options / /
    why=$(bwrap "${options[@]}" true 2>&1) || echo "bwrap: ${why:-failed}"
}

if [ "${1:-}" = --probe ]; then
    why=$(no_namespace)
    if [ -z "$why" ]; then
        echo "sandbox: every test runs in a private mount namespace (bubblewrap)"
    else
        echo "sandbox: no private mount namespace here ($why): tests run without the write check"
    fi
    exit 0
fi

source=$(realpath "$1") build=$(realpath "$2")
shift 2
if [ -z "${CONTARELLO_SANDBOX:-}" ]; then
    why=$(no_namespace)
    if [ -z "$why" ]; then
        namespace_options "$source" "$build"
        exec bwrap "${options[@]}" -- "$0" "$source" "$build" "$@"
    fi
    echo "sandbox: no private mount namespace here ($why): running without the write check"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/runtime" "$work/tmp"
chmod 700 "$work/runtime"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
    XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp "$@"
status=$?
[ -n "${CONTARELLO_SANDBOX:-}" ] || exit $status

# Inside the namespace: whatever stands in the private /tmp, /var/tmp, /dev/shm, home and runtime folder
# was written by this test. The test's own folder, the repository and the
# build folder (and the folders leading to them) are not outside.
ours() {
    local p=$1 keep
    for keep in "$work" "$source" "$build"; do
        case $keep/ in "$p"/*) return 0 ;; esac
        case $p/ in "$keep"/*) return 0 ;; esac
    done
    return 1
}
mapfile -t places < <(real_homes)
[ -d "$runtime" ] && places+=("$runtime")
outside=()
while IFS= read -r -d '' p; do
    ours "$p" || outside+=("$p")
done < <(find /tmp /var/tmp /dev/shm "${places[@]}" -mindepth 1 \( -path "$work" -o -path "$source" -o -path "$build" \) \
    -prune -o -print0 2>/dev/null)
if [ ${#outside[@]} -gt 0 ]; then
    echo "FAIL - the test wrote outside the repository, the build folder and its own temporary folder:"
    printf '    %s\n' "${outside[@]}" | head -n 40
    [ $status -ne 0 ] || status=1
fi
exit $status
