"""The takeoff and APR thrust charts and the maximum-continuous-thrust charts."""

from decimal import Decimal
from fractions import Fraction as Fr

from chart_fit import Line, Piece, given, mc_chart_source, node_fit, single, thrust_chart_source

# ------------------------------------------------------------------------------------------------
# Takeoff and APR thrust (%, T in deg F)

# Takeoff thrust, anti-ice off: the 0-ft and 12000-ft altitude lines.
L0 = Line(
    ["-38.952", "12.2853", "53.5953", "69.7671"],
    [
        given("87.486", "0.098464"),
        given("87.418", "0.095448", "-0.00003235"),
        given("87.367", "0.10063", "-0.00011398"),
        given("87.521", "0.091641"),
        given("87.961", "0.085334"),
    ],
)
L12 = given("108.421", "0.135394")
TO_OFF_LOW = Line(
    ["53.5953", "65", "76.8122", "89.4614", "108.6754", "114.7598"],
    [
        given("100.504", "-0.080001"),
        given("102.754", "-0.149102", "0.00050591"),
        given("97.291", "0.019141", "-0.00078949"),
        given("97.236", "0.007664", "-0.00063077"),
        given("100.865", "-0.078431", "-0.00012181"),
        given("102.449", "-0.106239"),
        given("102.31", "-0.105028"),
    ],
)
TO_OFF_HIGH = Line(
    ["6.8413", "17.2489", "35.0218", "46.8705", "61.441", "77.1325", "102.9112", "112.3581"],
    [
        given("101.646", "-0.100027"),
        given("101.726", "-0.113353", "0.00024064"),
        given("101.694", "-0.10733"),
        given("102.707", "-0.156551", "0.00057932"),
        given("101.003", "-0.093047"),
        given("102.036", "-0.121343", "0.00018688"),
        given("100.556", "-0.080623", "-0.00009231"),
        given("101.758", "-0.101801"),
        given("101.382", "-0.098457"),
    ],
)
TO_NAC_LOW = single(given("99.99", "-0.105675"))
TO_FULL_LOW = single(given("99.542", "-0.101933"))
APR_NAC = Line(
    ["17.0297", "38.7327"],
    [given("102.322", "-0.110425"), given("102.381", "-0.113959"), given("102.432", "-0.115242")],
)

# Shape of the settings over altitude, x = A / 12000: calibrated so that the takeoff setting, anti-ice off,
# at 4000 ft and 86 deg F is 100.24.
PHI_LINEAR, PHI_SQUARE = Fr("0.3977"), Fr("0.6023")
OFFSET = {"off": Fr(0), "nac": Fr("-0.14"), "full": Fr("-0.28")}
THRUST_T_MIN, THRUST_T_MAX = Fr(-49), Fr(130)

THRUST_RULE = """Lines copied from the chart readings: the takeoff anti-ice-off 0-ft line L0 and 12000-ft line
L12, the takeoff anti-ice-off limit lines (low and high altitude), the takeoff NAC HT and full low-altitude
limit lines and the APR NAC HT limit line.
Altitude lines (all six charts): Line_A = L0 + phi(A / 12000) (L12 - L0) + offset, phi(x) = 0.3977 x +
0.6023 x^2, offset 0 (anti-ice off), -0.14 (NAC HT), -0.28 (full); they keep L0's breaks and degrees
(exact), the 12000-ft line is the straight line L12 + offset. The -1000-ft line is L0 - drop(T) + offset,
drop straight in T with L0 - drop = 82 at -40 deg F and 96 at 104 deg F, the values the chart states.
Limit lines (straight pieces, node fit on their breaks; the coldest piece from min(b1 - 20, -49 deg F), the
hottest to 130 deg F, or to bm + 20 when 130 lies less than 5 above the last break bm): takeoff NAC HT / full high = its low line + (anti-ice-off high - anti-ice-off low);
APR anti-ice off low / high = takeoff anti-ice-off low / high + (APR NAC HT - takeoff NAC HT low); APR full =
takeoff full low + (APR NAC HT - takeoff NAC HT low).
Supplied coefficients are read as the charts are: c0 to 3 decimals, c1 to 6, c2 to 8."""


# Decimals of c0, c1 and c2 as the thrust charts are read (87.486, 0.098464, -0.00003235).
READING_DECIMALS = (3, 6, 8)


def as_read(coeffs):
    """The coefficients rounded (half away from zero) to the charts' reading decimals, as a piece."""
    texts = []
    for c, decimals in zip(coeffs, READING_DECIMALS):
        scaled = abs(c) * 10**decimals
        units = int(scaled + Fr(1, 2))
        text = str(Decimal(units).scaleb(-decimals))
        if "." in text:
            text = text.rstrip("0").rstrip(".")
        texts.append(text if units == 0 or c > 0 else "-" + text)
    assert len(coeffs) <= len(READING_DECIMALS)
    while len(texts) > 1 and Fr(texts[-1]) == 0:
        texts.pop()
    return given(*texts)


