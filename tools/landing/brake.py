"""The brake-energy and turn-around landing weight charts and their wind and slope factors.

Given and copied as stated: the eight altitude lines of TurnAroundLimitAutoAntiIce, R(k, T), the four
factors of AUTO spoilers with anti-ice on, F(W), and the 14000-ft line of TurnAroundLimitAuto,
13000 - 37.5 T. Everything else is supplied and is not the aircraft's certified chart data:

  TurnAroundLimitAuto(k, T) = R(k, T) + (b/14000) D(T), D(T) = -223.82 - 12.875884 T, the exact difference
      of the two given 14000-ft lines (b = 2000 k).
  Manual spoilers, either anti-ice case: MANUAL_RATIO x the AUTO line of the same anti-ice case (manual
      spoilers put more energy into the brakes).
  Brake energy, every case: BRAKE_ENERGY_RATIO x the turn-around line of the same case (a turn-around limit
      is a brake-energy limit with a cooling margin).
  Factors: AUTO with anti-ice off takes F; both manual cases F_m(W) = MANUAL_RATIO F(W / MANUAL_RATIO).

Line pieces, for p pieces over the chart's span [lo, hi]: p >= 3, p - 1 breaks evenly spaced from lo to
hi, both included; p = 2, the midpoint; p = 1, the straight line through the model at lo and hi. Breaks to
four decimals, whole degrees for the two manual anti-ice-off charts. The first and last piece straight,
the inner pieces quadratic, by node interpolation with the end spans min(-40, lo - 20) and 130 °F.
Factors: node interpolation onto each case's weight breaks and degrees, end spans 10000 and 28000 lb.

The two ratios are engineering guesses (no data for manual spoilers or brake energy exist here): real
chart data can replace them.
"""

from fractions import Fraction as Fr

from landing import nodes
from landing.comments import comment

MANUAL_RATIO = Fr("0.95")
BRAKE_ENERGY_RATIO = Fr("1.15")

LOW_T, HIGH_T = -40, 130
LOW_W, HIGH_W = 10000, 28000


def parse_line(text):
    """'b1 b2 ... | c0 c1 c2 ; c0 c1 ; ...': the given breaks, then each piece's ascending coefficients."""
    breaks, pieces = text.split("|")
    rows = [tuple(p.split()) for p in pieces.split(";")]
    return ([Fr(b) for b in breaks.split()], [r + ("0",) * (5 - len(r)) for r in rows])


# TurnAroundLimitAutoAntiIce, 0 to 14000 ft.
GIVEN_TURN_AROUND_AUTO_ANTI_ICE = [parse_line(t) for t in [
    "-25.9759 15.5533 36.4789 | 19655.585 -15.931881 ; 19659.753 -15.079931 0.02662063 ;"
    " 19653.671 -14.27486 ; 19639.927 -13.8981",
    "-21.6298 17.9678 33.9034 | 18923.057 -16.421923 ; 18948.775 -15.057592 0.00810643 ;"
    " 18917.508 -13.171766 ; 18922.084 -13.306751",
    "-25.9759 11.2072 26.1771 | 18239.537 -15.745864 ; 18256.015 -14.306588 0.0309876 ;"
    " 18256.711 -14.02147 ; 18245.256 -13.583847",
    "-25.8149 15.0704 43.7223 | 17366.765 -15.564839 ; 17408.292 -13.388343 0.02199808 ;"
    " 17393.517 -12.1133 ; 17441.43 -13.198293",
    "-26.4588 16.841 36.1569 | 16574.04 -14.329455 ; 16592.831 -13.020178 0.02264115 ;"
    " 16577.067 -11.702794 ; 16559.285 -11.210998",
    "-25.9759 15.0704 44.0443 | 15822.149 -11.529563 ; 15814.614 -11.801941 ;"
    " 15796.694 -10.387392 -0.01281933 ; 15743.917 -9.75374",
    "-21.9517 -5.0503 | 15084.024 -10.122939 ; 15075.558 -10.508597 ; 15077.29 -10.165806",
    "| 13223.82 -24.624116",
]]

GIVEN_TURN_AROUND_AUTO_14000 = parse_line("| 13000 -37.5")

