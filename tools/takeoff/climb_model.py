"""The climb model that the climb-limit weights are derived from: the net second-segment gradient of each flaps,
APR and anti-ice case, as the program computes it.

The model of a flaps setting is its second-segment gradient chart (the committed lines of
tools/takeoff/gradient_charts.py: eight altitude bands of eleven weight lines, linear between bands and between
weight lines, the end segments extended) for zero wind, anti-ice off and APR armed; the other cases take the
given corrections in the program's order, anti-ice (NAC HT or full) and then APR off. A climb-limited weight
is the weight at which the case's net second-segment gradient equals the requirement.
Python 3 standard library only; imported by the climb-limit chart generator.
"""

import math

import gradient_charts

BAND_STEP = 2000
WEIGHTS = gradient_charts.WEIGHTS

# The corrections of the second-segment gradient: (breaks, pieces of coefficients G^4 .. constant).
NAC_HEAT = (
    [2, 12, 20],
    [
        (0, 0, 0, 0.95055, -0.9962),
        (0.00014804687499933, -0.00506927083331434, 0.0614546874998161, 0.669399404762602, -0.63565),
        (0, 0, 0, 0.936309999999998, -0.66918),
        (0, 0, 0, 0.979100000000017, -1.5288),
    ],
)
FULL_ANTI_ICE = (
    [2, 12, 20],
    [
        (0, 0, 0, 0.91255, -1.3574),
        (-0.0000494791666547648, 0.0016057870366996, -0.0198673611078457, 1.07510343914108, -1.61087),
        (-0.00123697917350312, 0.0773854171044774, -1.79292709372636, 19.1422584416761, -69.4151),
        (0, 0, 0, 0.988550000000032, -2.3451),
    ],
)
APR_OFF = (
    [2, 12, 20],
    [
        (0, 0, 0, 0.94105, -1.0532),
        (0.000000260416664192823, -0.000711226851783481, 0.0136628472215819, 0.860865542330368, -0.94527),
        (0.00158437500461217, -0.101004166961955, 2.38450000700783, -23.7422084063669, 93.3456),
        (0, 0, 0, 0.941050000000018, -1.0529),
    ],
)


def correction(table, g):
    breaks, pieces = table
    i = 0
    while i < len(breaks) and not g < breaks[i]:
        i += 1
    c4, c3, c2, c1, c0 = pieces[i]
    return (((c4 * g + c3) * g + c2) * g + c1) * g + c0


def corrected(g, apr, anti_ice):
    """The chart gradient g corrected for anti-ice (1 NAC HT, 2 full) and APR off (apr 0)."""
    if anti_ice == 1:
        g = correction(NAC_HEAT, g)
    elif anti_ice == 2:
        g = correction(FULL_ANTI_ICE, g)
    if apr == 0:
        g = correction(APR_OFF, g)
    return g


class Model:
    """The second-segment gradient of one flaps setting over temperature (deg F), altitude and weight."""

    def __init__(self, lines):
        self.lines = lines  # lines[band index][slot]

    def band(self, index, t, w):
        if index < 0 or index >= len(self.lines):
            return 0.0
        values = [line(t) for line in self.lines[index]]
        k = 0
        while k < len(WEIGHTS) - 2 and w > WEIGHTS[k + 1]:
            k += 1
        w0, w1 = WEIGHTS[k], WEIGHTS[k + 1]
        return values[k] + (w - w0) / (w1 - w0) * (values[k + 1] - values[k])

    def chart(self, t, altitude, w):
        a0 = math.floor(altitude / BAND_STEP) * BAND_STEP
        index = a0 // BAND_STEP
        r0 = self.band(index, t, w)
        r1 = self.band(index + 1, t, w)
        return r0 + (altitude - a0) / BAND_STEP * (r1 - r0)

    def gradient(self, t, altitude, w, apr, anti_ice):
        return corrected(self.chart(t, altitude, w), apr, anti_ice)

    def weight_at(self, requirement, t, altitude, apr, anti_ice):
        """The weight at which the case's gradient equals the requirement: the chart gradient that the
        corrections take to the requirement (they rise with the gradient), then the weight at which the
        chart, linear in weight between its lines, gives it (the first crossing from the lightest line;
        beyond the end lines their segments are extended)."""
        lo, hi = -40.0, 60.0
        for _ in range(60):
            mid = (lo + hi) / 2
            if corrected(mid, apr, anti_ice) < requirement:
                lo = mid
            else:
                hi = mid
        g = hi
        a0 = math.floor(altitude / BAND_STEP) * BAND_STEP
        index = a0 // BAND_STEP
        x = (altitude - a0) / BAND_STEP
        low = self.values(index, t)
        high = self.values(index + 1, t)
        c = [(1 - x) * u + x * v for u, v in zip(low, high)]
        last = len(WEIGHTS) - 2
        for k in range(last + 1):
            if c[k + 1] <= g or k == last:
                w0, w1 = WEIGHTS[k], WEIGHTS[k + 1]
                if c[k] == c[k + 1]:
                    return float(w0)
                return w0 + (g - c[k]) * (w1 - w0) / (c[k + 1] - c[k])
        raise AssertionError

    def values(self, index, t):
        if index < 0 or index >= len(self.lines):
            return [0.0] * len(WEIGHTS)
        return [line(t) for line in self.lines[index]]


_MODELS = {}


def models():
    """The models of flaps 20 and flaps 8, from the committed gradient charts' generator."""
    if not _MODELS:
        charts = gradient_charts.build()
        _MODELS[20] = Model(charts["SecondSegGradChart20"])
        _MODELS[8] = Model(charts["SecondSegGradChart8"])
    return _MODELS
