#!/usr/bin/env python3
"""Builds the four V1 band-chart tables (src/takeoff/speeds/v1_chart_*.cpp).

The given lines and pieces are copied as the chart states them; every other line is derived by the rule
written at the top of its chart's file (RULES below) and stored as a knot table (break temperatures, the
value at each break, the middle value of a quadratic piece, the inner values of a cubic piece, the slope
of the open last piece), which this script turns into coefficients. Continuity holds by construction.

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

BANDS = [0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000]
WEIGHTS = [15000, 16000, 17000, 18000, 19000, 20000, 21000, 22000, 22750, 23000, 23500]
ALLOWED_BREAKS = [-20, 0, 20, 40, 60, 70, 80, 90, 100, 110]


def highest_break(h):
    if h <= 3000:
        return 110
    if h <= 5000:
        return 100
    if h <= 8000:
        return 90
    if h <= 10000:
        return 80
    return 70


# ---------------------------------------------------------------------------------------------------
# Polynomials: coefficient tuples (c0, c1, c2, c3), evaluated as the C++ evaluator does.

def ev(p, t):
    c0, c1, c2, c3 = p
    t2 = t * t
    t3 = t2 * t
    return c3 * t3 + c2 * t2 + c1 * t + c0


def solve(rows, rhs):
    """Gaussian elimination for the small interpolation systems."""
    n = len(rows)
    a = [list(map(float, r)) + [float(v)] for r, v in zip(rows, rhs)]
    for i in range(n):
        piv = max(range(i, n), key=lambda r: abs(a[r][i]))
        a[i], a[piv] = a[piv], a[i]
        for r in range(n):
            if r != i:
                f = a[r][i] / a[i][i]
                for c in range(i, n + 1):
                    a[r][c] -= f * a[i][c]
    return [a[i][n] / a[i][i] for i in range(n)]


def through(points):
    """The polynomial of degree len(points) - 1 through the points, as (c0, c1, c2, c3)."""
    rows = [[t ** k for k in range(len(points))] for t, _ in points]
    c = solve(rows, [v for _, v in points]) + [0.0] * (4 - len(points))
    return tuple(c)


class Line:
    """A line: breaks b1 < ... < bm and m + 1 coefficient tuples."""

    def __init__(self, breaks, pieces):
        assert len(pieces) == len(breaks) + 1
        self.breaks = list(breaks)
        # Float noise left by the knot solves (a slope or bend below 1e-12) is no coefficient of the line:
        # a level piece stays a constant.
        self.pieces = [tuple(float(c) if k == 0 or abs(c) >= 1e-12 else 0.0 for k, c in enumerate(p))
                       for p in pieces]

    def __call__(self, t):
        for i, b in enumerate(self.breaks):
            if t < b:
                return ev(self.pieces[i], t)
        return ev(self.pieces[-1], t)

    def key(self):
        return (tuple(self.breaks), tuple(self.pieces))


def P(c0=0, c1=0, c2=0, c3=0):
    return (c0, c1, c2, c3)


# ---------------------------------------------------------------------------------------------------
# Knot tables. A knot line holds its breaks, the value at every break, and for each piece its kind:
#   first piece: ('const',) or ('slope', s) through the first knot, or ('poly', coefficients)
#   inner piece: ('lin',), ('quad', middle value), ('cubic', value at a+20, value at a+40), ('poly', c)
#   last piece:  ('slope', s) from the last knot, or ('poly', coefficients)


def knot_line(breaks, values, kinds):
    pieces = []
    first = kinds[0]
    b0, v0 = breaks[0], values[0]
    if first[0] == 'const':
        pieces.append(P(v0))
    elif first[0] == 'slope':
        pieces.append(P(v0 - first[1] * b0, first[1]))
    else:
        pieces.append(first[1])
    for i in range(len(breaks) - 1):
        a, b, va, vb = breaks[i], breaks[i + 1], values[i], values[i + 1]
        kind = kinds[i + 1]
        if kind[0] == 'lin':
            s = (vb - va) / (b - a)
            pieces.append(P(va - s * a, s))
        elif kind[0] == 'quad':
            pieces.append(through([(a, va), ((a + b) / 2, kind[1]), (b, vb)]))
        elif kind[0] == 'cubic':
            pieces.append(through([(a, va), (a + 20, kind[1]), (a + 40, kind[2]), (b, vb)]))
        else:
            pieces.append(kind[1])
    last = kinds[-1]
    if last[0] == 'slope':
        pieces.append(P(values[-1] - last[1] * breaks[-1], last[1]))
    else:
        pieces.append(last[1])
    return Line(breaks, pieces)


def merge_collinear(line, tol=1e-9):
    """Drops a break where both neighbouring pieces carry the same polynomial."""
    breaks, pieces = [], [line.pieces[0]]
    for b, p in zip(line.breaks, line.pieces[1:]):
        if degree(p) == degree(pieces[-1]) and all(abs(x - y) <= tol for x, y in zip(p, pieces[-1])):
            continue
        breaks.append(b)
        pieces.append(p)
    return Line(breaks, pieces)


def degree(p):
    for d in (3, 2, 1):
        if p[d] != 0:
            return d
    return 0


def tidy(p):
    """Rounds away float noise (1e-9 relative) that the interpolation solve leaves in a coefficient."""
    out = []
    for c in p:
        r = round(c, 9)
        out.append(r if abs(r - c) < 1e-10 * max(1.0, abs(c)) else c)
    return tuple(0.0 if x == 0 else x for x in out)


def round_grid(x, step):
    return round(round(x / step) * step, 10)


def floor_grid(x, step=0.05):
    import math
    return round(math.floor(x / step + 1e-9) * step, 10)


# ---------------------------------------------------------------------------------------------------
# VR of the band altitudes and weight lines, the cap of the supplied V1 lines (curves as the VR chart
# gives them: altitudes, rudder-boost settings, breaks in lb, pieces (c0, c1, c2) in W).

VR_CURVES = {
    8: [
        ([0, 1000, 2000, 3000], ['on', 'off'], [16000, 18000, 22000, 22750, 23000], [(125, 0, 0), (229, -0.0145, 5.00000000049134e-07), (76, 0.003, 0), (83.333, 0.002667, 0), (144, 0, 0), (98, 0.002, 0)]),
        ([4000], ['on'], [16000, 18000, 22000, 23000], [(125, 0, 0), (229, -0.0145, 5.00000000049134e-07), (76, 0.003, 0), (750.667, -0.057, 1.33333332065437e-06), (145, 0, 0)]),
        ([4000], ['off'], [16000, 18000, 22000, 22750, 23000], [(125, 0, 0), (229, -0.0145, 5.00000000049134e-07), (76, 0.003, 0), (83.333, 0.002667, 0), (53, 0.004, 0), (145, 0, 0)]),
        ([5000, 6000], ['on', 'off'], [16000, 18000, 20000, 22000, 23000], [(125, 0, 0), (365, -0.031, 1.0000000000279e-06), (77, 0.003, 0), (307, -0.0185, 4.99999999956912e-07), (750.667, -0.057, 1.33333332065437e-06), (99, 0.002, 0)]),
        ([7000], ['on', 'off'], [16000, 22000, 23000], [(125, 0, 0), (77, 0.003, 0), (1448.333, -0.118, 2.66666664322763e-06), (99, 0.002, 0)]),
        ([8000], ['on', 'off'], [16000, 22000, 22750, 23000], [(125, 0, 0), (77, 0.003, 0), (84.333, 0.002667, 0), (145, 0, 0), (99, 0.002, 0)]),
        ([9000], ['on', 'off'], [16000, 18000, 20000, 22000, 22750, 23000], [(125, 0, 0), (213, -0.0135, 5.00000000001659e-07), (78, 0.003, 0), (-132, 0.0235, -5.00000000028482e-07), (84.333, 0.002667, 0), (54, 0.004, 0), (100, 0.002, 0)]),
        ([10000], ['on', 'off'], [16000, 18000, 20000, 22000, 22750, 23000], [(125, 0, 0), (-75, 0.0205, -5.00000000073721e-07), (78, 0.003, 0), (-132, 0.0235, -5.00000000028482e-07), (84.333, 0.002667, 0), (54, 0.004, 0), (100, 0.002, 0)]),
        ([12000], ['on', 'off'], [16000, 18000, 22000, 22750, 23000], [(126, 0, 0), (-74, 0.0205, -5.00000000073721e-07), (79, 0.003, 0), (86.333, 0.002667, 0), (147, 0, 0), (101, 0.002, 0)]),
        ([14000], ['on'], [16000, 17000, 22000, 22750, 23000], [(96, 0.002, 0), (64, 0.004, 0), (81, 0.003, 0), (88.333, 0.002667, 0), (58, 0.004, 0), (104, 0.002, 0)]),
        ([14000], ['off'], [16000, 18000, 22000, 22750, 23000], [(96, 0.002, 0), (-72, 0.0205, -5.00000000073721e-07), (81, 0.003, 0), (88.333, 0.002667, 0), (58, 0.004, 0), (104, 0.002, 0)]),
    ],
    20: [
        ([0, 1000, 2000, 3000], ['on', 'off'], [16000, 18000, 22000, 22750, 23000], [(125, 0, 0), (229, -0.0145, 5.00000000049134e-07), (76, 0.003, 0), (83.333, 0.00267, 0), (144, 0, 0), (98, 0.002, 0)]),
        ([4000], ['on', 'off'], [16000, 18000, 22000, 22750, 23000], [(125, 0, 0), (229, -0.0145, 5.00000000049134e-07), (76, 0.003, 0), (83.333, 0.00267, 0), (53, 0.004, 0), (145, 0, 0)]),
        ([5000, 6000], ['on', 'off'], [16000, 18000, 20000, 22000, 22750, 23000], [(125, 0, 0), (365, -0.031, 1.0000000000279e-06), (77, 0.003, 0), (307, -0.0185, 4.99999999956912e-07), (83.333, 0.00267, 0), (53, 0.004, 0), (99, 0.002, 0)]),
        ([7000], ['on', 'off'], [16000, 22000, 22750, 23000], [(125, 0, 0), (77, 0.003, 0), (113.667, 0.00133, 0), (53, 0.004, 0), (99, 0.002, 0)]),
        ([8000], ['on', 'off'], [16000, 22000, 22750, 23000], [(125, 0, 0), (77, 0.003, 0), (84.333, 0.00267, 0), (145, 0, 0), (99, 0.002, 0)]),
        ([9000], ['on', 'off'], [16000, 18000, 20000, 22000, 22750, 23000], [(125, 0, 0), (213, -0.0135, 5.00000000001659e-07), (78, 0.003, 0), (-132, 0.0235, -5.00000000028482e-07), (84.333, 0.00267, 0), (54, 0.004, 0), (100, 0.002, 0)]),
        ([10000], ['on', 'off'], [16000, 18000, 20000, 22000, 22750, 23000], [(125, 0, 0), (-75, 0.0205, -5.00000000073721e-07), (78, 0.003, 0), (-132, 0.0235, -5.00000000028482e-07), (84.333, 0.00267, 0), (54, 0.004, 0), (100, 0.002, 0)]),
        ([12000], ['on', 'off'], [16000, 18000, 22000, 22750, 23000], [(126, 0, 0), (-74, 0.0205, -5.00000000073721e-07), (79, 0.003, 0), (86.333, 0.00267, 0), (147, 0, 0), (101, 0.002, 0)]),
        ([14000], ['on'], [16000, 18000, 22000, 22750, 23000], [(96, 0.002, 0), (-72, 0.0205, -5.00000000073721e-07), (81, 0.003, 0), (88.333, 0.00267, 0), (58, 0.004, 0), (104, 0.002, 0)]),
        ([14000], ['off'], [16000, 18000, 22000, 23000], [(96, 0.002, 0), (-72, 0.0205, -5.00000000073721e-07), (81, 0.003, 0), (755.667, -0.057, 1.33333332065437e-06), (104, 0.002, 0)]),
    ],
}


def vr(flaps, boost, h, w):
    for alts, boosts, breaks, pieces in VR_CURVES[flaps]:
        if h in alts and boost in boosts:
            i = 0
            while i < len(breaks) and not w < breaks[i]:
                i += 1
            c0, c1, c2 = pieces[i]
            return c2 * (w * w) + c1 * w + c0
    raise KeyError((flaps, boost, h))


# ---------------------------------------------------------------------------------------------------
# Given lines (coefficients as the chart states them).

ON8_0_15000 = Line([-20, 0, 60, 80, 90],
                   [P(110, 0.05), P(109), P(109, 0.10833, -0.00375, 0.000041667), P(111), P(103, 0.1), P(94, 0.2)])
OFF8_0_15000 = Line([40, 60, 90, 100, 110],
                    [P(123), P(125, -0.05), P(122), P(131, -0.1), P(121), P(132, -0.1)])
BOTH8_0_23500 = Line([90, 100, 110], [P(136), P(118, 0.2), P(108, 0.3), P(130, 0.1)])

# The 59 F values of the flaps-8 charts at 0, 5000, 10000 and 12000 ft (rudder boost on, off).
FINGERPRINT8 = {
    ('on', 0): [110.90, 112.95, 114.00, 117.00, 120.00, 124.00, 127.00, 130.00, 133.00, 134.00, 136.00],
    ('off', 0): [122.05, 122.00, 122.00, 121.00, 121.00, 124.00, 127.00, 130.95, 133.00, 134.00, 136.00],
    ('on', 5000): [112.90, 113.82, 114.95, 116.92, 120.91, 123.95, 127.90, 130.95, 133.82, 134.82, 136.90],
    ('off', 5000): [121.05, 121.05, 121.00, 120.05, 121.00, 123.95, 127.90, 130.95, 133.90, 134.90, 136.90],
    ('on', 10000): [118.75, 118.85, 119.85, 121.85, 125.755, 130.80, 134.70, 136.87, 139.85, 140.85, 141.90],
    ('off', 10000): [120.00, 120.00, 120.00, 121.90, 125.755, 130.78, 134.75, 136.82, 139.85, 140.85, 141.90],
    ('on', 12000): [120.80, 122.78, 122.80, 125.80, 130.75, 133.80, 136.85, 139.85, 140.90, 141.90, 143.90],
    ('off', 12000): [120.95, 122.82, 122.80, 125.75, 130.70, 133.78, 136.85, 140.80, 140.90, 141.90, 143.90],
}


# ---------------------------------------------------------------------------------------------------
# Rule of the flaps-8, rudder-boost-on chart.

def blend(w, t):
    lam = (w - 15000) / 8500
    return (1 - lam) * ON8_0_15000(t) + lam * BOTH8_0_23500(t)


def blend_hot_slope(w):
    """The slope of the blend above 110 F (0.2 kt/F at 15000 lb, 0.1 at 23500 lb)."""
    lam = (w - 15000) / 8500
    return (1 - lam) * 0.2 + lam * 0.1


def shift(h):
    return 5 * h / 1000


def v59_on8(h, w):
    i = WEIGHTS.index(w)
    if h == 9000 and w in (16000, 17000):
        return {16000: 118.80, 17000: 118.75}[w]
    if h == 14000:
        if w == 15000:
            return 124.75
        # From 21000 lb the full 2 kt, so that the stated flaps-20 values there stay 1 kt or more below.
        offset = 2.00 if w >= 21000 else 1.07 + (w - 16000) / 7500 * (2.00 - 1.07)
        return FINGERPRINT8[('on', 12000)][i] + offset
    rows = [0, 5000, 10000, 12000]
    if h in rows:
        return FINGERPRINT8[('on', h)][i]
    lo = max(r for r in rows if r < h)
    hi = min(r for r in rows if r > h)
    f = (h - lo) / (hi - lo)
    return (1 - f) * FINGERPRINT8[('on', lo)][i] + f * FINGERPRINT8[('on', hi)][i]


def rule_on8(h, w, t):
    dv = shift(h)
    return v59_on8(h, w) + blend(w, t + dv) - blend(w, 59 + dv)


CUBIC_ON8 = {(2000, 16000), (3000, 15000), (3000, 16000), (5000, 16000), (5000, 19000), (5000, 22750),
             (5000, 23000), (7000, 17000)}
# The line whose 20..60 F stretch is two straight pieces meeting at 40 F (the chart uses every break value).
SPLIT40_ON8 = (6000, 19000)


def tail_breaks(h):
    return [b for b in (70, 80, 90, 100, 110) if b <= highest_break(h) and (b >= 80 or highest_break(h) == 70)]


def layout(h, w, cubic=False, top=None, split40=False):
    """Breaks and piece kinds (without knot values) of a supplied line."""
    if (h, w) == (14000, 23500):
        # the heaviest line at the top band: two straight pieces meeting at 0 F
        return [0], ['slope', 'last']
    if h == 14000 and w >= 22000:
        return [-20, 0], ['const', 'lin', 'last']
    if h == 12000 and w >= 22750:
        return [-20, 20], ['const', 'quad', 'last']
    tail = tail_breaks(h) if top is None else [b for b in tail_breaks(h) if b <= top]
    if cubic:
        return [-20, 0, 60] + tail, ['const', 'lin', 'cubic'] + ['lin'] * len(tail) + ['last']
    if (h, w) == SPLIT40_ON8 or split40:
        return [-20, 20, 40, 60] + tail, ['const', 'quad', 'lin', 'lin'] + ['lin'] * len(tail) + ['last']
    return [-20, 20, 60] + tail, ['const', 'quad', 'quad'] + ['lin'] * len(tail) + ['last']


def solve_at_59(breaks, kinds, values, inner, target):
    """Makes the line give target at 59 F: solves the knot at the end of the piece that holds 59 F."""
    i = max(k for k, b in enumerate(breaks) if b <= 59)  # piece from breaks[i]
    if i == len(breaks) - 1:
        return None  # 59 F lies in the open last piece: the caller solves that piece
    a, b = breaks[i], breaks[i + 1]
    kind = kinds[i + 1]
    va = values[i]
    if kind == 'lin':
        values[i + 1] = va + (target - va) * (b - a) / (59 - a)
    elif kind == 'quad':
        # 59 F lies in [20, 60] with the middle at 40: v59 = (-19 v20 + 78 v40 + 741 v60) / 800. The middle
        # value is held between (3 v20 + v60) / 4 and (v20 + 3 v60) / 4 so that the piece never turns back
        # inside its range; at a bound the piece is level at one end and the solve uses that middle.
        assert (a, b) == (20, 60)
        m = inner[i + 1][0]
        v60 = (800 * target + 19 * va - 78 * m) / 741
        if m < (3 * va + v60) / 4 and m < (va + 3 * v60) / 4:
            v60 = (800 * target - 39.5 * va) / 760.5
            m = (3 * va + v60) / 4
        elif m > (va + 3 * v60) / 4 and m > (3 * va + v60) / 4:
            v60 = (800 * target - 0.5 * va) / 799.5
            m = (va + 3 * v60) / 4
        values[i + 1] = v60
        inner[i + 1] = (m,)
    elif kind == 'cubic':
        assert (a, b) == (0, 60)
        v20, v40 = inner[i + 1]
        values[i + 1] = (target - 0.0154375 * va + 0.0700625 * v20 - 0.1438125 * v40) / 0.9108125
    return True


def build_supplied(h, w, f, target, last_slope, cap, cubic=False, top=None, split40=False):
    """A supplied line from its value function f (kt at T), its 59 F target, its last slope and its cap.

    Knot values are f at the breaks (at most cap), the middle of a quadratic piece and the inner values of
    a cubic piece likewise; the knot at the end of the piece holding 59 F is solved to give target; the
    last piece rises with last_slope unless that would take the line above cap by 110 F."""
    breaks, kinds = layout(h, w, cubic, top, split40)
    g = lambda t: min(f(t), cap)
    values = [g(b) for b in breaks]
    inner = {}
    for i, kind in enumerate(kinds[1:-1]):
        a, b = breaks[i], breaks[i + 1]
        if kind == 'quad':
            m = g((a + b) / 2)
            lo, hi = sorted(((3 * values[i] + values[i + 1]) / 4, (values[i] + 3 * values[i + 1]) / 4))
            inner[i + 1] = (min(max(m, lo), hi),)
        elif kind == 'cubic':
            inner[i + 1] = (g(a + 20), g(a + 40))
    end = breaks[-1]
    if solve_at_59(breaks, kinds, values, inner, target) is None:
        # 59 F in the last piece: keep its slope on the 0.05 grid and solve the knot it starts from.
        s = last_slope
        if target + s * (110 - 59) > cap:
            s = (cap - target) / (110 - 59)
        values[-1] = target - s * (59 - end)
        last_slope = s
        if kinds[-2] == 'quad':
            a = breaks[-2]
            lo, hi = sorted(((3 * values[-2] + values[-1]) / 4, (values[-2] + 3 * values[-1]) / 4))
            inner[len(kinds) - 2] = (min(max(g((a + end) / 2), lo), hi),)
    elif values[-1] + last_slope * (110 - end) > cap:
        last_slope = max(0.0, (cap - values[-1]) / (110 - end))
    piece_kinds = [('slope', 0.05) if kinds[0] == 'slope' else ('const',)]
    for i, kind in enumerate(kinds[1:-1]):
        if kind == 'lin':
            piece_kinds.append(('lin',))
        elif kind == 'quad':
            piece_kinds.append(('quad',) + inner[i + 1])
        else:
            piece_kinds.append(('cubic',) + inner[i + 1])
    piece_kinds.append(('slope', last_slope))
    return merge_collinear(knot_line(breaks, values, piece_kinds))


def chart_on8():
    lines = {}
    for h in BANDS:
        for w in WEIGHTS:
            if (h, w) == (0, 15000):
                lines[h, w] = ON8_0_15000
            elif (h, w) == (0, 23500):
                lines[h, w] = BOTH8_0_23500
            else:
                # The sea-level light lines stay within 2 kt of the 123 kt ceiling of the rudder-boost-off
                # chart (125 kt), as the off chart never lies more than 2 kt below this one.
                cap = min(vr(8, 'on', h, w), 125.0) if h == 0 and w <= 19000 else vr(8, 'on', h, w)
                if (h, w) == (8000, 23500):
                    cap = 145.0  # the stated value at 110 F, which the line reaches without turning down
                line = build_supplied(h, w, lambda t, h=h, w=w: rule_on8(h, w, t), v59_on8(h, w),
                                      round_grid(blend_hot_slope(w), 0.05), cap, cubic=(h, w) in CUBIC_ON8)
                # The stated hot end: 145 kt at 8000 ft, 23500 lb, 110 F.
                lines[h, w] = with_hot_end(line, 145.0 if (h, w) == (8000, 23500) else None)
    supplied = [k for k in lines if k not in ((0, 15000), (0, 23500))]
    return with_cold_slopes(lines, supplied, 143 - 111, 0.05)


def with_cold_slopes(lines, keys, count, slope):
    """Turns the constant first piece of lines into one of the given slope through the -20 F value until
    count lines begin with a sloped piece: the lowest lines at -20 F for a rising slope (they follow the
    given sea-level 15000 lb line), the highest for a falling one."""
    have = sum(1 for line in lines.values() if degree(line.pieces[0]) != 0)
    cands = sorted((line(-20) * (1 if slope > 0 else -1), i, k) for i, k in enumerate(keys)
                   for line in [lines[k]] if line.breaks and line.breaks[0] == -20 and degree(line.pieces[0]) == 0)
    out = dict(lines)
    for _, _, k in cands[:max(0, count - have)]:
        line = lines[k]
        v = line(-20)
        out[k] = Line(line.breaks, [P(v + 20 * slope, slope)] + line.pieces[1:])
    return out


# ---------------------------------------------------------------------------------------------------
# Rule of the flaps-8, rudder-boost-off chart.

SAME8 = {0: [21000, 22750, 23000, 23500], 1000: [21000, 22750, 23000], 2000: [21000, 22750, 23500],
         3000: [20000, 22000, 23000], 4000: [20000, 22000], 5000: [22000], 6000: [22000],
         7000: [22750, 23000], 8000: [23000], 9000: [], 10000: [23500], 12000: [22750],
         14000: [21000, 22000, 22750, 23000, 23500]}
SAME8_FROM_MINUS20 = [(2000, 22000), (7000, 21000)]


def floor_off(f0, h, w, t):
    return f0(t) - 0.2 * h / 1000 - 0.25 * (w - 15000) / 1000


def last_slope_of(line):
    """The slope of the line's last piece at 110 F (or at its start when that lies higher)."""
    c0, c1, c2, c3 = line.pieces[-1]
    t = max(110, line.breaks[-1]) if line.breaks else 110
    return c1 + 2 * c2 * t + 3 * c3 * t * t


