#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time from a click on "VAI" to the first sample of the verdict's sound in a
recording of the sound server, on the real program under Xvfb.

The recorder's timeline is pinned to the wall clock by watching its output
grow: at wall time W it has written S bytes, so its first sample is no later
than W - S/rate. The smallest such bound over many readings is used, so the
figure can only err high: by the longest gap between readings (printed as the
error) and by the sound server's own delivery delay to the recorder, which
this cannot separate. The readings and the click are made by a small X client
(xclick.c), so both stand on one clock within a microsecond.

Usage: verdict_sound.py CONTARELLO_BINARY [RUNS]"""

import array
import os
import signal
import statistics
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, ".."))
sys.dont_write_bytecode = True
from harness import desktop, program, sound  # noqa: E402
from harness.program import VERDICT_TITLE  # noqa: E402
from harness.report import Report, until  # noqa: E402
from harness.session import Session  # noqa: E402

APP = sys.argv[1]
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 7
RATE = 44100

with Session() as s:
    s.start_servers()
    s.start_accessibility()
    xclick = s.path("xclick")
    subprocess.run(["cc", "-O2", "-o", xclick, os.path.join(here, "xclick.c"), "-lX11", "-lXtst"], check=True)
    app = program.start(s, Report(), APP)
    main = app.main
    app.exercise("additionButton", "12", "30")
    desktop.type_keys(main, "42")
    sound.sound_ready()  # the sounds are readied after the first paint
    vx, vy = app.point("vaiButton")
    results, errors, silent = [], [], 0
    for run in range(1, RUNS + 1):
        raw = s.path(f"rec-{run}.raw")
        with open(raw, "wb") as out:
            recorder = subprocess.Popen(["parec", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
                                         "--latency-msec=5", "-d", "e2e.monitor"], stdout=out)
        until(lambda: os.path.getsize(raw) > 0, 20, 0.005)
        desktop.focus(main)
        t0, t_click, gap = (int(v) for v in subprocess.run(
            [xclick, raw, str(RATE * 2), str(vx), str(vy)], capture_output=True, text=True,
            check=True).stdout.split())
        sound.sound_done()
        recorder.send_signal(signal.SIGINT)
        recorder.wait()
        with open(raw, "rb") as f:
            samples = array.array("h", f.read())
        onset = next((i for i, v in enumerate(samples) if abs(v) > 328), None)
        if onset is None:
            # Not noise: a verdict the child does not hear is the program's fault.
            print(f"run {run}: FAIL, no sound recorded")
            silent += 1
            continue
        ms = (t0 + onset * 1e6 / RATE - t_click) / 1000
        print(f"run {run}: {ms:.1f} ms (error up to {gap / 1000:.1f} ms)")
        results.append(ms)
        errors.append(gap / 1000)
        # Close the verdict: it stands over "VAI".
        verdict = desktop.wait_window(VERDICT_TITLE, 3)
        if verdict:
            app.close_verdict(verdict)
            desktop.wait_gone(VERDICT_TITLE)
print(f"sound: {silent} of {RUNS} runs silent")
if not results:
    sys.exit(1)
print(f"sound: ms from VAI to the first sample recorded, {len(results)} runs: {min(results):.1f} / "
      f"{statistics.median(results):.1f} / {max(results):.1f}")
print(f"sound: measuring error at most {max(errors):.1f} ms (figures err high)")
sys.exit(0 if silent == 0 else 1)
