#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under a real window manager (openbox, or Xfce's xfwm4 as on
FUSS's school desktops, in its own Xvfb): both windows centred by their outer
size, frame included, the verdict window taking the keyboard and giving it
back, and the keyboard alone pressing each kind of button.

Usage: wm_e2e.py CONTARELLO_BINARY [openbox|xfwm4]"""

import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.dont_write_bytecode = True
from harness import desktop, program, report  # noqa: E402
from harness.desktop import press, wait_gone, wait_window, window, xdotool  # noqa: E402
from harness.program import BOX_TITLE, EXERCISE_TITLE, EXERCISE_WINDOW, VERDICT_TITLE, VERDICT_WINDOW, place  # noqa: E402
from harness.report import until  # noqa: E402
from harness.session import Session  # noqa: E402

APP = sys.argv[1]
WM = sys.argv[2] if len(sys.argv) > 2 else "openbox"


def test(r):
    report.needs(f"{WM}:{WM}", "xprop:x11-utils", "xwininfo:x11-utils", "import:imagemagick")
    with Session() as s:
        s.start_servers()
        wm = s.start_wm(WM)
        r.note(f"window manager: {WM}")
        screen_w, screen_h = (int(v) for v in xdotool("getdisplaygeometry").stdout.split())

        def is_centred(x, y, w, h, t):
            # Framed, its outer centre within a pixel of the screen's.
            return t > 0 and abs(2 * x + w - screen_w) <= 2 and abs(2 * y + h - screen_h) <= 2

        def centred(window_id, name):
            # Once framed and read twice alike, centred by its frame: on a busy
            # machine the frame extents come late, and the program may still
            # be moving the window: it must come to rest centred.
            seen = [None]

            def at_rest():
                now = desktop.frame(window_id)
                rest = now == seen[0] and is_centred(*now)
                seen[0] = now
                return rest

            until(at_rest, 30, 0.05)
            x, y, w, h, t = seen[0]
            r.note(f"{name}: frame at {x},{y}, {w} x {h} (title bar {t} px) on a {screen_w} x {screen_h} screen")
            return is_centred(*seen[0])

        # Placed before it is mapped: where it first shows is where it stays.
        app = program.Program(s, APP)
        first = desktop.first_place(EXERCISE_WINDOW, 60)
        app.require_exercise(r)
        main = app.main
        r.check("the exercise window is centred by its frame", centred(main, "exercise window"))
        r.note(f"exercise window: first shown at {first}, at rest at {desktop.origin(main)}")
        r.check("the exercise window first shows where it stays", first == desktop.origin(main))

        # Enter presses the focused button; here "Cancella", reached by Tab, with keypad Enter.
        px, py = place("firstBox")
        press(main, "alt+a", "5", delay=80)
        r.check("Alt+A shows the first number box",
                until(lambda: desktop.colour_at(main, px, py) == "#FFFFFF", 30))
        press(main, "Tab", "KP_Enter", delay=80)
        r.check("keypad Enter on the focused Cancella clears the exercise",
                until(lambda: desktop.colour_at(main, px, py) == "#FFB7B7", 30))

        # The verdict window: centred by its frame the first time, taking the
        # keyboard itself, closed by Enter on its button, the keyboard back in
        # the exercise.
        def becomes_active(window_id):
            return until(lambda: desktop.active() == window_id, 30, 0.05)

        press(main, "alt+a", "2", "alt+o", "3", "alt+o", "5", "alt+v", delay=80)
        first = desktop.first_place(VERDICT_WINDOW, 60)
        verdict = wait_window(VERDICT_TITLE, 60)
        r.check("5 to 2 + 3 opens Risultato", verdict)
        if verdict:
            r.check("the verdict window is centred by its frame", centred(verdict, "verdict window"))
            r.check("the verdict window first shows where it stays", first == desktop.origin(verdict))
        r.check("the verdict window takes the keyboard", becomes_active(verdict))
        xdotool("key", "Return")
        wait_gone(VERDICT_TITLE)
        r.check("Return on its focused button closes Risultato", window(VERDICT_TITLE) is None)
        r.check("the keyboard goes back to the exercise window", becomes_active(main))

        # Not kept above the exercise window: the child can bring that to the front.
        press(main, "alt+v", delay=80)
        verdict = wait_window(VERDICT_TITLE, 60)

        def on_top():
            # The topmost of our two windows, by the window manager's stacking order.
            stacking = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"],
                                      capture_output=True, text=True).stdout
            ours = [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", stacking) if int(v, 16) in (main, verdict)]
            return ours[-1] if ours else None

        xdotool("windowactivate", "--sync", main)
        r.check("the exercise window comes in front of the open verdict window",
                until(lambda: on_top() == main, 30, 0.05))
        xdotool("windowactivate", "--sync", verdict)
        xdotool("key", "Return")
        wait_gone(VERDICT_TITLE)

        # A refusal's message box, with no parent window: centred on the
        # screen too, every time (for a moment after it is framed, Qt's idea
        # of its frame is wrong, and a box centred by that stood 80 px right
        # and 26 px low).
        for attempt in range(1, 5):
            press(main, "alt+a", "x", "alt+o", delay=80)
            box = wait_window(BOX_TITLE, 60)
            if not r.check(f"OK on a number that is no number opens a message box ({attempt})", box):
                break
            r.check(f"the message box is centred by its frame ({attempt})", centred(box, "message box"))
            xdotool("key", "Return")
            wait_gone(BOX_TITLE)

        # A window manager slowed by a busy machine frames the window seconds
        # after the program showed it (here it is stopped meanwhile): centred
        # by its frame all the same.
        app.process.terminate()
        app.process.wait(timeout=30)
        r.check("the first program has gone", wait_gone(EXERCISE_TITLE))
        wm.send_signal(signal.SIGSTOP)
        s.spawn([APP], log="late.log")
        until(lambda: xdotool("search", "--name", EXERCISE_TITLE).stdout.strip(), 30)
        time.sleep(1.5)  # the stall itself: what is simulated, not a wait for a state
        wm.send_signal(signal.SIGCONT)
        main = wait_window(EXERCISE_TITLE, 30)
        r.check("framed late, the exercise window appears", main)
        if main:
            r.check("framed late, the exercise window is centred by its frame",
                    centred(main, "exercise window, framed late"))


if __name__ == "__main__":
    report.main(test)
