"""The brake-energy weight charts, flaps 20 and flaps 8, with their wind factors."""

from fractions import Fraction as Fr

from chart_fit import T_MIN_F, Line, given, limit_chart_source, node_fit, single, t_max_f

# ------------------------------------------------------------------------------------------------
# Given readings (lb, T in deg F, W in lb)

# Flaps 20, APR armed, anti-ice off: 6000 ft and 8000 ft.
L3B = Line(["78.8664"], [given("25680.054", "-35.922959"), given("25575.244", "-34.594")])
L4B = Line(
    ["42.0243", "53.1579", "74.413", "85.9514"],
    [
        given("24861.873", "-39.205489"),
        given("25332.68", "-50.408676"),
        given("25916.976", "-76.797742", "0.28965309"),
        given("24241.001", "-32.721175"),
        given("24172.606", "-31.925439"),
    ],
)
QT20 = Line(
    ["19000", "23000"],
    [
        given("240.82", "-0.002041"),
        given(
            "103117.09425",
            "-19.8552003517495",
            "0.00143473907345311",
            "-4.60224084735997e-08",
            "5.52947319716839e-13",
        ),
        given("230.626", "-0.001021"),
    ],
)
QH20_LIGHT = given("22.10667", "0.0013606666600015")
QH20_HEAVY = given("59.858", "-0.00068")
# Flaps 8, APR off, anti-ice off: 0 ft and 2000 ft, and the factors.
E0 = single(given("27764.128", "-37.626568"))
E1 = single(given("27539.707", "-44.095411"))
QT8_OFF = single(given("190.83224", "0.000743610714426559", "-1.60892857175561e-08"))
QH8_OFF = single(given("32.20558", "0.000921194630163538", "-2.38285046051014e-08"))
QT8_ARMED = single(
    given("4431.09222", "-0.602972520635754", "2.83702381322248e-05", "-4.43027778349667e-10")
)
PLACEHOLDER = single(given("25000"))

GROWTH = Fr("0.23")  # growth of the 2000-ft decrement per step of altitude
ANTI_ICE_GAIN = Fr(500)  # lb: with anti-ice on the limit lies higher (less limiting)
W_MIN, W_MAX = Fr(14000), Fr(25000)

RULE = """Lines copied from the chart readings: flaps 20 APR armed anti-ice off at 6000 ft (L3b) and 8000 ft
(L4b) with its tailwind factor and the light and heavy pieces of its headwind factor; flaps 8 APR off
anti-ice off at 0 ft (E0) and 2000 ft (E1) with both factors (and the 4 lb term); the flaps 8 APR armed
anti-ice off tailwind factor; the non-limiting constant 25000.
Every other line is the node fit (pieces through equally spaced nodes; the coldest piece from
min(b1 - 20, -49 deg F), the hottest to the page's hottest temperature at the line's altitude, or to
bm + 20 when that lies less than 5 above the last break bm) of this target:
- the weight falls by d_j(T) from the line of 2000 (j - 1) ft to that of 2000 j ft, with
  d_j = d_ref (1 + 0.23 (j - 1)) / (1 + 0.23 (j_ref - 1)): flaps 20 d_ref = L3b - L4b (j_ref 4), flaps 8
  d_ref = E0 - E1 (j_ref 1); flaps 20 4000 ft = L3b + d_3, 10000 ft = L4b - d_5, and so on up;
  flaps 8 2000 j ft = 2000 (j - 1) ft line - d_j;
- APR off has the APR-armed lines of the same flaps; anti-ice on the anti-ice-off lines + 500 lb.
Wind factors (W from 14000 to 25000 lb): the flaps 20 headwind factor's two quartics pass through five
equally spaced nodes of min(light piece, heavy piece); every other missing factor is the node fit of the
flaps 20 APR armed anti-ice off factor (flaps 20) or of the flaps 8 APR off anti-ice off factor (flaps 8,
the tailwind factor without the 4 lb) onto its own breaks; a factor with the same structure is a copy.
A fitted piece that the chart gives as of degree d >= 2 where the target is of lower degree takes the
bow k (x - a)^ceil(d/2) (x - b)^floor(d/2), zero at its breaks a and b, that moves its middle by 0.1 % of
the fit there: down, except a tailwind factor, which goes up (both on the cautious side)."""


def fit_t(target, altitude, breaks=(), degrees=None):
    return node_fit(target, list(breaks), degrees, T_MIN_F, t_max_f(altitude))


def fit_w(target, breaks=(), degrees=None, bow_sign=-1):
    return node_fit(target, list(breaks), degrees, W_MIN, W_MAX, bow_sign=bow_sign)


def decrement(d_ref, j_ref, j):
    return lambda t: d_ref(t) * (1 + GROWTH * (j - 1)) / (1 + GROWTH * (j_ref - 1))


def flaps20_targets():
    """Targets of slots 2 to 7 (APR armed, anti-ice off)."""

    def d_ref(t):
        return L3B(t) - L4B(t)

    targets = {3: L3B, 4: L4B}
    d3 = decrement(d_ref, 4, 3)
    targets[2] = lambda t: L3B(t) + d3(t)
    for j in (5, 6, 7):
        prev, dj = targets[j - 1], decrement(d_ref, 4, j)
        targets[j] = (lambda p, d: lambda t: p(t) - d(t))(prev, dj)
    return targets


