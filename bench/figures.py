#!/usr/bin/env python3
"""The benchmark's published figures: measured in several separate runs,
tabulated, and checked against a rerun.

  figures.py measure BENCH OUT.json [--runs N] [--filter REGEX] [--quick]
      runs the benchmark N times (3), each a process of its own, and keeps
      each cell's fastest repetition from every run
  figures.py context FIGURES.json
      prints the sentence that says where and how the figures were measured
  figures.py tables FIGURES.json
      prints the Markdown tables of bench/README.md
  figures.py readme FIGURES.json RERUN.json...
      prints the README's table, varying inputs: each converter's time as a
      ratio to int_to_decimal's, with the nanoseconds beside it, and how far
      later measurements moved the ratios
  figures.py compare PUBLISHED.json RERUN.json [--all]
      names every cell whose median, in the core's cycles, moved by more
      than 10 %, or with --all tabulates every cell

A cell's figure is the median of the runs' figures; its spread is the lowest
and the highest of them.
"""

import argparse
import datetime
import json
import pathlib
import platform
import re
import statistics
import subprocess
import sys
import tempfile

MODES = ["throughput", "latency"]
# Inputs replayed often enough for the branch predictor to learn them, and
# inputs that do not repeat within its reach.
CASES = ["repeating", "varying"]
DIGITS = range(1, 11)
CLASSES = ["mix", "log-uniform"]
OURS = "int_to_decimal"
# The floor that each mode's cost per digit is set against: one dependent
# divide step for a caller that waits, the core's limit on the arithmetic of
# independent steps for one that does not.
FLOORS = {"latency": "floor/divide_by_10", "throughput": "floor/independent_digit_steps"}
CLOCK = "clock/add"
# What the README's short table shows.
README_CONVERTERS = ["int_to_decimal", "to_chars", "fmt_format_int", "snprintf"]
MOVED = 0.10

_SCALE = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def _nanoseconds(run):
    """Nanoseconds per item where the benchmark counts items, else per
    iteration."""
    if "items_per_second" in run:
        return 1e9 / run["items_per_second"]
    return run["real_time"] * _SCALE[run["time_unit"]]


def build_context(bench):
    """What the benchmark's own context leaves out: the processor, and the
    compiler and flags of its build, read from the build's cache."""
    context = {"processor": platform.processor()}
    cpuinfo = pathlib.Path("/proc/cpuinfo")
    if cpuinfo.exists():
        model = re.search(r"^model name\s*:\s*(.+)$", cpuinfo.read_text(), re.MULTILINE)
        if model:
            context["processor"] = model.group(1).strip()
    for folder in pathlib.Path(bench).resolve().parents:
        cache = folder / "CMakeCache.txt"
        if cache.exists():
            entries = dict(re.findall(r"^(CMAKE_CXX_COMPILER|CMAKE_BUILD_TYPE|"
                                      r"CMAKE_CXX_FLAGS_RELEASE):[A-Z]+=(.*)$",
                                      cache.read_text(), re.MULTILINE))
            compiler = entries.get("CMAKE_CXX_COMPILER", "c++")
            version = subprocess.run([compiler, "--version"], capture_output=True,
                                     text=True).stdout.splitlines()
            context["compiler"] = version[0] if version else compiler
            context["flags"] = entries.get("CMAKE_CXX_FLAGS_RELEASE", "")
            break
    return context


def measure(bench, out, runs, only, quick):
    timing = (["--benchmark_min_time=0.001"] if quick else
              ["--benchmark_min_time=0.1", "--benchmark_repetitions=5",
               "--benchmark_enable_random_interleaving=true"])
    timing.append(f"--benchmark_filter={only}")
    cells = {}
    context = None
    for _ in range(runs):
        with tempfile.NamedTemporaryFile(suffix=".json") as report_file:
            subprocess.run([bench, f"--benchmark_out={report_file.name}", *timing],
                           check=True, stdout=subprocess.DEVNULL)
            report = json.load(report_file)
        context = report["context"]
        # A neighbour on the host can halve the core's speed for a while, and
        # nothing makes a repetition faster than the code allows: a cell's
        # figure in one run is its fastest repetition.
        fastest = {}
        # The order of registration is the tables' order; interleaving shuffles
        # the runs, but each keeps its family's index.
        repetitions = sorted((run for run in report["benchmarks"]
                              if run["run_type"] == "iteration"),
                             key=lambda run: run["family_index"])
        for run in repetitions:
            time = _nanoseconds(run)
            fastest[run["run_name"]] = min(time, fastest.get(run["run_name"], time))
        for name, time in fastest.items():
            cells.setdefault(name, []).append(time)
    context.update(build_context(bench))
    with open(out, "w", encoding="utf-8") as target:
        json.dump({"context": context, "cells": cells}, target, indent=1)
        target.write("\n")


