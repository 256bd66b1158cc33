"""The ten house symbols.

The program only ever shows a house symbol in the chosen house's image, which stretches it to
146 x 124 whatever its own size (house 4's 120 x 39 picture grows 3.2 times in height there).
So each symbol is drawn at 146 x 124 as it must look, and stretched_svg squeezes it into its
stored size: the stretch then gives back round circles and even line weights.
"""
import math

from woodcut import arc, bezier, ellipse, line, lines, hatch, dots, path_pts, rect
from prints import (Weights, colour, ground, stretched_svg, circle, compound, outlined, offset, crescent, edge_band,
                    cross_shape, heart, doll, skirt, stroked_glyph)

SHOWN_W, SHOWN_H = 146, 124     # the chosen house's image
WT = Weights(2.3, gap=3.6)       # a symbol seen large: bold cuts, open hatching


def symbol(name, w, h, body, comment):
    return name, stretched_svg(w, h, SHOWN_W, SHOWN_H, body, comment)


def frame():
    """The carved border of the print, just inside the image's own sunken frame."""
    return outlined(rect(3.5, 3.5, SHOWN_W - 7, SHOWN_H - 7), 'none', WT.inner)


def cast_shadow(pts, dx, dy):
    """The shadow a shape throws on the ground, cut as hatching (the shape is drawn over it)."""
    return hatch(offset(pts, dx, dy), 45, WT.gap * 0.85, WT.hatch)


def house_01():
    b = ground(SHOWN_W, SHOWN_H, 'pale green') + frame()
    cross = cross_shape(73, 62, 46, 32)
    b += cast_shadow(cross, 5, 5)
    b += outlined(cross, 'green', WT.outer)
    # light on the upper and left edges, a carved line along the shaded ones
    b += line([(60.5, 21), (60.5, 49.5), (32, 49.5)], WT.inner * 1.4, colour('white'))
    b += line([(85, 21), (85, 46), (116, 46)], WT.inner)
    b += line([(85, 78), (85, 104)], WT.inner)
    b += line([(88, 75), (115, 75)], WT.inner)
    return symbol('house-01-health', 120, 109, b, 'House 1, health: a green cross on pale green')


def house_02():
    b = ground(SHOWN_W, SHOWN_H, 'pale yellow') + frame()
    n, x0, x1, top, s = 4, 9, 137, 10, 104
    step = (x1 - x0) / n
    heads = []
    for i in range(n):
        cx = x0 + step * (i + 0.5)
        head, body = doll(cx, top, s, x0 + step * i - 2, x0 + step * (i + 1) + 2)
        b += outlined(body, 'pink', WT.outer)
        b += hatch(skirt(cx, top, s), 70, WT.gap * 0.8, WT.hatch)
        heads.append((cx, head))
    for i in range(n + 1):   # the hands, held between neighbours
        b += outlined(ellipse(x0 + step * i, top + 0.31*s, 4.2, 4.6, 20), 'pink', WT.inner)
    for cx, head in heads:
        b += outlined(head, 'pink', WT.outer)
        b += dots([(cx - 3.6, top + 12.5), (cx + 3.6, top + 12.5)], 1.2)
        b += line(arc(cx, top + 14.5, 4, 3, 25, 155, 8), WT.inner * 0.9)
    return symbol('house-02-friends', 140, 85, b, 'House 2, friends: a chain of pink paper dolls holding hands on pale yellow')


def figure(cx, top, s, dress):
    """A standing relative seen from the front, `s` tall: round head, a long robe (dress=True)
    or a tunic over two legs. Returns the head, the body without its arms, the shadow side
    for hatching and the two shoulders."""
    head = circle(cx, top + 0.1*s, 0.095*s, 40)
    neck_y, sh_y = top + 0.2*s, top + 0.25*s
    if dress:
        body = [(cx - 0.05*s, neck_y), (cx + 0.05*s, neck_y), (cx + 0.17*s, sh_y), (cx + 0.15*s, top + 0.45*s),
                (cx + 0.25*s, top + 0.97*s), (cx - 0.25*s, top + 0.97*s), (cx - 0.15*s, top + 0.45*s),
                (cx - 0.17*s, sh_y)]
        shade = [(cx + 0.04*s, top + 0.45*s), (cx + 0.13*s, top + 0.45*s), (cx + 0.23*s, top + 0.95*s),
                 (cx + 0.07*s, top + 0.95*s)]
    else:
        body = [(cx - 0.05*s, neck_y), (cx + 0.05*s, neck_y), (cx + 0.18*s, sh_y), (cx + 0.16*s, top + 0.62*s),
                (cx + 0.11*s, top + 0.62*s), (cx + 0.11*s, top + 0.96*s), (cx + 0.16*s, top + s),
                (cx + 0.015*s, top + s), (cx + 0.015*s, top + 0.64*s), (cx - 0.015*s, top + 0.64*s),
                (cx - 0.015*s, top + s), (cx - 0.16*s, top + s), (cx - 0.11*s, top + 0.96*s),
                (cx - 0.11*s, top + 0.62*s), (cx - 0.16*s, top + 0.62*s), (cx - 0.18*s, sh_y)]
        shade = [(cx + 0.04*s, top + 0.3*s), (cx + 0.14*s, top + 0.3*s), (cx + 0.13*s, top + 0.6*s),
                 (cx + 0.04*s, top + 0.6*s)]
    return head, body, shade, ((cx - 0.155*s, sh_y + 0.03*s), (cx + 0.155*s, sh_y + 0.03*s))


