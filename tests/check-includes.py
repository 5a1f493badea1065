#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The include graph of the program's own code: nothing includes a layer above
# its own (core < platform < toolkit < forms < app), and no files include
# each other round in a circle (a .h and its .cpp count as one). And what
# differs by operating system stays in its rooms: no file elsewhere asks
# which system it is built for, in C++ or in CMake.
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else "."
layers = {"core": 0, "platform": 1, "toolkit": 2, "forms": 3, "app": 4}
files = {}
for top in layers:
    for folder, _, names in os.walk(os.path.join(root, top)):
        for name in names:
            if name.endswith((".cpp", ".h")):
                path = os.path.relpath(os.path.join(folder, name), root)
                with open(os.path.join(root, path), encoding="utf-8") as f:
                    files[path] = f.read()


def resolve(source, included):
    for candidate in (os.path.normpath(os.path.join(os.path.dirname(source), included)), included):
        if candidate in files:
            return candidate
    return None  # a generated header (ui_*.h)


def unit(path):
    return os.path.splitext(path)[0]


upward = []
graph = {}
for source, text in files.items():
    for included in re.findall(r'#include "([^"]+)"', text):
        target = resolve(source, included)
        if target is None:
            continue
        if layers[target.split(os.sep)[0]] > layers[source.split(os.sep)[0]]:
            upward.append(f"{source} includes {target}")
        if unit(target) != unit(source):
            graph.setdefault(unit(source), set()).add(unit(target))

cycles = []
state = {}


def visit(node, path):
    state[node] = "open"
    path.append(node)
    for nxt in sorted(graph.get(node, ())):
        if state.get(nxt) == "open":
            cycles.append(" -> ".join(path[path.index(nxt):] + [nxt]))
        elif nxt not in state:
            visit(nxt, path)
    path.pop()
    state[node] = "done"


for node in sorted(graph):
    if node not in state:
        visit(node, [])

# The rooms where a file may ask which system it is for: platform/ (the code),
# cmake/ (flags), windows/, linux/ and web/ (installation), each system's own
# tests, the harness's choice of system and its Wine, and any file named for
# its system (startup_windows.py). Anywhere else, a branch quietly means "the
# other system" to a third.
system_rooms = ("platform", "cmake", "windows", "linux", "web", os.path.join("tests", "windows"),
                os.path.join("tests", "linux"), os.path.join("tests", "web"))
system_files = (os.path.join("harness", "system.py"), os.path.join("harness", "wine.py"),
                os.path.join("tests", "check-includes.py"))  # (its own patterns)
system_names = (r"Q_OS_\w+|_WIN32|_WIN64|WIN32|__linux__|__linux|__gnu_linux__|__unix__|__unix|__APPLE__"
                r"|__MACH__|__MINGW32__|__MINGW64__|__CYGWIN__|__ANDROID__|__EMSCRIPTEN__|__FreeBSD__")
cpp_branch = re.compile(r"^\s*#\s*(?:if|ifdef|ifndef|elif)\b.*\b(?:" + system_names + r")\b")
# The same question asked another way: a macro that a system's build file
# defines, Qt's name for its platform, a function of platform/ named for a
# system rather than for what it can do (capabilities.h: inWebPage(),
# isWayland()), or the variable that names a system's screen.
system_macros = set()
for folder in ("platform", "cmake"):
    for name in sorted(os.listdir(os.path.join(root, folder))):
        if name.endswith(".cmake"):
            with open(os.path.join(root, folder, name), encoding="utf-8") as f:
                for call in re.findall(r"(?:target_compile_definitions|add_compile_definitions)\s*\(([^)]*)\)", f.read()):
                    system_macros.update(re.findall(r"\b(CONTARELLO_\w+)", call))
cpp_question = re.compile(
    r"^\s*#\s*(?:if|ifdef|ifndef|elif)\b.*\b(?:" + "|".join([system_names] + sorted(system_macros)) + r")\b"
    + r"|\bplatformName\s*\("
    + r"|\bplatform::(?:(?:is|in|on|under)(?:Web|Page|Browser|Wasm|Emscripten|Windows|Win32|Wine|Linux|X11|Xcb|Wayland"
    + r"|Desktop)|(?:web|page|browser|wasm|emscripten|win32|wine|linux|x11|xcb|wayland|desktop)(?=[A-Z(]))"
    + r"""|\b(?:q?getenv|qEnvironmentVariable\w*)\s*\(\s*"(?:DISPLAY|WAYLAND_DISPLAY|XDG_SESSION_TYPE|WINEPREFIX)\"""")
cmake_names = r"WIN32|APPLE|UNIX|LINUX|MINGW|MSVC|CYGWIN|ANDROID|EMSCRIPTEN|CMAKE_SYSTEM_NAME|CMAKE_HOST_\w+"
python_branch = re.compile(r"""^(?!\s*#).*(?:\.exe["']|WINEPREFIX|sys\.platform|os\.name\b|platform\.system\()""")
cmake_branch = re.compile(r"(?i:^\s*(?:if|elseif|while)\s*\().*\b(?:" + cmake_names + r")\b|\$<PLATFORM_ID")
def python_script(path):
    try:
        with open(path, "rb") as f:
            first = f.readline()
    except OSError:
        return False
    return first.startswith(b"#!") and b"python" in first


branches = []
for folder, dirs, names in os.walk(root):
    relative = os.path.relpath(folder, root)
    dirs[:] = [d for d in dirs if not d.startswith((".", "build", "obj-")) and not
               (relative == "." and d == "debian")]
    if relative != "." and (relative + os.sep).startswith(tuple(room + os.sep for room in system_rooms)):
        dirs[:] = []
        continue
    for name in names:
        path = os.path.normpath(os.path.join(relative, name))
        if path in system_files or os.path.splitext(name)[0].endswith(("_windows", "_linux", "_web")):
            continue
        if name.endswith((".cpp", ".h", ".c")):
            pattern = cpp_question if path.split(os.sep)[0] in layers else cpp_branch
        elif name == "CMakeLists.txt" or name.endswith(".cmake"):
            pattern = cmake_branch
        elif name.endswith(".py") or python_script(os.path.join(root, path)):
            pattern = python_branch
        else:
            continue
        with open(os.path.join(root, path), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if pattern.search(line):
                    branches.append(f"{path}:{number}: {line.strip()}")

for line in branches:
    print(f"FAIL - asks which system it is, outside platform/, cmake/, linux/, windows/, web/, tests/<system>/, "
          f"harness/system.py, harness/wine.py and files named for their system: {line}")
for line in upward:
    print(f"FAIL - upward: {line}")
for line in cycles:
    print(f"FAIL - cycle: {line}")
if upward or cycles or branches:
    sys.exit(1)
print(f"ok   - {len(files)} files: no upward include, no cycle; no system branch outside its rooms")
