"""The approach and landing climb-gradient charts: eight bands of eleven weight lines in ChartTemp (°F).

Six lines are given and copied as stated. Every other line comes from one physical model built only from
the given lines: a climb gradient is excess thrust over weight less drag over weight, G = A(b, T)/w - C(b, T).

  Band 0, from the given approach lines at 15000 and 23100 lb, at each T:
      A0 = (G(0, 15000) - G(0, 23100)) / (1/15000 - 1/23100),  C0 = A0/15000 - G(0, 15000).
  Altitude blend: lam(b) = (1 - d(b)) / (1 - d(14000)), d(h) = (1 - 6.87559e-6 h)^5.2559 the ISA
      pressure ratio (lam taken to 12 decimals).
  Drag term: C(b, T) = C0 (1 - 0.125 lam(b)); the 0.125 puts the first negative approach value just above
      74 °F at 14000 ft.
  A14 = (G(14000, 15000) + C(14000))·15000 from the given 14000-ft approach line; A = A0 + lam (A14 - A0).
  Approach: G(b, w, T) = A'/w - C, A' the approach thrust term: A, raised band by band from 14000 ft down
      where the climb-limited landing weight asks for more (climb_requirement.py holds the climb-limit
      chart's given lines and the approach anti-ice corrections):
      (1) at each band, for each anti-ice setting with a climb-limit line of its own there, the approach
          gradient at the heavier spoiler case's climb-limited weight (held at 23100 lb where the line lies
          above), after the approach anti-ice correction, is at least the 2.1 % approach climb requirement;
      (2) the same 500, 1000 and 1500 ft above the band, where the program interpolates both the gradients
          and the climb-limited weights linearly between bands;
      (3) a band climbs at least 0.05 % better than the band above it (at 15000 and 23100 lb, so at every
          weight between);
      and from 4000 ft up each line takes, at each T, the largest value of that model at T or at any hotter
      whole degree up to 130 °F, since a climb gradient never rises with temperature.
  Landing, from the two given landing lines (0 ft 15000 lb, 14000 ft 23100 lb):
      k = (GL(0, 15000) - GL(14000, 23100)) / (A0/15000 - A14/23100),  CL = k A0/15000 - GL(0, 15000),
      GL(b, w, T) = k A/w - CL  (k, the all-engine to one-engine thrust ratio, lies near 2).

Pieces of every supplied landing line and of the approach lines at 0 and 2000 ft: breaks -20, 20, 60, 70,
80, 90, 110; the end pieces straight (through the model at -40 and -20, 110 and 130), the six inner pieces
quadratic, each through the model at its ends and midpoint. The requirement never raises the approach model
at 0 and 2000 ft, and there it is itself quadratic between those breaks, so those lines are the model
exactly. Approach lines from 4000 ft up: breaks -20, 0, 20, 40, 60, 80, 100, the same end and inner pieces,
but an inner parabola that would turn inside its span takes its vertex at the nearer end instead, so the
line falls wherever the model does.
"""

from fractions import Fraction as Fr

from landing import climb_requirement, nodes
from landing.comments import comment

WEIGHTS = [15000, 16000, 17000, 18000, 19000, 20000, 21000, 22000, 22750, 23000, 23100]
BANDS = [0, 2000, 4000, 6000, 8000, 10000, 12000, 14000]
BREAKS = [-20, 20, 60, 70, 80, 90, 110]
# The approach lines from the first band that the climb requirement raises: even 20-degree pieces, which
# follow the corners where a climb-limit line crosses 23100 lb (between about 0 and 50 °F) more closely.
APPROACH_BREAKS = [-20, 0, 20, 40, 60, 80, 100]
FIRST_RAISED_BAND = 4000
DEGREES = [1, 2, 2, 2, 2, 2, 2, 1]
LOW, HIGH = -40, 130
DRAG_ALTITUDE_SHARE = Fr("0.125")


