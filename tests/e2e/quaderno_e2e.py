#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The quaderno on the real binary, as a teacher opens it from a link and a
child works it by keys: contarello --quaderno 47+38, 75 written from the
units (the carry forgotten), the error sound heard, then 8 in the marked
column, which has the focus, and the success sound; the same for 23x45
(a partial product not shifted), 412:4 (the 0 of the quotient left out),
decimals (12,5+3,75 and 17:4 --decimali 2 with the comma forgotten, 7,5:2,5
with only the divisor made whole) and 850+107+46 --incolonna (a number
lined up from the left). Where the session
serves AT-SPI, the squares and the sentence are read as a screen reader
reads them; natively, a malformed exercise gets one line and the quaderno,
and a link that cannot be worked (7:0, 17:4 --decimali 5) says why in the
window too, where a letter typed changes no square.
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
# Links that cannot be worked: the link, its options, the line on the
# terminal, the sentence in the window.
BAD_LINKS = [
    ("7:0", [], "non si pu\u00f2 dividere per 0",
     "Il link chiede \u00ab7:0\u00bb, ma non si pu\u00f2 dividere per 0. Ecco un altro esercizio."),
    ("17:4", ["--decimali", "5"], "le cifre dopo la virgola del quoziente sono 0, 1, 2 o 3, non \u00ab5\u00bb",
     "Il link chiede \u00ab17:4\u00bb, ma le cifre dopo la virgola del quoziente sono 0, 1, 2 o 3, non "
     "\u00ab5\u00bb. Ecco un altro esercizio."),
]
MADE_WHOLE = "Prima togli la virgola dal divisore: scrivi il dividendo e il divisore moltiplicati per 10, poi dividi."


# Each exercise as a teacher's link opens it (its options after it): the
# child's wrong work by keys (xdotool key names), the square it marks and
# the sentence said; the keys that mend it from the marked square; what is
# said beside BRAVISSIMO, and what is shown from the start.
CASES = [
    ("47+38", [], list("57"), "risultato, decine", "Guarda le decine: forse hai dimenticato il riporto?",
     list("8")),
    # The partial products done in the head, the second not shifted; mended
    # in the result alone, still done in the head: right.
    ("23x45", [], ["Tab", "Tab", *"702"], "risultato, unit\u00e0",
     "Guarda le unit\u00e0 del risultato: forse non hai spostato un prodotto parziale? Ogni prodotto parziale "
     "comincia una colonna pi\u00f9 a sinistra.", list("5301")),
    # Three numbers, the carry of 2 carried as 1; mended from the tens.
    ("58+67+79", [], list("491"), "risultato, decine",
     "Guarda le decine: forse hai riportato 1 anche se la colonna faceva di pi\u00f9? Il riporto sono le decine "
     "della colonna.", list("02")),
    # The 0 of the quotient left out; mended, the rest written a step at a time.
    ("412:4", [], list("1013"), "quoziente, seconda cifra",
     "Guarda la seconda cifra del quoziente: forse il divisore non ci stava e nel quoziente non hai scritto niente? "
     "Anche allora si scrive una cifra.", list("01230"), "ed il resto \u00e8: 0"),
    # Decimals: 16,25 written without its comma, which goes in from the
    # units, where the cursor is sent.
    ("12,5+3,75", [], list("5261"), "risultato, unit\u00e0", "Guarda il risultato: forse hai dimenticato la virgola?",
     ["comma"]),
    # 4,25 a step at a time, a 0 added to each remainder; the comma forgotten.
    ("17:4", ["--decimali", "2"], list("41022050"), "quoziente, seconda cifra",
     "Guarda il quoziente: forse hai dimenticato la virgola?", ["comma"]),
    # The divisor made whole, 25, the dividend left 7,5; its comma taken out.
    ("7,5:2,5", [], ["5", "comma", *"752", *"30"], "dividendo, decine",
     "Guarda il dividendo: forse hai tolto la virgola solo al divisore? Il dividendo si moltiplica per lo stesso "
     "numero.", ["comma"], None, MADE_WHOLE),
    # Incolonna tu: 46 written from the left, under the hundreds; moved to
    # the tens and the units, then the sum.
    ("850+107+46", ["--incolonna"], list("85010746"), "terzo numero, centinaia",
     "Guarda il terzo numero: forse hai messo il numero in colonna partendo da sinistra? Le unit\u00e0 vanno "
     "sotto le unit\u00e0.", ["BackSpace", "Right", *"463001"]),
]


