#!/usr/bin/env python3
"""What a conversion costs on each microcontroller board, and the code it
takes: the figures bench/board-costs.json publishes.

  board_costs.py measure FIGURES.json BOARD UNIT NM OBJDUMP -- EMULATOR... PROGRAM
      runs board_cost.c's PROGRAM under the board's emulator and writes the
      board's entry: each converter's cost at each value, in UNIT, and the
      bytes of code it takes in the linked program
  board_costs.py check FIGURES.json BOARD UNIT NM OBJDUMP -- EMULATOR... PROGRAM
      measures the same way and fails, naming each figure, unless the entry
      is what it measures; the emulators count exactly, so a change to the
      code or to a toolchain shows here
  board_costs.py tables FIGURES.json
      prints bench/README.md's tables: every converter at every value
  board_costs.py summary FIGURES.json
      prints MICROCONTROLLERS.md's table: the routine against the C library's
      own converter and a plain loop, at ten digits

A converter's code is its own function and every function it reaches in the
program, libgcc's helpers included, followed through the calls and jumps of
the disassembly (a call through a pointer, as printf's to its output, is
not followed).
"""

import json
import pathlib
import re
import subprocess
import sys

# The wrapper that board_cost.c calls each converter through. The plain loop
# is written in its wrapper; every other wrapper only calls the converter.
WRAPPERS = {
    "int_to_decimal": "convert_small_form",
    "int_to_decimal_fast": "convert_fast_form",
    "itoa": "convert_c_library",
    "ltoa": "convert_c_library",
    "snprintf": "convert_snprintf",
    "plain_loop": "convert_plain_loop",
}
WRITTEN_IN_WRAPPER = {"plain_loop"}
# The columns the tables show: one to ten digits, then the most negative.
VALUES = ["1", "12", "123", "1234", "12345", "123456", "1234567", "12345678", "123456789",
          "1234567890", "-2147483648"]
REFERENCE = re.compile(r"<([^>+]+)(?:\+0x[0-9a-f]+)?>")


def functions(nm, program):
    """Each code symbol's size in bytes, and the function that holds each
    label: a symbol without a size inside a function that has one (avr-libc's
    entry points into a shared body, or the AVR linker's __stack, a RAM
    address that falls in the code's range). A function written in assembly
    without a size (avr-libc's) ends where the next symbol starts."""
    listing = subprocess.run([nm, "--numeric-sort", "--print-size", "--defined-only",
                              str(program)], check=True, capture_output=True, text=True).stdout
    symbols = [line.split() for line in listing.splitlines()]
    sized = [(int(fields[0], 16), int(fields[0], 16) + int(fields[1], 16), fields[3])
             for fields in symbols if len(fields) == 4 and fields[2] in "tTwW"]
    sizes = {}
    holders = {}
    for index, fields in enumerate(symbols):
        if len(fields) == 4 and fields[2] in "tTwW":
            sizes[fields[3]] = max(sizes.get(fields[3], 0), int(fields[1], 16))
        elif len(fields) == 3 and fields[1] in "tTwW" and index + 1 < len(symbols):
            address = int(fields[0], 16)
            holder = next((name for start, end, name in sized if start < address < end), None)
            if holder:
                holders[fields[2]] = holder
                continue
            following = int(symbols[index + 1][0], 16)
            sizes.setdefault(fields[2], following - address)
    return sizes, holders


def references(objdump, program):
    """The symbols each function's instructions name."""
    listing = subprocess.run([objdump, "-d", "--no-show-raw-insn", str(program)],
                             check=True, capture_output=True, text=True).stdout
    named = {}
    current = None
    for line in listing.splitlines():
        start = re.match(r"^[0-9a-f]+ <(.+)>:$", line)
        if start:
            current = named.setdefault(start.group(1), set())
        elif current is not None and re.match(r"^\s*[0-9a-f]+:\t", line):
            current.update(REFERENCE.findall(line.split("\t", 2)[-1]))
    return named


