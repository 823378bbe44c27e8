#!/usr/bin/env python3
"""Generates the five takeoff climb-gradient chart sources in src/takeoff/gradients/ from their given lines.

    tools/takeoff/gradient_charts.py --check | --write [--report]   (see generator_common.py)
    --report also prints fit errors and structure counts to stderr

Standard library only, deterministic: the same input always prints the same tables. The rule of each chart
is written at the head of the source it produces (RULES below).
The line algebra and the node-fit are in gradient_lines.py, the given lines and stated values in
gradient_readings.py; this script builds the charts and writes them.
"""

import os
import sys
import textwrap

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this family's modules, then what every generator shares

import climb_limit_readings  # noqa: E402  (the given climb-limit lines)
from generator_common import apply, band_chart_source, parse  # noqa: E402
from gradient_lines import (  # noqa: E402
    BANDS, blend, drop_key, fit_error, fit_line, from_limit_line, Line, lower_of, poly, SAMPLES,
    WEIGHTS, with_breaks
)
from gradient_readings import (  # noqa: E402
    ALLOWED20, FINAL_B0_S0, NEAR20_B0_S0, NEAR20_B14_S10, NEAR20_B14_S9, NEAR8_AT59, NEAR8_B0_S0,
    NEAR8_B14_S10, SECOND20_B0_S0, SECOND8_AT59, SECOND8_B0_S0, SECOND8_B14_S10, separable, v8
)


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
    arguments = parse(argv, __doc__, {"--report": "also print fit errors and structure counts to stderr"})
    charts = build()
    if arguments.report:
        report(charts)
    return apply(arguments.mode, {path: emit(name, RULES[name], charts[name]) for name, path in FILES.items()})


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