def flaps8_targets():
    def d_ref(t):
        return E0(t) - E1(t)

    targets = {0: E0, 1: E1}
    for j in range(2, 8):
        prev, dj = targets[j - 1], decrement(d_ref, 1, j)
        targets[j] = (lambda p, d: lambda t: p(t) - d(t))(prev, dj)
    return targets


def plus(target, gain):
    return lambda t: target(t) + gain


def build():
    t20 = flaps20_targets()
    t8 = flaps8_targets()

    def f20(k, breaks=(), degrees=None, gain=0):
        return fit_t(plus(t20[k], gain), 2000 * k, breaks, degrees)

    def f8(k, breaks=(), degrees=None, gain=0):
        return fit_t(plus(t8[k], gain), 2000 * k, breaks, degrees)

    # The flaps 20 headwind factor: its two middle quartics through the tent of the given pieces.
    def tent(w):
        return min(QH20_LIGHT(w), QH20_HEAVY(w))

    qh20_breaks = ["17500", "19500", "21500"]
    qh20 = fit_w(tent, qh20_breaks, [1, 4, 4, 1])
    qh20 = Line(qh20_breaks, [QH20_LIGHT, qh20.pieces[1], qh20.pieces[2], QH20_HEAVY])

    g = ANTI_ICE_GAIN
    flaps20 = [
        dict(
            label="APR armed, anti-ice off",
            apr=1,
            ai=0,
            cutoff="3000",
            lines=[PLACEHOLDER] * 2
            + [
                f20(2),
                L3B,
                L4B,
                f20(5, ["0.5263", "18.9474", "33.1174", "58.6235", "73.1984"], [1, 2, 2, 2, 1, 1]),
                f20(6, ["-26.3968", "-4.5344", "23.4008", "43.0364", "68.5425"], [1, 2, 2, 1, 2, 1]),
                f20(7, ["-28.6235", "-2.7126", "29.4737", "57.4089"], [1, 2, 2, 1, 1]),
            ],
            qT=QT20,
            qH=qh20,
        ),
        dict(
            label="APR off, anti-ice off",
            apr=0,
            ai=0,
            cutoff="3000",
            lines=[PLACEHOLDER] * 2
            + [
                f20(2),
                f20(3, ["69.1322", "86.4876", "93.719"], [1, 2, 1, 1]),
                f20(4, ["41.2397", "65.2066", "81.5289", "88.3471"], [1, 2, 2, 1, 1]),
                f20(5, ["10.8678", "41.8595", "62.314", "79.6694"], [1, 1, 1, 2, 1]),
                f20(
                    6,
                    ["-30.4545", "-6.9008", "18.719", "36.4876", "57.9752", "74.0909"],
                    [1, 2, 2, 1, 2, 2, 1],
                ),
                f20(7, ["-24.876", "-0.9091", "30.0826", "55.9091", "66.0331"], [1, 2, 2, 2, 1, 1]),
            ],
            qT=QT20,
            qH=fit_w(qh20, ["17500", "18500", "19500", "20500", "21500"], [1, 2, 1, 2, 2, 1]),
        ),
        dict(
            label="APR armed, anti-ice on",
            apr=1,
            ai=1,
            cutoff="7000",
            lines=[PLACEHOLDER] * 4
            + [
                f20(4, ["32.266", "42.5123"], gain=g),
                f20(5, ["5.8621", "36.0099"], gain=g),
                f20(6, ["-30.197", "-11.2808", "5.2709", "25.5665", "45.468"], [1, 2, 2, 1, 2, 1], gain=g),
                f20(7, ["-31.1823", "-10.6897", "10", "29.9015", "44.0887"], [1, 2, 2, 2, 2, 1], gain=g),
            ],
            qT=QT20,
            qH=qh20,
        ),
        dict(
            label="APR off, anti-ice on",
            apr=0,
            ai=1,
            cutoff="7000",
            lines=[PLACEHOLDER] * 4
            + [
                f20(4, ["30.6849", "44.0183"], [1, 2, 1], gain=g),
                f20(5, ["3.653", "38.5388"], [1, 2, 1], gain=g),
                f20(6, ["-33.6073", "-21.1872", "-3.2877", "23.5616", "37.8082"], [1, 2, 2, 2, 1, 1], gain=g),
                f20(
                    7,
                    ["-34.7032", "-23.7443", "-9.863", "7.1233", "31.2329", "40.1826"],
                    [1, 2, 2, 1, 2, 1, 1],
                    gain=g,
                ),
            ],
            qT=fit_w(QT20, ["19000", "21000", "23000", "24000"], [1, 2, 2, 1, 1], bow_sign=1),
            qH=fit_w(qh20, ["17500", "18500", "19500", "20500", "21500"], [1, 1, 2, 2, 2, 1]),
        ),
    ]

    flaps8 = [
        dict(
            label="APR armed, anti-ice off",
            apr=1,
            ai=0,
            cutoff="4000",
            lines=[
                PLACEHOLDER,
                f8(1, ["108.8043"]),
                f8(2, ["80.6522", "95.2989", "100.4348"], [1, 2, 1, 1]),
                f8(3, ["51.3587", "69.4293", "81.9837"]),
                f8(
                    4,
                    ["-4.7554", "17.8804", "32.7174", "46.6033", "60.2989", "75.3261", "87.6902"],
                    [1, 2, 2, 2, 2, 2, 2, 1],
                ),
                f8(
                    5,
                    ["-29.1033", "-9.3207", "9.8913", "23.2065", "39.9457", "56.3043", "70.7609", "77.9891"],
                    [1, 2, 2, 2, 1, 2, 2, 1, 1],
                ),
                f8(6, ["-28.913", "-5.8967", "19.7826", "40.5163", "59.538", "69.4293"], [1, 2, 2, 1, 2, 1, 1]),
                f8(7, ["-28.5326", "-1.5217", "19.5924", "40.5163", "63.5326"], [1, 2, 2, 1, 2, 1]),
            ],
            qT=QT8_ARMED,
            qH=fit_w(QH8_OFF, ["17500", "21500"], [1, 4, 1]),
        ),
        dict(
            label="APR off, anti-ice off",
            apr=0,
            ai=0,
            cutoff=None,
            lines=[
                E0,
                E1,
                f8(2, ["86.2357"]),
                f8(3, ["54.8669", "93.6502"], [1, 2, 1]),
                f8(4, ["7.9087", "25.5894", "48.0228", "69.5057", "86.8061"], [1, 2, 2, 2, 2, 1]),
                f8(
                    5,
                    ["-19.8479", "-2.1673", "11.1407", "27.4905", "48.9734", "72.5475"],
                    [1, 2, 2, 1, 1, 2, 1],
                ),
                f8(6, ["-22.5095", "-0.4563", "22.7376", "39.6578", "67.9848"], [1, 2, 2, 2, 2, 1]),
                f8(7, ["-19.4677", "0.1141", "29.5817", "57.3384"], [1, 2, 2, 2, 1]),
            ],
            qT=QT8_OFF,
            qH=QH8_OFF,
            add="4",
        ),
        dict(
            label="APR armed, anti-ice on",
            apr=1,
            ai=1,
            cutoff="5000",
            lines=[PLACEHOLDER] * 3
            + [
                f8(3, gain=g),
                f8(4, ["11.8644", "24.7458", "40.339", "46.7797"], [1, 2, 2, 1, 1], gain=g),
                f8(
                    5,
                    ["-29.8305", "-7.9661", "-0.8475", "8.8136", "32.5424", "41.1864"],
                    [1, 2, 2, 2, 2, 1, 1],
                    gain=g,
                ),
                f8(6, ["-30", "-22.5424", "-14.0678", "9.8305", "34.5763"], [1, 2, 2, 2, 2, 1], gain=g),
                f8(7, ["-27.1186", "-3.2203", "20.5085", "39.8305"], [1, 2, 2, 1, 1], gain=g),
            ],
            qT=QT8_OFF,
            qH=fit_w(QH8_OFF, ["18000"], [2, 1]),
        ),
        dict(
            label="APR off, anti-ice on",
            apr=0,
            ai=1,
            cutoff="5000",
            lines=[PLACEHOLDER] * 3
            + [
                f8(3, gain=g),
                f8(4, ["7.2881", "18.6441", "36.6102"], [1, 2, 2, 1], gain=g),
                f8(
                    5,
                    ["-29.4915", "-12.3729", "-1.0169", "8.4746", "20", "30.339", "42.3729"],
                    [1, 2, 2, 2, 2, 2, 2, 1],
                    gain=g,
                ),
                f8(
                    6,
                    ["-31.0169", "-14.9153", "3.0508", "22.3729", "33.7288", "44.0678"],
                    [1, 2, 2, 1, 2, 1, 1],
                    gain=g,
                ),
                f8(7, ["-34.2373", "-18.9831", "3.8983", "31.8644", "44.2373"], [1, 2, 2, 2, 2, 1], gain=g),
            ],
            qT=QT8_OFF,
            qH=fit_w(QH8_OFF, ["17500", "18500", "19500", "20500", "21500"], [1, 1, 2, 1, 1, 1]),
        ),
    ]
    return flaps20, flaps8


def brake_charts(files):
    flaps20, flaps8 = build()
    limit_chart_source(
        files,
        "brake_energy_weight_flaps20_chart.cpp",
        "Brake-energy weight chart, flaps 20: four option cases, lines at 0 to 14000 ft, wind factors.",
        RULE,
        "BrakeEnergyWeightFlaps20Table",
        flaps20,
        True,
        "InterpAlt0to14000",
    )
    limit_chart_source(
        files,
        "brake_energy_weight_flaps8_chart.cpp",
        "Brake-energy weight chart, flaps 8: four option cases, lines at 0 to 14000 ft, wind factors.",
        RULE,
        "BrakeEnergyWeightFlaps8Table",
        flaps8,
        True,
        "InterpAlt0to14000",
    )
