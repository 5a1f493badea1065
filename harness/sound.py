# SPDX-License-Identifier: GPL-3.0-or-later
"""What the sound server plays, heard as the child hears it: the null sink's
monitor recorded to a WAV file, the streams the server has, how long a
recording sounded."""

import os
import signal
import subprocess
import time

from .report import until

RATE = 44100
FRAME = 4  # two channels of 16 bits
HEADER = 44


class Recording:
    """The sink's monitor, recorded from now to stop(). t0 is the wall-clock
    time of its first sample."""

    def __init__(self, session, name):
        self.file = session.path(name + ".wav")
        if os.path.exists(self.file):  # an earlier recording of the name would date this one wrong
            os.remove(self.file)
        self.process = session.spawn(
            ["parecord", "--latency-msec=20", f"--rate={RATE}", "--channels=2", "--format=s16le", "-d",
             "e2e.monitor", "--file-format=wav", self.file])
        until(lambda: self._size() > HEADER, 20, 0.005)
        size, now = self._size(), time.time()
        # Bytes past the header date back to sample 0.
        self.t0 = now - (size - HEADER) / (RATE * FRAME)
        # Under way: a tenth of a second has reached the file.
        self._until_heard(0.1, 20)

    def _size(self):
        try:
            return os.path.getsize(self.file)
        except OSError:
            return 0

    def _until_heard(self, seconds, ceiling):
        """Until the recording has grown by seconds of sound."""
        target = self._size() + seconds * RATE * FRAME
        until(lambda: self._size() >= target, ceiling, 0.01)

    def stop(self, tail=0.3):
        """Ends the recording once tail seconds more have reached it; the WAV
        header is written on SIGINT."""
        self._until_heard(tail, 30)
        self.process.send_signal(signal.SIGINT)
        self.process.wait()
        return self.file


def streams():
    """How many playback streams the server has now."""
    answer = subprocess.run(["pactl", "list", "short", "sink-inputs"], capture_output=True, text=True).stdout
    return len(answer.splitlines())


def sound_done():
    """A sound has ended when the server has no playback stream left: waits for
    one to start (20 s at most), then until none has been left for 0.15 s. A
    verdict that cuts the one before drops a stream and starts the next
    within that time."""
    if not until(lambda: streams() > 0, 20):
        return False
    quiet_since = None
    end = time.monotonic() + 30
    while time.monotonic() < end:
        if streams() == 0:
            quiet_since = quiet_since or time.monotonic()
            if time.monotonic() - quiet_since >= 0.15:
                return True
        else:
            quiet_since = None
        time.sleep(0.02)
    return False


def sound_ready():
    """The program has opened its sound module and reached the server."""
    return until(lambda: 'application.name = "Contarello"' in subprocess.run(
        ["pactl", "list", "clients"], capture_output=True, text=True).stdout, 30)


def sound_runs(tool, path):
    """(onset, length, peak) of each sound in a recording, by the sound_runs tool."""
    lines = subprocess.run([tool, path], capture_output=True, text=True).stdout.splitlines()
    return [tuple(float(v) for v in line.split()[:3]) for line in lines if len(line.split()) >= 3]
