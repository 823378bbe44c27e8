"""The V1 generator's flaps-20 charts (rudder boost on and off): the knot-line builder that may hold given
pieces, the given lines and the rules.
Part of the V1 chart generator, v1_charts_gen.py; standard library only."""

from v1_knot_lines import BANDS, Line, P, WEIGHTS, ev, highest_break, knot_line, merge_collinear, vr
from v1_flaps8 import OFF8_0_15000, SAME8, SAME8_FROM_MINUS20, cold_margin, floor_off, last_slope_of


# ---------------------------------------------------------------------------------------------------
# The general knot-line builder of the flaps-20 charts: a layout may hold fixed (stated) pieces.

def lagrange_weights(nodes, x):
    out = []
    for i, a in enumerate(nodes):
        wgt = 1.0
        for j, b in enumerate(nodes):
            if i != j:
                wgt *= (x - b) / (a - b)
        out.append(wgt)
    return out


def monotone_middle(va, vb, m):
    lo, hi = sorted(((3 * va + vb) / 4, (va + 3 * vb) / 4))
    return min(max(m, lo), hi)


def build_line(breaks, kinds, f, target, last_slope, cap, fixed=None, hot=None, rising=False, level=(),
               level_last=False, first_slope=0.05):
    """A line over breaks with piece kinds ('const' | 'slope' first; 'lin', 'quad', 'cubic' or 'fixed'
    inside; 'last' or 'fixed' at the end). Knot values are f (at most cap) at the breaks, or the value of
    a fixed neighbour piece where one begins or ends; quadratic middles are held monotone; the knot that
    ends the piece holding 59 F (or starts the open last piece) is solved for target when target is not
    None; the last piece rises with last_slope, less where it would pass cap by 110 F, or reaches hot at
    110 F."""
    fixed = fixed or {}
    g = lambda t: min(f(t), cap)
    n = len(breaks)
    values = [g(b) for b in breaks]
    pinned = set()
    for i, coeffs in fixed.items():
        # piece i spans breaks[i-1] .. breaks[i]
        if i - 1 >= 0:
            values[i - 1] = round(ev(coeffs, breaks[i - 1]), 3)
            pinned.add(i - 1)
        if i < n:
            values[i] = round(ev(coeffs, breaks[i]), 3)
            pinned.add(i)
    if rising:
        # A rising line stays at or below the start of a stated piece above it.
        for k in sorted(pinned):
            for j in range(k):
                if j not in pinned:
                    values[j] = min(values[j], values[k])
    inner = {}
    for i in range(1, n):
        a, b = breaks[i - 1], breaks[i]
        if kinds[i] == 'quad':
            inner[i] = [g((a + b) / 2)]
        elif kinds[i] == 'cubic':
            inner[i] = [g(a + (b - a) / 3), g(a + 2 * (b - a) / 3)]
    s = last_slope
    if target is not None:
        i = max([k for k, b in enumerate(breaks) if b <= 59], default=-1) + 1  # piece holding 59 F
        if i in fixed:
            pass  # a stated piece holds 59 F
        elif i == n:
            if kinds[-1] != 'fixed' and hot is not None:
                # a stated hot end with 59 F in the last piece: the piece turns about its 59 F value
                s = (hot - target) / (110 - 59)
                values[-1] = target - s * (59 - breaks[-1])
                hot = None
                cap = float('inf')
            elif kinds[-1] != 'fixed':
                if target + s * (110 - 59) > cap:
                    s = (cap - target) / (110 - 59)
                values[-1] = target - s * (59 - breaks[-1])
        else:
            a, b = breaks[i - 1], breaks[i]
            va = values[i - 1]
            assert i not in pinned, (breaks, kinds)
            if kinds[i] == 'lin':
                values[i] = va + (target - va) * (b - a) / (59 - a)
            elif kinds[i] == 'quad':
                la, lm, lb = lagrange_weights([a, (a + b) / 2, b], 59)
                m = inner[i][0]
                vb = (target - la * va - lm * m) / lb
                if monotone_middle(va, vb, m) != m:
                    # the middle sits on a bound: m = alpha va + beta vb
                    for alpha, beta in ((0.75, 0.25), (0.25, 0.75)):
                        vb2 = (target - (la + lm * alpha) * va) / (lm * beta + lb)
                        m2 = alpha * va + beta * vb2
                        if abs(monotone_middle(va, vb2, m2) - m2) < 1e-12:
                            vb, m = vb2, m2
                            break
                values[i], inner[i] = vb, [m]
            else:
                la, l1, l2, lb = lagrange_weights([a, a + (b - a) / 3, a + 2 * (b - a) / 3, b], 59)
                values[i] = (target - la * va - l1 * inner[i][0] - l2 * inner[i][1]) / lb
    for b in sorted(level):
        # a level stretch: the piece ending at b keeps the value it starts from
        i = breaks.index(b)
        if i not in pinned:
            values[i] = values[i - 1]
    for i in range(1, n):
        if kinds[i] == 'quad':
            inner[i] = [monotone_middle(values[i - 1], values[i], inner[i][0])]
    if level_last:
        s = 0.0
    if hot is not None:
        s = (hot - values[-1]) / (110 - breaks[-1])
    elif kinds[-1] != 'fixed' and values[-1] + s * (110 - breaks[-1]) > cap:
        s = max(0.0, (cap - values[-1]) / (110 - breaks[-1]))
    piece_kinds = []
    for i, kind in enumerate(kinds):
        if i in fixed:
            piece_kinds.append(('poly', tuple(float(c) for c in fixed[i])))
        elif kind in ('const', 'lin'):
            piece_kinds.append((kind,))
        elif kind == 'slope':
            piece_kinds.append(('slope', first_slope))
        elif kind == 'quad':
            piece_kinds.append(('quad', inner[i][0]))
        elif kind == 'cubic':
            piece_kinds.append(('cubic', inner[i][0], inner[i][1]))
        else:
            piece_kinds.append(('slope', s))
    return merge_collinear(knot_line(breaks, values, piece_kinds))


