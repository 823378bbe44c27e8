"""The landing-distance base chart: 13 altitude bands of 11 weight lines in the temperature (deg F).

Seven lines are the chart's own and are copied as written; the other 136 are supplied by the rule in RULE
(printed at the top of the generated file) and projected onto the stated breakpoints and piece degrees
of their cells in STRUCTURE by node interpolation (nodes.py).
"""

from fractions import Fraction as Fr

from generator_common import band_chart_source
from landing import nodes

PATH = "src/landing/landing_distance_base.cpp"

BANDS = [0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000]
WEIGHTS = [15000, 16000, 17000, 18000, 19000, 19500, 20000, 21000, 22000, 23000, 23500]

# Breakpoints each band's lines draw from.
BAND_BREAKS = {
    0: [-20, 20, 60, 80, 100, 110],
    1000: [-20, 40, 70, 90, 110],
    2000: [-20, 20, 60, 70, 80, 90, 100, 110],
    3000: [-20, 40, 70, 90, 110],
    4000: [-20, 20, 60, 80, 100],
    5000: [-20, 20, 60, 80, 100],
    6000: [-20, 20, 60, 80, 90],
    7000: [-20, 20, 60, 80, 90],
    8000: [-20, 20, 60, 80, 90],
    9000: [-20, 20, 60, 80],
    10000: [-20, 20, 60, 80],
    12000: [-20, 20, 60, 70],
    14000: [-20, 20, 60, 70],
}