def given(breaks, rows):
    """A given line: rows of (c0, c1, c2, c3) decimal texts, as the chart states them."""
    return ([Fr(b) for b in breaks], [tuple(r) + ("0",) * (5 - len(r)) for r in rows])


# Approach chart.
APPR_0_15000 = given([-20, 20, 60, 70, 90], [
    ("16.7", "-0.005"), ("16.8",), ("16.9", "-0.005"), ("17.2", "-0.01"), ("11.6", "0.21", "-0.002"),
    ("26", "-0.13")])
APPR_0_16000 = given([-20, 40, 60, 70, 80], [
    ("15.1",), ("15", "-0.000833", "0.000125", "-4.1667e-06"), ("15.1", "-0.005"), ("14.8",),
    ("21.1", "-0.09"), ("23.5", "-0.12")])
APPR_0_23100 = given([20, 60, 70, 90, 110], [
    ("7.2",), ("7.3", "-0.005"), ("7",), ("5.6", "0.09", "-0.001"), ("17.3", "-0.175", "0.0005"),
    ("12.9", "-0.08")])
APPR_14000_15000 = given([-20, 20, 60, 70], [
    ("12.8", "-0.04"), ("12.3", "-0.085", "-0.001"), ("12.4", "-0.115", "0.00025"), ("12.4", "-0.1"),
    ("11.7", "-0.09")])

# Landing chart.
LAND_0_15000 = given([-20, 0, 20, 60, 80, 90, 110], [
    ("37", "-0.005"), ("37.1",), ("37.1", "-0.005"), ("37.1", "-0.0025", "-0.000125"),
    ("-4.9", "1.29", "-0.01"), ("59.1", "-0.31"), ("62.7", "-0.395", "0.0005"), ("56.1", "-0.28")])
LAND_14000_23100 = given([-20, 20, 60], [
    ("10.8", "-0.05"), ("9.9", "-0.115", "-0.001"), ("9.9", "-0.14", "0.00025"), ("9.6", "-0.12")])

GIVEN_APPROACH = {(0, 15000): APPR_0_15000, (0, 16000): APPR_0_16000, (0, 23100): APPR_0_23100,
                  (14000, 15000): APPR_14000_15000}
GIVEN_LANDING = {(0, 15000): LAND_0_15000, (14000, 23100): LAND_14000_23100}


def pressure_ratio(h):
    return (1 - 6.87559e-6 * h) ** 5.2559


def blend(b):
    value = (1 - pressure_ratio(b)) / (1 - pressure_ratio(14000))
    return Fr("%.12f" % value)


def g(line, t):
    return nodes.line_value(line, t)


_THRUST_AND_DRAG = {}


def thrust_and_drag(b, t):
    """A(b, T) and C(b, T) of the approach model (and A0, A14), kept once worked out."""
    key = (b, Fr(t))
    if key not in _THRUST_AND_DRAG:
        _THRUST_AND_DRAG[key] = _thrust_and_drag(b, Fr(t))
    return _THRUST_AND_DRAG[key]


def _thrust_and_drag(b, t):
    a0 = (g(APPR_0_15000, t) - g(APPR_0_23100, t)) / (Fr(1, 15000) - Fr(1, 23100))
    c0 = a0 / 15000 - g(APPR_0_15000, t)
    c14 = c0 * (1 - DRAG_ALTITUDE_SHARE)
    a14 = (g(APPR_14000_15000, t) + c14) * 15000
    lam = blend(b)
    return a0 + lam * (a14 - a0), c0 * (1 - DRAG_ALTITUDE_SHARE * lam), a0, a14


BAND_MARGIN = Fr("0.05")
_APPROACH_THRUST = {}


