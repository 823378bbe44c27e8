#!/usr/bin/env python3
"""Generator of the four takeoff-distance chart tables (src/takeoff/distance/chart_*.cpp).

Usage: takeoff_distance_gen.py --check | --write   (see generator_common.py)

Python 3 standard library only; the output is deterministic. The derivation rule is printed at the top
of every generated file (see RULE_* below).
"""

import math
import os
import sys
from fractions import Fraction as Fr

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this family's modules, then what every generator shares

from generator_common import band_chart_source, run  # noqa: E402

BANDS = [0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000]
WEIGHTS = [15000, 16000, 17000, 18000, 19000, 20000, 21000, 22000, 22750, 23000, 23500]

# ----------------------------------------------------------------------------------------------
# Lines. A line is (breaks, pieces); a piece is a tuple of coefficients (c0, c1, c2, c3), each a
# decimal text (a given coefficient, printed as written) or a Fraction (a supplied one).


def num(c):
    return float(c) if isinstance(c, Fr) else float(c)


def piece_value(p, t):
    c = [num(x) for x in p] + [0.0] * (4 - len(p))
    return c[3] * t * t * t + c[2] * t * t + c[1] * t + c[0]


def line_value(line, t):
    breaks, pieces = line
    for i, b in enumerate(breaks):
        if t < b:
            return piece_value(pieces[i], t)
    return piece_value(pieces[-1], t)


def given(breaks, *pieces):
    return (list(breaks), [tuple(str(c) for c in p) for p in pieces])


# Given lines (coefficients as written).
F8ON_0_15000 = given([-20, 20, 60, 80, 100, 110], (2670, 5), (2660, 4.5), (2660, 4.25, 0.0125),
                     (3230, -13.5, 0.15), (4630, -51, 0.4), (830, 27), (60, 34))
F8ON_14000_22000 = given([-20, 0], (10440, 45), (10620, 54), (10620, 75.5))
F8_14000_23500 = given([-20, 0], (12440, 58.5), (12290, 51), (12290, 103.5))
F8OFF_0_15000 = given([-20, 20, 60, 80, 100, 110], (3350, 4.5), (3350, 4.75, 0.0125), (3370, 3.5, 0.025),
                      (3940, -13.5, 0.15), (2700, 14), (2500, 16), (2390, 17))
F20ON_0_15000 = given([-20, 20, 60, 80, 100, 110], (2480, 4), (2490, 4.5), (2500, 3.75, 0.0125),
                      (3520, -27.5, 0.25), (4160, -43.5, 0.35), (710, 26), (160, 31))
F20ON_1000_17000 = given([-20, 40, 70, 90, 110], (2870, 5), (2880, "5.08333", "-0.0125", "0.000416667"),
                         (3170, "-7.33333", "0.133333"), (4150, -36.5, 0.35), (2800, -8, 0.2), (-60, 40))
F20OFF_0_15000 = given([-20, 40, 70, 90, 110], (3300, 4.5), (3300, 4.75, 0.0125),
                       (3330, "3.83333", "0.016667"), (4450, -28.5, 0.25), (3550, -5, 0.1), (2230, 18))

# Given pieces of otherwise supplied lines: (band, weight) -> [(piece index, coefficients)].
F8ON_PIECES = {(0, 16000): [(0, (2810, 5)), (1, (2810, 5))]}
F8OFF_PIECES = {(0, 17000): [(1, (3480, 6)), (2, (3480, 6))]}
F20ON_PIECES = {
    (14000, 21000): [(2, (8150, 95))],
    (14000, 22000): [(2, (9930, 62))],
    (8000, 16000): [(3, ("2138.3", "44.5"))],
    (10000, 22750): [(2, ("6013.3", "84.5"))],
}
F20OFF_PIECES = {
    (0, 17000): [(1, (3440, "5.58333", "-0.0125", "0.000416667"))],
    (14000, 22000): [(2, (8740, "121.5"))],
    (14000, 22750): [(2, (10470, "83.5"))],
    (5000, 22000): [(4, ("1258.3", "79.5"))],
    (6000, 23500): [(3, ("3478.3", "77.5"))],
    (10000, 22750): [(2, ("6006.7", "84.75"))],
}

