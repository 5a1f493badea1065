#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The same windows on every desktop: the real program under openbox, once with
no platform theme, then as on a KDE Plasma desktop with Breeze Dark and as on
GNOME with Qt's GTK theme and Adwaita dark. Each run types one exercise, a
wrong answer and a number that is no number, then a wrong answer in the
quaderno; the client areas of the exercise window, the verdict window, the
message box and the quaderno must match the first run's pixel for pixel.

Usage: desktop_e2e.py CONTARELLO_BINARY"""

import glob
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.dont_write_bytecode = True
from harness import desktop, report  # noqa: E402
from harness.desktop import press, wait_gone, wait_window, xdotool  # noqa: E402
from harness.program import BOX_TITLE, EXERCISE_TITLE, NOTEBOOK_TITLE, VERDICT_TITLE  # noqa: E402
from harness.report import until  # noqa: E402
from harness.session import Session  # noqa: E402

APP = sys.argv[1]
SHOTS = ("exercise", "verdict", "box", "quaderno")


def settled_shot(pid, window_id, path, reference):
    desktop.settled_shot(pid, window_id, path)


def matching_shot(pid, window_id, path, reference):
    """A shot that matches the reference, or the last one after 30 seconds."""
    until(lambda: desktop.shot(path, window_id) and desktop.pixels_differing(path, reference) == 0, 30, 0.05)


def test(r):
    report.needs("openbox:openbox", "import:imagemagick", "compare:imagemagick")
    with Session() as s:
        s.start_servers()
        s.start_wm("openbox", "openbox.log")
        if not glob.glob("/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so"):
            report.skip_missing("Qt's GTK platform theme (qt6-gtk-platformtheme)")
        os.makedirs(os.environ["XDG_CONFIG_HOME"], exist_ok=True)
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures", "kdeglobals-breeze-dark"),
                    os.path.join(os.environ["XDG_CONFIG_HOME"], "kdeglobals"))

        def run(name, **environment):
            shoot = settled_shot if name == "default" else matching_shot
            env = {v: None for v in ("QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "KDE_SESSION_VERSION",
                                     "GTK_THEME")}
            env.update(environment)
            app = s.spawn([APP], log=f"app-{name}.log", env=env)
            start = time.monotonic()
            main = wait_window(EXERCISE_TITLE, 120, app)
            if not main:
                print(f"FAIL - {name}: the exercise window did not appear")
                print(open(s.path(f"app-{name}.log"), errors="replace").read())
                return
            r.note(f"{name}: the exercise window after {time.monotonic() - start:.0f} s")
            if name == "gtk":
                def themed():
                    with open(f"/proc/{app.pid}/maps") as f:
                        return "libqgtk3" in f.read()

                r.check("gtk: the program runs with Qt's GTK theme", until(themed, 30))

            def shot(window_id, what):
                shoot(app.pid, window_id, s.path(f"{name}-{what}.png"), s.path(f"default-{what}.png"))

            press(main, "alt+a", "1", "2", "alt+o", "3", "0", "alt+o", "4", "1")
            shot(main, "exercise")
            press(main, "alt+v")
            verdict = wait_window(VERDICT_TITLE, 60)
            if verdict:
                shot(verdict, "verdict")
            xdotool("key", "Return")
            wait_gone(VERDICT_TITLE)
            press(main, "alt+s", "x", "alt+o")
            box = wait_window(BOX_TITLE, 60)
            if box:
                shot(box, "box")
            xdotool("key", "Return")
            app.terminate()
            app.wait()
            # The quaderno keeps its own white paper and colours.
            notebook = s.spawn([APP, "--quaderno", "47+38"], log=f"quaderno-{name}.log", env=env)
            start = time.monotonic()
            window = wait_window(NOTEBOOK_TITLE, 120, notebook)
            if not window:
                print(f"FAIL - {name}: the quaderno did not appear (exit status {notebook.poll()})")
                print(open(s.path(f"quaderno-{name}.log"), errors="replace").read())
            else:
                r.note(f"{name}: the quaderno after {time.monotonic() - start:.0f} s")
                press(window, "5", "7", "Return")
                shoot(notebook.pid, window, s.path(f"{name}-quaderno.png"), s.path("default-quaderno.png"))
            notebook.terminate()
            notebook.wait()

        run("default")
        for what in SHOTS:
            path = s.path(f"default-{what}.png")
            r.check(f"default: the {what} is on screen", os.path.exists(path) and os.path.getsize(path) > 0)
        run("kde", XDG_CURRENT_DESKTOP="KDE", KDE_SESSION_VERSION="5")
        run("gtk", QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME="Adwaita:dark")
        artifacts = os.environ.get("E2E_ARTIFACTS")
        for theme in ("kde", "gtk"):
            for what in SHOTS:
                got, default = s.path(f"{theme}-{what}.png"), s.path(f"default-{what}.png")
                differing = desktop.pixels_differing(got, default) if os.path.exists(got) else None
                said = "no picture" if differing is None else differing
                r.check(f"{theme}: the {what} is drawn as with no theme ({said} pixels differ)", differing == 0)
                if artifacts:
                    for path in (got, default):
                        if os.path.exists(path):
                            shutil.copy(path, artifacts)


if __name__ == "__main__":
    report.main(test)
