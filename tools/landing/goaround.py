"""The go-around thrust charts: per anti-ice setting, limit lines by pressure-altitude band and fourteen
altitude lines (0 to 13000 ft by 1000 ft) in ChartTemp (°F).

Given and copied as stated: the 0-ft and 13000-ft lines of all three charts, both limit lines of the
anti-ice-off chart and the limit lines up to 4000 ft of the NAC HT and full anti-ice charts. Supplied, not
the aircraft's certified chart data:

  Altitude lines 1000 to 12000 ft: L_h(T) = B(T) + phi(h/13000) (L_13000(T) - B(T)) within each chart, with
      phi(x) = 0.3977 x + 0.6023 x^2, the altitude shape of the takeoff and APR settings' lines, and
      B(T) = min(L_0(T), P_0(T)), P_0 the takeoff and APR settings' 0-ft line of the same anti-ice setting
      (the given takeoff 0-ft line, less 0.14 with NAC HT and 0.28 with full anti-ice): a go-around target
      never lies beyond the rated takeoff thrust. Between 0 and 1000 ft the given 0-ft go-around line still
      enters, where it lies up to 0.13 (NAC HT) and 0.32 (full) above the APR setting at 0 ft.
  Limit lines above 4000 ft of the NAC HT and full charts: the anti-ice-off limit above 4000 ft plus (this
      chart's limit up to 4000 ft - the anti-ice-off limit up to 4000 ft), which carries the anti-ice bleed
      penalty to the higher bands.

Pieces: node interpolation of the model onto each line's stated breaks and degrees, end spans -60 to b1
and bm to 130 °F.
"""

from fractions import Fraction as Fr

from landing import nodes
from landing.comments import comment

LOW, HIGH = -60, 130

# The takeoff and APR settings' altitude shape, x = h / 13000 here (h / 12000 on the takeoff charts, whose top
# line is 12000 ft), and their 0-ft line: the given takeoff anti-ice-off 0-ft line and the anti-ice offsets.
PHI_LINEAR, PHI_SQUARE = Fr("0.3977"), Fr("0.6023")
TAKEOFF_LINE0 = ([Fr("-38.952"), Fr("12.2853"), Fr("53.5953"), Fr("69.7671")],
                 [("87.486", "0.098464", "0", "0", "0"), ("87.418", "0.095448", "-0.00003235", "0", "0"),
                  ("87.367", "0.10063", "-0.00011398", "0", "0"), ("87.521", "0.091641", "0", "0", "0"),
                  ("87.961", "0.085334", "0", "0", "0")])
TAKEOFF_OFFSET = {"GoAroundThrustOff": Fr(0), "GoAroundThrustNacHt": Fr("-0.14"), "GoAroundThrustFull": Fr("-0.28")}


def parse_line(text):
    """'b1 b2 ... | c0 c1 c2 ; c0 c1 ; ...': the given breaks, then each piece's ascending coefficients."""
    breaks, pieces = text.split("|")
    rows = [tuple(p.split()) for p in pieces.split(";")]
    return ([Fr(b) for b in breaks.split()], [r + ("0",) * (5 - len(r)) for r in rows])


def structure(text):
    """'b1 b2 ... | d0 d1 ...': the stated breaks and piece degrees of a supplied line."""
    breaks, degrees = text.split("|")
    return [Fr(b) for b in breaks.split()], [int(d) for d in degrees.split()]


# Per chart: the given lines, and the breaks and degrees of each altitude line 1000 to 12000 ft.
OFF = {
    "limits": [
        parse_line("56.6312 75.233 101.5979 115.5126 | 100.123 -0.080283 ; 100.346 -0.084243 ;"
                   " 100.825 -0.090564 ; 101.14 -0.093692 ; 102.394 -0.104549"),
        parse_line("1.9973 25.2863 43.8881 69.9601 96.7643 109.5073 | 100.733 -0.103106 ; 100.725 -0.100617 ;"
                   " 100.815 -0.1087 0.00018256 ; 99.73 -0.070026 -0.00013506 ; 99.565 -0.068458 -0.00012369 ;"
                   " 100.347 -0.088511 ; 100.445 -0.089406"),
    ],
    "limit_bounds": [4000],
    "line0": parse_line("-35.3529 20 48.8682 64.2477 | 87.427 0.09848 ; 87.368 0.096761 ;"
                        " 87.893 0.061062 0.00046504 ; 87.519 0.09144 ; 87.543 0.091071"),
    "line13000": parse_line("| 108.276 0.122035"),
    "altitude": [structure(t) for t in [
        "-43.9947 0.3862 44.1811 60 | 1 1 1 1 1",
        "-46.1917 -11.3316 23.968 44.3276 | 1 1 2 1 1",
        "-47.3635 -18.8016 18.1092 45.9387 | 1 2 1 1 1",
        "-50.4394 -19.6804 12.3968 31.5846 | 1 2 2 1 1",
        "-47.3635 -12.6498 26.0186 | 1 1 2 1",
        "-47.8029 -11.6245 19.281 | 1 2 1 1",
        "-46.0453 -14.9933 14.5939 | 1 1 2 1",
        "-50.2929 -21.4381 2.7297 | 1 1 1 1",
        "-49.5606 -20.1198 3.1691 | 1 1 1 1",
        "-48.0959 -22.4634 -10.4527 | 1 1 1 1",
        "-43.9947 -19.0945 | 1 2 1",
        "-45.6059 | 1 1",
    ]],
}

