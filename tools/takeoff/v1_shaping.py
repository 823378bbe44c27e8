"""The V1 generator's shaping of the flaps-20 charts: the supplied lines simplified step by step until each
chart holds the stated count of pieces of each degree.
Part of the V1 chart generator, v1_charts_gen.py; standard library only."""

from v1_knot_lines import BANDS, WEIGHTS, degree, ev
from v1_flaps8 import last_slope_of
from v1_flaps20 import (
    CUBIC_OFF20, CUBIC_ON20, SAME20, STATED59_OFF20, chart_off20, chart_on20, highest_break20
)


# ---------------------------------------------------------------------------------------------------
# Shaping: the flaps-20 charts state how many pieces of each degree they hold. Starting from the full
# form, the supplied lines are simplified step by step, always where the change moves the values least,
# until the counts are met: a quadratic piece becomes linear (least curvature first), a linear piece above
# 60 F becomes level (least rise first), a break between two linear pieces (20 F, or a hot break below
# the band's highest) is dropped (least kink first), or, where the pieces run short, a linear stretch is
# split at 0 or 40 F. The loop is deterministic: ties go by band and weight.

def degree_counts(lines):
    c = [0, 0, 0, 0]
    for line in lines.values():
        for p in line.pieces:
            c[degree(p)] += 1
    return c


