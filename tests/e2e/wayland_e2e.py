#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on a Wayland compositor: weston, its X11 backend nested in
the test's own Xvfb so that xdotool can type into it. Both windows must
appear with their titles and the menu entry's app id, and a whole exercise
typed at the keyboard must end in the right verdict, heard; then the
quaderno, from a teacher's link, a division worked wrong and mended by keys.

Usage: wayland_e2e.py CONTARELLO_BINARY SOUND_RUNS_BINARY"""

import glob
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.dont_write_bytecode = True
from harness import desktop, report, sound  # noqa: E402
from harness.program import EXERCISE_WINDOW, NOTEBOOK_WINDOW, VERDICT_WINDOW  # noqa: E402
from harness.report import near, until  # noqa: E402
from harness.session import Session  # noqa: E402

APP, SOUND_RUNS = sys.argv[1], sys.argv[2]


def test(r):
    report.needs("weston:weston", "sox:sox", "soxi:sox")
    # (libqwayland-generic.so up to Qt 6.8, libqwayland.so since)
    if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland*.so"):
        report.skip_missing("Qt's Wayland platform plugin (qt6-wayland)")
    with Session() as s:
        s.start_servers()
        s.spawn(["weston", "--backend=x11-backend.so", "--width=800", "--height=600", "--socket=wayland-e2e",
                 "--idle-time=0", "--no-config"], log="weston.log")
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "wayland-e2e")
        if not r.check("weston is running", until(lambda: os.path.exists(socket), 60)):
            print(open(s.path("weston.log"), errors="replace").read())
            return

        # The protocol log shows what the program tells the compositor about its windows.
        logs = ["app.log"]

        def log():
            with open(s.path(logs[-1]), errors="replace") as f:
                return f.read()

        def requests(name):
            return set(re.findall(name + r"\([^)]*\)", log()))

        def titled(title):
            return any(f'"{title}"' in request for request in requests("set_title"))

        wayland = {"DISPLAY": None, "QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "wayland-e2e",
                   "WAYLAND_DEBUG": "client"}
        app = s.spawn([APP], log="app.log", env=wayland)
        r.check("the exercise window appears with its title", until(lambda: titled(EXERCISE_WINDOW), 60))
        r.check("its app id is the menu entry's",
                'set_app_id("io.github.contarello.contarello")' in requests("set_app_id"))
        sound.sound_ready()  # the sounds are readied after the first paint

        # Keys go to the compositor's window under the pointer, then to the
        # focused client: once the compositor has given the program the
        # keyboard. (The log names an object wl_keyboard@16 up to libwayland
        # 1.22, wl_keyboard#16 since.)
        r.check("the compositor gives the exercise window the keyboard",
                until(lambda: re.search(r"wl_keyboard[@#][0-9]+\.enter", log()), 60))
        # The pointer over the window (weston's output is the X window under
        # it): once the compositor has told the program, keys reach weston.
        desktop.pointer_in_step(800, 600)  # weston's output
        desktop.move_pointer(400, 300)
        r.check("the pointer enters the exercise window",
                until(lambda: re.search(r"wl_pointer[@#][0-9]+\.enter", log()), 60))
        recording = sound.Recording(s, "exercise")
        desktop.xdotool("key", "--delay", "60", "alt+a", "1", "2", "alt+o", "3", "0", "alt+o", "4", "2", "alt+v")
        r.check("the verdict window appears with its title", until(lambda: titled(VERDICT_WINDOW), 60))
        sound.sound_done()
        recording.stop(0.3)
        runs = sound.sound_runs(SOUND_RUNS, recording.file)
        heard = runs[-1][1] if runs else 0
        r.check(f"12 + 30 answered 42 by keyboard is right: the success sound is heard whole ({heard} s)",
                near(heard, 1.06, 0.12))
        r.check("the program is still running", app.poll() is None)
        app.terminate()
        app.wait()

        # The quaderno: 412 : 4 with the 0 of the quotient left out, then mended.
        logs.append("quaderno.log")
        app = s.spawn([APP, "--quaderno", "412:4"], log="quaderno.log", env=wayland)
        r.check("the quaderno appears with its title", until(lambda: titled(NOTEBOOK_WINDOW), 60))
        r.check("the compositor gives the quaderno the keyboard",
                until(lambda: re.search(r"wl_keyboard[@#][0-9]+\.enter", log()), 60))
        desktop.move_pointer(410, 310)
        r.check("the pointer enters the quaderno", until(lambda: re.search(r"wl_pointer[@#][0-9]+\.enter", log()), 60))
        sound.sound_ready()
        for keys, what, seconds in (("1013", "412 : 4 = 13, the 0 left out: the error sound", 0.44),
                                    ("01230", "mended from the marked square: the success sound", 1.06)):
            recording = sound.Recording(s, "quaderno")
            desktop.xdotool("key", "--delay", "60", *keys, "Return")
            sound.sound_done()
            recording.stop(0.3)
            runs = sound.sound_runs(SOUND_RUNS, recording.file)
            heard = runs[-1][1] if runs else 0
            r.check(f"{what} ({heard} s)", near(heard, seconds, 0.12))
        r.check("the quaderno is still running", app.poll() is None)


if __name__ == "__main__":
    report.main(test)
