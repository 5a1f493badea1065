# SPDX-License-Identifier: GPL-3.0-or-later
"""A program of the machine the tests run on (Linux), run as it is."""

import subprocess

from . import desktop


class System:
    # It can be started from a console with no screen, and say so there.
    has_console = True
    # Where AT-SPI serves it, its controls are found by name.
    serves_accessibility = True

    def prepare(self, session):
        pass

    @staticmethod
    def command(binary, *arguments):
        return [binary, *arguments]

    @staticmethod
    def exit_code(status, output):
        return status

    focus = staticmethod(desktop.raise_and_focus)

    @staticmethod
    def seconds_heard(path):
        """How long a recording heard the program's sound: from its first sound
        to its last, so that a break inside counts against the sound module."""
        trimmed = path[:-4] + "-trim.wav"
        subprocess.run(["sox", path, trimmed, "silence", "1", "0.005", "0.5%", "reverse", "silence", "1", "0.005",
                        "0.5%", "reverse"], stderr=subprocess.DEVNULL)
        answer = subprocess.run(["soxi", "-D", trimmed], capture_output=True, text=True).stdout.strip()
        try:
            return float(answer)
        except ValueError:
            return 0.0