def cold_margin(t):
    """Without rudder boost V1 stays a little higher in cold air: 0.5 kt at -20 F, none from 20 F up."""
    return 0.5 * (20 - min(max(t, -20), 20)) / 40


def off_line(h, w, on, f0, target, cap, top=None, hot=None, ceiling=None, split40=False):
    """max(on, floor) as a supplied line, at most ceiling; target its 59 F value, hot a stated value at
    110 F."""
    f = lambda t: max(on(t) + cold_margin(t), floor_off(f0, h, w, t))
    if ceiling is not None:
        f = lambda t, f=f: min(f(t), ceiling)
    hb = highest_break(h)
    if floor_off(f0, h, w, 110) >= on(110):
        s = round_grid((floor_off(f0, h, w, 110) - floor_off(f0, h, w, hb)) / (110 - hb), 0.05) if hb < 110 else -0.1
    else:
        s = last_slope_of(on)
    return with_hot_end(build_supplied(h, w, f, target, s, cap, top=top, split40=split40), hot)


def with_hot_end(line, hot):
    """The line with its last piece turned to reach hot at 110 F (None: unchanged)."""
    if hot is None:
        return line
    end = line.breaks[-1]
    v = line(end)
    s = (hot - v) / (110 - end)
    return Line(line.breaks, line.pieces[:-1] + [P(v - s * end, s)])


