#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of X11 programs, side by side: under one private Xvfb of the
harness's, the programs take turns, one run each per round, so that they
share the machine's mood; each run is timed by bench/startup.sh.

Usage: startup.py OUTDIR ROUNDS NAME PATTERN COMMAND [NAME PATTERN COMMAND...]

Writes OUTDIR/NAME.txt, a line per round: seconds to the window mapped, to
its first content, and the peak RSS in MB; "NA NA NA" for a failed run, so
that rounds stay paired. Each run's own files are in OUTDIR/NAME-ROUND."""

import os
import re
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, ".."))
sys.dont_write_bytecode = True
from harness.session import Session  # noqa: E402



def time_start(command, pattern, outdir):
    """One run of startup.sh on the session's display: seconds to the window
    mapped and to its first content, and the peak RSS in MB, as text; None
    for a failed run."""
    env = dict(os.environ, XDISPLAY=os.environ["DISPLAY"], QUIET="1", SHOT="none", OUTDIR=outdir)
    said = subprocess.run([os.path.join(here, "startup.sh"), command, pattern, "1"], env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    found = re.search(r"time-to-window s ([0-9.]+) .*time-to-paint s ([0-9.]+) .*peak RSS MB ([0-9.]+) ", said)
    return found.groups() if found else None


def main():
    out, rounds, specs = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    programs = [specs[i:i + 3] for i in range(0, len(specs), 3)]
    os.makedirs(out, exist_ok=True)
    with Session() as s:
        s.start_display("1280x800x24", flat_root=True)
        for round_ in range(1, rounds + 1):
            for name, pattern, command in programs:
                found = time_start(command, pattern, os.path.join(out, f"{name}-{round_}"))
                with open(os.path.join(out, name + ".txt"), "a") as f:
                    f.write(" ".join(found) + "\n" if found else "NA NA NA\n")


if __name__ == "__main__":
    main()