def combine(pieces, weights, offset):
    """sum of weight * piece, plus offset, as one piece read to the charts' decimals."""
    n = max(len(p.coeffs) for p in pieces)
    coeffs = [Fr(0)] * n
    for p, w in zip(pieces, weights):
        for i, c in enumerate(p.coeffs):
            coeffs[i] += w * c
    coeffs[0] += offset
    return as_read(coeffs)


# The -1000-ft line lies below the 0-ft line by a straight drop in T that puts it at the chart's 82 % at
# -40 deg F and 96 % at 104 deg F (phi alone would leave it near 83 % at -40 deg F).
BELOW_SEA_LEVEL = ((Fr(-40), Fr(82)), (Fr(104), Fr(96)))


def below_sea_level_drop():
    (t1, v1), (t2, v2) = BELOW_SEA_LEVEL
    d1, d2 = L0(t1) - v1, L0(t2) - v2
    slope = (d2 - d1) / (t2 - t1)
    return Piece([-(d1 - slope * t1), -slope])


def altitude_lines(offset):
    lines = []
    for k in range(14):
        altitude = -1000 + 1000 * k
        x = Fr(altitude, 12000)
        phi = PHI_LINEAR * x + PHI_SQUARE * x * x
        if k == 0:
            drop = below_sea_level_drop()
            lines.append(Line(L0.breaks, [combine([p, drop], [1, 1], offset) for p in L0.pieces]))
        elif k == 13:
            lines.append(single(L12 if offset == 0 else combine([L12], [1], offset)))
        elif k == 1 and offset == 0:
            lines.append(L0)
        else:
            pieces = [combine([p, L12], [1 - phi, phi], offset) for p in L0.pieces]
            lines.append(Line(L0.breaks, pieces))
    return lines


def limit_fit(target, breaks):
    line = node_fit(target, breaks, None, THRUST_T_MIN, THRUST_T_MAX)
    return Line(line.breaks, [as_read(p.coeffs) for p in line.pieces])


def sum_of(a, b, c):
    """a + (b - c)"""
    return lambda t: a(t) + b(t) - c(t)


def thrust_charts(files):
    to_nac_high = limit_fit(sum_of(TO_NAC_LOW, TO_OFF_HIGH, TO_OFF_LOW), ["-5.553", "18.623", "38.5327"])
    to_full_high = limit_fit(sum_of(TO_FULL_LOW, TO_OFF_HIGH, TO_OFF_LOW), ["-13.5308", "13.0979", "31.1162"])
    apr_off_low = limit_fit(sum_of(TO_OFF_LOW, APR_NAC, TO_NAC_LOW), ["70", "81.6", "94.72", "110.88", "116.48"])
    apr_off_high = limit_fit(sum_of(TO_OFF_HIGH, APR_NAC, TO_NAC_LOW), ["37.12", "58.72", "73.6", "95.2", "112.96"])
    apr_full = limit_fit(sum_of(TO_FULL_LOW, APR_NAC, TO_NAC_LOW), ["10", "38.4127"])
    charts = [
        ("takeoff_thrust_no_anti_ice_chart.cpp", "Takeoff thrust chart, anti-ice off.", "TakeoffThrustNoAntiIceTable",
         "off", TO_OFF_LOW, TO_OFF_HIGH),
        ("takeoff_thrust_nac_heat_chart.cpp", "Takeoff thrust chart, NAC HT.", "TakeoffThrustNacHeatTable",
         "nac", TO_NAC_LOW, to_nac_high),
        ("takeoff_thrust_full_anti_ice_chart.cpp", "Takeoff thrust chart, full anti-ice.",
         "TakeoffThrustFullAntiIceTable", "full", TO_FULL_LOW, to_full_high),
        ("apr_thrust_no_anti_ice_chart.cpp", "APR thrust chart, anti-ice off.", "AprThrustNoAntiIceTable",
         "off", apr_off_low, apr_off_high),
        ("apr_thrust_nac_heat_chart.cpp", "APR thrust chart, NAC HT (one limit line).", "AprThrustNacHeatTable",
         "nac", APR_NAC, APR_NAC),
        ("apr_thrust_full_anti_ice_chart.cpp", "APR thrust chart, full anti-ice (one limit line).",
         "AprThrustFullAntiIceTable", "full", apr_full, apr_full),
    ]
    for name, title, table, ai, low, high in charts:
        title += " 14 altitude lines at -1000 to 12000 ft, limit lines below and above 4000 ft."
        thrust_chart_source(files, name, title, THRUST_RULE, table, altitude_lines(OFFSET[ai]), low, high)


