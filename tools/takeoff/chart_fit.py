"""Exact node fitting of chart lines and the C++ table writer shared by the chart generators."""

from fractions import Fraction as Fr

from generator_common import chart_header

# ------------------------------------------------------------------------------------------------
# Lines


class Piece:
    """c0 + c1 x + ... ascending; text holds the given decimals when the piece is copied."""

    def __init__(self, coeffs, text=None):
        self.coeffs = list(coeffs)
        self.text = text

    def __call__(self, x):
        value = Fr(0)
        for c in reversed(self.coeffs):
            value = value * x + c
        return value

    def degree(self):
        d = len(self.coeffs) - 1
        while d > 0 and self.coeffs[d] == 0:
            d -= 1
        return d


def given(*decimals):
    """A given piece: coefficients c0, c1, ... as the chart reading states them."""
    return Piece([Fr(s) for s in decimals], list(decimals))


class Line:
    def __init__(self, breaks, pieces):
        assert len(pieces) == len(breaks) + 1
        self.breaks = [b if isinstance(b, str) else str(b) for b in breaks]
        self.values = [Fr(b) for b in self.breaks]
        self.pieces = pieces

    def __call__(self, x):
        x = Fr(x)
        for i, b in enumerate(self.values):
            if x < b:
                return self.pieces[i](x)
        return self.pieces[-1](x)


def single(piece):
    return Line([], [piece])


def poly_through(nodes):
    """Exact coefficients (ascending) of the polynomial through the (x, y) nodes."""
    n = len(nodes)
    rows = [[x ** j for j in range(n)] + [y] for x, y in nodes]
    for col in range(n):
        pivot = next(r for r in range(col, n) if rows[r][col] != 0)
        rows[col], rows[pivot] = rows[pivot], rows[col]
        for r in range(n):
            if r != col and rows[r][col] != 0:
                f = rows[r][col] / rows[col][col]
                rows[r] = [a - f * b for a, b in zip(rows[r], rows[col])]
    return [rows[i][n] / rows[i][i] for i in range(n)]


def short_piece(coeffs, span):
    """The fitted coefficients as 12-digit decimals, and those exactly; a coefficient whose term stays
    below 1e-8 over the span (rounding noise of an exact lower-degree fit) is dropped."""
    texts = []
    for j, c in enumerate(coeffs):
        if j > 0 and abs(c) * span**j < Fr(1, 10**8):
            c = Fr(0)
        text = "%.12g" % float(c)
        texts.append("0" if text == "-0" else text)
    while len(texts) > 1 and Fr(texts[-1]) == 0:
        texts.pop()
    return Piece([Fr(t) for t in texts], texts)


def hot_end(last_break, hi):
    """The hottest node: the operating maximum where it lies at least 5 past the last break, so the line
    meets its target where the limits are lowest; else 20 past the break."""
    return hi if hi >= last_break + 5 else last_break + 20


# A piece of stated degree d >= 2 on which the target is of lower degree bows away from the fit by this
# share of the fit's value at its middle (see bowed).
BOW_SHARE = Fr(1, 1000)


