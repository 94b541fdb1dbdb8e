#!/usr/bin/env python3
"""Succeeds where this python3 imports every module named, so that a tool
can say which Debian package is missing before it starts.

  has-modules.py MODULE...
"""
import importlib
import sys

for name in sys.argv[1:]:
    try:
        importlib.import_module(name)
    except Exception:  # anything that stops the import, as a tool would meet it
        sys.exit(1)
