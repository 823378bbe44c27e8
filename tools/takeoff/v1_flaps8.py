"""The V1 generator's flaps-8 charts (rudder boost on and off): their given lines and their rules.
Part of the V1 chart generator, v1_charts_gen.py; standard library only."""

from v1_knot_lines import (
    BANDS, Line, P, WEIGHTS, degree, highest_break, knot_line, merge_collinear, round_grid, vr
)


# ---------------------------------------------------------------------------------------------------
# Given lines (coefficients as the chart states them).

ON8_0_15000 = Line([-20, 0, 60, 80, 90],
                   [P(110, 0.05), P(109), P(109, 0.10833, -0.00375, 0.000041667), P(111), P(103, 0.1), P(94, 0.2)])
OFF8_0_15000 = Line([40, 60, 90, 100, 110],
                    [P(123), P(125, -0.05), P(122), P(131, -0.1), P(121), P(132, -0.1)])
BOTH8_0_23500 = Line([90, 100, 110], [P(136), P(118, 0.2), P(108, 0.3), P(130, 0.1)])

# The 59 F values of the flaps-8 charts at 0, 5000, 10000 and 12000 ft (rudder boost on, off).
FINGERPRINT8 = {
    ('on', 0): [110.90, 112.95, 114.00, 117.00, 120.00, 124.00, 127.00, 130.00, 133.00, 134.00, 136.00],
    ('off', 0): [122.05, 122.00, 122.00, 121.00, 121.00, 124.00, 127.00, 130.95, 133.00, 134.00, 136.00],
    ('on', 5000): [112.90, 113.82, 114.95, 116.92, 120.91, 123.95, 127.90, 130.95, 133.82, 134.82, 136.90],
    ('off', 5000): [121.05, 121.05, 121.00, 120.05, 121.00, 123.95, 127.90, 130.95, 133.90, 134.90, 136.90],
    ('on', 10000): [118.75, 118.85, 119.85, 121.85, 125.755, 130.80, 134.70, 136.87, 139.85, 140.85, 141.90],
    ('off', 10000): [120.00, 120.00, 120.00, 121.90, 125.755, 130.78, 134.75, 136.82, 139.85, 140.85, 141.90],
    ('on', 12000): [120.80, 122.78, 122.80, 125.80, 130.75, 133.80, 136.85, 139.85, 140.90, 141.90, 143.90],
    ('off', 12000): [120.95, 122.82, 122.80, 125.75, 130.70, 133.78, 136.85, 140.80, 140.90, 141.90, 143.90],
}


# ---------------------------------------------------------------------------------------------------
# Rule of the flaps-8, rudder-boost-on chart.

def blend(w, t):
    lam = (w - 15000) / 8500
    return (1 - lam) * ON8_0_15000(t) + lam * BOTH8_0_23500(t)


def blend_hot_slope(w):
    """The slope of the blend above 110 F (0.2 kt/F at 15000 lb, 0.1 at 23500 lb)."""
    lam = (w - 15000) / 8500
    return (1 - lam) * 0.2 + lam * 0.1


def shift(h):
    return 5 * h / 1000


def v59_on8(h, w):
    i = WEIGHTS.index(w)
    if h == 9000 and w in (16000, 17000):
        return {16000: 118.80, 17000: 118.75}[w]
    if h == 14000:
        if w == 15000:
            return 124.75
        # From 21000 lb the full 2 kt, so that the stated flaps-20 values there stay 1 kt or more below.
        offset = 2.00 if w >= 21000 else 1.07 + (w - 16000) / 7500 * (2.00 - 1.07)
        return FINGERPRINT8[('on', 12000)][i] + offset
    rows = [0, 5000, 10000, 12000]
    if h in rows:
        return FINGERPRINT8[('on', h)][i]
    lo = max(r for r in rows if r < h)
    hi = min(r for r in rows if r > h)
    f = (h - lo) / (hi - lo)
    return (1 - f) * FINGERPRINT8[('on', lo)][i] + f * FINGERPRINT8[('on', hi)][i]


def rule_on8(h, w, t):
    dv = shift(h)
    return v59_on8(h, w) + blend(w, t + dv) - blend(w, 59 + dv)


CUBIC_ON8 = {(2000, 16000), (3000, 15000), (3000, 16000), (5000, 16000), (5000, 19000), (5000, 22750),
             (5000, 23000), (7000, 17000)}
# The line whose 20..60 F stretch is two straight pieces meeting at 40 F (the chart uses every break value).
SPLIT40_ON8 = (6000, 19000)


