# SPDX-License-Identifier: GPL-3.0-or-later
"""The checks a test makes, one line each, and how it ends: 0 when every check
passed, 1 when one failed, 77 (CTest's skip) when a tool it needs is missing."""

import shutil
import sys
import time


class Skip(Exception):
    """A tool the test needs is missing: the test is skipped, never passed or failed."""


def skip_missing(*what):
    raise Skip("SKIP - missing: " + " ".join(what))


def needs(*pairs):
    """needs("COMMAND:PACKAGE", ...): skips the test, naming what is missing."""
    missing = [f"{c} ({p})" for c, p in (pair.split(":", 1) for pair in pairs) if not shutil.which(c)]
    if missing:
        skip_missing(*missing)


class Report:
    def __init__(self):
        self.passes = 0
        self.failures = 0

    def check(self, what, ok):
        """Counts and prints one check; returns whether it passed."""
        ok = bool(ok)
        print(("ok   - " if ok else "FAIL - ") + what, flush=True)
        if ok:
            self.passes += 1
        else:
            self.failures += 1
        return ok

    @staticmethod
    def note(text):
        print("     " + text, flush=True)

    def summary(self):
        print(f"{self.passes} passed, {self.failures} failed", flush=True)
        return 0 if self.failures == 0 else 1


def until(condition, seconds=30, step=0.02):
    """Polls condition until it gives something true (returned) or seconds
    have passed (then its last answer)."""
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() >= end:
            return value
        time.sleep(step)


def near(a, b, tolerance):
    try:
        return abs(float(a) - float(b)) <= tolerance
    except (TypeError, ValueError):
        return False


def main(test):
    """Runs test(report) and exits as CTest expects."""
    report = Report()
    try:
        test(report)
    except Skip as skip:
        print(skip, flush=True)
        sys.exit(77)
    sys.exit(report.summary())
