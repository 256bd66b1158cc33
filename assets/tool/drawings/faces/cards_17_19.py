"""Faces XVII to XVIIII: the Star, the Moon, the Sun."""
import math

from figures_12_22 import *  # noqa: F401,F403


def drop(x, y, r, fill, rising=False):
    """A drop of dew or light: falling, its point up; rising (drawn up to the moon), its point down."""
    s = -1 if rising else 1
    pts = [(x, y - s * 2.6 * r)] + arc(x, y, r, r, -20 if s > 0 else 160, 200 if s > 0 else 380, 10)
    return shape(pts, fill, 0.6)


# ---------- XVII The Star ----------

def face_17():
    b = ''
    # the big star of eight points over a red one, and seven small stars round it
    b += shape(star(45, 34, 19, 8, 8, -90), 'yellow', OUTER)
    b += shape(star(45, 34, 12, 5, 8, -67.5), 'red', INNER)
    b += hatch_in(star(45, 34, 19, 8, 8, -90), rect(45, 14, 20, 40), 100, gap=2.2)
    b += shape(ellipse(45, 34, 2.6, 2.6, 10), 'yellow', INNER)
    for (sx, sy), c in zip([(11, 22), (79, 22), (10, 47), (80, 47), (16, 70), (74, 70), (45, 64)],
                           ['blue', 'red', 'yellow', 'blue', 'red', 'yellow', 'blue']):
        b += shape(star(sx, sy, 6.5, 2.8, 8, -90), c, INNER)
        b += dots([(sx, sy)], 0.6)

    # the pool she pours into, and the green bank
    bank = path_pts((30, 150), ((40, 128), (70, 122), (92, 120)), (92, 172), (30, 172))
    pool = path_pts((-2, 128), ((10, 126), (24, 128), (36, 132)), ((30, 145), (32, 160), (40, 172)), (-2, 172))
    b += shape(pool, 'blue', OUTER)
    b += lines([curve((x, y), ((x + 2, y - 1.5), (x + 4, y - 1.5), (x + 6, y))) for x, y in
                ((2, 136), (12, 134), (22, 137), (4, 146), (16, 144), (26, 148), (6, 156), (18, 154), (28, 160), (10, 164))],
               0.8, PALETTE['white'])
    b += ground(bank, -20, tufts=[(52, 138), (76, 132), (86, 150), (60, 160)])
    # a little tree on the bank with the black bird on it
    b += shape([(79.5, 124), (80.5, 100), (82.5, 100), (83, 124)], 'yellow', INNER)
    for px, py, r in ((76, 99, 5.5), (87, 98, 5.5), (81.5, 92, 6)):
        puff = ellipse(px, py, r, r * 0.85, 16)
        b += shape(puff, 'green', OUTER)
        b += hatch_in(puff, rect(px - r, py, 2 * r, r), -30, gap=2.0)
    bird = place([(-4, -1), (-1, -1.6), (-3, -6), (1, -2.2), (3, -3.6), (5, -3), (3.5, -1.6), (2.5, 0.6), (-2, 1)], 81, 86, 1.15)
    b += shape(bird, 'black', 0.6)

    # the kneeling woman, bare, her blue hair down her back
    hair = path_pts((36, 78), ((35, 69), (46, 67), (50, 73)), ((53, 82), (55, 96), (58, 108)), (51, 106), (46, 92), (39, 90))
    b += shape(hair, 'blue', OUTER)
    b += strands([curve((48, 74), ((51, 84), (52, 96), (56, 106))), curve((45, 78), ((47, 86), (48, 96), (51, 104)))])
    # the far leg kneels on the bank, its shin along the ground
    far = path_pts((46, 114), ((52, 122), (56, 134), (56, 143)), ((57, 147), (60, 148), (64, 148)), (77, 147.5),
                   ((79, 147.5), (79, 151), (77, 151.5)), (58, 152), ((53, 152), (51, 148), (51.5, 144)),
                   ((50, 134), (45, 126), (42, 120)))
    b += shape(far, 'flesh', OUTER)
    b += hatch_in(far, [(48, 116), (60, 126), (60, 152), (50, 152)], 70, gap=2.0)
    b += line([(62, 149), (70, 149)], FINE)
    # the near leg, its knee raised, its foot in the pool
    near = path_pts((38, 112), ((32, 112), (26, 114), (22, 118)), ((19, 121), (20, 126), (22, 130)), (24, 146),
                    ((22, 148), (17, 149), (16, 151)), (29, 151.5), (28.5, 146), ((28, 138), (28, 132), (28, 126)),
                    ((34, 126), (42, 124), (47, 121)))
    b += shape(near, 'flesh', OUTER)
    b += line(curve((22, 121), ((24, 123), (26, 123), (28, 121))), FINE)     # the knee
    b += hatch_in(near, rect(25.5, 128, 4, 20), 70, gap=2.0)
    torso = path_pts((40, 87), (48, 87), ((51, 87.5), (53, 89), (53, 92)), ((52.5, 100), (51, 106), (52, 114)),
                     ((50, 122), (40, 124), (36, 118)), ((37.5, 108), (35.5, 100), (35.5, 92)), ((35.5, 89), (37.5, 87.5), (40, 87)))
    b += shape(torso, 'flesh', OUTER)
    b += hatch_in(torso, rect(48.5, 88, 8, 40), 75, gap=2.0)
    b += lines([arc(40.5, 96, 3, 2.6, 20, 160, 6), arc(48, 96, 3, 2.6, 20, 160, 6), [(44, 108), (44.4, 109.5)],
                curve((38, 118), ((41, 120), (45, 120), (48, 118)))], INNER)
    # arms reach out to the two red jugs; one pours into the pool, the other on the earth
    b += shape(path_pts((37, 89), (30.5, 96), (23, 103), (25.5, 106.5), (33, 101), (38.5, 96)), 'flesh', OUTER)
    b += shape(path_pts((51.5, 89), (57.5, 96), (65, 103), (62.5, 106.5), (55, 101), (50, 96)), 'flesh', OUTER)
    for jx, tilt, sign in ((17, -118, -1), (71, 118, 1)):
        b += vase(jx, 110, 1.2, tilt, 'red', handle=True)
        mouth = place([(0, -7.4)], jx, 110, 1.2, tilt)[0]
        lands_at = 134 if sign < 0 else 128
        stream = curve(mouth, ((mouth[0] + sign * 3, mouth[1] + 3), (mouth[0] + sign * 4, mouth[1] + 12), (mouth[0] + sign * 3, lands_at)))
        b += line(stream, 2.8)
        b += line(stream, 1.5, PALETTE['sky'])
    b += hand(24, 105, 2.4, rot=40)
    b += hand(64, 105, 2.4, rot=140)
    b += shape(rect(41.5, 84, 5, 6), 'flesh', INNER)
    b += head(44, 78.5, 16, look=-1, rot=-5)
    b += shape(path_pts((36.5, 73.5), ((38, 68.5), (46, 67.5), (50, 71.5)), (46, 71.5), (40, 73.5)), 'blue', INNER)
    return face_svg('XVII', 'The Star', b,
                    'XVII The Star: a bare woman kneeling by the water pours two jugs under the great star and seven small '
                    'ones; a black bird in the tree')


