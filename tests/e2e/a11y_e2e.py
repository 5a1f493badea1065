#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a screen reader meets it: its own Xvfb with openbox, a
private session bus, the AT-SPI bus launcher and registry, and a pyatspi
client that reads the tree and listens for events while keys are typed: four
exercises done by keys alone on an Italian keyboard. With --lim, the same
with the keypad on show: its keys are read by their names and never take the
keyboard focus, which moves as without them.

Usage: a11y_e2e.py CONTARELLO_BINARY [--lim] (Debian's own Python, where
python3-pyatspi lives)"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.dont_write_bytecode = True
from harness import report  # noqa: E402
from harness.atspi import Accessibility  # noqa: E402
from harness.program import EXERCISE_TITLE, EXERCISE_WINDOW, VERDICT_WINDOW  # noqa: E402
from harness.session import Session  # noqa: E402

APP = sys.argv[1]
OPTIONS = sys.argv[2:]
KEYPAD = ["7", "8", "9", "4", "5", "6", "1", "2", "3", "meno", "0", "togli l'ultima cifra"]
QUESTION = "sai dirmi il risultato della seguente addizione?"
events = []
r = None  # the report, and pyatspi, GLib and the harness's client once the bus is there
pyatspi = GLib = access = None
EXERCISE = EXERCISE_WINDOW


def check(what, ok, detail=""):
    return r.check(what + (": " + str(detail) if not ok and detail != "" else ""), ok)


# A condition is waited for up to this long: on a busy machine the program,
# the bus and the registry can each take many times as long as on an idle one.
PATIENCE = 30


def pump(seconds=0.0, until=None):
    """Runs the event loop for up to seconds, or until until() holds."""
    end = time.monotonic() + seconds
    ctx = GLib.MainContext.default()
    while True:
        while ctx.iteration(False):
            pass
        if until and until():
            return True
        if time.monotonic() >= end:
            return bool(until and until())
        time.sleep(0.01)


def record(event):
    try:
        source = event.source
        events.append({
            "type": event.type,
            "role": source.getRoleName() if source else "",
            "name": source.name if source else "",
            "description": source.description if source else "",
            "detail1": event.detail1,
            "data": event.any_data,
            "source": source,
        })
    except Exception as error:  # an object gone while the event travelled
        events.append({"type": event.type, "error": str(error)})


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def type_text(text):
    keys(*text)


def focused():
    for e in reversed(events):
        if e["type"] == "object:state-changed:focused" and e["detail1"] == 1:
            return e
    return None


def wait_focus(name_prefix, seconds=PATIENCE):
    pump(seconds, lambda: focused() is not None and focused()["name"].startswith(name_prefix))
    return focused()


def text_of(obj):
    try:
        return obj.queryText().getText(0, -1)
    except NotImplementedError:
        return "(no Text interface)"


def text_events(since):
    return [(e["type"].rsplit(":", 1)[1], e["data"]) for e in events[since:]
            if e["type"].startswith("object:text-changed")]


def activations(since):
    return [e for e in events[since:] if e["type"] == "window:activate"]


def answer_and_hear(answer, button_caption, spoken, what):
    """Types answer, presses Alt+V; the verdict window must be activated with
    spoken as its description and its button focused, named for what it closes."""
    since = len(events)
    type_text(answer)
    keys("alt+v")
    wait_focus(button_caption)

    def activated():
        return any(a["name"] == VERDICT_WINDOW and a["role"] == "frame" and a["description"] == spoken
                   for a in activations(since))
    pump(PATIENCE, activated)
    acts = activations(since)
    check(what + ": Risultato is activated, described with the verdict", activated(),
          [(a["name"], a["role"], a["description"]) for a in acts])
    button = focused()
    check(what + ": its button has the focus, named for what it closes",
          button is not None and button["name"] == button_caption + ", torna all'esercizio",
          button and button["name"])


def activate_exercise():
    """Activates the exercise window through the window manager, as Alt+Tab
    would, leaving the verdict window as it is (waits for it to appear), until
    the program itself calls the window active."""
    subprocess.run(["xdotool", "search", "--sync", "--name", EXERCISE_TITLE, "windowactivate", "--sync"],
                   check=True, stdout=subprocess.DEVNULL)

    def active():
        window = access.window(EXERCISE, 0)
        return window is not None and window.getState().contains(pyatspi.STATE_ACTIVE)

    pump(PATIENCE, active)


def sentinel(obj, before, digit):
    """Types a digit after keys that should change nothing, waits until the box
    shows it (so that every key before it has been handled), and erases it;
    true if the box read before, then the digit."""
    keys(digit)
    shown = pump(PATIENCE, lambda: text_of(obj) == before + digit)
    keys("BackSpace")
    pump(PATIENCE, lambda: text_of(obj) == before)
    return shown


