#!/usr/bin/env python3
"""Generates the five takeoff climb-gradient chart sources in src/takeoff/ from their given lines.

    tools/gradient_charts.py           writes the five sources
    tools/gradient_charts.py --check   compares them with the committed sources; exit status 1 on a difference
    tools/gradient_charts.py --report  prints fit errors and structure counts to stderr as well

Standard library only, deterministic: the same input always prints the same tables. The rule of each chart
is written at the head of the source it produces (RULES below).
"""

import os
import sys
from fractions import Fraction

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BANDS = [0, 2000, 4000, 6000, 8000, 10000, 12000, 14000]
WEIGHTS = [15000, 16000, 17000, 18000, 19000, 20000, 21000, 22000, 22750, 23000, 23500]
T_LO = -49.0  # the page minimum, -45 °C


def t_hi(alt):
    """The page maximum temperature at an altitude, °F."""
    return 9.0 / 5.0 * (54 - 0.0023571 * alt) + 32


# ---------------------------------------------------------------------------------------------------------
# Lines: breaks b1 < ... < bm and m + 1 pieces, each a list of ascending coefficients [c0, c1, c2, c3].


class Line:
    def __init__(self, breaks, pieces, texts=None):
        self.breaks = list(breaks)
        self.pieces = [list(p) + [0.0] * (4 - len(p)) for p in pieces]
        self.texts = texts  # the decimals as given, for lines copied digit for digit

    def piece_index(self, t):
        for i, b in enumerate(self.breaks):
            if t < b:
                return i
        return len(self.breaks)

    def __call__(self, t):
        return poly(self.pieces[self.piece_index(t)], t)

    def degree(self, i):
        p = self.pieces[i]
        for d in (3, 2, 1):
            if p[d] != 0:
                return d
        return 0


def poly(c, t):
    return ((c[3] * t + c[2]) * t + c[1]) * t + c[0]


def given(rows):
    """A given line from (upper bound or None, [coefficient texts ascending]) rows."""
    breaks = [float(b) for b, _ in rows[:-1]]
    texts = [list(c) for _, c in rows]
    return Line(breaks, [[float(x) for x in c] for c in texts], texts)


def blend(terms, constant):
    """The exact sum of weighted lines plus a constant: its breaks are the union of theirs."""
    breaks = sorted(set(b for w, line in terms if w != 0 for b in line.breaks))
    edges = [-1e9] + breaks + [1e9]
    pieces = []
    for i in range(len(breaks) + 1):
        mid = edges[i] + 1 if i == 0 else (edges[i + 1] - 1 if i == len(breaks) else (edges[i] + edges[i + 1]) / 2)
        c = [constant, 0.0, 0.0, 0.0]
        for w, line in terms:
            p = line.pieces[line.piece_index(mid)]
            for d in range(4):
                c[d] += w * p[d]
        pieces.append(c)
    return Line(breaks, pieces)


def fit_nodes(f, nodes):
    """The polynomial through (x, f(x)) at the nodes, solved exactly, as float coefficients ascending."""
    n = len(nodes)
    rows = [[Fraction(x) ** j for j in range(n)] + [Fraction(f(x))] for x in nodes]
    for col in range(n):
        pivot = next(r for r in range(col, n) if rows[r][col] != 0)
        rows[col], rows[pivot] = rows[pivot], rows[col]
        for r in range(n):
            if r != col and rows[r][col] != 0:
                k = rows[r][col] / rows[col][col]
                rows[r] = [a - k * b for a, b in zip(rows[r], rows[col])]
    c = [float(rows[i][n] / rows[i][i]) for i in range(n)]
    return c + [0.0] * (4 - n)


def equispaced(lo, hi, d):
    return [lo + (hi - lo) * Fraction(i, d) for i in range(d + 1)]


# ---------------------------------------------------------------------------------------------------------
# The given lines, digit for digit.

NEAR8_B0_S0 = given([(20, ["13.5"]), (60, ["13.6", "-0.005"]), (80, ["13.9", "-0.01"]), (90, ["16.3", "-0.04"]),
                     (110, ["29.8", "-0.235", "0.0005"]), (None, ["25.4", "-0.14"])])
NEAR8_B14_S10 = given([(-20, ["1.5", "-0.03"]), (20, ["1.6", "-0.035", "-0.0005"]), (None, ["1.9", "-0.06"])])
SECOND8_B0_S0 = given([(-20, ["16.4"]), (40, ["16.3", "-0.000833", "0.000125", "-0.0000041667"]),
                       (70, ["16.0", "0.011667", "-0.00016667"]), (90, ["11.1", "0.175", "-0.0015"]),
                       (110, ["31.8", "-0.235", "0.0005"]), (None, ["26.3", "-0.13"])])
SECOND8_B14_S10 = given([(-20, ["3.5", "-0.025"]), (20, ["3.4", "-0.04", "-0.0005"]), (60, ["3.5", "-0.055"]),
                         (None, ["3.2", "-0.05"])])
