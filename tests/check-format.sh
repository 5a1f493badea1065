#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C and C++ file of ours follows .clang-format (bench/xwin.c is the
# measuring tool's own, kept as it came). With --fix, formats them instead.
set -euo pipefail
cd "$1"
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c' | grep -v '^bench/xwin\.c$')
if [ "${2:-}" = --fix ]; then
    clang-format -i "${files[@]}"
    echo "${#files[@]} files formatted"
else
    clang-format --dry-run --Werror "${files[@]}"
    echo "${#files[@]} files follow .clang-format"
fi
