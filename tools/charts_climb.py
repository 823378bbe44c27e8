"""The climb-limit weight charts, flaps 20 and flaps 8."""

from decimal import Decimal
from fractions import Fraction as Fr

from chart_fit import T_MIN_F, Line, Piece, given, limit_chart_source, node_fit, single, t_max_f

# ------------------------------------------------------------------------------------------------
# Given readings (lb, T in deg F)

# Flaps 20, APR armed, anti-ice off: 6000 ft and 14000 ft lines, and the warm piece of the 12000-ft line.
L3 = Line(["89.3541"], [given("33366.042", "-122.1276"), given("33642.963", "-125.226744")])
L7 = Line(
    ["24.2094", "37.2383", "55.4788", "62.0935"],
    [
        given("24572.336", "-87.523697"),
        given("24170.778", "-59.984573", "-0.45239674"),
        given("24012.466", "-52.393038", "-0.5420952"),
        given("25040.066", "-100.990219"),
        given("25413.223", "-106.99981"),
    ],
)
G6 = given("26989.998", "-106.400057")
# Flaps 20, APR off, anti-ice off, 12000 ft.
O6 = Line(
    ["33.3257", "62.4374"],
    [
        given("26143.043", "-115.967349"),
        given("26082.863", "-117.63437", "0.10420895"),
        given("25742.416", "-105.675223"),
    ],
)
# Flaps 8, APR armed, anti-ice off, 10000 ft.
E3 = Line(
    ["66.6757", "78.2162"],
    [
        given("30783.559", "-116.026818"),
        given("29809.087", "-80.037162", "-0.3205748"),
        given("31423.565", "-125.752528"),
    ],
)
FLAPS20_SLOT0 = given("25000", "-10")
CEILING = given("24863.636", "-4.545455")
PLACEHOLDER = given("25000")

# The point that the flaps 8, APR armed, NAC HT 12000-ft line passes through.
F8_NAC_12000_POINT = (Fr(30), "24879.79608")

P_NAC = Fr(369)  # lb lost with nacelle heat
P_FULL = Fr(1460)  # lb lost with full anti-ice

RULE = """Lines copied from the chart readings: flaps 20 APR armed anti-ice off at 6000 ft (L3) and
14000 ft (L7), the warm piece of its 12000-ft line (T >= 66.7038, G6), flaps 20 APR off anti-ice off at
12000 ft (O6), flaps 8 APR armed anti-ice off at 10000 ft (E3); the non-limiting lines 25000 - 10 T,
24863.636 - 4.545455 T (flaps 20) and 25000 (flaps 8).
Every other line is the node fit (pieces through equally spaced nodes; the coldest piece from
min(b1 - 20, -49 deg F), the hottest to the page's hottest temperature at the line's altitude,
9/5 (54 - 0.0023571 A) + 32, or to bm + 20 when that lies less than 5 above the last break bm) of this
target:
- flaps 20, APR armed: B20(T, A) = L3 + (A - 6000) / 8000 (L7 - L3), linear in altitude; the 12000-ft
  line below 66.7038 deg F is B20 + s, s = G6(66.7038) - B20(66.7038, 12000), so it meets G6;
- APR off: the APR-armed target + min(O6 - the APR-armed 12000-ft line, 0), at every altitude and both
  flaps (APR off never above APR armed);
- flaps 8: E3 + F20(T, A) - F20(T, 10000), F20 the flaps 20 APR-armed target above (B20, or its
  12000-ft line);
- NAC HT: the anti-ice-off target - 369 lb; full anti-ice: - 1460 lb; the flaps 8 APR armed NAC HT
  12000-ft line is the straight line through (30 deg F, 24879.79608) with the target's chord slope over
  -49 to 50 deg F (rounded to 6 decimals).
The weights fall with temperature and altitude since L3 and L7 fall and L7 < L3.
A fitted piece that the chart gives as of degree 2 where the target is straight takes the bow
k (T - a) (T - b), zero at its breaks a and b, that lowers its middle by 0.1 % of the fit there."""


def b20(t, altitude):
    t = Fr(t)
    return L3(t) + (Fr(altitude) - 6000) / 8000 * (L7(t) - L3(t))


def fit(target, altitude, breaks=(), degrees=None, keep=None):
    return node_fit(target, list(breaks), degrees, T_MIN_F, t_max_f(altitude), keep)