# ---------------------------------------------------------------------------------------------------
# Rule of the flaps-20, rudder-boost-on chart.

ON20_0_15000 = Line([-20, 20, 40, 70, 80, 90, 110],
                    [P(107, 0.05), P(106), P(105, 0.05), P(107), P(100, 0.1), P(108), P(90, 0.2), P(79, 0.3)])
ON20_0_20000 = Line([90], [P(120), P(102, 0.2)])
ON20_14000_22000 = Line([-20, 0], [P(133, 0.05), P(134, 0.1), P(134, 0.05)])

CUBIC_A = lambda c: P(c, 0.10833, -0.00375, 0.000041667)     # 0..60 F, rising 2 kt
CUBIC_B = lambda c: P(c, 0.00833, -0.00125, 0.000041667)     # -20..40 F, rising 2 kt
CUBIC_C = P(117, 0.01667, 0.005, -0.000041667)               # 0..60 F, rising 10 kt
CUBIC_ON20 = {(1000, 15000): (0, CUBIC_A(106)), (2000, 15000): (0, CUBIC_A(106)), (3000, 16000): (0, CUBIC_A(108)),
              (5000, 15000): (-20, CUBIC_B(107)), (7000, 16000): (-20, CUBIC_B(109)), (12000, 19000): (0, CUBIC_C)}

# The light rudder-boost-off lines that end falling 0.1 kt/F from their band's top break.
FALLING_OFF20 = {(0, 15000), (0, 18000), (1000, 17000), (1000, 18000), (2000, 16000), (3000, 15000),
                 (3000, 16000), (4000, 15000), (4000, 16000), (5000, 15000), (6000, 15000)}
# The rudder-boost-off line that falls to the chart's lowest value, and the value it holds before the fall.
LOW_OFF20, LOW_OFF20_LEVEL = (6000, 15000), 120.0
STATED59_ON20 = {(10000, 23500): 139.80, (14000, 16000): 121.85, (14000, 17000): 121.77625,
                 (14000, 21000): 137.85}


def flap_gap(h, w):
    return max(1.0, 3.9 - 0.1 * h / 1000 - 0.1 * (w - 15000) / 1000)


def highest_break20(h, boost):
    return 60 if (h == 14000 and boost == 'on') else highest_break(h)


