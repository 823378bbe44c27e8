"""The takeoff-distance generator's knot tables: a surface line resampled to its stated breaks and piece
degrees, met to the stated 59 F values, and turned into coefficients.
Part of the takeoff-distance chart generator, takeoff_distance_gen.py; standard library only."""

import math
from fractions import Fraction as Fr

import exact_poly

from takeoff_distance_lines import (
    BANDS, breaks_of, CUBIC, F20_AT59, F20OFF_0_15000, F20OFF_EXCESS_AT59, F20OFF_PIECES, F20ON_0_15000,
    F20ON_1000_17000, F20ON_PIECES, F8_14000_23500, F8_IDENTICAL, F8OFF_0_15000, F8OFF_PIECES,
    F8ON_0_15000, F8ON_14000_22000, F8ON_AT59, F8ON_PIECES, line_value, piece_value, QUADRATIC_PIECES,
    WEIGHTS
)
from takeoff_distance_model import SURFACE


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
    return tuple(exact_poly.poly_through(points))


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
