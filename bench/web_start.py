#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time to first content of the web page against the bare Qt Widgets page
(bench/qt6floor.cpp, built by the same toolchain and shown by the same page
shell), in Debian's headless Chromium with a cold cache (a fresh profile
each run) over loopback. The two take turns, one run each per round. First
content is the moment the program's first window is drawn into its canvas
(the first putImageData), then shown (the next animation frame), counted
from the navigation's start. Also the transfer size of each site's files,
gzip -9 and brotli -q 11 as a server would send them.

Usage: web_start.py SITE FLOOR_SITE ROUNDS"""

import gzip
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.dont_write_bytecode = True
import chromium  # noqa: E402
from harness.report import until  # noqa: E402

FIRST_DRAW = """(() => {
    window.firstContent = null;
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        const result = put.apply(this, args);
        if (window.firstContent === null) {
            window.firstContent = 0;
            requestAnimationFrame(() => { window.firstContent = performance.now(); });
        }
        return result;
    };
})();"""


def first_content(site, work):
    server = chromium.Server(site)
    profile = tempfile.mkdtemp(dir=work)
    with open(os.devnull, "w") as log:
        b = chromium.Browser(profile, 1280, 800, log)
    try:
        b.open_page()
        b.call("Page.addScriptToEvaluateOnNewDocument", source=FIRST_DRAW)
        b.call("Page.navigate", url=server.url)
        return until(lambda: b.evaluate("window.firstContent") or None, 120) / 1000
    finally:
        b.close()
        server.stop()
        shutil.rmtree(profile, ignore_errors=True)


def transfer(site):
    raw = gz = br = 0
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if not os.path.isfile(path) or name.endswith(".txt"):
            continue  # (the licences are not loaded by the page)
        data = open(path, "rb").read()
        raw += len(data)
        gz += len(gzip.compress(data, 9, mtime=0))
        br += len(subprocess.run(["brotli", "-c", "-q", "11", path], capture_output=True, check=True).stdout)
    return raw, gz, br


def median(values):
    v = sorted(values)
    return (v[(len(v) - 1) // 2] + v[len(v) // 2]) / 2


def main():
    site, floor, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    work = tempfile.mkdtemp(prefix="web-bench-")
    times = {"contarello": [], "floor": []}
    try:
        for _ in range(rounds):
            times["contarello"].append(first_content(site, work))
            times["floor"].append(first_content(floor, work))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("| page | first content, s (min / median / max) | transfer raw / gzip / brotli, bytes |")
    print("| --- | --- | --- |")
    for name, folder in (("contarello", site), ("floor", floor)):
        t = times[name]
        raw, gz, br = transfer(folder)
        print(f"| {name} | {min(t):.3f} / {median(t):.3f} / {max(t):.3f} | {raw} / {gz} / {br} |")
    ratio = median(times["contarello"]) / median(times["floor"])
    sizes = [a / b for a, b in zip(transfer(site), transfer(floor))]
    print(f"\ncontarello / floor: first content {ratio:.2f}x; transfer raw {sizes[0]:.2f}x, "
          f"gzip {sizes[1]:.2f}x, brotli {sizes[2]:.2f}x ({rounds} rounds, taking turns)")


if __name__ == "__main__":
    main()