def layout20(h, w, boost, start=None, opts=None):
    """Breaks and kinds of a supplied flaps-20 line; start: the first break of a cubic piece; opts: the
    line's form (see shape_chart)."""
    opts = opts or {}
    hb = highest_break20(h, boost)
    tail = [b for b in (70, 80, 90, 100, 110)
            if b <= hb and (b >= 80 or hb == 70 or b in opts.get('split', ())) and b not in opts.get('drop', ())]
    first = opts.get('first', 'const')
    if start == 0:
        return [-20, 0, 60] + tail, [first, 'lin', 'cubic'] + ['lin'] * len(tail) + ['last']
    if start == -20:
        return [-20, 40, 60] + tail, [first, 'cubic', 'lin'] + ['lin'] * len(tail) + ['last']
    if 20 in opts.get('drop', ()):
        return [-20, 60] + tail, [first, 'lin'] + ['lin'] * len(tail) + ['last']
    cold = ['lin', 'lin'] if 0 in opts.get('split', ()) else [opts.get('cold', 'quad')]
    mid = ['lin', 'lin'] if 40 in opts.get('split', ()) else [opts.get('mid', 'quad')]
    breaks = [-20] + ([0] if len(cold) == 2 else []) + [20] + ([40] if len(mid) == 2 else []) + [60] + tail
    return breaks, [first] + cold + mid + ['lin'] * len(tail) + ['last']


def between_stated(lines, stated, h, w, f):
    """f held between the neighbouring lines of the band that carry stated pieces (lighter below,
    heavier above), so the weight order holds next to them."""
    i = WEIGHTS.index(w)
    lo = lines.get((h, WEIGHTS[i - 1])) if i > 0 and (h, WEIGHTS[i - 1]) in stated else None
    hi = lines.get((h, WEIGHTS[i + 1])) if i < 10 and (h, WEIGHTS[i + 1]) in stated else None
    def g(t):
        v = f(t)
        if hi is not None:
            v = min(v, hi(t))
        if lo is not None:
            v = max(v, lo(t))
        return v
    return g


def chart_on20(on8, shapes=None):
    shapes = shapes or {}
    lines = {}
    given = {(0, 15000): ON20_0_15000, (0, 20000): ON20_0_20000, (14000, 22000): ON20_14000_22000}
    stated = set(given) | set(CUBIC_ON20) | {(3000, 19000)} | set(STATED59_ON20)
    order = [(h, w) for h in BANDS for w in WEIGHTS]
    for h, w in sorted(order, key=lambda k: k not in stated):
            if (h, w) in given:
                lines[h, w] = given[h, w]
                continue
            base = on8[h, w]
            f = lambda t, base=base, d=flap_gap(h, w): max(base(t) - d, 106.0)
            if (h, w) not in stated:
                f = between_stated(lines, stated, h, w, f)
            if (h, w) == (14000, 17000):
                # the stated dip: from 20 to 60 F this line runs under the 16000 lb line
                f = lambda t, f=f, lighter=lines[14000, 16000]: \
                    min(f(t), lighter(t) - 0.1) if 20 <= t <= 60 else f(t)
            cubic = CUBIC_ON20.get((h, w))
            opts = shapes.get((h, w), {})
            breaks, kinds = layout20(h, w, 'on', cubic[0] if cubic else None, opts)
            fixed = {}
            if cubic:
                fixed[breaks.index(cubic[0]) + 1] = cubic[1]
            if (h, w) == (3000, 19000):
                breaks, kinds = breaks[:-1], kinds[:-2] + ['fixed']
                fixed[len(breaks)] = P(211, -1.9, 0.01)
            target = STATED59_ON20.get((h, w), f(59))
            hot = 152.0 if (h, w) == (14000, 23500) else None
            cap = vr(20, 'on', h, w)
            if (h, w) in FALLING_OFF20:
                # at most 2 kt above the rudder-boost-off line, whose floor falls 0.1 kt/F from the top break
                hb = highest_break20(h, 'off')
                held = LOW_OFF20_LEVEL if (h, w) == LOW_OFF20 else floor_off(OFF8_0_15000, h, w, hb)
                cap = min(cap, held - 0.1 * (110 - hb) + 2)
            # the hot end keeps rising where the flaps-8 line turns level
            slope = max(last_slope_of(base), 0.05)
            lines[h, w] = build_line(breaks, kinds, f, target, slope, cap, fixed, hot=hot,
                                     rising=True, level=opts.get('level', ()),
                                     level_last=opts.get('level_last', False))
    return {k: lines[k] for k in order}


# ---------------------------------------------------------------------------------------------------
# Rule of the flaps-20, rudder-boost-off chart.

OFF20_0_16000 = Line([-20, 0, 80, 110], [P(123), P(122, -0.05), P(122), P(406, -9.01667, 0.095, -0.000333333), P(120)])
OFF20_14000_22000 = Line([-20, 20], [P(133, 0.05), P(134, 0.075, -0.00125), P(131, 0.2)])

