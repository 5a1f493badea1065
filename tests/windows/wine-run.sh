#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows test program under Wine, on a private Xvfb and in a fresh
# Wine prefix of its own; exits with the program's exit code as Windows
# records it (exit_code.exe, CONTARELLO_EXIT_CODE).
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...]
set -uo pipefail
# shellcheck source=../e2e/lib.sh
. "$(dirname "$0")/../e2e/lib.sh"
runner=${CONTARELLO_EXIT_CODE:?the Windows tests run exit_code.exe}
display_start
wine_start "$work" || exit 1
wine "$runner" "$@" | tee "$work/out"
code=$(reported_exit_code "$work/out")
exit "${code:-1}"
