#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real contarello binary from outside, as a person would: its own
Xvfb and sound server (null sink, monitor recorded), mouse clicks at the
controls' places and typed keys through xdotool.

Usage: e2e.py CONTARELLO_BINARY ARTIFACT_DIR"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.dont_write_bytecode = True
from harness import program, report, sound, system  # noqa: E402
from harness.desktop import key, shot, type_keys, wait_gone, wait_window, window  # noqa: E402
from harness.program import BOX_TITLE, EXERCISE_TITLE, VERDICT_TITLE  # noqa: E402
from harness.report import near  # noqa: E402
from harness.session import Session  # noqa: E402

APP, ARTIFACTS = sys.argv[1], sys.argv[2]
RIGHT, WRONG = 1.06, 0.44  # seconds of sound in the success jingle and in the error sound


def console_checks(s, r):
    """From a console: no usable screen is one line of ours and exit code 1,
    never Qt's abort (Qt's own reason, if it gave one, indented under it).
    (Linux only: a Windows program always has its desktop, and no console.)"""
    base = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    for bad in ({"DISPLAY": ""}, {"DISPLAY": ":89"}, {"DISPLAY": "", "QT_QPA_PLATFORM": "nonesuch"}):
        answer = subprocess.run([APP], env={**base, **bad}, capture_output=True, text=True)
        lines = (answer.stdout + answer.stderr).splitlines()
        said = " ".join(f"{k}={v}" for k, v in bad.items())
        r.check(f"with {said}: exit code 1 (got {answer.returncode}), our line first, the rest indented: "
                f"{lines[0] if lines else ''}",
                answer.returncode == 1 and lines and lines[0].startswith("contarello: ")
                and all(line.startswith("  ") for line in lines[1:]))
    no_display = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    for option in ("--help", "--version"):
        answer = subprocess.run([APP, option], env=no_display, capture_output=True, text=True)
        r.check(f"{option} without a display: exit code 0 (got {answer.returncode}), an answer on stdout, "
                "nothing on stderr", answer.returncode == 0 and answer.stdout and not answer.stderr)
        if option == "--help":
            r.check("--help tells of --lim", re.search(r"^  --lim ", answer.stdout, re.MULTILINE))
    r.check("--version names the program and its version",
            re.fullmatch(r"contarello [0-9]+\.[0-9]+\.[0-9]+\n", answer.stdout))
    # A console without a login session has no XDG_RUNTIME_DIR, and a fresh
    # root or a container no LANG or LC_* at all: the start is quiet all the
    # same (Qt's fallback folder goes to this test's TMPDIR; the character
    # type becomes UTF-8 without Qt's four lines about it).
    tmp = s.path("tmp")
    os.makedirs(tmp, exist_ok=True)
    quiet_env = {k: None for k in os.environ if k in ("LANG", "LANGUAGE") or k.startswith("LC_")}
    quiet_env.update(XDG_RUNTIME_DIR=None, TMPDIR=tmp,
                     PULSE_SERVER="unix:" + os.path.join(os.environ["XDG_RUNTIME_DIR"], "pulse", "native"))
    quiet = s.spawn([APP], log="quiet.log", env=quiet_env)
    # Qt's warning would come while the application is made, before any window.
    wait_window(EXERCISE_TITLE, 60, quiet)
    quiet.terminate()
    quiet.wait()
    said = open(s.path("quiet.log"), errors="replace").read()
    r.check(f"started without XDG_RUNTIME_DIR, LANG or LC_*, it prints nothing: {said[:200]}", not said)


def heard(s, app, name):
    return app.system.seconds_heard(s.path(name + ".wav"))


