#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens to the real sound server's sink through a long session of verdicts
and checks that every sound the child should hear is heard whole: after a
burst of fresh verdicts, after a wrong answer corrected at once, after the
sound server dies and comes back, and through 50 verdicts in a row. With no
server at all the program stays silent and says so once.

Usage: sound_e2e.py CONTARELLO_BINARY SOUND_RUNS_BINARY"""

import os
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.dont_write_bytecode = True
from harness import desktop, program, report, sound  # noqa: E402
from harness.desktop import focus, key, type_keys, wait_window, xdotool  # noqa: E402
from harness.program import EXERCISE_TITLE, VERDICT_TITLE  # noqa: E402
from harness.report import near, until  # noqa: E402
from harness.session import Session  # noqa: E402

APP, SOUND_RUNS = sys.argv[1], sys.argv[2]
RIGHT = 1.06  # seconds of sound in the success jingle
WRONG = 0.44  # and in the error sound


def test(r):
    report.needs("sox:sox", "soxi:sox")
    with Session() as s:
        s.start_servers()
        s.start_accessibility()

        def runs(name):
            return sound.sound_runs(SOUND_RUNS, s.path(name + ".wav"))

        def lengths(found):
            return " ".join(f"{length:.3f}" for _, length, _ in found)

        def last_length(found):
            return found[-1][1] if found else None

        app = program.start(s, r, APP)
        main = app.main
        vai_at = []

        def vai():  # clicks "VAI" without raising anything over it
            desktop.click_at(*vai_at)

        app.exercise("additionButton", "12", "30")
        vai_at[:] = app.point("vaiButton")
        type_keys(main, "42")
        sound.sound_ready()  # the sounds are readied after the first paint
        vai()
        verdict = wait_window(VERDICT_TITLE, 60)
        r.check("42 to 12 + 30 opens Risultato", verdict)
        # Moved aside, as a child would, so that it no longer covers "VAI".
        xdotool("windowmove", verdict, 0, 0)
        sound.sound_done()

        # A burst of fresh verdicts, each cutting the one before: the last
        # plays whole. Each bound is measured from a moment whose error on a
        # busy machine can only help it. The last click cannot leave before 29
        # pauses of 60 ms after the burst begins, so the last sound must go on
        # a whole jingle past that (a click sent or handled late only adds to
        # it; a time read after xdotool returns would not: that read can come
        # late and fail the check). And it must end within one jingle of its
        # stream's start as the sound server announces it (announced late,
        # the stream only looks shorter).
        new_streams = []
        subscriber = subprocess.Popen(["pactl", "subscribe"], stdout=subprocess.PIPE, text=True,
                                      stderr=subprocess.DEVNULL)
        s.processes.append(subscriber)

        def watch():
            for line in subscriber.stdout:
                if "'new' on sink-input" in line:
                    new_streams.append(time.time())

        threading.Thread(target=watch, daemon=True).start()
        recording = sound.Recording(s, "burst")
        clicks, pause_ms = 30, 60
        burst_start = time.time()
        desktop.move_pointer(*vai_at)
        xdotool("click", "--repeat", clicks, "--delay", pause_ms, "1")
        sound.sound_done()
        recording.stop(0.1)
        found = runs("burst")
        after_click = after_start = None
        if found and new_streams:
            onset, length, _ = found[-1]
            end = recording.t0 + onset + length
            after_click = end - (burst_start + (clicks - 1) * pause_ms / 1000)
            after_start = end - new_streams[-1]
        r.check(f"the last of {clicks} quick verdicts is heard whole ({_f(after_click)} s of sound after the last "
                f"click could leave, {_f(after_start)} s after its stream began)",
                after_click is not None and after_click >= RIGHT - 0.1 and after_start <= RIGHT + 0.25)
        recording = sound.Recording(s, "after-burst")
        vai()
        sound.sound_done()
        recording.stop(0.1)
        found = runs("after-burst")
        r.check(f"the verdict after the burst is heard whole ({lengths(found)}s)",
                near(last_length(found), RIGHT, 0.12))

        # A wrong answer corrected at once: its sound is cut, the right one plays whole.
        recording = sound.Recording(s, "corrected")
        key(main, "BackSpace", "BackSpace")
        type_keys(main, "41")
        vai()
        until(lambda: sound.streams() > 0, 20)  # the wrong answer's sound has begun
        type_keys(main, "42")
        vai()
        sound.sound_done()
        recording.stop(0.1)
        length = last_length(runs("corrected"))
        r.check(f"a wrong answer corrected at once ends in the whole success sound ({_f(length)} s)",
                length is not None and RIGHT - 0.08 <= length <= RIGHT + WRONG + 0.1)

        # The sound server killed in the middle of a sound, then started again.
        vai()
        until(lambda: sound.streams() > 0, 20)
        s.kill_sound()
        s.start_sound()
        r.check("the sound server is back", s.sound_server_answers())
        recording = sound.Recording(s, "restart")
        for _ in range(8):
            vai()
            sound.sound_done()  # its 0.15 s of silence after each sound lets the recording tell them apart
        recording.stop(0.3)
        found = runs("restart")
        whole = [length for _, length, _ in found if near(length, RIGHT, 0.12)]
        r.check(f"after the server came back, 8 of 8 verdicts are heard whole (heard: {lengths(found) or 'nothing'})",
                len(whole) == 8)

        # 50 verdicts in a row, wrong and right in turn, each heard whole.
        recording = sound.Recording(s, "fifty")
        expected = []
        for i in range(1, 51):
            focus(main)
            if i % 2:
                xdotool("key", "BackSpace", "BackSpace", "type", "41")  # a wrong answer replaces 42
                expected.append(WRONG)
            else:
                xdotool("type", "42")  # after a wrong answer the box holds "0" again
                expected.append(RIGHT)
            vai()
            sound.sound_done()
        recording.stop(0.3)
        got = [length for _, length, _ in runs("fifty")]
        whole = sum(1 for g, e in zip(got, expected) if near(g, e, 0.12))
        r.check(f"50 verdicts in a row: {len(got)} sounds recorded, {whole} of 50 whole in the right order",
                len(got) == 50 and whole == 50)
        if whole != 50:
            r.note("heard: " + " ".join(f"{g:.3f}" for g in got))
        r.check("the program is still running", app.running())
        app.process.terminate()
        app.process.wait()

        # No sound server at all: silence, and one line on stderr saying so.
        none = s.spawn([APP], log="none.log", env={"PULSE_SERVER": "unix:" + s.path("no-such-server")})
        other = wait_window(EXERCISE_TITLE, 60)

        def said():
            with open(s.path("none.log"), errors="replace") as f:
                return f.read().splitlines()

        if other:
            app.main = other
            app.exercise("additionButton", "1", "1")
            vai_at[:] = app.point("vaiButton")
            type_keys(other, "2")
            # The module says it when it first tries the server, after the first paint.
            until(said, 30)
            # Then three verdicts more, each trying again: none may say it again.
            for _ in range(3):
                focus(other)
                vai()
            # Once the verdict window has been closed after them, all three
            # have been handled; a second line would follow within a second.
            verdict = wait_window(VERDICT_TITLE, 60)
            if verdict:
                app.close_verdict(verdict)
                desktop.wait_gone(VERDICT_TITLE)
            until(lambda: len(said()) > 1, 1)
        r.check("without a sound server the program keeps running", none.poll() is None)
        lines = said()
        r.check(f"without a sound server it says so in one line on stderr (got {len(lines)})", len(lines) == 1)
        for line in lines[:5]:
            r.note("stderr: " + line)


def _f(value):
    return "no" if value is None else f"{value:.3f}"


if __name__ == "__main__":
    report.main(test)
