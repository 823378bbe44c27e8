#!/usr/bin/env python3
"""Generates the five takeoff climb-gradient chart sources in src/takeoff/gradients/ from their given lines.

    tools/takeoff/gradient_charts.py --check | --write [--report]   (see generator_common.py)
    --report also prints fit errors and structure counts to stderr

Standard library only, deterministic: the same input always prints the same tables. The rule of each chart
is written at the head of the source it produces (RULES below).
"""

import os
import sys
import textwrap
from fractions import Fraction

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this family's modules, then what every generator shares

import climb_limit_readings  # noqa: E402  (the given climb-limit lines)
from generator_common import apply, band_chart_source, parse  # noqa: E402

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


def with_breaks(line, extra):
    """The same line with more breaks (its pieces split where they fall)."""
    breaks = sorted(set(line.breaks) | set(extra))
    return Line(breaks, [list(line.pieces[line.piece_index(_inside(breaks, i))]) for i in range(len(breaks) + 1)])


def _inside(breaks, i):
    if not breaks:
        return 0.0
    if i == 0:
        return breaks[0] - 1
    if i == len(breaks):
        return breaks[-1] + 1
    return (breaks[i - 1] + breaks[i]) / 2


def lower_of(a, b):
    """The lower of two lines at every temperature, as a line: breaks are theirs and their crossings."""
    crossings = []
    diff = lambda t: a(t) - b(t)
    t = -200.0
    while t < 300.0:
        u = t + 0.5
        if (diff(t) > 0) != (diff(u) > 0):
            lo, hi = t, u
            for _ in range(60):
                mid = (lo + hi) / 2
                if (diff(lo) > 0) == (diff(mid) > 0):
                    lo = mid
                else:
                    hi = mid
            crossings.append((lo + hi) / 2)
        t = u
    breaks = sorted(set(a.breaks) | set(b.breaks) | set(crossings))
    pieces = []
    for i in range(len(breaks) + 1):
        m = _inside(breaks, i)
        line = a if a(m) <= b(m) else b
        pieces.append(list(line.pieces[line.piece_index(m)]))
    return Line(breaks, pieces)


def from_limit_line(line):
    """A climb-limit chart line (exact fractions) as a line of this generator."""
    return Line([float(v) for v in line.values], [[float(c) for c in p.coeffs] for p in line.pieces])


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


TITLES = {
    "NearObstacleGradChart8": "Near-obstacle climb-gradient chart, flaps 8",
    "SecondSegGradChart8": "Second-segment climb-gradient chart, flaps 8",
    "NearObstacleGradChart20": "Near-obstacle climb-gradient chart, flaps 20",
    "SecondSegGradChart20": "Second-segment climb-gradient chart, flaps 20",
    "FinalSegGradChart": "Final-segment climb-gradient chart",
}


def emit(name, rule, lines):
    title = TITLES[name] + ": 8 bands of 11 weight lines in ChartTemp (deg F), %."
    rows = [(
        [fmt(x) for x in line.breaks],
        ["{" + ", ".join(c) + "}" for c in line.texts],
    ) for band in lines for line in band]
    includes = ["charts/band_helpers.h", "takeoff/gradients/gradient_charts.h"]
    return band_chart_source(name, title, "\n".join(textwrap.wrap(" ".join(rule.split()), 104)),
                             "takeoff/gradient_charts.py", includes, BANDS, "EightBands", WEIGHTS, rows)


# ---------------------------------------------------------------------------------------------------------
# Projection of a target line onto a set of breaks ("node-fit").

SAMPLES = [-49 + 0.5 * i for i in range(359)]  # -49 to 130 °F


def target_breaks_inside(target, lo, hi):
    return any(lo < b < hi for b in target.breaks)


