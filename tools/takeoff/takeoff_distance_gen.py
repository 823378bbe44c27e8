#!/usr/bin/env python3
"""Generator of the four takeoff-distance chart tables (src/takeoff/distance/chart_*.cpp).

Usage: takeoff_distance_gen.py --check | --write   (see generator_common.py)

Python 3 standard library only; the output is deterministic. The derivation rule is printed at the top
of every generated file (see RULE_* below). The given lines and break tables are in
takeoff_distance_lines.py, the model surfaces in takeoff_distance_model.py, the knot tables that fit
the lines to them in takeoff_distance_knots.py; this script writes the tables.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this family's modules, then what every generator shares

from generator_common import band_chart_source, run  # noqa: E402
from takeoff_distance_lines import BANDS, EXPECTED_PIECES, num, QUADRATIC_PIECES, WEIGHTS  # noqa: E402
import takeoff_distance_model  # noqa: E402
from takeoff_distance_model import f20_weight_factor_17000  # noqa: E402
from takeoff_distance_knots import build_chart  # noqa: E402


# ----------------------------------------------------------------------------------------------
# C++ output.

NAMES = {"f8on": "Flaps8RbOn", "f8off": "Flaps8RbOff", "f20on": "Flaps20RbOn", "f20off": "Flaps20RbOff"}

RULE_COMMON = """\
// Lines not given are supplied from a model surface and resampled to the chart's stated structure
// (breaks per line as tabulated; first and last piece straight):
//   M(h, W, T) = S59(h, W) * Phi(T + Delta(h)) / Phi(59 + Delta(h)), Phi the given flaps-8
//   rudder-boost-on band-0 15000-lb line (a higher band behaves like band 0 at a hotter temperature);
//   Delta(h) = 0.0082 h (h <= 6000 ft), 49.2 + 0.0036 (h - 6000) above [deg F];
//   S59(h, W) = S0(W) exp(A(h) g(W)); S0 the stated band-0 59 F values at 15000, 16000, 22750, 23000
//   and 23500 lb, else 2954.2625 + 164.3642 x + 20.30974 x^2 with x = (W - 15000)/1000;
//   A(h) = 0.00893 k + 0.00907 k^2 (k = h/1000 <= 6), 0.3801 + 0.10015 (k - 6) (k <= 10),
//   0.7807 + 0.0926 (k - 10) above; g(W) = 1 - 0.15 (23500 - W)/8500.
//   Band 14000: W <= 22000 lb takes M * G22(T)/M(14000, 22000, T); heavier lines blend the given
//   22000 and 23500 lb lines, G22 + (G23500 - G22) f, f = (S59(W) - S59(22000))/(S59(23500) - S59(22000));
//   band 12000 takes half of that residual, M * (1 + (G22/M(14000, 22000) - 1)/2).
// Resampling: the knots are the surface's values at the line's breaks; a piece is quadratic (through
// the surface at its middle) where the chart allows it and the surface bends more than 5 ft against
// the chord; the open ends take the surface's secant slope over -40..-20 F and over bm..bm+20 F, or
// bm..60 F when the last break bm lies below 40 F.
// Given lines and pieces replace the supplied ones; a neighbouring piece of a given piece ends on the
// given piece's value and keeps the surface's bend; a supplied quadratic piece that would fall within
// its range is made straight. A stated 59 F value is met exactly by solving one knot (or the open slope
// when 59 F lies in the last piece).
"""

RULE = {
    "f8on": """\
// Flaps 8, rudder boost on: the surface M itself. Knots and quadratic midpoints rounded to 10 ft, open
// slopes to 0.5 ft/F; quadratic pieces always over 60..80 and 80..100 F, and over -20..20 and 20..60 F
// where the surface bends most, the threshold taken (from 5 ft) so that the chart has its 393 quadratic
// pieces; a piece so chosen whose rounded midpoint falls on the chord bends by 10 ft to the surface's
// side. The 6000-ft 23500-lb piece over 20..60 F is 1.2 T^2 - 52.5 T + 7430, fixed by
// the stated dip (6860 ft at 20 F, minimum 6855.78125 ft at 21.875 F). Stated 59 F values are met
// with grid knots nearest to the surface.
""",
    "f8off": """\
// Flaps 8, rudder boost off: the flaps-8 rudder-boost-on surface plus the boost-off excess
//   E(T) (1 + 0.027 h/1000) (24000 - W)/9000,
// E(T) the given band-0 15000-lb boost-off line minus the given boost-on line; the excess shrinks with
// weight but stays above 0 at 23500 lb, so that only the five shared lines agree with the rudder-boost-on
// chart. Knots rounded to 10 ft, open slopes to 0.5 ft/F (from 70, 90 and 110 F to 1 ft/F); quadratic
// pieces allowed between -20 and 100 F; a straight piece over 40 F that rises by an odd multiple of
// 10 ft bends by 5 ft at its middle, to the surface's side, so that every coefficient lies on the grid
// (quadratic 0.0125, linear 0.25, constant 10). The shared lines (9000 ft 20000 and 21000 lb, 10000 ft 23500 lb, 12000 ft 23000 lb, 14000 ft
// 23500 lb) are copied from the rudder-boost-on chart.
""",
    "f20on": """\