def tail_breaks(h):
    return [b for b in (70, 80, 90, 100, 110) if b <= highest_break(h) and (b >= 80 or highest_break(h) == 70)]


def layout(h, w, cubic=False, top=None, split40=False):
    """Breaks and piece kinds (without knot values) of a supplied line."""
    if (h, w) == (14000, 23500):
        # the heaviest line at the top band: two straight pieces meeting at 0 F
        return [0], ['slope', 'last']
    if h == 14000 and w >= 22000:
        return [-20, 0], ['const', 'lin', 'last']
    if h == 12000 and w >= 22750:
        return [-20, 20], ['const', 'quad', 'last']
    tail = tail_breaks(h) if top is None else [b for b in tail_breaks(h) if b <= top]
    if cubic:
        return [-20, 0, 60] + tail, ['const', 'lin', 'cubic'] + ['lin'] * len(tail) + ['last']
    if (h, w) == SPLIT40_ON8 or split40:
        return [-20, 20, 40, 60] + tail, ['const', 'quad', 'lin', 'lin'] + ['lin'] * len(tail) + ['last']
    return [-20, 20, 60] + tail, ['const', 'quad', 'quad'] + ['lin'] * len(tail) + ['last']


def solve_at_59(breaks, kinds, values, inner, target):
    """Makes the line give target at 59 F: solves the knot at the end of the piece that holds 59 F."""
    i = max(k for k, b in enumerate(breaks) if b <= 59)  # piece from breaks[i]
    if i == len(breaks) - 1:
        return None  # 59 F lies in the open last piece: the caller solves that piece
    a, b = breaks[i], breaks[i + 1]
    kind = kinds[i + 1]
    va = values[i]
    if kind == 'lin':
        values[i + 1] = va + (target - va) * (b - a) / (59 - a)
    elif kind == 'quad':
        # 59 F lies in [20, 60] with the middle at 40: v59 = (-19 v20 + 78 v40 + 741 v60) / 800. The middle
        # value is held between (3 v20 + v60) / 4 and (v20 + 3 v60) / 4 so that the piece never turns back
        # inside its range; at a bound the piece is level at one end and the solve uses that middle.
        assert (a, b) == (20, 60)
        m = inner[i + 1][0]
        v60 = (800 * target + 19 * va - 78 * m) / 741
        if m < (3 * va + v60) / 4 and m < (va + 3 * v60) / 4:
            v60 = (800 * target - 39.5 * va) / 760.5
            m = (3 * va + v60) / 4
        elif m > (va + 3 * v60) / 4 and m > (3 * va + v60) / 4:
            v60 = (800 * target - 0.5 * va) / 799.5
            m = (va + 3 * v60) / 4
        values[i + 1] = v60
        inner[i + 1] = (m,)
    elif kind == 'cubic':
        assert (a, b) == (0, 60)
        v20, v40 = inner[i + 1]
        values[i + 1] = (target - 0.0154375 * va + 0.0700625 * v20 - 0.1438125 * v40) / 0.9108125
    return True


def build_supplied(h, w, f, target, last_slope, cap, cubic=False, top=None, split40=False):
    """A supplied line from its value function f (kt at T), its 59 F target, its last slope and its cap.

    Knot values are f at the breaks (at most cap), the middle of a quadratic piece and the inner values of
    a cubic piece likewise; the knot at the end of the piece holding 59 F is solved to give target; the
    last piece rises with last_slope unless that would take the line above cap by 110 F."""
    breaks, kinds = layout(h, w, cubic, top, split40)
    g = lambda t: min(f(t), cap)
    values = [g(b) for b in breaks]
    inner = {}
    for i, kind in enumerate(kinds[1:-1]):
        a, b = breaks[i], breaks[i + 1]
        if kind == 'quad':
            m = g((a + b) / 2)
            lo, hi = sorted(((3 * values[i] + values[i + 1]) / 4, (values[i] + 3 * values[i + 1]) / 4))
            inner[i + 1] = (min(max(m, lo), hi),)
        elif kind == 'cubic':
            inner[i + 1] = (g(a + 20), g(a + 40))
    end = breaks[-1]
    if solve_at_59(breaks, kinds, values, inner, target) is None:
        # 59 F in the last piece: keep its slope on the 0.05 grid and solve the knot it starts from.
        s = last_slope
        if target + s * (110 - 59) > cap:
            s = (cap - target) / (110 - 59)
        values[-1] = target - s * (59 - end)
        last_slope = s
        if kinds[-2] == 'quad':
            a = breaks[-2]
            lo, hi = sorted(((3 * values[-2] + values[-1]) / 4, (values[-2] + 3 * values[-1]) / 4))
            inner[len(kinds) - 2] = (min(max(g((a + end) / 2), lo), hi),)
    elif values[-1] + last_slope * (110 - end) > cap:
        last_slope = max(0.0, (cap - values[-1]) / (110 - end))
    piece_kinds = [('slope', 0.05) if kinds[0] == 'slope' else ('const',)]
    for i, kind in enumerate(kinds[1:-1]):
        if kind == 'lin':
            piece_kinds.append(('lin',))
        elif kind == 'quad':
            piece_kinds.append(('quad',) + inner[i + 1])
        else:
            piece_kinds.append(('cubic',) + inner[i + 1])
    piece_kinds.append(('slope', last_slope))
    return merge_collinear(knot_line(breaks, values, piece_kinds))


