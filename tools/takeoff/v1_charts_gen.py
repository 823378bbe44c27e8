#!/usr/bin/env python3
"""Builds the four V1 band-chart tables (src/takeoff/speeds/v1_chart_*.cpp).

The given lines and pieces are copied as the chart states them; every other line is derived by the rule
written at the top of its chart's file (RULES below) and stored as a knot table (break temperatures, the
value at each break, the middle value of a quadratic piece, the inner values of a cubic piece, the slope
of the open last piece), which this script turns into coefficients. Continuity holds by construction.
The knot lines and VR are in v1_knot_lines.py, the flaps-8 charts in v1_flaps8.py, the flaps-20 charts in
v1_flaps20.py and their shaping to the stated piece counts in v1_shaping.py; this script writes the tables.

    python3 tools/takeoff/v1_charts_gen.py --check | --write   (see generator_common.py)
Standard library only; the output is deterministic.
"""
import os
import sys
import textwrap

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this family's modules, then what every generator shares

from generator_common import band_chart_source, run  # noqa: E402
from v1_knot_lines import BANDS, WEIGHTS  # noqa: E402
from v1_flaps8 import chart_off8, chart_on8  # noqa: E402
from v1_shaping import shaped_off20, shaped_on20  # noqa: E402


# ---------------------------------------------------------------------------------------------------
# Output.

RULES = {}

RULES['V1ChartFlaps8RbOn'] = """\
Given lines: band 0 ft 15000 lb and band 0 ft 23500 lb. Every other line is derived:
  V(h, W, T) = V59(h, W) + B_W(T + dv) - B_W(59 + dv), at most VR (flaps 8, rudder boost on, h, W),
where B_W blends the two given lines, (1 - l) B15 + l B23500 with l = (W - 15000) / 8500, and the shift
dv = 5 F per 1000 ft sets the slope at 59 F. V59 is the 59 F value: the stated rows at 0, 5000, 10000 and
12000 ft (and 9000 ft, 16000 and 17000 lb), linear in altitude between the rows; the 14000 ft row is the
12000 ft row plus 124.75 - 120.80 at 15000 lb, plus 1.07 to 2.00 kt, linear in weight, from 16000 lb, and
plus 2.00 kt from 21000 lb up.
The sea-level lines up to 19000 lb are held at or below 125 kt (2 kt above the rudder-boost-off ceiling).
Line form: breaks -20, 20, 60 and the band's hot breaks (80, 90, 100, 110 up to the band's highest break;
70 at 12000 and 14000 ft); a constant below -20 F, quadratic pieces over -20..20 and 20..60 F through the
values at the ends and the middle (the middle held so the piece never turns back), linear pieces above,
and a last piece rising at the blend's hot slope (0.2 kt/F at 15000 lb to 0.1 at 23500 lb, on the 0.05
grid) or less where VR would be passed by 110 F (8000/23500: to the stated 145 kt at 110 F). The lines
2000/16000, 3000/15000 and 16000, 5000/16000, 19000, 22750 and 23000, 7000/17000 take breaks -20, 0, 60 with a linear piece and a cubic over 0..60 F
through the values at 0, 20, 40 and 60 F; 6000/19000 takes two linear pieces over 20..40 and 40..60 F
(so that the chart uses every break value). At 12000 ft from 22750 lb the breaks are -20, 20 and at
14000 ft from 22000 lb -20, 0 (23500 lb: 0 only, rising 0.05 kt/F below it); their last piece holds 59 F. The knot that ends the piece holding 59 F
(or starts the last piece) is solved so that the line gives V59 at 59 F. Neighbouring pieces with the
same polynomial are merged. The 31 supplied lines lowest at -20 F (among those with a -20 F break) begin
rising 0.05 kt/F below -20 F like the given sea-level 15000 lb line; the others begin level."""