def house_03():
    b = ground(SHOWN_W, SHOWN_H, 'pale cyan') + frame()
    floor = [(5, 107), (141, 107), (141, 119), (5, 119)]
    b += hatch(floor, 0, WT.gap, WT.hatch)
    b += line([(5, 107), (141, 107)], WT.inner)
    people = [(45, 9, 98, False), (102, 21, 86, True)]
    joined = (73.5, 66)
    figures = [figure(*p) for p in people]
    # arms first, so that the bodies cover where they join: the outer arms hang, the inner
    # ones meet in the middle, hand in hand
    (_, _, _, (l_out, l_in)), (_, _, _, (r_in, r_out)) = figures
    arms = [[l_out, (l_out[0] - 4, l_out[1] + 16), (l_out[0] - 5, l_out[1] + 31)],
            [r_out, (r_out[0] + 4, r_out[1] + 14), (r_out[0] + 5, r_out[1] + 27)],
            [l_in, (l_in[0] + 6, l_in[1] + 15), joined], [r_in, (r_in[0] - 5, r_in[1] + 11), joined]]
    b += stroked_glyph(arms, 'cyan', 6.4, WT.outer * 0.6)
    hands = [arm[-1] for arm in arms[:2]] + [joined]
    for (cx, top, s, dress), (head, body, shade, _) in zip(people, figures):
        b += outlined(body, 'cyan', WT.outer)
        b += hatch(shade, 65, WT.gap * 0.8, WT.hatch)
        b += outlined(head, 'cyan', WT.outer)
        r = 0.095 * s
        b += dots([(cx - 0.38*r, top + 0.1*s - 0.1*r), (cx + 0.38*r, top + 0.1*s - 0.1*r)], 1.2)
        b += line(arc(cx, top + 0.1*s + 0.25*r, 0.35*r, 0.25*r, 25, 155, 8), WT.inner * 0.9)
    for hx, hy in hands:
        b += outlined(circle(hx, hy, 4.3, 20), 'cyan', WT.inner)
    return symbol('house-03-relatives', 103, 120, b, 'House 3, relatives: two cyan figures side by side on pale cyan')


def dollar_sign(cx, cy, h):
    """The strokes of a dollar sign `h` tall: the S and the bar through it."""
    r = h * 0.2
    s = (arc(cx, cy - r, r * 1.05, r, -20, -270, 14) +
         arc(cx, cy + r, r * 1.05, r, -90, 160, 14)[1:])
    bar = [(cx, cy - 2.5*r), (cx, cy + 2.5*r)]
    return [s, bar]


def house_04():
    # Stored 39 pixels high, the picture grows 3.2 times in height: an outline must still be
    # 1.4 pixels high in the stored picture to come out solid black, and only vertical
    # hatching stays crisp through such a stretch.
    outline = 4.4
    b = ground(SHOWN_W, SHOWN_H, 'pink ground') + frame()
    r = 27
    coin, face, warning = (37, 89), (73, 33), (109, 89)
    for (cx, cy), fill in ((coin, 'yellow'), (face, 'yellow'), (warning, 'white')):
        b += outlined(circle(cx, cy, r), fill, outline)
        b += hatch(crescent(cx, cy, r, -30, 100, 7), 90, 3.2, WT.hatch)
    # the coin: a green dollar sign
    b += stroked_glyph(dollar_sign(coin[0], coin[1], 31), 'green', 5.2, 1.8)
    # the smiling face
    fx, fy = face
    b += outlined(ellipse(fx - 8.5, fy - 7, 3.2, 5, 16), 'black', 0)
    b += outlined(ellipse(fx + 8.5, fy - 7, 3.2, 5, 16), 'black', 0)
    b += line(arc(fx, fy + 2, 14, 11, 20, 160, 16), 3.8)
    b += line([(fx - 16, fy + 4), (fx - 12.5, fy + 7.5)], 2.6)
    b += line([(fx + 16, fy + 4), (fx + 12.5, fy + 7.5)], 2.6)
    # the exclamation mark
    ex, ey = warning
    b += outlined([(ex - 5.5, ey - 19), (ex + 5.5, ey - 19), (ex + 2.8, ey + 6), (ex - 2.8, ey + 6)], 'red', 1.8)
    b += outlined(circle(ex, ey + 14, 4.6, 24), 'red', 1.8)
    return symbol('house-04-finance', 120, 39, b,
                  'House 4, finance: three circles, a dollar sign, a smiling face and an exclamation mark, on pink')


