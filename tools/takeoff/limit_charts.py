#!/usr/bin/env python3
"""Writes the constant tables of the takeoff limit-weight and thrust charts (src/takeoff/limits/ and src/takeoff/thrust/).

The lines that the aircraft's chart readings give are copied digit for digit. Every other line is
derived from them by the rule written at the top of its chart file (the RULE texts of the modules):
a target function built from the given lines, projected onto the line's fixed breaks and piece
degrees by a node fit:
  - an interior piece [b_i, b_i+1) of degree d passes through d + 1 equally spaced nodes from b_i to
    b_i+1 inclusive;
  - the coldest piece passes through nodes from lo to b1, lo = min(b1 - 20, operating minimum), and a
    degree-0 coldest piece takes the target at b1;
  - the hottest piece passes through nodes from bm to hi, the operating maximum, or bm + 20 when the
    operating maximum lies less than 5 above bm (so a line meets its target at the hottest accepted
    temperature, where the limits are lowest);
  - a line without breaks passes through nodes over [operating minimum, operating maximum].
A fitted piece of stated degree d >= 2 on which the target is of lower degree takes a bow of degree d
that vanishes at both its breaks (so the stated degree holds), moving its middle by 0.1 %.
Adjacent pieces share the node value at each break, so the lines are continuous. All arithmetic is
exact (fractions); a fitted coefficient is written as the shortest decimal that reads back as the
same double.

Usage: limit_charts.py --check | --write   (see generator_common.py)
Python 3 standard library only.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this family's modules, then what every generator shares

from charts_brake import brake_charts  # noqa: E402
from charts_climb import climb_charts  # noqa: E402
from charts_thrust import mc_charts, thrust_charts  # noqa: E402
from generator_common import run  # noqa: E402


def all_files():
    files = {}
    climb_charts(files)
    brake_charts(files)
    thrust_charts(files)
    mc_charts(files)
    return {"src/takeoff/%s/%s" % (chart_folder(name), name): text for name, text in files.items()}


def chart_folder(name):
    """Thrust charts live with the thrust settings, the limit-weight charts with the limits."""
    return "thrust" if "thrust" in name else "limits"


if __name__ == "__main__":
    sys.exit(run(sys.argv[1:], all_files, __doc__))
