# SPDX-License-Identifier: GPL-3.0-or-later
"""Which system a program is built for, by its file: the one place the harness
asks. Everything that differs is the chosen object's (native.py, wine.py)."""

from . import native, wine


def for_program(binary):
    return wine.System() if binary.lower().endswith(".exe") else native.System()