def page_hottest_f(h):
    """The hottest temperature the takeoff page accepts at a pressure altitude, deg F."""
    return 9 / 5 * (54 - 0.0023571 * h) + 32


def held_to_vr(line, below, vr_kt, h, step=1000):
    """The line with its last break lowered where its hot end would take V1 above VR within the page's
    temperatures: the knot is the highest (to 0.001 kt) for which V1 interpolated between the band below
    (line below) and this band stays at or below VR at the page's hottest temperature at every altitude
    between them (10-ft steps); the last piece still ends where it ends at 110 F, and the piece before it
    becomes the straight line to the knot."""
    b0, b1 = line.breaks[-2], line.breaks[-1]
    end = line(110)
    start = line(b0)

    def with_knot(knot):
        s0 = (knot - start) / (b1 - b0)
        s1 = (end - knot) / (110 - b1)
        return Line(line.breaks, line.pieces[:-2] + [P(start - s0 * b0, s0), P(knot - s1 * b1, s1)])

    def fits(candidate):
        for k in range(0, step + 1, 10):
            t = page_hottest_f(h - step + k)
            x = k / step
            if (1 - x) * below(t) + x * candidate(t) > vr_kt + 1e-9:
                return False
        return True

    if fits(line):
        return line
    knot = line(b1)
    while not fits(with_knot(knot)):
        knot = round(knot - 0.001, 3)
    return with_knot(knot)


