#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program started with --lim, as at a classroom's touch panel: the
exercise window as large as the screen's free area holds (at least 80% of its
width or height, never beyond it), the verdict window at the same scale and
centred over it, tap targets of 2 cm on a 65-inch panel, and whole exercises
made by clicks on the keypad and the buttons alone, with no key event, each
verdict heard. Under openbox or xfwm4 on X11, a Windows build under Wine
(openbox), or natively on Wayland (weston, nested in the test's Xvfb, which
places windows where it likes: they are found on screen by their colours).

Usage: lim_e2e.py CONTARELLO_BINARY openbox|xfwm4|weston WIDTHxHEIGHT [SCREENSHOTS_FOLDER]"""

import glob
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.dont_write_bytecode = True
from harness import desktop, program, report, sound, system  # noqa: E402
from harness.desktop import shot, wait_gone, wait_window, window  # noqa: E402
from harness.program import EXERCISE_TITLE, VERDICT_TITLE, VERDICT_WINDOW, exercise_form, verdict_form  # noqa: E402
from harness.report import near, until  # noqa: E402
from harness.session import Session  # noqa: E402

APP, DESKTOP, SIZE = sys.argv[1], sys.argv[2], sys.argv[3]
SHOTS = sys.argv[4] if len(sys.argv) > 4 else None
SCREEN_W, SCREEN_H = (int(v) for v in SIZE.split("x"))
EXERCISE_PINK = "#FFB7B7"
VERDICT_CYAN = "#80FFFF"
RIGHT, WRONG = 1.06, 0.44  # the two sounds' lengths, in seconds
# Controls a child taps, and the keypad key for each character.
TAPPED = ["additionButton", "subtractionButton", "firstOkButton", "secondOkButton", "vaiButton",
          "cancellaButton", "esciButton", "digitKey0", "minusKey", "deleteKey"]
KEYS = {**{str(d): f"digitKey{d}" for d in range(10)}, "-": "minusKey", "\b": "deleteKey"}


def fills(r, name, box, area):
    """The window's outer box inside the free area, and 80% of its width or height."""
    x, y, w, h = box
    ax, ay, aw, ah = area
    r.note(f"{name}: {w} x {h} at {x},{y} in the free area {aw} x {ah} at {ax},{ay} "
           f"({100 * w / aw:.0f}% of its width, {100 * h / ah:.0f}% of its height)")
    r.check(f"{name} lies inside the screen's free area",
            x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah)
    r.check(f"{name} takes at least 80% of its width or height", w >= 0.8 * aw or h >= 0.8 * ah)


def tap_targets(r, scale):
    # A 65-inch 16:9 panel at this resolution: pixels per centimetre.
    per_cm = math.hypot(SCREEN_W, SCREEN_H) / (65 * 2.54)
    smallest = min(TAPPED, key=lambda c: exercise_form.rect(c)[3])
    cm = exercise_form.rect(smallest)[3] * scale / per_cm
    r.check(f"the smallest tap target ({smallest}) is {cm:.1f} cm tall on a 65-inch panel", cm >= 2.0)


class X11:
    """The program on an X11 desktop: its windows found by title, their frames
    read from the window manager."""

    def __init__(self, s, r):
        s.start_wm(DESKTOP)
        self.app = program.Program(s, APP, "--lim")
        self.main = self.app.wait_exercise()

    def exercise_box(self):
        """The exercise window's client area: x y w h."""
        desktop.settled_frame(self.main)
        return desktop.geometry(self.main)

    def check_sizes(self, r):
        fills(r, "the exercise window, framed", desktop.settled_frame(self.main)[:4], desktop.workarea())

    def tap(self, control):
        self.app.click(control)

    def verdict(self):
        return wait_window(VERDICT_TITLE, 60)

    def check_verdict(self, r, verdict, scale):
        vx, vy, vw, vh, _ = desktop.settled_frame(verdict)
        ex, ey, ew, eh, _ = desktop.settled_frame(self.main)
        r.note(f"verdict window: {vw} x {vh} at {vx},{vy}")
        r.check("the verdict window opens centred over the exercise window",
                abs((2 * vx + vw) - (2 * ex + ew)) <= 4 and abs((2 * vy + vh) - (2 * ey + eh)) <= 4)
        _, _, cw, ch = desktop.geometry(verdict)
        bw, bh = verdict_form.size()
        r.check(f"the verdict window takes the same scale ({cw} x {ch} against {bw} x {bh})",
                abs(cw - bw * scale) <= 2 and abs(ch - bh * scale) <= 2)

    def close_verdict(self, verdict):
        self.app.close_verdict(verdict)
        return wait_gone(VERDICT_TITLE)

    def ended(self):
        status = self.app.exit_code(30)
        if status != 0:
            print(f"exit status {status}")
            print(self.app.output())
        return status == 0


