#!/usr/bin/env python3
"""Writes a two-column list of N pairs: seven in ten nouns under the three articles in turn, the rest verbs.

makelist.py N PATH
"""
import sys

ARTICLES = ("der", "die", "das")


def main():
    count, path = int(sys.argv[1]), sys.argv[2]
    lines = ["Lexomand#"]
    for i in range(count):
        if i % 10 < 7:
            lines += [f"{ARTICLES[i % 3]} Bär {i}", f"bear {i}"]
        else:
            lines += [f"laufen {i}", f"to run {i}"]
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