def exercises(session):
    if not check("the program is on the AT-SPI bus as 'contarello'", access.app(2 * PATIENCE) is not None):
        return
    activate_exercise()

    # --- the tree ------------------------------------------------------------
    main = access.window(EXERCISE, 0)
    check("the exercise window is a frame", main is not None and main.getRoleName() == "frame",
          main and main.getRoleName())
    check("the exercise window has no description to repeat at each activation",
          main is not None and not main.description, main and main.description)
    everything = list(Accessibility.descendants(main)) if main else []
    esci = [o for o in everything if o.name == "Esci dal programma"]
    description = esci[0].description if esci else ""
    check("ESCI's description names every Alt shortcut",
          all(k in description for k in ("Alt+A", "Alt+S", "Alt+M", "Alt+D", "Alt+O", "Alt+V")), description)
    unnamed = [o.getRoleName() for o in everything
               if o.getRoleName() in ("frame", "panel", "filler") and not o.name]
    check("no unnamed frame, panel or filler", not unnamed, unnamed)
    underscores = [o.name for o in everything if o.name and set(o.name) == {"_"}]
    check("the column rule is not read as underscores", not underscores, underscores)
    check("the column rule is a separator", any(o.getRoleName() == "separator" for o in everything))
    # (by the role itself: at-spi2-core 2.56 names it "button", 2.46 "push button")
    keys_on_show = [o for o in everything if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name in KEYPAD
                    and o.getState().contains(pyatspi.STATE_SHOWING)]
    if "--lim" in OPTIONS:
        check("the keypad's keys are push buttons read by their names",
              [o.name for o in keys_on_show] == KEYPAD, [o.name for o in keys_on_show])
        check("no keypad key can take the keyboard focus",
              not any(o.getState().contains(pyatspi.STATE_FOCUSABLE) for o in keys_on_show))
    else:
        check("no keypad without --lim", not keys_on_show, [o.name for o in keys_on_show])

    # --- an addition, typed and erased -----------------------------------
    keys("alt+a")
    box = wait_focus(QUESTION)
    check("Alt+A: the first box has the focus, named with the question", box is not None and
          box["role"] == "text", box and box["name"])
    if box is None:
        return
    first = box["source"]
    check("the first box reads its number: 0", text_of(first) == "0", text_of(first))
    # Tab's round from the first box: "Cancella", "ESCI", the first box again.
    round_ = []
    for _ in range(3):
        before = focused()
        keys("Tab")
        pump(PATIENCE, lambda: focused() is not before)
        round_.append(focused()["name"] if focused() else None)
    check("Tab goes round Cancella, ESCI and the first box, and nothing else",
          round_ == ["Cancella l'esercizio", "Esci dal programma", box["name"]], round_)
    since = len(events)
    type_text("12")
    pump(PATIENCE, lambda: text_of(first) == "12")
    check("typed 12: the box reads 12", text_of(first) == "12", text_of(first))
    keys("BackSpace")
    pump(PATIENCE, lambda: text_of(first) == "1")
    check("after Backspace: the box reads 1", text_of(first) == "1", text_of(first))
    type_text("2")
    # And a digit more, whose events must come right after: any event that
    # should not be there would come before them.
    type_text("5")
    want = [("delete", "0"), ("insert", "1"), ("insert", "2"), ("delete", "2"), ("insert", "2"), ("insert", "5")]
    pump(PATIENCE, lambda: len(text_events(since)) >= len(want))
    got = text_events(since)
    keys("BackSpace")
    pump(PATIENCE, lambda: text_of(first) == "12")
    check("each change of the display, and only those, sent as text-changed", got == want, got)
    keys("alt+o")
    box = wait_focus("12 ")
    check("Alt+O: the second box is named with the first number and the sign",
          box is not None and box["name"] == "12 pi\u00f9, inserire il secondo addendo", box and box["name"])
    type_text("30")
    keys("alt+o")
    box = wait_focus("12 pi\u00f9 30")
    check("the answer box is named with the whole sum",
          box is not None and box["name"] == "12 pi\u00f9 30 uguale, Qual' \u00e8 il risultato ?",
          box and box["name"])
    answer = box["source"] if box else None

    # --- wrong, then RIPROVA by Enter, then right ------------------------
    answer_and_hear("41", "RIPROVA", "ATTENZIONE, 41 non \u00e8 corretto!", "41, wrong")
    keys("Return")
    box = wait_focus("12 pi\u00f9 30")
    check("Enter on RIPROVA: back in the answer box", box is not None and box["role"] == "text",
          box and box["name"])
    if answer is not None:
        check("the answer box reads 0 again", text_of(answer) == "0", text_of(answer))
    verdict = access.window(VERDICT_WINDOW, 0)
    check("Risultato is no longer showing", verdict is None or
          not verdict.getState().contains(pyatspi.STATE_SHOWING))
    # "ESCI" must not sound like leaving the program.
    answer_and_hear("42", "ESCI", "BRAVISSIMO, 42 \u00e8 il risultato giusto !", "42, right")

    # --- a division, with the verdict window left open ----------------------
    activate_exercise()
    keys("alt+d")
    wait_focus("sai dirmi il risultato della seguente divisione?")
    type_text("17")
    keys("alt+o")
    wait_focus("17 diviso")
    type_text("5")
    keys("alt+o")
    wait_focus("17 diviso 5 uguale")
    answer_and_hear("3", "ESCI", "BRAVISSIMO, 3 \u00e8 il risultato giusto ! ed il resto \u00e8 2",
                    "a fresh verdict in the open window, with the remainder")
    verdict = access.window(VERDICT_WINDOW, 0)
    shown = [o.name for o in Accessibility.descendants(verdict) if o.getRoleName() == "label"
             and o.getState().contains(pyatspi.STATE_SHOWING)] if verdict else []
    check("Risultato shows the verdict and the remainder line",
          shown == ["BRAVISSIMO", "3", "\u00e8 il risultato giusto !", "ed il resto \u00e8: 2"], shown)

    # --- an Italian keyboard: AltGr types characters, Alt types nothing ------
    activate_exercise()
    keys("alt+s")
    box = wait_focus("sai dirmi il risultato della seguente sottrazione?")
    if box is not None:
        keys("7", "ISO_Level3_Shift+ograve", "ISO_Level3_Shift+agrave", "ISO_Level3_Shift+egrave",
             "ISO_Level3_Shift+plus", "ISO_Level3_Shift+e")
        pump(PATIENCE, lambda: text_of(box["source"]) == "7@#[]\u20ac")
        check("AltGr+\u00f2, \u00e0, \u00e8, +, e type @ # [ ] \u20ac", text_of(box["source"]) == "7@#[]\u20ac",
              text_of(box["source"]))
        keys("alt+b", "alt+1")
        check("Alt+B and Alt+1 type nothing", sentinel(box["source"], "7@#[]\u20ac", "9"), text_of(box["source"]))
        # A dead key then a letter (US international layout) reach the box as
        # one character, through the input method.
        subprocess.run(["setxkbmap", "-layout", "us", "-variant", "intl"], check=True)
        keys("dead_grave", "e", "dead_acute", "e")
        pump(PATIENCE, lambda: text_of(box["source"]) == "7@#[]\u20ac\u00e8\u00e9")
        check("dead grave + e, dead acute + e type \u00e8 \u00e9",
              text_of(box["source"]) == "7@#[]\u20ac\u00e8\u00e9", text_of(box["source"]))