class Figures:
    def __init__(self, path):
        with open(path, encoding="utf-8") as source:
            data = json.load(source)
        self.context = data["context"]
        self.runs = data["cells"]
        self.converters = list(dict.fromkeys(
            name.split("/")[1] for name in self.runs if name.split("/")[0] in MODES))

    @staticmethod
    def cell(mode, converter, case, inputs):
        label = inputs if isinstance(inputs, str) else f"digits:{inputs}"
        return f"{mode}/{converter}/{case}/{label}"

    def time(self, name):
        return statistics.median(self.runs[name])

    def spread(self, name):
        return min(self.runs[name]), max(self.runs[name])

    def slope(self, mode, converter, case):
        """Nanoseconds per extra digit: least squares over 1 to 10 digits."""
        times = [self.time(self.cell(mode, converter, case, digits)) for digits in DIGITS]
        mean_digits = statistics.mean(DIGITS)
        mean_time = statistics.mean(times)
        return (sum((digits - mean_digits) * (time - mean_time)
                    for digits, time in zip(DIGITS, times))
                / sum((digits - mean_digits) ** 2 for digits in DIGITS))

    @property
    def cycle_ns(self):
        return self.time(CLOCK)

    @property
    def clock_ghz(self):
        return 1 / self.cycle_ns

    def cycles(self, name):
        """A cell's time in the core's cycles, which, unlike nanoseconds, do
        not move with the clock from one run to another."""
        return self.time(name) / self.cycle_ns

    @property
    def taken(self):
        return datetime.datetime.fromisoformat(self.context["date"])


def _row(cells):
    return "| " + " | ".join(cells) + " |"


def tables(path):
    figures = Figures(path)
    columns = [*DIGITS, *CLASSES]
    for case in CASES:
        for mode in MODES:
            print(f"Nanoseconds per conversion, {mode}, {case} inputs; in brackets the ratio "
                  f"to `{OURS}`.\n")
            print(_row([mode, *(str(column) for column in columns), "per digit"]))
            print("|---" * (len(columns) + 2) + "|")
            for converter in figures.converters:
                cells = []
                for column in columns:
                    time = figures.time(figures.cell(mode, converter, case, column))
                    ours = figures.time(figures.cell(mode, OURS, case, column))
                    cells.append(f"{time:.2f} ({time / ours:.2f})")
                cells.append(f"{figures.slope(mode, converter, case):.2f}")
                print(_row([f"`{converter}`", *cells]))
            print()

    print("Spread of the runs' figures, `int_to_decimal`:\n")
    print(_row(["inputs", *(str(column) for column in columns)]))
    print("|---" * (len(columns) + 1) + "|")
    for case in CASES:
        for mode in MODES:
            spreads = [figures.spread(figures.cell(mode, OURS, case, column))
                       for column in columns]
            print(_row([f"{mode}, {case}", *(f"{low:.2f}-{high:.2f}" for low, high in spreads)]))
    print()

    cycle = figures.cycle_ns
    print(f"Core clock {figures.clock_ghz:.2f} GHz (dependent additions). Against each mode's "
          f"floor, `{OURS}`'s cost per extra digit on varying inputs:\n")
    for mode in MODES:
        floor = figures.time(FLOORS[mode])
        slope = figures.slope(mode, OURS, "varying")
        print(f"- {mode}: `{FLOORS[mode]}` {floor:.3f} ns ({floor / cycle:.2f} cycles); "
              f"`{OURS}` {slope:.3f} ns ({slope / cycle:.2f} cycles), "
              f"{slope / floor:.2f} times that floor.")


def _in_words(items):
    return items[0] if len(items) == 1 else ", ".join(items[:-1]) + " and " + items[-1]


def context(path):
    figures = Figures(path)
    given = figures.context
    print(f"The figures below were measured on {figures.taken:%Y-%m-%d}, on "
          f"{given.get('processor', 'an unnamed processor')} ({given['num_cpus']} cores, "
          f"the kernel shows {given['mhz_per_cpu'] / 1000:.2f} GHz; the core ran at "
          f"{figures.clock_ghz:.2f} GHz), pinned to one core, with "
          f"{given.get('compiler', 'an unnamed compiler')}, `{given.get('flags', '')}`, "
          f"Google Benchmark built as a {given['library_build_type']} library.")