def fit_line(target, breaks, alt, cap):
    """The line through the target's values at equispaced nodes of each piece of the given breaks.

    A piece on which the target is one polynomial of degree <= its cap (<= 1 for the end pieces) takes that
    polynomial. Otherwise: the coldest piece is the straight line through T_lo = min(b1 - 20, -49) and b1,
    the hottest the straight line through bm and max(bm + 20, page maximum at the altitude), an interior
    piece of cap d the polynomial through d + 1 equispaced nodes from its lower to its upper break. The
    nodes include the breaks, so neighbouring pieces meet exactly. cap(i) gives the degree cap of piece i.
    """
    m = len(breaks)
    pieces = []
    for i in range(m + 1):
        if m == 0:
            lo, hi = T_LO, t_hi(alt)
        elif i == 0:
            lo, hi = min(breaks[0] - 20, T_LO), breaks[0]
        elif i == m:
            lo, hi = breaks[-1], max(breaks[-1] + 20, t_hi(alt))
        else:
            lo, hi = breaks[i - 1], breaks[i]
        end_piece = i == 0 or i == m
        d = 1 if end_piece else cap(i)
        inner_lo = -1e9 if i == 0 else lo
        inner_hi = 1e9 if i == m else hi
        if not target_breaks_inside(target, inner_lo, inner_hi):
            tp = target.pieces[target.piece_index((lo + hi) / 2)]
            if all(tp[k] == 0 for k in range(d + 1, 4)):
                pieces.append(list(tp))
                continue
        pieces.append(fit_nodes(target, equispaced(lo, hi, d)))
    return Line(breaks, pieces)


def fit_error(line, target):
    return max(abs(line(t) - target(t)) for t in SAMPLES)


def drop_key(err, *order):
    return (round(err, 9),) + order


# ---------------------------------------------------------------------------------------------------------
# The charts.


def flaps8_chart(target_of, givens, total_pieces, extra=None, mandatory=None):
    """Bands 0 and 14000 take the target exactly (their 59 °F values are the chart's table). The interior
    bands start from the exact target and give up breaks one at a time, always the (line, break) whose
    refit moves the line least from its target, until the chart holds total_pieces pieces."""
    extra = extra or {}
    mandatory = mandatory or {}
    targets, fixed, breaks = {}, {}, {}
    for b, band in enumerate(BANDS):
        for s in range(11):
            key = (band, s)
            if key in givens:
                fixed[key] = givens[key]
                continue
            target = target_of(band, s)
            if key in extra:
                target = blend([(1, target), (1, extra[key])], 0)
            targets[key] = target
            if band in (0, 14000):
                fixed[key] = target
            else:
                breaks[key] = list(target.breaks)

    def cap(i):
        return 3

    def best_drop(key):
        band = key[0]
        best = None
        if len(breaks[key]) <= 2:  # three pieces at least
            return None
        for j, b in enumerate(breaks[key]):
            if b in mandatory.get(key, ()):
                continue
            trial = breaks[key][:j] + breaks[key][j + 1:]
            err = fit_error(fit_line(targets[key], trial, band, cap), targets[key])
            cand = (drop_key(err, BANDS.index(band), key[1], b), key, j)
            if best is None or cand < best:
                best = cand
        return best

    candidates = {key: best_drop(key) for key in breaks}
    total = sum(len(l.breaks) + 1 for l in fixed.values()) + sum(len(v) + 1 for v in breaks.values())
    worst = 0.0
    while total > total_pieces:
        choice = min(c for c in candidates.values() if c is not None)
        _, key, j = choice
        worst = max(worst, choice[0][0])
        del breaks[key][j]
        candidates[key] = best_drop(key)
        total -= 1
    lines = {}
    for key, line in fixed.items():
        lines[key] = line if key in givens else rounded(line)
    for key, bs in breaks.items():
        lines[key] = rounded(fit_line(targets[key], bs, key[0], cap))
    REPORT.append("worst refit error %.4f" % worst)
    return [[lines[(band, s)] for s in range(11)] for band in BANDS], targets


REPORT = []

RULES = {}

