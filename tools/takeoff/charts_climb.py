"""The climb-limit weight charts, flaps 20 and flaps 8."""

from decimal import Decimal
from fractions import Fraction as Fr

import climb_model
from chart_fit import T_MIN_F, Line, Piece, given, limit_chart_source, node_fit, single, t_max_f
from climb_limit_readings import CEILING, E3, F8_NAC_12000_POINT, FLAPS20_SLOT0, G6, L3, L7, O6, PLACEHOLDER

RULE20 = """Lines copied from the chart readings: APR armed anti-ice off at 6000 ft (L3) and 14000 ft (L7),
the warm piece of its 12000-ft line (T >= 66.7038, G6), APR off anti-ice off at 12000 ft (O6); the
non-limiting lines 25000 - 10 T and 24863.636 - 4.545455 T.
Every other line is the climb-limited weight of one climb model per case: the weight at which the net
second-segment gradient of its APR and anti-ice case (the flaps-20 second-segment gradient chart, itself
built from L3 and L7 as the weights where APR armed climbs 1.733 %, the gradient of the given pair at
12000 ft and 80 deg F; corrected for anti-ice and APR off as the program corrects it; calm, level) equals
1.733 %.
The target never rises with temperature (the least weight at any colder temperature); a supplied line lies
at or above L3 below 6000 ft, between L3 and L7 from 8000 to 10000 ft, at or above O6 (APR armed, and APR
off below 12000 ft) and at or below it above, at most the line of the same case below it in altitude, and
with APR off at most the APR-armed line of its slot (so the weight never rises with altitude nor with APR
off beside the given lines). The APR-armed 12000-ft line follows the model to 57.2829 deg F and then runs
straight to G6 at 66.7038 deg F.
Each target is node-fitted over the temperatures where it lies below 23500 lb (pieces through equally
spaced nodes; the coldest piece from min(b1 - 20, the coldest such temperature), the hottest to the page's
hottest temperature at the line's altitude, 9/5 (54 - 0.0023571 A) + 32, or to bm + 20 when that lies less
than 5 above the last break bm), then lowered by its largest excess over the target there, so a supplied
line never limits heavier than the model allows. Straight lines cannot follow the model's bend where the
engines stop being flat rated: there they lie below it (a steeper climb than 1.733 % at their weight).
Exception: the APR off full anti-ice 14000-ft line runs from the model at 37.6308 deg F straight to the
stated lowest answer, 15290 lb, at 69.8 deg F (the model gives about 15150 lb there).
A fitted piece that the chart gives as of degree 2 where the target is straight takes the bow
k (T - a) (T - b), zero at its breaks a and b, that lowers its middle by 0.1 % of the fit there."""



# The net second-segment gradient at the climb-limited weight, %: flaps 20 that of the given pair at 12000 ft and
# 80 deg F; flaps 8 the 2.33 % that its given 10000-ft line shows at 80 deg F, less 0.03 for the fit.
REQUIREMENT = {20: 1.733, 8: 2.30}
# The lowest answer at 14000 ft that the chart states (near 15290 lb).
LOWEST_AT_14000 = Fr(15290)

RULE8 = """Lines copied from the chart readings: APR armed anti-ice off at 10000 ft (E3); the non-limiting
line 25000; the APR armed NAC HT 12000-ft line passes through the stated (30 deg F, 24879.79608).
Every other line is the climb-limited weight of one climb model per case: the weight at which the net
second-segment gradient of its APR and anti-ice case (the flaps-8 second-segment gradient chart, corrected
for anti-ice and APR off as the program corrects it; calm, level) equals 2.30 %. The given 10000-ft line
meets that chart at 2.33 % at 80 deg F (21363 lb, the temperature of the flaps-20 pair at 1.73 %): the
flaps-8 limit keeps about 0.7 % above the 1.6 % minimum, and the supplied lines keep it too (2.30 % and
the fit's margin).
The target never rises with temperature (the least weight at any colder temperature); a supplied line lies
at or above E3 below 10000 ft and at or below it above, at most the line of the same case below it in
altitude, and with APR off at most the APR-armed line of its slot (so the weight never rises with altitude
nor with APR off beside the given lines).
Each target is node-fitted over the temperatures where it lies below 23500 lb (pieces through equally
spaced nodes; the coldest piece from min(b1 - 20, the coldest such temperature), the hottest to the page's
hottest temperature at the line's altitude, 9/5 (54 - 0.0023571 A) + 32, or to bm + 20 when that lies less
than 5 above the last break bm), then lowered by its largest excess over the target there, so a supplied
line never limits heavier than the model allows.
The NAC HT 12000-ft line with APR armed is the straight line through the stated point with the target's
chord slope over -49 to 50 deg F (rounded to 6 decimals).
A fitted piece that the chart gives as of degree 2 where the target is straight takes the bow
k (T - a) (T - b), zero at its breaks a and b, that lowers its middle by 0.1 % of the fit there."""

