#!/usr/bin/env python3
"""Medians of xwait's lines (label, step, phase, wait_ms, xserver_cpu_ms, program_cpu_ms), one row for each
step and phase, with the floor's beside the program's when the floor ran too.

summary.py RESULTS.tsv [PROGRAM_LABEL FLOOR_LABEL]
"""
import statistics
import sys
from collections import defaultdict


def main():
    runs = defaultdict(list)
    order = []
    with open(sys.argv[1], encoding="utf-8") as results:
        for line in results:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 6:
                continue
            label, step, phase = fields[:3]
            key = (label, step, phase)
            if key not in runs:
                order.append(key)
            runs[key].append(tuple(float(f) for f in fields[3:]))
    program, floor = (sys.argv[2], sys.argv[3]) if len(sys.argv) > 3 else ("program", "floor")

    def medians(key):
        rows = runs.get(key)
        if not rows:
            return None
        return [statistics.median(column) for column in zip(*rows)] + [len(rows)]

    # The ratio is to the floor's opening of the same step: a plain dialog's opening is the yardstick for
    # coming back too.
    print("step\tphase\twait ms (n)\tX server CPU ms\tprogram CPU ms\tfloor wait ms\tfloor X CPU ms"
          "\t/ floor open")
    for label, step, phase in order:
        if label != program:
            continue
        mine = medians((label, step, phase))
        base = medians((floor, step, phase))
        yardstick = medians((floor, step, "open" if phase != "start" else phase))
        cells = [step, phase, f"{mine[0]:.0f} ({mine[3]})", f"{mine[1]:.0f}", f"{mine[2]:.0f}"]
        if base:
            cells += [f"{base[0]:.0f}", f"{base[1]:.0f}", f"{mine[0] / yardstick[0]:.2f}" if yardstick[0] else "-"]
        else:
            cells += ["-", "-", "-"]
        print("\t".join(cells))


if __name__ == "__main__":
    main()
