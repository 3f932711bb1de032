#!/usr/bin/env python3
"""Runs an AVR program under simavr as if it ran on the host.

    simavr-run.py --mcu MCU --objcopy OBJCOPY PROGRAM [-append "ARGUMENTS"]

The program's command line (its name, then ARGUMENTS) goes into a copy of it,
in the EEPROM that avr.c reads it from. simavr echoes the UART line by line,
so avr.c sends the program's output and exit status as records (see there);
this writes the output to standard output and ends with the status. A run
that ends without a status fails with status 1, as a fault does on the
semihosted boards. On a crash (the program counter out of flash, say)
simavr waits for a debugger on port 1234 rather than ending: the caller's
time limit ends that run.
"""

import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

# How simavr echoes a line of the UART: in colour, with a dot for the line end.
RECORD = re.compile(rb"\x1b\[32m([ox])([0-9a-f]*)\.\n")
FAILURE = 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mcu", required=True)
    parser.add_argument("--objcopy", required=True)
    parser.add_argument("--simavr", default="simavr")
    parser.add_argument("program", type=pathlib.Path)
    # As qemu takes them; the arguments may start with a dash themselves.
    parser.add_argument("append", nargs=argparse.REMAINDER, metavar="-append ARGUMENTS")
    options = parser.parse_args()
    arguments = ""
    if options.append:
        if len(options.append) != 2 or options.append[0] != "-append":
            parser.error("after the program, only -append ARGUMENTS")
        arguments = options.append[1]

    with tempfile.TemporaryDirectory() as scratch:
        command_line = pathlib.Path(scratch, "command-line")
        words = [options.program.name] + arguments.split()
        command_line.write_bytes(" ".join(words).encode() + b"\0")
        program = pathlib.Path(scratch, options.program.name)
        subprocess.run([options.objcopy, f"--update-section=.eeprom={command_line}",
                        options.program, program], check=True)
        run = subprocess.run([options.simavr, "-m", options.mcu, program],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=False)

    output = bytearray()
    for kind, digits in RECORD.findall(run.stderr):
        if kind == b"o":
            output += bytes.fromhex(digits.decode())
        else:
            sys.stdout.buffer.write(output)
            return int(digits, 16)
    sys.stdout.buffer.write(output)
    sys.stderr.write(f"{options.program}: ended with no exit status\n")
    return FAILURE


if __name__ == "__main__":
    sys.exit(main())