# Factors of AUTO spoilers with anti-ice on, in the weight W (lb).
GIVEN_FACTORS = {
    "Tailwind": parse_line(
        "18000 20000 22000 | -28.194 0.012809 ; -1394.088 0.146814000022726 -3.22900000059789e-06 ;"
        " 1302.362 -0.117178500010002 3.22950000023803e-06 ; -136.383 0.019268"),
    "Headwind": parse_line(
        "16000 18000 19000 | -30.43033 0.00568733332999982 ;"
        " 38.52967 -0.00293200005547495 2.69333335013964e-07 ; -24.50633 0.005418 ;"
        " -29.61733 0.00568700000000186"),
    "Downhill": parse_line(
        "16500 20000 23000 | -10.74546 0.0215272727999836 ;"
        " -40464.30772 9.36548637439723 -0.000807647418704703 3.09670455571441e-08 -4.44511267555134e-13 ;"
        " -126600.63366 22.1755435306838 -0.00144518632415559 4.16149705128301e-08 -4.45957464303452e-13 ;"
        " 477.33636 -0.000490908999979496"),
    "Uphill": parse_line(
        "15500 16500 17500 18500 19500 20500 21500 22000 | 3.35 0.0151727272000015 ;"
        " 5807.53633 -0.700713631950903 2.20272725890907e-05 ;"
        " -6181.06367 0.752468185704931 -2.20090910236719e-05 ;"
        " -4640.42726 0.536045452602295 -1.46727272167289e-05 ;"
        " -10615.59085 1.13064090290898 -2.93545452923355e-05 ;"
        " -5748.21371 0.594736370559845 -1.46727274464931e-05 ;"
        " -12824.81376 1.24110001215332 -2.93636366536451e-05 ; -40.71818 0.01517272739999 ;"
        " 120.88182 0.00782727259999514"),
}
FACTOR_NAMES = ["Tailwind", "Headwind", "Downhill", "Uphill"]


def steps(first, last, step):
    return list(range(first, last + 1, step))


# The weight breaks and piece degrees of the supplied factors, by case.
FACTOR_STRUCTURE = {
    "Auto": {
        "Tailwind": ([18000, 20000, 22000], [1, 2, 1, 1]),
        "Headwind": ([16000, 19000], [1, 3, 1]),
        "Downhill": ([16500, 19000, 20500, 22000, 23000], [1, 4, 2, 3, 2, 1]),
        "Uphill": (steps(15500, 21500, 1000) + [22000], [1, 2, 2, 2, 1, 2, 2, 1, 1]),
    },
    "ManualAntiIce": {
        "Tailwind": ([17000, 19000, 21000], [1, 2, 2, 1]),
        "Headwind": (steps(14500, 18500, 1000), [1, 2, 2, 2, 2, 1]),
        "Downhill": ([15500, 17000, 18000, 18500, 20000, 21000], [1, 3, 2, 1, 3, 2, 1]),
        "Uphill": ([14500, 16000, 17000, 18000, 19000, 20000], [1, 3, 2, 2, 2, 2, 1]),
    },
    "Manual": {
        "Tailwind": ([17000, 20000, 22000], [1, 3, 2, 1]),
        "Headwind": ([14500, 16500, 18500], [1, 4, 4, 1]),
        "Downhill": ([15500, 18000, 18500, 21000], [1, 4, 1, 4, 1]),
        "Uphill": ([14500, 17500, 20000], [1, 4, 4, 1]),
    },
}

# The supplied charts: (procedure, case, turn-around or brake energy, pieces per line, span, whole degrees).
CHARTS = [
    ("BrakeEnergyLimitAutoAntiIce", "AutoAntiIce", "be", [4, 4, 3, 4, 4, 4, 4, 4], ("-26.9417", "41.7907"), False),
    ("TurnAroundLimitManualAntiIce", "ManualAntiIce", "ta", [4, 4, 4, 4, 4, 4, 4, 3], ("-29.7026", "43.0112"),
     False),
    ("BrakeEnergyLimitManualAntiIce", "ManualAntiIce", "be", [2, 3, 4, 4, 4, 4, 4, 4], ("-25.6877", "42.5651"),
     False),
    ("TurnAroundLimitAuto", "Auto", "ta", [7, 7, 5, 6, 5, 5, 3, 1], ("-27.3073", "114.6146"), False),
    ("BrakeEnergyLimitAuto", "Auto", "be", [5, 5, 6, 5, 6, 6, 5, 5], ("-23.5058", "108.5956"), False),
    ("TurnAroundLimitManual", "Manual", "ta", [4, 3, 4, 4, 4, 4, 4, 3], ("-30", "84"), True),
    ("BrakeEnergyLimitManual", "Manual", "be", [1, 1, 2, 3, 3, 4, 4, 3], ("-30", "76"), True),
]