RULES['V1ChartFlaps8RbOff'] = """\
Given lines: band 0 ft 15000 lb (F0) and band 0 ft 23500 lb. The lines the chart states as the same with
rudder boost on and off are the rudder-boost-on lines, and 2000/22000 and 7000/21000 are those lines from
-20 F up, rising 0.05 kt/F as the air cools below. Every other line is derived:
  V(h, W, T) = max(V1 rudder boost on (h, W, T) + M(T), F0(T) - 0.2 kt per 1000 ft - 0.25 kt per 1000 lb above 15000),
where M, the cold-air margin, falls linearly from 0.5 kt at -20 F to 0 at 20 F and stays 0 above,
at most VR (flaps 8, rudder boost off, h, W), and at most 123 kt for the sea-level lines up to 19000 lb.
Line form as in the rudder-boost-on chart without cubic pieces (the sea-level lines up to 19000 lb take
two linear pieces over 20..40 and 40..60 F, following F0's bend at 40 F); the last piece keeps the slope of the
rudder-boost-on line, or follows the floor (falling 0.1 kt/F) where the floor is higher at 110 F. The knot
that ends the piece holding 59 F is solved for the stated 59 F values at 0, 5000, 10000 and 12000 ft, and
for max(rudder boost on, floor) at 59 F elsewhere. The hot end of 8000/23500 rises to the stated 153 kt at
110 F from a 90 F knot lowered (to 0.001 kt) until V1 between 7000 and 8000 ft stays at or below VR at
the page's hottest temperatures, the 80..90 F piece straight to that knot; that of 10000/17000 rises to 2 kt below the
rudder-boost-on line at 110 F. The 23 supplied lines highest at -20 F (among those with a -20 F break) begin falling 0.05 kt/F below -20 F (V1 still rising as
the air cools); the others begin level."""


RULES['V1ChartFlaps20RbOn'] = """\
Given lines: band 0 ft 15000 and 20000 lb, band 14000 ft 22000 lb; given pieces: the six cubic pieces
(1000/15000, 2000/15000 and 3000/16000 over 0..60 F; 5000/15000 and 7000/16000 over -20..40 F;
12000/19000 over 0..60 F) and the last piece of 3000/19000 from 100 F. Every other line or piece is derived
from the flaps-8, rudder-boost-on line of the same band and weight:
  V(h, W, T) = max(V1 flaps 8 (h, W, T) - df, 106), df = max(1, 3.9 - 0.1 kt per 1000 ft - 0.1 kt per 1000 lb
  above 15000), at most VR (flaps 20, rudder boost on, h, W),
held between the neighbouring lines of the band that carry given pieces or stated 59 F values, and below the start of a given
piece further up the line; from 20 to 60 F the 14000/17000 line is held 0.1 kt under the 14000/16000 line
(the chart's stated dip). The sea-level-to-6000 ft lines whose rudder-boost-off line ends falling stay
within 2 kt above that line at 110 F (6000/15000: at most 120 kt there). Line form: breaks -20, 20, 60 and the band's hot breaks as in the
flaps-8 charts, none above 60 F at 14000 ft; a given cubic takes its own range (breaks -20, 0, 60 or -20,
40, 60) and the pieces next to it meet its end values. The last piece keeps the flaps-8 line's slope, less
where VR would be passed by 110 F; 14000/23500 rises to the chart's stated top of 152 kt at 110 F. The
knot that ends the piece holding 59 F is solved for df below the flaps-8 value there, or for the stated
59 F values (10000/23500 139.80; 14000 ft: 16000 lb 121.85, 17000 lb 121.77625, 21000 lb 137.85).
Form: 26 lines end level (the supplied lines at most 139.5 kt at 110 F with the least final slope whose
lighter neighbour stays below), the seven supplied lines from 22000 lb highest at -20 F begin rising
0.05 kt/F below -20 F, and the supplied lines are then simplified step by step where that moves the
values least until the chart holds 193 constant, 396 linear, 99 quadratic and 6 cubic pieces: a
quadratic piece turns linear (least bend first), a linear piece from 60 F up turns level (least rise
first, the lighter neighbour kept below), a break between two linear pieces is dropped (20 F, or a hot
break under the band's highest; least kink first)."""