# The piece structure of every line: per band, per slot (15000 .. 23500 lb), the degrees of its pieces
# from the lowest temperature up with the breakpoint between two pieces in brackets.
STRUCTURE = """\
| 0 | 1 [-20] 2 [20] 1 [60] 2 [80] 1 | 1 [-20] 1 [20] 1 [60] 1 [80] 2 [100] 1 [110] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 [100] 1 [110] 1 | 1 [-20] 2 [20] 1 [60] 1 [100] 1 [110] 1 | 1 [-20] 2 [20] 1 [60] 2 [80] 2 [100] 1 [110] 1 | 1 [20] 2 [60] 1 [80] 2 [100] 1 | 1 [-20] 2 [20] 1 [60] 1 | 1 [-20] 2 [20] 1 [60] 2 [80] 2 [100] 1 | 1 [-20] 2 [20] 1 [60] 1 [80] 2 [100] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 [110] 1 | 1 [-20] 2 [20] 2 [60] 1 [80] 2 [100] 1 [110] 1 |
| 1000 | 1 [-20] 3 [40] 2 [70] 2 [90] 1 | 1 [-20] 3 [40] 2 [70] 2 [90] 2 [110] 1 | 1 [-20] 3 [40] 2 [70] 1 | 1 [-20] 3 [40] 2 [70] 1 [90] 2 [110] 1 | 1 [-20] 3 [40] 2 [70] 2 [90] 1 | 1 [-20] 3 [40] 2 [70] 1 [90] 2 [110] 1 | 1 [40] 2 [70] 2 [90] 2 [110] 1 | 1 [-20] 3 [40] 2 [70] 1 | 1 [-20] 3 [40] 2 [70] 2 [90] 2 [110] 1 | 1 [-20] 3 [40] 2 [70] 2 [90] 1 [110] 1 | 1 [-20] 3 [40] 2 [70] 1 |
| 2000 | 1 [-20] 2 [20] 1 [60] 1 [70] 1 [90] 2 [110] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 [110] 1 | 1 [20] 2 [60] 1 [110] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 2 [100] 1 [110] 1 | 1 [-20] 2 [20] 2 [60] 1 | 1 [20] 2 [60] 2 [80] 2 [100] 1 [110] 1 | 1 [-20] 2 [20] 1 [60] 1 [80] 2 [100] 1 | 1 [-20] 1 [20] 2 [60] 1 [80] 2 [100] 1 [110] 1 | 1 [-20] 1 [20] 2 [60] 1 [100] 1 [110] 1 | 1 [20] 2 [60] 2 [80] 2 [100] 1 [110] 1 | 1 [-20] 1 [20] 2 [60] 1 [80] 1 |
| 3000 | 1 [-20] 3 [40] 2 [70] 2 [90] 2 [110] 1 | 1 [-20] 1 [70] 1 | 1 [-20] 3 [40] 2 [70] 2 [90] 2 [110] 1 | 1 [-20] 3 [40] 2 [70] 2 [90] 1 | 1 [-20] 3 [40] 2 [70] 2 [90] 2 [110] 1 | 1 [-20] 1 [40] 2 [70] 2 [90] 1 [110] 1 | 1 [-20] 3 [40] 2 [70] 1 | 1 [-20] 3 [40] 2 [70] 2 [90] 1 | 1 [-20] 1 [40] 2 [70] 2 [90] 1 | 1 [-20] 3 [40] 2 [70] 2 [90] 1 | 1 [-20] 2 [40] 1 [70] 2 [90] 2 [110] 1 |
| 4000 | 1 [-20] 2 [20] 2 [60] 2 [80] 2 [100] 1 | 1 [-20] 2 [20] 1 [60] 1 [80] 2 [100] 1 | 1 [-20] 1 [20] 2 [60] 2 [80] 2 [100] 1 | 1 [-20] 1 [20] 2 [60] 1 | 1 [-20] 1 [20] 2 [60] 2 [80] 2 [100] 1 | 1 [-20] 2 [20] 2 [60] 1 [80] 2 [100] 1 | 1 [-20] 2 [20] 2 [60] 1 [80] 2 [100] 1 | 1 [-20] 2 [20] 1 [60] 1 [80] 2 [100] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 [100] 1 | 1 [-20] 2 [20] 2 [60] 1 [80] 2 [100] 1 | 1 [-20] 2 [20] 2 [60] 1 [100] 1 |
| 5000 | 1 [20] 1 [60] 2 [80] 2 [100] 1 | 1 [-20] 2 [20] 2 [60] 1 [80] 2 [100] 1 | 1 [-20] 1 [20] 1 [60] 2 [80] 2 [100] 1 | 1 [-20] 2 [20] 1 [60] 1 [80] 2 [100] 1 | 1 [-20] 2 [20] 1 [60] 2 [80] 2 [100] 1 | 1 [20] 1 [60] 2 [80] 2 [100] 1 | 1 [-20] 1 [20] 2 [60] 2 [80] 2 [100] 1 | 1 [20] 1 [60] 2 [80] 1 | 1 [-20] 2 [20] 1 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 2 [100] 1 | 1 [-20] 1 [20] 2 [60] 2 [80] 2 [100] 1 |
| 6000 | 1 [-20] 1 [60] 2 [80] 1 [90] 1 | 1 [-20] 1 [60] 1 [80] 1 [90] 1 | 1 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 1 [80] 1 | 1 [20] 1 [60] 2 [80] 1 [90] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 1 | 1 [-20] 2 [60] 2 [80] 1 [90] 1 | 1 [-20] 2 [60] 2 [80] 1 [90] 1 | 1 [-20] 2 [60] 2 [80] 1 [90] 1 | 1 [-20] 1 [20] 1 [60] 2 [80] 1 |
| 7000 | 1 [-20] 1 [20] 1 [60] 2 [80] 1 [90] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 [90] 1 | 1 [20] 2 [60] 2 [80] 1 [90] 1 | 1 [-20] 1 [20] 2 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 1 [80] 1 [90] 1 | 1 [-20] 2 [20] 2 [60] 1 [80] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 [90] 1 | 1 [-20] 2 [20] 2 [60] 1 [80] 1 [90] 1 | 1 [-20] 2 [20] 2 [60] 1 [80] 1 [90] 1 |
| 8000 | 1 [60] 1 [80] 1 [90] 1 | 1 [-20] 2 [20] 1 [60] 2 [80] 1 | 1 [20] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 1 | 1 [-20] 2 [20] 2 [60] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 [90] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 [90] 1 |
| 9000 | 1 [-20] 1 [20] 1 | 1 [-20] 2 [20] 1 [60] 1 [80] 1 | 1 [-20] 1 [20] 2 [60] 1 [80] 1 | 1 [-20] 2 [20] 2 [60] 1 [80] 1 | 1 [-20] 2 [20] 1 [60] 2 [80] 1 | 1 [-20] 1 [20] 1 [60] 1 | 1 [-20] 2 [20] 1 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 1 [80] 1 | 1 [-20] 2 [20] 2 [60] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 |
| 10000 | 1 [-20] 1 [20] 2 [60] 1 | 1 [-20] 1 [20] 1 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 1 | 1 [-20] 2 [20] 1 [60] 1 | 1 [-20] 2 [20] 1 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 | 1 [-20] 2 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 | 1 [-20] 2 [20] 2 [60] 2 [80] 1 |
| 12000 | 1 [-20] 1 [20] 1 | 1 [-20] 2 [20] 2 [60] 1 | 1 [-20] 2 [20] 1 [60] 1 | 1 [-20] 2 [20] 2 [60] 1 [70] 1 | 1 [-20] 2 [60] 1 [70] 1 | 1 [-20] 2 [20] 2 [60] 1 [70] 1 | 1 [-20] 2 [20] 2 [60] 1 [70] 1 | 1 [-20] 2 [20] 2 [60] 1 | 1 [-20] 2 [20] 2 [60] 1 [70] 1 | 1 [-20] 2 [20] 2 [60] 1 [70] 1 | 1 [-20] 2 [20] 2 [60] 1 [70] 1 |
| 14000 | 1 [-20] 2 [20] 2 [60] 1 | 1 [-20] 2 [20] 1 | 1 [-20] 2 [60] 1 [70] 1 | 1 [-20] 2 [20] 2 [60] 1 | 1 [-20] 2 [20] 1 [60] 1 [70] 1 | 1 [-20] 2 [20] 2 [60] 1 [70] 1 | 1 [-20] 2 [20] 2 [60] 1 [70] 1 | 1 [-20] 2 [20] 2 [60] 1 | 1 [-20] 2 [20] 2 [60] 1 [70] 1 | 1 [-20] 2 [20] 2 [60] 1 [70] 1 | 1 [-20] 2 [20] 2 [60] 1 [70] 1 |
"""