# Stated values at 59 F that a supplied line must meet exactly.
F8ON_AT59 = {(0, 16000): Fr("3133.7625"), (0, 22750): Fr("5448.7625"), (0, 23000): Fr("5569"),
             (0, 23500): Fr("5818.7375"), (10000, 23500): Fr("12703")}
F20_AT59 = {(10000, 23500): Fr("12003")}
# Stated rudder-boost-off excess of the flaps-20 charts at 59 F over the boost-on line of the same band
# and weight.
F20OFF_EXCESS_AT59 = {(4000, 15000): Fr("940.0")}

# Lines the two flaps-8 charts share.
F8_IDENTICAL = [(9000, 20000), (9000, 21000), (10000, 23500), (12000, 23000), (14000, 23500)]

# ----------------------------------------------------------------------------------------------
# Break tables: per band, (heaviest weight, breaks) in ascending weight.

A = [-20, 20, 60, 80, 100, 110]
B = [-20, 20, 60, 80, 100]
C = [-20, 20, 60, 80, 90]
D = [-20, 20, 60, 80]
E = [-20, 20, 60, 70]
F = [-20, 20, 60]
G = [-20, 20, 40]
H = [-20, 20]
I = [-20, 0]
J = [-20, 40, 70, 90, 110]

BREAKS = {
    "f8on": {0: [(23500, A)], 1000: [(23500, A)], 2000: [(23500, A)], 3000: [(23000, A), (23500, B)],
             4000: [(23500, B)], 5000: [(22750, B), (23500, C)], 6000: [(22750, C), (23500, D)],
             7000: [(21000, C), (22750, D), (23500, E)], 8000: [(21000, C), (23000, E), (23500, F)],
             9000: [(21000, D), (22000, E), (23000, F), (23500, G)],
             10000: [(20000, D), (21000, E), (22000, F), (23500, G)],
             12000: [(19000, E), (20000, F), (21000, G), (23500, H)],
             14000: [(17000, E), (18000, F), (19000, G), (21000, H), (23500, I)]},
    "f8off": {0: [(23500, A)], 1000: [(23500, A)], 2000: [(23500, A)], 3000: [(23500, A)],
              4000: [(23500, B)], 5000: [(23500, B)], 6000: [(23500, C)], 7000: [(22000, C), (23500, D)],
              8000: [(21000, C), (22750, D), (23500, E)], 9000: [(21000, D), (23000, E), (23500, F)],
              10000: [(21000, D), (22000, E), (23000, F), (23500, G)],
              12000: [(20000, E), (21000, F), (22000, G), (23500, H)],
              14000: [(18000, E), (19000, F), (20000, G), (21000, H), (23500, I)]},
    "f20on": {0: [(23500, A)], 1000: [(23500, J)], 2000: [(23500, J)], 3000: [(22750, A), (23500, B)],
              4000: [(23500, B)], 5000: [(22000, B), (23500, C)], 6000: [(22750, C), (23500, D)],
              7000: [(21000, C), (23500, D)], 8000: [(20000, C), (22000, D), (23500, E)],
              9000: [(21000, D), (22000, E), (23500, F)],
              10000: [(20000, D), (21000, E), (22750, F), (23500, G)],
              12000: [(19000, E), (20000, F), (22000, G), (23500, H)],
              14000: [(17000, E), (19000, F), (20000, G), (21000, H), (23500, I)]},
    "f20off": {0: [(23500, J)], 1000: [(23500, J)], 2000: [(23500, J)], 3000: [(22750, A), (23500, B)],
               4000: [(23500, B)], 5000: [(22000, B), (23500, C)], 6000: [(22750, C), (23500, D)],
               7000: [(22000, C), (23500, D)], 8000: [(20000, C), (22000, D), (23500, E)],
               9000: [(21000, D), (22000, E), (23500, F)],
               10000: [(20000, D), (22750, F), (23500, G)],
               12000: [(19000, E), (20000, F), (21000, G), (23500, H)],
               14000: [(17000, E), (19000, F), (20000, G), (22000, H), (23500, I)]},
}