CUBIC_D = lambda c: P(c, -0.10833, 0.00375, -0.000041667)    # 0..60 F, falling 2 kt
CUBIC_E = lambda c: P(c, -0.00833, 0.00125, -0.000041667)    # -20..40 F, falling 2 kt
CUBIC_OFF20 = {(7000, 16000): (0, CUBIC_D(122)), (8000, 16000): (0, CUBIC_D(122)), (9000, 15000): (0, CUBIC_D(122)),
               (9000, 18000): (0, CUBIC_D(121)), (10000, 17000): (0, CUBIC_D(121)),
               (10000, 18000): (0, CUBIC_D(121)), (12000, 16000): (0, CUBIC_D(121)),
               (10000, 16000): (-20, CUBIC_E(121)), (12000, 17000): (-20, CUBIC_E(120)),
               (12000, 18000): (-20, CUBIC_E(120)), (14000, 15000): (-20, CUBIC_E(120)),
               (14000, 16000): (-20, CUBIC_E(120))}
STATED59_OFF20 = {(0, 15000): 122.05, (10000, 23500): 139.80}
# The lines that are the same with rudder boost on and off: the heavy lines the flaps-8 charts share,
# but for the two stated 14000 ft lines, and the two that the flaps-8 charts share from -20 F up.
SAME20 = {(h, w) for h, ws in SAME8.items() for w in ws} - {(14000, 22000), (14000, 22750)} \
    | set(SAME8_FROM_MINUS20) | {(8000, 22750), (9000, 23000), (9000, 23500), (10000, 23000)}


def chart_off20(on20, shapes=None):
    shapes = shapes or {}
    lines = {}
    given = {(0, 16000): OFF20_0_16000, (14000, 22000): OFF20_14000_22000}
    stated = set(given) | set(CUBIC_OFF20)
    order = [(h, w) for h in BANDS for w in WEIGHTS]
    for h, w in order:
        on = on20[h, w]
        if (h, w) in given:
            lines[h, w] = given[h, w]
            continue
        if (h, w) in SAME20:
            lines[h, w] = on
            continue
        f = lambda t, on=on, h=h, w=w: max(on(t) + cold_margin(t), floor_off(OFF8_0_15000, h, w, t))
        if (h, w) in CUBIC_OFF20:
            # the light lines with a falling cubic stay down near the floor: at most 1.5 kt under the
            # rudder-boost-on line
            f = lambda t, on=on, h=h, w=w: max(on(t) - 1.5, floor_off(OFF8_0_15000, h, w, t))
        hb = highest_break20(h, 'off')
        if (h, w) in FALLING_OFF20 and hb < 110:
            # the floor holds its 90 F value up to the top break, from which the line falls
            f = lambda t, f=f: f(min(t, 90))
        if (h, w) == LOW_OFF20:
            # the lowest line of the chart: at most 120 kt from 60 F to its top break, so that its fall
            # ends at the chart's stated low of 118 kt at 110 F
            f = lambda t, f=f: min(f(t), LOW_OFF20_LEVEL) if t >= 60 else f(t)
        light = h <= 2000 and w <= 18000
        if light:
            # the light low lines never rise with temperature: each value is at least every later one
            f = lambda t, f=f: max(f(t + 0.5 * k) for k in range(int(max(0, 110 - t) * 2) + 1))
        cubic = CUBIC_OFF20.get((h, w))
        opts = shapes.get((h, w), {})
        breaks, kinds = layout20(h, w, 'off', cubic[0] if cubic else None, opts)
        fixed = {}
        if cubic:
            fixed[breaks.index(cubic[0]) + 1] = cubic[1]
        if (h, w) == (14000, 22750):
            breaks, kinds = [-20, 0], ['const', 'lin', 'fixed']
            fixed = {2: P(135, 0.1)}
        elif (h, w) == (7000, 22000):
            fixed[len(breaks)] = P(137)
            kinds = kinds[:-1] + ['fixed']
        if (h, w) in FALLING_OFF20:
            s = -0.1
        elif floor_off(OFF8_0_15000, h, w, 110) >= on(110):
            s = 0.0
        else:
            s = last_slope_of(on)
        if light:
            s = min(s, 0.0)
        target = STATED59_OFF20.get((h, w), f(59))
        if (h, w) == (7000, 17000):
            # the light lines of the band keep falling with weight at 59 F down to their lowest (18000 lb)
            target = min(target, lines[h, 16000](59))
        lines[h, w] = build_line(breaks, kinds, f, target, s, vr(20, 'off', h, w), fixed,
                                 level=opts.get('level', ()), level_last=opts.get('level_last', False))
    return lines
