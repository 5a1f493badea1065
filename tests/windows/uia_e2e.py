#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""contarello.exe as a Windows screen reader meets it, through UI Automation
under Wine (which answers for another process's window from Wine 10 on): the
exercise window's controls by name and type, the focused number box, and the
verdict window's words once it appears. Wine 10 gives a client no Value
property, so the box's value is not asked for (see uia_client.cpp).

Usage: uia_e2e.py CONTARELLO_EXE UIA_CLIENT_EXE"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.dont_write_bytecode = True
from harness import program, report, wine  # noqa: E402
from harness.desktop import key, type_keys, wait_window  # noqa: E402
from harness.program import EXERCISE_WINDOW, VERDICT_TITLE, VERDICT_WINDOW  # noqa: E402
from harness.report import until  # noqa: E402
from harness.session import Session  # noqa: E402

APP, CLIENT = sys.argv[1], sys.argv[2]


def uia(*arguments):
    said = wine.output(["wine", CLIENT, *arguments])
    return said.replace("\r", "").splitlines()


def uia_until(wanted, *arguments):
    """The client's answer once it holds the line wanted (30 s at most), else its last."""
    last = []

    def answer():
        last[:] = uia(*arguments)
        return wanted in last

    until(answer, 30)
    return shown(last)


def shown(lines):
    for line in lines[:40]:
        report.Report.note(line)
    return lines


def test(r):
    if CLIENT == "none":
        raise report.Skip("SKIP - missing: MinGW-w64's UI Automation client interfaces (MinGW-w64 12, Debian 13, "
                          "has them)")
    report.needs("openbox:openbox")
    with Session() as s:
        s.start_servers()
        s.start_wm("openbox")
        app = program.start(s, r, APP)
        main = app.main

        tree = shown(uia("tree", EXERCISE_WINDOW))
        r.check("the exercise window answers as a window named Contarello - esercizi",
                f'window window "{EXERCISE_WINDOW}"' in tree)
        for button in ("Addizione", "Sottrazione", "Moltiplicazione", "Divisione", "Cancella l'esercizio",
                       "Esci dal programma"):
            r.check(f"a button named {button}", f'control button "{button}"' in tree)

        key(main, "alt+a")
        first = 'focus edit "sai dirmi il risultato della seguente addizione? inserire il primo addendo:"'
        focus = uia_until(first, "focus", EXERCISE_WINDOW)
        r.check("Alt+A: the first number box has the focus, named with the question", first in focus)

        type_keys(main, "12")
        key(main, "alt+o")
        type_keys(main, "30")
        key(main, "alt+o")
        type_keys(main, "42")
        key(main, "alt+v")
        verdict = wait_window(VERDICT_TITLE, 60)
        r.check("42 to 12 + 30 opens Risultato", verdict)
        words = uia_until('control text "BRAVISSIMO"', "tree", VERDICT_WINDOW)
        for text in ("BRAVISSIMO", "42", "è il risultato giusto !"):
            r.check(f"the verdict window reads {text}", f'control text "{text}"' in words)


if __name__ == "__main__":
    report.main(test)