# Lines whose piece from -20 to 40 F is cubic.
CUBIC = {
    "f20on": {(1000, w) for w in (15000, 16000, 17000, 19000, 22000, 22750)}
    | {(2000, w) for w in (15000, 16000, 18000, 19000, 20000, 22000, 23500)},
}
CUBIC["f20off"] = CUBIC["f20on"] | {(0, w) for w in (16000, 17000, 18000, 19000, 20000)}

EXPECTED_PIECES = {"f8on": 815, "f8off": 827, "f20on": 794, "f20off": 782}


def breaks_of(chart, band, weight):
    for top, br in BREAKS[chart][band]:
        if weight <= top:
            return br
    raise ValueError((chart, band, weight))


# ----------------------------------------------------------------------------------------------
# Model surfaces.


def phi(t):
    return line_value(F8ON_0_15000, t)


def delta(h):
    return 0.0082 * h if h <= 6000 else 49.2 + 0.0036 * (h - 6000)


S0_STATED = {15000: 2954.2625, 16000: 3133.7625, 22750: 5448.7625, 23000: 5569.0, 23500: 5818.7375}


def s0(w):
    if w in S0_STATED:
        return S0_STATED[w]
    x = (w - 15000) / 1000
    return 2954.2625 + 164.3642 * x + 20.30974 * x * x


def alt_a(h):
    k = h / 1000
    if k <= 6:
        return 0.00893 * k + 0.00907 * k * k
    if k <= 10:
        return 0.3801 + 0.10015 * (k - 6)
    return 0.7807 + 0.0926 * (k - 10)


def g(w):
    return 1 - 0.15 * (23500 - w) / 8500


def s59(h, w):
    return s0(w) * math.exp(alt_a(h) * g(w))


def model(h, w, t):
    return s59(h, w) * phi(t + delta(h)) / phi(59 + delta(h))


def residual_14000(t):
    return line_value(F8ON_14000_22000, t) / model(14000, 22000, t)


def f8on_surface(h, w, t):
    if h == 14000:
        if w <= 22000:
            return model(h, w, t) * residual_14000(t)
        g22 = line_value(F8ON_14000_22000, t)
        g23 = line_value(F8_14000_23500, t)
        f = (s59(h, w) - s59(h, 22000)) / (s59(h, 23500) - s59(h, 22000))
        return g22 + (g23 - g22) * f
    if h == 12000:
        return model(h, w, t) * (1 + (residual_14000(t) - 1) / 2)
    return model(h, w, t)


def r20(h, w):
    return 0.9359 + 0.00045 * h / 1000 + 0.000529 * (w - 15000) / 1000


def f20on_surface(h, w, t):
    return f8on_surface(h, w, t) * r20(h, w)


def excess(off_line, on_line, weight_factor):
    def add(h, w, t):
        e = line_value(off_line, t) - line_value(on_line, t)
        return e * (1 + 0.027 * h / 1000) * weight_factor(w)
    return add


def linear_factor(w_top):
    return lambda w: max(0.0, (w_top - w) / (w_top - 15000))


def f20_weight_factor_17000():
    """The boost-off excess share at 17000 lb that the given 0-ft 17000-lb piece (-20..40 F) shows: the
    mean over its knots of (given - rudder-boost-on surface) / E."""
    coef = F20OFF_PIECES[(0, 17000)][0][1]
    shares = []
    for t in (-20, 0, 20, 40):
        e = line_value(F20OFF_0_15000, t) - line_value(F20ON_0_15000, t)
        shares.append((piece_value(tuple(str(c) for c in coef), t) - f20on_surface(0, 17000, t)) / e)
    return sum(shares) / len(shares)


def f20_weight_factor(w):
    # Straight from 1 at 15000 lb through the 17000-lb share to 0 at 21000 lb and above.
    share = F20_SHARE_17000
    if w <= 17000:
        return 1 + (share - 1) * (w - 15000) / 2000
    return max(0.0, share * (21000 - w) / 4000)


EXCESS8 = excess(F8OFF_0_15000, F8ON_0_15000, linear_factor(24000))


def f8off_surface(h, w, t):
    return f8on_surface(h, w, t) + EXCESS8(h, w, t)


F20_SHARE_17000 = None
EXCESS20 = excess(F20OFF_0_15000, F20ON_0_15000, f20_weight_factor)


