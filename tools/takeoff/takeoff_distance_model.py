"""The takeoff-distance generator's model surfaces: the distance over altitude, weight and temperature that
the supplied lines of each chart follow, built from the given lines.
Part of the takeoff-distance chart generator, takeoff_distance_gen.py; standard library only."""

import math

from takeoff_distance_lines import (
    F20OFF_0_15000, F20OFF_PIECES, F20ON_0_15000, F8_14000_23500, F8OFF_0_15000, F8ON_0_15000,
    F8ON_14000_22000, line_value, piece_value
)


# ----------------------------------------------------------------------------------------------
# Model surfaces.


def phi(t):
    return line_value(F8ON_0_15000, t)


def delta(h):
    return 0.0082 * h if h <= 6000 else 49.2 + 0.0036 * (h - 6000)


S0_STATED = {15000: 2954.2625, 16000: 3133.7625, 22750: 5448.7625, 23000: 5569.0, 23500: 5818.7375}


def s0(w):
    if w in S0_STATED:
        return S0_STATED[w]
    x = (w - 15000) / 1000
    return 2954.2625 + 164.3642 * x + 20.30974 * x * x


def alt_a(h):
    k = h / 1000
    if k <= 6:
        return 0.00893 * k + 0.00907 * k * k
    if k <= 10:
        return 0.3801 + 0.10015 * (k - 6)
    return 0.7807 + 0.0926 * (k - 10)


def g(w):
    return 1 - 0.15 * (23500 - w) / 8500


def s59(h, w):
    return s0(w) * math.exp(alt_a(h) * g(w))


def model(h, w, t):
    return s59(h, w) * phi(t + delta(h)) / phi(59 + delta(h))


def residual_14000(t):
    return line_value(F8ON_14000_22000, t) / model(14000, 22000, t)


def f8on_surface(h, w, t):
    if h == 14000:
        if w <= 22000:
            return model(h, w, t) * residual_14000(t)
        g22 = line_value(F8ON_14000_22000, t)
        g23 = line_value(F8_14000_23500, t)
        f = (s59(h, w) - s59(h, 22000)) / (s59(h, 23500) - s59(h, 22000))
        return g22 + (g23 - g22) * f
    if h == 12000:
        return model(h, w, t) * (1 + (residual_14000(t) - 1) / 2)
    return model(h, w, t)


def r20(h, w):
    return 0.9359 + 0.00045 * h / 1000 + 0.000529 * (w - 15000) / 1000


def f20on_surface(h, w, t):
    return f8on_surface(h, w, t) * r20(h, w)


def excess(off_line, on_line, weight_factor):
    def add(h, w, t):
        e = line_value(off_line, t) - line_value(on_line, t)
        return e * (1 + 0.027 * h / 1000) * weight_factor(w)
    return add


def linear_factor(w_top):
    return lambda w: max(0.0, (w_top - w) / (w_top - 15000))


def f20_weight_factor_17000():
    """The boost-off excess share at 17000 lb that the given 0-ft 17000-lb piece (-20..40 F) shows: the
    mean over its knots of (given - rudder-boost-on surface) / E."""
    coef = F20OFF_PIECES[(0, 17000)][0][1]
    shares = []
    for t in (-20, 0, 20, 40):
        e = line_value(F20OFF_0_15000, t) - line_value(F20ON_0_15000, t)
        shares.append((piece_value(tuple(str(c) for c in coef), t) - f20on_surface(0, 17000, t)) / e)
    return sum(shares) / len(shares)


def f20_weight_factor(w):
    # Straight from 1 at 15000 lb through the 17000-lb share to 0 at 21000 lb and above.
    share = F20_SHARE_17000
    if w <= 17000:
        return 1 + (share - 1) * (w - 15000) / 2000
    return max(0.0, share * (21000 - w) / 4000)


EXCESS8 = excess(F8OFF_0_15000, F8ON_0_15000, linear_factor(24000))


def f8off_surface(h, w, t):
    return f8on_surface(h, w, t) + EXCESS8(h, w, t)


F20_SHARE_17000 = None
EXCESS20 = excess(F20OFF_0_15000, F20ON_0_15000, f20_weight_factor)


def f20off_surface(h, w, t):
    return f20on_surface(h, w, t) + EXCESS20(h, w, t)


SURFACE = {"f8on": f8on_surface, "f8off": f8off_surface, "f20on": f20on_surface, "f20off": f20off_surface}
