#!/usr/bin/env python3
"""Times whole runs of /bin/true, the program and the static program with
hyperfine, three times over, and prints a Markdown table of median wall
times, their ratios to /bin/true (the median over the three rounds, with the
spread) and peak resident memory from GNU time."""

import json
import statistics
import subprocess
import sys
import tempfile

ROUNDS = 3
RUNS = 2000


def exit_status(command):
    """The status a command ends with, run once; a crash stops the timing."""
    status = subprocess.run([command], stdout=subprocess.DEVNULL, check=False).returncode
    if status < 0:
        raise SystemExit(f"{command} was killed by signal {-status}")
    return status


def wall_times(commands, statuses):
    """One hyperfine round: each command's median wall time, in seconds. Every
    run must end as the command's first did."""
    with tempfile.NamedTemporaryFile(suffix=".json") as report:
        # -i: the program succeeds with status 10, which hyperfine would take
        # for a failure; the statuses are checked below instead. -N: no shell
        # between hyperfine and the command.
        subprocess.run(["hyperfine", "-N", "-i", "--warmup", "200", "--runs", str(RUNS),
                        "--style", "none", "--export-json", report.name, *commands],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        results = json.load(report)["results"]
    for result, status in zip(results, statuses):
        if set(result["exit_codes"]) != {status}:
            raise SystemExit(f"{result['command']} ended with {sorted(set(result['exit_codes']))}, "
                             f"not always {status}")
    return [result["median"] for result in results]


def peak_memory_kib(command):
    report = subprocess.run(["/usr/bin/time", "-v", command], capture_output=True, text=True,
                            check=False).stderr
    for line in report.splitlines():
        if "Maximum resident set size" in line:
            return int(line.rsplit(":", 1)[1])
    raise RuntimeError(f"no peak memory for {command}")


def main():
    if len(sys.argv) < 2:
        raise SystemExit(f"usage: {sys.argv[0]} PROGRAM...")
    commands = ["/bin/true", *sys.argv[1:]]
    statuses = [exit_status(command) for command in commands]
    rounds = [wall_times(commands, statuses) for _ in range(ROUNDS)]
    for number, times in enumerate(rounds, 1):
        print(f"round {number}: " + ", ".join(f"{time * 1e3:.3f} ms" for time in times),
              file=sys.stderr)

    print("| Command | Median wall time | Ratio to `/bin/true` (spread) | Peak resident memory |")
    print("|---|---|---|---|")
    for index, command in enumerate(commands):
        medians = [times[index] for times in rounds]
        ratios = [times[index] / times[0] for times in rounds]
        print(f"| `{command}` | {statistics.median(medians) * 1e3:.3f} ms | "
              f"{statistics.median(ratios):.2f} ({min(ratios):.2f} to {max(ratios):.2f}) | "
              f"{peak_memory_kib(command)} KiB |")


if __name__ == "__main__":
    main()