def f20off_surface(h, w, t):
    return f20on_surface(h, w, t) + EXCESS20(h, w, t)


SURFACE = {"f8on": f8on_surface, "f8off": f8off_surface, "f20on": f20on_surface, "f20off": f20off_surface}

# ----------------------------------------------------------------------------------------------
# Knot tables and their conversion to coefficients.
#
# A knot table: breaks, the value at every break, per inner piece its kind ("lin", "quad" with the value
# at its middle, "cubic" with the values at a+20 and a+40 over [a, a+60]) and the two open-end slopes.


def linear_from(a, va, b, vb):
    c1 = (vb - va) / (b - a)
    return (va - c1 * a, c1)


def quad_from(a, va, m, vm, b, vb):
    # Lagrange through three points, expanded in T.
    return poly_through([(a, va), (m, vm), (b, vb)])


def poly_through(points):
    n = len(points)
    coef = [Fr(0)] * n
    for i, (xi, yi) in enumerate(points):
        basis = [Fr(1)]
        denom = Fr(1)
        for j, (xj, _) in enumerate(points):
            if j == i:
                continue
            basis = [Fr(0)] + basis
            for k in range(len(basis) - 1):
                basis[k] -= xj * basis[k + 1]
            denom *= xi - xj
        for k in range(n):
            coef[k] += yi * basis[k] / denom
    return tuple(coef)


def rises(va, vm, vb):
    """True when the quadratic through the three knots rises over its whole range (slopes at both ends)."""
    return -3 * va + 4 * vm - vb >= 0 and va - 4 * vm + 3 * vb >= 0


def knots_to_line(k):
    br = k["breaks"]
    v = k["values"]
    pieces = [(v[0] - k["slope_low"] * br[0], k["slope_low"])]
    for i in range(len(br) - 1):
        a, b = Fr(br[i]), Fr(br[i + 1])
        kind = k["kinds"][i]
        if kind[0] == "given":
            pieces.append(kind[1])
        elif kind[0] == "lin":
            pieces.append(linear_from(a, v[i], b, v[i + 1]))
        elif kind[0] == "quad" and not rises(v[i], kind[1], v[i + 1]):
            pieces.append(linear_from(a, v[i], b, v[i + 1]))
        elif kind[0] == "quad":
            pieces.append(quad_from(a, v[i], (a + b) / 2, kind[1], b, v[i + 1]))
        else:
            pieces.append(poly_through([(a, v[i]), (a + 20, kind[1]), (a + 40, kind[2]), (b, v[i + 1])]))
    last = Fr(br[-1])
    pieces.append(k.get("last_given") or (v[-1] - k["slope_high"] * last, k["slope_high"]))
    if k.get("first_given"):
        pieces[0] = k["first_given"]
    return (list(br), pieces)


# ----------------------------------------------------------------------------------------------
# Resampling a surface line to its stated structure.

GRID8 = {"f8on", "f8off"}


def rnd(x, q):
    """x rounded to a multiple of q (half away from zero), as a Fraction."""
    q = Fr(q)
    n = Fr(x) / q
    return q * (math.floor(n + Fr(1, 2)) if n >= 0 else -math.floor(-n + Fr(1, 2)))


def knot_q(chart):
    return (10, Fr(1, 2)) if chart in GRID8 else (Fr(1, 10), Fr(1, 100))


def quad_allowed(chart, a, b):
    if chart == "f8on":
        if (a, b) in ((60, 80), (80, 100)):
            return "always"
        return "bend" if (a, b) in ((-20, 20), (20, 60)) else "never"
    if chart == "f8off":
        return "bend" if b <= 100 else "never"
    return "bend" if b <= 110 else "never"


