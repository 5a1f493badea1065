#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of contarello.exe against the bare Qt window (qt6floor.exe) under
Wine, in turn, on one private Xvfb and one Wine prefix: the time until the
window is mapped and until it shows content (bench/startup.sh).

Usage: windows_startup.py BUILD_DIR [ROUNDS] (after scripts/windows)"""

import os
import statistics
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, ".."))
sys.dont_write_bytecode = True
from harness import wine  # noqa: E402
from harness.program import EXERCISE_TITLE  # noqa: E402
from harness.session import Session  # noqa: E402
from startup import time_start  # noqa: E402

build = os.path.realpath(sys.argv[1])
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 11
programs = {"floor": ("qt6floor.exe", "^qt6floor$"), "contarello": ("contarello.exe", EXERCISE_TITLE)}

with Session() as s:
    s.start_display("1280x800x24", flat_root=True)
    wine.start(s)
    times = {name: [] for name in programs}
    for round_ in range(rounds):
        for name, (exe, title) in programs.items():
            found = time_start(f"wine {build}/{exe}", title, s.path(f"{name}-{round_}"))
            if found:
                times[name].append((float(found[0]), float(found[1])))

def spread(values):
    return f"{min(values)} / {statistics.median(values)} / {max(values)}"


print(f"Start-up under Wine ({rounds} rounds, min / median / max)   window mapped s       first content s")
for name in programs:
    mapped, content = [t[0] for t in times[name]], [t[1] for t in times[name]]
    print(f"  {name:<12} {spread(mapped):>36}   {spread(content)}")
print("  first content, contarello.exe / qt6floor.exe: "
      f"{statistics.median([t[1] for t in times['contarello']]) / statistics.median([t[1] for t in times['floor']]):.2f}x")
