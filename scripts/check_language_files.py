#!/usr/bin/env python3
"""Checks the interface-language files before they ship.

Usage: check_language_files.py [folder]   (default: the data folder beside this script)

Every lang-*.lng file must be Windows-1252 with CRLF line ends, hold one field per line
(a comma would split a line in two, so commas are written "~"), have each key once
(keys are compared without regard to case) and hold exactly the keys of lang-English.lng,
which is the reference every other language is measured against.
Exit status 0 when all files pass, 1 otherwise.
"""
import pathlib
import sys


def read_entries(path, problems):
    raw = path.read_bytes()
    try:
        text = raw.decode("cp1252")
    except UnicodeDecodeError as err:
        problems.append(f"{path.name}: not Windows-1252 ({err})")
        return {}
    if any(b >= 0x80 for b in raw):
        try:
            raw.decode("utf-8")
            # The program takes a valid UTF-8 file as UTF-8, so these bytes would be misread.
            problems.append(f"{path.name}: non-ASCII bytes that also read as UTF-8")
        except UnicodeDecodeError:
            pass
    if not text.endswith("\r\n"):
        problems.append(f"{path.name}: last line has no CRLF")
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    entries = {}
    for number, line in enumerate(lines, start=1):
        where = f"{path.name}:{number}"
        if "\r" in line or "\n" in line:
            problems.append(f"{where}: line end other than CRLF")
        if "," in line:
            problems.append(f"{where}: comma (write '~' instead)")
        field = line.lstrip(" ")
        if field == "" or field.startswith("'"):
            continue
        if "=" not in field:
            problems.append(f"{where}: neither a comment nor key=text")
            continue
        key, value = field.split("=", 1)
        if key.lower() in entries:
            problems.append(f"{where}: key '{key}' appears again (only the first counts)")
            continue
        if value == "" or value != value.strip(" "):
            problems.append(f"{where}: text of '{key}' is empty or has blanks at an end")
        entries[key.lower()] = value
    return entries


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "data"
    files = sorted(folder.glob("lang-*.lng"))
    reference_path = folder / "lang-English.lng"
    if reference_path not in files:
        print(f"{folder}: lang-English.lng is missing")
        return 1
    problems = []
    reference = read_entries(reference_path, problems)
    for path in files:
        if path == reference_path:
            continue
        entries = read_entries(path, problems)
        for key in sorted(reference.keys() - entries.keys()):
            problems.append(f"{path.name}: missing key '{key}'")
        for key in sorted(entries.keys() - reference.keys()):
            problems.append(f"{path.name}: key '{key}' is not in lang-English.lng")
    for problem in problems:
        print(problem)
    print(f"{len(files)} language files, {len(reference)} keys, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
