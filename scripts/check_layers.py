#!/usr/bin/env python3
"""Fails when the production includes between folders form a circle.

Each folder holding sources is a node; a quoted include of a file in another folder is an edge. Test,
testing, fuzz and bench sources are left out: they may reach any floor. Prints every circle found.
"""
import os
import re
import sys

ROOTS = ("platform", "designer", "shared", "service", "host")
SKIP_DIRS = {"tests", "testing", "fuzz", "build"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def production_sources(top):
    for root in ROOTS:
        for folder, dirs, files in os.walk(os.path.join(top, root)):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(folder, name)


def resolve(top, source, target):
    """The included file relative to the tree, or None when it is not one of ours."""
    for base in (top, os.path.dirname(source)):
        path = os.path.normpath(os.path.join(base, target))
        if os.path.isfile(path):
            return os.path.relpath(path, top)
    return None


def folder_graph(top):
    edges = {}
    for source in production_sources(top):
        rel = os.path.relpath(source, top)
        here = os.path.dirname(rel)
        with open(source, encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(top, source, match.group(1))
                if target is None:
                    continue
                there = os.path.dirname(target)
                if there != here:
                    edges.setdefault(here, {}).setdefault(there, []).append(f"{rel}:{number}")
    return edges


def circles(edges):
    """Strongly connected groups of more than one folder (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges.get(node, {})):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def main():
    top = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    if len(sys.argv) > 1:
        top = os.path.abspath(sys.argv[1])
    edges = folder_graph(top)
    groups = circles(edges)
    for group in groups:
        members = set(group)
        print("folder circle: " + " <-> ".join(group))
        for here in group:
            for there, places in sorted(edges.get(here, {}).items()):
                if there in members:
                    print(f"  {here} -> {there}: {', '.join(places[:3])}" + (" ..." if len(places) > 3 else ""))
    if groups:
        return 1
    print(f"layers: {len(edges)} folders, includes run one way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