def approach_thrust(t):
    """A(b, T) of the approach chart for every band, from the top band down: the model's A, raised where
    needed so that (1) at each climb-limited weight of the climb-limit chart (held at 23100 lb where its line
    lies above) the approach gradient, after the anti-ice correction of its case, is the 2.1 % requirement,
    and (2) a band climbs at least BAND_MARGIN better than the band above it at 15000 and 23100 lb (so at
    every weight between)."""
    t = Fr(t)
    if t not in _APPROACH_THRUST:
        thrust = {}
        for b in reversed(BANDS):
            a, c, _, _ = thrust_and_drag(b, t)
            for needed, weight in climb_requirement.requirements(b, t):
                a = max(a, (needed + c) * min(weight, climb_requirement.NOT_LIMITING))
            if b + 2000 in thrust:
                # Between this band and the one above, at every 500 ft, where the program interpolates both the
                # gradients and the climb-limited weights linearly.
                _, c_above, _, _ = thrust_and_drag(b + 2000, t)
                for x in (Fr(1, 4), Fr(1, 2), Fr(3, 4)):
                    for needed, weight in climb_requirement.requirements_between(b, b + 2000, x, t):
                        w = min(weight, climb_requirement.NOT_LIMITING)
                        a = max(a, ((needed - x * (thrust[b + 2000] / w - c_above)) / (1 - x) + c) * w)
            if b + 2000 in thrust:
                _, c_above, _, _ = thrust_and_drag(b + 2000, t)
                for w in (WEIGHTS[0], WEIGHTS[-1]):
                    a = max(a, (thrust[b + 2000] / w - c_above + c + BAND_MARGIN) * w)
            thrust[b] = a
        _APPROACH_THRUST[t] = thrust
    return _APPROACH_THRUST[t]


def raw_approach_model(b, w, t):
    _, c, _, _ = thrust_and_drag(b, t)
    return approach_thrust(t)[b] / w - c