def chart_on8():
    lines = {}
    for h in BANDS:
        for w in WEIGHTS:
            if (h, w) == (0, 15000):
                lines[h, w] = ON8_0_15000
            elif (h, w) == (0, 23500):
                lines[h, w] = BOTH8_0_23500
            else:
                # The sea-level light lines stay within 2 kt of the 123 kt ceiling of the rudder-boost-off
                # chart (125 kt), as the off chart never lies more than 2 kt below this one.
                cap = min(vr(8, 'on', h, w), 125.0) if h == 0 and w <= 19000 else vr(8, 'on', h, w)
                if (h, w) == (8000, 23500):
                    cap = 145.0  # the stated value at 110 F, which the line reaches without turning down
                line = build_supplied(h, w, lambda t, h=h, w=w: rule_on8(h, w, t), v59_on8(h, w),
                                      round_grid(blend_hot_slope(w), 0.05), cap, cubic=(h, w) in CUBIC_ON8)
                # The stated hot end: 145 kt at 8000 ft, 23500 lb, 110 F.
                lines[h, w] = with_hot_end(line, 145.0 if (h, w) == (8000, 23500) else None)
    supplied = [k for k in lines if k not in ((0, 15000), (0, 23500))]
    return with_cold_slopes(lines, supplied, 143 - 111, 0.05)


def with_cold_slopes(lines, keys, count, slope):
    """Turns the constant first piece of lines into one of the given slope through the -20 F value until
    count lines begin with a sloped piece: the lowest lines at -20 F for a rising slope (they follow the
    given sea-level 15000 lb line), the highest for a falling one."""
    have = sum(1 for line in lines.values() if degree(line.pieces[0]) != 0)
    cands = sorted((line(-20) * (1 if slope > 0 else -1), i, k) for i, k in enumerate(keys)
                   for line in [lines[k]] if line.breaks and line.breaks[0] == -20 and degree(line.pieces[0]) == 0)
    out = dict(lines)
    for _, _, k in cands[:max(0, count - have)]:
        line = lines[k]
        v = line(-20)
        out[k] = Line(line.breaks, [P(v + 20 * slope, slope)] + line.pieces[1:])
    return out


# ---------------------------------------------------------------------------------------------------
# Rule of the flaps-8, rudder-boost-off chart.

SAME8 = {0: [21000, 22750, 23000, 23500], 1000: [21000, 22750, 23000], 2000: [21000, 22750, 23500],
         3000: [20000, 22000, 23000], 4000: [20000, 22000], 5000: [22000], 6000: [22000],
         7000: [22750, 23000], 8000: [23000], 9000: [], 10000: [23500], 12000: [22750],
         14000: [21000, 22000, 22750, 23000, 23500]}
SAME8_FROM_MINUS20 = [(2000, 22000), (7000, 21000)]


def floor_off(f0, h, w, t):
    return f0(t) - 0.2 * h / 1000 - 0.25 * (w - 15000) / 1000


def last_slope_of(line):
    """The slope of the line's last piece at 110 F (or at its start when that lies higher)."""
    c0, c1, c2, c3 = line.pieces[-1]
    t = max(110, line.breaks[-1]) if line.breaks else 110
    return c1 + 2 * c2 * t + 3 * c3 * t * t


def cold_margin(t):
    """Without rudder boost V1 stays a little higher in cold air: 0.5 kt at -20 F, none from 20 F up."""
    return 0.5 * (20 - min(max(t, -20), 20)) / 40