def bowed(coeffs, a, b, d, sign):
    """coeffs plus a bow k (x - a)^ceil(d/2) (x - b)^floor(d/2) of degree d: it vanishes at both ends, so the
    piece still meets its neighbours, and departs from the fit by BOW_SHARE of the fit's value at the
    middle, downwards for sign -1 and upwards for sign +1."""
    bow = [Fr(1)]
    for root in [a] * ((d + 1) // 2) + [b] * (d // 2):
        bow = [(bow[j - 1] if j > 0 else 0) - root * (bow[j] if j < len(bow) else 0) for j in range(len(bow) + 1)]
    middle = (a + b) / 2

    def value(cs, x):
        return sum(c * x**j for j, c in enumerate(cs))

    k = sign * BOW_SHARE * abs(value(coeffs, middle)) / value(bow, middle)
    out = list(coeffs) + [Fr(0)] * (len(bow) - len(coeffs))
    return [c + k * w for c, w in zip(out, bow)]


def node_fit(target, breaks, degrees, lo, hi, keep=None, bow_sign=-1):
    """Projects target onto the breaks and degrees; keep maps piece index -> given piece to copy.
    A fitted piece of stated degree d >= 2 has degree d: where the target is of lower degree there, the
    piece bows (see bowed; bow_sign 0 leaves it at the lower degree)."""
    keep = keep or {}
    values = [Fr(b) for b in breaks]
    m = len(values)
    if degrees is None:
        degrees = [1] * (m + 1)
    assert len(degrees) == m + 1, (breaks, degrees)
    ends = [min(values[0] - 20, Fr(lo)) if m else Fr(lo)] + values
    ends += [hot_end(values[-1], Fr(hi)) if m else Fr(hi)]
    pieces = []
    for i, d in enumerate(degrees):
        if i in keep:
            pieces.append(keep[i])
            continue
        a, b = ends[i], ends[i + 1]
        if d == 0:
            coeffs = [target(b)]
        else:
            nodes = [a + (b - a) * j / d for j in range(d + 1)]
            coeffs = poly_through([(x, target(x)) for x in nodes])
        span = max(abs(a), abs(b), Fr(1))
        piece = short_piece(coeffs, span)
        if d >= 2 and bow_sign != 0 and piece.degree() < d:
            piece = short_piece(bowed(coeffs, a, b, d, bow_sign), span)
            assert piece.degree() == d, (breaks, i, d)
        pieces.append(piece)
    return Line(breaks, pieces)


# ------------------------------------------------------------------------------------------------
# C++ output


def piece_source(p):
    texts = p.text
    while len(texts) > 1 and Fr(texts[-1]) == 0:
        texts = texts[:-1]
    return "{" + ", ".join(texts) + "}"


class Emitter:
    def __init__(self):
        self.lines = []
        self.count = 0

    def line(self, line):
        """Writes the arrays of one line and returns the expression that builds it."""
        name = "Line%d" % self.count
        self.count += 1
        if line.breaks:
            self.lines.append("constexpr double %sBreaks[] = {%s};" % (name, ", ".join(line.breaks)))
        self.lines.append(
            "constexpr PolyPiece %sPieces[] = {%s};" % (name, ", ".join(piece_source(p) for p in line.pieces))
        )
        if line.breaks:
            return "MakeLine(%sBreaks, %sPieces)" % (name, name)
        return "MakeLine(%sPieces)" % name

    def line_array(self, name, lines):
        exprs = [self.line(l) for l in lines]
        self.lines.append("constexpr PiecewiseLine %s[] = {" % name)
        for e in exprs:
            self.lines.append("    %s," % e)
        self.lines.append("};")


def write_file(files, name, title, rule, includes, body, table):
    """One chart source: the common head, the arrays in an anonymous namespace, then the exported table."""
    text = "// clang-format off\n" + chart_header(title, rule, "takeoff/limit_charts.py")
    text += "".join('#include "%s"\n' % i for i in includes)
    text += "\nnamespace {\n\n" + body + "\n} // namespace\n\n" + table + "// clang-format on\n"
    files[name] = text


def limit_chart_source(files, name, title, rule, table, cases, on_off, helper):
    e = Emitter()
    case_rows = []
    for i, c in enumerate(cases):
        e.lines.append("// %s" % c["label"])
        e.line_array("Case%dLines" % i, c["lines"])
        tail = e.line(c["qT"]) if c.get("qT") else "PiecewiseLine{}"
        head = e.line(c["qH"]) if c.get("qH") else "PiecewiseLine{}"
        cut = c["cutoff"] if c["cutoff"] is not None else "NoCutOff"
        case_rows.append(
            "    {%d, %d, %s, Case%dLines, %d, %s, %s, %s},"
            % (c["apr"], c["ai"], cut, i, len(c["lines"]), tail, head, c.get("add", "0"))
        )
    body = "\n".join(e.lines) + "\n\n"
    body += "constexpr LimitWeightCase Cases[] = {\n" + "\n".join(case_rows) + "\n};\n"
    exported = "const LimitWeightChartTable %s{Cases, %d, %s, %s};\n" % (
        table,
        len(cases),
        "true" if on_off else "false",
        helper,
    )
    includes = ["charts/band_helpers.h", "takeoff/limits/limit_chart_tables.h"]
    write_file(files, name, title, rule, includes, body, exported)


def thrust_chart_source(files, name, title, rule, table, altitude_lines, low, high):
    e = Emitter()
    e.line_array("Lines", altitude_lines)
    low_expr = e.line(low)
    high_expr = e.line(high) if high is not low else low_expr
    body = "\n".join(e.lines) + "\n"
    exported = "const ThrustChartTable %s{Lines, %d, %s, %s};\n" % (table, len(altitude_lines), low_expr, high_expr)
    write_file(files, name, title, rule, ["takeoff/thrust/thrust_chart_tables.h"], body, exported)


def mc_chart_source(files, name, title, rule, table, lines):
    e = Emitter()
    e.line_array("Lines", lines)
    body = "\n".join(e.lines) + "\n"
    exported = "const McThrustChartTable %s{Lines, %d};\n" % (table, len(lines))
    write_file(files, name, title, rule, ["takeoff/thrust/thrust_chart_tables.h"], body, exported)


# ------------------------------------------------------------------------------------------------
# Operating ranges

T_MIN_F = Fr(-49)  # -45 deg C, the page's coldest accepted temperature


def t_max_f(altitude):
    """The page's hottest accepted temperature at a pressure altitude, in deg F."""
    return Fr(9, 5) * (54 - Fr("0.0023571") * altitude) + 32


