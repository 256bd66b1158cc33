"""The woodcut look shared by every drawing of the program: the card faces, the house symbols,
the theme icons, the spread pictures, the card back and the logo.

The old Marseille cards were printed from a carved block in black, then coloured by stencil in
a few flat colours that do not always meet the line exactly. So a drawing here is:
  - flat fills from PALETTE (no gradients, no transparency);
  - black outlines of varied weight: OUTER for the silhouette, INNER for folds and features;
  - black hatching (parallel strokes clipped to a shape) for folds, shadow, hair and ground.

QtSvg (SVG Tiny 1.2) has no clipPath, pattern or filter, so hatching is computed here as plain
line segments. Shapes are polygons (lists of (x, y)); curves are flattened with bezier()/arc().
"""
import math

# The flat colours of the Marseille tradition, tuned to read on the brown card ground.
PALETTE = {
    'red': '#C8281E',
    'blue': '#2F56A6',
    'sky': '#8CC0E0',
    'yellow': '#F2C230',
    'flesh': '#F4CDA5',
    'green': '#3F8F45',
    'black': '#141414',
    'white': '#FFFFFF',
    'ground': '#8B5A2B',   # the brown ground of the card faces
}
INK = PALETTE['black']

# Line weights in pixels at the size the picture is rendered (a 90 x 180 face).
OUTER = 1.1     # silhouettes
INNER = 0.7     # folds, features, inner edges
HATCH = 0.45    # hatching strokes
HATCH_GAP = 1.6 # distance between hatching strokes


def fmt(v):
    s = f"{v:.2f}".rstrip('0').rstrip('.')
    return s if s not in ('-0', '') else '0'


def svg(w, h, body, comment):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {comment} -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n' + body + '</svg>\n')


# ---------- geometry ----------

def bezier(p0, p1, p2, p3, n=12):
    """Points of a cubic bezier from p0 to p3 (p0 included, p3 included)."""
    pts = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        pts.append((u**3*p0[0] + 3*u*u*t*p1[0] + 3*u*t*t*p2[0] + t**3*p3[0],
                    u**3*p0[1] + 3*u*u*t*p1[1] + 3*u*t*t*p2[1] + t**3*p3[1]))
    return pts


def path_pts(start, *segments, n=10):
    """A polygon from a start point and segments: a point (x, y) is a straight line, a triple of
    points (c1, c2, end) a cubic curve."""
    pts = [start]
    for seg in segments:
        if isinstance(seg[0], (int, float)):
            pts.append(seg)
        else:
            c1, c2, end = seg
            pts.extend(bezier(pts[-1], c1, c2, end, n)[1:])
    return pts


def ellipse(cx, cy, rx, ry, n=40, rotate=0.0):
    r = math.radians(rotate)
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x*math.cos(r) - y*math.sin(r), cy + x*math.sin(r) + y*math.cos(r)))
    return out


def arc(cx, cy, rx, ry, a0, a1, n=16):
    """Points along an elliptical arc, angles in degrees (0 = right, 90 = down)."""
    return [(cx + rx*math.cos(math.radians(a0 + (a1 - a0)*i/n)),
             cy + ry*math.sin(math.radians(a0 + (a1 - a0)*i/n))) for i in range(n + 1)]


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def mirror(pts, axis_x):
    """The shape mirrored about the vertical line x = axis_x (for symmetric figures)."""
    return [(2*axis_x - x, y) for x, y in reversed(pts)]


def d_of(pts, close=True):
    d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)
    return d + (" Z" if close else "")


# ---------- drawing ----------

def shape(pts, fill, width=OUTER, stroke=INK, close=True):
    """A flat-coloured shape with its carved outline. fill may be a PALETTE name or a colour."""
    colour = PALETTE.get(fill, fill) if fill else 'none'
    line = f' stroke="{stroke}" stroke-width="{fmt(width)}"' if width else ''
    return (f'  <path fill="{colour}"{line} stroke-linejoin="round" stroke-linecap="round" '
            f'd="{d_of(pts, close)}"/>\n')


def line(pts, width=INNER, colour=INK):
    """An open carved line (a fold, a feature, a contour that does not close)."""
    return (f'  <path fill="none" stroke="{colour}" stroke-width="{fmt(width)}" stroke-linecap="round" '
            f'stroke-linejoin="round" d="{d_of(pts, close=False)}"/>\n')


def lines(polylines, width=INNER, colour=INK):
    d = " ".join(d_of(p, close=False) for p in polylines)
    return (f'  <path fill="none" stroke="{colour}" stroke-width="{fmt(width)}" stroke-linecap="round" '
            f'stroke-linejoin="round" d="{d}"/>\n')


def hatch_segments(pts, angle, gap):
    """Segments of parallel lines at `angle` degrees, `gap` apart, inside polygon pts (even-odd)."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    ds = [x*nx + y*ny for x, y in pts]
    out = []
    d = min(ds) + gap / 2
    while d < max(ds):
        ts = []
        for i in range(len(pts)):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % len(pts)]
            d1, d2 = x1*nx + y1*ny, x2*nx + y2*ny
            if (d1 - d) * (d2 - d) < 0:
                t = (d - d1) / (d2 - d1)
                ts.append((x1 + t*(x2 - x1))*dx + (y1 + t*(y2 - y1))*dy)
        ts.sort()
        for i in range(0, len(ts) - 1, 2):
            out.append(((d*nx + ts[i]*dx, d*ny + ts[i]*dy), (d*nx + ts[i+1]*dx, d*ny + ts[i+1]*dy)))
        d += gap
    return out


def hatch(pts, angle=45, gap=HATCH_GAP, width=HATCH, inset=0.6, colour=INK, cross=False):
    """Woodcut hatching inside a shape: straight parallel cuts, kept `inset` clear of its edge
    so that the outline stays clean. cross=True adds a second set at right angles (deep shadow)."""
    segs = []
    for ang in ([angle, angle + 90] if cross else [angle]):
        for (x1, y1), (x2, y2) in hatch_segments(pts, ang, gap):
            L = math.hypot(x2 - x1, y2 - y1)
            if L <= 2 * inset + 0.4:
                continue
            ux, uy = (x2 - x1) / L, (y2 - y1) / L
            segs.append([(x1 + ux*inset, y1 + uy*inset), (x2 - ux*inset, y2 - uy*inset)])
    return lines(segs, width, colour) if segs else ''


def dots(points, r=0.5, colour=INK):
    """Small round dots (stippling, eyes, studs)."""
    d = " ".join(f"M{fmt(x)} {fmt(y)} h0.01" for x, y in points)
    return (f'  <path fill="none" stroke="{colour}" stroke-width="{fmt(2*r)}" stroke-linecap="round" '
            f'd="{d}"/>\n')