RULES['V1ChartFlaps20RbOff'] = """\
Given lines: band 0 ft 16000 lb and band 14000 ft 22000 lb; given pieces: the 13 cubic pieces (over 0..60
F in 7000/16000, 8000/16000, 9000/15000 and 18000, 10000/17000 and 18000, 12000/16000; over -20..40 F in
10000/16000, 12000/17000 and 18000, 14000/15000 and 16000), 14000/22750 from 0 F and 7000/22000 from 90 F.
31 lines are the rudder-boost-on lines: the heavy lines the flaps-8 charts share (but for 14000 ft 22000
and 22750 lb), 2000/22000, 7000/21000, 8000/22750, 9000/23000 and 23500, 10000/23000. Every other line:
  V(h, W, T) = max(V1 rudder boost on (h, W, T) + M(T), F0(T) - 0.2 kt per 1000 ft - 0.25 kt per 1000 lb
  above 15000), at most VR (flaps 20, rudder boost off, h, W),
with F0 and the cold-air margin M of the flaps-8, rudder-boost-off chart; the lines with a given cubic
take max(V1 rudder boost on - 1.5 kt, floor) instead, staying down near the floor. Line form as in the
rudder-boost-on chart (no break above 70 F at 14000 ft). The light lines up to 18000 lb of the bands up to 2000 ft
are made level or falling (each value at least every later one up to 110 F). The last piece falls 0.1
kt/F in the eleven light lines 0/15000 and 18000, 1000/17000 and 18000, 2000/16000, 3000/15000 and 16000, 4000/15000 and 16000,
5000/15000, 6000/15000 (below 110 F these hold the floor's 90 F value up to their top break; 6000/15000
holds at most 120 kt from 60 F, so that it ends at the stated low of 118 kt at 110 F); it is level where the floor is higher at 110 F, and keeps the rudder-boost-on
slope elsewhere. The knot that ends the piece holding 59 F is solved for the stated 59 F values (0/15000
122.05, 10000/23500 139.80) and for the rule's 59 F value elsewhere; 7000/17000 gives at most the 59 F
value of 7000/16000, so that the light lines fall with weight to their lowest. Form: the lines from 21000 lb up
take the form of their rudder-boost-on line; the other supplied lines are simplified as in the
rudder-boost-on chart until the chart holds 259 constant, 422 linear, 56 quadratic and 13 cubic pieces
(a level stretch may start from -20 F and may end a line; it never takes the line 1.95 kt below the
rudder-boost-on line, 0.95 kt from 21000 lb up); where pieces run short a linear stretch is split at
0, 40 or 70 F (the heavy and cubic lines too)."""


def fmt(x):
    if x == int(x) and abs(x) < 1e15:
        return str(int(x))
    return repr(x)


def piece_text(p):
    coeffs = list(p)
    while len(coeffs) > 1 and coeffs[-1] == 0:
        coeffs.pop()
    return '{' + ', '.join(fmt(c) for c in coeffs) + '}'


def emit(name, title, lines):
    rule = []
    for row in RULES[name].split('\n'):
        indent = ' ' * (len(row) - len(row.lstrip()))
        rule += textwrap.wrap(row, 107, initial_indent='', subsequent_indent=indent) or ['']
    rows = []
    for h in BANDS:
        for w in WEIGHTS:
            line = lines[h, w]
            rows.append(([fmt(b) for b in line.breaks], [piece_text(p) for p in line.pieces]))
    includes = ['base/shared_state.h', 'charts/band_chart.h', 'charts/band_helpers.h', 'takeoff/speeds/v1_charts.h']
    title = title.rstrip('.') + ': 13 bands of 11 weight lines in ChartTemp (deg F), kt.'
    return band_chart_source(name, title, '\n'.join(rule), 'takeoff/v1_charts_gen.py', includes, BANDS, 'ThirteenBands',
                             WEIGHTS, rows)


def charts():
    on8 = chart_on8()
    off8 = chart_off8(on8)
    on20, on20_shapes = shaped_on20(on8)
    off20 = shaped_off20(on20, on20_shapes)
    return [
        ('v1_chart_flaps8_rb_on.cpp', 'V1ChartFlaps8RbOn', 'V1 chart, flaps 8, rudder boost on.', on8),
        ('v1_chart_flaps8_rb_off.cpp', 'V1ChartFlaps8RbOff', 'V1 chart, flaps 8, rudder boost off.', off8),
        ('v1_chart_flaps20_rb_on.cpp', 'V1ChartFlaps20RbOn', 'V1 chart, flaps 20, rudder boost on.', on20),
        ('v1_chart_flaps20_rb_off.cpp', 'V1ChartFlaps20RbOff', 'V1 chart, flaps 20, rudder boost off.', off20),
    ]


def all_files():
    return {'src/takeoff/speeds/' + file: emit(name, title, lines) for file, name, title, lines in charts()}


if __name__ == '__main__':
    sys.exit(run(sys.argv[1:], all_files, __doc__))