// Flaps 20, rudder boost on: the flaps-8 rudder-boost-on surface times
//   r20 = 0.9359 + 0.00045 h/1000 + 0.000529 (W - 15000)/1000.
// Knots to 0.1 ft, open slopes to 0.01 ft/F; every piece within -20..110 F may be quadratic, the bend
// threshold taken (from 5 ft) so that the chart has its 391 quadratic pieces; the listed 1000 and
// 2000-ft lines take a cubic piece over -20..40 F through the surface at -20, 0, 20 and 40 F.
""",
    "f20off": """\
// Flaps 20, rudder boost off: the flaps-20 rudder-boost-on surface plus the boost-off excess
//   E(T) (1 + 0.027 h/1000) q(W),
// E(T) the given band-0 15000-lb boost-off line minus the given boost-on line; q(W) straight from 1 at
// 15000 lb through q17 at 17000 lb to 0 at 21000 lb and above, q17 the mean share of E that the given
// 0-ft 17000-lb piece shows over the boost-on surface at -20, 0, 20 and 40 F. Knots to 0.1 ft, open
// slopes to 0.01 ft/F; bend threshold taken so that the chart has its 384 quadratic pieces; cubic
// pieces over -20..40 F in the lines of the boost-on chart that have them and in the 16000 to
// 20000-lb lines of band 0. The 4000-ft 15000-lb line has its 60 F knot solved so that at 59 F it lies
// the stated 940.0 ft above the boost-on line.
""",
}


def fmt(c):
    if isinstance(c, str):
        return c
    x = float(c)
    if x == int(x) and abs(x) < 1e15:
        return str(int(x))
    return repr(x)


def uncomment(text):
    return [line[3:] if line.startswith("// ") else line[2:] for line in text.rstrip("\n").split("\n")]


def render(chart, lines):
    title = "Takeoff-distance chart, %s: 13 bands of 11 weight lines in ChartTemp (deg F), ft." % {
        "f8on": "flaps 8, rudder boost on", "f8off": "flaps 8, rudder boost off",
        "f20on": "flaps 20, rudder boost on", "f20off": "flaps 20, rudder boost off"}[chart]
    rule = "\n".join(uncomment(RULE_COMMON) + [""] + uncomment(RULE[chart]))
    rows = []
    count = 0
    for h in BANDS:
        for w in WEIGHTS:
            br, pieces = lines[(h, w)]
            texts = []
            for p in pieces:
                coefs = [fmt(c) for c in p]
                while len(coefs) > 1 and coefs[-1] in ("0", "0.0"):
                    coefs.pop()
                texts.append("{%s}" % ", ".join(coefs))
            rows.append(([str(b) for b in br], texts))
            count += len(pieces)
    assert count == EXPECTED_PIECES[chart], (chart, count)
    includes = ["base/shared_state.h", "charts/band_helpers.h", "takeoff/distance/takeoff_distance.h",
                "takeoff/distance/takeoff_distance_tables.h"]
    return band_chart_source("TakeoffDistChart" + NAMES[chart], title, rule, "takeoff/takeoff_distance_gen.py", includes,
                             BANDS, "ThirteenBands", WEIGHTS, rows)


def quadratic_count(lines):
    return sum(1 for br, pieces in lines.values() for p in pieces
               if len(p) > 2 and num(p[2]) != 0 and (len(p) < 4 or num(p[3]) == 0))


def build_counted(chart, on_lines=None):
    bends = []
    lines = build_chart(chart, on_lines, 5, bends)
    if chart not in QUADRATIC_PIECES:
        return lines
    ranked = sorted(set(bends), reverse=True)
    optional = sum(1 for b in ranked if b > 5)
    for _ in range(20):
        missing = QUADRATIC_PIECES[chart] - quadratic_count(lines)
        if missing == 0:
            return lines
        optional = max(0, min(len(ranked) - 1, optional + missing))
        threshold = (ranked[optional] + ranked[optional - 1]) / 2 if optional > 0 else ranked[0] + 1
        lines = build_chart(chart, on_lines, threshold)
    raise RuntimeError("quadratic piece count not reached for " + chart)


def build_all():
    takeoff_distance_model.F20_SHARE_17000 = f20_weight_factor_17000()
    f8on = build_counted("f8on")
    f20on = build_counted("f20on")
    return {"f8on": f8on, "f8off": build_counted("f8off", f8on), "f20on": f20on,
            "f20off": build_counted("f20off", f20on)}


FILES = {"f8on": "chart_flaps8_rb_on.cpp", "f8off": "chart_flaps8_rb_off.cpp",
         "f20on": "chart_flaps20_rb_on.cpp", "f20off": "chart_flaps20_rb_off.cpp"}


def all_files():
    charts = build_all()
    return {"src/takeoff/distance/" + file: render(chart, charts[chart]) for chart, file in FILES.items()}


if __name__ == "__main__":
    sys.exit(run(sys.argv[1:], all_files, __doc__))
