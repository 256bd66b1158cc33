"""What the pictures other than the card faces add to the woodcut library: the ground and figure
colours their descriptions call for, line weights for each size a picture is seen at, the
squeeze of a picture that its control stretches, and the motifs several pictures share (the
heart, the cross, the paper doll, the capital M).

Everything is drawn with woodcut.py's flat shapes, carved lines and hatching, so that the
symbols, icons, spread pictures, card back and logo look printed from the same block as the
faces.
"""
import math

import woodcut as W
from woodcut import INK, fmt, d_of, bezier, ellipse, shape

# Colours that the pictures' descriptions ask for beyond the Marseille palette (pink and cyan
# figures, violet and pale grounds), mixed in the same soft stencil key as woodcut.PALETTE.
COLOURS = {
    'pink': '#E07A9B',
    'pink ground': '#F7C7D5',
    'pale yellow': '#FBF1BC',
    'pale green': '#DCEFCF',
    'light green': '#C6E7B8',
    'light blue': '#CFE2F3',
    'pale cyan': '#D4EEF2',
    'cyan': '#34A9C4',
    'violet': '#9A76C6',
    'pale violet': '#DCCAF0',
    'salmon': '#F4A58C',
    'off-white': '#FAF5E6',
    'dark blue': '#1F3C80',
}


def colour(name):
    """A colour by its name in the palette or above, or a colour given as it is."""
    return W.PALETTE.get(name) or COLOURS.get(name) or name


class Weights:
    """Line weights for a picture seen at `k` times the scale of a card face: outlines, inner
    lines, hatching strokes and the gap between them."""

    def __init__(self, k, gap=None):
        self.outer = W.OUTER * k
        self.inner = W.INNER * k
        self.hatch = W.HATCH * k
        self.gap = gap if gap is not None else W.HATCH_GAP * k


def ground(w, h, fill):
    return f'  <rect x="0" y="0" width="{fmt(w)}" height="{fmt(h)}" fill="{colour(fill)}"/>\n'


def stretched_svg(w, h, shown_w, shown_h, body, comment):
    """A picture that its control always stretches to shown_w x shown_h. The body is drawn in
    the coordinates of that shown size, as it must look there, and squeezed into the stored
    w x h here. The squeeze applies to the strokes as well, direction by direction, so the
    stretch gives back round circles and even line weights."""
    sx, sy = w / shown_w, h / shown_h
    group = f'  <g transform="scale({sx:.6f} {sy:.6f})">\n' + body + '  </g>\n'
    return W.svg(w, h, group, comment)


# ---------- shapes ----------

def circle(cx, cy, r, n=64):
    return ellipse(cx, cy, r, r, n)


def polygon_d(*polygons):
    return " ".join(d_of(p) for p in polygons)


def compound(polygons, fill, width, stroke=INK):
    """Several closed outlines filled as one shape, holes by the even-odd rule (a ring, a
    window cut out of a wall)."""
    line_attr = f' stroke="{stroke}" stroke-width="{fmt(width)}"' if width else ''
    return (f'  <path fill="{colour(fill)}" fill-rule="evenodd"{line_attr} stroke-linejoin="round" '
            f'd="{polygon_d(*polygons)}"/>\n')


def flat(pts, fill):
    """A stencilled colour with no carved line of its own."""
    return shape(pts, colour(fill), width=0)


def outlined(pts, fill, width):
    return shape(pts, colour(fill), width=width)


