#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The MSI as school IT deploys it, under Wine on a private Xvfb: a silent
per-machine install under Program Files with a Start-menu entry and an
uninstall entry, the program started from where it was installed, a newer
version (the same files, the next version number) replacing it, and a silent
removal that leaves nothing under Program Files.

Usage: msi_test.py BUILD_DIR MSI_NAME"""

import os
import re
import subprocess
import sys
import uuid

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.dont_write_bytecode = True
from harness import program, report, wine  # noqa: E402
from harness.desktop import type_keys, wait_window  # noqa: E402
from harness.program import VERDICT_TITLE  # noqa: E402
from harness.session import Session  # noqa: E402

BUILD, MSI_NAME = sys.argv[1], sys.argv[2]
MSI = os.path.join(BUILD, MSI_NAME)
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"


def entries():
    """DisplayVersion of every uninstall entry named Contarello."""
    listing = wine.output(["wine", "reg", "query", UNINSTALL_KEY, "/s"]).replace("\r", "")
    named, versions, key = set(), {}, None
    for line in listing.splitlines():
        if line.startswith("HKEY"):
            key = line
        elif re.search(r"DisplayName.*REG_SZ.*Contarello$", line):
            named.add(key)
        elif "DisplayVersion" in line:
            versions[key] = line.split()[-1]
    return sorted(versions.get(k, "") for k in named)


def msiexec(*arguments):
    """As school IT types it, printed with the exit code Windows records."""
    report.Report.note("$ msiexec " + " ".join(arguments))
    said = wine.output(wine.command("msiexec", *arguments))
    code = wine.reported_exit_code(said)
    report.Report.note(f"-> exit {code}")
    return code == 0


def test(r):
    report.needs("wine:wine", "wixl:wixl")
    if not os.path.isfile(MSI):
        r.check(f"{MSI} is there (cmake --build --preset windows --target packages makes it)", False)
        return
    wine.runner()
    with Session() as s:
        s.start_servers()
        wine.start(s)
        programs = os.path.join(wine.prefix(s), "drive_c", "Program Files", "Contarello")
        version = MSI_NAME[len("contarello-"):-len("-x64.msi")]

        log = s.path("install.log")
        r.check(f"msiexec /i {MSI_NAME} /qn installs silently",
                msiexec("/i", wine.windows_path(MSI), "/qn", "/l*v", wine.windows_path(log)))

        def installer_property(name):
            # What the installer resolved, from its own log.
            if not os.path.exists(log):
                return ""
            with open(log, "rb") as f:  # UTF-16 as Wine writes it: its zero bytes dropped
                text = f.read().replace(b"\r", b"").replace(b"\0", b"").decode("latin-1")
            found = re.findall(rf"^Property\(S\): {name} = (.*)$", text, re.MULTILINE)
            return found[-1] if found else ""

        all_users = installer_property("ALLUSERS")
        r.check(f"installed per machine (ALLUSERS = {all_users})", all_users == "1")
        # Windows puts a per-machine install's entry in every user's Start
        # menu; Wine 8 resolves the folder to the installing user's, whichever it is.
        entry = os.path.join(wine.unix_path(installer_property("ProgramMenuFolder")), "Contarello.lnk")
        r.check("contarello.exe is under Program Files\\Contarello",
                os.path.isfile(os.path.join(programs, "contarello.exe")))
        r.check("with its sound module, Qt, the Windows platform plugin and Comic Neue beside it",
                all(os.path.isfile(os.path.join(programs, f)) for f in (
                    "contarello_sound.dll", "Qt6Widgets.dll", "platforms/qwindows.dll", "fonts/ComicNeue-Regular.otf")))
        r.check("a Start-menu entry named Contarello", os.path.isfile(entry))
        lim_entry, quaderno_entry = (os.path.join(os.path.dirname(entry), name + ".lnk")
                                     for name in ("Contarello per la LIM", "Contarello \u2013 il quaderno"))

        def arguments_of(path):
            # A shortcut keeps its arguments as UTF-16.
            with open(path, "rb") if os.path.isfile(path) else open(os.devnull, "rb") as f:
                return f.read()

        r.check("a second entry, Contarello per la LIM, starts it with --lim",
                "--lim".encode("utf-16-le") in arguments_of(lim_entry))
        r.check("a third, Contarello \u2013 il quaderno, starts it with --quaderno",
                "--quaderno".encode("utf-16-le") in arguments_of(quaderno_entry))
        found = entries()
        r.check(f"one uninstall entry, version {version}: {' '.join(found)}", found == [version])

        app = program.start(s, r, r"C:\Program Files\Contarello\contarello.exe")
        app.exercise("additionButton", "2", "3")
        type_keys(app.main, "5")
        app.click("vaiButton")
        r.check("the installed program answers 2 + 3 = 5 with Risultato", wait_window(VERDICT_TITLE, 60))
        app.click("esciButton")
        code = app.exit_code(30)
        r.check(f"ESCI ends the installed program with exit code 0 (got {code})", code == 0)

        # The next version: the same files, the version number one higher.
        major, minor, patch = version.split(".")
        following = f"{major}.{minor}.{int(patch) + 1}"
        next_msi = s.path("next.msi")
        built = subprocess.run(["wixl", "-a", "x64", "-D", "SourceDir=Contarello", "-D", "Version=" + following, "-D",
                                "Win64=yes", "-D", f"ProductCode={uuid.uuid4()}", "-o", next_msi, "contarello.wxs",
                                "files.wxs"], cwd=os.path.join(BUILD, "package-stage"), capture_output=True, text=True)
        if built.returncode != 0:
            print(built.stderr)
        r.check(f"version {following} installs over {version} silently",
                msiexec("/i", wine.windows_path(next_msi), "/qn"))
        found = entries()
        r.check(f"it replaced {version}: one uninstall entry, version {following}: {' '.join(found)}",
                found == [following])
        r.check("contarello.exe is still there", os.path.isfile(os.path.join(programs, "contarello.exe")))

        r.check("msiexec /x /qn removes it silently", msiexec("/x", wine.windows_path(next_msi), "/qn"))
        left = [os.path.join(d, f) for d, _, fs in os.walk(programs) for f in fs] + (
            [programs] if os.path.exists(programs) else [])
        r.check(f"nothing is left under Program Files: {' '.join(left[:5]) or 'nothing'}", not left)
        r.check("the Start-menu entries are gone", not any(os.path.exists(e) for e in (entry, lim_entry, quaderno_entry)))
        found = entries()
        r.check(f"no uninstall entry is left: {' '.join(found)}", not found)


if __name__ == "__main__":
    report.main(test)