def resample(chart, h, w, threshold, bends):
    surf = SURFACE[chart]
    br = breaks_of(chart, h, w)
    vq, sq = knot_q(chart)
    exact = [surf(h, w, b) for b in br]
    values = [rnd(x, vq) for x in exact]
    kinds = []
    for i in range(len(br) - 1):
        a, b = br[i], br[i + 1]
        if (h, w) in CUBIC.get(chart, ()) and (a, b) == (-20, 40):
            kinds.append(["cubic", rnd(surf(h, w, 0), vq), rnd(surf(h, w, 20), vq)])
            continue
        m = (a + b) / 2
        vm = surf(h, w, m)
        bend = abs(vm - (exact[i] + exact[i + 1]) / 2)
        rule = quad_allowed(chart, a, b)
        if rule == "bend":
            bends.append(bend)
        if rule == "always" or (rule == "bend" and bend > threshold):
            kinds.append(["quad", rnd(vm, vq), 1 if vm >= (exact[i] + exact[i + 1]) / 2 else -1])
        else:
            kinds.append(["lin", 1 if vm >= (exact[i] + exact[i + 1]) / 2 else -1])
    low = (surf(h, w, br[0]) - surf(h, w, br[0] - 20)) / 20
    # The last piece reaches at least 60 F on the surface, so that a line ending early keeps its 59 F value.
    reach = max(20, 60 - br[-1])
    high = (surf(h, w, br[-1] + reach) - surf(h, w, br[-1])) / reach
    if chart == "f8off" and br[-1] in (70, 90, 110):
        sq = 1  # keeps the constant of the last piece on the 10-ft grid
    return {"breaks": br, "values": values, "kinds": kinds, "slope_low": rnd(low, sq), "slope_high": rnd(high, sq),
            "exact": exact}


def fix_knot(k, i, value):
    """Sets the knot at break i and keeps the bend of the neighbouring quadratic and cubic pieces."""
    shift = value - k["values"][i]
    k["values"][i] = value
    for j in (i - 1, i):
        if 0 <= j < len(k["kinds"]):
            kind = k["kinds"][j]
            if kind[0] == "quad":
                kind[1] += shift / 2
            elif kind[0] == "cubic":
                near, far = (1, 2) if j == i else (2, 1)
                kind[near] += shift * Fr(2, 3)
                kind[far] += shift * Fr(1, 3)


def apply_given_pieces(k, given_pieces):
    br = k["breaks"]
    for index, coef in given_pieces:
        coef = tuple(str(c) for c in coef)
        if index == 0:
            k["first_given"] = coef
            fix_knot(k, 0, Fr(piece_value(coef, br[0])).limit_denominator(10**6))
        elif index == len(br):
            k["last_given"] = coef
            fix_knot(k, len(br) - 1, Fr(piece_value(coef, br[-1])).limit_denominator(10**6))
        else:
            fix_knot(k, index - 1, Fr(piece_value(coef, br[index - 1])).limit_denominator(10**6))
            fix_knot(k, index, Fr(piece_value(coef, br[index])).limit_denominator(10**6))
            k["kinds"][index - 1] = ["given", coef]


def solve_at59(chart, k, target):
    """Makes the line give exactly target at 59 F by one knot (or, on a grid chart, the nearest grid knots)."""
    br = k["breaks"]
    grid = chart in GRID8
    if br[-1] <= 59:
        # 59 F lies in the open last piece: value at the last break + 19 x slope.
        last = br[-1]
        v = k["values"][-1]
        if not grid:
            k["slope_high"] = (target - v) / (59 - last)
            return
        best = None
        for dv in range(-200, 201, 10):
            cand = v + dv
            s = (target - cand) / (59 - last)
            if (2 * s).denominator == 1:
                score = abs(dv) + abs(s - k["slope_high"]) * (59 - last)
                if best is None or score < best[0]:
                    best = (score, cand, s)
        fix_knot(k, len(br) - 1, best[1])
        k["slope_high"] = best[2]
        return
    i = next(j for j in range(len(br)) if br[j] > 59)  # the piece [br[i-1], br[i]) holds 59
    a, b = br[i - 1], br[i]
    assert (a, b) == (20, 60), (a, b)
    kind = k["kinds"][i - 1]
    if kind[0] != "quad":
        kind[:] = ["quad", (k["values"][i - 1] + k["values"][i]) / 2]
    if not grid:
        v20, v40 = k["values"][i - 1], kind[1]
        fix_knot(k, i, (800 * target + 19 * v20 - 78 * v40) / 741)
        kind[1] = v40  # the solution holds with the middle value it was solved for
        return
    fixed20 = k.get("fixed20")
    best = None
    m20, m40, m60 = k["values"][i - 1], kind[1], k["values"][i]
    # With grid knots the equation pins v20 to steps of 390 ft and v40 to steps of 190 ft.
    for d20 in ([0] if fixed20 else range(-200, 201, 10)):
        for d40 in range(-100, 101, 10):
            v20, v40 = (m20 if fixed20 else rnd(m20, 10)) + d20, rnd(m40, 10) + d40
            v60 = (800 * target + 19 * v20 - 78 * v40) / 741
            if (v60 / 10).denominator == 1:
                score = (v20 - m20) ** 2 + (v40 - m40) ** 2 + (v60 - m60) ** 2
                if best is None or score < best[0]:
                    best = (score, v20, v40, v60)
    _, v20, v40, v60 = best
    fix_knot(k, i - 1, v20)
    fix_knot(k, i, v60)
    kind[:] = ["quad", v40]  # solved: kept as it is, even straight


