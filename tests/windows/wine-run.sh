#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows test program under Wine, on a private Xvfb and in a fresh
# Wine prefix of its own; exits with the program's own exit code.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...]
set -uo pipefail
# shellcheck source=../e2e/lib.sh
. "$(dirname "$0")/../e2e/lib.sh"
display_start
wine_start "$work" || exit 1
wine "$@"