RULES["NearObstacleGradChart8"] = """
Supplied lines (all but band 0 slot 0 and band 14000 slot 10, which are given): separable in weight and
temperature, G(T, A, W) = V(A, W) + D(T, A), where V is the 59 °F value of the chart's table, linear in A
between band 0 and band 14000, and D(T, A) = (1 - A/14000)·[L0(T) - L0(59)] + (A/14000)·[L14(T) - L14(59)]
with L0, L14 the two given lines. Bands 0 and 14000 hold that exactly; in bands 2000 to 12000 each line
starts from it exactly (breaks: the union of the given lines' breaks) and the chart then gives up breaks,
one at a time, the line and break whose refit stays closest to the exact line first, until the chart
holds its 450 pieces. A refit piece that spans a dropped break is the cubic through four equispaced
nodes from its lower to its upper break (the straight line through its break and 20 °F beyond, or the
page's temperature limit, at the coldest and hottest ends), so neighbouring pieces meet exactly.
The 22750 lb line of band 10000 is the 23000 lb line plus a ramp: the difference of their 59 °F values
below 60 °F, falling linearly to 0 at 90 °F, and -0.01·(T - 90) above; so both read -1.2 at 90 °F and the
23000 lb line lies above it beyond. Breaks 60 and 90 are kept in both lines.
Coefficients of supplied lines are rounded to 8 significant digits.
"""

RULES["SecondSegGradChart8"] = RULES["NearObstacleGradChart8"].replace("450 pieces", "493 pieces").split(
    "The 22750 lb line")[0] + "Coefficients of supplied lines are rounded to 8 significant digits.\n"

FLAPS20_RULE = """
Supplied lines (all but the given ones): separable in weight and temperature, G(T, A, W) = V(A, W) + D(T, A),
with D(T, A) = (1 - A/14000)·[L0(T) - L0(59)] + (A/14000)·[L14(T) - L14(59)], where
%s
Each line is that target projected onto the target's own breaks that its band allows: while more than seven
remain, the inner break whose removal moves the line least goes. A piece on which the target is one
polynomial of degree <= 2 (<= 1 for the coldest and hottest pieces) takes it; any other piece is the
quadratic through its two breaks and their midpoint; the coldest and hottest pieces are the straight
lines through their break and 20 °F beyond it, or the page's temperature limit if further (-49 °F at
the cold end, the page's highest temperature at the band at the hot end). %s
Neighbouring pieces meet exactly; coefficients of supplied lines are rounded to 8 significant digits.
"""

# The climb model of flaps 20 (APR armed, anti-ice off, calm): G(T, A, W) = P(T, A) / W - C, in %.
CLIMB20_C = 13.5  # the gradient lost to drag, the engine out and the gross-to-net margin
CLIMB20_G = 1.733  # the net gradient at the given climb-limit lines: the given pair at 12000 ft, 80 °F
CLIMB20_COLD_STEP = 0.985  # P of a band at most this share of P of the band below

CLIMB20_RULE = """
Supplied lines (all but the given ones) come from the climb model of flaps 20 (APR armed, anti-ice off,
calm) that the flaps-20 climb-limit weights also come from: G(T, A, W) = P(T, A) / W - C with C = 13.5 %%
(the gradient lost to drag with one engine out and to the gross-to-net margin; with it the given APR-off
line at 12000 ft, the given APR correction and the given lines of the same altitude agree within 0.6 %%
of gradient, and the lowest climb-limited weight at 14000 ft lies near the stated 15290 lb). P at band 0
is 15000 (L0 + C), L0 the given band 0 line of 15000 lb of the second-segment chart; at 6000 and
14000 ft it is (1.733 + C) times the given climb-limit lines of flaps 20, APR armed, anti-ice off, L3 and
L7 (1.733 %% is the gradient of the given pair at 12000 ft and 80 °F, so those lines are where the model
climbs 1.733 %%); linear in altitude between 0, 6000 and 14000 ft; in every band at most 0.985 of the band
below (in the cold, where the given lines lie far above 23500 lb, P would otherwise rise with altitude).
%s
Each line is that target projected onto the breaks that its band allows: while more than seven remain,
the inner break whose removal moves the line least goes. A piece on which the target is one polynomial of
degree <= 2 (<= 1 for the coldest and hottest pieces) takes it; any other piece is the quadratic through
its two breaks and their midpoint; the coldest and hottest pieces are the straight lines through their
break and 20 °F beyond it, or the page's temperature limit if further (-49 °F at the cold end, the page's
highest temperature at the band at the hot end). %s
Neighbouring pieces meet exactly; coefficients of supplied lines are rounded to 8 significant digits.
"""