# ---------- XVIII The Moon ----------

def tower(x, top, bottom, w):
    b = ''
    body = rect(x - w / 2, top, w, bottom - top)
    b += shape(body, 'yellow', OUTER)
    b += hatch_in(body, rect(x + w / 6, top, w, bottom - top), 80, gap=2.0)
    merl = []
    for i in range(3):
        mx = x - w / 2 - 1 + i * (w + 2) / 2.5
        merl += [(mx, top - 4), (mx + (w + 2) / 5, top - 4), (mx + (w + 2) / 5, top)]
    b += shape([(x - w / 2 - 1, top + 3), (x - w / 2 - 1, top)] + [(x - w / 2 - 1, top - 4)] + merl[1:] +
               [(x + w / 2 + 1, top), (x + w / 2 + 1, top + 3)], 'yellow', OUTER)
    b += line([(x - w / 2, top + 3), (x + w / 2, top + 3)], INNER)
    b += lines([[(x - w / 2, yy), (x + w / 2, yy)] for yy in range(int(top + 12), int(bottom), 10)], FINE)
    win = path_pts((x - 1.6, top + 16), (x - 1.6, top + 10), ((x - 1.6, top + 8), (x + 1.6, top + 8), (x + 1.6, top + 10)), (x + 1.6, top + 16))
    b += shape(win, 'black', 0)
    return b