def r(k, t):
    return nodes.line_value(GIVEN_TURN_AROUND_AUTO_ANTI_ICE[k], t)


def altitude_difference(t):
    return Fr("-223.82") - Fr("12.875884") * t


def turn_around_model(case, k, t):
    value = r(k, t)
    if case in ("Auto", "Manual"):
        value += Fr(2000 * k, 14000) * altitude_difference(t)
    if case in ("ManualAntiIce", "Manual"):
        value *= MANUAL_RATIO
    return value


def chart_model(case, kind, k, t):
    value = turn_around_model(case, k, t)
    return value * BRAKE_ENERGY_RATIO if kind == "be" else value


def line_breaks(pieces, lo, hi, whole):
    lo, hi = Fr(lo), Fr(hi)
    if pieces == 1:
        return []
    if pieces == 2:
        raw = [(lo + hi) / 2]
    else:
        raw = [lo + (hi - lo) * i / (pieces - 2) for i in range(pieces - 1)]
    return [Fr(round(b)) if whole else round(b, 4) for b in raw]


def project_line(model, pieces, lo, hi, whole):
    if pieces == 1:
        # The straight line through the model at lo and hi.
        piece = nodes.fit_piece(model, lo, hi, 1)
        return ([], [piece])
    breaks = line_breaks(pieces, lo, hi, whole)
    degrees = [1] + [2] * (pieces - 2) + [1]
    low = min(Fr(LOW_T), Fr(lo) - 20)
    return nodes.project(model, breaks, degrees, low, HIGH_T)


def chart_lines(case, kind, counts, span, whole):
    lines = []
    for k, pieces in enumerate(counts):
        if case == "Auto" and kind == "ta" and k == 7:
            lines.append(GIVEN_TURN_AROUND_AUTO_14000)
            continue
        lines.append(project_line(lambda t, k=k: chart_model(case, kind, k, t), pieces, span[0], span[1], whole))
    return lines


def factor_model(case, name):
    given = GIVEN_FACTORS[name]
    if case == "Auto":
        return lambda w: nodes.line_value(given, w)
    return lambda w: MANUAL_RATIO * nodes.line_value(given, Fr(w) / MANUAL_RATIO)


def factor_lines(case):
    if case == "AutoAntiIce":
        return [GIVEN_FACTORS[name] for name in FACTOR_NAMES]
    lines = []
    for name in FACTOR_NAMES:
        breaks, degrees = FACTOR_STRUCTURE[case][name]
        lines.append(nodes.project(factor_model(case, name), breaks, degrees, LOW_W, HIGH_W))
    return lines


def chart_header(name, rule):
    return comment(
        name + ": eight altitude lines (0 to 14000 ft by 2000 ft) in ChartTemp (°F), interpolated at PressureAlt "
        "by InterpAlt0to14000, then corrected by the wind and slope factors of its case.", rule)


GIVEN_RULE = "Every line is the chart's own, as stated."

SUPPLIED_RULE = """Supplied lines, not the aircraft's certified chart data{given}. Rule: R(k, T) are the given lines of
TurnAroundLimitAutoAntiIce; with anti-ice off a line adds (b/14000)(-223.82 - 12.875884 T), the difference
of the two given 14000-ft lines; manual spoilers take 0.95 x the AUTO line of the same anti-ice case; a
brake-energy line is 1.15 x the turn-around line of its case (the two ratios are engineering guesses).
This chart: {formula}. Pieces over the span {lo} to {hi} °F: p - 1 evenly spaced breaks from
{lo} to {hi} for p >= 3, the midpoint for p = 2, none for p = 1 (the straight line through the model at
both ends); straight end pieces, quadratic inner ones, by node interpolation (end spans down to
min(-40, {lo} - 20) and up to 130 °F)."""