RULES["NearObstacleGradChart20"] = CLIMB20_RULE % (
    """The near-obstacle chart takes the same form, G = Pn(T, A) / W - C, with Pn linear in altitude from
15000 (N0 + C) at band 0 to 23000 (N14 + C) at 14000 ft, N0 and N14 its given lines of band 0, 15000 lb
and band 14000, 23000 lb (both met exactly; Pn falls with altitude at every temperature as it is). The
given 23500 lb line of band
14000 stands as it is, crossing its neighbours.""",
    """The three pieces of bands 0 and 2000 that gain most from it are
cubics through four equispaced nodes instead.""")

RULES["SecondSegGradChart20"] = CLIMB20_RULE % (
    "The second-segment chart is the model itself; its band 0 line of 15000 lb is the given L0.",
    """The four pieces of bands 0 and 2000 that gain most from it
(with the given line's one, five in all) are cubics through four equispaced nodes instead.""")

RULES["FinalSegGradChart"] = FLAPS20_RULE % (
    """V = V8(A, W) - 1.02, V8 the 59 °F values of the flaps-8 second-segment chart (linear in A between
its bands 0 and 14000); L0 is the given band 0 line of 15000 lb and L14 the flaps-8 second-segment
chart's given band 14000 line of 23500 lb.""",
    "The chart has no cubic piece.")


def flaps20_chart(target_of, givens, allowed, cubic_bands, cubic_total):
    """Each supplied line is its target projected onto the target's breaks that the band allows, at most
    seven of them (the inner break whose removal moves the line least goes first; the end breaks stay, so
    the end pieces keep their slopes), with pieces of degree <= 2.
    Then the cubic_total - (given cubic pieces) pieces in cubic_bands that gain most from a cubic take
    one."""
    targets, breaks = {}, {}
    for b, band in enumerate(BANDS):
        for s in range(11):
            key = (band, s)
            if key in givens:
                continue
            target = target_of(band, s)
            targets[key] = target
            bs = [x for x in target.breaks if x in allowed[b]]
            while len(bs) > 7:
                trials = []
                for j, x in enumerate(bs[1:-1], start=1):
                    trial = bs[:j] + bs[j + 1:]
                    err = fit_error(fit_line(target, trial, band, lambda i: 2), target)
                    trials.append((drop_key(err, x), j))
                del bs[min(trials)[1]]
            breaks[key] = bs

    given_cubic = sum(1 for l in givens.values() for i in range(len(l.pieces)) if l.degree(i) == 3)
    upgrades = []
    for key, bs in breaks.items():
        if key[0] not in cubic_bands:
            continue
        target = targets[key]
        quad = fit_line(target, bs, key[0], lambda i: 2)
        for i in range(1, len(bs)):
            cubic = fit_line(target, bs, key[0], lambda k, i=i: 3 if k == i else 2)
            if cubic.degree(i) < 3:
                continue
            inside = [t for t in SAMPLES if bs[i - 1] <= t < bs[i]] + [bs[i - 1] + (bs[i] - bs[i - 1]) * f / 8
                                                                      for f in range(9)]
            gain = max(abs(quad(t) - target(t)) for t in inside) - max(abs(cubic(t) - target(t)) for t in inside)
            upgrades.append((-round(gain, 9), BANDS.index(key[0]), key[1], i))
    chosen = set((BANDS[b], s, i) for _, b, s, i in sorted(upgrades)[:cubic_total - given_cubic])

    lines = {}
    worst = 0.0
    for key, bs in breaks.items():
        line = fit_line(targets[key], bs, key[0], lambda i, key=key: 3 if key + (i,) in chosen else 2)
        worst = max(worst, fit_error(line, targets[key]))
        lines[key] = rounded(line)
    lines.update(givens)
    REPORT.append("worst projection error %.4f" % worst)
    return [[lines[(band, s)] for s in range(11)] for band in BANDS]


