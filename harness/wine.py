# SPDX-License-Identifier: GPL-3.0-or-later
"""Windows programs under Wine, each test in a fresh Wine prefix of its own.

Where the server's socket goes: upstream Wine, /tmp/.wine-UID/server-*;
Debian's Wine, /run/user/UID/wine/server-* where that folder exists, or else
$TMPDIR/wine-XXXXXX/server-*, whose random name it records in the prefix's
"wineserver" file and reads back against $TMPDIR. So every Wine command of a
test must agree on TMPDIR: two that differ start two servers on one prefix,
and the registry of one is lost (an MSI's uninstall entry read back empty).
And Wine 10 (Debian 13) aborts, "free(): invalid pointer", whenever TMPDIR is
set at all. Hence no TMPDIR once the prefix is made: the test's own folder is
the session's all the same.

A program's exit code is read from what Windows records, through
exit_code.exe (built with the tests, named by CONTARELLO_EXIT_CODE), never
from the Unix status: the server kills a finished process that has not gone
within about half a second, and a busy machine gets 137."""

import array
import os
import re
import shutil
import subprocess
import wave

from . import desktop
from .report import skip_missing


def runner():
    runner = os.environ.get("CONTARELLO_EXIT_CODE")
    if not runner:
        raise RuntimeError("the Windows tests run exit_code.exe (CONTARELLO_EXIT_CODE)")
    return runner


def prefix(session):
    """The session's Wine prefix, once start has made it."""
    return session.wine_prefix


def start(session):
    """A fresh prefix in the session's folder, ready, with one server for the
    whole test; stopped when the session ends."""
    if not shutil.which("wine"):
        skip_missing("wine (wine)")
    os.environ.pop("TMPDIR", None)
    runtime_wine = f"/run/user/{os.getuid()}/wine"
    made_runtime_wine = not os.path.isdir(runtime_wine)
    folder = session.path("wine")
    # No menu entries in the desktop's menus for what an installer adds, no
    # offer to fetch .NET or a browser engine. Sound goes through the test's
    # own sound server or nowhere: ALSA's driver would only fill the log with
    # the sound cards it cannot find.
    os.environ.update(WINEPREFIX=folder, WINEDEBUG="-all", WINEARCH="win64",
                      WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d;winealsa.drv=d")
    # Qt reads QT_* variables, but Wine drops them all and passes WINEQT_* on
    # as QT_*. Qt Test writes through the debugger channel on Windows unless
    # told to use stderr.
    for name in [n for n in os.environ if n.startswith("QT_")]:
        os.environ["WINE" + name] = os.environ[name]
    os.environ["WINEQT_FORCE_STDERR_LOGGING"] = "1"
    session.wine_prefix = folder
    session.on_close.insert(0, lambda: stop(folder, runtime_wine if made_runtime_wine else None))
    with session.log("wineboot.log") as log:
        if subprocess.run(["wineboot", "-i"], stdout=log, stderr=log).returncode != 0:
            raise RuntimeError("wineboot failed: " + open(session.path("wineboot.log"), errors="replace").read()[-500:])
    subprocess.run(["wineserver", "-w"])
    # One server for the whole test, until stop: left to itself it exits 3 s
    # after its last program, and a command started in that moment failed
    # ("ShellExecuteEx failed: Internal error" from winepath, seen once).
    subprocess.run(["wineserver", "-p"])


def stop(prefix, runtime_wine):
    if not os.path.isdir(prefix):
        return
    st = os.stat(prefix)
    server = f"server-{st.st_dev:x}-{st.st_ino:x}"
    debian = None
    if os.path.isfile(os.path.join(prefix, "wineserver")):
        with open(os.path.join(prefix, "wineserver")) as f:
            debian = "/tmp/" + f.readline().strip()
    subprocess.run(["wineserver", "-k"], stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"], stderr=subprocess.DEVNULL)
    # Only this prefix's socket folder goes, then the folder that held it if
    # this test made it and nothing else is left there.
    uid = os.getuid()
    for folder in (f"/tmp/.wine-{uid}", f"/run/user/{uid}/wine", debian):
        socket = folder and os.path.join(folder, server)
        if socket and os.path.isdir(socket) and os.stat(socket).st_uid == uid:
            shutil.rmtree(socket, ignore_errors=True)
    for folder in (f"/tmp/.wine-{uid}", debian, runtime_wine):
        if folder:
            try:
                os.rmdir(folder)
            except OSError:
                pass


def command(program, *arguments):
    """Runs a Windows program through exit_code.exe, which waits for it and
    prints the exit code Windows records."""
    return ["wine", runner(), program, *arguments]


def reported_exit_code(text):
    """The last exit code exit_code.exe wrote into text, or None."""
    found = re.findall(r"^exit code (\d+)\r?$", text, re.MULTILINE)
    return int(found[-1]) if found else None


def output(argv):
    """What a Wine command prints. Its stderr is never read: the services Wine
    starts with a command keep that open, and reading it to its end would
    wait for them."""
    return subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                          errors="replace").stdout


def unix_path(windows_path):
    return output(["winepath", "-u", windows_path]).strip()


def windows_path(unix_path):
    return output(["winepath", "-w", unix_path]).strip()


class System:
    """A Windows program (.exe) under Wine, in the session's own prefix and
    under a window manager: without one, Wine keeps its windows' stacking and
    keyboard to itself."""

    has_console = False  # a Windows program always has its desktop
    serves_accessibility = False  # Wine serves no AT-SPI: controls by their places

    @staticmethod
    def prepare(session):
        """Made before the program starts, and not in the time its window is given."""
        if not prefix(session):
            start(session)
        if not session.window_manager:
            session.start_wm("openbox")

    @staticmethod
    def command(binary, *arguments):
        return command(binary, *arguments)

    @staticmethod
    def exit_code(status, output):
        return reported_exit_code(output)

    @staticmethod
    def focus(window_id):
        """Wine takes the keyboard from a window only when the window manager
        activates another. Keys sent the moment its window is activated again
        can be lost: a window that has the keyboard keeps it untouched."""
        if desktop.focused() != window_id:
            desktop.xdotool("windowactivate", window_id)

    @staticmethod
    def seconds_heard(path):
        """Wine's player, starved on a busy machine, breaks off and fills the
        break, and the stream's end, with zero bytes, which the clips' 8-bit
        unsigned samples sound as full-scale DC (seen at load 6 on two cores,
        in 30 ms bursts). Neither is the program's or what Windows plays, so
        the 5 ms spans that sound below full scale are counted."""
        with wave.open(path) as recording:
            channels, rate = recording.getnchannels(), recording.getframerate()
            samples = array.array("h", recording.readframes(recording.getnframes()))
        peaks = {}
        for i, value in enumerate(samples[::channels]):  # the first channel
            span = i * 200 // rate
            peaks[span] = max(peaks.get(span, 0), abs(value) / 32768)
        return sum(1 for peak in peaks.values() if 0.005 < peak < 0.99) / 200