def test(report_):
    global r, pyatspi, GLib, access
    r = report_
    report.needs("openbox:openbox", "setxkbmap:x11-xkb-utils", "dbus-send:dbus")
    if subprocess.run([sys.executable, "-c", "import pyatspi"], capture_output=True).returncode != 0:
        report.skip_missing("pyatspi (python3-pyatspi)")
    with Session() as s:
        s.start_servers()
        s.start_accessibility()
        s.start_wm("openbox", "a11y.log")
        # A child's keyboard in Italy: AltGr types @ # [ ] and the euro sign.
        # setxkbmap answers 0 even when the layout does not hold, so the test
        # asks the server.
        subprocess.run(["setxkbmap", "-layout", "it"])
        query = subprocess.run(["setxkbmap", "-query"], capture_output=True, text=True).stdout
        layout = next((line.split()[1] for line in query.splitlines() if line.startswith("layout:")), "")
        if not check(f"the keyboard layout is Italian ('{layout}'): the AltGr checks test the right keyboard",
                     layout == "it"):
            return
        # On the bus the session made: imported only now.
        import pyatspi as atspi
        from gi.repository import GLib as glib
        pyatspi, GLib, access = atspi, glib, Accessibility()
        for kind in ("object:text-changed:insert", "object:text-changed:delete", "window:activate",
                     "object:state-changed:focused"):
            pyatspi.Registry.registerEventListener(record, kind)
        program = s.spawn([APP, *OPTIONS], log="app.log")
        failures = r.failures
        exercises(s)
        program.terminate()
        program.wait()
        if r.failures > failures:
            print("--- program log")
            print(open(s.path("app.log"), errors="replace").read())


if __name__ == "__main__":
    report.main(test)
