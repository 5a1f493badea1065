#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The include graph of the program's own code: nothing includes a layer above
# its own (core < platform < forms < app), and no files include each other
# round in a circle (a .h and its .cpp count as one).
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else "."
layers = {"core": 0, "platform": 1, "forms": 2, "app": 3}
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

for line in upward:
    print(f"FAIL - upward: {line}")
for line in cycles:
    print(f"FAIL - cycle: {line}")
if upward or cycles:
    sys.exit(1)
print(f"ok   - {len(files)} files: no upward include, no cycle")