def climb20_power():
    """P(T, A) of the flaps-20 climb model at the eight bands, % lb."""
    c, g = CLIMB20_C, CLIMB20_G
    p0 = blend([(15000.0, SECOND20_B0_S0)], 15000.0 * c)
    p3 = blend([(g + c, from_limit_line(climb_limit_readings.L3))], 0.0)
    p7 = blend([(g + c, from_limit_line(climb_limit_readings.L7))], 0.0)
    raw = [p0, blend([(2 / 3, p0), (1 / 3, p3)], 0.0), blend([(1 / 3, p0), (2 / 3, p3)], 0.0), p3,
           blend([(0.75, p3), (0.25, p7)], 0.0), blend([(0.5, p3), (0.5, p7)], 0.0),
           blend([(0.25, p3), (0.75, p7)], 0.0), p7]
    power = [p0]
    for b in range(1, 8):
        power.append(lower_of(raw[b], blend([(CLIMB20_COLD_STEP, power[-1])], 0.0)))
    return power


def near20_power():
    """P(T, A) of the flaps-20 near-obstacle model at the eight bands, % lb."""
    c = CLIMB20_C
    p0 = blend([(15000.0, NEAR20_B0_S0)], 15000.0 * c)
    p7 = blend([(23000.0, NEAR20_B14_S9)], 23000.0 * c)
    return [p0] + [blend([(1 - b / 7, p0), (b / 7, p7)], 0.0) for b in range(1, 7)] + [p7]


def build():
    charts = {}
    near8 = separable(NEAR8_B0_S0, NEAR8_B14_S10, lambda band, s: v8(NEAR8_AT59, band, s))
    dv = v8(NEAR8_AT59, 10000, 8) - v8(NEAR8_AT59, 10000, 9)
    ramp = Line([60, 90], [[dv], [3 * dv, -dv / 30], [0.9, -0.01]])
    ramp_base = near8(10000, 9)
    charts["NearObstacleGradChart8"], _ = flaps8_chart(
        lambda band, s: ramp_base if (band, s) == (10000, 8) else near8(band, s),
        {(0, 0): NEAR8_B0_S0, (14000, 10): NEAR8_B14_S10}, 450, extra={(10000, 8): ramp},
        mandatory={(10000, 8): (60, 90), (10000, 9): (60, 90)})
    second8 = separable(SECOND8_B0_S0, SECOND8_B14_S10, lambda band, s: v8(SECOND8_AT59, band, s))
    charts["SecondSegGradChart8"], _ = flaps8_chart(second8, {(0, 0): SECOND8_B0_S0, (14000, 10): SECOND8_B14_S10},
                                                    493)

    power = climb20_power()
    near_power = near20_power()

    def second20(band, slot):
        b = BANDS.index(band)
        line = blend([(1.0 / WEIGHTS[slot], power[b])], -CLIMB20_C)
        return with_breaks(line, ALLOWED20["second20"][b])

    def near20(band, slot):
        b = BANDS.index(band)
        line = blend([(1.0 / WEIGHTS[slot], near_power[b])], -CLIMB20_C)
        return with_breaks(line, ALLOWED20["near20"][b])

    charts["NearObstacleGradChart20"] = flaps20_chart(
        near20, {(0, 0): NEAR20_B0_S0, (14000, 9): NEAR20_B14_S9, (14000, 10): NEAR20_B14_S10},
        ALLOWED20["near20"], (0, 2000), 3)
    charts["SecondSegGradChart20"] = flaps20_chart(second20, {(0, 0): SECOND20_B0_S0}, ALLOWED20["second20"],
                                                   (0, 2000), 5)
    final = separable(FINAL_B0_S0, SECOND8_B14_S10, lambda band, s: v8(SECOND8_AT59, band, s) - 1.02)
    charts["FinalSegGradChart"] = flaps20_chart(final, {(0, 0): FINAL_B0_S0}, ALLOWED20["final"], (), 0)
    return charts