def dog(x, y, look, fill):
    """A dog sitting on its haunches, muzzle raised to howl at the moon (y is the ground)."""
    P = lambda pts: place(pts, x, y, 1, 0, flip=look < 0)  # noqa: E731
    body = [(-10, 0), (-12.5, -5), (-11, -12), (-6, -16.5), (-1, -22), (0.5, -29), (2, -34), (0.5, -40.5), (4.5, -36.5),
            (8.5, -39), (14, -42), (14.6, -40.2), (10.5, -36.8), (14, -35.2), (13.4, -33.6), (8.5, -32.4), (7.5, -26),
            (8.5, -17), (7.5, -7), (9.5, -1.5), (9.5, 0)]
    b = shape(P(body), fill, OUTER)
    b += hatch_in(P(body), P([(-14, -14), (-3, -14), (-1, 2), (-14, 2)]), 60 if look > 0 else 120, gap=2.0)
    b += shape(P([(10.6, -36.6), (13.6, -35.3), (11, -36)]), 'red', 0.5)    # the tongue
    b += dots(P([(5.6, -35.6)]), 0.75)
    b += dots(P([(14, -41.2)]), 0.55)
    b += lines([P(curve((-8, -1), ((-5, -4), (-4, -9), (-6, -13)))), P([(3.5, -14), (3.5, 0)]), P([(1.5, -32), (3, -35)])], INNER)
    b += line(P(curve((-10.5, -2), ((-15, -2), (-16.5, -7), (-14.5, -11)))), 1.5)    # tail
    return b


def face_18():
    b = ''
    # the moon: rays round a pale disc, the bright crescent carrying a face in profile
    for i in range(32):
        a = math.radians(i * 360 / 32)
        r0, r1 = 15, (22.5 if i % 2 == 0 else 19)
        c = PALETTE['red'] if i % 4 == 0 else INK
        b += line([(45 + r0 * math.cos(a), 34 + r0 * math.sin(a)), (45 + r1 * math.cos(a), 34 + r1 * math.sin(a))], 0.9, c)
    b += shape(ellipse(45, 34, 15, 15, 40), 'sky', OUTER)
    profile = path_pts((45, 19.3), ((42, 21), (40, 24), (40, 27)), (36.5, 31), (39.5, 32.2), (38.5, 34.6), (39.6, 35.4),
                       (39, 37.6), ((40, 41), (43, 46), (45, 48.7)))
    crescent = [(45 + 14.6 * math.cos(math.radians(a)), 34 + 14.6 * math.sin(math.radians(a))) for a in range(95, 266, 5)] + profile
    b += shape(crescent, 'yellow', INNER)
    b += hatch_in(crescent, rect(28, 19, 8, 30), 80, gap=2.0)
    b += line(arc(43.5, 28.6, 2, 1, 200, 340, 5), 0.7)
    b += dots([(43, 30)], 0.8)
    b += line([(41.6, 39.5), (43.2, 39.2)], 0.6)
    b += lines([curve((52, 25), ((55, 29), (55, 37), (52, 43))), curve((48, 44), ((50, 45), (52, 44.5), (53.5, 43)))], FINE)
    for (dx, dy), c in zip([(14, 58), (24, 52), (36, 62), (54, 62), (66, 52), (76, 58), (30, 74), (60, 74), (45, 78)],
                           ['red', 'yellow', 'green', 'red', 'yellow', 'green', 'blue', 'red', 'yellow']):
        b += drop(dx, dy, 1.6, c, rising=True)

    # towers, banks, the pool with the crayfish
    b += tower(11, 66, 128, 13)
    b += tower(79, 66, 128, 13)
    banks = path_pts((-2, 112), ((20, 108), (70, 108), (92, 112)), (92, 142), (-2, 142))
    b += ground(banks, -20, tufts=[(8, 136), (30, 118), (60, 118), (84, 136)])
    pool = land(134, 128, 134)
    b += shape(pool, 'blue', OUTER)
    b += lines([curve((x, y), ((x + 2, y - 1.5), (x + 4, y - 1.5), (x + 6, y))) for x, y in
                ((4, 140), (16, 144), (62, 142), (76, 140), (6, 154), (70, 156), (80, 150), (10, 164), (74, 164))],
               0.8, PALETTE['white'])
    # the crayfish climbing out of the water, claws up
    cr = ''
    tail = [(45, 166), (42, 170), (48, 170)]
    cr += shape(tail, 'red', INNER)
    body = path_pts((41, 146), ((41, 142), (49, 142), (49, 146)), (48, 164), (42, 164))
    cr += shape(body, 'red', OUTER)
    cr += lines([[(41.3, y), (48.7, y)] for y in (150, 154, 158, 161)], FINE)
    for s in (-1, 1):
        cr += line([(45 + s * 3, 146), (45 + s * 8, 140), (45 + s * 8, 134)], 1.6)
        claw = [(45 + s * 8, 135), (45 + s * 5.5, 131), (45 + s * 7, 128), (45 + s * 8.5, 131), (45 + s * 10, 128), (45 + s * 11, 132)]
        cr += shape(claw, 'red', INNER)
        for ly in (150, 154, 158):
            cr += line([(45 + s * 4, ly), (45 + s * 8, ly + 2), (45 + s * 9, ly + 5)], 0.6)
    cr += dots([(43.5, 144), (46.5, 144)], 0.6)
    cr += lines([[(43.5, 143), (40, 136)], [(46.5, 143), (50, 136)]], FINE)
    b += cr
    b += dog(24, 124, 1, 'white')
    b += dog(66, 124, -1, 'blue')
    return face_svg('XVIII', 'The Moon', b,
                    'XVIII The Moon: the moon drawing up drops; two towers, two dogs howling and the crayfish in the pool')


