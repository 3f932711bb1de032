#!/usr/bin/env python3
"""What each converter adds to a program, and the routine's own code and
stack, target by target.

  footprint.py measure OUT.json [BUILD_ROOT]
      builds bench/footprint for each target (Linux at -O2 with the system's
      g++, as Debian builds, each Arm microcontroller at -Os with its
      toolchain file) and
      records the code (.text), constants (.rodata) and initialised data
      (.data) that each converter adds to a static program, measured with
      size(1) against the program without one, and int_to_decimal's own code
      (nm, with its helpers) and stack (g++'s -fstack-usage: its largest frame,
      one path being entered at a time, by tail calls); and the size of the
      routine as a bare WebAssembly module (decimal.wasm) at each of -O2, -Os
      and -Oz
  footprint.py tables FOOTPRINT.json
      prints them as the Markdown tables of bench/README.md
"""

import argparse
import json
import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
SECTIONS = [".text", ".rodata", ".data"]
# Target name, the size command, and the options that configure its build.
TARGETS = [
    ("x86-64 -O2", "size", ["-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG -fstack-usage"]),
] + [
    (f"Cortex-{core} -Os", "arm-none-eabi-size",
     [f"-DCMAKE_TOOLCHAIN_FILE={ROOT}/cmake/toolchains/cortex-{core.lower()}.cmake",
      "-DCMAKE_CXX_FLAGS_RELEASE=-Os -DNDEBUG -fstack-usage"])
    for core in ("M33", "M3", "M0")
]

# The optimisation levels a WebAssembly module is measured at.
MODULE_LEVELS = ["-O2", "-Os", "-Oz"]


def build(binary, options, source=ROOT / "bench" / "footprint", target="all"):
    subprocess.run(["cmake", "-S", str(source), "-B", str(binary),
                    "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release", *options],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(binary), "--target", target], check=True,
                   stdout=subprocess.DEVNULL)


def module_size(binary, level):
    """Bytes of decimal.wasm, the routine as a bare module, built by the
    project's own WebAssembly toolchain at the given level."""
    build(binary, [f"-DCMAKE_TOOLCHAIN_FILE={ROOT}/cmake/toolchains/wasm32-wasi.cmake",
                   f"-DCMAKE_CXX_FLAGS_RELEASE={level} -DNDEBUG", "-DBUILD_TESTING=OFF",
                   "-DDECIMAL_BUILD_BENCHMARKS=OFF"], source=ROOT, target="decimal_module")
    return (binary / "convert" / "decimal.wasm").stat().st_size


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
    """Bytes of int_to_decimal's own code: every function of the library's
    object, the routine and the helpers it calls, from its symbol table."""
    library = next(binary.rglob("libdecimal.a"))
    listing = subprocess.run([nm, "--size-sort", "-S", str(library)], check=True,
                             capture_output=True, text=True).stdout
    sizes = [int(fields[1], 16) for fields in map(str.split, listing.splitlines())
             if len(fields) == 4 and fields[2] in ("t", "T")]
    if not sizes:
        raise SystemExit(f"no code in {library}")
    return sum(sizes)


def stack_usage(binary):
    """Bytes of stack that int_to_decimal takes: the largest frame of the
    library's functions, from its .su file. Each of the form for speed's
    paths is entered by a tail call, so one frame stands at a time."""
    for report in binary.rglob("decimal_convert.dir/int_to_decimal.cpp.su"):
        return max(int(line.split("\t")[1])
                   for line in report.read_text(encoding="utf-8").splitlines())
    raise SystemExit(f"no stack usage of int_to_decimal under {binary}")


def measure(out, build_root):
    targets = []
    for name, size, options in TARGETS:
        binary = build_root / ("footprint-" + name.replace(" ", "").replace("-", "_"))
        build(binary, options)
        converters = (binary / "converters.txt").read_text(encoding="utf-8").split(";")
        bare = sections(size, binary / "footprint_bare")
        added = {}
        for converter in converters[1:]:
            sizes = sections(size, binary / f"footprint_{converter}")
            added[converter] = [sizes[section] - bare[section] for section in SECTIONS]
        targets.append({"target": name, "added": added,
                        "code": code_size(size.replace("size", "nm"), binary),
                        "stack": stack_usage(binary)})
    modules = {level: module_size(build_root / f"footprint-wasm32{level.replace('-', '_')}", level)
               for level in MODULE_LEVELS}
    with open(out, "w", encoding="utf-8") as target:
        json.dump({"targets": targets, "modules": modules}, target, indent=1)
        target.write("\n")


def tables(path):
    with open(path, encoding="utf-8") as source:
        footprint = json.load(source)
    targets = footprint["targets"]
    for target in targets:
        print(f"| {target['target']} | code | constants | data | total |")
        print("|---|---|---|---|---|")
        for converter, added in target["added"].items():
            print(f"| `{converter}` | " + " | ".join(f"{bytes_:,}" for bytes_ in added)
                  + f" | {sum(added):,} |")
        print()
    print("| `int_to_decimal` | own code | stack |")
    print("|---|---|---|")
    for target in targets:
        print(f"| {target['target']} | {target['code']} | {target['stack']} |")
    print()
    print("| `decimal.wasm` | " + " | ".join(footprint["modules"]) + " |")
    print("|---|" + "---|" * len(footprint["modules"]))
    print("| bytes | " + " | ".join(f"{size:,}" for size in footprint["modules"].values()) + " |")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    measuring = commands.add_parser("measure")
    measuring.add_argument("out")
    measuring.add_argument("build_root", nargs="?", type=pathlib.Path, default=ROOT / "build")
    commands.add_parser("tables").add_argument("footprint")
    arguments = parser.parse_args()
    if arguments.command == "measure":
        measure(arguments.out, arguments.build_root)
    else:
        tables(arguments.footprint)


if __name__ == "__main__":
    main()
