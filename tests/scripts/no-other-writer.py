#!/usr/bin/env python3
"""Runs the command with its standard output and error on pipes and fails
if, once it has ended (with any status), another process still holds either
pipe's writing end: a background process that it started and that inherited
them."""
import os
import subprocess
import sys

with subprocess.Popen(sys.argv[1:], stdout=subprocess.PIPE, stderr=subprocess.PIPE) as child:
    child.wait()
    for name, stream in (("output", child.stdout), ("error output", child.stderr)):
        descriptor = stream.fileno()
        os.set_blocking(descriptor, False)
        try:
            while os.read(descriptor, 4096):
                pass
        except BlockingIOError:
            sys.exit(f"{sys.argv[1:]} ended, and another process still holds its {name}")
