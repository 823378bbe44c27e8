"""The gradient-chart generator's lines: the band and weight grid, lines of polynomial pieces, their blends and
bounds, and the projection of a target line onto a set of breaks (node-fit).
Part of the gradient-chart generator, gradient_charts.py; standard library only."""

from fractions import Fraction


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