def shape_chart(build, keys, target, top_break, split_only=(), start=None, allow_level=None, level_ends=False,
                level_from=lambda k: 60):
    """build(shapes) -> lines; keys: the lines that may be simplified, in band and weight order; target:
    the counts of constant, linear, quadratic and cubic pieces; top_break(h): the band's highest break;
    split_only: further lines that may only be split; start: their initial forms; allow_level(k, lines,
    a, nxt): whether the line k may hold its value at a up to the break nxt; level_ends: whether a last
    piece may turn level too; level_from(k): the lowest start of a piece of line k that may turn level."""
    simplify = list(keys)
    keys = list(keys) + list(split_only)
    shapes = {k: dict((start or {}).get(k, {})) for k in keys}
    order = {k: i for i, k in enumerate(keys)}
    tried = set()
    linearised = []
    for _ in range(200):
        lines = build(shapes)
        c = degree_counts(lines)
        if c == list(target):
            return shapes, lines
        if c[2] > target[2]:
            cands = []
            for k in simplify:
                line = lines[k]
                for name, (a, b) in (('cold', (-20, 20)), ('mid', (20, 60))):
                    if shapes[k].get(name, 'quad') != 'quad':
                        continue
                    for i in range(1, len(line.breaks)):
                        if (line.breaks[i - 1], line.breaks[i]) == (a, b) and degree(line.pieces[i]) == 2:
                            p = line.pieces[i]
                            bend = abs(ev(p, (a + b) / 2) - (ev(p, a) + ev(p, b)) / 2)
                            cands.append((round(bend, 9), order[k], name, k))
            cands.sort()
            for bend, _, name, k in cands[:c[2] - target[2]]:
                shapes[k][name] = 'lin'
                linearised.append((bend, order[k], name, k))
            continue
        if c[2] < target[2] and linearised:
            # a split took a quadratic piece: the most bent linearised piece turns back
            linearised.sort()
            _, _, name, k = linearised.pop()
            shapes[k][name] = 'quad'
            continue
        if c[0] < target[0]:
            cands = []
            for k in (keys if allow_level is not None else simplify):
                line = lines[k]
                for i in range(1, len(line.breaks)):
                    a, b = line.breaks[i - 1], line.breaks[i]
                    # not next to a level piece, which it would merge with
                    nxt = line.breaks[i + 1] if i + 1 < len(line.breaks) else 110
                    if a >= level_from(k) and degree(line.pieces[i]) == 1 and b not in shapes[k].get('level', ()) and \
                            degree(line.pieces[i - 1]) > 0 and degree(line.pieces[i + 1]) > 0 and \
                            (allow_level is None or allow_level(k, lines, a, nxt)):
                        cands.append((round(abs(line(b) - line(a)), 9), order[k], b, k))
                end = line.breaks[-1] if line.breaks else None
                if level_ends and end is not None and degree(line.pieces[-1]) == 1 and \
                        degree(line.pieces[-2]) > 0 and not shapes[k].get('level_last') and \
                        (allow_level is None or allow_level(k, lines, end, 110)):
                    cands.append((round(abs(line(110) - line(end)), 9), order[k], 'last', k))
            cands.sort()
            for _, _, b, k in cands[:target[0] - c[0]]:
                if b == 'last':
                    shapes[k]['level_last'] = True
                else:
                    shapes[k]['level'] = tuple(sorted(shapes[k].get('level', ()) + (b,)))
            if cands:
                continue
            # nothing left to level: split first, and level a half of the split later
        if sum(c) > sum(target):
            cands = []
            for k in simplify:
                line = lines[k]
                h = k[0]
                for i in range(1, len(line.breaks) - 1):
                    b = line.breaks[i]
                    cold = b == 20 and shapes[k].get('cold') == 'lin' and shapes[k].get('mid') == 'lin'
                    if (cold or 70 <= b < top_break(h)) and degree(line.pieces[i]) == 1 and \
                            degree(line.pieces[i + 1]) == 1:
                        a, d = line.breaks[i - 1], line.breaks[i + 1]
                        kink = abs(line(b) - (line(a) + (line(d) - line(a)) * (b - a) / (d - a)))
                        if b not in shapes[k].get('level', ()):
                            cands.append((round(kink, 9), order[k], b, k))
            cands.sort()
            if not cands:
                break
            for _, _, b, k in cands[:sum(c) - sum(target)]:
                shapes[k]['drop'] = tuple(sorted(shapes[k].get('drop', ()) + (b,)))
            continue
        if sum(c) < sum(target) or c[0] < target[0]:
            # one more linear piece: a linear stretch split at 0, 40 or 70 F; a split that brings no
            # piece (its halves merge again) is undone and not tried again
            cands = []
            for k in keys:
                line = lines[k]
                for b, (a, d) in ((0, (-20, 20)), (40, (20, 60)), (70, (60, 80))):
                    for i in range(1, len(line.breaks)):
                        if (line.breaks[i - 1], line.breaks[i]) == (a, d) and degree(line.pieces[i]) == 1 and \
                                (k, b) not in tried:
                            cands.append((order[k], b, k))
            if not cands:
                # last resort: split a quadratic piece in two linear ones
                for k in simplify:
                    line = lines[k]
                    for b, (a, d), name in ((0, (-20, 20), 'cold'), (40, (20, 60), 'mid')):
                        for i in range(1, len(line.breaks)):
                            if (line.breaks[i - 1], line.breaks[i]) == (a, d) and degree(line.pieces[i]) == 2 and \
                                    (k, b) not in tried:
                                cands.append((order[k], b, k))
                cands = cands[:1]
            if not cands:
                break
            chosen = cands[:max(1, sum(target) - sum(c))]
            for _, b, k in chosen:
                tried.add((k, b))
                shapes[k]['split'] = tuple(sorted(shapes[k].get('split', ()) + (b,)))
            after = build(shapes)
            for _, b, k in chosen:
                gained = degree_counts({k: after[k]})[0] - degree_counts({k: lines[k]})[0]
                if len(after[k].pieces) <= len(lines[k].pieces) or (gained != 0 and c[0] + gained > target[0]) \
                        or gained < 0:
                    shapes[k]['split'] = tuple(x for x in shapes[k]['split'] if x != b)
            continue
        break
    raise SystemExit(f'piece counts not met: {degree_counts(build(shapes))} against {list(target)}')