def chart_off8(on8):
    lines = {}
    for h in BANDS:
        for w in WEIGHTS:
            on = on8[h, w]
            if (h, w) == (0, 15000):
                lines[h, w] = OFF8_0_15000
            elif w in SAME8[h]:
                lines[h, w] = on
            elif (h, w) in SAME8_FROM_MINUS20:
                # The same line from -20 F up; below it V1 keeps rising as the air cools.
                v = on(-20)
                lines[h, w] = Line(on.breaks, [P(v - 1, -0.05)] + on.pieces[1:])
            else:
                i = WEIGHTS.index(w)
                fp = FINGERPRINT8.get(('off', h))
                target = fp[i] if fp else max(on(59), floor_off(OFF8_0_15000, h, w, 59))
                hot = None
                if (h, w) == (8000, 23500):
                    hot = 153.0
                elif (h, w) == (10000, 17000):
                    hot = on(110) - 2
                # At sea level the light lines hold 120 to 123 kt at every temperature.
                ceiling = 123.0 if h == 0 and w <= 19000 else None
                # The light sea-level lines follow the given 15000 lb line's bend at 40 F.
                lines[h, w] = off_line(h, w, on, OFF8_0_15000, target, vr(8, 'off', h, w), hot=hot,
                                       ceiling=ceiling, split40=ceiling is not None)

    # A stated hot end above VR is held at or below VR within the page's temperatures.
    h, w = 8000, 23500
    cap = min(vr(8, 'off', h, w), vr(8, 'off', h - 1000, w))
    lines[h, w] = held_to_vr(lines[h, w], lines[h - 1000, w], cap, h)
    supplied = [(h, w) for h in BANDS for w in WEIGHTS if (h, w) != (0, 15000) and w not in SAME8[h]
                and (h, w) not in SAME8_FROM_MINUS20]
    return with_cold_slopes(lines, supplied, 143 - 118, -0.05)




