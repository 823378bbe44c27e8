"""The V1 generator's lines: the band and weight grid, polynomials as the program evaluates them, the knot
tables the supplied lines are stored as, and VR, the cap of the supplied lines.
Part of the V1 chart generator, v1_charts_gen.py; standard library only."""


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