def build():
    s = G6(Fr("66.7038")) - b20(Fr("66.7038"), 12000)
    slot6_aa = fit(lambda t: b20(t, 12000) + s, 12000, ["39.6437", "57.2829", "66.7038"], [1, 2, 1, 1], {3: G6})

    # APR off never climbs better than APR armed: the given lines cross only in the cold, where the
    # weights lie far above the maximum takeoff weight.
    def delta_apr(t):
        return min(O6(t) - slot6_aa(t), Fr(0))

    # APR-armed, anti-ice-off targets of flaps 20 at 0 to 14000 ft.
    def aa20(k):
        if k == 3:
            return L3
        if k == 6:
            return slot6_aa
        if k == 7:
            return L7
        return lambda t: b20(t, 2000 * k)

    def off20(k):
        return lambda t: aa20(k)(t) + delta_apr(t)

    # Flaps 8 at 4000 to 14000 ft (slot j is 4000 + 2000 j).
    # The flaps 20 altitude structure, its 12000-ft line included, hung on the flaps 8 10000-ft line.
    def aa8(j):
        if j == 3:
            return E3
        k = 2 + j
        return lambda t: E3(t) + aa20(k)(t) - aa20(5)(t)

    def off8(j):
        return lambda t: aa8(j)(t) + delta_apr(t)

    def minus(target, p):
        return lambda t: target(t) - p

    def alt20(k):
        return 2000 * k

    def alt8(j):
        return 4000 + 2000 * j

    ceiling = single(CEILING)
    placeholder = single(PLACEHOLDER)

    def f20(target_of, penalty, k, breaks=(), degrees=None):
        return fit(minus(target_of(k), penalty), alt20(k), breaks, degrees)

    def f8(target_of, penalty, j, breaks=(), degrees=None):
        return fit(minus(target_of(j), penalty), alt8(j), breaks, degrees)

    flaps20 = [
        dict(
            label="APR armed, anti-ice off",
            apr=1,
            ai=0,
            cutoff="1000",
            lines=[
                single(FLAPS20_SLOT0),
                f20(aa20, 0, 1),
                f20(aa20, 0, 2),
                L3,
                f20(aa20, 0, 4, ["78.1292"]),
                f20(aa20, 0, 5, ["58.8864", "79.9332"]),
                slot6_aa,
                L7,
            ],
        ),
        dict(
            label="APR off, anti-ice off",
            apr=0,
            ai=0,
            cutoff=None,
            lines=[
                f20(off20, 0, 0),
                f20(off20, 0, 1),
                f20(off20, 0, 2, ["94.8292"]),
                f20(off20, 0, 3, ["81.5034", "93.8041"]),
                f20(off20, 0, 4, ["63.6674", "83.9636"]),
                f20(off20, 0, 5, ["46.8565", "71.4579"]),
                O6,
                f20(off20, 0, 7, ["15.8998", "51.3667"], [1, 2, 1]),
            ],
        ),
        dict(
            label="APR armed, NAC HT",
            apr=1,
            ai=1,
            cutoff="9000",
            lines=[ceiling] * 5
            + [
                f20(aa20, P_NAC, 5),
                f20(aa20, P_NAC, 6),
                f20(aa20, P_NAC, 7, ["12.623", "36.8197", "44.4918"]),
            ],
        ),
        dict(
            label="APR armed, full anti-ice",
            apr=1,
            ai=2,
            cutoff="7000",
            lines=[ceiling] * 4
            + [
                f20(aa20, P_FULL, 4),
                f20(aa20, P_FULL, 5),
                f20(aa20, P_FULL, 6, ["19.5082", "32.0984", "44.0984"]),
                f20(aa20, P_FULL, 7, ["1.0164", "14.7869", "36.4262", "43.1148"], [1, 1, 2, 1, 1]),
            ],
        ),
        dict(
            label="APR off, NAC HT",
            apr=0,
            ai=1,
            cutoff="7000",
            lines=[ceiling] * 4
            + [
                f20(off20, P_NAC, 4),
                f20(off20, P_NAC, 5),
                f20(off20, P_NAC, 6, ["19.3538", "37.2615", "44.6462"]),
                f20(off20, P_NAC, 7, ["6.9846", "38.9231"]),
            ],
        ),
        dict(
            label="APR off, full anti-ice",
            apr=0,
            ai=2,
            cutoff="7000",
            lines=[ceiling] * 4
            + [
                f20(off20, P_FULL, 4),
                f20(off20, P_FULL, 5, ["35.0462"]),
                f20(off20, P_FULL, 6, ["18.2462", "38.5538"], [1, 2, 1]),
                f20(off20, P_FULL, 7, ["5.6923", "37.6308"]),
            ],
        ),
    ]

    # The NAC HT 12000-ft line of flaps 8 with APR armed: through the stated point, chord slope.
    nac_target = minus(aa8(4), P_NAC)
    slope = (nac_target(Fr(50)) - nac_target(T_MIN_F)) / (50 - T_MIN_F)
    slope = Fr(round(slope * 10**6), 10**6)
    t0, w0 = F8_NAC_12000_POINT
    c0 = Fr(w0) - slope * t0
    slope_text = "%.6f" % float(slope)
    c0_text = str(Decimal(w0) - Decimal(slope_text) * int(t0))
    assert Fr(c0_text) == c0, (c0_text, c0)
    f8_nac_12000 = single(Piece([c0, slope], [c0_text, slope_text]))

    flaps8 = [
        dict(
            label="APR armed, anti-ice off",
            apr=1,
            ai=0,
            cutoff="4000",
            lines=[
                f8(aa8, 0, 0),
                f8(aa8, 0, 1, ["96"]),
                f8(aa8, 0, 2, ["83.7027"]),
                E3,
                f8(aa8, 0, 4, ["53.4324", "73.4865"]),
                f8(aa8, 0, 5, ["38.1081", "58.1622", "65.5405"]),
            ],
        ),
        dict(
            label="APR off, anti-ice off",
            apr=0,
            ai=0,
            cutoff="4000",
            lines=[
                f8(off8, 0, 0),
                f8(off8, 0, 1),
                f8(off8, 0, 2, ["84.4601"]),
                f8(off8, 0, 3, ["71.5023"]),
                f8(off8, 0, 4, ["61.1737"]),
                f8(off8, 0, 5, ["31.8779", "50.6573", "64.9296"], [1, 2, 2, 1]),
            ],
        ),
        dict(
            label="APR armed, NAC HT",
            apr=1,
            ai=1,
            cutoff="10000",
            lines=[placeholder] * 4 + [f8_nac_12000, f8(aa8, P_NAC, 5)],
        ),
        dict(
            label="APR armed, full anti-ice",
            apr=1,
            ai=2,
            cutoff="7000",
            lines=[placeholder] * 2
            + [
                f8(aa8, P_FULL, 2),
                f8(aa8, P_FULL, 3, ["38.9831", "44.4068"]),
                f8(aa8, P_FULL, 4, ["19.8305", "31.5254", "45.2542"], [1, 1, 2, 1]),
                f8(aa8, P_FULL, 5, ["5.7627", "18.1356", "28.1356", "40.5085"], [1, 1, 2, 2, 1]),
            ],
        ),
        dict(
            label="APR off, NAC HT",
            apr=0,
            ai=1,
            cutoff="9000",
            lines=[placeholder] * 3
            + [
                f8(off8, P_NAC, 3),
                f8(off8, P_NAC, 4),
                f8(off8, P_NAC, 5, ["27.7966", "40"]),
            ],
        ),
        dict(
            label="APR off, full anti-ice",
            apr=0,
            ai=2,
            cutoff="7000",
            lines=[placeholder] * 2
            + [
                f8(off8, P_FULL, 2),
                f8(off8, P_FULL, 3, ["34.0678", "45.9322"], [1, 2, 1]),
                f8(off8, P_FULL, 4, ["22.5424", "42.0339"]),
                f8(off8, P_FULL, 5, ["1.1864", "16.4407", "35.4237", "42.0339"], [1, 2, 1, 1, 1]),
            ],
        ),
    ]
    return flaps20, flaps8


def climb_charts(files):
    flaps20, flaps8 = build()
    limit_chart_source(
        files,
        "climb_weight_flaps20_chart.cpp",
        "Climb-limit weight chart, flaps 20: six option cases, lines at 0 to 14000 ft.",
        RULE,
        "ClimbWeightFlaps20Table",
        flaps20,
        False,
        "InterpAlt0to14000",
    )
    limit_chart_source(
        files,
        "climb_weight_flaps8_chart.cpp",
        "Climb-limit weight chart, flaps 8: six option cases, lines at 4000 to 14000 ft.",
        RULE,
        "ClimbWeightFlaps8Table",
        flaps8,
        False,
        "InterpAlt4000to14000Ext",
    )
