#!/usr/bin/env python3
"""Draws the benchmark's JSON output as one SVG: nanoseconds per conversion
against digit count, a line per converter and a panel per mode, with the
floor of the method (one dependent divide-by-10 step a digit) dashed."""

import sys

import matplotlib

matplotlib.use("svg")
import matplotlib.pyplot as plt  # noqa: E402  (the back end is chosen first)

from results import DIGITS, MODES, Results  # noqa: E402

TICKS = [1, 2, 5, 10, 20, 50, 100]

# Text stays text, so the file needs no embedded glyphs, and the ids are the
# same from run to run.
plt.rcParams["svg.fonttype"] = "none"
plt.rcParams["svg.hashsalt"] = "decimal"


def main():
    results = Results(sys.argv[1])
    figure, panels = plt.subplots(1, len(MODES), figsize=(10, 4.2), sharey=True)
    digits = list(DIGITS)
    for panel, mode in zip(panels, MODES):
        for converter in results.converters:
            times = [results.time(mode, converter, count) for count in digits]
            panel.plot(digits, times, linewidth=2.4 if converter == "int_to_decimal" else 1.2,
                       label=converter)
        panel.plot(digits, [results.floor * count for count in digits], "k--", linewidth=1,
                   label="floor: divide-by-10 chain")
        panel.set_title(mode)
        panel.set_xlabel("digits")
        panel.set_xticks(digits)
        panel.set_yscale("log")
        panel.set_yticks(TICKS, [str(tick) for tick in TICKS])
        panel.minorticks_off()
        panel.grid(True, linewidth=0.3)
    panels[0].set_ylabel("ns per conversion (log scale)")
    panels[-1].legend(fontsize="small", loc="upper left", bbox_to_anchor=(1.02, 1))
    figure.tight_layout()
    figure.savefig(sys.argv[2], metadata={"Date": None})


if __name__ == "__main__":
    main()
