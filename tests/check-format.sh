#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C and C++ file of ours follows .clang-format (bench/xwin.c is the
# measuring tool's own, kept as it came).
set -euo pipefail
cd "$1"
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c' | grep -v '^bench/xwin\.c$')
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} files formatted"