GRID_STEP = Fr(1, 2)
MAX_TAKEOFF_WEIGHT = 23500


def fit(target, altitude, breaks=(), degrees=None, keep=None):
    return node_fit(target, list(breaks), degrees, T_MIN_F, t_max_f(altitude), keep)


def model_weight(flaps, apr, anti_ice, altitude):
    """The case's climb-limited weight at an altitude as a function of T (deg F), never rising with T: the
    least of the model's weights at T and at every colder half degree from -60 deg F."""
    model = climb_model.models()[flaps]
    requirement = REQUIREMENT[flaps]
    grid = [Fr(-60) + GRID_STEP * i for i in range(441)]  # -60 to 160 deg F
    lowest = []
    for g in grid:
        w = Fr(model.weight_at(requirement, float(g), altitude, apr, anti_ice))
        lowest.append(min(w, lowest[-1]) if lowest else w)

    def target(t):
        t = Fr(t)
        w = Fr(model.weight_at(requirement, float(t), altitude, apr, anti_ice))
        i = int((t - grid[0]) / GRID_STEP)
        if (t - grid[0]) / GRID_STEP == i:
            i -= 1
        if i >= 0:
            w = min(w, lowest[min(i, len(lowest) - 1)])
        return w

    return target


def conservative_fit(target, altitude, breaks=(), degrees=None, keep=None):
    """The node fit over the temperatures where the target limits (below the maximum takeoff weight), from the
    coldest of them to the page's hottest temperature at the altitude, lowered by its largest excess over the
    target there (sampled every 0.5 deg F)."""
    hi = t_max_f(altitude)
    samples = []
    t = T_MIN_F
    while t <= hi:
        samples.append(t)
        t += GRID_STEP
    limiting = [t for t in samples if target(t) < MAX_TAKEOFF_WEIGHT]
    lo = limiting[0] if limiting else T_MIN_F
    line = node_fit(target, list(breaks), degrees, lo, hi, keep)
    excess = max([line(t) - target(t) for t in limiting] + [0])
    if excess <= 0:
        return line
    return node_fit(lambda t: target(t) - excess, list(breaks), degrees, lo, hi, keep)


def bounded(target, above=(), below=()):
    """target held at most every line in `above` and at least every line in `below`."""

    def f(t):
        v = target(t)
        for line in above:
            v = min(v, line(t))
        for line in below:
            v = max(v, line(t))
        return v

    return f


