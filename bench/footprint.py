#!/usr/bin/env python3
"""Builds bench/footprint at -O2 and -O3 and prints, as a Markdown table, the
code (.text) and read-only data (.rodata) that each converter adds to a
static program, measured with size(1) against the program without one."""

import pathlib
import subprocess
import sys

CONVERTERS = ["int_to_decimal", "to_chars", "fmt_format_int", "absl_alphanum",
              "snprintf", "to_string"]
LEVELS = ["-O2", "-O3"]


def build(source, binary, level):
    subprocess.run(["cmake", "-S", source, "-B", binary, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release",
                    f"-DCMAKE_CXX_FLAGS_RELEASE={level} -DNDEBUG"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", binary], check=True, stdout=subprocess.DEVNULL)


def sections(program):
    """Sizes in bytes of the program's .text and .rodata sections."""
    listing = subprocess.run(["size", "-A", program], check=True, capture_output=True,
                             text=True).stdout
    sizes = {}
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) >= 2 and fields[0] in (".text", ".rodata"):
            sizes[fields[0]] = int(fields[1])
    return sizes


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    build_root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else root / "build")
    added = {}
    for level in LEVELS:
        binary = build_root / f"footprint{level}"
        build(str(root / "bench" / "footprint"), str(binary), level)
        bare = sections(binary / "footprint_bare")
        for converter in CONVERTERS:
            sizes = sections(binary / f"footprint_{converter}")
            added[(converter, level)] = {name: sizes[name] - bare[name] for name in bare}

    print("| Converter | " + " | ".join(f"code {level} | tables {level}" for level in LEVELS)
          + " |")
    print("|---" * (1 + 2 * len(LEVELS)) + "|")
    for converter in CONVERTERS:
        cells = []
        for level in LEVELS:
            sizes = added[(converter, level)]
            cells += [f"{sizes['.text']:,}", f"{sizes['.rodata']:,}"]
        print(f"| `{converter}` | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
