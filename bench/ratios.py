#!/usr/bin/env python3
"""Turns the benchmark's JSON output into a Markdown table of median times
per conversion and their ratios, one row per input class."""

import json
import sys

CONVERTERS = ["int_to_decimal", "to_chars", "snprintf", "to_string"]


def medians(report):
    """Real time per conversion in nanoseconds, the median where there are
    repetitions, keyed by (converter, input class)."""
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    runs = report["benchmarks"]
    # Without repetitions there are no aggregates, and each run stands alone.
    chosen = [run for run in runs if run.get("aggregate_name") == "median"] or runs
    times = {}
    for run in chosen:
        converter, inputs = run["run_name"].split("/", 1)
        times[(converter, inputs)] = run["real_time"] * scale[run["time_unit"]]
    return times


def main():
    with open(sys.argv[1], encoding="utf-8") as source:
        times = medians(json.load(source))
    # Interleaved repetitions report in random order; list digits:1 to
    # digits:10, then the mix.
    classes = sorted({inputs for _, inputs in times},
                     key=lambda inputs: (inputs == "mix", int(inputs.partition(":")[2] or 0)))

    print("| Inputs | " + " | ".join(f"`{name}` ns" for name in CONVERTERS)
          + " | `int_to_decimal` / `to_chars` | `snprintf` / `int_to_decimal` |")
    print("|---" * (len(CONVERTERS) + 3) + "|")
    for inputs in classes:
        row = [times[(name, inputs)] for name in CONVERTERS]
        ours, to_chars, snprintf = row[0], row[1], row[2]
        print(f"| {inputs} | " + " | ".join(f"{time:.2f}" for time in row)
              + f" | {ours / to_chars:.2f} | {snprintf / ours:.1f} |")


if __name__ == "__main__":
    main()