# ---------------------------------------------------------------------------------------------------
# The general knot-line builder of the flaps-20 charts: a layout may hold fixed (stated) pieces.

def lagrange_weights(nodes, x):
    out = []
    for i, a in enumerate(nodes):
        wgt = 1.0
        for j, b in enumerate(nodes):
            if i != j:
                wgt *= (x - b) / (a - b)
        out.append(wgt)
    return out


def monotone_middle(va, vb, m):
    lo, hi = sorted(((3 * va + vb) / 4, (va + 3 * vb) / 4))
    return min(max(m, lo), hi)


def build_line(breaks, kinds, f, target, last_slope, cap, fixed=None, hot=None, rising=False, level=(),
               level_last=False, first_slope=0.05):
    """A line over breaks with piece kinds ('const' | 'slope' first; 'lin', 'quad', 'cubic' or 'fixed'
    inside; 'last' or 'fixed' at the end). Knot values are f (at most cap) at the breaks, or the value of
    a fixed neighbour piece where one begins or ends; quadratic middles are held monotone; the knot that
    ends the piece holding 59 F (or starts the open last piece) is solved for target when target is not
    None; the last piece rises with last_slope, less where it would pass cap by 110 F, or reaches hot at
    110 F."""
    fixed = fixed or {}
    g = lambda t: min(f(t), cap)
    n = len(breaks)
    values = [g(b) for b in breaks]
    pinned = set()
    for i, coeffs in fixed.items():
        # piece i spans breaks[i-1] .. breaks[i]
        if i - 1 >= 0:
            values[i - 1] = round(ev(coeffs, breaks[i - 1]), 3)
            pinned.add(i - 1)
        if i < n:
            values[i] = round(ev(coeffs, breaks[i]), 3)
            pinned.add(i)
    if rising:
        # A rising line stays at or below the start of a stated piece above it.
        for k in sorted(pinned):
            for j in range(k):
                if j not in pinned:
                    values[j] = min(values[j], values[k])
    inner = {}
    for i in range(1, n):
        a, b = breaks[i - 1], breaks[i]
        if kinds[i] == 'quad':
            inner[i] = [g((a + b) / 2)]
        elif kinds[i] == 'cubic':
            inner[i] = [g(a + (b - a) / 3), g(a + 2 * (b - a) / 3)]
    s = last_slope
    if target is not None:
        i = max([k for k, b in enumerate(breaks) if b <= 59], default=-1) + 1  # piece holding 59 F
        if i in fixed:
            pass  # a stated piece holds 59 F
        elif i == n:
            if kinds[-1] != 'fixed' and hot is not None:
                # a stated hot end with 59 F in the last piece: the piece turns about its 59 F value
                s = (hot - target) / (110 - 59)
                values[-1] = target - s * (59 - breaks[-1])
                hot = None
                cap = float('inf')
            elif kinds[-1] != 'fixed':
                if target + s * (110 - 59) > cap:
                    s = (cap - target) / (110 - 59)
                values[-1] = target - s * (59 - breaks[-1])
        else:
            a, b = breaks[i - 1], breaks[i]
            va = values[i - 1]
            assert i not in pinned, (breaks, kinds)
            if kinds[i] == 'lin':
                values[i] = va + (target - va) * (b - a) / (59 - a)
            elif kinds[i] == 'quad':
                la, lm, lb = lagrange_weights([a, (a + b) / 2, b], 59)
                m = inner[i][0]
                vb = (target - la * va - lm * m) / lb
                if monotone_middle(va, vb, m) != m:
                    # the middle sits on a bound: m = alpha va + beta vb
                    for alpha, beta in ((0.75, 0.25), (0.25, 0.75)):
                        vb2 = (target - (la + lm * alpha) * va) / (lm * beta + lb)
                        m2 = alpha * va + beta * vb2
                        if abs(monotone_middle(va, vb2, m2) - m2) < 1e-12:
                            vb, m = vb2, m2
                            break
                values[i], inner[i] = vb, [m]
            else:
                la, l1, l2, lb = lagrange_weights([a, a + (b - a) / 3, a + 2 * (b - a) / 3, b], 59)
                values[i] = (target - la * va - l1 * inner[i][0] - l2 * inner[i][1]) / lb
    for b in sorted(level):
        # a level stretch: the piece ending at b keeps the value it starts from
        i = breaks.index(b)
        if i not in pinned:
            values[i] = values[i - 1]
    for i in range(1, n):
        if kinds[i] == 'quad':
            inner[i] = [monotone_middle(values[i - 1], values[i], inner[i][0])]
    if level_last:
        s = 0.0
    if hot is not None:
        s = (hot - values[-1]) / (110 - breaks[-1])
    elif kinds[-1] != 'fixed' and values[-1] + s * (110 - breaks[-1]) > cap:
        s = max(0.0, (cap - values[-1]) / (110 - breaks[-1]))
    piece_kinds = []
    for i, kind in enumerate(kinds):
        if i in fixed:
            piece_kinds.append(('poly', tuple(float(c) for c in fixed[i])))
        elif kind in ('const', 'lin'):
            piece_kinds.append((kind,))
        elif kind == 'slope':
            piece_kinds.append(('slope', first_slope))
        elif kind == 'quad':
            piece_kinds.append(('quad', inner[i][0]))
        elif kind == 'cubic':
            piece_kinds.append(('cubic', inner[i][0], inner[i][1]))
        else:
            piece_kinds.append(('slope', s))
    return merge_collinear(knot_line(breaks, values, piece_kinds))


# ---------------------------------------------------------------------------------------------------
# Rule of the flaps-20, rudder-boost-on chart.

ON20_0_15000 = Line([-20, 20, 40, 70, 80, 90, 110],
                    [P(107, 0.05), P(106), P(105, 0.05), P(107), P(100, 0.1), P(108), P(90, 0.2), P(79, 0.3)])
ON20_0_20000 = Line([90], [P(120), P(102, 0.2)])
ON20_14000_22000 = Line([-20, 0], [P(133, 0.05), P(134, 0.1), P(134, 0.05)])

CUBIC_A = lambda c: P(c, 0.10833, -0.00375, 0.000041667)     # 0..60 F, rising 2 kt
CUBIC_B = lambda c: P(c, 0.00833, -0.00125, 0.000041667)     # -20..40 F, rising 2 kt
CUBIC_C = P(117, 0.01667, 0.005, -0.000041667)               # 0..60 F, rising 10 kt
CUBIC_ON20 = {(1000, 15000): (0, CUBIC_A(106)), (2000, 15000): (0, CUBIC_A(106)), (3000, 16000): (0, CUBIC_A(108)),
              (5000, 15000): (-20, CUBIC_B(107)), (7000, 16000): (-20, CUBIC_B(109)), (12000, 19000): (0, CUBIC_C)}