def work(r, s, kind, shots, exercise, options, wrong_keys, marked, sentence, mend_keys, right_said=None,
         note=None):
    link = " ".join([exercise, *options])
    app = program.Program(s, APP, *OPTIONS, "--quaderno", exercise, *options, log=f"quaderno-{exercise}.log")
    main = desktop.wait_window(NOTEBOOK_TITLE, 120, app.process)
    if not r.check(f"contarello --quaderno {link} opens the quaderno", main):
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

    if access and exercise == "47+38":
        r.check("the numbers are laid out in their squares",
                [square(f"{row}, {place}").queryText().getText(0, -1)
                 for row in ("primo numero", "secondo numero") for place in ("decine", "unit\u00e0")] == list("4738"))
    if access and note:
        r.check(f"{exercise}: the note above the sheet says {note!r}", shown(note))
    if access:
        lined_up = access.find(NOTEBOOK_WINDOW, "Incolonna tu")
        r.check(f"{link}: Incolonna tu is " + ("on" if "--incolonna" in options else "off"),
                lined_up is not None and access.checked(lined_up) == ("--incolonna" in options))
    sound.sound_ready()
    desktop.focus(main)
    # The first square to write has the focus: the digits go in as on paper.
    desktop.key(main, *wrong_keys)
    recording = sound.Recording(s, "wrong")
    desktop.key(main, "Return")
    if access:
        r.check(f"{exercise}: the wrong work gets ATTENZIONE", shown("ATTENZIONE"))
        r.check(f"{exercise}: the sentence says where to look and what probably happened", shown(sentence))
        r.check(f"{exercise}: the marked square carries the verdict and the sentence, for a screen reader",
                until(lambda: square(marked).description.startswith("ATTENZIONE, non \u00e8 corretto! Guarda"), 20))
    sound.sound_done()
    recording.stop(0.3)
    wrong = app.system.seconds_heard(recording.file)
    r.check(f"{exercise}: the wrong work gets the error sound ({wrong:.3f} s)", near(wrong, WRONG, 0.1))
    desktop.shot(os.path.join(ARTIFACTS, f"{shots}-{exercise.replace(':', '-')}-wrong.png"), main)

    # The marked square has the focus: the child mends the work from there.
    desktop.key(main, *mend_keys)
    recording = sound.Recording(s, "right")
    desktop.key(main, "Return")
    if access:
        r.check(f"{exercise}: mended, BRAVISSIMO", shown("BRAVISSIMO"))
        if right_said:
            r.check(f"{exercise}: the remainder said, as the classic verdict says it", shown(right_said))
    sound.sound_done()
    recording.stop(0.3)
    right = app.system.seconds_heard(recording.file)
    r.check(f"{exercise}: mended, the success sound ({right:.3f} s)", near(right, RIGHT, 0.12))
    # Gone before the next exercise looks for its window. Under Wine the
    # window outlives the process that started it: closed there as a child
    # closes it, by the window manager the harness always starts there.
    if kind.has_console:
        app.process.terminate()
    else:
        desktop.key(main, "alt+F4")
    r.check(f"{exercise}: the quaderno closes", desktop.wait_gone(NOTEBOOK_TITLE, 60))
    app.process.wait(60)


def bad_link(r, s, shots, exercise, options, line, said):
    """A link that cannot be worked (7:0) from a teacher: the line on the
    terminal stays, the window says it beside the exercise it opens
    instead; there a letter typed by keys changes no square."""
    link = " ".join([exercise, *options])
    app = program.Program(s, APP, "--quaderno", exercise, *options, log=f"bad-link-{exercise}.log")
    main = desktop.wait_window(NOTEBOOK_TITLE, 60, app.process)
    r.check(f"--quaderno {link} still opens the quaderno", main)
    r.check("and says why in one line", until(lambda: f"contarello: {line}\n" in app.output(), 20))
    access = app.accessibility
    if main and access:
        r.check("the window says why, for the teacher and a screen reader",
                access.find(NOTEBOOK_WINDOW, said) is not None)
        desktop.shot(os.path.join(ARTIFACTS, f"{shots}-bad-link-{exercise.replace(':', '-')}.png"), main)
        units = access.find(NOTEBOOK_WINDOW, "risultato, unit\u00e0")
        tens = access.find(NOTEBOOK_WINDOW, "risultato, decine")
        desktop.focus(main)
        # The letter, then a move: once the move has landed, so has the letter.
        desktop.key(main, "a", "Left")
        r.check("the arrow key moves on to the tens", until(lambda: access.focused(tens), 20))
        text = units.queryText().getText(0, -1)
        r.check(f"a letter typed changes no square ({text!r} in the units)", text == "")
    app.process.terminate()
    app.process.wait()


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
        for case in CASES:
            work(r, s, kind, shots, *case)

        if kind.has_console and not LIM:
            # A malformed exercise: one line in Italian, and the quaderno all the same.
            bad = program.Program(s, APP, "--quaderno", "45-72", log="bad.log")
            r.check("--quaderno 45-72 still opens the quaderno", desktop.wait_window(NOTEBOOK_TITLE, 60, bad.process))
            r.check("and says why in one line",
                    until(lambda: "contarello: in una sottrazione del quaderno il primo numero non pu\u00f2 essere "
                                  "pi\u00f9 piccolo del secondo\n" in bad.output(), 20))
            bad.process.terminate()
            bad.process.wait()
            for bad_case in BAD_LINKS:
                bad_link(r, s, shots, *bad_case)


report.main(test)