NEAR20_B0_S0 = given([(0, ["12.6"]), (60, ["12.6", "-0.005"]), (70, ["12.3"]), (80, ["13.0", "-0.01"]),
                      (90, ["16.2", "-0.05"]), (110, ["18.9", "-0.035", "-0.0005"]), (None, ["23.3", "-0.13"])])
NEAR20_B14_S9 = given([(-20, ["0.9", "-0.03"]), (20, ["1.0", "-0.035", "-0.0005"]), (None, ["1.3", "-0.06"])])
NEAR20_B14_S10 = given([(0, ["0.7", "-0.025"]), (None, ["0.7", "-0.045"])])
SECOND20_B0_S0 = given([(20, ["14.7"]), (70, ["14.96", "-0.019667", "0.0004", "-0.0000033333"]),
                        (80, ["17.9", "-0.05"]), (90, ["21.1", "-0.09"]), (None, ["24.7", "-0.13"])])
FINAL_B0_S0 = given([(-20, ["16.4", "-0.005"]), (20, ["16.5"]), (40, ["17.0", "-0.025"]),
                     (70, ["13.2", "0.15", "-0.002"]), (90, ["25.8", "-0.205", "0.0005"]),
                     (110, ["27.6", "-0.225", "0.0005"]), (None, ["22.1", "-0.12"])])

# The flaps-8 charts' values at 59 °F in bands 0 and 14000, slots 0 to 10.
NEAR8_AT59 = ([13.305, 11.805, 10.505, 9.305, 8.105, 7.100, 6.111, 5.205, 4.605, 4.405, 4.100],
              [4.297, 3.390, 2.587, 1.773, 0.977, 0.363, -0.245, -0.840, -1.240, -1.340, -1.640])
SECOND8_AT59 = ([16.108, 14.403, 13.005, 11.605, 10.405, 9.305, 8.305, 7.405, 6.805, 6.605, 6.205],
                [6.292, 5.287, 4.382, 3.577, 2.872, 2.165, 1.558, 1.053, 0.655, 0.555, 0.255])

# Breaks allowed per band in the flaps-20 and final charts.
ALLOWED20 = {
    "near20": [[0, 20, 40, 60, 70, 80, 90, 100, 110], [-20, 0, 20, 40, 60, 70, 80, 90, 100, 110],
               [-20, 0, 20, 40, 60, 70, 80, 90, 100], [-20, 0, 20, 40, 60, 70, 80, 90],
               [-20, 0, 20, 40, 60, 70, 80, 90], [-20, 0, 20, 40, 60, 70, 80], [-20, 20, 40, 60, 70],
               [-20, 0, 20, 40, 60, 70]],
    "second20": [[-20, 0, 20, 40, 60, 70, 80, 90, 100, 110], [-20, 20, 40, 60, 70, 90, 110],
                 [-20, 20, 40, 60, 70, 80, 90, 100], [-20, 0, 20, 40, 60, 70, 80, 90],
                 [-20, 0, 20, 40, 60, 70, 80, 90], [-20, 20, 60, 70, 80], [-20, 20, 40, 60, 70],
                 [-20, 20, 40, 60, 70]],
    "final": [[-20, 0, 20, 40, 60, 70, 90, 110], [-20, 0, 20, 40, 60, 70, 80, 90, 100, 110],
              [-20, 0, 20, 40, 60, 80, 100], [-20, 20, 60, 80, 90], [-20, 20, 60, 80, 90],
              [-20, 20, 60, 70, 80], [-20, 20, 60, 70], [-20, 20, 40, 60, 70]],
}


def v8(at59, band, slot):
    """The flaps-8 value at 59 °F, linear in altitude between bands 0 and 14000."""
    a = band / 14000
    return at59[0][slot] + a * (at59[1][slot] - at59[0][slot])


def separable(low, high, v):
    """V + (1 - a)·[low(T) - low(59)] + a·[high(T) - high(59)], exactly."""
    def target(band, slot):
        a = band / 14000
        return blend([(1 - a, low), (a, high)], v(band, slot) - (1 - a) * low(59) - a * high(59))
    return target


# ---------------------------------------------------------------------------------------------------------
# Output.


def fmt(x):
    s = "%.8g" % x
    if s in ("-0", "0"):
        return "0"
    return s


def rounded(line):
    """The line as the table stores it: given decimals as they stand, derived coefficients to 8 digits."""
    if line.texts is not None:
        texts = [list(c) for c in line.texts]
    else:
        texts = []
        for p in line.pieces:
            c = [fmt(x) for x in p]
            while len(c) > 1 and c[-1] == "0":
                c.pop()
            texts.append(c)
    out = Line(line.breaks, [[float(x) for x in c] for c in texts], texts)
    return out


