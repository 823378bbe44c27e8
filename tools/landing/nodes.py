"""Node interpolation of a smooth model onto a line's breakpoints and piece degrees, and the C++ table
writer shared by the landing chart generators (the head of a chart file: generator_common.chart_header).

A line is (breaks, pieces): breaks b1 < ... < bm and m + 1 pieces, each piece a tuple (c0, c1, c2, c3, c4)
of exact Fractions in powers of the chart's argument x, as the evaluator in src/charts/piecewise.h takes
them. Pieces are chosen as the evaluator does: the first break with x < b selects its piece, else the last.

Projection: a degree-1 piece passes through the model at both ends of its span, degree 2 at both ends
and the midpoint, degree 3 at the ends and the thirds, degree 4 at five evenly spaced nodes. The open end
pieces take a finite span (low..b1 and bm..high). Neighbouring pieces share their end node, so they meet
up to the rounding of their coefficients to doubles.

Everything is exact (Fractions) until the coefficients are printed as the shortest decimal text of the
nearest double, so the output does not depend on the platform's floating point.
"""

from fractions import Fraction as Fr

from exact_poly import poly_through  # noqa: F401 (the landing families call it through this module)


def fr(value):
    """An exact Fraction of a decimal text, an int, a Fraction or a float (a float taken as it is)."""
    if isinstance(value, Fr):
        return value
    return Fr(value)


def nodes(a, b, degree):
    """The degree + 1 evenly spaced nodes of a piece over [a, b], both ends included."""
    a, b = fr(a), fr(b)
    return [a + (b - a) * i / degree for i in range(degree + 1)]


def fit_piece(model, a, b, degree):
    """The piece of the given degree through the model at its nodes over [a, b], as (c0, .., c4)."""
    if not 1 <= degree <= 4:
        raise ValueError("degree %r" % degree)
    coef = poly_through([(x, fr(model(x))) for x in nodes(a, b, degree)])
    return tuple(coef + [Fr(0)] * (5 - len(coef)))


def project(model, breaks, degrees, low, high):
    """The line with the given breaks and piece degrees (len(breaks) + 1 of them) that interpolates the
    model at each piece's nodes; the first piece spans low..b1, the last bm..high."""
    if len(degrees) != len(breaks) + 1:
        raise ValueError("%d degrees for %d breaks" % (len(degrees), len(breaks)))
    ends = [fr(low)] + [fr(b) for b in breaks] + [fr(high)]
    if any(ends[i] >= ends[i + 1] for i in range(len(ends) - 1)):
        raise ValueError("spans out of order: %r" % ends)
    pieces = [fit_piece(model, ends[i], ends[i + 1], d) for i, d in enumerate(degrees)]
    return ([fr(b) for b in breaks], pieces)


def project_monotone(model, breaks, degrees, low, high):
    """As project, for a model that never rises: a parabola through its nodes that would turn inside its span
    is replaced by the parabola through both ends with its vertex at the end nearer to that turn, so the line
    falls wherever its nodes fall and still meets its neighbours."""
    line = project(model, breaks, degrees, low, high)
    ends = [fr(low)] + [fr(b) for b in breaks] + [fr(high)]
    pieces = []
    for i, piece in enumerate(line[1]):
        a, b = ends[i], ends[i + 1]
        turns = False
        if degree_of(piece) == 2:
            vertex = -piece[1] / (2 * piece[2])
            turns = a < vertex < b
        elif degree_of(piece) > 2:
            raise ValueError("project_monotone takes degrees 1 and 2")
        if turns:
            # The parabola through both ends with its vertex moved to the nearer end.
            ya, yb = fr(model(a)), fr(model(b))
            at, other, y_at, y_other = (a, b, ya, yb) if vertex - a < b - vertex else (b, a, yb, ya)
            k = (y_other - y_at) / (other - at) ** 2
            piece = (y_at + k * at * at, -2 * k * at, k, Fr(0), Fr(0))
        pieces.append(piece)
    return (line[0], pieces)


def shift(line, constant):
    """The line with a constant added to every piece."""
    breaks, pieces = line
    return (breaks, [(p[0] + fr(constant),) + tuple(p[1:]) for p in pieces])


def piece_value(piece, x):
    x = fr(x)
    value = Fr(0)
    for c in reversed(piece):
        value = value * x + fr(c)
    return value


def select(breaks, x):
    x = fr(x)
    for i, b in enumerate(breaks):
        if x < b:
            return i
    return len(breaks)


def line_value(line, x):
    """The exact value of the line at x, the piece chosen as the evaluator chooses it."""
    breaks, pieces = line
    return piece_value(pieces[select(breaks, x)], x)


def degree_of(piece):
    d = len(piece) - 1
    while d > 0 and fr(piece[d]) == 0:
        d -= 1
    return d


# ----------------------------------------------------------------------------------------------------
# C++ text


def cpp_number(c):
    """The shortest decimal text of the double nearest to c (a given decimal text stays as written)."""
    if isinstance(c, str):
        return c
    x = float(c)
    if x == 0:
        return "0"
    if x == int(x) and abs(x) < 1e15:
        return str(int(x))
    return repr(x)


def cpp_piece(piece):
    """{c0, c1, ...} without trailing zero coefficients."""
    texts = [cpp_number(c) for c in piece]
    while len(texts) > 1 and texts[-1] == "0":
        texts.pop()
    return "{" + ", ".join(texts) + "}"


def cpp_line_table(lines, labels, prefix=""):
    """The C++ of a table of lines in the naming of every chart file (see tools/generator_common.py): per
    line, after a comment with its label, the arrays `<prefix>Line<n>Breaks` (when it has breaks) and
    `<prefix>Line<n>Pieces`, then the array `<prefix>Lines` of PiecewiseLine in the given order. Returns
    the text (inside an anonymous namespace the caller writes)."""
    out = []
    makes = []
    for n, ((breaks, pieces), label) in enumerate(zip(lines, labels)):
        assert len(pieces) == len(breaks) + 1, label
        name = "%sLine%d" % (prefix, n)
        out.append("// %s\n" % label)
        if breaks:
            out.append("constexpr double %sBreaks[] = {%s};\n" % (name, ", ".join(cpp_number(b) for b in breaks)))
            makes.append("MakeLine(%sBreaks, %sPieces)" % (name, name))
        else:
            makes.append("MakeLine(%sPieces)" % name)
        out.append("constexpr PolyPiece %sPieces[] = {%s};\n" % (name, ", ".join(cpp_piece(p) for p in pieces)))
    out.append("\nconstexpr PiecewiseLine %sLines[] = {\n" % prefix)
    for m in makes:
        out.append("    %s,\n" % m)
    out.append("};\n")
    return "".join(out)
