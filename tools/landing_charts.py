#!/usr/bin/env python3
"""Generator of the landing charts' tables (the supplied lines; given lines are copied as stated).

Usage:
  landing_charts.py --check    exit 1 unless every committed table equals the generated one, naming
                               each file that differs
  landing_charts.py --write    rewrite every table

Python 3 standard library only; deterministic. Each chart family is a module of tools/landing/ with a
function generate() that returns {path relative to the repository root: file text}; register it in
MODULES. The rule of each chart stands at the top of its generated file.
"""

import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, HERE)

# Chart families, in the order they are written.
MODULES = [
    "distance",
    "climb",
    "brake",
    "goaround",
]


def generated():
    files = {}
    for name in MODULES:
        module = importlib.import_module("landing." + name)
        for path, text in module.generate().items():
            if path in files:
                raise RuntimeError("two modules write " + path)
            files[path] = text
    return files


def main(argv):
    if len(argv) != 2 or argv[1] not in ("--check", "--write"):
        sys.stderr.write(__doc__)
        return 2
    bad = 0
    for path, text in sorted(generated().items()):
        full = os.path.join(ROOT, path)
        if argv[1] == "--write":
            with open(full, "w", newline="\n") as out:
                out.write(text)
            continue
        try:
            with open(full, newline="\n") as committed:
                same = committed.read() == text
        except OSError:
            same = False
        if not same:
            print("differs from the generator: " + path)
            bad = 1
    return bad


if __name__ == "__main__":
    sys.exit(main(sys.argv))