# The light rudder-boost-off lines that end falling 0.1 kt/F from their band's top break.
FALLING_OFF20 = {(0, 15000), (0, 18000), (1000, 17000), (1000, 18000), (2000, 16000), (3000, 15000),
                 (3000, 16000), (4000, 15000), (4000, 16000), (5000, 15000), (6000, 15000)}
# The rudder-boost-off line that falls to the chart's lowest value, and the value it holds before the fall.
LOW_OFF20, LOW_OFF20_LEVEL = (6000, 15000), 120.0
STATED59_ON20 = {(10000, 23500): 139.80, (14000, 16000): 121.85, (14000, 17000): 121.77625,
                 (14000, 21000): 137.85}


def flap_gap(h, w):
    return max(1.0, 3.9 - 0.1 * h / 1000 - 0.1 * (w - 15000) / 1000)


def highest_break20(h, boost):
    return 60 if (h == 14000 and boost == 'on') else highest_break(h)


def layout20(h, w, boost, start=None, opts=None):
    """Breaks and kinds of a supplied flaps-20 line; start: the first break of a cubic piece; opts: the
    line's form (see shape_chart)."""
    opts = opts or {}
    hb = highest_break20(h, boost)
    tail = [b for b in (70, 80, 90, 100, 110)
            if b <= hb and (b >= 80 or hb == 70 or b in opts.get('split', ())) and b not in opts.get('drop', ())]
    first = opts.get('first', 'const')
    if start == 0:
        return [-20, 0, 60] + tail, [first, 'lin', 'cubic'] + ['lin'] * len(tail) + ['last']
    if start == -20:
        return [-20, 40, 60] + tail, [first, 'cubic', 'lin'] + ['lin'] * len(tail) + ['last']
    if 20 in opts.get('drop', ()):
        return [-20, 60] + tail, [first, 'lin'] + ['lin'] * len(tail) + ['last']
    cold = ['lin', 'lin'] if 0 in opts.get('split', ()) else [opts.get('cold', 'quad')]
    mid = ['lin', 'lin'] if 40 in opts.get('split', ()) else [opts.get('mid', 'quad')]
    breaks = [-20] + ([0] if len(cold) == 2 else []) + [20] + ([40] if len(mid) == 2 else []) + [60] + tail
    return breaks, [first] + cold + mid + ['lin'] * len(tail) + ['last']


def between_stated(lines, stated, h, w, f):
    """f held between the neighbouring lines of the band that carry stated pieces (lighter below,
    heavier above), so the weight order holds next to them."""
    i = WEIGHTS.index(w)
    lo = lines.get((h, WEIGHTS[i - 1])) if i > 0 and (h, WEIGHTS[i - 1]) in stated else None
    hi = lines.get((h, WEIGHTS[i + 1])) if i < 10 and (h, WEIGHTS[i + 1]) in stated else None
    def g(t):
        v = f(t)
        if hi is not None:
            v = min(v, hi(t))
        if lo is not None:
            v = max(v, lo(t))
        return v
    return g


def chart_on20(on8, shapes=None):
    shapes = shapes or {}
    lines = {}
    given = {(0, 15000): ON20_0_15000, (0, 20000): ON20_0_20000, (14000, 22000): ON20_14000_22000}
    stated = set(given) | set(CUBIC_ON20) | {(3000, 19000)} | set(STATED59_ON20)
    order = [(h, w) for h in BANDS for w in WEIGHTS]
    for h, w in sorted(order, key=lambda k: k not in stated):
            if (h, w) in given:
                lines[h, w] = given[h, w]
                continue
            base = on8[h, w]
            f = lambda t, base=base, d=flap_gap(h, w): max(base(t) - d, 106.0)
            if (h, w) not in stated:
                f = between_stated(lines, stated, h, w, f)
            if (h, w) == (14000, 17000):
                # the stated dip: from 20 to 60 F this line runs under the 16000 lb line
                f = lambda t, f=f, lighter=lines[14000, 16000]: \
                    min(f(t), lighter(t) - 0.1) if 20 <= t <= 60 else f(t)
            cubic = CUBIC_ON20.get((h, w))
            opts = shapes.get((h, w), {})
            breaks, kinds = layout20(h, w, 'on', cubic[0] if cubic else None, opts)
            fixed = {}
            if cubic:
                fixed[breaks.index(cubic[0]) + 1] = cubic[1]
            if (h, w) == (3000, 19000):
                breaks, kinds = breaks[:-1], kinds[:-2] + ['fixed']
                fixed[len(breaks)] = P(211, -1.9, 0.01)
            target = STATED59_ON20.get((h, w), f(59))
            hot = 152.0 if (h, w) == (14000, 23500) else None
            cap = vr(20, 'on', h, w)
            if (h, w) in FALLING_OFF20:
                # at most 2 kt above the rudder-boost-off line, whose floor falls 0.1 kt/F from the top break
                hb = highest_break20(h, 'off')
                held = LOW_OFF20_LEVEL if (h, w) == LOW_OFF20 else floor_off(OFF8_0_15000, h, w, hb)
                cap = min(cap, held - 0.1 * (110 - hb) + 2)
            # the hot end keeps rising where the flaps-8 line turns level
            slope = max(last_slope_of(base), 0.05)
            lines[h, w] = build_line(breaks, kinds, f, target, slope, cap, fixed, hot=hot,
                                     rising=True, level=opts.get('level', ()),
                                     level_last=opts.get('level_last', False))
    return {k: lines[k] for k in order}


# ---------------------------------------------------------------------------------------------------
# Rule of the flaps-20, rudder-boost-off chart.

OFF20_0_16000 = Line([-20, 0, 80, 110], [P(123), P(122, -0.05), P(122), P(406, -9.01667, 0.095, -0.000333333), P(120)])
OFF20_14000_22000 = Line([-20, 20], [P(133, 0.05), P(134, 0.075, -0.00125), P(131, 0.2)])

CUBIC_D = lambda c: P(c, -0.10833, 0.00375, -0.000041667)    # 0..60 F, falling 2 kt
CUBIC_E = lambda c: P(c, -0.00833, 0.00125, -0.000041667)    # -20..40 F, falling 2 kt
CUBIC_OFF20 = {(7000, 16000): (0, CUBIC_D(122)), (8000, 16000): (0, CUBIC_D(122)), (9000, 15000): (0, CUBIC_D(122)),
               (9000, 18000): (0, CUBIC_D(121)), (10000, 17000): (0, CUBIC_D(121)),
               (10000, 18000): (0, CUBIC_D(121)), (12000, 16000): (0, CUBIC_D(121)),
               (10000, 16000): (-20, CUBIC_E(121)), (12000, 17000): (-20, CUBIC_E(120)),
               (12000, 18000): (-20, CUBIC_E(120)), (14000, 15000): (-20, CUBIC_E(120)),
               (14000, 16000): (-20, CUBIC_E(120))}
