#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C and C++ file of ours follows .clang-format (bench/xwin.c, an
# imported tool, keeps its own layout). With --fix, formats them instead.
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "SKIP - missing: clang-format (clang-format)"; exit 77; }
# Outside a git checkout (a downloaded tarball) every such file but the build's.
sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files '*.cpp' '*.h' '*.c'
    else
        find . \( -path ./build -o -path ./.git -o -path './obj-*' -o -path ./debian/build \) -prune -o \
            -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print | sed 's|^\./||' | LC_ALL=C sort
    fi
}
mapfile -t files < <(sources | grep -v '^bench/xwin\.c$')
[ ${#files[@]} -gt 0 ] || { echo "no C or C++ file found in $PWD" >&2; exit 1; }
if [ "${2:-}" = --fix ]; then
    clang-format -i "${files[@]}"
    echo "${#files[@]} files formatted"
else
    clang-format --dry-run --Werror "${files[@]}"
    echo "${#files[@]} files follow .clang-format"
fi