def build_chart(chart, on_lines=None, threshold=5, bends=None):
    lines = {}
    bends = [] if bends is None else bends
    for h in BANDS:
        for w in WEIGHTS:
            k = resample(chart, h, w, threshold, bends)
            if chart == "f8on":
                for index, coef in F8ON_PIECES.get((h, w), []):
                    apply_given_pieces(k, [(index, coef)])
                    k["fixed20"] = True
                if (h, w) == (6000, 23500):
                    # The 20..60 F piece that the stated dip at 20 F fixes.
                    fix_knot(k, 1, Fr(6860))
                    fix_knot(k, 2, Fr(8600))
                    k["kinds"][1] = ["given", ("7430", "-52.5", "1.2")]
                target = F8ON_AT59.get((h, w))
            else:
                pieces = {"f8off": F8OFF_PIECES, "f20on": F20ON_PIECES, "f20off": F20OFF_PIECES}.get(chart, {})
                apply_given_pieces(k, pieces.get((h, w), []))
                target = F20_AT59.get((h, w)) if chart in ("f20on", "f20off") else None
                if chart == "f20off" and (h, w) in F20OFF_EXCESS_AT59:
                    on_at59 = Fr(line_value(on_lines[(h, w)], 59))
                    target = on_at59 + F20OFF_EXCESS_AT59[(h, w)]
            if target is not None:
                solve_at59(chart, k, target)
            if chart in GRID8:
                for i, kind in enumerate(k["kinds"]):
                    if kind[0] == "quad":
                        kind[1] = rnd(kind[1], 10)
                        chord = (k["values"][i] + k["values"][i + 1]) / 2
                        if kind[1] == chord and len(kind) > 2 and chart in QUADRATIC_PIECES:
                            # A piece chosen to bend keeps the smallest bend of the grid, on the surface's side.
                            kind[1] = chord + 10 * kind[2]
                    elif kind[0] == "lin" and chart == "f8off" and k["breaks"][i + 1] - k["breaks"][i] == 40 \
                            and (k["values"][i + 1] - k["values"][i]) % 20 != 0:
                        # A straight 40-deg piece rising by an odd multiple of 10 ft would leave its constant
                        # off the 10-ft grid: it bends by the grid's smallest step instead.
                        chord = (k["values"][i] + k["values"][i + 1]) / 2
                        kind[:] = ["quad", chord + 5 * kind[1]]
            lines[(h, w)] = knots_to_line(k)
    full = {"f8on": {(0, 15000): F8ON_0_15000, (14000, 22000): F8ON_14000_22000, (14000, 23500): F8_14000_23500},
            "f8off": {(0, 15000): F8OFF_0_15000},
            "f20on": {(0, 15000): F20ON_0_15000, (1000, 17000): F20ON_1000_17000},
            "f20off": {(0, 15000): F20OFF_0_15000}}[chart]
    lines.update(full)
    if chart == "f8off":
        for key in F8_IDENTICAL:
            lines[key] = on_lines[key]
    return lines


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


# Stated numbers of quadratic pieces: the bend threshold is lowered or raised from 5 ft until they hold.
QUADRATIC_PIECES = {"f8on": 393, "f20on": 391, "f20off": 384}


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
    global F20_SHARE_17000
    F20_SHARE_17000 = f20_weight_factor_17000()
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