def reached_code(name, sizes, named):
    """Bytes of the converter's functions: those its wrapper reaches, and the
    wrapper itself where the converter is written in it."""
    wrapper = WRAPPERS[name]
    seen = {wrapper} if name in WRITTEN_IN_WRAPPER else set()
    pending = [symbol for symbol in named.get(wrapper, ()) if symbol in sizes]
    while pending:
        symbol = pending.pop()
        if symbol in seen or symbol == wrapper:
            continue
        seen.add(symbol)
        pending.extend(s for s in named.get(symbol, ()) if s in sizes)
    return sum(sizes[symbol] for symbol in seen)


def measure(unit, nm, objdump, command):
    run = subprocess.run(command, check=True, capture_output=True, text=True, timeout=600)
    costs = {}
    for line in run.stdout.splitlines():
        fields = line.split()
        if len(fields) == 4 and fields[0] == "COST":
            costs.setdefault(fields[1], {})[fields[2]] = int(fields[3])
    if not costs:
        raise SystemExit(f"no COST lines from {' '.join(command)}:\n{run.stdout}{run.stderr}")
    program = pathlib.Path(command[-1])
    sizes, holders = functions(nm, program)
    named = {function: {holders.get(symbol, symbol) for symbol in symbols}
             for function, symbols in references(objdump, program).items()}
    code = {name: reached_code(name, sizes, named) for name in costs}
    return {"unit": unit, "code": code, "costs": costs}


def tables(path):
    with open(path, encoding="utf-8") as source:
        boards = json.load(source)
    for board, entry in boards.items():
        print(f"{board}, {entry['unit']} a conversion; code in bytes, with what it calls:\n")
        print("| converter | code | " + " | ".join(VALUES) + " |")
        print("|---" * (len(VALUES) + 2) + "|")
        for name, costs in entry["costs"].items():
            cells = [f"{costs[value]:,}" for value in VALUES]
            print(f"| `{name}` | {entry['code'][name]:,} | " + " | ".join(cells) + " |")
        print()


def summary(path):
    with open(path, encoding="utf-8") as source:
        boards = json.load(source)
    ten = "1234567890"
    print("| Preset | unit | `int_to_decimal`: code, ten digits | for speed (`-O2`) | "
          "the C library's own | a plain loop |")
    print("|---|---|---|---|---|---|")
    for board, entry in boards.items():
        costs, code = entry["costs"], entry["code"]
        library = next(name for name in ("ltoa", "itoa") if name in costs)
        print(f"| `{board}` | {entry['unit']} | {code['int_to_decimal']:,} B, "
              f"{costs['int_to_decimal'][ten]:,} | {costs['int_to_decimal_fast'][ten]:,} | "
              f"`{library}`: {code[library]:,} B, {costs[library][ten]:,} | "
              f"{code['plain_loop']:,} B, {costs['plain_loop'][ten]:,} |")


def main():
    if len(sys.argv) == 3 and sys.argv[1] in ("tables", "summary"):
        (tables if sys.argv[1] == "tables" else summary)(sys.argv[2])
        return 0
    if len(sys.argv) < 9 or sys.argv[1] not in ("measure", "check") or sys.argv[7] != "--":
        raise SystemExit(__doc__)
    action, figures_path, board, unit, nm, objdump = sys.argv[1:7]
    measured = measure(unit, nm, objdump, sys.argv[8:])
    figures_file = pathlib.Path(figures_path)
    figures = json.loads(figures_file.read_text(encoding="utf-8")) if figures_file.exists() else {}
    if action == "measure":
        figures[board] = measured
        figures_file.write_text(json.dumps(figures, indent=1) + "\n", encoding="utf-8")
        return 0
    published = figures.get(board)
    if published == measured:
        return 0
    if published is None:
        print(f"{figures_path} has no entry for {board}")
    else:
        for name in sorted(set(published["costs"]) | set(measured["costs"])):
            for what in ("code",):
                before = published[what].get(name)
                after = measured[what].get(name)
                if before != after:
                    print(f"{board} {name} code: published {before}, measured {after}")
            for value in VALUES:
                before = published["costs"].get(name, {}).get(value)
                after = measured["costs"].get(name, {}).get(value)
                if before != after:
                    print(f"{board} {name} {value}: published {before}, measured {after}")
    print(f"Not what {board} measures: measure it anew (HACKING.md, Publish new figures).")
    return 1


if __name__ == "__main__":
    sys.exit(main())