# ---------- XVIIII The Sun ----------

def child(x, y, look, cloth):
    """One of the twins, bare but for a blue loincloth, standing on the grass (y is the feet); the
    arm toward his brother is drawn by the caller."""
    P = lambda pts: place(pts, x, y, 1, 0, flip=look < 0)  # noqa: E731
    b = ''
    for lx in (-3, 3):
        leg = path_pts((lx - 2.8, -27), (lx + 2.8, -27), ((lx + 2.6, -18), (lx + 1.2, -12), (lx + 1.8, -2)), (lx - 1.8, -2),
                       ((lx - 1.6, -12), (lx - 2.8, -18), (lx - 2.8, -27)))
        b += shape(P(leg), 'flesh', OUTER)
        b += line(P([(lx - 0.6, -14), (lx + 0.8, -13)]), FINE)
        b += shape(P([(lx - 1.9, -2.5), (lx + 1.9, -2.5), (lx + 3.8 * look / abs(look), 0.6), (lx - 1.9, 0.6)]), 'flesh', INNER)
    b += hatch_in(P([(1, -27), (6, -27), (5, -2), (1, -2)]), P(rect(2, -28, 5, 27)), 80 if look > 0 else 100, gap=2.0)
    # the arm on the far side, hanging loose
    far = path_pts((-6, -46), (-9.5, -38), (-9.5, -29), (-7, -29), (-6.5, -37), (-4, -42))
    b += shape(P(far), 'flesh', OUTER)
    body = path_pts((-6.5, -48), (6.5, -48), ((7, -42), (6, -36), (5.5, -30)), (-5.5, -30), ((-6, -36), (-7, -42), (-6.5, -48)))
    b += shape(P(body), 'flesh', OUTER)
    b += hatch_in(P(body), P(rect(3, -49, 6, 20)), 80 if look > 0 else 100, gap=2.0)
    b += lines([P(arc(-2.6, -43, 2, 1.6, 20, 160, 5)), P(arc(2.6, -43, 2, 1.6, 20, 160, 5)), P([(0, -35.5), (0.2, -34.5)])], FINE)
    b += shape(P(path_pts((-6.2, -31), (6.2, -31), (6.6, -23), (0, -21.5), (-6.6, -23))), cloth, OUTER)
    b += lines([P([(-2, -30), (-2.5, -22.5)]), P([(2, -30), (2.5, -22.5)])], FINE)
    b += hand(*P([(-8.5, -28)])[0], 2.1, rot=90)
    b += shape(P(rect(-2, -52, 4, 5)), 'flesh', INNER)
    hx, hy = P([(0, -57)])[0]
    hair = path_pts((hx - 7.5, hy + 3), ((hx - 8, hy - 10), (hx + 8, hy - 10), (hx + 7.5, hy + 3)), (hx + 5, hy - 2), (hx - 5, hy - 2))
    b += shape(hair, 'yellow', OUTER)
    b += head(hx, hy, 16, look=look)
    fringe = [(hx + 6.6, hy - 1.5), (hx + 5, hy - 4.2), (hx + 3.4, hy - 2.8), (hx + 1.6, hy - 4.8), (hx, hy - 3.4),
              (hx - 1.8, hy - 5), (hx - 3.6, hy - 3.2), (hx - 5.2, hy - 4.4), (hx - 6.6, hy - 1.5)]
    b += shape(path_pts((hx - 6.6, hy - 1.5), ((hx - 5.5, hy - 8.5), (hx + 5.5, hy - 8.5), (hx + 6.6, hy - 1.5))) + fringe[1:-1],
               'yellow', INNER)
    b += strands([[(hx - 3.5, hy - 7.4), (hx - 3.6, hy - 3.8)], [(hx + 1.5, hy - 7.8), (hx + 1.6, hy - 5)]])
    return b