def approach_model(b, w, t):
    """The approach gradient: the raw model, or where a hotter temperature's requirement asks for more, the
    largest raw value at any hotter whole degree up to 130 °F (a climb gradient never rises with
    temperature). Below the first band that a requirement raises, the raw model itself."""
    t = Fr(t)
    best = raw_approach_model(b, w, t)
    if b < FIRST_RAISED_BAND:
        return best
    first = -(-t.numerator // t.denominator)  # ceil
    for hotter in range(max(first, LOW), HIGH + 1):
        value = raw_approach_model(b, w, hotter)
        if float(value) > float(best):
            best = value
    return best


def landing_ratio_and_drag(t):
    """k(T) and CL(T) of the landing model."""
    _, _, a0, a14 = thrust_and_drag(0, t)
    k = (g(LAND_0_15000, t) - g(LAND_14000_23100, t)) / (a0 / 15000 - a14 / 23100)
    return k, k * a0 / 15000 - g(LAND_0_15000, t)


def landing_model(b, w, t):
    a, _, _, _ = thrust_and_drag(b, t)
    k, cl = landing_ratio_and_drag(t)
    return k * a / w - cl


def chart_lines(model, given_lines, raised_from=None):
    lines, labels = [], []
    for b in BANDS:
        for w in WEIGHTS:
            if (b, w) in given_lines:
                lines.append(given_lines[(b, w)])
                labels.append("%d ft, %d lb (given)" % (b, w))
            elif raised_from is not None and b >= raised_from:
                lines.append(nodes.project_monotone(lambda t, b=b, w=w: model(b, w, t), APPROACH_BREAKS, DEGREES,
                                                    LOW, HIGH))
                labels.append("%d ft, %d lb" % (b, w))
            else:
                lines.append(nodes.project(lambda t, b=b, w=w: model(b, w, t), BREAKS, DEGREES, LOW, HIGH))
                labels.append("%d ft, %d lb" % (b, w))
    return lines, labels


def header(name, given_text, rule):
    return comment(
        name + ": the band-argument chart, eight bands (0 to 14000 ft by 2000 ft) of eleven weight lines in "
        "ChartTemp (°F), interpolated at ChartWeight by InterpWeightTo23100.",
        "Given lines, as stated: " + given_text + ". Every other line is supplied and is not the aircraft's "
        "certified chart data. Rule: a climb gradient is excess thrust over weight less drag over weight, "
        "G = A(b, T)/w - C(b, T). A and C at 0 ft come from the given approach lines at 15000 and 23100 lb; "
        "A at 14000 ft from the given 14000-ft approach line; between the bands A blends with the ISA "
        "pressure ratio, lam(b) = (1 - d(b)) / (1 - d(14000)), and C = C0 (1 - 0.125 lam). " + rule,
        "Breaks of a supplied line: -20, 20, 60, 70, 80, 90, 110 (approach lines from 4000 ft up: -20, 0, 20, "
        "40, 60, 80, 100); straight end pieces through the model at -40 and -20, and from the last break to "
        "130 °F, quadratic inner pieces through the model at their ends and midpoint (on the approach lines "
        "from 4000 ft up, a parabola that would turn inside its span takes its vertex at the nearer end).")


APPROACH_RULE = ("Approach: G = A'/w - C, the thrust term A' being A raised, band by band from 14000 ft "
                 "down, where the climb-limit chart's given lines ask for more: at each band and 500, 1000 and "
                 "1500 ft above it, for each anti-ice setting with climb-limit lines of its own there, the "
                 "approach gradient at the heavier spoiler case's climb-limited weight (held at 23100 lb), after "
                 "the approach anti-ice correction, is at least the 2.1 % approach climb requirement; and each "
                 "band climbs at least 0.05 % better than the band above it. From 4000 ft up a line takes at "
                 "each T the largest model value at T or any hotter whole degree (a climb gradient never rises "
                 "with temperature). At 0 and 2000 ft the requirement raises nothing, and the model, quadratic "
                 "between the breaks, is the lines exactly.")
LANDING_RULE = ("Landing: G = k(T) A/w - CL(T), k and CL fixed at each T by the given landing lines at 0 ft "
                "15000 lb and 14000 ft 23100 lb (k near 2: the all-engine to one-engine thrust ratio).")


def chart_file(name, lines, labels, given_text, rule):
    out = [header(name, given_text, rule)]
    out.append('#include "charts/band_helpers.h"\n#include "landing/landing_climb_charts.h"\n\n')
    out.append("namespace {\n\n// clang-format off\n")
    out.append(nodes.cpp_line_table(lines, labels))
    out.append("// clang-format on\n\n} // namespace\n\n")
    out.append("const BandChartTable %sTable{EightBands, 8, Lines, 11, InterpWeightTo23100};\n\n" % name)
    out.append("void %s(double band) {\n    EvaluateBandChart(%sTable, band);\n}\n" % (name, name))
    return "".join(out)


def generate():
    appr, appr_labels = chart_lines(approach_model, GIVEN_APPROACH, FIRST_RAISED_BAND)
    land, land_labels = chart_lines(landing_model, GIVEN_LANDING)
    return {
        "src/landing/appr_climb_chart.cpp": chart_file(
            "ApprClimbChart", appr, appr_labels,
            "0 ft at 15000, 16000 and 23100 lb; 14000 ft at 15000 lb", APPROACH_RULE),
        "src/landing/land_climb_chart.cpp": chart_file(
            "LandClimbChart", land, land_labels, "0 ft at 15000 lb; 14000 ft at 23100 lb", LANDING_RULE),
    }


if __name__ == "__main__":
    # The figures that pin the rule, at 32 / 59 / 100 °F.
    for name, model, b, w in [("approach", approach_model, 6000, 20000), ("approach", approach_model, 14000, 23100),
                              ("landing", landing_model, 0, 23100), ("landing", landing_model, 8000, 19000)]:
        print(name, b, w, ["%.4f" % float(model(b, w, t)) for t in (32, 59, 100)])