# ------------------------------------------------------------------------------------------------
# Maximum continuous thrust (%, T in deg C)


def mc_given(rows):
    """rows: (from, c2, c1, c0) as the readings list them, coldest first (from None)."""
    breaks = [r[0] for r in rows[1:]]
    pieces = [given(c0, c1, c2) if c2 else given(c0, c1) for _, c2, c1, c0 in rows]
    return Line(breaks, pieces)


MC0 = mc_given(
    [
        (None, "", "0.186", "91.07"),
        ("-55", "-0.0002", "0.163", "90.41"),
        ("-45", "-0.0002", "0.163", "90.41"),
        ("-35", "-0.0004", "0.152", "90.27"),
        ("-25", "", "0.172", "90.52"),
        ("-15", "-0.0002", "0.165", "90.46"),
        ("-5", "-0.0002", "0.165", "90.46"),
        ("5", "-0.0002", "0.167", "90.45"),
        ("15", "-0.0152", "0.53", "88.38"),
        ("25", "-0.0002", "-0.145", "95.88"),
        ("35", "0.0002", "-0.173", "96.37"),
        ("45", "", "-0.15", "95.74"),
        ("50", "", "-0.12", "94.24"),
    ]
)
MC2 = mc_given(
    [
        (None, "", "0.214", "104.38"),
        ("-55", "", "0.209", "104.107"),
        ("-45", "-0.0004", "0.174", "103.34"),
        ("-35", "", "0.201", "103.797"),
        ("-25", "-0.0068", "-0.37", "93.77"),
        ("-15", "-0.0008", "-0.162", "95.54"),
        ("-5", "", "-0.148", "95.59"),
        ("5", "-0.0004", "-0.142", "95.57"),
        ("15", "-0.0008", "-0.122", "95.36"),
        ("25", "", "-0.158", "95.76"),
        ("30", "", "-0.144", "95.34"),
    ]
)

# Breaks and piece degrees of the anti-ice-off lines (slots 0 to 11).
MC_STRUCTURE = [
    ("-55 -45 -35 -25 -15 -5 5 15 25 35 45 50", "1 2 2 2 1 2 2 2 2 2 2 1 1"),
    ("-55 -45 -35 -25 -15 -5 5 15 25 35 40", "1 1 1 1 2 1 2 2 2 2 1 1"),
    ("-55 -45 -35 -25 -15 -5 5 15 25 30", "1 1 2 1 2 2 1 2 2 1 1"),
    ("-55 -45 -35 -25 -15 -5 5 15", "1 2 2 2 1 1 2 1 1"),
    ("-55 -45 -35 -25 -15 -5 5 10", "1 2 2 2 2 1 1 1 1"),
    ("-60 -50 -40 -30 -20 -10", "1 2 1 2 2 2 1"),
    ("-65 -55 -45 -35 -25 -15 -10", "1 2 2 2 2 2 1 1"),
    ("-65 -55 -45 -35 -25 -20", "1 2 1 2 2 1 1"),
    ("-65 -55 -45 -35 -30", "1 2 2 2 1 1"),
    ("-65 -55 -45 -35", "1 2 2 2 1"),
    ("-65 -55 -45 -35", "1 1 2 2 1"),
    ("-65 -55 -45 -35", "1 2 2 2 1"),
]
# Pieces per line of the NAC HT and full anti-ice charts.
MC_NAC_PIECES = [14, 11, 12, 10, 9, 7, 7, 7, 6, 5, 5, 5]
MC_FULL_PIECES = [14, 12, 12, 10, 8, 8, 7, 7, 6, 5, 5, 5]
MC_T_MIN, MC_T_MAX = Fr(-70), Fr(55)

