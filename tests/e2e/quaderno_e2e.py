#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The quaderno on the real binary, as a teacher opens it from a link and a
child works it by keys: contarello --quaderno 47+38, 75 written from the
units (the carry forgotten), the error sound heard, then 8 in the marked
column, which has the focus, and the success sound. Where the session
serves AT-SPI, the squares and the sentence are read as a screen reader
reads them; natively, a malformed exercise gets one line and the quaderno.
With --lim the window fills the screen (1920x1080 unless a size is given);
with a window manager's name (openbox, xfwm4) the program runs under it.

Usage: quaderno_e2e.py CONTARELLO_BINARY ARTIFACTS_DIR [--lim] [WIDTHxHEIGHT] [openbox|xfwm4]"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.dont_write_bytecode = True
from harness import desktop, program, report, sound, system  # noqa: E402
from harness.program import NOTEBOOK_TITLE, NOTEBOOK_WINDOW  # noqa: E402
from harness.report import near, until  # noqa: E402
from harness.session import Session  # noqa: E402

APP, ARTIFACTS = sys.argv[1], sys.argv[2]
OPTIONS = [a for a in sys.argv[3:] if a.startswith("--")]
LIM = "--lim" in OPTIONS
SIZE = next((a for a in sys.argv[3:] if "x" in a and a[0].isdigit()), "1920x1080" if LIM else "1024x768")
WM = next((a for a in sys.argv[3:] if a in ("openbox", "xfwm4")), None)
WIDTH, HEIGHT = (int(v) for v in SIZE.split("x"))
RIGHT, WRONG = 1.06, 0.44  # seconds of sound in the success jingle and in the error sound


def test(r):
    os.makedirs(ARTIFACTS, exist_ok=True)
    report.needs("sox:sox", "soxi:sox", "import:imagemagick")
    kind = system.for_program(APP)
    shots = "-".join(["quaderno"] + (["lim", SIZE] if LIM else []) + ([WM] if WM else [])
                     + ["native" if kind.has_console else "wine"])
    with Session() as s:
        s.start_servers(SIZE + "x24")
        if WM and kind.has_console:  # (under Wine the harness starts openbox itself)
            s.start_wm(WM)
        if kind.serves_accessibility:
            s.start_accessibility()
        app = program.Program(s, APP, *OPTIONS, "--quaderno", "47+38")
        main = desktop.wait_window(NOTEBOOK_TITLE, 120, app.process)
        if not r.check("contarello --quaderno 47+38 opens the quaderno", main):
            print(app.output())
            raise SystemExit(1)
        access = app.accessibility
        if LIM:
            _, _, width, height = desktop.geometry(main)
            r.check(f"with --lim it fills the screen ({width} x {height} of {WIDTH} x {HEIGHT})",
                    width >= 0.8 * WIDTH or height >= 0.8 * HEIGHT)

        def square(name):
            found = access.find(NOTEBOOK_WINDOW, name)
            if found is None:
                raise LookupError(f"no square named {name!r} on show over AT-SPI")
            return found

        def shown(text):
            return access.find(NOTEBOOK_WINDOW, text, seconds=20) is not None

        if access:
            r.check("the numbers are laid out in their squares",
                    [square(f"{row}, {place}").queryText().getText(0, -1)
                     for row in ("primo numero", "secondo numero") for place in ("decine", "unità")] == list("4738"))
        sound.sound_ready()
        desktop.focus(main)
        # The units have the focus: the digits go in from the right.
        desktop.type_keys(main, "57")
        recording = sound.Recording(s, "wrong")
        desktop.key(main, "Return")
        if access:
            r.check("75 is wrong: ATTENZIONE", shown("ATTENZIONE"))
            r.check("the sentence names the tens and the carry",
                    shown("Guarda le decine: forse hai dimenticato il riporto?"))
            r.check("the marked column's square carries the verdict and the sentence, for a screen reader",
                    until(lambda: square("risultato, decine").description.startswith(
                        "ATTENZIONE, non \u00e8 corretto! Guarda"), 20))
        sound.sound_done()
        recording.stop(0.3)
        wrong = app.system.seconds_heard(recording.file)
        r.check(f"75 gets the error sound ({wrong:.3f} s)", near(wrong, WRONG, 0.1))
        desktop.shot(os.path.join(ARTIFACTS, shots + "-wrong.png"), main)

        # The marked column has the focus: 8 there mends it.
        desktop.type_keys(main, "8")
        recording = sound.Recording(s, "right")
        desktop.key(main, "Return")
        if access:
            r.check("85 is right: BRAVISSIMO", shown("BRAVISSIMO"))
        sound.sound_done()
        recording.stop(0.3)
        right = app.system.seconds_heard(recording.file)
        r.check(f"8 in the marked tens makes it right: the success sound ({right:.3f} s)", near(right, RIGHT, 0.12))
        app.process.terminate()
        app.process.wait()

        if kind.has_console and not LIM:
            # A malformed exercise: one line in Italian, and the quaderno all the same.
            bad = program.Program(s, APP, "--quaderno", "45-72", log="bad.log")
            r.check("--quaderno 45-72 still opens the quaderno", desktop.wait_window(NOTEBOOK_TITLE, 60, bad.process))
            r.check("and says why in one line",
                    until(lambda: "contarello: in una sottrazione del quaderno il primo numero non pu\u00f2 essere "
                                  "pi\u00f9 piccolo del secondo\n" in bad.output(), 20))
            bad.process.terminate()
            bad.process.wait()


report.main(test)