def face_19():
    b = ''
    # the sun with a human face; straight and waved rays in turn
    cx, cy = 45, 41
    for i in range(16):
        a = i * 360 / 16 - 90
        if i % 2 == 0:
            ray = place([(15, -3.6), (28, 0), (15, 3.6)], cx, cy, 1, a)
            b += shape(ray, 'red' if i % 4 == 0 else 'yellow', INNER)
        else:
            ray = place([(15, -2.4), (18, -1.2), (21, -2.6), (24.5, 0), (21, 2.6), (18, 1.2), (15, 2.4)], cx, cy, 1, a)
            b += shape(ray, 'blue' if i % 4 == 1 else 'green', INNER)
    disc = ellipse(cx, cy, 16.5, 16.5, 44)
    b += shape(disc, 'yellow', OUTER)
    b += hatch_in(disc, rect(cx + 9, cy - 18, 10, 36), 80, gap=2.2)
    b += head(cx, cy + 1, 24, look=0, skin='yellow', mouth='smile', width=0)
    for (dx, dy), c in zip([(7, 17), (83, 17), (8, 44), (82, 44), (14, 70), (76, 70), (31, 76), (59, 76), (45, 82), (4, 60),
                            (86, 60), (22, 18), (68, 18), (10, 92), (80, 92), (45, 97)],
                           ['red', 'green', 'yellow', 'red', 'green', 'blue', 'red', 'yellow', 'blue', 'yellow', 'green', 'blue',
                            'yellow', 'red', 'yellow', 'green']):
        b += drop(dx, dy, 1.7, c)

    # the wall of yellow stone with its red coping
    wall = rect(-2, 107, 94, 29)
    b += shape(wall, 'yellow', OUTER)
    courses = []
    for i, yy in enumerate(range(113, 136, 6)):
        courses.append([(-2, yy), (92, yy)])
        courses += [[(xx, yy - 6), (xx, yy)] for xx in range(3 + (i % 2) * 5, 92, 10)]
    b += lines(courses, 0.6)
    b += shape(rect(-2, 103, 94, 5), 'red', OUTER)
    b += hatch(rect(-2, 103, 94, 5), 0, gap=1.7)
    earth = land(134, 132, 134)
    b += ground(earth, -20, tufts=[(6, 152), (84, 150), (45, 162), (16, 164), (74, 164)])

    # the twins: one lays his hand on his brother's neck, the other touches his breast
    b += child(31, 160, 1, 'blue')
    b += child(59, 160, -1, 'blue')
    behind = path_pts((53, 113.5), (46, 119), (39.5, 123), (38.5, 120), (45, 116), (51, 111.5))
    b += shape(behind, 'flesh', OUTER)
    b += hatch(behind, 60, gap=1.9)
    b += hand(37.5, 122, 2.2, rot=200)
    b += shape(path_pts((36.5, 114.5), (44, 112), (52.5, 110), (53, 113), (45, 115.5), (38.5, 118)), 'flesh', OUTER)
    b += hand(54.5, 111.2, 2.3, rot=-15)
    return face_svg('XVIIII', 'The Sun', b,
                    'XVIIII The Sun: the sun with its face sheds drops on two children before a wall')


FACES = {17: face_17, 18: face_18, 19: face_19}