def house_05():
    b = ground(SHOWN_W, SHOWN_H, 'violet')
    cx, cy = 73, 62
    upper = path_pts((13, cy), ((40, 26), (106, 26), (133, cy)), n=24)
    lower = path_pts((133, cy), ((106, 96), (40, 96), (13, cy)), n=24)
    almond = upper + lower[1:-1]
    # a glory of rays around the eye, out to the border
    rays = []
    for i in range(28):
        a = math.radians(i * 360 / 28 + 6)
        dx, dy = math.cos(a), math.sin(a)
        reach = min((SHOWN_W / 2 - 5) / abs(dx) if dx else 999, (SHOWN_H / 2 - 5) / abs(dy) if dy else 999)
        rays.append([(cx + 63*dx, cy + 40*dy), (cx + reach*dx, cy + reach*dy)])
    b += lines(rays, WT.hatch * 1.2)
    b += frame()
    b += outlined(almond, 'pale violet', WT.outer)
    # the fold of the upper lid and its lashes
    b += line(path_pts((22, cy - 9), ((46, 22), (100, 22), (124, cy - 9)), n=24), WT.inner)
    lid = bezier((13, cy), (40, 26), (106, 26), (133, cy), 20)
    lashes = []
    for i in range(3, 18, 2):
        x, y = lid[i]
        lean = (x - cx) / 60
        lashes.append([(x, y), (x + 2 * lean, y - 3.5), (x + 4.5 * lean, y - 5.5)])
    b += lines(lashes, WT.inner)
    b += outlined(circle(cx, cy, 20), 'yellow', WT.outer)
    b += outlined(circle(cx, cy, 12.5), 'green', WT.inner)
    b += hatch(crescent(cx, cy, 12.5, 200, 340, 4.5), 90, 2.4, WT.hatch * 0.9)
    b += outlined(circle(cx, cy, 6.5, 32), 'black', 0)
    b += outlined(circle(cx - 4.5, cy - 5, 2.4, 16), 'white', 0)
    return symbol('house-05-spirituality', 140, 80, b,
                  'House 5, spirituality: an eye, a violet almond with a yellow and green iris, on violet')


def house_06():
    b = ground(SHOWN_W, SHOWN_H, 'pink ground') + frame()
    # the land the house stands on, the water the boat floats on
    b += hatch([(5, 83), (90, 83), (90, 119), (5, 119)], 0, WT.gap, WT.hatch)
    b += line([(5, 83), (90, 83)], WT.inner)
    waves = [[(x, wy + 1.5*math.sin((x - 90) / 2.8)) for x in range(90, 142, 2)] for wy in range(84, 119, 5)]
    b += lines(waves, WT.hatch * 1.2)
    # the house: a square wall under a hatched roof
    wall = rect(12, 49, 34, 34)
    b += compound([wall, rect(24, 66, 10, 17)], 'green', WT.outer)
    b += outlined(rect(16, 54, 7, 7), 'pink ground', WT.inner)
    b += outlined(rect(35, 54, 7, 7), 'pink ground', WT.inner)
    b += outlined(rect(36, 20, 7, 20), 'green', WT.outer)
    roof = [(5, 50), (29, 17), (53, 50)]
    b += outlined(roof, 'green', WT.outer)
    b += hatch(roof, 90, WT.gap * 0.9, WT.hatch, inset=1.6)
    # the boat
    b += line([(117, 76), (117, 16)], WT.outer)
    sail = [(119.5, 20), (119.5, 68), (138, 68)]
    b += outlined(sail, 'green', WT.outer)
    b += hatch(sail, 90, WT.gap * 0.9, WT.hatch, inset=1.6)
    b += outlined([(114.5, 28), (114.5, 68), (96, 68)], 'green', WT.outer)
    b += outlined([(94, 72), (141, 72), (134, 84), (101, 84)], 'green', WT.outer)
    b += outlined([(117, 16), (126, 13), (117, 10)], 'red', WT.inner)
    # the car, in front
    car = [(x + 32, y + 2) for x, y in path_pts((18, 110), (18, 98), ((18, 93), (22, 91), (28, 91)), (35, 80),
                                                 (58, 80), (66, 91), ((75, 91), (80, 93), (80, 98)), (80, 110))]
    b += outlined(car, 'green', WT.outer)
    b += outlined([(69.5, 85.5), (77.5, 85.5), (77.5, 93), (64, 93)], 'pink ground', WT.inner)
    b += outlined([(80.5, 85.5), (88.5, 85.5), (94, 93), (80.5, 93)], 'pink ground', WT.inner)
    b += hatch([(52, 103), (110, 103), (110, 110), (52, 110)], 0, 2.4, WT.hatch * 0.9)
    for wx in (63, 99):
        b += outlined(circle(wx, 112, 7, 32), 'black', 0)
        b += outlined(circle(wx, 112, 3, 20), 'green', 0)
    return symbol('house-06-acquisitions', 120, 72, b, 'House 6, acquisitions: a house, a car and a boat in green on pink')