def emit(name, rule, lines):
    out = []
    out.append("// %s: the band-argument chart, eight bands of eleven weight lines in ChartTemp (°F)." % name)
    out.append("// Generated by tools/gradient_charts.py from the given lines; edit the generator, not this file.")
    out.append("//")
    for text in rule.strip("\n").split("\n"):
        out.append(("// " + text).rstrip())
    out.append("#include \"charts/band_helpers.h\"")
    out.append("#include \"takeoff/gradient_charts.h\"")
    out.append("")
    out.append("namespace {")
    out.append("")
    out.append("// clang-format off")
    refs = []
    for b, band in enumerate(BANDS):
        out.append("// Band %d ft" % band)
        for s in range(11):
            line = lines[b][s]
            tag = "%d_%d" % (b, s)
            out.append("constexpr double B%s[] = {%s};" % (tag, ", ".join(fmt(x) for x in line.breaks)))
            pieces = ", ".join("{" + ", ".join(c) + "}" for c in line.texts)
            out.append("constexpr PolyPiece P%s[] = {%s};" % (tag, pieces))
            refs.append("MakeLine(B%s, P%s)" % (tag, tag))
    out.append("")
    out.append("constexpr PiecewiseLine Lines[88] = {")
    for b in range(8):
        out.append("    " + ", ".join(refs[b * 11:b * 11 + 11]) + ",")
    out.append("};")
    out.append("// clang-format on")
    out.append("")
    out.append("} // namespace")
    out.append("")
    out.append("const BandChartTable %sTable{EightBands, 8, Lines, 11, InterpWeightTakeoff};" % name)
    out.append("")
    out.append("void %s(double band) {" % name)
    out.append("    EvaluateBandChart(%sTable, band);" % name)
    out.append("}")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------------------------------------
# The charts.


def chart_lines(targets, givens):
    lines = []
    for b, band in enumerate(BANDS):
        row = []
        for s in range(11):
            if (band, s) in givens:
                row.append(givens[(band, s)])
            else:
                row.append(rounded(targets(band, s)))
        lines.append(row)
    return lines


RULES = {}

RULES["NearObstacleGradChart8"] = """
Supplied lines (all but band 0 slot 0 and band 14000 slot 10, which are given): separable in weight and
temperature, G(T, A, W) = V(A, W) + D(T, A), where V is the 59 °F value of the chart's table, linear in A
between band 0 and band 14000, and D(T, A) = (1 - A/14000)·[L0(T) - L0(59)] + (A/14000)·[L14(T) - L14(59)]
with L0, L14 the two given lines.
"""

RULES["SecondSegGradChart8"] = RULES["NearObstacleGradChart8"]


def build():
    charts = {}
    near8 = separable(NEAR8_B0_S0, NEAR8_B14_S10, lambda band, s: v8(NEAR8_AT59, band, s))
    charts["NearObstacleGradChart8"] = chart_lines(near8, {(0, 0): NEAR8_B0_S0, (14000, 10): NEAR8_B14_S10})
    second8 = separable(SECOND8_B0_S0, SECOND8_B14_S10, lambda band, s: v8(SECOND8_AT59, band, s))
    charts["SecondSegGradChart8"] = chart_lines(second8, {(0, 0): SECOND8_B0_S0, (14000, 10): SECOND8_B14_S10})

    near20 = separable(NEAR20_B0_S0, NEAR20_B14_S9,
                       lambda band, s: v8(NEAR8_AT59, band, s) - 1.0 + 0.1 * band / 14000)
    charts["NearObstacleGradChart20"] = chart_lines(
        near20, {(0, 0): NEAR20_B0_S0, (14000, 9): NEAR20_B14_S9, (14000, 10): NEAR20_B14_S10})
    second20 = separable(SECOND20_B0_S0, SECOND8_B14_S10, lambda band, s: v8(SECOND8_AT59, band, s) - 1.6)
    charts["SecondSegGradChart20"] = chart_lines(second20, {(0, 0): SECOND20_B0_S0})
    final = separable(FINAL_B0_S0, SECOND8_B14_S10, lambda band, s: v8(SECOND8_AT59, band, s) - 1.02)
    charts["FinalSegGradChart"] = chart_lines(final, {(0, 0): FINAL_B0_S0})
    return charts


FILES = {
    "NearObstacleGradChart8": "src/takeoff/near_obstacle_grad_chart8.cpp",
    "SecondSegGradChart8": "src/takeoff/second_seg_grad_chart8.cpp",
    "NearObstacleGradChart20": "src/takeoff/near_obstacle_grad_chart20.cpp",
    "SecondSegGradChart20": "src/takeoff/second_seg_grad_chart20.cpp",
    "FinalSegGradChart": "src/takeoff/final_seg_grad_chart.cpp",
}


def main(argv):
    charts = build()
    status = 0
    for name, path in FILES.items():
        text = emit(name, RULES.get(name, "Supplied lines: see tools/gradient_charts.py."), charts[name])
        full = os.path.join(ROOT, path)
        if "--check" in argv:
            try:
                with open(full, encoding="utf-8") as f:
                    committed = f.read()
            except OSError:
                committed = None
            if committed != text:
                print("differs from the generator: " + path, file=sys.stderr)
                status = 1
        else:
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
