#!/usr/bin/env python3
"""Stands in for the program: writes STAND_IN_TEXT to standard output,
ignoring a failed write, and exits with STAND_IN_STATUS."""

import os
import sys

try:
    os.write(1, os.environ["STAND_IN_TEXT"].encode())
except OSError:
    pass
sys.exit(int(os.environ["STAND_IN_STATUS"]))