EXPECTED = {"lines": 143, "pieces": 731, 1: 421, 2: 293, 3: 17}

# The chart's own lines: (band, weight) -> (breaks, pieces), each piece (c0, c1, c2, c3) as written.
GIVEN = {
    (0, 15000): ([-20, 20, 60, 80],
                 [("2670", "1.5"), ("2670", "1.75", "0.0125"), ("2680", "1.5"), ("2380", "9.5", "-0.05"),
                  ("2580", "3")]),
    (0, 19500): ([20, 60, 80, 100],
                 [("3200", "3.5"), ("3210", "2.75", "0.0125"), ("3120", "5"), ("3560", "-4.5", "0.05"),
                  ("3110", "5")]),
    (0, 23500): ([-20, 20, 60, 80, 100, 110],
                 [("3780", "5"), ("3790", "5.75", "0.0125"), ("3820", "4", "0.025"), ("3730", "7"),
                  ("3290", "16.5", "-0.05"), ("3640", "8"), ("3750", "7")]),
    (1000, 15000): ([-20, 40, 70, 90],
                    [("2710", "1.5"), ("2720", "1.58333", "-0.0125", "0.000416667"), ("2850", "-3.5", "0.05"),
                     ("2920", "-4.5", "0.05"), ("2650", "3")]),
    (5000, 18000): ([-20, 20, 60, 80, 100],
                    [("3400", "4"), ("3400", "4.25", "0.0125"), ("3400", "4.5"), ("3370", "5"),
                     ("3730", "-3.5", "0.05"), ("3380", "5")]),
    (12000, 15000): ([-20, 20], [("3650", "4"), ("3660", "4.5"), ("3650", "5")]),
    (14000, 23500): ([-20, 20, 60, 70],
                     [("7500", "19"), ("7550", "23.25", "0.0875"), ("7570", "22.25", "0.0875"), ("7240", "33"),
                      ("7170", "34")]),
}

# The stated lines at 59 deg F (15000, 19500 and 23500 lb), to 0.01 ft; where a given line holds the
# value, its exact value.
AT59 = {
    0: ("2768.5", "3415.7625", "4143.025"),
    1000: ("2817.55", "3505.37", "4282.55"),
    2000: ("2878", "3606.24", "4442.26"),
    3000: ("2947.18", "3714.55", "4612"),
    4000: ("3016.76", "3824.76", "4791.26"),
    5000: ("3107", "3974.5", "5010.02"),
    6000: ("3197", "4113.76", "5250"),
    7000: ("3306.5", "4293.26", "5547.29"),
    8000: ("3406.5", "4462.76", "5846.52"),
    9000: ("3536", "4682.5", "6225.02"),
    10000: ("3656.24", "4882", "6603.76"),
    12000: ("3945", "5409.76", "7637.55"),
    14000: ("4303.76", "6126.52", "9187.3375"),
}

# Temperature-slope fit and curvature of the model (see RULE).
R0, RW, RB, RWB = Fr("8.03e-4"), Fr("9.5e-8"), Fr("3.69e-8"), Fr("1.029e-11")
CURVATURE = Fr("0.0018")
LOW, HIGH = -40, 130

RULE = """\
// Seven lines are the chart's own (0 ft at 15000, 19500 and 23500 lb; 1000 ft at 15000 lb; 5000 ft at
// 18000 lb; 12000 ft at 15000 lb; 14000 ft at 23500 lb) and stand as written. The other 136 are supplied,
// with x = T - 59 (deg F), w the line's weight (lb) and b its band (ft):
//   D59(b, w)  the quadratic in w through the band's three stated values at 59 F (15000, 19500 and
//              23500 lb; the given lines' exact values where they hold them);
//   r(b, w)    = 8.03e-4 + 9.5e-8 (w - 15000) + 3.69e-8 b + 1.029e-11 (w - 15000) b per deg F, the
//              bilinear fit of the given lines' relative slopes at 59 F;
//   M(b, w, T) = D59 (1 + r x + 0.0018 r x^2), 0.0018 the mean ratio of the given lines' second- to
//              first-order temperature terms.
// Each supplied line is M projected onto its stated breakpoints and piece degrees by node interpolation
// (a linear piece through the model at both ends, a quadratic one also at its middle, a cubic one at the
// ends and thirds; the open end pieces span -40 F to the first break and the last break to 130 F), then
// shifted by the constant D59 - line(59 F) so that it meets its 59 F value exactly. The model is
// quadratic in T, so a cubic piece has no T^3 term.
"""


