"""The small pictures, seen at their own size: the four theme icons of the cross, the new-reading
spiral, the quit, about and help icons (32 x 32, with a 16 x 16 drawing of their own), and the
window icon.

At this size a woodcut keeps only its strongest cuts: one firm outline of about a pixel, and
hatching strokes two pixels apart, far enough apart to read as cuts rather than as grey.
"""
import math
import random

from woodcut import arc, d_of, line, lines, hatch, dots, path_pts, rect, shape, svg
from prints import (Weights, colour, ground, circle, flat, outlined, offset, crescent, cross_shape, heart,
                    doll)

WT = Weights(1.0, gap=2.0)    # the scale of a card face, hatching a little more open


def icon_health():
    b = ground(44, 32, 'light green')
    cross = cross_shape(21.5, 15.5, 12, 9)
    b += hatch(offset(cross, 2.2, 2.2), 45, WT.gap, WT.hatch * 1.3)
    b += outlined(cross, 'green', WT.outer)
    b += line([(19.2, 5.5), (19.2, 13.2), (11.5, 13.2)], 0.8, colour('white'))
    return 'pictures/icon-health', svg(44, 32, b, 'Health: a green cross on light green')


def icon_love():
    b = ground(45, 32, 'pink ground')
    shape_pts = heart(22.5, 15.5, 13.5, 12)
    b += hatch(offset(shape_pts, 2, 2), 45, WT.gap, WT.hatch * 1.3)
    b += outlined(shape_pts, 'red', WT.outer)
    b += hatch(crescent(22.5, 12, 13, -20, 75, 4), 55, WT.gap, WT.hatch * 1.2)
    b += line(arc(15.5, 10.5, 4.5, 4.5, 190, 260, 6), 1.1, colour('white'))
    return 'pictures/icon-love', svg(45, 32, b, 'Love: a red heart on pink')


def icon_projects():
    rnd = random.Random(5)
    b = ground(46, 32, 'light blue')
    b += dots([(rnd.uniform(2, 44), rnd.uniform(2, 30)) for _ in range(30)], 0.8, colour('blue'))
    apex, left, front, right = (23, 3.5), (7, 26.5), (26, 29), (39.5, 23)
    b += hatch([(26, 29), (39.5, 23), (44, 27), (31, 31)], 30, WT.gap, WT.hatch * 1.2)
    b += outlined([apex, left, front], 'blue', WT.outer)
    b += outlined([apex, front, right], 'dark blue', WT.outer)
    b += hatch([apex, front, right], 80, WT.gap * 0.9, WT.hatch * 1.2)
    # the courses of stone on the lit face
    b += lines([[(18.7, 10.5), (24.4, 11.2)], [(14.6, 17.2), (25.1, 18.5)], [(10.6, 23.5), (25.7, 25.3)]], 0.6)
    return 'pictures/icon-projects', svg(46, 32, b, 'Projects: a blue pyramid on light blue sprinkled with blue dots')


def icon_relations():
    b = ground(45, 29, 'salmon')
    n, x0, x1, top, s = 3, 2.5, 42.5, 2, 25.5
    step = (x1 - x0) / n
    for i in range(n):
        cx = x0 + step * (i + 0.5)
        head, body = doll(cx, top, s, x0 + step * i - 0.5, x0 + step * (i + 1) + 0.5)
        b += outlined(body, 'red', WT.outer * 0.85)
        b += outlined(head, 'red', WT.outer * 0.85)
        b += lines([[(cx + 1.2, top + 11.5), (cx + 4.6, top + 17.6)], [(cx + 2.2, top + 11.5), (cx + 5.4, top + 17.2)]],
                   0.5)
    return 'pictures/icon-relations', svg(45, 29, b, 'Personal relations: three red paper dolls holding hands on salmon')


def spiral(cx, cy, turns, r0, r1, steps=160):
    pts = []
    for i in range(steps + 1):
        t = i / steps
        a = t * turns * 2 * math.pi - math.pi / 2
        r = r0 + t * (r1 - r0)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def new_reading():
    b = ground(41, 35, 'pale yellow')
    coil = spiral(20.5, 17.5, 2.1, 1.5, 14.5)
    b += line(coil, 4.4)
    b += line(coil, 2.5, colour('pink'))
    return 'pictures/new-reading', svg(41, 35, b, 'New reading: a pink spiral on pale yellow')


# ---------- button icons: 32 x 32, and a plainer 16 x 16 drawing of each ----------

def octagon(r, c=16):
    return [(c + r*math.cos(math.radians(22.5 + 45*i)), c + r*math.sin(math.radians(22.5 + 45*i))) for i in range(8)]


def quit_icon():
    b = outlined(octagon(15.6), 'black', 0)
    b += outlined(octagon(14.4), 'white', 0)
    b += outlined(octagon(13.1), 'red', 0)
    b += line(octagon(12.2) + [octagon(12.2)[0]], 0.5)
    b += ('  <text x="16" y="19.3" font-family="Liberation Sans" font-weight="bold" font-size="8.6" '
          'text-anchor="middle" fill="#FFFFFF">STOP</text>\n')
    return 'icons/quit', svg(32, 32, b, 'Quit: a red octagonal stop sign with STOP in white')