NAC_HT = {
    "limits": [
        parse_line("43.4954 | 99.001 -0.097273 ; 98.753 -0.091572"),
        structure("16.7593 32.963 44.6296 | 1 1 2 1"),
        structure("-7.5463 6.2269 19.1898 30.0463 42.1991 | 1 2 2 2 2 1"),
        structure("-21.4815 -10.1389 0.5556 11.7361 23.5648 37.5 47.2222 | 1 2 2 2 1 2 2 1"),
    ],
    "limit_bounds": [4000, 8000, 10000],
    "line0": parse_line("-37.6852 6.713 39.9306 | 87.528 0.098748 ; 87.473 0.097164 ;"
                        " 87.476 0.096245 -9.368e-05 ; 87.616 0.08898"),
    "line13000": parse_line("| 109.342 0.137622"),
    "altitude": [structure(t) for t in [
        "-43.6806 -1.5509 41.875 | 1 1 2 1",
        "-47.5694 -11.9213 26.6435 39.1204 | 1 1 2 1 1",
        "-45.463 -15.4861 14.0046 28.588 | 1 1 2 1 1",
        "-44.0046 -9.8148 26.6435 | 1 2 1 1",
        "-42.5463 -9.6528 11.8981 | 1 1 1 1",
        "-41.7361 -8.5185 9.6296 | 1 2 1 1",
        "-40.9259 -9.0046 5.4167 | 1 2 1 1",
        "-48.2176 -18.5648 -4.1435 | 1 2 1 1",
        "-46.5972 -13.7037 | 1 2 1",
        "-44.4907 -15.8102 | 1 1 1",
        "-47.4074 -32.8241 | 1 1 1",
        "-46.4352 | 1 1",
    ]],
}

FULL = {
    "limits": [
        parse_line("41.9081 | 98.613 -0.094409 ; 98.551 -0.092945"),
        structure("2.4735 31.4134 41.5901 | 1 2 1 1"),
        structure("-20.583 -9.9293 -3.2509 10.424 29.6643 42.7032 | 1 2 1 2 2 2 1"),
    ],
    "limit_bounds": [4000, 10000],
    "line0": parse_line("-37.5972 2.1555 37.2968 | 87.656 0.10184 ; 87.454 0.094388 -5.559e-05 ;"
                        " 87.448 0.0973 -8.992e-05 ; 87.494 0.0927"),
    "line13000": parse_line("| 108.967 0.13068"),
    "altitude": [structure(t) for t in [
        "-47.6148 -15.4947 18.8516 33.7986 | 1 1 1 1 1",
        "-46.0247 -10.7244 19.0106 35.2297 | 1 1 2 1 1",
        "-45.0707 -8.0212 22.6678 32.6855 | 1 1 1 1 1",
        "-43.7986 -12.4735 5 27.7562 | 1 1 2 1 1",
        "-47.2968 -17.2438 11.0601 23.3039 | 1 1 2 1 1",
        "-47.9329 -14.5406 14.3993 | 1 1 1 1",
        "-45.3887 -16.1307 5.9717 | 1 2 1 1",
        "-48.4099 -17.5618 -3.2509 | 1 1 1 1",
        "-50 -21.6961 -10.4064 | 1 1 1 1",
        "-47.2968 -24.7173 | 1 2 1",
        "-44.1166 -26.3074 | 1 1 1",
        "-46.8198 | 1 1",
    ]],
}

CHARTS = [("GoAroundThrustOff", OFF), ("GoAroundThrustNacHt", NAC_HT), ("GoAroundThrustFull", FULL)]


def is_given(line):
    return isinstance(line[1][0], tuple)


def value(line, t):
    return nodes.line_value(line, t)


def phi(x):
    return PHI_LINEAR * x + PHI_SQUARE * x * x


def base(name, chart, t):
    """B(T): the lower of the given 0-ft go-around line and the takeoff settings' 0-ft line."""
    return min(value(chart["line0"], t), value(TAKEOFF_LINE0, t) + TAKEOFF_OFFSET[name])


