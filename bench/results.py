"""Reads the benchmark's JSON output: median real time per benchmark, and the
least-squares slope of time over digit count."""

import json

MODES = ["throughput", "latency"]
CONVERTERS = ["int_to_decimal", "to_chars", "to_chars_out_of_line", "fmt_format_int",
              "absl_alphanum", "snprintf", "to_string"]
DIGITS = range(1, 11)
FLOOR = "floor/divide_by_10"
CLOCK = "clock/add"

_SCALE = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


class Results:
    def __init__(self, path):
        with open(path, encoding="utf-8") as source:
            report = json.load(source)
        runs = report["benchmarks"]
        # Without repetitions there are no aggregates, and each run stands alone.
        chosen = [run for run in runs if run.get("aggregate_name") == "median"] or runs
        self.context = report["context"]
        self.times = {run["run_name"]: run["real_time"] * _SCALE[run["time_unit"]]
                      for run in chosen}
        self.clock_hz = next(run["items_per_second"] for run in chosen
                             if run["run_name"] == CLOCK)
        # Converters left out of the build (their library was missing) are
        # left out here too.
        self.converters = [name for name in CONVERTERS
                           if f"throughput/{name}/mix" in self.times]

    def time(self, mode, converter, inputs):
        """Nanoseconds per conversion; inputs is a digit count or "mix"."""
        label = inputs if inputs == "mix" else f"digits:{inputs}"
        return self.times[f"{mode}/{converter}/{label}"]

    def slope(self, mode, converter):
        """Nanoseconds per extra digit, fitted over 1 to 10 digits."""
        times = [self.time(mode, converter, digits) for digits in DIGITS]
        mean_digits = sum(DIGITS) / len(DIGITS)
        mean_time = sum(times) / len(times)
        return (sum((digits - mean_digits) * (time - mean_time)
                    for digits, time in zip(DIGITS, times))
                / sum((digits - mean_digits) ** 2 for digits in DIGITS))

    @property
    def floor(self):
        """Nanoseconds per step of the dependent divide-by-10 chain."""
        return self.times[FLOOR]