FILES = {
    "NearObstacleGradChart8": "src/takeoff/gradients/near_obstacle_grad_chart8.cpp",
    "SecondSegGradChart8": "src/takeoff/gradients/second_seg_grad_chart8.cpp",
    "NearObstacleGradChart20": "src/takeoff/gradients/near_obstacle_grad_chart20.cpp",
    "SecondSegGradChart20": "src/takeoff/gradients/second_seg_grad_chart20.cpp",
    "FinalSegGradChart": "src/takeoff/gradients/final_seg_grad_chart.cpp",
}


def describe(name, lines):
    """Structure counts and the sweeps the data checks make, for review."""
    pieces = sum(len(l.breaks) + 1 for row in lines for l in row)
    counts = [len(l.breaks) + 1 for row in lines for l in row]
    cubic = [(BANDS[b], s, i) for b, row in enumerate(lines) for s, l in enumerate(row)
             for i in range(len(l.pieces)) if l.degree(i) == 3]
    jump = max((abs(poly(l.pieces[i], x) - poly(l.pieces[i + 1], x)), BANDS[b], s, x)
               for b, row in enumerate(lines) for s, l in enumerate(row) for i, x in enumerate(l.breaks))
    temps = [-40 + 0.5 * i for i in range(341)]
    weight = [(lines[b][s](t) - lines[b][s - 1](t), BANDS[b], s, t)
              for b in range(8) for s in range(1, 11) for t in temps]
    weight = sorted(w for w in weight if w[0] > 0)
    alt = sorted((lines[b][s](t) - lines[b - 1][s](t), BANDS[b], s, t)
                 for b in range(1, 8) for s in range(11) for t in temps)
    alt = [a for a in alt if a[0] > 0]
    hot = sorted((l.pieces[-1][1], BANDS[b], s) for b, row in enumerate(lines) for s, l in enumerate(row))
    cold = max(l.degree(0) for row in lines for l in row)
    REPORT.append("%s: pieces %d (per line %d..%d), cubic pieces %d %s, max jump %.2g at %s" % (
        name, pieces, min(counts), max(counts), len(cubic), cubic[:6], jump[0], jump[1:]))
    REPORT.append("  rises with weight at %d points, worst %s; with altitude at %d points, worst %s" % (
        len(weight), weight[-1:] , len(alt), alt[-1:]))
    REPORT.append("  hottest slopes %.4f..%.4f, coldest degree <= %d" % (hot[0][0], hot[-1][0], cold))


def report(charts):
    for name in FILES:
        describe(name, charts[name])
    n8, s8 = charts["NearObstacleGradChart8"], charts["SecondSegGradChart8"]
    gap = min((s8[b][s](t) - n8[b][s](t), BANDS[b], s, t) for b in range(8) for s in range(11)
              for t in range(-40, 131))
    REPORT.append("second8 - near8 >= %.4f at %s" % (gap[0], gap[1:]))
    n20, s20 = charts["NearObstacleGradChart20"], charts["SecondSegGradChart20"]
    gap = min((s20[b][s](t) - n20[b][s](t), BANDS[b], s, t) for b in range(8) for s in range(11)
              for t in range(-40, 131))
    REPORT.append("second20 - near20 >= %.4f at %s" % (gap[0], gap[1:]))
    print("\n".join(REPORT), file=sys.stderr)


def main(argv):
    mode = parse(argv, __doc__, ("--report",))
    if mode is None:
        return 2
    charts = build()
    if "--report" in argv:
        report(charts)
    return apply(mode, {path: emit(name, RULES[name], charts[name]) for name, path in FILES.items()})


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
