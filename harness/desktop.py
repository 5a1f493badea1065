# SPDX-License-Identifier: GPL-3.0-or-later
"""Windows on the test's X display, acted on as a person would: found by title,
clicked at a point of the screen, focused, typed into, photographed. Waits are for
conditions: a window shown or gone, the keyboard focus where it was asked for,
the pointer where it was sent."""

import filecmp
import os
import re
import shutil
import subprocess
import time

from .report import until


def _run(*argv, check=False):
    return subprocess.run(argv, capture_output=True, text=True, check=check)


def xdotool(*arguments):
    return _run("xdotool", *[str(a) for a in arguments])


def window(title):
    """The first visible window whose title matches the regular expression, or None."""
    found = xdotool("search", "--onlyvisible", "--name", title).stdout.split()
    return int(found[0]) if found else None


def wait_window(title, seconds=60, process=None):
    """The window, once it is shown; None after seconds, or once process has ended."""
    def shown():
        found = window(title)
        if found:
            return found
        return -1 if process is not None and process.poll() is not None else None

    found = until(shown, seconds)
    return found if found and found != -1 else None


def wait_gone(title, seconds=30):
    return until(lambda: window(title) is None, seconds)


def _client_area(info):
    """x y w h from what xwininfo printed of a window."""
    return tuple(int(re.search(name + r":\s+(-?\d+)", info).group(1))
                 for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def geometry(window_id):
    """The client area's top-left corner on the screen and its size: x y w h.
    (xdotool's own position is off by the frame once a window manager framed it.)"""
    return _client_area(_run("xwininfo", "-id", str(window_id)).stdout)


def first_place(name, seconds=60):
    """Where the client area of the window titled name stands the moment it is
    first viewable (read in a tight loop from before it maps): x y, or None."""
    def viewable():
        info = _run("xwininfo", "-name", name).stdout
        return _client_area(info)[:2] if "IsViewable" in info else None

    return until(viewable, seconds, 0)


def origin(window_id):
    return geometry(window_id)[:2]


def frame(window_id):
    """The outer rectangle of a window as the window manager framed it, and
    its title bar's height: x y w h t. (xdotool's window position counts the
    frame's border twice.)"""
    x, y, w, h = geometry(window_id)
    extents = _run("xprop", "-id", str(window_id), "_NET_FRAME_EXTENTS").stdout
    found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", extents)
    left, right, top, bottom = (int(v) for v in found.groups()) if found else (0, 0, 0, 0)
    return x - left, y - top, w + left + right, h + top + bottom, top


def settled_frame(window_id, seconds=30):
    """The window's frame once framed and read twice alike (on a busy machine
    the frame extents come late, and the program may still be moving it)."""
    seen = [None]

    def at_rest():
        now = frame(window_id)
        rest = now == seen[0] and now[4] > 0
        seen[0] = now
        return rest

    until(at_rest, seconds, 0.05)
    return seen[0]


def workarea():
    """The part of the screen the window manager leaves to windows: x y w h."""
    found = re.findall(r"\d+", _run("xprop", "-root", "_NET_WORKAREA").stdout.partition("=")[2])
    if len(found) >= 4:
        return tuple(int(v) for v in found[:4])
    return (0, 0, *(int(v) for v in xdotool("getdisplaygeometry").stdout.split()))


def colour_box(path, colour):
    """Where the pixels of one colour (#RRGGBB) lie in a picture: x y w h of
    the smallest rectangle holding them all, or None."""
    answer = _run("convert", path, "-fill", "black", "+opaque", colour, "-format", "%@", "info:").stdout
    found = re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)", answer.strip())
    if not found:
        return None
    w, h, x, y = (int(v) for v in found.groups())
    return (x, y, w, h) if w > 1 and h > 1 else None


def focused():
    answer = xdotool("getwindowfocus").stdout.strip()
    return int(answer) if answer.isdigit() else None


def active():
    answer = xdotool("getactivewindow").stdout.strip()
    return int(answer) if answer.isdigit() else None


def raise_and_focus(window_id):
    """With no window manager, raising and focusing a window is what a click
    on it would do for a person."""
    xdotool("windowraise", window_id, "windowfocus", window_id)


# How a window is given the keyboard, by the system the program is for
# (native.System.focus, wine.System.focus); the program sets it.
focus_by = raise_and_focus


def focus(window_id):
    """Gives the window the keyboard, as the program's system does, and waits
    until it has it."""
    focus_by(window_id)
    return until(lambda: focused() == window_id, 10)


def move_pointer(x, y):
    xdotool("mousemove", x, y)
    until(lambda: xdotool("getmouselocation").stdout.startswith(f"x:{x} y:{y} "), 10)


def pointer_in_step(width, height):
    """Brings a nested compositor's pointer (weston's X11 backend) where the X
    pointer is. weston moves its pointer by the X pointer's steps from a start
    of its own, held inside its output, so the two can stand hundreds of
    pixels apart (seen 500 px at 1920x1080) until both are pushed against
    two opposite corners of a screen of that size."""
    move_pointer(width - 1, height - 1)
    move_pointer(0, 0)


def click_at(x, y):
    """Clicks at a point of the screen."""
    move_pointer(x, y)
    xdotool("click", "1")


def press(window_id, *keys, delay=40):
    """Keys pressed into a window that the window manager has activated."""
    xdotool("windowactivate", "--sync", window_id)
    xdotool("key", "--delay", delay, *keys)


def type_keys(window_id, text):
    focus(window_id)
    xdotool("type", "--delay", "30", text)


def key(window_id, *names):
    focus(window_id)
    xdotool("key", "--delay", "30", *names)


def shot(path, window_id="root"):
    subprocess.run(["import", "-window", str(window_id), path], stderr=subprocess.DEVNULL, check=False)
    return os.path.exists(path)


def colour_at(window_id, x, y):
    """The colour of one pixel of a window, as #RRGGBB."""
    text = subprocess.run(["import", "-window", str(window_id), "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
                          capture_output=True, text=True).stdout
    found = re.findall(r"#[0-9A-F]{6}", text)
    return found[-1] if found else None


def pixels_differing(a, b):
    """How many pixels two pictures differ in (compare -metric AE), or None."""
    answer = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True).stderr
    try:
        return int(float(answer.split()[0]))
    except (IndexError, ValueError):
        return None


def _state_and_time(pid):
    """The process's state letter and the processor time it has used."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return fields[0], int(fields[11]) + int(fields[12])
    except (OSError, IndexError):
        return None, None


def idle(pid):
    """The program has nothing left to do: its main thread sleeps, and has used
    no processor time between two looks a tenth of a second apart. (A program
    that a busy machine keeps waiting is runnable, not sleeping, and its
    window may not be drawn yet.)"""
    before = _state_and_time(pid)
    time.sleep(0.1)  # the span the processor time is compared over
    return before[0] == "S" and _state_and_time(pid) == before


def settled_shot(pid, window_id, path):
    """A shot once the program is idle and its window has stopped changing: two
    alike in a row, the program idle between them (30 s at most)."""
    previous = path + ".previous.png"
    shot(previous, window_id)

    def settled():
        if not idle(pid):
            return False
        shot(path, window_id)
        if filecmp.cmp(path, previous, shallow=False) and idle(pid):
            return True
        shutil.copy(path, previous)
        return False

    until(settled, 30, 0)
    os.remove(previous)
