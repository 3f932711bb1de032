#!/usr/bin/env python3
"""Builds bench/footprint for each target (Linux at -O2 and -O3 with the
system's g++, each microcontroller at -Os with its toolchain file) and
prints, as Markdown tables, the code (.text), constants (.rodata) and
initialised data (.data) that each converter adds to a static program,
measured with size(1) against the program without one."""

import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SECTIONS = [".text", ".rodata", ".data"]
# Target name, the size command, and the options that configure its build.
TARGETS = [
    ("x86-64 -O2", "size", ["-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"]),
    ("x86-64 -O3", "size", ["-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG"]),
    ("Cortex-M3 -Os", "arm-none-eabi-size",
     [f"-DCMAKE_TOOLCHAIN_FILE={ROOT}/cmake/toolchains/cortex-m3.cmake",
      "-DCMAKE_CXX_FLAGS_RELEASE=-Os -DNDEBUG"]),
    ("Cortex-M0 -Os", "arm-none-eabi-size",
     [f"-DCMAKE_TOOLCHAIN_FILE={ROOT}/cmake/toolchains/cortex-m0.cmake",
      "-DCMAKE_CXX_FLAGS_RELEASE=-Os -DNDEBUG"]),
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


def main():
    build_root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build")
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


if __name__ == "__main__":
    main()
