"""The approach climb requirement that ties the approach climb-gradient chart to the climb-limited landing
weight: the climb-limit chart's altitude lines (given, as the chart states them), the approach anti-ice
corrections (given) and the chart gradient each anti-ice setting needs for the 2.1 % approach climb gradient
a twin must hold.

Python 3 standard library only; imported by the approach chart's generator (tools/landing/climb.py).
"""

from fractions import Fraction as Fr

from landing import nodes

REQUIRED_GRADIENT = Fr("2.1")
NOT_LIMITING = 23100


def line(*parts):
    """line((c0, c1[, c2]), b1, (c0, c1), b2, ...): a given line, pieces and breaks in order, coldest first."""
    pieces = [p for p in parts if isinstance(p, tuple)]
    breaks = [b for b in parts if not isinstance(b, tuple)]
    return ([Fr(b) for b in breaks], [tuple(Fr(c) for c in p) + (Fr(0),) * (5 - len(p)) for p in pieces])


# The climb-limit chart's cases: anti-ice setting (0 off, 1 NAC HT, 2 full), spoilers (0 Manual, 1 AUTO),
# cut-off, and the altitude lines that are not the line 25000 - 10 T of the altitudes below the cut-off.
CASES = {
    1: (0, 0, 5000, {
        6000: line(("35416.814", "-129.66339")),
        8000: line(("34411.198", "-140.799875"), "87.8593", ("34107.268", "-137.34059")),
        10000: line(("31479.182", "-125.91066"), "73.1804", ("31625.051", "-127.903935"), "78.685",
                    ("31609.379", "-127.704765")),
        12000: line(("29920.762", "-127.14772"), "59.7248", ("31063.161", "-158.029969", "0.19681157"), "73.6391",
                    ("30001.065", "-129.113953")),
        14000: line(("27568.603", "-119.801685"), "47.9511", ("27478.521", "-117.900818"), "65.5352",
                    ("27455.439", "-117.569777"))}),
    2: (0, 1, 3000, {
        4000: line(("37003.035", "-128.318783")),
        6000: line(("35391.005", "-128.592544")),
        8000: line(("34378.925", "-139.518887"), "85.873", ("34464.061", "-140.510295")),
        10000: line(("31785.729", "-129.594072"), "74.7619", ("31808.676", "-129.901")),
        12000: line(("30149.571", "-130.991306"), "57.3016", ("30745.873", "-151.179714", "0.17071134"), "74.2857",
                    ("30152.551", "-130.511267")),
        14000: line(("27748.595", "-124.754748"), "38.5714", ("27461.129", "-117.402036"), "62.381",
                    ("27461.628", "-117.360058"))}),
    3: (1, 0, 11000, {
        12000: line(("29057.259", "-137.168126")),
        14000: line(("26340.787", "-119.48859"), "37.4074", ("26383.431", "-120.62857"))}),
    4: (2, 0, 8000, {
        8000: line(("29020.543", "-121.128662")),
        10000: line(("27465.133", "-129.128333"), "40", ("26244", "-98.6"), "42", ("27189.872", "-121.120771")),
        12000: line(("25542.779", "-126.684759"), "26.7407", ("25467.603", "-123.873468"), "36.5185",
                    ("25612.84", "-127.850528")),
        14000: line(("23275.521", "-119.440194"), "10.4444", ("23295.565", "-123.141641", "0.1706524"), "41.1111",
                    ("22866.756", "-105.695437"))}),
    5: (1, 1, 11000, {
        12000: line(("28754.104", "-131.251522")),
        14000: line(("26563.403", "-124.305729"), "36.4516", ("26442.473", "-120.988174"))}),
    6: (2, 1, 8000, {
        8000: line(("29877.257", "-140.386312")),
        10000: line(("27737.018", "-135.925462"), "40", ("27126.247", "-120.656184")),
        12000: line(("25451.95", "-124.000248"), "23.871", ("25661.709", "-138.092159", "0.2222242"), "41.2903",
                    ("25558.443", "-126.41547")),
        14000: line(("23190.12", "-113.83004"), "5", ("23206.08", "-116.665716"), "29.6774", ("23181.805", "-115.908579"),
                    "36.7742", ("22596.809", "-100.000775"))}),
}

# The approach anti-ice corrections, NAC HT and full: breaks, then pieces (G^4, G^3, G^2, G, constant).
NAC_HT = ([2, 12, 20], [
    ("0", "0", "0", "0.88815", "-0.5732"),
    ("0.00032018229166372", "-0.00942424768510176", "0.0934800347214166", "0.577747089950128", "-0.26122"),
    ("0", "-0.000984375000161877", "0.047248214293497", "0.20231964273462", "2.95322"),
    ("0", "0", "0", "0.935449999999889", "-0.687")])
FULL = ([2, 12, 20], [
    ("0", "0", "0", "0.82205", "-1.8772"),
    ("0", "0.000590046296297591", "-0.0134900793651068", "0.968138227513395", "-2.12283"),
    ("-0.00049244791781948", "0.0315156250737329", "-0.749655210081347", "8.75088751819792", "-32.7347"),
    ("0", "0", "0", "0.878750000000025", "-1.8207")])


def corrected(anti_ice, g):
    if anti_ice == 0:
        return g
    breaks, pieces = NAC_HT if anti_ice == 1 else FULL
    i = 0
    while i < len(breaks) and not g < breaks[i]:
        i += 1
    value = Fr(0)
    for c in pieces[i]:
        value = value * g + Fr(c)
    return value


def needed_chart_gradient(anti_ice):
    """The chart gradient that the anti-ice correction takes to 2.1 %, to nine decimals (bisection; the
    corrections rise with the gradient)."""
    lo, hi = Fr(-10), Fr(30)
    for _ in range(60):
        mid = (lo + hi) / 2
        if corrected(anti_ice, mid) < REQUIRED_GRADIENT:
            lo = mid
        else:
            hi = mid
    return Fr("%.9f" % float(hi))


NEEDED = {anti_ice: needed_chart_gradient(anti_ice) for anti_ice in (0, 1, 2)}


def requirements(band, t):
    """At a band and temperature, for each anti-ice setting whose cases have a line of their own there: the
    chart gradient needed and the heavier of the two spoiler cases' climb-limited weights (the limit a pilot
    can be given, so the one the approach climb must hold)."""
    out = []
    for anti_ice in (0, 1, 2):
        weights = [nodes.line_value(lines[band], t) for ai, _, _, lines in CASES.values()
                   if ai == anti_ice and band in lines]
        if weights:
            out.append((NEEDED[anti_ice], max(weights)))
    return out


def requirements_between(low, high, x, t):
    """At the fraction x of the way from one band to the next, for each anti-ice setting whose cases have
    lines of their own at both: the chart gradient needed and the heavier of the two spoiler cases'
    interpolated climb-limited weights."""
    out = []
    for anti_ice in (0, 1, 2):
        weights = [(1 - x) * nodes.line_value(lines[low], t) + x * nodes.line_value(lines[high], t)
                   for ai, _, _, lines in CASES.values() if ai == anti_ice and low in lines and high in lines]
        if weights:
            out.append((NEEDED[anti_ice], max(weights)))
    return out