def build_flaps20():
    def alt20(k):
        return 2000 * k

    def m20(apr, ai, k):
        return model_weight(20, apr, ai, alt20(k))

    ceiling = single(CEILING)

    # APR armed, anti-ice off: given 0 ft (non-limiting), 6000 ft (L3), 14000 ft (L7), 12000 ft from 66.7038 (G6).
    aa = {0: single(FLAPS20_SLOT0), 3: L3, 7: L7}
    aa[1] = conservative_fit(bounded(m20(1, 0, 1), below=(L3,)), alt20(1))
    aa[2] = conservative_fit(bounded(m20(1, 0, 2), above=(aa[1],), below=(L3,)), alt20(2))
    aa[4] = conservative_fit(bounded(m20(1, 0, 4), above=(L3,), below=(L7, O6)), alt20(4), ["78.1292"])
    aa[5] = conservative_fit(bounded(m20(1, 0, 5), above=(aa[4],), below=(L7, O6)), alt20(5),
                             ["58.8864", "79.9332"])
    # 12000 ft: the model below 57.2829 deg F (never below the given APR-off line), then straight on to G6.
    t_join, t_g6 = Fr("57.2829"), Fr("66.7038")
    m6 = bounded(m20(1, 0, 6), above=(aa[5],), below=(L7, O6))

    def aa6_target(t):
        t = Fr(t)
        if t < t_join:
            return m6(t)
        a, b = m6(t_join), G6(t_g6)
        return a + (b - a) * (t - t_join) / (t_g6 - t_join)

    aa[6] = fit(aa6_target, alt20(6), ["39.6437", "57.2829", "66.7038"], [1, 2, 1, 1], {3: G6})
    flaps20 = [dict(label="APR armed, anti-ice off", apr=1, ai=0, cutoff="1000", lines=[aa[k] for k in range(8)])]

    def chain(apr, ai, specs, armed, above=None, below=None, last=None):
        """Supplied lines slot after slot: each at most the line below it in altitude and the APR-armed
        line of its slot, at least the lines in below[slot]."""
        lines = {}
        prev = above
        for k, breaks, degrees in specs:
            target = m20(apr, ai, k)
            ups = tuple(x for x in (prev, armed.get(k)) if x is not None)
            target = bounded(target, above=ups, below=tuple((below or {}).get(k, ())))
            if last is not None and k == specs[-1][0]:
                lines[k] = fit(last(target, alt20(k), breaks), alt20(k), breaks, degrees)
            else:
                lines[k] = conservative_fit(target, alt20(k), breaks, degrees)
            prev = lines[k]
        return lines

    # APR off, anti-ice off: given 12000 ft (O6).
    off = chain(0, 0, [(0, (), None), (1, (), None), (2, ["94.8292"], None), (3, ["81.5034", "93.8041"], None),
                       (4, ["63.6674", "83.9636"], None), (5, ["46.8565", "71.4579"], None)],
                aa, below={k: (O6,) for k in range(6)})
    off.update(chain(0, 0, [(7, ["15.8998", "51.3667"], [1, 2, 1])], aa, above=O6))
    off[6] = O6
    flaps20.append(dict(label="APR off, anti-ice off", apr=0, ai=0, cutoff=None, lines=[off[k] for k in range(8)]))

    def rising_to_lowest(target, altitude, breaks):
        """The model up to the last break, then straight on to the stated lowest answer, 15290 lb, at the
        hottest temperature."""
        t_b, t_hot = Fr(breaks[-1]), t_max_f(altitude)

        def f(t):
            t = Fr(t)
            if t <= t_b:
                return target(t)
            a = target(t_b)
            return a + (LOWEST_AT_14000 - a) * (t - t_b) / (t_hot - t_b)

        return f

    nac = chain(1, 1, [(5, (), None), (6, (), None), (7, ["12.623", "36.8197", "44.4918"], None)], {})
    full = chain(1, 2, [(4, (), None), (5, (), None), (6, ["19.5082", "32.0984", "44.0984"], None),
                        (7, ["1.0164", "14.7869", "36.4262", "43.1148"], [1, 1, 2, 1, 1])], {})
    flaps20.append(dict(label="APR armed, NAC HT", apr=1, ai=1, cutoff="9000",
                        lines=[ceiling] * 5 + [nac[k] for k in (5, 6, 7)]))
    flaps20.append(dict(label="APR armed, full anti-ice", apr=1, ai=2, cutoff="7000",
                        lines=[ceiling] * 4 + [full[k] for k in (4, 5, 6, 7)]))
    nac_off = chain(0, 1, [(4, (), None), (5, (), None), (6, ["19.3538", "37.2615", "44.6462"], None),
                           (7, ["6.9846", "38.9231"], None)], nac)
    flaps20.append(dict(label="APR off, NAC HT", apr=0, ai=1, cutoff="7000",
                        lines=[ceiling] * 4 + [nac_off[k] for k in (4, 5, 6, 7)]))
    full_off = chain(0, 2, [(4, (), None), (5, ["35.0462"], None), (6, ["18.2462", "38.5538"], [1, 2, 1]),
                            (7, ["5.6923", "37.6308"], None)], full, last=rising_to_lowest)
    flaps20.append(dict(label="APR off, full anti-ice", apr=0, ai=2, cutoff="7000",
                        lines=[ceiling] * 4 + [full_off[k] for k in (4, 5, 6, 7)]))
    return flaps20