def test(r):
    os.makedirs(ARTIFACTS, exist_ok=True)
    report.needs("sox:sox", "soxi:sox", "import:imagemagick")
    with Session() as s:
        s.start_servers()
        kind = system.for_program(APP)
        if kind.has_console:
            console_checks(s, r)
        else:
            r.note("(a program with no console: no console checks)")
        if kind.serves_accessibility:
            # Controls are found as a screen reader finds them.
            s.start_accessibility()

        app = program.start(s, r, APP)
        main = app.main
        r.check("the verdict window is hidden at start", window(VERDICT_TITLE) is None)

        # 12 + 30 answered 42: the right verdict and the long jingle.
        app.exercise("additionButton", "12", "30")
        type_keys(main, "42")
        recording = sound.Recording(s, "right")
        app.click("vaiButton")
        verdict = wait_window(VERDICT_TITLE, 60)
        if not r.check("42 to 12 + 30 opens Risultato", verdict):
            # Everything after stands on this verdict: end here, naming it,
            # rather than wait out every later condition.
            recording.stop(0.3)
            shot(os.path.join(ARTIFACTS, "no-verdict.png"))
            print(app.output())
            raise SystemExit(1)
        sound.sound_done()
        recording.stop(0.3)
        right = heard(s, app, "right")
        r.note(f"sound heard: {right:.3f}s")
        r.check("the success sound lasts about 1.06 s", near(right, RIGHT, 0.12))
        shot(os.path.join(ARTIFACTS, "verdict-right.png"))

        # Answered 41 with the verdict still open: a fresh wrong verdict and
        # the short sound. (The child clicks into the answer box first.)
        app.click("answerEntry")
        key(main, "BackSpace", "BackSpace")
        type_keys(main, "41")
        recording = sound.Recording(s, "wrong")
        app.click("vaiButton")
        sound.sound_done()
        recording.stop(0.3)
        wrong = heard(s, app, "wrong")
        r.note(f"sound heard: {wrong:.3f}s")
        r.check("the error sound lasts about 0.44 s", near(wrong, WRONG, 0.1))
        r.check("Risultato is still shown", window(VERDICT_TITLE))
        shot(os.path.join(ARTIFACTS, "verdict-wrong.png"))

        # 7 : 0 gives the error box, captioned with the application title, and no verdict.
        app.close_verdict(window(VERDICT_TITLE))
        wait_gone(VERDICT_TITLE)
        r.check("the verdict window's button hides it", window(VERDICT_TITLE) is None)
        app.exercise("divisionButton", "7", "0")
        type_keys(main, "1")
        app.click("vaiButton")
        box = wait_window(BOX_TITLE, 60)
        r.check("7 : 0 opens the error box", box)
        r.check("no verdict after 7 : 0", window(VERDICT_TITLE) is None)
        shot(os.path.join(ARTIFACTS, "division-by-zero.png"))
        if box:
            key(box, "Return")
        wait_gone(BOX_TITLE)
        r.check("the error box is dismissed", window(BOX_TITLE) is None)

        # Ctrl+letter arrives as its control character (so "OK" refuses it).
        # (That Alt combinations type nothing is checked, more closely, by
        # the AT-SPI test.)
        key(main, "alt+a", "7")
        app.click("firstOkButton")
        key(main, "5", "ctrl+a")
        app.click("secondOkButton")
        box = wait_window(BOX_TITLE, 60)
        r.check("Ctrl+A is typed as a character: 5 and it is not a number", box)
        if box:
            key(box, "Return")
        wait_gone(BOX_TITLE)

        # By keys alone, as a child without the mouse, through the platform's
        # own key path (Windows' Alt keys are system keys, which Wine delivers
        # as Windows does): the shortcuts reach their buttons and Enter
        # presses the focused one. A shortcut presses its button once: pressed
        # twice, the refusal of a number that is no number would come twice,
        # one box over the other.
        key(main, "alt+a")
        type_keys(main, "x")
        key(main, "alt+o")
        box = wait_window(BOX_TITLE, 60)
        r.check("by keys alone, Alt+O on x opens the refusal", box)
        if box:
            key(box, "Return")
        wait_gone(BOX_TITLE)
        r.check("Return on the refusal leaves no box: Alt+O pressed OK once", window(BOX_TITLE) is None)
        key(main, "alt+a")
        type_keys(main, "12")
        key(main, "alt+o")
        type_keys(main, "30")
        key(main, "alt+o")
        type_keys(main, "42")
        recording = sound.Recording(s, "keys")
        key(main, "alt+v")
        verdict = wait_window(VERDICT_TITLE, 60)
        sound.sound_done()
        recording.stop(0.3)
        by_keys = heard(s, app, "keys")
        r.check(f"by keys alone (Alt+A, Alt+O, Alt+V), 12 + 30 = 42 is right: the success sound ({by_keys:.3f}s)",
                near(by_keys, RIGHT, 0.12))
        # The verdict's button has the keyboard: Enter presses it, once.
        if verdict:
            key(verdict, "Return")
        wait_gone(VERDICT_TITLE)
        r.check("Enter on the verdict's button closes it", window(VERDICT_TITLE) is None)

        # Closing the exercise window while Risultato is open ends the program with 0.
        app.exercise("divisionButton", "7", "5")
        type_keys(main, "1")
        app.click("vaiButton")
        r.check("7 : 5 answered 1 opens Risultato", wait_window(VERDICT_TITLE, 60))
        shot(os.path.join(ARTIFACTS, "verdict-remainder.png"))
        app.click("esciButton")
        code = app.exit_code(30)
        if app.running():
            r.check("ESCI ends the program", False)
        else:
            r.check(f"ESCI ends the program with exit code 0 (got {code})", code == 0)


if __name__ == "__main__":
    report.main(test)
