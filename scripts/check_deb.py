#!/usr/bin/env python3
"""Builds the Debian package of a build with CPack and checks what it holds.

Usage: check_deb.py CPACK BUILD_DIR VERSION

The package is made in a temporary folder (the build's own packages are left alone). Checks that it installs
to /usr the program, its sound, Progress and speech modules, its data, the desktop file, the icon, the metainfo, the man page and
the copyright file; that its control file names the package, its version and architecture, a section, a
maintainer and the libraries it depends on (computed by dpkg-shlibdeps, so Qt must be among them); and that
every file belongs to root. Exit status 0 when everything passes, 1 otherwise.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

APP_ID = "org.lexomand.Lexomand"
EXPECTED = [
    "./usr/bin/lexomand",
    "./usr/share/lexomand/lang-English.lng",
    "./usr/share/lexomand/lang-Deutsch.lng",
    f"./usr/share/applications/{APP_ID}.desktop",
    f"./usr/share/metainfo/{APP_ID}.metainfo.xml",
    "./usr/share/icons/hicolor/scalable/apps/lexomand.svg",
    "./usr/share/icons/hicolor/48x48/apps/lexomand.png",
    "./usr/share/man/man1/lexomand.1.gz",
    "./usr/share/doc/lexomand/copyright",
    "./usr/share/doc/lexomand/changelog.gz",
]


def run(command, cwd=None):
    result = subprocess.run(command, capture_output=True, text=True, cwd=cwd, timeout=600)
    return result.returncode, result.stdout + result.stderr


def control_problems(control, version):
    fields = dict(re.findall(r"^ ?([A-Za-z-]+): (.*)$", control, re.MULTILINE))
    problems = []
    for name, expected in (("Package", "lexomand"), ("Version", version), ("Section", "education")):
        if fields.get(name) != expected:
            problems.append(f"control: {name} is {fields.get(name)!r}, not {expected!r}")
    for name in ("Architecture", "Maintainer", "Description"):
        if not fields.get(name):
            problems.append(f"control: no {name}")
    depends = fields.get("Depends", "")
    for library in ("libqt6widgets6", "libqt6multimedia6", "libqt6texttospeech6", "libc6"):
        if library not in depends:
            problems.append(f"control: Depends does not name {library}: {depends!r}")
    # Qt loads its speech plugin at run time, where dpkg-shlibdeps cannot see it.
    recommends = fields.get("Recommends", "")
    for package in ("qt6-speech-speechd-plugin", "speech-dispatcher-espeak-ng"):
        if package not in recommends:
            problems.append(f"control: Recommends does not name {package}: {recommends!r}")
    return problems


def main():
    cpack, build, version = sys.argv[1:4]
    with tempfile.TemporaryDirectory(prefix="lexomand-deb-") as out:
        code, output = run([cpack, "-G", "DEB", "-B", out, "--config", str(pathlib.Path(build).resolve() / "CPackConfig.cmake")],
                           cwd=build)
        packages = list(pathlib.Path(out).glob("*.deb"))
        if code != 0 or len(packages) != 1:
            print(f"cpack failed (exit {code}, {len(packages)} packages):\n{output}")
            return 1
        package = str(packages[0])
        code, listing = run(["dpkg-deb", "--contents", package])
        code2, control = run(["dpkg-deb", "--field", package])
        if code != 0 or code2 != 0:
            print(f"dpkg-deb cannot read {package}:\n{listing}\n{control}")
            return 1

    problems = []
    paths = set()
    for line in listing.splitlines():
        parts = line.split(None, 5)
        if len(parts) < 6:
            continue
        owner, path = parts[1], parts[5].split(" -> ")[0]
        paths.add(path)
        if owner != "root/root":
            problems.append(f"{path} belongs to {owner}, not root/root")
    for path in EXPECTED:
        if path not in paths:
            problems.append(f"not in the package: {path}")
    for module in ("sound", "progress", "print", "speech"):
        if not any(re.fullmatch(rf"\./usr/lib[^/]*/(.+/)?lexomand/lexomand-{module}\.so", p) for p in paths):
            problems.append(f"not in the package: /usr/lib.../lexomand/lexomand-{module}.so")
    if any(not p.startswith("./usr/") and p not in ("./", "./usr/") for p in paths):
        problems.append("files outside /usr: " + ", ".join(sorted(p for p in paths if not p.startswith("./usr"))))
    problems += control_problems(control, version)

    for problem in problems:
        print(problem)
    print(f"{len(paths)} packaged paths checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
