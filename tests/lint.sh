#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lints every shell script of ours with shellcheck (its errors and warnings;
# sourced files are followed from the scripts that source them) or every
# Python file with pyflakes: lint.sh SOURCE_DIR shell|python.
set -euo pipefail
cd "$1"
# Outside a git checkout (a downloaded tarball) every such file but the build's.
files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files
    else
        find . \( -path ./build -o -path ./.git -o -path './obj-*' -o -path ./debian/build \) -prune -o -type f \
            -print | sed 's|^\./||' | LC_ALL=C sort
    fi
}
# A file is of a language by its name or by its first line.
of() { # suffix interpreter-pattern
    while read -r f; do
        case $f in
        *"$1") echo "$f" ;;
        *) head -n 1 "$f" 2>/dev/null | grep -qE "^#!.*$2" && echo "$f" ;;
        esac
    done
}
case $2 in
shell)
    command -v shellcheck >/dev/null || { echo "SKIP - missing: shellcheck (shellcheck)"; exit 77; }
    mapfile -t found < <(files | of .sh '(bash|/sh)( |$)')
    # The files the scripts source, which name no shell of their own.
    mapfile -t sourced < <(files | grep -E '^scripts/[a-z]+-env$')
    shellcheck --external-sources --severity=warning "${found[@]}" "${sourced[@]}"
    echo "$(( ${#found[@]} + ${#sourced[@]} )) shell files pass shellcheck"
    ;;
python)
    command -v pyflakes3 >/dev/null || { echo "SKIP - missing: pyflakes3 (pyflakes3)"; exit 77; }
    mapfile -t found < <(files | of .py python)
    pyflakes3 "${found[@]}"
    echo "${#found[@]} Python files pass pyflakes"
    ;;
*)
    echo "usage: lint.sh SOURCE_DIR shell|python" >&2
    exit 2
    ;;
esac