STATED59_OFF20 = {(0, 15000): 122.05, (10000, 23500): 139.80}
# The lines that are the same with rudder boost on and off: the heavy lines the flaps-8 charts share,
# but for the two stated 14000 ft lines, and the two that the flaps-8 charts share from -20 F up.
SAME20 = {(h, w) for h, ws in SAME8.items() for w in ws} - {(14000, 22000), (14000, 22750)} \
    | set(SAME8_FROM_MINUS20) | {(8000, 22750), (9000, 23000), (9000, 23500), (10000, 23000)}


def chart_off20(on20, shapes=None):
    shapes = shapes or {}
    lines = {}
    given = {(0, 16000): OFF20_0_16000, (14000, 22000): OFF20_14000_22000}
    stated = set(given) | set(CUBIC_OFF20)
    order = [(h, w) for h in BANDS for w in WEIGHTS]
    for h, w in order:
        on = on20[h, w]
        if (h, w) in given:
            lines[h, w] = given[h, w]
            continue
        if (h, w) in SAME20:
            lines[h, w] = on
            continue
        f = lambda t, on=on, h=h, w=w: max(on(t) + cold_margin(t), floor_off(OFF8_0_15000, h, w, t))
        if (h, w) in CUBIC_OFF20:
            # the light lines with a falling cubic stay down near the floor: at most 1.5 kt under the
            # rudder-boost-on line
            f = lambda t, on=on, h=h, w=w: max(on(t) - 1.5, floor_off(OFF8_0_15000, h, w, t))
        hb = highest_break20(h, 'off')
        if (h, w) in FALLING_OFF20 and hb < 110:
            # the floor holds its 90 F value up to the top break, from which the line falls
            f = lambda t, f=f: f(min(t, 90))
        if (h, w) == LOW_OFF20:
            # the lowest line of the chart: at most 120 kt from 60 F to its top break, so that its fall
            # ends at the chart's stated low of 118 kt at 110 F
            f = lambda t, f=f: min(f(t), LOW_OFF20_LEVEL) if t >= 60 else f(t)
        light = h <= 2000 and w <= 18000
        if light:
            # the light low lines never rise with temperature: each value is at least every later one
            f = lambda t, f=f: max(f(t + 0.5 * k) for k in range(int(max(0, 110 - t) * 2) + 1))
        cubic = CUBIC_OFF20.get((h, w))
        opts = shapes.get((h, w), {})
        breaks, kinds = layout20(h, w, 'off', cubic[0] if cubic else None, opts)
        fixed = {}
        if cubic:
            fixed[breaks.index(cubic[0]) + 1] = cubic[1]
        if (h, w) == (14000, 22750):
            breaks, kinds = [-20, 0], ['const', 'lin', 'fixed']
            fixed = {2: P(135, 0.1)}
        elif (h, w) == (7000, 22000):
            fixed[len(breaks)] = P(137)
            kinds = kinds[:-1] + ['fixed']
        if (h, w) in FALLING_OFF20:
            s = -0.1
        elif floor_off(OFF8_0_15000, h, w, 110) >= on(110):
            s = 0.0
        else:
            s = last_slope_of(on)
        if light:
            s = min(s, 0.0)
        target = STATED59_OFF20.get((h, w), f(59))
        if (h, w) == (7000, 17000):
            # the light lines of the band keep falling with weight at 59 F down to their lowest (18000 lb)
            target = min(target, lines[h, 16000](59))
        lines[h, w] = build_line(breaks, kinds, f, target, s, vr(20, 'off', h, w), fixed,
                                 level=opts.get('level', ()), level_last=opts.get('level_last', False))
    return lines


# ---------------------------------------------------------------------------------------------------
# Shaping: the flaps-20 charts state how many pieces of each degree they hold. Starting from the full
# form, the supplied lines are simplified step by step, always where the change moves the values least,
# until the counts are met: a quadratic piece becomes linear (least curvature first), a linear piece above
# 60 F becomes level (least rise first), a break between two linear pieces (20 F, or a hot break below
# the band's highest) is dropped (least kink first), or, where the pieces run short, a linear stretch is
# split at 0 or 40 F. The loop is deterministic: ties go by band and weight.

def degree_counts(lines):
    c = [0, 0, 0, 0]
    for line in lines.values():
        for p in line.pieces:
            c[degree(p)] += 1
    return c