def pixel_octagon(inset):
    """An octagon in the 16 x 16 square whose straight sides lie on whole pixels."""
    a, b = 5 + 0.4 * inset, 16 - inset
    return [(a, inset), (16 - a, inset), (b, a), (b, 16 - a), (16 - a, b), (a, b), (inset, 16 - a), (inset, a)]


def quit_icon_small():
    # The word cannot be read at 16 pixels: a white bar stands for it, as on a no-entry plate.
    b = flat(pixel_octagon(0), 'black') + flat(pixel_octagon(1), 'white') + flat(pixel_octagon(2), 'red')
    b += flat(rect(4, 7, 8, 2), 'white')
    return 'icons/quit-16', svg(16, 16, b, 'Quit, 16 x 16: a red octagonal stop sign with a white bar')


def bubble():
    """A speech bubble with its tail down at the left, in the 32 x 32 square."""
    return path_pts((6, 2.5), (26, 2.5), ((29, 2.5), (30, 3.5), (30, 6.5)), (30, 19), ((30, 22), (29, 23), (26, 23)),
                    (14, 23), (6.5, 29.5), (9, 23), (6, 23), ((3, 23), (2, 22), (2, 19)), (2, 6.5),
                    ((2, 3.5), (3, 2.5), (6, 2.5)), n=6)


def bubble_icon(name, letter, comment):
    return f'icons/{name}', svg(32, 32, outlined(bubble(), 'white', 1.5) + letter, comment)


def letter_i():
    stem = [(12.5, 10.5), (18, 10.5), (18, 18.2), (20, 18.2), (20, 20.6), (12.5, 20.6), (12.5, 18.2), (14.5, 18.2),
            (14.5, 12.8), (12.5, 12.8)]
    return outlined(stem, 'blue', 0.7) + outlined(circle(16.2, 6.8, 2.2, 16), 'blue', 0.7)


def question_mark():
    hook = path_pts((11.5, 8.5), ((11.5, 4.5), (20.5, 4), (20.5, 8.2)), ((20.5, 11.5), (16, 11.5), (16, 15.5)), n=10)
    return line(hook, 4.4) + line(hook, 3.0, colour('blue')) + outlined(circle(16, 19, 2, 16), 'blue', 0.7)


def about_icon():
    return bubble_icon('about', letter_i(), 'About: a white speech bubble with a blue letter i')


def help_icon():
    return bubble_icon('help', question_mark(), 'Help: a white speech bubble with a blue question mark')


# At 16 pixels the bubble and its letter are set on whole pixels: a 1-pixel black edge and
# 2-pixel strokes, the only weights that stay sharp at that size.
SMALL_BUBBLE = [(2, 0.5), (14, 0.5), (15.5, 2), (15.5, 11), (14, 12.5), (7, 12.5), (2.5, 15.5), (4, 12.5), (2, 12.5),
                (0.5, 11), (0.5, 2)]


def pixels(cells, fill):
    """Whole pixels given as (column, row, width, height) runs."""
    return "".join(flat(rect(x, y, w, h), fill) for x, y, w, h in cells)


def small_bubble_icon(name, cells, comment):
    b = shape(SMALL_BUBBLE, colour('white'), 1.0) + pixels(cells, 'blue')
    return f'icons/{name}-16', svg(16, 16, b, comment)


def about_icon_small():
    return small_bubble_icon('about', [(7, 2, 2, 2), (6, 5, 3, 1), (7, 6, 2, 4), (6, 10, 4, 1)],
                             'About, 16 x 16: a white speech bubble with a blue letter i')


def help_icon_small():
    return small_bubble_icon('help', [(6, 2, 4, 1), (5, 3, 2, 1), (9, 3, 2, 2), (8, 5, 2, 1), (7, 6, 2, 2),
                                      (7, 9, 2, 2)],
                             'Help, 16 x 16: a white speech bubble with a blue question mark')


def window_icon():
    # Its colours are the pure ones of the window's own properties, each on whole pixels.
    b = '  <rect x="0" y="0" width="32" height="32" fill="#000080"/>\n'
    b += '  <rect x="0" y="0" width="1" height="32" fill="#FFFF00"/>\n  <rect x="31" y="0" width="1" height="32" fill="#FFFF00"/>\n'
    b += '  <rect x="0" y="0" width="32" height="1" fill="#FF0000"/>\n  <rect x="0" y="31" width="32" height="1" fill="#FF0000"/>\n'
    m = [(5, 23), (5, 5), (9, 5), (16, 15), (23, 5), (27, 5), (27, 23), (23, 23), (23, 12), (17.5, 20), (14.5, 20), (9, 12), (9, 23)]
    b += f'  <path fill="#FF0000" d="{d_of(m)}"/>\n'
    b += '  <rect x="4" y="25" width="24" height="2" fill="#00C000"/>\n'
    return 'icons/window', svg(32, 32, b, 'Window icon: red M underlined in green on navy, yellow frame at the sides, red at top and bottom')


SMALL_PICTURES = [icon_health, icon_love, icon_projects, icon_relations, new_reading, quit_icon, quit_icon_small,
                  about_icon, about_icon_small, help_icon, help_icon_small, window_icon]