def offset(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def crescent(cx, cy, r, a0, a1, depth, n=24):
    """The band along a circle's edge from angle a0 to a1 (degrees, 0 = right, 90 = down),
    `depth` thick in the middle and tapering to nothing at both ends: where a round body
    turns away from the light."""
    outer = [(cx + r*math.cos(math.radians(a0 + (a1 - a0)*i/n)), cy + r*math.sin(math.radians(a0 + (a1 - a0)*i/n)))
             for i in range(n + 1)]
    inner = []
    for i in range(n, -1, -1):
        t = i / n
        a = math.radians(a0 + (a1 - a0)*t)
        rr = r - depth*math.sin(math.pi*t)
        inner.append((cx + rr*math.cos(a), cy + rr*math.sin(a)))
    return outer + inner


def edge_band(edge, cx, cy, depth):
    """The band along an open stretch of outline `edge`, reaching in towards (cx, cy) by up
    to `depth` of the way in the middle and tapering to nothing at both ends: the shaded side
    of a rounded body of any shape."""
    n = len(edge) - 1
    inner = []
    for i in range(n, -1, -1):
        x, y = edge[i]
        k = depth * math.sin(math.pi * i / n)
        inner.append((x + (cx - x) * k, y + (cy - y) * k))
    return list(edge) + inner


def cross_shape(cx, cy, arm, thick):
    """A Greek cross: four equal arms `arm` long from the centre, `thick` wide."""
    a, t = arm, thick / 2
    return [(cx - t, cy - a), (cx + t, cy - a), (cx + t, cy - t), (cx + a, cy - t), (cx + a, cy + t), (cx + t, cy + t),
            (cx + t, cy + a), (cx - t, cy + a), (cx - t, cy + t), (cx - a, cy + t), (cx - a, cy - t), (cx - t, cy - t)]


def heart(cx, cy, s, n=14):
    """A heart `2 s` wide, its lobes' tops at cy - 0.8 s and its point at cy + s."""
    p_bottom = (cx, cy + s)
    right = (bezier(p_bottom, (cx + 0.25*s, cy + 0.7*s), (cx + s, cy + 0.3*s), (cx + s, cy - 0.25*s), n) +
             bezier((cx + s, cy - 0.25*s), (cx + s, cy - 0.75*s), (cx + 0.55*s, cy - 0.95*s), (cx + 0.3*s, cy - 0.78*s), n)[1:] +
             bezier((cx + 0.3*s, cy - 0.78*s), (cx + 0.12*s, cy - 0.66*s), (cx + 0.03*s, cy - 0.5*s), (cx, cy - 0.42*s), n)[1:])
    left = [(2*cx - x, y) for x, y in reversed(right[:-1])]
    return right + left[:-1]


def doll(cx, top, s, left_hand, right_hand):
    """A paper-doll figure `s` tall centred on cx, its arms stretched out to the given x on
    each side (where it holds its neighbours' hands). Returns (head, body) outlines."""
    head = circle(cx, top + 0.13*s, 0.11*s, 40)
    arm_top, arm_bottom = top + 0.27*s, top + 0.35*s
    body = [(left_hand, arm_top), (cx - 0.05*s, arm_top - 0.01*s), (cx - 0.045*s, top + 0.235*s),
            (cx + 0.045*s, top + 0.235*s), (cx + 0.05*s, arm_top - 0.01*s), (right_hand, arm_top),
            (right_hand, arm_bottom), (cx + 0.11*s, arm_bottom), (cx + 0.24*s, top + 0.72*s),
            (cx + 0.11*s, top + 0.72*s), (cx + 0.11*s, top + 0.96*s), (cx + 0.17*s, top + s),
            (cx + 0.02*s, top + s), (cx + 0.02*s, top + 0.72*s), (cx - 0.02*s, top + 0.72*s), (cx - 0.02*s, top + s),
            (cx - 0.17*s, top + s), (cx - 0.11*s, top + 0.96*s), (cx - 0.11*s, top + 0.72*s),
            (cx - 0.24*s, top + 0.72*s), (cx - 0.11*s, arm_bottom), (left_hand, arm_bottom)]
    return head, body


def skirt(cx, top, s):
    """The shadow side of a paper doll's skirt, for hatching."""
    return [(cx + 0.02*s, top + 0.4*s), (cx + 0.1*s, top + 0.38*s), (cx + 0.21*s, top + 0.7*s), (cx + 0.02*s, top + 0.7*s)]


def letter_m(x, y, w, h):
    """The capital M of the card back, the logo and the window icon: a bold block letter with
    serifs, as cut in wood."""
    raw = [(0, 10), (0, 0.6), (-0.5, 0.6), (-0.5, 0), (2.4, 0), (5, 4.4), (7.6, 0), (10.5, 0), (10.5, 0.6),
           (10, 0.6), (10, 10), (10.5, 10), (10.5, 10.6), (7.2, 10.6), (7.2, 10), (7.7, 10), (7.7, 4),
           (5.5, 7.6), (4.5, 7.6), (2.3, 4), (2.3, 10), (2.8, 10), (2.8, 10.6), (-0.5, 10.6), (-0.5, 10)]
    sx, sy = w / 11.0, h / 10.6
    return [(x + (px + 0.5)*sx, y + py*sy) for px, py in raw]


def stroked_glyph(pts_list, fill, width, edge):
    """A glyph drawn as a thick stroke in `fill` with a carved edge of `edge` on each side."""
    d = " ".join(d_of(p, close=False) for p in pts_list)
    return (f'  <path fill="none" stroke="{INK}" stroke-width="{fmt(width + 2*edge)}" stroke-linecap="round" '
            f'stroke-linejoin="round" d="{d}"/>\n'
            f'  <path fill="none" stroke="{colour(fill)}" stroke-width="{fmt(width)}" stroke-linecap="round" '
            f'stroke-linejoin="round" d="{d}"/>\n')
