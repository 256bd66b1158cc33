"""Helpers for the drawings: SVG paths, and the crayon look (jittered hatching and outlines,
drawn as plain strokes because QtSvg has no filters)."""
import math, random

def fmt(v): 
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s

def svg(w, h, body, comment):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {comment} -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + '</svg>\n')

def poly_d(pts, close=True):
    d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)
    return d + (" Z" if close else "")

def ellipse_pts(cx, cy, rx, ry, n=48):
    return [(cx + rx*math.cos(2*math.pi*i/n), cy + ry*math.sin(2*math.pi*i/n)) for i in range(n)]

def rounded_rect_pts(x, y, w, h, r, n=8):
    pts = []
    for (cx, cy, a0) in [(x+w-r, y+r, -90), (x+w-r, y+h-r, 0), (x+r, y+h-r, 90), (x+r, y+r, 180)]:
        for i in range(n+1):
            a = math.radians(a0 + 90*i/n)
            pts.append((cx + r*math.cos(a), cy + r*math.sin(a)))
    return pts

def hatch_segments(pts, angle, spacing):
    """Segments of parallel lines at `angle` degrees, `spacing` apart, inside polygon pts."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)      # line direction
    nx, ny = -dy, dx                        # normal
    ds = [x*nx + y*ny for x, y in pts]
    segs = []
    d = min(ds) + spacing/2
    while d < max(ds):
        ts = []
        n = len(pts)
        for i in range(n):
            (x1, y1), (x2, y2) = pts[i], pts[(i+1) % n]
            d1, d2 = x1*nx + y1*ny, x2*nx + y2*ny
            if (d1 - d) * (d2 - d) < 0:
                t = (d - d1) / (d2 - d1)
                px, py = x1 + t*(x2-x1), y1 + t*(y2-y1)
                ts.append(px*dx + py*dy)
        ts.sort()
        for i in range(0, len(ts) - 1, 2):
            segs.append(((d, ts[i]), (d, ts[i+1])))
        d += spacing
    out = []
    for (d, t1), (_, t2) in segs:
        out.append(((d*nx + t1*dx, d*ny + t1*dy), (d*nx + t2*dx, d*ny + t2*dy)))
    return out

def wobbly(p, q, rnd, jitter=0.5, overshoot=0.6):
    (x1, y1), (x2, y2) = p, q
    L = math.hypot(x2-x1, y2-y1) or 1
    ux, uy = (x2-x1)/L, (y2-y1)/L
    x1 -= ux*overshoot*rnd.random(); y1 -= uy*overshoot*rnd.random()
    x2 += ux*overshoot*rnd.random(); y2 += uy*overshoot*rnd.random()
    n = max(1, int(L // 6))
    pts = [(x1, y1)]
    for i in range(1, n):
        t = i / n
        pts.append((x1 + (x2-x1)*t + rnd.uniform(-jitter, jitter), y1 + (y2-y1)*t + rnd.uniform(-jitter, jitter)))
    pts.append((x2, y2))
    return pts

def hatch(pts, colour, rnd, angle=35, spacing=2.2, width=1.3, opacity=0.9, cross=False):
    """Crayon fill: jittered parallel strokes clipped to the shape."""
    lines = []
    for angle_i in ([angle, angle + 80] if cross else [angle]):
        for p, q in hatch_segments(pts, angle_i + rnd.uniform(-3, 3), spacing):
            lines.append(poly_d(wobbly(p, q, rnd, 0.35, 0.3), close=False))
    return (f'  <path fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" '
            f'stroke-linecap="round" stroke-linejoin="round" d="' + " ".join(lines) + '"/>\n')

def outline(pts, colour, rnd, width=1.6, passes=2, jitter=0.6, close=True):
    """Crayon outline: the edge drawn twice with a wobbling hand."""
    paths = []
    n = len(pts)
    for _ in range(passes):
        edge = []
        rng = range(n) if close else range(n - 1)
        for i in rng:
            p, q = pts[i], pts[(i+1) % n]
            seg = wobbly(p, q, rnd, jitter, 0.0)
            edge.extend(seg if not edge else seg[1:])
        paths.append(poly_d(edge, close=False))
    return (f'  <path fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="0.9" '
            f'stroke-linecap="round" stroke-linejoin="round" d="' + " ".join(paths) + '"/>\n')

def paper(w, h, base, strokes, rnd, angle=30, spacing=3.0, width=1.4):
    """A ground coloured in with crayon: the tint, then strokes that leave specks of paper."""
    body = f'  <rect x="0" y="0" width="{w}" height="{h}" fill="{base}"/>\n'
    body += hatch([(-2, -2), (w+2, -2), (w+2, h+2), (-2, h+2)], strokes, rnd, angle, spacing, width, 0.8)
    return body

def flat(pts, colour):
    return f'  <path fill="{colour}" d="{poly_d(pts)}"/>\n'

# The capital M used by the card back, the logo and the window icon: a bold block letter.
def letter_m(x, y, w, h):
    s = w / 10.0
    raw = [(0, 10), (0, 0), (2.2, 0), (5, 4.6), (7.8, 0), (10, 0), (10, 10), (7.8, 10), (7.8, 3.6), (5.6, 7.4),
           (4.4, 7.4), (2.2, 3.6), (2.2, 10)]
    return [(x + px*s, y + py*h/10.0) for px, py in raw]
