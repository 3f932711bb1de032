#!/usr/bin/env python3
"""Turns the benchmark's JSON output into the Markdown tables of the README:
one per mode, nanoseconds per conversion and the ratio to int_to_decimal,
then the cost per extra digit next to the floor of the method."""

import sys

from results import MODES, Results

COLUMNS = [1, 5, 10, "mix"]
SLOPE_BAR = 1.15


def table(results, mode):
    ours = "int_to_decimal"
    headers = [f"{inputs} digit{'s' if inputs != 1 else ''}" if inputs != "mix" else "mix"
               for inputs in COLUMNS]
    print(f"| {mode} | " + " | ".join(headers) + " | per extra digit |")
    print("|---" * (len(COLUMNS) + 2) + "|")
    for converter in results.converters:
        cells = []
        for inputs in COLUMNS:
            time = results.time(mode, converter, inputs)
            cells.append(f"{time:.2f} ({time / results.time(mode, ours, inputs):.2f})")
        slope = results.slope(mode, converter)
        cells.append(f"{slope:.2f} ({slope / results.slope(mode, ours):.2f})")
        print(f"| `{converter}` | " + " | ".join(cells) + " |")
    print()


def main():
    results = Results(sys.argv[1])
    for mode in MODES:
        table(results, mode)

    cycle_ns = 1e9 / results.clock_hz
    floor = results.floor
    throughput = results.slope("throughput", "int_to_decimal")
    latency = results.slope("latency", "int_to_decimal")
    verdict = "holds" if throughput <= SLOPE_BAR * floor else "does not hold"
    print(f"Core clock {results.clock_hz / 1e9:.2f} GHz (dependent additions). "
          f"Floor of the method: {floor:.3f} ns ({floor / cycle_ns:.2f} cycles) per "
          f"divide-by-10 step. `int_to_decimal` per extra digit: throughput "
          f"{throughput:.3f} ns ({throughput / floor:.2f} times the floor; the bar of "
          f"{SLOPE_BAR} {verdict}), latency {latency:.3f} ns ({latency / floor:.2f} times).")


if __name__ == "__main__":
    main()