def altitude_lines(name, chart):
    lines = [chart["line0"]]
    for i, (breaks, degrees) in enumerate(chart["altitude"]):
        p = phi(Fr(1000 * (i + 1), 13000))
        model = lambda t, p=p: base(name, chart, t) + p * (value(chart["line13000"], t) - base(name, chart, t))
        lines.append(nodes.project(model, breaks, degrees, LOW, HIGH))
    lines.append(chart["line13000"])
    return lines


def limit_lines(chart):
    off_low, off_high = OFF["limits"]
    own_low = chart["limits"][0]
    lines = []
    for line in chart["limits"]:
        if is_given(line):
            lines.append(line)
            continue
        breaks, degrees = line
        model = lambda t: value(off_high, t) + (value(own_low, t) - value(off_low, t))
        lines.append(nodes.project(model, breaks, degrees, LOW, HIGH))
    return lines


def band_labels(bounds):
    labels = ["limit, up to %d ft" % bounds[0]]
    for i, b in enumerate(bounds):
        labels.append("limit, above %d ft" % b + ("" if i + 1 == len(bounds) else " up to %d ft" % bounds[i + 1]))
    return labels


def chart_file(name, chart):
    supplied_limits = name != "GoAroundThrustOff"
    given = "the 0-ft and 13000-ft lines" + (
        " and the limit line up to 4000 ft" if supplied_limits else " and both limit lines")
    rule = ("Given lines, as stated: " + given + ". The altitude lines 1000 to 12000 ft are supplied, not the "
            "aircraft's certified chart data: L_h(T) = B(T) + phi(h/13000)(L_13000(T) - B(T)), phi(x) = 0.3977 x "
            "+ 0.6023 x^2 the altitude shape of the takeoff and APR settings, B(T) the lower of L_0(T) and the "
            "takeoff settings' 0-ft line of this anti-ice setting (the given takeoff 0-ft line" + {
                "GoAroundThrustOff": "", "GoAroundThrustNacHt": " less 0.14", "GoAroundThrustFull": " less 0.28"}[name]
            + "), so that go-around thrust stays at or below the APR thrust from 1000 ft up; below 1000 ft the "
            "given 0-ft line enters" + {"GoAroundThrustOff": " and stays below the APR setting too",
                                        "GoAroundThrustNacHt": ", up to 0.13 % above the APR setting at 0 ft",
                                        "GoAroundThrustFull": ", up to 0.32 % above the APR setting at 0 ft"}[name]
            + ".")
    if supplied_limits:
        rule += (" So are the limit lines above 4000 ft: the anti-ice-off limit above 4000 ft plus (this "
                 "chart's limit up to 4000 ft - the anti-ice-off limit up to 4000 ft), the anti-ice bleed "
                 "penalty carried to the higher bands.")
    rule += (" Each supplied line is the model by node interpolation onto its stated breaks and degrees, end "
             "spans -60 to b1 and bm to 130 °F.")
    rule += (" Where a piece stated as a parabola spans temperatures over which every line its model is built "
             "from is straight, the model has no curvature there and the piece is stored straight (T^2 "
             "coefficient 0): the given lines offer no curvature to carry, and inventing one would be tuning.")
    out = [comment(name + ": limit lines by pressure-altitude band and fourteen altitude lines (0 to 13000 ft "
                   "by 1000 ft) in ChartTemp (°F).", rule)]
    out.append('#include "landing/go_around_tables.h"\n\nnamespace {\n\n// clang-format off\n')
    limits = limit_lines(chart)
    out.append(nodes.cpp_line_table(limits, band_labels(chart["limit_bounds"]), prefix="Limit"))
    out.append("\n")
    labels = ["%d ft" % (1000 * i) + (" (given)" if i in (0, 13) else "") for i in range(14)]
    out.append(nodes.cpp_line_table(altitude_lines(name, chart), labels, prefix="Altitude"))
    bounds = ", ".join(str(b) for b in chart["limit_bounds"])
    out.append("\nconstexpr double LimitBounds[] = {%s};\n" % bounds)
    out.append("// clang-format on\n\n} // namespace\n\n")
    out.append("const GoAroundChartTable %sTable{LimitLines, %d, LimitBounds, AltitudeLines};\n"
               % (name, len(limits)))
    return "".join(out)


def file_name(name):
    return {"GoAroundThrustOff": "src/landing/go_around_thrust_off_chart.cpp",
            "GoAroundThrustNacHt": "src/landing/go_around_thrust_nac_ht_chart.cpp",
            "GoAroundThrustFull": "src/landing/go_around_thrust_full_chart.cpp"}[name]


def generate():
    return {file_name(name): chart_file(name, chart) for name, chart in CHARTS}


if __name__ == "__main__":
    lines = altitude_lines("GoAroundThrustOff", OFF)
    print(["%.3f" % float(value(lines[h], 59)) for h in (1, 6, 12)])
