#!/usr/bin/env python3
"""Generator of the landing charts' tables (the supplied lines; given lines are copied as stated).

Usage: landing_charts.py --check | --write   (see generator_common.py)

Python 3 standard library only; deterministic. Each chart family is a module of tools/landing/ with a
function generate() that returns {path relative to the repository root: file text}; register it in
MODULES. Each generated file starts with generator_common.chart_header (the chart, its rule and the
common closing words) and names its arrays as generator_common says.
"""

import importlib
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from generator_common import run  # noqa: E402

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


if __name__ == "__main__":
    sys.exit(run(sys.argv[1:], generated, __doc__))