def hand(cx, base, k):
    """An open hand seen from the palm, fingers up, its wrist at `base`, 90 k tall."""
    return [(cx + (x - cx) * k, base + (y - base) * k) for x, y in path_pts(
        (cx - 15, base), (cx - 16, base - 20), ((cx - 18, base - 27), (cx - 23, base - 33), (cx - 29, base - 42)),
        ((cx - 33, base - 48), (cx - 27, base - 53), (cx - 22, base - 47)), (cx - 14, base - 38),
        (cx - 16, base - 75), ((cx - 16, base - 82), (cx - 7, base - 82), (cx - 7, base - 75)), (cx - 6, base - 52),
        (cx - 4, base - 83), ((cx - 4, base - 90), (cx + 5, base - 90), (cx + 5, base - 83)), (cx + 5, base - 52),
        (cx + 8, base - 78), ((cx + 8, base - 85), (cx + 17, base - 84), (cx + 16, base - 77)), (cx + 14, base - 49),
        (cx + 19, base - 67), ((cx + 20, base - 73), (cx + 28, base - 71), (cx + 27, base - 64)),
        ((cx + 25, base - 45), (cx + 22, base - 30), (cx + 18, base - 20)), (cx + 17, base))]


def house_07():
    b = ground(SHOWN_W, SHOWN_H, 'yellow')
    cx, cy, r = 73, 62, 54
    b += hatch(rect(4, 4, 138, 116), 45, 5.5, WT.hatch)
    b += frame()
    b += outlined(circle(cx, cy, r, 96), 'pale yellow', WT.outer)
    b += line(circle(cx, cy, r - 4.5, 96) + [circle(cx, cy, r - 4.5, 96)[0]], WT.inner)
    # the hand, kept clear of the rim all round
    hx, base, k = cx - 1, 99, 0.86

    def at(pts):
        return [(hx + dx * k, base + dy * k) for dx, dy in pts]

    b += outlined(hand(hx, base, k), 'pink', WT.outer)
    b += outlined(at([(-17.5, -1), (18.5, -1), (17.5, 6), (-16.5, 6)]), 'blue', WT.outer)   # the cuff
    # the lines of the palm and the finger joints, and the shaded side of the palm
    b += lines([at(path_pts((23, -38), ((13, -42), (3, -42), (-5, -40)))),
                at(path_pts((-12, -35), ((-3, -34), (7, -32), (16, -28)))),
                at(path_pts((-12, -37), ((-7, -24), (-5, -14), (-5, -5))))], WT.inner)
    b += lines([at([(-14, -62), (-8, -62)]), at([(-3, -68), (4, -68)]), at([(8.5, -64), (15, -63)]),
                at([(18, -52), (24, -50.5)])], WT.inner * 0.9)
    b += hatch(at([(14, -46), (26, -52), (23, -24), (17, -3), (9, -3)]), 70, WT.gap * 0.8, WT.hatch)
    return symbol('house-07-encounters', 140, 116, b, 'House 7, encounters: a pink hand in a pale yellow circle on deeper yellow')


