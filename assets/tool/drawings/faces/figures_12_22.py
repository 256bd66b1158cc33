"""Figure helpers for the faces XII to XXI and the Fool, built on the shared woodcut library.

Parts of a figure (heads, hands, hair, ground) are drawn in their own small coordinates and
placed with place(): mirrored, scaled, turned and moved. That lets the Hanged Man hang head
down and the Tower's builders fall with the same head as everyone else.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import woodcut as W  # noqa: E402
from woodcut import PALETTE, INK, OUTER, INNER, bezier, path_pts, ellipse, arc, rect, mirror  # noqa: E402,F401
from woodcut import shape, line, lines, dots  # noqa: E402,F401

# At 90 x 180 the library's 1.6 px hatching merges into a grey tone on small shapes; these
# wider cuts stay separate lines at 1:1.
CUT_GAP = 2.1
CUT = 0.5
FINE = 0.5      # finest carved line: eyes, fingers, small folds


def hatch(pts, angle=45, gap=CUT_GAP, width=CUT, inset=0.6, cross=False):
    return W.hatch(pts, angle, gap, width, inset, INK, cross)


# ---------- geometry ----------

def place(pts, x=0.0, y=0.0, s=1.0, rot=0.0, flip=False):
    """Points from local coordinates: mirrored left-right if flip, scaled by s, turned by rot
    degrees (clockwise on screen) and moved to (x, y)."""
    r = math.radians(rot)
    c, n = math.cos(r), math.sin(r)
    out = []
    for u, v in pts:
        if flip:
            u = -u
        u, v = u * s, v * s
        out.append((x + u * c - v * n, y + u * n + v * c))
    return out


def shift(pts, dx, dy):
    return [(px + dx, py + dy) for px, py in pts]


def _inside(p, a, b, sign):
    return sign * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0


def _cross_point(p, q, a, b):
    x1, y1 = p
    x2, y2 = q
    x3, y3 = a
    x4, y4 = b
    den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
    if abs(den) < 1e-12:
        return q
    t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
    return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))


def clip(subject, window):
    """The part of polygon `subject` inside the convex polygon `window` (Sutherland-Hodgman):
    used to hatch only the shadow side of a shape."""
    area = sum(window[i][0] * window[(i + 1) % len(window)][1] - window[(i + 1) % len(window)][0] * window[i][1]
               for i in range(len(window)))
    sign = 1 if area > 0 else -1
    out = list(subject)
    for i in range(len(window)):
        a, b = window[i], window[(i + 1) % len(window)]
        inp, out = out, []
        if not inp:
            break
        prev = inp[-1]
        for cur in inp:
            if _inside(cur, a, b, sign):
                if not _inside(prev, a, b, sign):
                    out.append(_cross_point(prev, cur, a, b))
                out.append(cur)
            elif _inside(prev, a, b, sign):
                out.append(_cross_point(prev, cur, a, b))
            prev = cur
    return out


def hatch_in(pts, window, angle=45, **kw):
    """Hatching on the part of a shape that lies inside a convex window."""
    part = clip(pts, window)
    return hatch(part, angle, **kw) if len(part) >= 3 else ''


def star(cx, cy, r_out, r_in, points, rot=-90.0):
    out = []
    for i in range(2 * points):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def curve(*pts, n=10):
    """An open smooth line through control points given as a start and cubic segments."""
    return path_pts(*pts, n=n)


# ---------- heads ----------

# A head one unit high, centred on (0, 0), turned three-quarter to the right (+x). Mirrored with
# flip for a head that looks left.
_HEAD_34 = path_pts((0.0, -0.5), ((0.24, -0.5), (0.36, -0.32), (0.35, -0.1)), (0.45, 0.1), (0.36, 0.15),
                    ((0.38, 0.24), (0.34, 0.3), (0.32, 0.34)), ((0.3, 0.45), (0.2, 0.5), (0.08, 0.5)),
                    ((-0.16, 0.5), (-0.33, 0.3), (-0.37, 0.04)), ((-0.41, -0.26), (-0.24, -0.5), (0.0, -0.5)), n=6)
_HEAD_FRONT = path_pts((0.0, -0.5), ((0.24, -0.5), (0.38, -0.3), (0.37, -0.04)), ((0.36, 0.22), (0.22, 0.5), (0.0, 0.5)),
                       ((-0.22, 0.5), (-0.36, 0.22), (-0.37, -0.04)), ((-0.38, -0.3), (-0.24, -0.5), (0.0, -0.5)), n=6)


def head_outline(x, y, h, look=1, rot=0.0):
    """The outline of a head h pixels high: look 1 three-quarter right, -1 left, 0 facing us."""
    return place(_HEAD_FRONT if look == 0 else _HEAD_34, x, y, h, rot, flip=look < 0)


def head(x, y, h, look=1, rot=0.0, skin='flesh', width=None, mouth='line', ear=True, eyes='open'):
    """A head with its carved features: brows, eyes, nose and mouth, readable down to 10 px.
    eyes='closed' draws the lids as short strokes; mouth 'open' an open mouth (singing, shouting),
    'smile' a curve upward, 'tongue' a grimace with the tongue out."""
    f = look < 0
    P = lambda pts: place(pts, x, y, h, rot, flip=f)  # noqa: E731
    w = width if width is not None else (0.9 if h >= 11 else 0.75)
    out = shape(head_outline(x, y, h, look, rot), skin, w)
    # thinner than this, features fade to grey at 1:1
    fw = 0.65 if h < 14 else (0.75 if h < 20 else 0.9)
    er = 0.7 if h < 14 else (0.85 if h < 20 else 1.0)
    if look == 0:
        brows = [arc(-0.16, -0.09, 0.11, 0.05, 200, 340, 5), arc(0.16, -0.09, 0.11, 0.05, 200, 340, 5)]
        eyes_at = [(-0.15, -0.02), (0.15, -0.02)]
        nose = [(0.0, -0.02), (0.03, 0.15), (-0.05, 0.17)]
        mouth_pts = [(-0.11, 0.29), (0.11, 0.29)]
        mouth_mid = 0.0
        ear_pts = None
    else:
        brows = [arc(0.05, -0.1, 0.1, 0.05, 200, 340, 5), arc(0.27, -0.1, 0.07, 0.04, 210, 340, 4)]
        eyes_at = [(0.06, -0.03), (0.27, -0.03)]
        nose = [(0.22, -0.04), (0.29, 0.12), (0.36, 0.15)]
        mouth_pts = [(0.13, 0.28), (0.31, 0.27)]
        mouth_mid = 0.22
        ear_pts = arc(-0.18, 0.06, 0.07, 0.1, -90, 90, 6)
    out += lines([P(b) for b in brows], fw)
    if eyes == 'closed':
        out += lines([P([(ex - 0.06, ey), (ex + 0.06, ey + 0.01)]) for ex, ey in eyes_at], fw)
    else:
        out += dots(P(eyes_at), er)
    out += line(P(nose), fw)
    if mouth == 'open':
        out += shape(P(ellipse(mouth_mid, 0.29, 0.07, 0.05, 8)), 'black', 0)
    elif mouth == 'tongue':     # the grimace of the old cards' devil
        out += shape(P(ellipse(mouth_mid, 0.28, 0.12, 0.05, 10)), 'black', 0)
        out += shape(P([(mouth_mid - 0.065, 0.29), (mouth_mid + 0.065, 0.29), (mouth_mid + 0.05, 0.42), (mouth_mid, 0.46),
                        (mouth_mid - 0.05, 0.42)]), 'red', 0.5)
    elif mouth == 'smile':
        out += line(P([mouth_pts[0], (mouth_mid, mouth_pts[0][1] + 0.05), mouth_pts[1]]), fw)
    else:
        out += line(P(mouth_pts), fw)
    if ear and ear_pts:
        out += line(P(ear_pts), fw)
    return out


def hand(x, y, r=1.7, rot=0.0, skin='flesh', fingers=True):
    """A small hand: an oval palm with a cut for the thumb."""
    pts = ellipse(x, y, r, r * 0.75, 12, rot)
    out = shape(pts, skin, 0.6)
    if fingers and r >= 1.5:
        a = math.radians(rot)
        out += line([(x + 0.2 * r * math.cos(a), y + 0.2 * r * math.sin(a)),
                     (x + 0.9 * r * math.cos(a), y + 0.9 * r * math.sin(a))], FINE)
    return out


def foot(x, y, length, look=1, colour='flesh', rot=0.0):
    """A foot or shoe seen from the side, toes toward look (1 right, -1 left)."""
    pts = place([(-0.25, -0.35), (0.15, -0.25), (0.75, 0.05), (0.8, 0.35), (-0.25, 0.35)], x, y, length, rot,
                flip=look < 0)
    return shape(pts, colour, 0.7)


def bone(p, q, w, fill='flesh', knobs=True, shade=False):
    """A long bone from p to q, w thick, with rounded knobs at its ends; shade hatches it (a limb
    on the far side)."""
    (x1, y1), (x2, y2) = p, q
    L = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / L, (y2 - y1) / L
    nx, ny = -uy, ux
    h = w / 2
    mid = 0.7 * h    # the shaft is narrower than the ends
    pts = [(x1 + nx * h, y1 + ny * h), (x1 + ux * L * 0.5 + nx * mid, y1 + uy * L * 0.5 + ny * mid), (x2 + nx * h, y2 + ny * h),
           (x2 - nx * h, y2 - ny * h), (x1 + ux * L * 0.5 - nx * mid, y1 + uy * L * 0.5 - ny * mid), (x1 - nx * h, y1 - ny * h)]
    out = shape(pts, fill, INNER)
    if shade:
        out += hatch(pts, math.degrees(math.atan2(uy, ux)) + 60, gap=1.9)
    if knobs:   # each knob covers the shaft's end and keeps its outline on the outer side
        toward = math.degrees(math.atan2(uy, ux))
        for cx, cy, away in ((x1, y1, toward + 180), (x2, y2, toward)):
            r = w * 0.62
            out += shape(ellipse(cx, cy, r, r, 12), fill, 0)
            out += line(arc(cx, cy, r, r, away - 115, away + 115, 10), INNER)
    return out


def vase(x, y, s, rot, fill, handle=False):
    """A vase, its mouth at the top of its own axis; handle adds a loop on its right side."""
    body = [(-2.8, -7.4), (2.8, -7.4), (1.2, -5), (1.3, -3.6)] + arc(0, 0.6, 5.4, 4.6, -65, 65, 8) + [(1.6, 5.6), (3, 7.6),
            (-3, 7.6), (-1.6, 5.6)] + arc(0, 0.6, 5.4, 4.6, 115, 245, 8) + [(-1.3, -3.6), (-1.2, -5)]
    out = ''
    if handle:
        loop = arc(3.2, -1.5, 3.8, 3.6, -100, 80, 10)
        out += line(place(loop, x, y, s, rot), 2.2)
        out += line(place(loop, x, y, s, rot), 0.8, PALETTE[fill])
    out += shape(place(body, x, y, s, rot), fill, OUTER)
    out += hatch_in(place(body, x, y, s, rot), place(rect(1, -8, 5, 17), x, y, s, rot), rot + 80, gap=1.9)
    out += shape(place(ellipse(0, -7.4, 2.8, 0.9, 10), x, y, s, rot), 'yellow', FINE)
    out += line(place([(-5.2, 1.8), (5.2, 1.8)], x, y, s, rot), FINE)
    return out


# ---------- hair and drapery ----------

def strands(pts_list, width=FINE):
    """Carved strands of hair or fur, each an open curve."""
    return lines(pts_list, width)


def folds(pts_list, width=INNER):
    return lines(pts_list, width)


def scallops(p0, p1, n, bulge):
    """Feather ends: n little arcs from p0 to p1, bulging to the left of the way."""
    (x0, y0), (x1, y1) = p0, p1
    L = math.hypot(x1 - x0, y1 - y0)
    nx, ny = (y1 - y0) / L, -(x1 - x0) / L
    pts = []
    for i in range(n):
        for k in range(6):
            t = (i + k / 6) / n
            h = math.sin(math.pi * k / 6) * bulge
            pts.append((x0 + (x1 - x0) * t + nx * h, y0 + (y1 - y0) * t + ny * h))
    return pts + [p1]


def puffs(cx, cy, rx, ry, n, bump):
    """A cloud: an oval whose edge is a ring of round puffs."""
    pts = []
    for i in range(n):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        for k in range(7):
            t = a0 + (a1 - a0) * k / 7
            r = 1 + bump * math.sin(math.pi * k / 7)
            pts.append((cx + rx * r * math.cos(t), cy + ry * r * math.sin(t)))
    return pts


# ---------- ground ----------

def land(left, middle, right):
    """A gently rounded stretch of land (or water) across the card from the given heights down
    under the title band."""
    return path_pts((-2, left), ((25, middle), (65, middle), (92, right)), (92, 172), (-2, 172))


def ground(pts, angle=-20, tufts=()):
    """Green ground with its hatching and a few tufts of grass (x, y)."""
    out = shape(pts, 'green', OUTER)
    out += hatch(pts, angle, gap=2.4)
    for tx, ty in tufts:
        out += lines([[(tx - 1.4, ty - 2.2), (tx - 0.4, ty)], [(tx, ty - 3), (tx + 0.1, ty)],
                      [(tx + 1.5, ty - 2.2), (tx + 0.5, ty)]], FINE)
    return out


def plant(x, y, h, flower='red', look=1):
    """A little plant of the old cards: a stem, two leaves and a three-petalled flower."""
    out = line([(x, y), (x + 0.15 * h * look, y - 0.5 * h), (x, y - h)], 0.7)
    out += shape(place([(0, 0), (0.3, -0.2), (0.55, -0.05), (0.3, 0.08)], x, y - 0.35 * h, h), 'green', 0.5)
    out += shape(place([(0, 0), (-0.3, -0.2), (-0.55, -0.05), (-0.3, 0.08)], x, y - 0.55 * h, h), 'green', 0.5)
    petals = place([(0, 0), (-0.25, -0.18), (-0.2, -0.4), (0, -0.25), (0.2, -0.4), (0.25, -0.18)], x, y - h, h)
    out += shape(petals, flower, 0.55)
    return out


# ---------- card frame ----------

FIELD_TOP, FIELD_BOTTOM = 12, 168


def face_svg(numeral, title, body, comment, title_band=True):
    """The whole card: brown ground, the drawing, then the white bands with numeral and title
    on top (so a drawing may run under the bands and stay clean at their edges)."""
    ground_h = 156 if title_band else 168
    label = f'{numeral} {title}'.strip() if title_band else numeral
    top = (f'  <title>{label}</title>\n'
           f'  <rect x="0" y="12" width="90" height="{ground_h}" fill="#8B5A2B"/>\n')
    bands = '  <rect x="0" y="0" width="90" height="12" fill="#FFFFFF"/>\n'
    if title_band:
        bands += '  <rect x="0" y="168" width="90" height="12" fill="#FFFFFF"/>\n'
    if numeral:
        bands += ('  <text x="45" y="10" font-family="Liberation Serif" font-weight="bold" font-size="11" '
                  f'text-anchor="middle" fill="#000000">{numeral}</text>\n')
    if title_band:
        bands += ('  <text x="45" y="177" font-family="Liberation Sans" font-size="8" text-anchor="middle" '
                  f'fill="#000000">{title}</text>\n')
    return W.svg(90, 180, top + body + bands, comment)
