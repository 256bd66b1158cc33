"""Parts shared by the faces I to XI: the card frame with its bands, heads, hands, hair, crowns,
hatched shading and the ground. Everything is drawn with the woodcut library, at the size the
face is shown (90 x 180, the painted field from y = 12 to y = 168).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from woodcut import (PALETTE, INK, OUTER, INNER, svg, bezier, path_pts, ellipse, arc, rect,  # noqa: E402,F401
                     mirror, shape, line, lines, hatch, dots, fmt)

FINE = 0.5       # the finest carved line: eyes, brows, fingers, small ornament
# Hatching as it reads at 1:1: thinner or closer cuts melt into a grey tint on a 90 x 180 face.
CUT = 0.6
CUT_GAP = 2.3

TOP, BOTTOM = 12, 168   # the painted field between the two white bands


def frame(numeral, title, body, comment):
    """The whole face: brown ground, the drawing, then the numeral and title bands over it."""
    ground = f'  <rect x="0" y="{TOP}" width="90" height="{BOTTOM - TOP}" fill="{PALETTE["ground"]}"/>\n'
    bands = ('  <rect x="0" y="0" width="90" height="12" fill="#FFFFFF"/>\n'
             '  <rect x="0" y="168" width="90" height="12" fill="#FFFFFF"/>\n'
             '  <text x="45" y="10" font-family="Liberation Serif" font-weight="bold" font-size="11" '
             f'text-anchor="middle" fill="#000000">{numeral}</text>\n'
             '  <text x="45" y="177" font-family="Liberation Sans" font-size="8" '
             f'text-anchor="middle" fill="#000000">{title}</text>\n')
    return svg(90, 180, ground + body + bands, comment)


# ---------- geometry ----------

def move(pts, dx=0.0, dy=0.0, s=1.0, ox=0.0, oy=0.0):
    """The shape scaled by s about (ox, oy), then moved by (dx, dy)."""
    return [(ox + (x - ox) * s + dx, oy + (y - oy) * s + dy) for x, y in pts]


def flip(pts, axis_x):
    """Mirror image about x = axis_x, keeping the point order (open lines stay open lines)."""
    return [(2 * axis_x - x, y) for x, y in pts]


def curve(*pts, n=10):
    """A smooth open line through a start point and (c1, c2, end) triples, as path_pts."""
    return path_pts(pts[0], *pts[1:], n=n)


def lerp(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


# ---------- carving ----------

def shade(pts, angle=45, gap=CUT_GAP, width=CUT, cross=False, inset=0.7):
    """Hatched shadow inside a shape, spaced so that it reads as cuts at 1:1."""
    return hatch(pts, angle, gap, width, inset, cross=cross)


def folds(polylines, width=INNER):
    return lines(polylines, width)


def ground(y_left, y_right, colour='green', tufts=(), rise=3.0, gap=2.6):
    """The strip of earth under the figures, from its wavy top edge down to the title band,
    with short ground cuts and small tufts of grass."""
    top = path_pts((-2, y_left), ((25, y_left - rise), (65, y_right - rise), (92, y_right)), n=16)
    pts = top + [(92, 170), (-2, 170)]
    out = shape(pts, colour)
    cuts = []
    y = max(y_left, y_right) + 3.5
    row = 0
    while y < BOTTOM - 1:
        x = 4 + (row % 2) * 5
        while x < 86:
            cuts.append([(x, y), (x + 4, y - 0.6)])
            x += 10
        y += gap
        row += 1
    out += lines(cuts, CUT)
    for tx, ty in tufts:
        out += tuft(tx, ty)
    return out


def tuft(x, y, h=4.0, colour='green'):
    """A little plant: three leaves out of one point."""
    leaves = [[(x, y), (x - 2.2, y - h * 0.7)], [(x, y), (x, y - h)], [(x, y), (x + 2.2, y - h * 0.7)]]
    if colour == 'green':
        return lines(leaves, 1.4, INK) + lines(leaves, 0.6, PALETTE['green'])
    return lines(leaves, 0.9, INK)


# ---------- people ----------

def head(cx, cy, h=12.0, look=-1, turned=0.5, beard=None, mouth=True, old=False):
    """A head seen three-quarter (turned 0.5), in profile (turned 1) or from the front (0).
    look is -1 to face the viewer's left, +1 to face the right. Returns the SVG and the
    points where hair and headgear sit (a dict)."""
    w = h * 0.74
    top, bot = cy - h / 2, cy + h / 2
    s = look * turned
    # The face: a broad forehead, the cheek on the near side and a chin pushed toward the look.
    fx = cx + s * w * 0.20
    near = cx - look * w / 2
    far = cx + look * w / 2
    outline = path_pts((cx, top), ((cx + look * w * 0.5, top), (far + look * s * 0.6, cy - h * 0.25), (far + look * abs(s) * 0.8, cy)),
                       ((far + look * abs(s) * 0.5, cy + h * 0.25), (fx + look * w * 0.22, bot), (fx, bot)),
                       ((fx - look * w * 0.35, bot), (near, cy + h * 0.3), (near, cy)),
                       ((near, cy - h * 0.3), (cx - look * w * 0.5, top), (cx, top)), n=8)
    out = shape(outline, 'flesh')
    # Eyes: the far one nearer the nose; brows as short arcs above them.
    ey = cy - h * 0.06
    e_far = fx + look * w * (0.22 - 0.07 * abs(s))
    e_near = fx - look * w * (0.24 + 0.02 * abs(s))
    eyes = [(e_near, ey)] + ([(e_far, ey)] if turned < 0.95 else [])
    out += dots(eyes, 0.55)
    brows = [[(e - w * 0.12, ey - h * 0.11), (e, ey - h * 0.145), (e + w * 0.12, ey - h * 0.12)] for e, _ in eyes]
    if old:
        brows = [[(x, y + 0.3) for x, y in b] for b in brows]
    out += lines(brows, FINE)
    # Nose from between the brows to its tip, turned toward the look, back under it.
    ny = cy + h * 0.17
    tip = fx + look * w * (0.10 + 0.12 * abs(s))
    out += line([(fx + look * w * 0.02, ey - h * 0.08), (tip, ny), (fx - look * w * 0.04, ny + h * 0.02)], FINE)
    if mouth:
        my = cy + h * 0.30
        out += line([(fx - look * w * 0.14, my), (fx + look * w * 0.12, my - 0.2)], FINE + 0.1)
    anchors = {'top': (cx, top), 'bot': (fx, bot), 'near': (near, cy), 'far': (far, cy), 'w': w, 'h': h,
               'chin': (fx, bot), 'mouth': (fx, cy + h * 0.3), 'face_x': fx}
    if beard:
        out += beard_shape(anchors, cx, cy, look, beard)
    return out, anchors


def hair_cap(cx, cy, h, look=-1, colour='yellow', depth=0.24):
    """Hair over the top of a head made by head(): from the temple on the near side over the
    crown to the far temple, its lower edge across the forehead, with a few carved strands."""
    w = h * 0.74
    rx, ry = w / 2 + 0.5, h / 2 + 0.6
    top = arc(cx, cy, rx, ry, -6, -174, n=18)
    brow_y = cy - h / 2 + depth * h
    fore = bezier(top[-1], (cx - rx * 0.6, brow_y + 0.6), (cx + rx * 0.4, brow_y), top[0], n=10)[1:-1]
    pts = top + fore
    strands = [[top[i], lerp(top[i], (cx, brow_y + 1.5), 0.45)] for i in (4, 8, 12, 15)]
    if look > 0:
        pts = flip(pts, cx)
        strands = [flip(c, cx) for c in strands]
    return shape(pts, colour, INNER) + lines(strands, 0.45)


def beard_shape(a, cx, cy, look, colour):
    """A full beard from ear to ear under the mouth, with carved curls."""
    w, h = a['w'], a['h']
    fx = a['face_x']
    near_x = cx - look * w * 0.46
    far_x = cx + look * w * 0.42
    pts = path_pts((near_x, cy + h * 0.02), ((near_x, cy + h * 0.5), (fx - look * w * 0.2, cy + h * 0.95), (fx + look * w * 0.05, cy + h * 0.98)),
                   ((fx + look * w * 0.3, cy + h * 0.8), (far_x, cy + h * 0.55), (far_x, cy + h * 0.2)),
                   ((far_x - look * w * 0.2, cy + h * 0.38), (fx + look * w * 0.2, cy + h * 0.25), (fx, cy + h * 0.26)),
                   ((fx - look * w * 0.2, cy + h * 0.25), (near_x + look * w * 0.2, cy + h * 0.3), (near_x + look * w * 0.12, cy + h * 0.02)), n=8)
    out = shape(pts, colour, INNER)
    curls = []
    for i in range(3):
        x = fx - look * w * (0.28 - 0.22 * i)
        curls.append([(x, cy + h * 0.42), (x + look * 0.3, cy + h * 0.62), (x - look * 0.1, cy + h * 0.8)])
    out += lines(curls, 0.45)
    out += line([(fx - look * w * 0.2, cy + h * 0.31), (fx + look * w * 0.16, cy + h * 0.29)], 0.6)
    return out


def hair_lock(pts, colour='yellow', strands=2):
    """A lock of hair: a filled shape with carved strands along its length."""
    out = shape(pts, colour, INNER)
    n = len(pts)
    half = n // 2
    side_a, side_b = pts[:half], list(reversed(pts[half:]))
    m = min(len(side_a), len(side_b))
    if m >= 3:
        for k in range(1, strands + 1):
            t = k / (strands + 1)
            strand = [lerp(side_a[i], side_b[i], t) for i in range(1, m - 1)]
            out += line(strand, 0.45)
    return out


def hand(x, y, r=1.7, colour='flesh', fingers=0.0, width=INNER):
    """A small hand: a rounded shape, with a finger cut turned to `fingers` degrees."""
    pts = ellipse(x, y, r, r * 0.85, 14, rotate=fingers)
    out = shape(pts, colour, width)
    a = math.radians(fingers)
    out += line([(x + math.cos(a) * r * 0.1 - math.sin(a) * r * 0.35, y + math.sin(a) * r * 0.1 + math.cos(a) * r * 0.35),
                 (x + math.cos(a) * r * 0.85 - math.sin(a) * r * 0.35, y + math.sin(a) * r * 0.85 + math.cos(a) * r * 0.35)], 0.4)
    return out


def crown(cx, base_y, w, h, points=5, colour='yellow', jewels=True):
    """An open crown: a band with pointed fleurons and red jewels on the band."""
    x0, x1 = cx - w / 2, cx + w / 2
    band_h = h * 0.38
    pts = [(x0, base_y), (x0 - 0.3, base_y - band_h)]
    for i in range(points):
        xa = x0 + w * i / (points - 1)
        if i > 0:
            pts.append((xa - w / (points - 1) / 2, base_y - band_h - h * 0.15))
        pts.append((xa, base_y - h))
    pts += [(x1 + 0.3, base_y - band_h), (x1, base_y)]
    out = shape(pts, colour, INNER)
    out += line([(x0, base_y - band_h), (x1, base_y - band_h)], 0.45)
    if jewels:
        out += dots([(x0 + w * (i + 0.5) / (points - 1), base_y - band_h / 2) for i in range(points - 1)], 0.55,
                    PALETTE['red'])
    out += dots([(x0 + w * i / (points - 1), base_y - h) for i in range(points)], 0.5)
    return out


def eagle_shield(x, y, w, h):
    """A yellow shield carrying the black spread eagle."""
    pts = path_pts((x - w / 2, y - h / 2), (x + w / 2, y - h / 2),
                   ((x + w / 2, y + h * 0.15), (x + w * 0.25, y + h * 0.4), (x, y + h / 2)),
                   ((x - w * 0.25, y + h * 0.4), (x - w / 2, y + h * 0.15), (x - w / 2, y - h / 2)), n=8)
    out = shape(pts, 'yellow')
    u = w / 10
    wing = [(x, y - h * 0.12), (x - 4.2 * u, y - h * 0.3), (x - 3.8 * u, y - h * 0.12), (x - 3.4 * u, y - h * 0.02),
            (x - 3.0 * u, y + h * 0.08), (x - 1.2 * u, y + h * 0.02)]
    body = [(x - 0.9 * u, y - h * 0.28), (x + 0.9 * u, y - h * 0.28), (x + 1.1 * u, y + h * 0.12), (x + 2.0 * u, y + h * 0.3),
            (x, y + h * 0.22), (x - 2.0 * u, y + h * 0.3), (x - 1.1 * u, y + h * 0.12)]
    out += shape(wing, 'black', 0.3) + shape(flip(wing, x), 'black', 0.3) + shape(body, 'black', 0.3)
    out += dots([(x, y - h * 0.34)], 0.9)
    return out


def broad_hat(cx, cy, s=1.0):
    """The juggler's broad hat: a yellow brim curled like a figure eight round a red crown.
    (cx, cy) is the middle of the brim, where it sits on the head."""
    def at(pts):
        return move(pts, cx - 45, cy - 32.5, s, 45, 32.5)
    brim = path_pts((45, 32.5), ((39, 26), (22.5, 24.5), (22.5, 30.8)), ((22.5, 36.5), (38, 35.5), (45, 32.5)),
                    ((52, 35.5), (67.5, 37), (67.5, 30.8)), ((67.5, 24.5), (51, 26), (45, 32.5)), n=14)
    out = shape(at(brim), 'yellow')
    out += shade(at([(24, 31.5), (33, 32.2), (42, 32.8), (38, 34.8), (28, 35.2), (24, 33.5)]), 20)
    out += shade(at([(66, 31.5), (57, 32.2), (48, 32.8), (52, 34.8), (62, 35.6), (66, 33.5)]), -20)
    out += lines([at([(26, 28.6), (33, 28.2), (40, 30)]), at([(64, 28.6), (57, 28.2), (50, 30)])], 0.45)
    out += shape(at(path_pts((38.8, 31), ((38.8, 23), (51.2, 23), (51.2, 31)), ((48, 32.5), (42, 32.5), (38.8, 31)))), 'red')
    out += line(at([(39.6, 27.5), (45, 26.4), (50.4, 27.5)]), FINE)
    out += shape(at(ellipse(45, 22.8, 1.4, 1.4, 12)), 'yellow', INNER)
    return out


def profile_head(cx, cy, h=13.0, look=-1, beard=None, hair=None, old=False):
    """A head in profile facing the viewer's left (look -1) or right (+1): forehead, nose, lips
    and chin cut in the outline, one eye, the ear; a beard when `beard` names its colour."""
    k = h / 13.0

    def at(pts):
        return [(cx - look * x * k, cy + y * k) for x, y in pts]
    skull = path_pts((-4.0, -4.2), ((-4.3, -2.8), (-4.6, -1.6), (-4.7, -1.0)), (-6.4, 1.9), (-4.9, 2.5), (-5.0, 3.3),
                     (-4.6, 3.8), (-4.95, 4.4), ((-4.9, 5.4), (-4.6, 5.9), (-4.0, 6.1)),
                     ((-2.5, 6.6), (0.5, 6.2), (2.0, 4.8)), ((3.5, 4.5), (4.7, 2.0), (4.6, -0.5)),
                     ((4.6, -4.5), (2.0, -6.6), (-0.5, -6.5)), ((-2.5, -6.4), (-3.7, -5.4), (-4.0, -4.2)), n=6)
    out = ''
    if hair:
        back = path_pts((-1.5, -6.9), ((2.5, -7.4), (5.6, -4.6), (5.4, 0.5)), ((5.3, 3.5), (4.4, 5.8), (3.4, 7.0)),
                        (1.2, 5.5), ((2.4, 3.0), (1.4, -1.5), (-1.0, -4.4)), n=8)
        out += shape(at(back), hair, INNER)
        out += lines([at([(1.5, -5.0), (3.8, -2.0), (3.9, 3.5)]), at([(0.0, -5.2), (2.4, -2.6), (2.6, 2.5)])], 0.45)
    out += shape(at(skull), 'flesh')
    out += dots(at([(-2.9, -0.3)]), 0.55)
    out += line(at([(-4.2, -1.6), (-3.0, -1.9), (-1.9, -1.6)]), FINE)
    out += line(at([(-5.0, 3.9), (-3.7, 3.95)]), FINE)
    out += line(at([(1.0, -0.6), (1.9, 0.3), (1.6, 1.8), (0.9, 2.0)]), 0.45)
    if old:
        out += lines([at([(-2.3, 0.8), (-1.3, 1.2)]), at([(-3.8, -3.0), (-2.0, -3.2)])], 0.4)
    if beard:
        pts = path_pts((0.6, 2.0), ((1.8, 3.6), (2.4, 6.5), (1.2, 8.6)), ((-0.5, 10.6), (-3.6, 11.0), (-6.0, 10.6)),
                       ((-5.3, 9.0), (-5.2, 6.5), (-5.4, 4.3)), (-4.7, 3.9), ((-3.6, 4.6), (-3.0, 4.4), (-3.4, 2.9)),
                       ((-2.0, 3.2), (-0.6, 2.6), (0.6, 2.0)), n=6)
        out += shape(at(pts), beard, INNER)
        out += lines([at([(-1.0, 4.8), (-1.6, 7.2), (-3.0, 9.4)]), at([(0.8, 4.6), (0.6, 7.3), (-0.6, 9.4)]),
                      at([(-3.6, 5.6), (-4.2, 8.4)])], 0.45)
        out += line(at([(-5.4, 3.55), (-4.1, 3.3), (-3.2, 3.5)]), 0.7)
    return out


def placed(drawing, k=1.0, ox=0.0, oy=0.0, dx=0.0, dy=0.0):
    """A drawing made by these functions, scaled by k about (ox, oy) and moved by (dx, dy).
    Only the coordinates change: the carved lines keep their weights."""
    import re

    def redo(match):
        out, pending, cmd = [], [], None
        for tok in re.findall(r'[MLZhl]|-?\d+(?:\.\d+)?', match.group(1)):
            if tok in 'MLZhl':
                cmd = tok
                out.append(tok)
                continue
            v = float(tok)
            if cmd in 'hl':
                out.append(fmt(v * k))
                continue
            pending.append(v)
            if len(pending) == 2:
                x, y = pending
                out.append(f'{fmt(ox + (x - ox) * k + dx)} {fmt(oy + (y - oy) * k + dy)}')
                pending = []
        return 'd="' + ' '.join(out).replace('M ', 'M').replace('L ', 'L').replace('h ', 'h') + '"'
    return re.sub(r'd="([^"]*)"', redo, drawing)


def ring(cx, cy, r_out, r_in, colour, n=48):
    """A flat ring (a wheel's rim, a halo) with its two carved edges."""
    def d(pts):
        return "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + " Z"
    path = d(ellipse(cx, cy, r_out, r_out, n)) + " " + d(list(reversed(ellipse(cx, cy, r_in, r_in, n))))
    return (f'  <path fill="{PALETTE.get(colour, colour)}" fill-rule="evenodd" stroke="{INK}" stroke-width="{fmt(OUTER)}" '
            f'stroke-linejoin="round" d="{path}"/>\n')