def build_flaps8():
    def alt8(j):
        return 4000 + 2000 * j

    placeholder = single(PLACEHOLDER)

    # ---- flaps 8 (slot j at 4000 + 2000 j ft); given 10000 ft APR armed anti-ice off (E3).
    def m8(apr, ai, j):
        return model_weight(8, apr, ai, alt8(j))

    aa8 = {}
    aa8[0] = conservative_fit(bounded(m8(1, 0, 0), below=(E3,)), alt8(0))
    aa8[1] = conservative_fit(bounded(m8(1, 0, 1), above=(aa8[0],), below=(E3,)), alt8(1), ["96"])
    aa8[2] = conservative_fit(bounded(m8(1, 0, 2), above=(aa8[1],), below=(E3,)), alt8(2), ["83.7027"])
    aa8[4] = conservative_fit(bounded(m8(1, 0, 4), above=(E3,)), alt8(4), ["53.4324", "73.4865"])
    aa8[5] = conservative_fit(bounded(m8(1, 0, 5), above=(aa8[4],)), alt8(5), ["38.1081", "58.1622", "65.5405"])
    flaps8 = [dict(label="APR armed, anti-ice off", apr=1, ai=0, cutoff="4000",
                   lines=[aa8[0], aa8[1], aa8[2], E3, aa8[4], aa8[5]])]

    def case8(apr, ai, specs, armed=None):
        lines = []
        prev = None
        for j, b, d in specs:
            target = m8(apr, ai, j)
            if prev is not None:
                target = bounded(target, above=(prev,))
            if armed is not None:
                target = bounded(target, above=(armed[j],))
            line = conservative_fit(target, alt8(j), b, d)
            lines.append(line)
            prev = line
        return lines

    armed_off = {0: aa8[0], 1: aa8[1], 2: aa8[2], 3: E3, 4: aa8[4], 5: aa8[5]}
    flaps8.append(dict(label="APR off, anti-ice off", apr=0, ai=0, cutoff="4000",
                       lines=case8(0, 0, [(0, (), None), (1, (), None), (2, ["84.4601"], None),
                                          (3, ["71.5023"], None), (4, ["61.1737"], None),
                                          (5, ["31.8779", "50.6573", "64.9296"], [1, 2, 2, 1])], armed_off)))

    # The NAC HT 12000-ft line of flaps 8 with APR armed: through the stated point, chord slope.
    nac_target = m8(1, 1, 4)
    slope = (nac_target(Fr(50)) - nac_target(T_MIN_F)) / (50 - T_MIN_F)
    slope = Fr(round(slope * 10**6), 10**6)
    t0, w0 = F8_NAC_12000_POINT
    c0 = Fr(w0) - slope * t0
    slope_text = "%.6f" % float(slope)
    c0_text = str(Decimal(w0) - Decimal(slope_text) * int(t0))
    assert Fr(c0_text) == c0, (c0_text, c0)
    f8_nac_12000 = single(Piece([c0, slope], [c0_text, slope_text]))
    nac14 = conservative_fit(bounded(m8(1, 1, 5), above=(f8_nac_12000,)), alt8(5))
    flaps8.append(dict(label="APR armed, NAC HT", apr=1, ai=1, cutoff="10000",
                       lines=[placeholder] * 4 + [f8_nac_12000, nac14]))
    full8 = case8(1, 2, [(2, (), None), (3, ["38.9831", "44.4068"], None),
                         (4, ["19.8305", "31.5254", "45.2542"], [1, 1, 2, 1]),
                         (5, ["5.7627", "18.1356", "28.1356", "40.5085"], [1, 1, 2, 2, 1])])
    flaps8.append(dict(label="APR armed, full anti-ice", apr=1, ai=2, cutoff="7000",
                       lines=[placeholder] * 2 + full8))
    nac8_off = case8(0, 1, [(3, (), None), (4, (), None), (5, ["27.7966", "40"], None)],
                     {3: placeholder, 4: f8_nac_12000, 5: nac14})
    flaps8.append(dict(label="APR off, NAC HT", apr=0, ai=1, cutoff="9000", lines=[placeholder] * 3 + nac8_off))
    full8_armed = {2: full8[0], 3: full8[1], 4: full8[2], 5: full8[3]}
    flaps8.append(dict(label="APR off, full anti-ice", apr=0, ai=2, cutoff="7000",
                       lines=[placeholder] * 2 + case8(0, 2, [
                           (2, (), None), (3, ["34.0678", "45.9322"], [1, 2, 1]), (4, ["22.5424", "42.0339"], None),
                           (5, ["1.1864", "16.4407", "35.4237", "42.0339"], [1, 2, 1, 1, 1])], full8_armed)))
    return None, flaps8


def build():
    """Both flaps from their climb models."""
    _, flaps8 = build_flaps8()
    return build_flaps20(), flaps8


def climb_charts(files):
    flaps20, flaps8 = build()
    limit_chart_source(
        files,
        "climb_weight_flaps20_chart.cpp",
        "Climb-limit weight chart, flaps 20: six option cases, lines at 0 to 14000 ft.",
        RULE20,
        "ClimbWeightFlaps20Table",
        flaps20,
        False,
        "InterpAlt0to14000",
    )
    limit_chart_source(
        files,
        "climb_weight_flaps8_chart.cpp",
        "Climb-limit weight chart, flaps 8: six option cases, lines at 4000 to 14000 ft.",
        RULE8,
        "ClimbWeightFlaps8Table",
        flaps8,
        False,
        "InterpAlt4000to14000Ext",
    )
