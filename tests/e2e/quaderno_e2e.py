#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The quaderno on the real binary, as a teacher opens it from a link and a
child works it: contarello --quaderno 47+38, its squares found by their
accessible names, 75 written (the carry forgotten), the marked column's
sentence read and the error sound heard, the tens mended, the success sound
heard; a malformed exercise gets one line and the empty quaderno.

Usage: quaderno_e2e.py CONTARELLO_BINARY ARTIFACTS_DIR"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.dont_write_bytecode = True
from harness import desktop, program, report, sound  # noqa: E402
from harness.program import NOTEBOOK_TITLE, NOTEBOOK_WINDOW  # noqa: E402
from harness.report import near, until  # noqa: E402
from harness.session import Session  # noqa: E402

APP, ARTIFACTS = sys.argv[1], sys.argv[2]
TITLE = NOTEBOOK_WINDOW
RIGHT, WRONG = 1.06, 0.44  # seconds of sound in the success jingle and in the error sound


def test(r):
    os.makedirs(ARTIFACTS, exist_ok=True)
    report.needs("sox:sox", "soxi:sox", "import:imagemagick")
    with Session() as s:
        s.start_servers()
        s.start_accessibility()
        app = program.Program(s, APP, "--quaderno", "47+38")
        main = desktop.wait_window(NOTEBOOK_TITLE, 60, app.process)
        if not r.check("contarello --quaderno 47+38 opens the quaderno", main):
            print(app.output())
            raise SystemExit(1)
        access = app.accessibility

        def square(name):
            found = access.find(TITLE, name)
            if found is None:
                raise LookupError(f"no square named {name!r} on show over AT-SPI")
            return found

        def shown(text):
            return access.find(TITLE, text, seconds=20) is not None

        r.check("the numbers are laid out in their squares",
                [square(f"{row}, {place}").queryText().getText(0, -1)
                 for row in ("primo numero", "secondo numero") for place in ("decine", "unità")] == list("4738"))
        sound.sound_ready()
        desktop.focus(main)
        desktop.click_at(*access.centre(square("risultato, unità")))
        desktop.type_keys(main, "57")
        recording = sound.Recording(s, "wrong")
        desktop.key(main, "Return")
        r.check("75 is wrong: ATTENZIONE", shown("ATTENZIONE"))
        r.check("the sentence names the tens and the carry",
                shown("Guarda le decine: forse hai dimenticato il riporto?"))
        r.check("the marked column's square carries the verdict and the sentence, for a screen reader",
                until(lambda: square("risultato, decine").description.startswith("ATTENZIONE, non è corretto! Guarda"),
                      20))
        sound.sound_done()
        recording.stop(0.3)
        wrong = app.system.seconds_heard(recording.file)
        r.check(f"the error sound is heard ({wrong:.3f} s)", near(wrong, WRONG, 0.1))
        desktop.shot(os.path.join(ARTIFACTS, "quaderno-wrong.png"), main)

        desktop.click_at(*access.centre(square("risultato, decine")))
        desktop.type_keys(main, "8")
        recording = sound.Recording(s, "right")
        desktop.key(main, "Return")
        r.check("85 is right: BRAVISSIMO", shown("BRAVISSIMO"))
        sound.sound_done()
        recording.stop(0.3)
        right = app.system.seconds_heard(recording.file)
        r.check(f"the success sound is heard ({right:.3f} s)", near(right, RIGHT, 0.12))
        app.process.terminate()
        app.process.wait()

        # A malformed exercise: one line in Italian, and the quaderno all the same.
        bad = program.Program(s, APP, "--quaderno", "45-72", log="bad.log")
        r.check("--quaderno 45-72 still opens the quaderno", desktop.wait_window(NOTEBOOK_TITLE, 60, bad.process))
        r.check("and says why in one line",
                until(lambda: "contarello: in una sottrazione del quaderno il primo numero non pu\u00f2 essere pi\u00f9 "
                              "piccolo del secondo\n" in bad.output(), 20))
        bad.process.terminate()
        bad.process.wait()


report.main(test)
