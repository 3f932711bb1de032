#!/usr/bin/env python3
"""Draws the published figures as one SVG: nanoseconds per conversion
against digit count, a line per converter and a panel per mode and case of
inputs (repeating, which the branch predictor learns, and varying), each
with its floor (the cost of one digit at the least, times the digit count)
dashed."""

import sys

import matplotlib.pyplot as plt

from figures import CASES, DIGITS, FLOORS, MODES, OURS, Figures

TICKS = [1, 2, 5, 10, 20, 50, 100]

# Text stays text, so the file needs no embedded glyphs, and the ids are the
# same from run to run.
plt.rcParams["svg.fonttype"] = "none"
plt.rcParams["svg.hashsalt"] = "decimal"


def main():
    if len(sys.argv) != 3:
        raise SystemExit(f"usage: {sys.argv[0]} FIGURES.json OUTPUT.svg")
    figures = Figures(sys.argv[1])
    figure, grid = plt.subplots(len(CASES), len(MODES), figsize=(10, 7.6), sharex=True,
                                sharey=True)
    digits = list(DIGITS)
    for row, case in zip(grid, CASES):
        for panel, mode in zip(row, MODES):
            for converter in figures.converters:
                times = [figures.time(figures.cell(mode, converter, case, count))
                         for count in digits]
                panel.plot(digits, times, linewidth=2.4 if converter == OURS else 1.2,
                           label=converter)
            floor = figures.time(FLOORS[mode])
            panel.plot(digits, [floor * count for count in digits], "k--", linewidth=1,
                       label="floor: one digit's least cost")
            panel.set_title(f"{mode}, {case} inputs")
            panel.set_xticks(digits)
            panel.set_yscale("log")
            panel.set_yticks(TICKS, [str(tick) for tick in TICKS])
            panel.minorticks_off()
            panel.grid(True, linewidth=0.3)
        row[0].set_ylabel("ns per conversion (log scale)")
    for panel in grid[-1]:
        panel.set_xlabel("digits")
    grid[0][-1].legend(fontsize="small", loc="upper left", bbox_to_anchor=(1.02, 1))
    figure.tight_layout()
    figure.savefig(sys.argv[2], metadata={"Date": None})


if __name__ == "__main__":
    main()