def parse_structure():
    """{(band, weight): (breaks, degrees)} from STRUCTURE."""
    cells = {}
    for row in STRUCTURE.strip().split("\n"):
        parts = [p.strip() for p in row.strip().strip("|").split("|")]
        band = int(parts[0])
        assert len(parts) == 12, row
        for weight, cell in zip(WEIGHTS, parts[1:]):
            tokens = cell.replace("[", " [ ").replace("]", " ] ").split()
            degrees, breaks = [], []
            i = 0
            while i < len(tokens):
                if tokens[i] == "[":
                    breaks.append(int(tokens[i + 1]))
                    i += 3
                else:
                    degrees.append(int(tokens[i]))
                    i += 1
            assert len(degrees) == len(breaks) + 1, cell
            assert all(b in BAND_BREAKS[band] for b in breaks), (band, cell)
            cells[(band, weight)] = (breaks, degrees)
    return cells


def d59(band, weight):
    """The quadratic in w through the band's three values at 59 F."""
    points = list(zip((15000, 19500, 23500), (Fr(v) for v in AT59[band])))
    return nodes.piece_value(nodes.poly_through(points), weight)


def slope(band, weight):
    dw = weight - 15000
    return R0 + RW * dw + RB * band + RWB * dw * band


def model(band, weight):
    base, r = d59(band, weight), slope(band, weight)
    return lambda t: base * (1 + r * (t - 59) + CURVATURE * r * (t - 59) ** 2)


def given_line(band, weight):
    breaks, pieces = GIVEN[(band, weight)]
    return ([Fr(b) for b in breaks], [tuple(Fr(c) for c in p) + (Fr(0),) * (5 - len(p)) for p in pieces])


def build():
    """{(band, weight): line}; a given line keeps its coefficient texts in GIVEN."""
    structure = parse_structure()
    lines = {}
    for band in BANDS:
        for weight in WEIGHTS:
            breaks, degrees = structure[(band, weight)]
            if (band, weight) in GIVEN:
                line = given_line(band, weight)
                assert [int(b) for b in line[0]] == breaks, (band, weight)
                assert [nodes.degree_of(p) for p in line[1]] == degrees, (band, weight)
            else:
                line = nodes.project(model(band, weight), breaks, degrees, LOW, HIGH)
                line = nodes.shift(line, d59(band, weight) - nodes.line_value(line, 59))
            lines[(band, weight)] = line
    return lines, structure


def check(lines, structure):
    """The stated totals and the 59 F values; the property test of the C++ table does the sweeps."""
    counts = {1: 0, 2: 0, 3: 0}
    for key, (breaks, degrees) in structure.items():
        assert 2 <= len(degrees) <= 7 and degrees[0] == 1 and degrees[-1] == 1, key
        for d in degrees:
            counts[d] += 1
        if 3 in degrees:
            assert key[0] in (1000, 3000), key
    assert len(lines) == EXPECTED["lines"]
    assert sum(counts.values()) == EXPECTED["pieces"], counts
    assert all(counts[d] == EXPECTED[d] for d in (1, 2, 3)), counts
    for band in BANDS:
        for weight, value in zip((15000, 19500, 23500), AT59[band]):
            assert abs(nodes.line_value(lines[(band, weight)], 59) - Fr(value)) <= Fr("0.005"), (band, weight)


def render(lines):
    title = "Landing-distance base chart: 13 bands of 11 weight lines in ChartTemp (deg F), ft."
    rule = "\n".join(line[3:] if line.startswith("// ") else line[2:] for line in RULE.rstrip("\n").split("\n"))
    rows = []
    for band in BANDS:
        for weight in WEIGHTS:
            breaks, pieces = GIVEN.get((band, weight), lines[(band, weight)])
            rows.append(([nodes.cpp_number(b) for b in breaks], [nodes.cpp_piece(tuple(p)) for p in pieces]))
    includes = ["base/shared_state.h", "charts/band_chart.h", "charts/band_helpers.h", "landing/landing_distance.h",
                "landing/landing_distance_tables.h"]
    return band_chart_source("LandingDistBase", title, rule, "landing_charts.py", includes, BANDS, "ThirteenBands",
                             WEIGHTS, rows, "InterpWeightTo23500")


def generate():
    lines, structure = build()
    check(lines, structure)
    return {PATH: render(lines)}
