#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs one Windows test program under Wine, on a private Xvfb and in a fresh
Wine prefix of its own; exits with the program's exit code as Windows
records it (exit_code.exe, CONTARELLO_EXIT_CODE).

Usage: wine_run.py PROGRAM.exe [ARGUMENT...]"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.dont_write_bytecode = True
from harness import wine  # noqa: E402
from harness.report import Skip  # noqa: E402
from harness.session import Session  # noqa: E402


def main():
    with Session() as s:
        s.start_display()
        wine.start(s)
        run = subprocess.Popen(wine.command(*sys.argv[1:]), stdout=subprocess.PIPE, text=True, errors="replace")
        said = []
        for line in run.stdout:
            sys.stdout.write(line)
            sys.stdout.flush()
            said.append(line)
        run.wait()
        code = wine.reported_exit_code("".join(said))
        return 1 if code is None else code


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Skip as skip:
        print(skip)
        sys.exit(77)