def house_08():
    b = ground(SHOWN_W, SHOWN_H, 'pink ground') + frame()
    cx, cy, ro, ri = 73, 60, 45, 27
    # its shadow on the ground, seen through the hole too
    b += cast_shadow(circle(cx, cy, ro, 96), 6, 6)
    b += compound([circle(cx, cy, ri - 0.5, 96)], 'pink ground', 0)
    b += compound([circle(cx, cy, ro, 96), circle(cx, cy, ri, 96)], 'yellow', WT.outer)
    # the metal's rim cut as a line near each edge, the shade on the turned-away edges
    b += line(circle(cx, cy, ro - 5, 96) + [circle(cx, cy, ro - 5, 96)[0]], WT.inner * 0.8)
    b += hatch(crescent(cx, cy, ro, 10, 120, 5.5), 60, WT.gap * 0.7, WT.hatch)
    b += hatch(crescent(cx, cy, ri + 0.1, 190, 300, -6), 60, WT.gap * 0.7, WT.hatch)
    b += line(arc(cx, cy, ro - 10, ro - 10, 200, 250, 12), WT.inner * 1.8, colour('white'))
    b += line(arc(cx, cy, ri + 6, ri + 6, 20, 60, 10), WT.inner * 1.5, colour('white'))
    return symbol('house-08-unconscious', 120, 85, b, 'House 8, unconscious: a yellow ring on pink')


def head_profile():
    """A head in profile looking right, from the crown to the cut of the bust."""
    return path_pts(
        (36, 113), ((40, 104), (40, 96), (37, 88)), ((26, 78), (20, 64), (22, 48)),
        ((24, 24), (44, 10), (66, 10)), ((88, 10), (102, 24), (104, 42)), ((105, 48), (105, 51), (106, 54)),
        (114, 68), ((115, 71), (113, 73), (109, 73)), (108, 77), ((111, 78), (110, 81), (107, 82)),
        ((109, 84), (109, 87), (106, 88)), ((108, 93), (105, 98), (96, 98)), ((90, 98), (84, 98), (82, 100)),
        ((82, 105), (84, 110), (88, 113)))


def house_09():
    b = ground(SHOWN_W, SHOWN_H, 'light green') + frame()
    head = head_profile()
    b += outlined(head, 'green', WT.outer)
    # hair cut as strokes that follow the skull over the crown and down the back of the head
    skull = head[12:34]
    hair = []
    for k in range(1, 7):
        pull = 0.05 + 0.05 * k    # clear of the outline: the crown keeps a rim of light
        hair.append([(x + (64 - x) * pull, y + (54 - y) * pull) for x, y in skull][k // 2:len(skull) - k])
    b += lines(hair, WT.hatch * 1.2)
    # ear, eye and brow, nostril, lips
    b += line(path_pts((58, 50), ((52, 44), (45, 48), (46, 58)), ((47, 66), (53, 70), (57, 64))), WT.inner)
    b += line([(51, 54), (53, 60)], WT.inner * 0.8)
    b += line(path_pts((86, 46), ((90, 43), (95, 43), (99, 47))), WT.inner)
    b += outlined(path_pts((88, 53), ((91, 50), (95, 50), (98, 53)), ((95, 55), (91, 55), (88, 53))), 'white', WT.inner)
    b += dots([(94, 52.5)], 1.6)
    b += line([(103, 70), (106, 72)], WT.inner)
    b += line([(101, 80.5), (108, 80.5)], WT.inner)
    # shadow under the jaw and down the neck
    b += hatch([(44, 90), (66, 95), (82, 100), (84, 110), (88, 113), (42, 113), (41, 96)], 70, WT.gap * 0.85,
               WT.hatch, inset=1.8)
    return symbol('house-09-personality', 104, 120, b, 'House 9, personality: a green head in profile on light green')


def house_10():
    b = ground(SHOWN_W, SHOWN_H, 'pink ground') + frame()
    cx, cy, s = 73, 60, 52
    outline = heart(cx, cy, s, 18)
    b += cast_shadow(outline, 5, 5)
    b += outlined(outline, 'red', WT.outer)
    lower_right = [(x, y) for x, y in outline[:30] if y > cy - 0.3 * s]
    b += hatch(edge_band(lower_right, cx, cy, 0.22), 55, WT.gap * 0.8, WT.hatch)
    b += line(path_pts((32, 46), ((32, 34), (40, 28), (50, 28))), WT.inner * 2.2, colour('white'))
    return symbol('house-10-love', 120, 105, b, 'House 10, love: a red heart on pink')


HOUSES = [house_01, house_02, house_03, house_04, house_05, house_06, house_07, house_08, house_09, house_10]