def shape_chart(build, keys, target, top_break, split_only=(), start=None, allow_level=None, level_ends=False,
                level_from=lambda k: 60):
    """build(shapes) -> lines; keys: the lines that may be simplified, in band and weight order; target:
    the counts of constant, linear, quadratic and cubic pieces; top_break(h): the band's highest break;
    split_only: further lines that may only be split; start: their initial forms; allow_level(k, lines,
    a, nxt): whether the line k may hold its value at a up to the break nxt; level_ends: whether a last
    piece may turn level too; level_from(k): the lowest start of a piece of line k that may turn level."""
    simplify = list(keys)
    keys = list(keys) + list(split_only)
    shapes = {k: dict((start or {}).get(k, {})) for k in keys}
    order = {k: i for i, k in enumerate(keys)}
    tried = set()
    linearised = []
    for _ in range(200):
        lines = build(shapes)
        c = degree_counts(lines)
        if c == list(target):
            return shapes, lines
        if c[2] > target[2]:
            cands = []
            for k in simplify:
                line = lines[k]
                for name, (a, b) in (('cold', (-20, 20)), ('mid', (20, 60))):
                    if shapes[k].get(name, 'quad') != 'quad':
                        continue
                    for i in range(1, len(line.breaks)):
                        if (line.breaks[i - 1], line.breaks[i]) == (a, b) and degree(line.pieces[i]) == 2:
                            p = line.pieces[i]
                            bend = abs(ev(p, (a + b) / 2) - (ev(p, a) + ev(p, b)) / 2)
                            cands.append((round(bend, 9), order[k], name, k))
            cands.sort()
            for bend, _, name, k in cands[:c[2] - target[2]]:
                shapes[k][name] = 'lin'
                linearised.append((bend, order[k], name, k))
            continue
        if c[2] < target[2] and linearised:
            # a split took a quadratic piece: the most bent linearised piece turns back
            linearised.sort()
            _, _, name, k = linearised.pop()
            shapes[k][name] = 'quad'
            continue
        if c[0] < target[0]:
            cands = []
            for k in (keys if allow_level is not None else simplify):
                line = lines[k]
                for i in range(1, len(line.breaks)):
                    a, b = line.breaks[i - 1], line.breaks[i]
                    # not next to a level piece, which it would merge with
                    nxt = line.breaks[i + 1] if i + 1 < len(line.breaks) else 110
                    if a >= level_from(k) and degree(line.pieces[i]) == 1 and b not in shapes[k].get('level', ()) and \
                            degree(line.pieces[i - 1]) > 0 and degree(line.pieces[i + 1]) > 0 and \
                            (allow_level is None or allow_level(k, lines, a, nxt)):
                        cands.append((round(abs(line(b) - line(a)), 9), order[k], b, k))
                end = line.breaks[-1] if line.breaks else None
                if level_ends and end is not None and degree(line.pieces[-1]) == 1 and \
                        degree(line.pieces[-2]) > 0 and not shapes[k].get('level_last') and \
                        (allow_level is None or allow_level(k, lines, end, 110)):
                    cands.append((round(abs(line(110) - line(end)), 9), order[k], 'last', k))
            cands.sort()
            for _, _, b, k in cands[:target[0] - c[0]]:
                if b == 'last':
                    shapes[k]['level_last'] = True
                else:
                    shapes[k]['level'] = tuple(sorted(shapes[k].get('level', ()) + (b,)))
            if cands:
                continue
            # nothing left to level: split first, and level a half of the split later
        if sum(c) > sum(target):
            cands = []
            for k in simplify:
                line = lines[k]
                h = k[0]
                for i in range(1, len(line.breaks) - 1):
                    b = line.breaks[i]
                    cold = b == 20 and shapes[k].get('cold') == 'lin' and shapes[k].get('mid') == 'lin'
                    if (cold or 70 <= b < top_break(h)) and degree(line.pieces[i]) == 1 and \
                            degree(line.pieces[i + 1]) == 1:
                        a, d = line.breaks[i - 1], line.breaks[i + 1]
                        kink = abs(line(b) - (line(a) + (line(d) - line(a)) * (b - a) / (d - a)))
                        if b not in shapes[k].get('level', ()):
                            cands.append((round(kink, 9), order[k], b, k))
            cands.sort()
            if not cands:
                break
            for _, _, b, k in cands[:sum(c) - sum(target)]:
                shapes[k]['drop'] = tuple(sorted(shapes[k].get('drop', ()) + (b,)))
            continue
        if sum(c) < sum(target) or c[0] < target[0]:
            # one more linear piece: a linear stretch split at 0, 40 or 70 F; a split that brings no
            # piece (its halves merge again) is undone and not tried again
            cands = []
            for k in keys:
                line = lines[k]
                for b, (a, d) in ((0, (-20, 20)), (40, (20, 60)), (70, (60, 80))):
                    for i in range(1, len(line.breaks)):
                        if (line.breaks[i - 1], line.breaks[i]) == (a, d) and degree(line.pieces[i]) == 1 and \
                                (k, b) not in tried:
                            cands.append((order[k], b, k))
            if not cands:
                # last resort: split a quadratic piece in two linear ones
                for k in simplify:
                    line = lines[k]
                    for b, (a, d), name in ((0, (-20, 20), 'cold'), (40, (20, 60), 'mid')):
                        for i in range(1, len(line.breaks)):
                            if (line.breaks[i - 1], line.breaks[i]) == (a, d) and degree(line.pieces[i]) == 2 and \
                                    (k, b) not in tried:
                                cands.append((order[k], b, k))
                cands = cands[:1]
            if not cands:
                break
            chosen = cands[:max(1, sum(target) - sum(c))]
            for _, b, k in chosen:
                tried.add((k, b))
                shapes[k]['split'] = tuple(sorted(shapes[k].get('split', ()) + (b,)))
            after = build(shapes)
            for _, b, k in chosen:
                gained = degree_counts({k: after[k]})[0] - degree_counts({k: lines[k]})[0]
                if len(after[k].pieces) <= len(lines[k].pieces) or (gained != 0 and c[0] + gained > target[0]) \
                        or gained < 0:
                    shapes[k]['split'] = tuple(x for x in shapes[k]['split'] if x != b)
            continue
        break
    raise SystemExit(f'piece counts not met: {degree_counts(build(shapes))} against {list(target)}')


def shaped_on20(on8):
    """The flaps-20, rudder-boost-on chart in the stated form: 26 lines end level (the supplied lines of
    119 to 140 kt at their top break with the least final slope), eight heavy lines begin rising 0.05
    kt/F below -20 F (the given 14000/22000 and the seven supplied lines from 22000 lb with the highest
    V1 at -20 F), and 193 constant, 396 linear, 99 quadratic and 6 cubic pieces in all."""
    fixed_form = {(0, 15000), (0, 20000), (14000, 22000), (3000, 19000)} | set(CUBIC_ON20)
    keys = [(h, w) for h in BANDS for w in WEIGHTS if (h, w) not in fixed_form]
    full = chart_on20(on8)
    ending = [k for k in keys if degree(full[k].pieces[-1]) == 0]
    def lighter_stays_below(k):
        # levelling must leave the lighter neighbour below by 110 F
        i = WEIGHTS.index(k[1])
        return i == 0 or full[k[0], WEIGHTS[i - 1]](110) <= full[k](full[k].breaks[-1]) - 0.5
    level = sorted((round(last_slope_of(full[k]), 9), i, k) for i, k in enumerate(keys)
                   if degree(full[k].pieces[-1]) == 1 and 119 <= full[k](full[k].breaks[-1])
                   and full[k](110) <= 139.5 and lighter_stays_below(k))
    preset = {k: {} for k in keys}
    for _, _, k in level[:26 - len(ending)]:
        preset[k]['level_last'] = True
    heavy = sorted((-full[k](-20), i, k) for i, k in enumerate(keys) if k[1] >= 22000)
    for _, _, k in heavy[:7]:
        preset[k]['first'] = 'slope'
    build = lambda shapes: chart_on20(on8, {k: dict(preset[k], **shapes.get(k, {})) for k in keys})
    def allow_level(k, lines, a, nxt):
        # the lighter neighbour stays below the held value
        i = WEIGHTS.index(k[1])
        return i == 0 or all(lines[k](a) >= lines[k[0], WEIGHTS[i - 1]](a + t) - 0.25 for t in range(int(nxt - a) + 1))
    shapes, lines = shape_chart(build, keys, (193, 396, 99, 6), lambda h: highest_break20(h, 'on'),
                                allow_level=allow_level)
    return lines, {k: dict(preset[k], **shapes[k]) for k in keys}


def shaped_off20(on20, on_shapes):
    """The flaps-20, rudder-boost-off chart in the stated form: 259 constant, 422 linear, 56 quadratic
    and 13 cubic pieces. The lines from 21000 lb up keep the form of their rudder-boost-on line (they may
    take further breaks), so that the two stay within 1 kt."""
    fixed_form = {(0, 16000), (14000, 22000), (14000, 22750), (7000, 22000)} | set(CUBIC_OFF20) | SAME20
    heavy = {(h, w): dict(on_shapes.get((h, w), {}))
             for h in BANDS for w in WEIGHTS if w >= 21000 and (h, w) not in fixed_form}
    keys = [(h, w) for h in BANDS for w in WEIGHTS if (h, w) not in fixed_form and (h, w) not in heavy]
    build = lambda shapes: chart_off20(on20, shapes)
    def allow_level(k, lines, a, nxt):
        # never 2 kt or more below the rudder-boost-on line, nor 1 kt from 21000 lb up
        # (the heavy lines agree within 1 kt up to 130 F)
        margin = 0.95 if k[1] >= 21000 else 1.95
        if k[1] >= 21000 and nxt >= 110:
            nxt = 130
        return all(lines[k](a) >= on20[k](a + t) - margin for t in range(int(nxt - a) + 1))
    return shape_chart(build, keys, (259, 422, 56, 13), lambda h: highest_break20(h, 'off'),
                       split_only=list(heavy) + sorted(CUBIC_OFF20), start=heavy, allow_level=allow_level,
                       level_ends=True, level_from=lambda k: 60 if k in STATED59_OFF20 else -20)[1]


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
