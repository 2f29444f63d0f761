#!/usr/bin/env python3
"""Installs a build into a temporary prefix and checks the desktop integration there.

Usage: check_install.py CMAKE BUILD_DIR VERSION

Checks that `cmake --install` puts the program, its data, the desktop file, the icons, the AppStream
metainfo and the man page where a Linux desktop looks for them; validates the desktop file and the
metainfo (desktop-file-validate, appstreamcli: scripts/setup.sh installs both); checks that the man page
names the folder the data went to and the menu items as the program shows them; and runs the installed
program without a display: --version and --help print and exit 0, an unknown option exits 2.
Exit status 0 when everything passes, 1 otherwise.
"""
import gzip
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

APP_ID = "org.lexomand.Lexomand"
EXPECTED = [
    "bin/lexomand",
    "share/lexomand/lang-English.lng",
    "share/lexomand/lang-Deutsch.lng",
    f"share/applications/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    "share/icons/hicolor/scalable/apps/lexomand.svg",
    "share/man/man1/lexomand.1.gz",
    "share/doc/lexomand/copyright",
] + [f"share/icons/hicolor/{s}x{s}/apps/lexomand.png" for s in (16, 22, 24, 32, 48, 64, 128, 256)]


def run(command, env=None):
    result = subprocess.run(command, capture_output=True, text=True, env=env, timeout=120)
    return result.returncode, result.stdout + result.stderr


def man_page_problems(root):
    """What the installed man page gets wrong about this install and the program's menus."""
    page = root / "share/man/man1/lexomand.1.gz"
    if not page.is_file():
        return []
    text = gzip.decompress(page.read_bytes()).decode("utf-8")
    problems = []
    data = f"{root}/share/lexomand"
    if f".I {data}/lang\\-*.lng" not in text:
        problems.append(f"man page: FILES does not name {data}/lang-*.lng")
    if "@" in re.sub(r"[\w.-]+@[\w.-]+", "", text):
        problems.append("man page: a placeholder was left unconfigured")
    if "semicolon" not in text:
        problems.append("man page: semicolon-separated import is not mentioned")
    # A menu item named as "Menu \(-> Item" must read as the program shows it (the English texts).
    english = (root / "share/lexomand/lang-English.lng").read_bytes().decode("cp1252")
    texts = {line.split("=", 1)[1].strip() for line in english.splitlines() if "=" in line}
    for menu, item in re.findall(r"(\w+) \\\(-> ([^)]+)\)", text):
        for name in (menu, item):
            if name not in texts:
                problems.append(f"man page: no menu item reads {name!r}")
    return problems


def main():
    cmake, build, version = sys.argv[1:4]
    problems = []
    with tempfile.TemporaryDirectory(prefix="lexomand-install-") as prefix:
        code, output = run([cmake, "--install", build, "--prefix", prefix])
        if code != 0:
            print(f"cmake --install failed:\n{output}")
            return 1
        root = pathlib.Path(prefix)
        for relative in EXPECTED:
            if not (root / relative).is_file():
                problems.append(f"not installed: {relative}")
        # The sound module sits in the library folder, whose name depends on the system (lib, lib64, ...).
        for module in ("lexomand-sound.so", "lexomand-progress.so", "lexomand-print.so", "lexomand-speech.so"):
            if not list(root.glob(f"lib*/**/lexomand/{module}")):
                problems.append(f"not installed: <libdir>/lexomand/{module}")

        problems += man_page_problems(root)

        validators = [
            ["desktop-file-validate", str(root / f"share/applications/{APP_ID}.desktop")],
            ["appstreamcli", "validate", "--no-net", str(root / f"share/metainfo/{APP_ID}.metainfo.xml")],
        ]
        for command in validators:
            if shutil.which(command[0]) is None:
                problems.append(f"{command[0]} is not installed (scripts/setup.sh installs it)")
                continue
            code, output = run(command)
            if code != 0:
                problems.append(f"{' '.join(command[:2])} failed:\n{output}")

        # No display of any kind: the answers come before the program would need one.
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        program = str(root / "bin/lexomand")
        code, output = run([program, "--version"], env)
        if code != 0 or output.strip() != f"lexomand {version}":
            problems.append(f"lexomand --version: exit {code}, printed {output!r}")
        code, output = run([program, "--help"], env)
        if code != 0 or "--version" not in output:
            problems.append(f"lexomand --help: exit {code}, printed {output!r}")
        code, output = run([program, "--help", "Tiere.txt"], env)
        if code != 0 or "--version" not in output:
            problems.append(f"lexomand --help Tiere.txt: exit {code}, printed {output!r}")
        result = subprocess.run([program, "--bogus"], capture_output=True, text=True, env=env, timeout=120)
        if (result.returncode != 2 or result.stdout or "unknown option '--bogus'" not in result.stderr
                or "Usage: lexomand" not in result.stderr):
            problems.append(f"lexomand --bogus: exit {result.returncode}, printed {result.stdout!r}, "
                            f"complained {result.stderr!r}")

    for problem in problems:
        print(problem)
    print(f"{len(EXPECTED)} installed files checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