def shaped_on20(on8):
    """The flaps-20, rudder-boost-on chart in the stated form: 26 lines end level (the supplied lines of
    119 to 140 kt at their top break with the least final slope), eight heavy lines begin rising 0.05
    kt/F below -20 F (the given 14000/22000 and the seven supplied lines from 22000 lb with the highest
    V1 at -20 F), and 193 constant, 396 linear, 99 quadratic and 6 cubic pieces in all."""
    fixed_form = {(0, 15000), (0, 20000), (14000, 22000), (3000, 19000)} | set(CUBIC_ON20)
    keys = [(h, w) for h in BANDS for w in WEIGHTS if (h, w) not in fixed_form]
    full = chart_on20(on8)
    ending = [k for k in keys if degree(full[k].pieces[-1]) == 0]
    def lighter_stays_below(k):
        # levelling must leave the lighter neighbour below by 110 F
        i = WEIGHTS.index(k[1])
        return i == 0 or full[k[0], WEIGHTS[i - 1]](110) <= full[k](full[k].breaks[-1]) - 0.5
    level = sorted((round(last_slope_of(full[k]), 9), i, k) for i, k in enumerate(keys)
                   if degree(full[k].pieces[-1]) == 1 and 119 <= full[k](full[k].breaks[-1])
                   and full[k](110) <= 139.5 and lighter_stays_below(k))
    preset = {k: {} for k in keys}
    for _, _, k in level[:26 - len(ending)]:
        preset[k]['level_last'] = True
    heavy = sorted((-full[k](-20), i, k) for i, k in enumerate(keys) if k[1] >= 22000)
    for _, _, k in heavy[:7]:
        preset[k]['first'] = 'slope'
    build = lambda shapes: chart_on20(on8, {k: dict(preset[k], **shapes.get(k, {})) for k in keys})
    def allow_level(k, lines, a, nxt):
        # the lighter neighbour stays below the held value
        i = WEIGHTS.index(k[1])
        return i == 0 or all(lines[k](a) >= lines[k[0], WEIGHTS[i - 1]](a + t) - 0.25 for t in range(int(nxt - a) + 1))
    shapes, lines = shape_chart(build, keys, (193, 396, 99, 6), lambda h: highest_break20(h, 'on'),
                                allow_level=allow_level)
    return lines, {k: dict(preset[k], **shapes[k]) for k in keys}


def shaped_off20(on20, on_shapes):
    """The flaps-20, rudder-boost-off chart in the stated form: 259 constant, 422 linear, 56 quadratic
    and 13 cubic pieces. The lines from 21000 lb up keep the form of their rudder-boost-on line (they may
    take further breaks), so that the two stay within 1 kt."""
    fixed_form = {(0, 16000), (14000, 22000), (14000, 22750), (7000, 22000)} | set(CUBIC_OFF20) | SAME20
    heavy = {(h, w): dict(on_shapes.get((h, w), {}))
             for h in BANDS for w in WEIGHTS if w >= 21000 and (h, w) not in fixed_form}
    keys = [(h, w) for h in BANDS for w in WEIGHTS if (h, w) not in fixed_form and (h, w) not in heavy]
    build = lambda shapes: chart_off20(on20, shapes)
    def allow_level(k, lines, a, nxt):
        # never 2 kt or more below the rudder-boost-on line, nor 1 kt from 21000 lb up
        # (the heavy lines agree within 1 kt up to 130 F)
        margin = 0.95 if k[1] >= 21000 else 1.95
        if k[1] >= 21000 and nxt >= 110:
            nxt = 130
        return all(lines[k](a) >= on20[k](a + t) - margin for t in range(int(nxt - a) + 1))
    return shape_chart(build, keys, (259, 422, 56, 13), lambda h: highest_break20(h, 'off'),
                       split_only=list(heavy) + sorted(CUBIC_OFF20), start=heavy, allow_level=allow_level,
                       level_ends=True, level_from=lambda k: 60 if k in STATED59_OFF20 else -20)[1]