FORMULAS = {
    ("AutoAntiIce", "be"): "1.15 R",
    ("ManualAntiIce", "ta"): "0.95 R",
    ("ManualAntiIce", "be"): "1.15 x 0.95 R",
    ("Auto", "ta"): "R + (b/14000) D",
    ("Auto", "be"): "1.15 (R + (b/14000) D)",
    ("Manual", "ta"): "0.95 (R + (b/14000) D)",
    ("Manual", "be"): "1.15 x 0.95 (R + (b/14000) D)",
}

CASE_FACTORS = {"AutoAntiIce": "FactorsAutoAntiIce", "Auto": "FactorsAuto", "ManualAntiIce": "FactorsManualAntiIce",
                "Manual": "FactorsManual"}


def file_name(name):
    out = ""
    for i, ch in enumerate(name):
        if ch.isupper() and i:
            out += "_"
        out += ch.lower()
    return "src/landing/" + out.replace("_l_d", "_ld") + "_chart.cpp"


def chart_file(name, case, kind, lines, rule):
    result = "MlwTurnAround" if kind == "ta" else "MlwBrakeEnergy"
    labels = ["%d ft" % (2000 * k) for k in range(8)]
    if name == "TurnAroundLimitAuto":
        labels[7] += " (given)"
    out = [chart_header(name, rule)]
    out.append('#include "base/shared_state.h"\n#include "landing/landing_brake_tables.h"\n\n')
    out.append("namespace {\n\n// clang-format off\n")
    out.append(nodes.cpp_line_table(lines, labels))
    out.append("// clang-format on\n\n} // namespace\n\n")
    out.append("const BrakeLimitChartTable %sTable{Lines, &%s};\n\n" % (name, CASE_FACTORS[case]))
    out.append("void %s() {\n    LandingResults.%s = RunBrakeLimitChart(%sTable);\n}\n" % (name, result, name))
    return "".join(out)


FACTORS_HEADER = comment(
    "The wind and slope factors of the brake-energy and turn-around landing weight charts, by case, in the "
    "weight W (lb): tailwind and headwind in lb per kt, downhill and uphill in lb per percent of slope.",
    "AUTO spoilers with anti-ice on: the chart's own factors F(W), as stated. The other three cases are "
    "supplied, not the aircraft's certified data: AUTO with anti-ice off takes F; both manual-spoiler cases "
    "take 0.95 F(W / 0.95) (the ratio of the manual to the AUTO lines, an engineering guess), so that a manual "
    "result is 0.95 x the AUTO one through wind and slope. Each is projected onto its case's weight breaks and "
    "piece degrees by node interpolation (ends at 10000 and 28000 lb).")


def factors_file():
    out = [FACTORS_HEADER, '#include "landing/landing_brake_tables.h"\n\nnamespace {\n\n// clang-format off\n']
    for case in ["AutoAntiIce", "Auto", "ManualAntiIce", "Manual"]:
        out.append(nodes.cpp_line_table(factor_lines(case), FACTOR_NAMES, prefix=case))
        out.append("\n")
    out.append("// clang-format on\n\n} // namespace\n\n// clang-format off\n")
    for case in ["AutoAntiIce", "Auto", "ManualAntiIce", "Manual"]:
        out.append("const BrakeLimitFactors %s{%sLines[0], %sLines[1], %sLines[2], %sLines[3]};\n"
                   % (CASE_FACTORS[case], case, case, case, case))
    out.append("// clang-format on\n")
    return "".join(out)


def generate():
    files = {}
    files[file_name("TurnAroundLimitAutoAntiIce")] = chart_file(
        "TurnAroundLimitAutoAntiIce", "AutoAntiIce", "ta", GIVEN_TURN_AROUND_AUTO_ANTI_ICE, GIVEN_RULE)
    for name, case, kind, counts, span, whole in CHARTS:
        given = " (the 14000-ft line, 13000 - 37.5 T, is given)" if name == "TurnAroundLimitAuto" else ""
        rule = SUPPLIED_RULE.format(given=given, formula=FORMULAS[(case, kind)], lo=span[0], hi=span[1])
        files[file_name(name)] = chart_file(name, case, kind, chart_lines(case, kind, counts, span, whole), rule)
    files["src/landing/landing_brake_factors.cpp"] = factors_file()
    return files


if __name__ == "__main__":
    for name, case, kind, counts, span, whole in CHARTS:
        lines = chart_lines(case, kind, counts, span, whole)
        print(name, "%.1f" % float(nodes.line_value(lines[0], 59)))
