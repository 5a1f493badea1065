# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tests that need tools from outside the build. A test whose
# tools are missing is skipped, with one line naming them and their Debian
# packages (exit status 77, CTest's skip), never passed or failed.
skip_missing() { # "what (package)"...
    echo "SKIP - missing: $*"
    exit 77
}
needs() { # COMMAND:PACKAGE...
    local pair missing=()
    for pair in "$@"; do
        command -v "${pair%%:*}" >/dev/null 2>&1 || missing+=("${pair%%:*} (${pair#*:})")
    done
    [ ${#missing[@]} -eq 0 ] || skip_missing "${missing[@]}"
}
