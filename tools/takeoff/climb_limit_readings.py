"""The given readings of the climb-limit weight charts (lb, T in deg F): the lines that the flaps-20 and
flaps-8 climb-limit charts copy, and that the flaps-20 climb model of the gradient charts is built from."""

from fractions import Fraction as Fr

from chart_fit import Line, given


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
