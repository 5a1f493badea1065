#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page, as a browser gets it from a school's server: the site folder
served on a port of the test's own, opened in Debian's headless Chromium with
a fresh profile and driven over the DevTools protocol. At the given window
size it checks that the exercise window fills the page and the verdict opens
centred over it as a window; whole exercises by clicks and keys (or, with
"touch", by taps on the keypad alone), right, wrong and a division with its
remainder, each verdict's words read from Chromium's accessibility tree and
each sound started through Web Audio (the page's AudioBufferSourceNode is
watched); a message box; the accessibility tree's buttons and number boxes;
and, with the server stopped, the page opening again from its offline copy.

Usage: web_e2e.py SITE_FOLDER WIDTHxHEIGHT mouse|touch [ARTIFACTS_FOLDER]"""

import os
import re
import shutil
import struct
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import chromium  # noqa: E402
from harness import report  # noqa: E402
from harness.program import BOX_TITLE, VERDICT_TITLE  # noqa: E402
from harness.report import until  # noqa: E402
from page import (CLASSIC_HEIGHT, CLASSIC_WIDTH, KEYPAD_BELOW_HEIGHT, KEYPAD_WIDTH, SHADOW,  # noqa: E402
                  WATCH_SOUND, Page, load, verdict_form)

SITE, SIZE, INPUT = sys.argv[1], sys.argv[2], sys.argv[3]
ARTIFACTS = sys.argv[4] if len(sys.argv) > 4 else None
WIDTH, HEIGHT = (int(v) for v in SIZE.split("x"))
TOUCH = INPUT == "touch"
# What the quaderno says of a teacher's link that cannot be worked.
BAD_LINK = "Il link chiede «7:0», ma non si può dividere per 0. Ecco un altro esercizio."
REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def wav_seconds(path):
    data = open(path, "rb").read()
    rate = struct.unpack_from("<I", data, 28)[0]  # bytes per second
    at = 12
    while at < len(data):
        chunk, size = data[at:at + 4], struct.unpack_from("<I", data, at + 4)[0]
        if chunk == b"data":
            return size / rate
        at += 8 + size + (size & 1)
    raise ValueError(path)


RIGHT = wav_seconds(os.path.join(REPO, "resources", "sound1.wav"))
WRONG = wav_seconds(os.path.join(REPO, "resources", "sound2.wav"))


def exercise(page, r, operation, first, second, answer, expect):
    """One exercise from the operation button to the verdict, then closed."""
    b = page.b
    heard = len(b.evaluate("window.contarelloHeard"))
    page.press(operation)
    for number, ok in ((first, "firstOkButton"), (second, "secondOkButton"), (answer, "vaiButton")):
        page.type(number)
        page.press(ok)
    shown = page.wait_windows(2, 30)
    r.check(f"{operation} {first} {second} = {answer}: the verdict window opens", shown)
    if not shown:
        return
    # (placed again once its frame is known, as on the desktop)
    verdict = until(lambda: [w for w in page.windows() if check_centred(page, w)], 10)
    verdict = verdict[0] if verdict else min(page.windows(), key=lambda w: w["client"][2])
    r.check(f"  as a window ({verdict['title']}), centred over the exercise window: {verdict['frame']}",
            check_centred(page, verdict))
    words = until(lambda: all(w in page.texts() for w in expect) and page.texts(), 30) or page.texts()
    r.check(f"  its words are read: {', '.join(expect)}", all(w in words for w in expect))
    shoot(b, f"verdict-{operation}")
    seconds = RIGHT if "BRAVISSIMO" in expect else WRONG
    sounds = until(lambda: b.evaluate("window.contarelloHeard")[heard:], 30)
    r.check(f"  its sound started ({seconds:.2f} s long): {sounds}",
            sounds and abs(sounds[-1]["seconds"] - seconds) < 0.01 and sounds[-1]["state"] == "running")
    page.press("verdictButton", verdict_form, verdict)
    r.check("  the verdict window closes by its button", page.wait_windows(1, 30))


def main():
    r = report.Report()
    if not chromium.find():
        report.skip_missing("chromium (chromium)")
    if not os.path.exists(os.path.join(SITE, "contarello.wasm")):
        print(f"no site in {SITE}: scripts/web builds it")
        return 1
    work = tempfile.mkdtemp(prefix="web-e2e-")
    server = chromium.Server(SITE)
    with open(os.path.join(work, "chromium.log"), "w") as log:
        b = chromium.Browser(os.path.join(work, "profile"), WIDTH, HEIGHT, log)
    try:
        return run(b, r, server)
    finally:
        server.stop()
        b.close()
        shutil.rmtree(work, ignore_errors=True)


def run(b, r, server):
    b.open_page()
    b.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1,
           mobile=False)
    if TOUCH:
        b.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    b.call("Page.addScriptToEvaluateOnNewDocument", source=WATCH_SOUND)
    page = Page(b, TOUCH)
    if not r.check(f"the page opens at {SIZE} ({INPUT})", load(b, server.url)):
        return finish(r, b)
    check_layout(page, r)
    shoot(b, "exercise")
    exercise(page, r, "additionButton", "25", "17", "42", ["BRAVISSIMO", "42"])
    exercise(page, r, "subtractionButton", "12", "30", "-17", ["ATTENZIONE"])
    exercise(page, r, "divisionButton", "17", "5", "3", ["BRAVISSIMO", "ed il resto è: 2"])
    check_message(page, r)
    check_errors(page, r)
    check_tree(page, r)
    if TOUCH:
        focused = b.evaluate("(() => { const a = (" + SHADOW + ").activeElement;"
                             " return a ? a.tagName + ':' + (a.getAttribute('inputmode') || a.type || '') : ''; })()")
        r.check(f"no text input has the focus, so no on-screen keyboard comes up ({focused or 'none'})",
                not focused)
    heard = b.evaluate("window.contarelloHeard")
    overlapping = [h["cut"] for h in heard if h["cut"] is not None]
    r.note(f"{len(overlapping)} of {len(heard)} sounds started while the one before still sounded")
    r.check("each of those cut the one before off", all(overlapping))
    check_quaderno(page, r, server)
    check_offline(page, r, server)
    check_no_audio(page, r)
    return finish(r, b)


def check_layout(page, r):
    w = page.exercise()
    x, y, cw, ch = w["client"]
    r.note(f"exercise window: {cw:.0f} x {ch:.0f} at {x:.0f},{y:.0f} in {WIDTH} x {HEIGHT}")
    r.check("the exercise window lies inside the page", x >= 0 and y >= 0 and x + cw <= WIDTH and y + ch <= HEIGHT)
    r.check("it takes at least 80% of the page's width or height", cw >= 0.8 * WIDTH or ch >= 0.8 * HEIGHT)
    r.check("it has no frame of its own", w["frame"] == w["client"])
    shapes = ([(KEYPAD_WIDTH, CLASSIC_HEIGHT), (CLASSIC_WIDTH, KEYPAD_BELOW_HEIGHT)] if TOUCH
              else [(CLASSIC_WIDTH, CLASSIC_HEIGHT)])
    shape = min(shapes, key=lambda s: abs(cw / ch - s[0] / s[1]))
    r.check(("the keypad shows" if TOUCH else "no keypad shows") + f" (client {cw:.0f} x {ch:.0f})",
            abs(cw / ch - shape[0] / shape[1]) < 0.02)
    if TOUCH:
        # Beside the sum or under it: whichever holds the window larger.
        best = max(min(WIDTH / w, HEIGHT / h) for w, h in shapes)
        r.check(f"  the keypad {'under' if page.keypad_below() else 'beside'} the sum, as large as the page "
                f"holds it ({cw / shape[0]:.2f} of the best {best:.2f})", cw / shape[0] >= 0.97 * best)


def check_centred(page, window):
    (x, y, w, h), (ex, ey, ew, eh) = window["frame"], page.exercise()["client"]
    return (re.match(VERDICT_TITLE, window["title"]) and w < ew and h < eh
            and abs((2 * x + w) - (2 * ex + ew)) <= 4 and abs((2 * y + h) - (2 * ey + eh)) <= 4)


def check_message(page, r):
    """A lone "-" is no number: its message box, over the windows, closed by its OK."""
    page.press("additionButton")
    page.type("-")
    page.press("firstOkButton")
    r.check("a message box opens for a lone '-'", page.wait_windows(2, 30))
    text = until(lambda: "non è un numero" in page.texts() and page.texts(), 20) or page.texts()
    r.check("  it says '- non è un numero'", "- non è un numero" in text)
    box = min(page.windows(), key=lambda w: w["client"][2])
    ex = page.exercise()
    r.check("  it is a box over the page, not the whole page",
            box["frame"][2] < ex["client"][2] and box["frame"][3] < ex["client"][3])
    r.check(f"  captioned with the program's name, as on the desktop ({box['title']})",
            re.match(BOX_TITLE, box["title"]))
    shoot(page.b, "message")
    page.b.key("\r")  # its OK has the focus
    r.check("  Enter closes it", page.wait_windows(1, 30))
    page.press("cancellaButton")


ERRORS = [
    # (what, the operation, the keys from its first box to VAI, the box's text)
    ("a division by zero", "divisionButton", ["7", "firstOkButton", "0", "secondOkButton", "1"],
     "Division by zero."),
    ("an overflow", "additionButton", ["2147483647", "firstOkButton", "1", "secondOkButton", "0"],
     "Integer overflow."),
    # The first operand changed after its OK: VAI converts it unchecked.
    ("a conversion of an unchecked text", "additionButton",
     ["12", "firstOkButton", "30", "secondOkButton", "42", "\t", "\t", "\t", "b"],
     "'12b' is not a valid integer value."),
]


def check_errors(page, r):
    """Each error a handler lets escape opens the error box over the page, as
    on the desktop; closed by Enter, the program goes on as before."""
    for what, operation, steps, text in ERRORS:
        page.press(operation)
        for step in steps:
            if step.endswith("Button"):
                page.press(step)
            elif step in ("\t", "b"):
                page.b.key(step)
            else:
                page.type(step)
        page.press("vaiButton")
        opened = page.wait_windows(2, 30)
        r.check(f"{what} opens the error box", opened)
        if not opened:
            continue
        said = until(lambda: text in page.texts() and page.texts(), 20) or page.texts()
        r.check(f"  it says {text!r}", text in said)
        box = min(page.windows(), key=lambda w: w["client"][2])
        ex = page.exercise()
        r.check(f"  a box over the page, captioned with the program's name ({box['title']})",
                re.match(BOX_TITLE, box["title"]) and box["frame"][2] < ex["client"][2])
        shoot(page.b, f"error-{operation}")
        page.b.key("\r")  # its OK has the focus
        r.check("  Enter closes it", page.wait_windows(1, 30))
        exercise(page, r, "additionButton", "2", "3", "5", ["BRAVISSIMO", "5"])


def check_tree(page, r):
    page.press("multiplicationButton")
    page.type("12")
    page.press("firstOkButton")
    page.type("3")
    page.press("secondOkButton")
    wanted = ["Addizione", "Sottrazione", "Moltiplicazione", "Divisione", "Cancella l'esercizio",
              "Esci dal programma", "VAI"] + (["7", "meno", "togli l'ultima cifra"] if TOUCH else [])
    names = until(lambda: all(any(n.startswith(w) for n in page.buttons()) for w in wanted) and page.buttons(),
                  20) or page.buttons()
    r.check(f"the buttons are in the accessibility tree by name: {sorted(names)}",
            all(any(n.startswith(w) for n in names) for w in wanted))
    boxes = until(lambda: len([b for b in page.boxes() if b[0] and b[1] in ("12", "3")]) == 2 and page.boxes(),
                  20) or page.boxes()
    r.check(f"the number boxes are read with their names and values: {boxes}",
            any(value == "12" and "moltiplicazione" in name for name, value in boxes) and
            any(value == "3" and "12 per" in name for name, value in boxes))
    gathered = [value for _, _, value in page.tree() if "123" in value]
    r.check(f"no hidden field offers everything typed so far ({gathered})", not gathered)
    page.press("cancellaButton")


def check_quaderno(page, r, server):
    """The page's link opens the quaderno; a teacher's link opens it with its
    exercise laid out, its squares named by row and place for a screen
    reader; a division, decimals, a quotient to decimal places and
    "Incolonna tu" by their addresses, worked by keys; a link that cannot be
    worked, with its sentence."""
    b = page.b
    link = b.evaluate("(() => { const a = document.getElementById('notebook');"
                      " const r = a.getBoundingClientRect();"
                      " return [a.getAttribute('href'), r.width > 0 && r.bottom <= innerHeight,"
                      " document.getElementById('classic').getAttribute('aria-current')]; })()")
    r.check(f"the page links to the quaderno, on show under the program ({link})",
            link == ["?quaderno", True, "page"])
    if not r.check("?quaderno=47+38 opens a page", load(b, server.url + "?quaderno=47+38")):
        return
    r.check("the quaderno opens with 47 + 38", until(lambda: "StaticText:47 + 38" in page.texts(), 30))
    r.check("and its link is the current one",
            b.evaluate("document.getElementById('notebook').getAttribute('aria-current')") == "page")
    squares = [f"{row}, {place}" for row in ("primo numero", "secondo numero", "risultato")
               for place in ("decine", "unità")]
    if not r.check("its squares are there by row and place", until(lambda: all(s in page.texts() for s in squares), 30)):
        print(page.texts())
    # A letter typed in a square changes nothing: VAI then finds nothing
    # written, says where to begin and puts the cursor there.
    for char in "a\r":
        b.key(char)
    r.check("VAI after a letter says where to begin",
            until(lambda: "Scrivi il risultato, cominciando dalle unità." in page.texts(), 30))
    r.check("and the letter is in no square", "risultato, unità=a" not in page.texts())
    # From the units leftwards by keys: 75, the carry forgotten.
    for char in "57\r":
        b.key(char)
    r.check("75 gets the sentence of the forgotten carry",
            until(lambda: "Guarda le decine: forse hai dimenticato il riporto?" in page.texts(), 30))
    shoot(b, "quaderno")
    # A division by its address: the 0 of the quotient left out; three
    # numbers added, their "+" kept by the address; right work done in the
    # head: 23 x 45 with its result alone.
    for link, line, keys, said, what, shot in (
            ("412:4", "412 : 4", "1013\r", "Guarda la seconda cifra del quoziente: forse il divisore non ci stava",
             "412 : 4 = 13 gets the sentence of the 0 left out", "quaderno-division"),
            ("58+67+79", "58 + 67 + 79", "491\r", "Guarda le decine: forse hai riportato 1",
             "58 + 67 + 79 = 194 gets the sentence of the carry of 2 carried as 1", "quaderno-three-numbers"),
            ("23x45", "23 x 45", "\t\t5301\r", "BRAVISSIMO",
             "23 x 45 = 1035 written without its partial products is BRAVISSIMO", "quaderno-in-the-head"),
            # Decimals by the address, its commas kept: 16,25 written without
            # its comma; a product's comma; a quotient to two places.
            ("12,5+3,75", "12,5 + 3,75", "5261\r", "Guarda il risultato: forse hai dimenticato la virgola?",
             "12,5 + 3,75 = 1625 gets the sentence of the comma forgotten", "quaderno-decimals"),
            ("2,5x1,5", "2,5 x 1,5", "\t\t57,3\r", "BRAVISSIMO", "2,5 x 1,5 = 3,75 is BRAVISSIMO",
             "quaderno-decimal-multiplication"),
            ("17:4&decimali=2", "17 : 4", "410,22050\r", "BRAVISSIMO",
             "17 : 4 = 4,25, by decimali=2, is BRAVISSIMO", "quaderno-decimal-quotient"),
            # Incolonna tu by the address: 46 written from the left.
            ("850+107+46&incolonna", "850 + 107 + 46", "85010746\r",
             "Guarda il terzo numero: forse hai messo il numero in colonna partendo da sinistra?",
             "850 + 107 + 46 by incolonna, 46 lined up from the left, gets its sentence", "quaderno-incolonna")):
        if not load(b, server.url + "?quaderno=" + link):
            continue
        r.check(f"?quaderno={link} opens {line}", until(lambda: f"StaticText:{line}" in page.texts(), 30))
        for char in keys:
            b.key(char)
        r.check(what, until(lambda: said in page.texts(), 30))
        shoot(b, shot)
    # A link that cannot be worked says why in the page, beside the exercise
    # the quaderno opens instead.
    if load(b, server.url + "?quaderno=7:0"):
        said = until(lambda: BAD_LINK in page.texts() and page.texts(), 30) or page.texts()
        r.check(f"?quaderno=7:0 says why in the page: {BAD_LINK!r}", BAD_LINK in said)
        shoot(b, "quaderno-bad-link")
    load(b, server.url)


def check_offline(page, r, server):
    b = page.b
    # A page the service worker did not answer (the first, before it was
    # installed) is opened once more, so that it does.
    if not until(lambda: b.evaluate("navigator.serviceWorker.controller !== null"), 5):
        load(b)
    kept = until(lambda: b.evaluate("caches.keys().then(async (k) => k.length ? (await (await caches.open(k[0]))"
                                    ".keys()).length : 0)"), 60)
    r.check(f"the page keeps its {kept} files for offline use", kept and kept >= 8)
    server.stop()
    back = load(b)
    r.check("with the server gone, the page opens again from its offline copy", back)
    if back:
        exercise(page, r, "additionButton", "2", "2", "4", ["BRAVISSIMO"])


def check_no_audio(page, r):
    """A browser without Web Audio: the verdicts still come, silent, and the
    console says why once."""
    b = page.b
    b.call("Page.addScriptToEvaluateOnNewDocument",
           source="delete window.AudioContext; delete window.webkitAudioContext;")
    b.events("Runtime.consoleAPICalled")
    if not r.check("without Web Audio the page opens", load(b)):
        return
    for _ in range(2):
        page.press("additionButton")
        for number, ok in (("1", "firstOkButton"), ("1", "secondOkButton"), ("2", "vaiButton")):
            page.type(number)
            page.press(ok)
        r.check("  a verdict window opens, silent", page.wait_windows(2, 30))
        page.press("verdictButton", verdict_form, min(page.windows(), key=lambda w: w["client"][2]))
        page.wait_windows(1, 30)
    said = [" ".join(str(a.get("value")) for a in e["params"]["args"])
            for e in b.events("Runtime.consoleAPICalled") if e["params"]["type"] == "warning"]
    r.check(f"  the console says once why the sounds are silent: {said}",
            len([w for w in said if "i suoni restano muti" in w]) == 1)


def shoot(b, name):
    if ARTIFACTS:
        os.makedirs(ARTIFACTS, exist_ok=True)
        b.screenshot(os.path.join(ARTIFACTS, f"web-{SIZE}-{INPUT}-{name}.png"))


def finish(r, b):
    errors = [e["params"]["exceptionDetails"].get("text") for e in b.events("Runtime.exceptionThrown")]
    if errors:
        r.note(f"page errors: {errors}")
    return r.summary()


if __name__ == "__main__":
    try:
        sys.exit(main())
    except report.Skip as e:
        print(e)
        sys.exit(77)
