#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A long session: N whole exercises typed at full speed, every tenth verdict's
sound recorded and checked to be heard whole, and the program's memory read
along the way. A benchmark, never run as a test.

Usage: soak.py CONTARELLO_BINARY SOUND_RUNS_BINARY [N] (default 2,000);
SOAK_KEEP=FOLDER keeps the recording of each sound not heard whole."""

import os
import shutil
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.dont_write_bytecode = True
from harness import program, sound  # noqa: E402
from harness.desktop import xdotool  # noqa: E402
from harness.report import Report, near  # noqa: E402
from harness.session import Session  # noqa: E402

APP, SOUND_RUNS = sys.argv[1], sys.argv[2]
EXERCISES = int(sys.argv[3]) if len(sys.argv) > 3 else 2000


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS"):
                return f"{int(line.split()[1]) / 1024:.1f}"
    return "?"


with Session() as s:
    s.start_servers()
    app = program.start(s, Report(), APP)
    main, pid = app.main, app.process.pid
    sound.sound_ready()  # the sounds are readied after the first paint
    checked = whole = 0
    onsets = []
    rss_start = "?"
    started = time.monotonic()
    for i in range(1, EXERCISES + 1):
        # 12 + 30, answered 42 (right) or 41 (wrong) in turn.
        answer = 41 + i % 2
        xdotool("windowfocus", main, "key", "--delay", "8", "alt+a", "1", "2", "alt+o", "3", "0", "alt+o", "4",
                str(answer)[1], "alt+v")
        if i == 10:
            rss_start = rss_mb(pid)
        if i % 10:
            continue
        sound.sound_done()  # this exercise's own sound ends, so the checked one stands alone
        recording = sound.Recording(s, "check")
        pressed = time.time()
        xdotool("windowfocus", main, "key", "alt+v")  # a fresh verdict on the same answer
        sound.sound_done()
        recording.stop(0.3)
        runs = sound.sound_runs(SOUND_RUNS, recording.file)
        expected = 1.06 if answer == 42 else 0.44
        checked += 1
        onset = runs[-1][0] - (pressed - recording.t0) if runs else None
        if runs and near(runs[-1][1], expected, 0.12) and onset > -0.02:
            whole += 1
            onsets.append(onset * 1000)
        else:
            print(f"exercise {i}: expected {expected} s of sound after the key, heard "
                  f"{runs[-1][1] if runs else 'nothing'} s starting {onset} s after the key; sounds: {runs}")
            if os.environ.get("SOAK_KEEP"):
                shutil.copy(recording.file, os.path.join(os.environ["SOAK_KEEP"], f"exercise-{i}.wav"))
    alive = app.running()
    if onsets:
        print(f"soak: onset after the key (ms, including xdotool) min {min(onsets):.0f} "
              f"median {statistics.median_low(onsets):.0f} max {max(onsets):.0f}")
    print(f"soak: {EXERCISES} exercises in {time.monotonic() - started:.0f} s, {whole} of {checked} checked sounds "
          f"recorded whole, RSS {rss_start} MB after 10 exercises, {rss_mb(pid) if alive else '?'} MB at the end, "
          f"still running: {'yes' if alive else 'no'}")
sys.exit(0 if whole == checked and alive else 1)
