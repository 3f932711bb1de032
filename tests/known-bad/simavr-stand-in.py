#!/usr/bin/env python3
"""Stands in for simavr: echoes, as simavr echoes the UART, the records of a
run that wrote "-3" and ended with status 42, whose last hex digit alone
would read 10."""

import sys

sys.stderr.write("\x1b[32mo2d33.\n\x1b[32mx2a.\n")
