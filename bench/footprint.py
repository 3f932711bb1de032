#!/usr/bin/env python3
"""Builds bench/footprint for each target (Linux at -O2 and -O3 with the
system's g++, each microcontroller at -Os with its toolchain file) and
prints, as Markdown tables, the code (.text), constants (.rodata) and
initialised data (.data) that each converter adds to a static program,
measured with size(1) against the program without one, then the size of
int_to_decimal's own code (nm) and the stack that it uses (g++'s
-fstack-usage) on each."""

import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SECTIONS = [".text", ".rodata", ".data"]
# Target name, the size command, and the options that configure its build.
TARGETS = [
    ("x86-64 -O2", "size", ["-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG -fstack-usage"]),
    ("x86-64 -O3", "size", ["-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG -fstack-usage"]),
] + [
    (f"Cortex-{core} -Os", "arm-none-eabi-size",
     [f"-DCMAKE_TOOLCHAIN_FILE={ROOT}/cmake/toolchains/cortex-{core.lower()}.cmake",
      "-DCMAKE_CXX_FLAGS_RELEASE=-Os -DNDEBUG -fstack-usage"])
    for core in ("M33", "M3", "M0")
]


def build(binary, options):
    subprocess.run(["cmake", "-S", str(ROOT / "bench" / "footprint"), "-B", str(binary),
                    "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release", *options],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(binary)], check=True, stdout=subprocess.DEVNULL)


def sections(size, program):
    """Sizes in bytes of the program's sections that a converter can add to."""
    listing = subprocess.run([size, "-A", str(program)], check=True, capture_output=True,
                             text=True).stdout
    sizes = dict.fromkeys(SECTIONS, 0)
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) >= 2 and fields[0] in sizes:
            sizes[fields[0]] = int(fields[1])
    return sizes


def code_size(nm, binary):
    """Bytes of int_to_decimal's own code, from the library's symbol table."""
    library = next(binary.rglob("libdecimal.a"))
    listing = subprocess.run([nm, "--size-sort", "-S", str(library)], check=True,
                             capture_output=True, text=True).stdout
    for line in listing.splitlines():
        fields = line.split()
        if fields and fields[-1] == "int_to_decimal":
            return int(fields[1], 16)
    raise SystemExit(f"no int_to_decimal in {library}")


def stack_usage(binary):
    """Bytes of stack that int_to_decimal takes, from the library's .su file."""
    for report in binary.rglob("int_to_decimal.cpp.su"):
        for line in report.read_text(encoding="utf-8").splitlines():
            if "int_to_decimal(" in line:
                return int(line.split("\t")[1])
    raise SystemExit(f"no stack usage of int_to_decimal under {binary}")


def main():
    build_root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build")
    routine = []
    for name, size, options in TARGETS:
        binary = build_root / ("footprint-" + name.replace(" ", "").replace("-", "_"))
        build(binary, options)
        converters = (binary / "converters.txt").read_text(encoding="utf-8").split(";")
        bare = sections(size, binary / "footprint_bare")
        print(f"| {name} | code | constants | data | total |")
        print("|---|---|---|---|---|")
        for converter in converters[1:]:
            sizes = sections(size, binary / f"footprint_{converter}")
            added = [sizes[section] - bare[section] for section in SECTIONS]
            print(f"| `{converter}` | " + " | ".join(f"{bytes_:,}" for bytes_ in added)
                  + f" | {sum(added):,} |")
        print()
        routine.append((name, code_size(size.replace("size", "nm"), binary), stack_usage(binary)))
    print("| `int_to_decimal` | own code | stack |")
    print("|---|---|---|")
    for name, code, stack in routine:
        print(f"| {name} | {code} | {stack} |")


if __name__ == "__main__":
    main()
