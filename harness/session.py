# SPDX-License-Identifier: GPL-3.0-or-later
"""A test's private world: a folder of its own that holds its home, XDG folders
and logs, an Xvfb, a sound server with a null sink ("e2e"), session buses, a
window manager, the AT-SPI bus. Everything started here is stopped, and the
folder removed, when the session ends:

    with Session() as s:
        s.start_servers()
"""

import os
import shutil
import signal
import subprocess
import tempfile

from . import desktop
from .report import needs, skip_missing, until


class Session:
    def __init__(self):
        self.work = tempfile.mkdtemp()
        self.processes = []
        self.pulse = None
        self._pipewire_up = False
        self.accessibility = False  # whether the AT-SPI bus runs
        self.window_manager = None
        self.wine_prefix = None  # made by wine.start
        self.on_close = []  # run first at the end, while the display is still there

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def path(self, *names):
        return os.path.join(self.work, *names)

    def log(self, name):
        return open(self.path(name), "ab")

    def spawn(self, argv, log=None, env=None, **options):
        """Starts a program that the session stops at its end; its output goes
        to the log named, else nowhere."""
        out = self.log(log) if log else subprocess.DEVNULL
        full_env = None
        if env is not None:
            full_env = dict(os.environ)
            for name, value in env.items():
                if value is None:
                    full_env.pop(name, None)
                else:
                    full_env[name] = value
        process = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT, env=full_env, **options)
        if log:
            out.close()
        self.processes.append(process)
        return process

    def close(self):
        for action in self.on_close:
            action()
        for process in self.processes:
            if process.poll() is None:
                process.terminate()
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    # --- the display ---------------------------------------------------------
    def start_display(self, screen="1024x768x24", flat_root=False):
        """A private Xvfb; DISPLAY, HOME and the XDG folders in the test's folder.
        flat_root: a black root instead of the server's weave, so that a window
        not yet drawn reads as one flat colour."""
        needs("Xvfb:xvfb")
        read, write = os.pipe()
        # -noreset: without it the server resets whenever its last client
        # leaves, and a setting made by a short-lived client (a keymap) is lost.
        # -nolisten unix: clients reach it by the abstract socket, and no
        # /tmp/.X11-unix is left behind on a machine that had none.
        self.spawn(["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp",
                    "-nolisten", "unix", "-noreset"] + (["-br"] if flat_root else []), log="xvfb.log",
                   pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start: " + open(self.path("xvfb.log")).read())
        os.environ["DISPLAY"] = ":" + number
        # Every program a test starts writes here, never in the real home:
        # Mesa's shader cache follows XDG_CACHE_HOME, not HOME.
        home = self.path("home")
        os.environ.update(XDG_RUNTIME_DIR=self.path("runtime"), HOME=home,
                          XDG_CONFIG_HOME=os.path.join(home, ".config"),
                          XDG_CACHE_HOME=os.path.join(home, ".cache"),
                          XDG_DATA_HOME=os.path.join(home, ".local", "share"))
        os.makedirs(home, exist_ok=True)
        os.makedirs(os.environ["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)

    def start_servers(self, screen="1024x768x24"):
        """start_display, and a private sound server beside it."""
        needs("Xvfb:xvfb", "xdotool:xdotool", "xwininfo:x11-utils", "pactl:pulseaudio-utils",
              "parecord:pulseaudio-utils", "dbus-daemon:dbus")
        if not shutil.which("pulseaudio") and not shutil.which("pipewire-pulse"):
            needs("pulseaudio:pulseaudio")
        self.start_display(screen)
        self.start_sound()

    # --- the sound server ----------------------------------------------------
    @staticmethod
    def sound_server_answers():
        return subprocess.run(["pactl", "info"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0

    def start_sound(self):
        """A sound server whose default sink is the null sink "e2e"; sets
        self.pulse, the process the program talks to. A test may kill it and
        start it again."""
        if os.environ.get("E2E_SOUND_SERVER") == "pipewire" or not shutil.which("pulseaudio"):
            self._start_pipewire()
        else:
            with open(self.path("pa.pa"), "w") as f:
                f.write("load-module module-native-protocol-unix auth-anonymous=1\n"
                        "load-module module-null-sink sink_name=e2e norewinds=1\n"
                        "set-default-sink e2e\n")
            self.pulse = self.spawn(["pulseaudio", "-n", "-F", self.path("pa.pa"), "--daemonize=no",
                                     "--exit-idle-time=-1"], log="pulse.log")
        if not until(self.sound_server_answers, 30):
            raise RuntimeError("no sound server: " + open(self.path("pulse.log"), errors="replace").read())

    # On a desktop whose sound server is PipeWire, setup does not install the
    # PulseAudio daemon: there the same private server is PipeWire's own, its
    # PulseAudio side and its session manager, from this folder's settings
    # only and with every device monitor off, so no sound card is ever opened.
    def _start_pipewire(self):
        config = self.path("config")
        env = {"XDG_CONFIG_HOME": config, "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + self.path("bus")}
        if not self._pipewire_up:
            lua = os.path.join(config, "wireplumber")
            os.makedirs(os.path.join(lua, "main.lua.d"), exist_ok=True)
            os.makedirs(os.path.join(lua, "bluetooth.lua.d"), exist_ok=True)
            for monitor in ("alsa", "v4l2", "libcamera"):
                with open(os.path.join(lua, "main.lua.d", f"90-{monitor}-off.lua"), "w") as f:
                    f.write(f"{monitor}_monitor.enabled = false\n")
            with open(os.path.join(lua, "bluetooth.lua.d", "90-off.lua"), "w") as f:
                f.write("bluez_monitor.enabled = false\n")
            # The session manager needs a session bus: a private one.
            self.start_bus("bus", "pulse.log")
            pipewire = self.spawn(["pipewire"], log="pulse.log", env=env)
            until(lambda: pipewire.poll() is not None or any(
                name.startswith("pipewire-0") for name in os.listdir(os.environ["XDG_RUNTIME_DIR"])), 30)
            self.spawn(["wireplumber"], log="pulse.log", env=env)
            self._pipewire_up = True
        self.pulse = self.spawn(["pipewire-pulse"], log="pulse.log", env=env)
        until(self.sound_server_answers, 30)
        subprocess.run(["pactl", "load-module", "module-null-sink", "sink_name=e2e"], stdout=subprocess.DEVNULL)
        until(lambda: subprocess.run(["pactl", "set-default-sink", "e2e"], stderr=subprocess.DEVNULL).returncode == 0)

    def kill_sound(self):
        self.pulse.send_signal(signal.SIGKILL)
        self.pulse.wait()

    # --- buses, window managers, the accessibility bus -----------------------
    def start_bus(self, name, log):
        """A private session bus listening on the socket name in the test's
        folder; returns its address."""
        socket = self.path(name)
        self.spawn(["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + socket], log=log)
        until(lambda: os.path.exists(socket), 15)
        return "unix:path=" + socket

    def start_wm(self, name, log="wm.log"):
        """openbox or xfwm4 on the test's display, once it manages it."""
        needs(f"{name}:{name}")
        if name == "openbox":
            process = self.spawn(["openbox", "--sm-disable"], log=log)
        else:
            # Xfce's settings daemon answers on the session bus: a private
            # one, never the desktop's. No accessibility bridge in the manager.
            bus = self.start_bus("wm-bus", log)
            process = self.spawn(["xfwm4", "--compositor=off", "--sm-client-disable"], log=log,
                                 env={"DBUS_SESSION_BUS_ADDRESS": bus, "NO_AT_BRIDGE": "1"})
        until(lambda: desktop.xdotool("get_desktop").returncode == 0, 30)
        self.window_manager = process
        return process

    def start_accessibility(self):
        """A session bus of its own with the AT-SPI bus launcher on it, told that
        a screen reader runs: then applications expose their tree."""
        needs("dbus-send:dbus")
        launcher = next((f for f in ("/usr/libexec/at-spi-bus-launcher",
                                     "/usr/lib/at-spi2-core/at-spi-bus-launcher") if os.access(f, os.X_OK)), None)
        if not launcher:
            skip_missing("at-spi-bus-launcher (at-spi2-core)")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.start_bus("a11y-session-bus", "a11y.log")
        self.spawn([launcher, "--launch-immediately"], log="a11y.log")

        def bus_has(name):
            reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                                    "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                                   capture_output=True, text=True)
            return "true" in reply.stdout

        if not until(lambda: bus_has("org.a11y.Bus"), 15):
            raise RuntimeError("the AT-SPI bus did not start: " + open(self.path("a11y.log")).read())
        self.accessibility = True
        # What a screen reader does when it starts: tells applications to expose their tree.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                        "string:ScreenReaderEnabled", "variant:boolean:true"], stdout=subprocess.DEVNULL, check=True)

