#!/usr/bin/env python3
"""Checks that each source folder includes only the folders below it in the layers.

Usage: check_layers.py [src folder]   (default: the src folder beside this script's folder)

core <- services <- memory <- widgets <- windows (shell, drill, editor, lookup, spelling) <- main.cpp.
A window folder includes another window folder only where its windows open that folder's windows:
the shell opens every other window; the Spelling Helper opens the drill's test options and the list
editor; nothing opens the shell. Exit status 0 when every include keeps to this, 1 otherwise.
"""
import pathlib
import re
import sys

BASE = {"core"}
ALLOWED = {
    "core": BASE,
    "services": BASE | {"services"},
    "memory": BASE | {"services", "memory"},
    "widgets": BASE | {"services", "memory", "widgets"},
    "drill": BASE | {"services", "memory", "widgets", "drill"},
    "editor": BASE | {"services", "widgets", "editor"},
    "lookup": BASE | {"services", "widgets", "lookup"},
    "spelling": BASE | {"services", "memory", "widgets", "spelling", "drill", "editor"},
    "shell": BASE | {"services", "memory", "widgets", "shell", "drill", "editor", "lookup", "spelling"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/', re.MULTILINE)


def main():
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src"
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        folder = path.relative_to(src).parts[0]
        allowed = ALLOWED.get(folder)
        if allowed is None:
            problems.append(f"{path.relative_to(src)}: folder '{folder}' has no place in the layers")
            continue
        for included in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if included not in allowed:
                problems.append(f"{path.relative_to(src)}: includes {included}/, which is not below {folder}/")
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