class Weston:
    """The program on weston: no window is known by title from outside, so
    they are found on the screen by their background colours."""

    def __init__(self, s, r):
        report.needs("weston:weston")
        # (libqwayland-generic.so up to Qt 6.8, libqwayland.so since)
        if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland*.so"):
            report.skip_missing("Qt's Wayland platform plugin (qt6-wayland)")
        self.s = s
        s.spawn(["weston", "--backend=x11-backend.so", f"--width={SCREEN_W}", f"--height={SCREEN_H}",
                 "--socket=wayland-lim", "--idle-time=0", "--no-config"], log="weston.log")
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "wayland-lim")
        if not until(lambda: os.path.exists(socket), 60):
            print(open(s.path("weston.log"), errors="replace").read())
            raise SystemExit(1)
        self.process = s.spawn([APP, "--lim"], log="app.log",
                               env={"DISPLAY": None, "QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "wayland-lim",
                                    "WAYLAND_DEBUG": "client"})
        self.shots = 0
        self.main = until(lambda: self.box(EXERCISE_PINK), 60) and self.exercise_box()
        desktop.pointer_in_step(SCREEN_W, SCREEN_H)

    def box(self, colour):
        self.shots += 1
        path = self.s.path(f"screen-{self.shots}.png")
        shot(path)
        return desktop.colour_box(path, colour)

    def log(self):
        with open(self.s.path("app.log"), errors="replace") as f:
            return f.read()

    def still_box(self, colour):
        # Still once two looks agree: the compositor may still be placing the
        # window, and a slow program still drawing it.
        seen = [None]

        def still():
            now = self.box(colour)
            same = now is not None and now == seen[0]
            seen[0] = now
            return same

        until(still, 60, 0.1)
        return seen[0]

    def exercise_box(self):
        box = self.still_box(EXERCISE_PINK)
        if box is None:
            return None
        # The title bar's icon has the window's pink too: the client area is
        # the box's width, and its height follows from that, up from its bottom.
        x, y, w, h = box
        base_w, base_h = program.lim_size()
        height = round(w * base_h / base_w)
        return x, y + h - height, w, height

    def check_sizes(self, r):
        # The window's own decorations lie outside its client area, and
        # weston's panel over the top of the output.
        fills(r, "the exercise window's client area", self.exercise_box(), (0, 0, SCREEN_W, SCREEN_H))

    def tap(self, control):
        x, y, _, _ = self.main
        cx, cy = exercise_form.centre(control, self.scale)
        desktop.click_at(x + cx, y + cy)

    def verdict(self):
        until(lambda: f'set_title("{VERDICT_WINDOW}")' in self.log(), 60)
        return self.still_box(VERDICT_CYAN)

    def check_verdict(self, r, verdict, scale):
        _, _, cw, ch = verdict
        bw, bh = verdict_form.size()
        r.note(f"verdict window's client area: {cw} x {ch}")
        r.check(f"the verdict window takes the same scale ({cw} x {ch} against {bw} x {bh})",
                abs(cw - bw * scale) <= 2 and abs(ch - bh * scale) <= 2)

    def close_verdict(self, verdict):
        x, y, _, _ = verdict
        cx, cy = verdict_form.centre("verdictButton", self.scale)
        desktop.click_at(x + cx, y + cy)
        return until(lambda: self.box(VERDICT_CYAN) is None, 60)

    def ended(self):
        try:
            status = self.process.wait(timeout=30)
        except Exception:
            status = None
        if status != 0:
            # What the program said, without the protocol log.
            print(f"exit status {status}")
            print("\n".join(line for line in self.log().splitlines() if not line.startswith("[")))
        return status == 0


def test(r):
    report.needs("import:imagemagick", "convert:imagemagick", "xprop:x11-utils", "xwininfo:x11-utils",
                 "sox:sox", "soxi:sox")
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
    with Session() as s:
        s.start_servers(screen=f"{SIZE}x24")
        where = Weston(s, r) if DESKTOP == "weston" else X11(s, r)
        r.check("the exercise window appears", where.main)
        if not where.main:
            raise SystemExit(1)
        sound.sound_ready()
        where.check_sizes(r)
        base_w, _ = program.lim_size()
        scale = where.exercise_box()[2] / base_w
        where.scale = scale
        if hasattr(where, "app"):
            where.app.scale = scale
        r.note(f"scale: {scale:.3f}")
        r.check("the window is drawn larger than the classic one", scale > 1.5)
        tap_targets(r, scale)
        kind = system.for_program(APP)
        # (native or wine: the module that runs it)
        name = f"lim-{type(kind).__module__.rsplit('.', 1)[-1]}-{DESKTOP}-{SIZE}"

        def taps(*controls):
            for control in controls:
                where.tap(control)

        def typed(text):
            taps(*(KEYS[c] for c in text))

        def heard(name):
            return kind.seconds_heard(s.path(name + ".wav"))

        # 12 - 30 = -18, a slip mended with the delete key: right.
        taps("subtractionButton")
        typed("12")
        taps("firstOkButton")
        typed("30")
        taps("secondOkButton")
        typed("-19\b8")
        if SHOTS:
            shot(os.path.join(SHOTS, name + "-exercise.png"))
        recording = sound.Recording(s, "right")
        taps("vaiButton")
        verdict = where.verdict()
        r.check("12 - 30 answered -18 by taps opens the verdict", verdict)
        sound.sound_done()
        recording.stop(0.3)
        right = heard("right")
        r.check(f"it is right: the success sound is heard ({right:.2f} s)", near(right, RIGHT, 0.12))
        if not verdict:
            raise SystemExit(1)
        where.check_verdict(r, verdict, scale)
        if SHOTS:
            shot(os.path.join(SHOTS, name + "-verdict.png"))
        r.check("a tap on its button closes the verdict", where.close_verdict(verdict))

        # 7 x 6 = 41: wrong, after Cancella and a fresh operation.
        taps("cancellaButton", "multiplicationButton")
        typed("7")
        taps("firstOkButton")
        typed("6")
        taps("secondOkButton")
        typed("41")
        recording = sound.Recording(s, "wrong")
        taps("vaiButton")
        verdict = where.verdict()
        sound.sound_done()
        recording.stop(0.3)
        wrong = heard("wrong")
        r.check(f"7 x 6 answered 41 by taps is wrong: the error sound is heard ({wrong:.2f} s)",
                verdict and near(wrong, WRONG, 0.1))
        if verdict:
            where.close_verdict(verdict)
        taps("esciButton")
        r.check("ESCI ends the program with exit code 0", where.ended())
        if DESKTOP != "weston":
            r.check("no window is left", window(EXERCISE_TITLE) is None)


if __name__ == "__main__":
    report.main(test)
