#!/usr/bin/env python3
"""Runs the command with its standard output on a pipe whose reading end is
closed before it starts, and ends with its status."""
import os
import subprocess
import sys

reader, writer = os.pipe()
os.close(reader)
sys.exit(subprocess.run(sys.argv[1:], stdout=writer, check=False).returncode)