MC_RULE = """Lines copied from the chart readings: anti-ice off, 0 ft and 10000 ft.
Every other line is the node fit (pieces through equally spaced nodes; the coldest piece from
min(b1 - 20, -70 deg C), the hottest to 55 deg C, or to bm + 20 when 55 lies less than 5 above the last
break bm) of this target:
- anti-ice off: 5000 ft = (0 ft + 10000 ft) / 2; 15000 ft = 10000 ft + 2.125; the line of altitude A above
  15000 ft = the 15000-ft line at T + 5 n, - 0.7 n, with n = (A - 15000) / 5000 (7.2 at 51000 ft);
- NAC HT = anti-ice off - n(T), n = 0 below 5 deg C, rising linearly to 0.4 at 10 deg C, 0.4 above;
- full = NAC HT - f(T), f = 0 below 10 deg C, rising linearly to 0.4 at 15 deg C, 0.4 above
  (so that every chart's 0-ft line lies at 92 to 93 % at 15 deg C, as the chart states).
Anti-ice-off lines keep the stated breaks and degrees. A NAC HT or full line takes the breaks of the
anti-ice-off line plus the ramps' corners (5 and 10; full also 15), the coldest dropped until the stated
piece count is met, so the lines are exact where anti-ice changes them; a piece keeps the highest degree
of the anti-ice-off pieces it covers, the outer pieces are straight.
A fitted piece that the chart gives as of degree d >= 2 where the target is of lower degree takes the
bow k (T - a)^ceil(d/2) (T - b)^floor(d/2), zero at its breaks a and b, that lowers its middle by 0.1 % of
the fit there (the NAC HT and full lines keep the degree of their target)."""


ANTI_ICE_LOSS = Fr("0.4")  # % of maximum continuous thrust setting lost by each anti-ice step


def ramp(lo, hi):
    def r(t):
        if t < lo:
            return Fr(0)
        if t >= hi:
            return ANTI_ICE_LOSS
        return ANTI_ICE_LOSS * (t - lo) / (hi - lo)

    return r


def mc_fit(target, breaks, degrees, bow_sign=-1):
    return node_fit(target, breaks, degrees, MC_T_MIN, MC_T_MAX, bow_sign=bow_sign)


def mc_off_lines():
    lines = [None] * 12
    lines[0], lines[2] = MC0, MC2
    structure = [(b.split(), [int(d) for d in g.split()]) for b, g in MC_STRUCTURE]
    lines[1] = mc_fit(lambda t: (MC0(t) + MC2(t)) / 2, *structure[1])
    lines[3] = mc_fit(lambda t: MC2(t) + Fr("2.125"), *structure[3])
    altitudes = [5000 * k for k in range(11)] + [51000]
    for k in range(4, 12):
        n = Fr(altitudes[k] - 15000, 5000)
        lines[k] = mc_fit((lambda n: lambda t: lines[3](t + 5 * n) - Fr("0.7") * n)(n), *structure[k])
    return lines


def derived_structure(off_line, corners, pieces):
    """Breaks and degrees of a line derived from an anti-ice-off line (see the rule)."""
    values = sorted(set(off_line.values) | {Fr(c) for c in corners})
    while len(values) + 1 > pieces:
        values.pop(0)
    assert len(values) + 1 == pieces, "piece count not reachable"
    ends = [Fr(-10**6)] + values + [Fr(10**6)]
    off_ends = [Fr(-10**6)] + off_line.values + [Fr(10**6)]
    degrees = []
    for i in range(len(values) + 1):
        a, b = ends[i], ends[i + 1]
        d = 1
        for j, p in enumerate(off_line.pieces):
            if off_ends[j] < b and off_ends[j + 1] > a:
                d = max(d, p.degree())
        degrees.append(d)
    degrees[0] = degrees[-1] = 1
    breaks = [str(v.numerator) if v.denominator == 1 else str(float(v)) for v in values]
    return breaks, degrees


def mc_charts(files):
    off = mc_off_lines()
    n_ramp, f_ramp = ramp(5, 10), ramp(10, 15)
    nac, full = [], []
    for k in range(12):
        nac_target = (lambda line: lambda t: line(t) - n_ramp(t))(off[k])
        nac.append(mc_fit(nac_target, *derived_structure(off[k], [5, 10], MC_NAC_PIECES[k]), bow_sign=0))
    for k in range(12):
        full_target = (lambda line: lambda t: line(t) - n_ramp(t) - f_ramp(t))(off[k])
        full.append(mc_fit(full_target, *derived_structure(off[k], [5, 10, 15], MC_FULL_PIECES[k]), bow_sign=0))
    suffix = " 12 altitude lines at 0 to 50000 ft by 5000 and 51000 ft, over the climb-out temperature."
    mc_chart_source(files, "mc_thrust_no_anti_ice_chart.cpp", "Maximum continuous thrust chart, anti-ice off."
                    + suffix, MC_RULE, "McThrustNoAntiIceTable", off)
    mc_chart_source(files, "mc_thrust_nac_heat_chart.cpp", "Maximum continuous thrust chart, NAC HT." + suffix,
                    MC_RULE, "McThrustNacHeatTable", nac)
    mc_chart_source(files, "mc_thrust_full_anti_ice_chart.cpp", "Maximum continuous thrust chart, full anti-ice."
                    + suffix, MC_RULE, "McThrustFullAntiIceTable", full)