def readme(path, rerun_paths):
    figures = Figures(path)
    reruns = [Figures(rerun_path) for rerun_path in rerun_paths]
    columns = [(mode, inputs) for mode in MODES for inputs in CLASSES]
    ratio_move = time_move = 0.0
    for case in ["varying"]:
        print(_row([f"{case} inputs", *(f"{mode} {inputs}" for mode, inputs in columns)]))
        print("|---" * (1 + len(columns)) + "|")
        for converter in README_CONVERTERS:
            if converter not in figures.converters:
                continue
            cells = []
            for mode, inputs in columns:
                name = figures.cell(mode, converter, case, inputs)
                ours = figures.cell(mode, OURS, case, inputs)
                ratio = figures.time(name) / figures.time(ours)
                cells.append(f"{ratio:.2f} ({figures.time(name):.1f})")
                for rerun in reruns:
                    rerun_ratio = rerun.time(name) / rerun.time(ours)
                    ratio_move = max(ratio_move, abs(rerun_ratio / ratio - 1))
                    time_move = max(time_move, abs(rerun.cycles(name) / figures.cycles(name) - 1))
            print(_row([f"`{converter}`", *cells]))
        print()
    runs = len(next(iter(figures.runs.values())))
    later = _in_words([_delay(rerun.taken - figures.taken) for rerun in reruns])
    clocks = _in_words([f"{rerun.clock_ghz:.2f}" for rerun in reruns])
    days = {rerun.taken.date() != figures.taken.date() for rerun in reruns}
    measurements = "A measurement" if len(reruns) == 1 else "Measurements"
    print(f"Medians of {runs} separate runs' fastest repetitions, at a core clock of "
          f"{figures.clock_ghz:.2f} GHz. {measurements} of as many runs {later} later, at "
          f"{clocks} GHz, moved each ratio above by at most {ratio_move:.0%}, and each time, "
          f"counted in the core's cycles, by at most {time_move:.0%}"
          + (", the later on another day." if True in days else
             "; none came on another day, which can move a ratio further.")
          + " Read a smaller difference as a tie.")


def _delay(delta):
    minutes = delta.total_seconds() / 60
    return f"{minutes:.0f} minutes" if minutes < 120 else f"{minutes / 60:.0f} hours"


def compare(published_path, rerun_path, every_cell):
    published = Figures(published_path)
    rerun = Figures(rerun_path)
    names = [name for name in published.runs if name in rerun.runs]
    moved = 0
    print(f"Core clock {published.clock_ghz:.2f} GHz, then {rerun.clock_ghz:.2f} GHz; "
          "a change is counted in the core's cycles.\n")
    print("| cell | first ns | second ns | change |")
    print("|---|---|---|---|")
    for name in names:
        before, after = published.time(name), rerun.time(name)
        change = rerun.cycles(name) / published.cycles(name) - 1
        flagged = abs(change) > MOVED
        moved += flagged
        if flagged or every_cell:
            print(f"| {name} | {before:.2f} | {after:.2f} | {change:+.0%}{' moved' * flagged} |")
    print(f"\n{moved} of {len(names)} cells moved by more than {MOVED:.0%}.")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    measuring = commands.add_parser("measure")
    measuring.add_argument("bench")
    measuring.add_argument("out")
    measuring.add_argument("--runs", type=int, default=3)
    measuring.add_argument("--filter", default=".",
                           help="the benchmarks to run, as Google Benchmark's filter")
    measuring.add_argument("--quick", action="store_true",
                           help="one brief pass, to show that everything runs")
    commands.add_parser("context").add_argument("figures")
    commands.add_parser("tables").add_argument("figures")
    reading = commands.add_parser("readme")
    reading.add_argument("figures")
    reading.add_argument("reruns", nargs="+")
    comparing = commands.add_parser("compare")
    comparing.add_argument("published")
    comparing.add_argument("rerun")
    comparing.add_argument("--all", action="store_true")
    arguments = parser.parse_args()
    if arguments.command == "measure":
        measure(arguments.bench, arguments.out, arguments.runs, arguments.filter, arguments.quick)
    elif arguments.command == "context":
        context(arguments.figures)
    elif arguments.command == "tables":
        tables(arguments.figures)
    elif arguments.command == "readme":
        readme(arguments.figures, arguments.reruns)
    else:
        compare(arguments.published, arguments.rerun, arguments.all)


if __name__ == "__main__":
    sys.exit(main())