def off_line(h, w, on, f0, target, cap, top=None, hot=None, ceiling=None, split40=False):
    """max(on, floor) as a supplied line, at most ceiling; target its 59 F value, hot a stated value at
    110 F."""
    f = lambda t: max(on(t) + cold_margin(t), floor_off(f0, h, w, t))
    if ceiling is not None:
        f = lambda t, f=f: min(f(t), ceiling)
    hb = highest_break(h)
    if floor_off(f0, h, w, 110) >= on(110):
        s = round_grid((floor_off(f0, h, w, 110) - floor_off(f0, h, w, hb)) / (110 - hb), 0.05) if hb < 110 else -0.1
    else:
        s = last_slope_of(on)
    return with_hot_end(build_supplied(h, w, f, target, s, cap, top=top, split40=split40), hot)


def with_hot_end(line, hot):
    """The line with its last piece turned to reach hot at 110 F (None: unchanged)."""
    if hot is None:
        return line
    end = line.breaks[-1]
    v = line(end)
    s = (hot - v) / (110 - end)
    return Line(line.breaks, line.pieces[:-1] + [P(v - s * end, s)])


def page_hottest_f(h):
    """The hottest temperature the takeoff page accepts at a pressure altitude, deg F."""
    return 9 / 5 * (54 - 0.0023571 * h) + 32


def held_to_vr(line, below, vr_kt, h, step=1000):
    """The line with its last break lowered where its hot end would take V1 above VR within the page's
    temperatures: the knot is the highest (to 0.001 kt) for which V1 interpolated between the band below
    (line below) and this band stays at or below VR at the page's hottest temperature at every altitude
    between them (10-ft steps); the last piece still ends where it ends at 110 F, and the piece before it
    becomes the straight line to the knot."""
    b0, b1 = line.breaks[-2], line.breaks[-1]
    end = line(110)
    start = line(b0)

    def with_knot(knot):
        s0 = (knot - start) / (b1 - b0)
        s1 = (end - knot) / (110 - b1)
        return Line(line.breaks, line.pieces[:-2] + [P(start - s0 * b0, s0), P(knot - s1 * b1, s1)])

    def fits(candidate):
        for k in range(0, step + 1, 10):
            t = page_hottest_f(h - step + k)
            x = k / step
            if (1 - x) * below(t) + x * candidate(t) > vr_kt + 1e-9:
                return False
        return True

    if fits(line):
        return line
    knot = line(b1)
    while not fits(with_knot(knot)):
        knot = round(knot - 0.001, 3)
    return with_knot(knot)


def chart_off8(on8):
    lines = {}
    for h in BANDS:
        for w in WEIGHTS:
            on = on8[h, w]
            if (h, w) == (0, 15000):
                lines[h, w] = OFF8_0_15000
            elif w in SAME8[h]:
                lines[h, w] = on
            elif (h, w) in SAME8_FROM_MINUS20:
                # The same line from -20 F up; below it V1 keeps rising as the air cools.
                v = on(-20)
                lines[h, w] = Line(on.breaks, [P(v - 1, -0.05)] + on.pieces[1:])
            else:
                i = WEIGHTS.index(w)
                fp = FINGERPRINT8.get(('off', h))
                target = fp[i] if fp else max(on(59), floor_off(OFF8_0_15000, h, w, 59))
                hot = None
                if (h, w) == (8000, 23500):
                    hot = 153.0
                elif (h, w) == (10000, 17000):
                    hot = on(110) - 2
                # At sea level the light lines hold 120 to 123 kt at every temperature.
                ceiling = 123.0 if h == 0 and w <= 19000 else None
                # The light sea-level lines follow the given 15000 lb line's bend at 40 F.
                lines[h, w] = off_line(h, w, on, OFF8_0_15000, target, vr(8, 'off', h, w), hot=hot,
                                       ceiling=ceiling, split40=ceiling is not None)

    # A stated hot end above VR is held at or below VR within the page's temperatures.
    h, w = 8000, 23500
    cap = min(vr(8, 'off', h, w), vr(8, 'off', h - 1000, w))
    lines[h, w] = held_to_vr(lines[h, w], lines[h - 1000, w], cap, h)
    supplied = [(h, w) for h in BANDS for w in WEIGHTS if (h, w) != (0, 15000) and w not in SAME8[h]
                and (h, w) not in SAME8_FROM_MINUS20]
    return with_cold_slopes(lines, supplied, 143 - 118, -0.05)
