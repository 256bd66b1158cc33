"""Faces V to VIII: the Pope, the Lover, the Chariot and Justice."""
from faces_01_11_kit import *  # noqa: F401,F403


def pillar(x, top, bottom, w=7, colour='blue', cap='yellow'):
    """A round column with its capital and base, shaded on its right side."""
    out = shape(rect(x, top + 3, w, bottom - top - 6), colour)
    out += shade(rect(x + w * 0.6, top + 3, w * 0.4, bottom - top - 6), 90, gap=1.6, inset=0.2)
    out += shape(rect(x - 1.2, top, w + 2.4, 3.2), cap, INNER) + shape(rect(x - 1.2, bottom - 3.2, w + 2.4, 3.2), cap, INNER)
    return out


def tiara(cx, base, w=15, tier=4.6, cross=True):
    """The triple crown: three golden tiers, each set with red stones, and a cross on top."""
    out = ''
    for i in range(3):
        y = base - tier * (i + 0.5)
        tw = w - 1.6 * i
        out += shape([(cx - tw / 2, y + tier / 2), (cx - tw / 2 + 0.6, y - tier / 2), (cx + tw / 2 - 0.6, y - tier / 2),
                      (cx + tw / 2, y + tier / 2)], 'yellow', INNER)
        out += line([(cx - tw / 2 + 0.5, y + tier * 0.1), (cx + tw / 2 - 0.5, y + tier * 0.1)], FINE)
        out += dots([(cx + k * tw / 4, y - tier * 0.2) for k in (-1, 0, 1)], 0.55, PALETTE['red'])
    top = base - tier * 3
    out += shape(path_pts((cx - w / 2 + 3.6, top + 0.4), ((cx - w / 2 + 3.6, top - 4.5), (cx + w / 2 - 3.6, top - 4.5),
                                                           (cx + w / 2 - 3.6, top + 0.4))), 'yellow', INNER)
    if cross:
        out += lines([[(cx, top - 3.4), (cx, top - 8.4)], [(cx - 1.8, top - 6.6), (cx + 1.8, top - 6.6)]], 1.1)
    return out


def glove(x, y, blessing=False):
    """A white glove marked with a small red cross: a fist closed round a staff, or the hand
    raised in blessing with two fingers up and the thumb out."""
    if blessing:
        pts = [(x - 2.3, y + 2.8), (x + 2.3, y + 2.8), (x + 2.5, y - 0.6), (x + 1.5, y - 1.1), (x + 1.5, y - 5), (x + 0.2, y - 5.9),
               (x - 1.1, y - 5), (x - 1.1, y - 1.4), (x - 2.1, y - 1.2), (x - 3.5, y - 3.0), (x - 4.1, y - 2.1), (x - 2.7, y + 0.4)]
        out = shape(pts, 'white', INNER)
        out += lines([[(x + 0.2, y - 5.3), (x + 0.2, y - 1.6)], [(x + 1.5, y - 0.4), (x + 2.4, y - 0.4)]], 0.4)
    else:
        pts = path_pts((x - 2.6, y - 2), (x + 2.6, y - 2.3), ((x + 3.4, y - 1), (x + 3.4, y + 1.5), (x + 2.6, y + 2.6)), (x - 2.6, y + 2.4),
                       ((x - 3.2, y + 1), (x - 3.2, y - 1), (x - 2.6, y - 2)))
        out = shape(pts, 'white', INNER)
        out += lines([[(x + 1.2, y - 2.1), (x + 1.4, y + 2.5)], [(x + 2.4, y - 1.8), (x + 2.6, y + 2)]], 0.4)
    out += lines([[(x - 1.1, y + 1), (x + 0.7, y + 1)], [(x - 0.2, y + 0.1), (x - 0.2, y + 1.9)]], 0.5, PALETTE['red'])
    return out


def cleric(cx, top, robe, look, raise_hand=True):
    """A small tonsured cleric kneeling, seen from behind and a little from the side: the
    shaven crown in its ring of hair, the near ear, his back in a hooded robe, one hand raised."""
    hx, hy = cx + look * 1.5, top + 5
    out = ''
    body = path_pts((cx - 7, top + 9), ((cx - 10, top + 14), (cx - 12, top + 26), (cx - 13, top + 35)), (cx + 13, top + 35),
                    ((cx + 12, top + 26), (cx + 10, top + 14), (cx + 7, top + 9)), ((cx + 3, top + 7.5), (cx - 3, top + 7.5), (cx - 7, top + 9)))
    out += shape(body, robe)
    out += shade([(cx - look * 9, top + 12), (cx - look * 2, top + 14), (cx - look * 4, top + 34.5), (cx - look * 12.5, top + 34.5)], 75)
    out += folds([[(cx - 4, top + 18), (cx - 6, top + 34.5)], [(cx + 1, top + 18), (cx + 1, top + 34.5)], [(cx + 6, top + 18), (cx + 8, top + 34.5)]])
    # the hood lying on his shoulders
    hood = path_pts((cx - 6.5, top + 9), ((cx - 4, top + 15), (cx + 4, top + 15), (cx + 6.5, top + 9)), ((cx + 3, top + 7), (cx - 3, top + 7), (cx - 6.5, top + 9)))
    out += shape(hood, 'yellow', INNER) + line([(cx - 3, top + 11.5), (cx, top + 13), (cx + 3, top + 11.5)], 0.45)
    if raise_hand:
        sx = cx + look * 8
        arm = [(sx - look * 2, top + 12), (sx + look * 3, top + 4), (sx + look * 5, top + 1), (sx + look * 6.5, top + 3), (sx + look * 3, top + 10), (sx + look * 1, top + 16)]
        out += shape(arm, robe) + hand(sx + look * 6.2, top + 0.6, 1.8, fingers=-90)
    # head from behind: the shaven crown seen from above, hair round it, the ear and a sliver
    # of cheek on the side he turns to
    out += shape(ellipse(hx + look * 3.2, hy + 1.2, 2.2, 3.4, 16), 'flesh', INNER)
    hair = ellipse(hx, hy, 5.0, 5.3, 24)
    out += shape(hair, 'yellow')
    out += shade(ellipse(hx, hy + 0.6, 4.6, 4.6, 20), 90, gap=1.3, width=0.45, inset=0.3)
    out += shape(ellipse(hx - look * 0.3, hy - 2.4, 3.3, 2.1, 20), 'flesh', INNER)
    out += shape(ellipse(hx + look * 4.7, hy + 1.0, 1.0, 1.5, 10), 'flesh', 0.5)
    return out


def pope():
    b = ground(151, 151, 'yellow')
    b += pillar(6, 18, 118) + pillar(77, 18, 118)
    # the red cope spread wide over the blue robe, its golden border
    b += shape([(38, 56), (52, 56), (58, 151), (32, 151)], 'blue')
    b += folds([[(41, 70), (38, 150)], [(45, 70), (45, 150)], [(49, 70), (52, 150)]])
    cope_l = path_pts((39, 52), ((31, 55), (26, 64), (25, 80)), ((24, 95), (21, 110), (19, 125)), (17, 140), (33.5, 140), ((37, 110), (39, 80), (41, 58)))
    b += shape(cope_l, 'red') + shape(flip(cope_l, 45), 'red')
    b += shade([(25.5, 80), (24.5, 95), (21.5, 110), (19.5, 125), (18, 139.5), (25, 139.5), (29, 100), (31, 75), (33, 62)], 60)
    b += shade(flip([(33.5, 139.5), (36.5, 105), (38, 85), (35, 85), (31, 110), (28, 139.5)], 45), 60)
    border = [[(40, 58), (38.5, 80), (36.5, 110), (34, 139.5)], [(50, 58), (51.5, 80), (53.5, 110), (56, 139.5)]]
    b += lines(border, 2.6) + lines(border, 1.2, PALETTE['yellow'])
    # the staff of the triple cross in his gloved hand
    staff = [(28.5, 124), (28.5, 30)]
    b += line(staff, 2.6) + line(staff, 1.2, PALETTE['yellow'])
    for y, half in ((22, 3.2), (26.5, 4.4), (31, 5.6)):
        b += line([(28.5 - half, y), (28.5 + half, y)], 2.6) + line([(28.5 - half, y), (28.5 + half, y)], 1.2, PALETTE['yellow'])
    b += line([(28.5, 18), (28.5, 31)], 2.6) + line([(28.5, 18.3), (28.5, 31)], 1.2, PALETTE['yellow'])
    b += shape([(32, 62), (38, 64), (33.5, 82), (29, 84), (27, 80)], 'red') + glove(29.4, 84.8)
    # the blessing hand raised before his breast
    b += shape([(51, 62), (58, 66), (62, 79), (58.5, 81), (53, 70)], 'red')
    b += shade([(55, 67), (57.6, 66.5), (61.6, 78.8), (59, 80)], 60, gap=1.7)
    b += glove(60.2, 77.5, blessing=True)
    # the morse clasping the cope, the head with its beard and the tiara
    b += shape(path_pts((39.5, 53.5), ((42, 57), (48, 57), (50.5, 53.5)), (51.5, 55.5), ((48, 60), (42, 60), (38.5, 55.5))), 'yellow', INNER)
    face, _ = head(45, 43.5, 13, look=-1, turned=0.15, beard='white', old=True)
    b += face
    b += hair_cap(45, 43.5, 13, look=-1, colour='white', depth=0.2)
    b += tiara(45, 39.5, w=15.5)
    # the two clerics kneeling before him
    b += cleric(25, 117, 'blue', look=1)
    b += cleric(65, 117, 'red', look=-1)
    return b


def rayed_disc(cx, cy, r, rays=16, length=5.0):
    """A sun disc with straight rays, red and yellow in turn."""
    import math
    out = ''
    for k in range(rays):
        a0 = 2 * math.pi * (k - 0.42) / rays
        a1 = 2 * math.pi * (k + 0.42) / rays
        am = 2 * math.pi * k / rays
        rr = r + length * (1.0 if k % 2 == 0 else 0.65)
        ray = [(cx + r * 0.9 * math.cos(a0), cy + r * 0.9 * math.sin(a0)), (cx + rr * math.cos(am), cy + rr * math.sin(am)),
               (cx + r * 0.9 * math.cos(a1), cy + r * 0.9 * math.sin(a1))]
        out += shape(ray, 'red' if k % 2 == 0 else 'yellow', INNER)
    out += shape(ellipse(cx, cy, r, r, 40), 'white')
    return out


def cupid(cx, cy, k=1.0):
    """The winged child in his rayed disc, bow bent, the arrow aimed straight down at the
    young man. k scales the whole group about the disc's centre."""
    def at(pts):
        return [(cx + x * k, cy + y * k) for x, y in pts]
    out = rayed_disc(cx, cy, 12.5 * k, length=5.0 * k)
    wing_l = path_pts((-2.5, -3), ((-6, -8), (-11, -11), (-12, -9)), ((-11, -5), (-10, -1), (-8, 2)), ((-6, 1), (-4, 0), (-2.5, -3)))
    out += shape(at(wing_l), 'blue', INNER) + shape(at(flip(wing_l, 0)), 'blue', INNER)
    out += lines([at([(-4, -3), (-10, -7)]), at([(-4.5, -1), (-9, -2.5)]), at([(4, -3), (10, -7)]), at([(4.5, -1), (9, -2.5)])], 0.45)
    # the little body with its red scarf, the legs tucked up in flight
    out += shape(at([(-2.8, -3.2), (2.8, -3.2), (3, 3), (5.5, 6.5), (3.5, 7.5), (0.5, 4.5), (-2.5, 7.5), (-5, 6), (-3, 3)]), 'flesh', INNER)
    out += shape(at([(-3.2, 0.8), (3.2, 0.2), (3.4, 2.6), (-3.3, 3.2)]), 'red', 0.5)
    out += shape(at(ellipse(0, -6.2, 3.1, 3.3, 18)), 'flesh', INNER)
    out += shape(at(path_pts((-3.3, -6.2), ((-3.6, -10.5), (3.6, -10.5), (3.3, -6.2)), ((1.5, -8), (-1.5, -8), (-3.3, -6.2)))), 'yellow', 0.5)
    out += dots(at([(-1.2, -6), (1.2, -6)]), 0.45) + line(at([(-0.7, -4.3), (0.7, -4.3)]), 0.4)
    # the bow held flat under him, its string drawn up to his breast, the arrow pointing down
    bow = at(bezier((-6.5, 4.5), (-4, 10), (4, 10), (6.5, 4.5), 10))
    out += line(bow, 2.3) + line(bow, 1.1, PALETTE['yellow'])
    out += line(at([(-6.5, 4.5), (0, 1.5), (6.5, 4.5)]), 0.4)
    out += line(at([(0, 1.5), (0, 15)]), 1.1)
    out += shape(at([(-1.9, 14), (1.9, 14), (0, 18.5)]), 'black', 0.3)
    out += hand(*at([(-2.6, 7.9)])[0], 1.3 * k, fingers=0, width=0.5) + hand(*at([(0, 1.6)])[0], 1.2 * k, fingers=90, width=0.5)
    return out


def gowned_woman(cx, top, look, gown, mantle, floor=148.5):
    """A standing woman from the shoulders down: a fitted bodice, a belt, the skirt flaring to
    the ground, and her mantle falling from the far shoulder round her back and side."""
    def side(pts):
        return pts if look > 0 else flip(pts, cx)
    out = shape(side(path_pts((cx - 6, top + 1), (cx + 6.5, top + 1), ((cx + 7, top + 10), (cx + 6, top + 16), (cx + 5.5, top + 22)),
                               ((cx + 9, top + 40), (cx + 12, top + 60), (cx + 13.5, floor)), (cx - 13.5, floor),
                               ((cx - 12, top + 60), (cx - 9, top + 40), (cx - 5.5, top + 22)), ((cx - 6, top + 16), (cx - 7, top + 10), (cx - 6, top + 1)))), gown)
    out += shade(side([(cx + 6, top + 26), (cx + 8.5, top + 40), (cx + 11.5, top + 60), (cx + 13, floor - 0.5), (cx + 8, floor - 0.5), (cx + 6, top + 50)]), 75)
    out += folds([side([(cx + 1, top + 26), (cx + 2, top + 50), (cx + 3, floor)]), side([(cx + 4, top + 30), (cx + 6.5, top + 55), (cx + 8, floor)])])
    out += shape(side(rect(cx - 6, top + 21, 11.8, 2.6)), 'yellow', INNER)
    cloak = path_pts((cx - 6, top), ((cx - 10, top + 8), (cx - 11, top + 30), (cx - 12.5, top + 45)), ((cx - 13.5, top + 60), (cx - 15, top + 70), (cx - 15.5, floor)),
                     (cx - 1, floor), ((cx - 2, top + 62), (cx - 5, top + 42), (cx - 7, top + 22)), ((cx - 7.5, top + 14), (cx - 6, top + 6), (cx - 4.5, top + 1)))
    out += shape(side(cloak), mantle)
    out += shade(side([(cx - 10.5, top + 20), (cx - 12.5, top + 45), (cx - 14.5, top + 70), (cx - 15, floor - 0.5), (cx - 10, floor - 0.5), (cx - 9, top + 40)]), 80)
    out += folds([side([(cx - 6, top + 40), (cx - 6, top + 70), (cx - 5.5, floor)]), side([(cx - 8.5, top + 50), (cx - 9.5, floor)])])
    return out


def lover():
    b = ground(148, 148, 'green', tufts=[(8, 159), (45, 160), (83, 158)])
    # the older woman on the left, crowned with leaves, her hand on his shoulder
    b += gowned_woman(23, 73, 1, 'red', 'blue')
    b += shape([(27, 75), (33, 74), (38, 76.5), (37.5, 79.5), (33, 79), (28.5, 81)], 'red')
    b += hand(38, 77.8, 1.8, fingers=0)
    f, _ = head(23.5, 66, 11.5, look=1, turned=0.5, old=True)
    b += hair_lock(path_pts((20, 60.5), ((17, 64.5), (17, 70), (18, 74)), (21, 74), ((20.5, 70), (20.5, 65), (21.5, 61.5))), strands=1)
    b += f + hair_cap(23.5, 66, 11.5, look=1, depth=0.22)
    b += shape([(17.5, 61), (29.5, 61), (30, 63), (17, 63)], 'green', INNER)
    b += dots([(19, 61), (22, 60.3), (25, 60.3), (28, 61)], 0.9, PALETTE['green'])
    # the young woman on the right, flowers in her hair, her hand on his breast
    b += gowned_woman(67, 73, -1, 'blue', 'red')
    b += shape([(62, 76.5), (58.5, 84), (54, 88.5), (52.8, 86), (56, 82), (59, 75)], 'blue')
    b += hand(52.4, 88, 1.8, fingers=180)
    b += hair_lock(path_pts((70.5, 60.5), ((73.5, 64), (74, 70), (73, 75)), (70, 75), ((70.5, 70), (70, 65), (69, 62))), strands=1)
    f, _ = head(67, 66, 11.5, look=-1, turned=0.5)
    b += f + hair_cap(67, 66, 11.5, look=-1, depth=0.24)
    flowers = [(62.5, 61), (65.5, 59.6), (68.8, 59.6), (71.6, 61)]
    b += dots(flowers, 1.1, PALETTE['red']) + dots(flowers, 0.35)
    # the young man between them, in a striped coat, turned toward the older woman
    b += shape([(40, 104), (45, 104), (44, 143), (40.5, 143)], 'red') + shape([(45, 104), (50, 104), (49.5, 143), (46, 143)], 'blue')
    b += shade([(47.5, 105), (49.8, 105), (49.3, 142.5), (47.2, 142.5)], 90, gap=1.6, inset=0.3)
    b += folds([[(40.3, 123), (44.5, 123)], [(45.5, 123), (49.7, 123)]], FINE)
    b += shape(path_pts((44, 142.5), (44.2, 147.5), (35.5, 147.5), ((36, 145), (38, 143.5), (40.5, 142.5))), 'yellow', INNER)
    b += shape(path_pts((46, 142.5), ((49, 142.5), (53, 144.5), (54, 147.5)), (45.8, 147.5)), 'yellow', INNER)
    coat = [(39, 76), (51, 76), (53, 92), (54.5, 106), (35.5, 106), (37, 92)]
    b += shape(coat, 'yellow')
    for x0, x1, col in ((37.5, 41.5, 'red'), (45, 48, 'blue'), (51, 53.5, 'red')):
        b += shape([(x0 + 0.3, 76.5), (x1 - 0.3, 76.5), (x1 + (0.8 if x1 > 45 else -0.2), 105.5), (x0 + (0.6 if x0 > 45 else -0.6), 105.5)], col, 0.5)
    b += shape(rect(36.8, 90, 16.6, 2.8), 'yellow', INNER)
    b += shape([(40, 77), (36, 83), (35, 96), (37.5, 97.5), (39, 86), (41.5, 80)], 'blue')
    b += hand(36.8, 98.2, 1.7, fingers=90)
    b += shape([(50, 77), (53.5, 82), (55, 93), (52.5, 94.5), (51, 85), (48.5, 80)], 'red')
    f, _ = head(45, 67, 11.5, look=-1, turned=0.5)
    b += f + hair_cap(45, 67, 11.5, look=-1, depth=0.26)
    b += hair_lock(path_pts((48.5, 63), ((50.5, 66), (50.5, 70), (49.5, 72.5)), (47.8, 72), ((48.3, 69), (48, 66), (47.4, 64))), strands=0)
    # Cupid above them
    b += cupid(45, 33, 1.25)
    return b


def wheel_edge_on(cx, cy, rx, ry):
    """A chariot wheel seen almost edge on: its tyre and a few spokes."""
    out = shape(ellipse(cx, cy, rx, ry, 24), 'yellow')
    out += shape(ellipse(cx, cy, rx * 0.45, ry * 0.3, 14), 'red', INNER)
    out += lines([[(cx, cy - ry * 0.3), (cx, cy - ry * 0.92)], [(cx, cy + ry * 0.3), (cx, cy + ry * 0.92)],
                  [(cx - rx * 0.3, cy - ry * 0.22), (cx - rx * 0.7, cy - ry * 0.7)], [(cx + rx * 0.3, cy + ry * 0.22), (cx + rx * 0.7, cy + ry * 0.7)]], 0.6)
    return out


def horse(cx, top, colour, look, k=1.0):
    """The forequarters of a horse coming out from under the chariot, seen from the front: the
    broad breast, one foreleg planted and one lifted, the neck arching outward and the head in
    profile. look +1 turns the head to the right; k scales it about (cx, top)."""
    def side(pts):
        pts = [(cx + (x * k) * look, top + y * k) for x, y in pts]
        return pts
    out = ''
    # forelegs, in local units (x outward, y down from the withers)
    out += shape(side([(-7, 11), (-1.5, 11), (-1.8, 22), (-1.2, 29), (-6.6, 29), (-7, 22)]), colour)
    out += shape(side([(-7, 28.5), (-1, 28.5), (-0.6, 31), (-7.4, 31)]), 'black', 0.4)
    out += shape(side([(1, 11), (6.5, 11), (7, 16.5), (9.6, 21), (7.6, 24.8), (3.2, 19.5)]), colour)
    out += shade(side([(4.5, 12), (6, 12), (6.4, 17), (8.5, 21.5), (7.6, 23.5), (5, 18)]), 60, gap=1.3, inset=0.2)
    out += shape(side([(7.2, 24.2), (9.2, 21.4), (11, 22.8), (9, 25.6)]), 'black', 0.4)
    # breast and neck arching out to the head
    body = path_pts((-8, 3), ((-9, 8), (-8.5, 12.5), (-3, 14)), ((1, 15), (6, 14.5), (8, 11.5)), ((9, 8), (9.5, 3), (9.5, -1)),
                    (9, -6), ((7, -10), (4, -12.5), (1.5, -12.5)), ((-1.5, -10), (-4.5, -3), (-8, 3)))
    out += shape(side(body), colour)
    out += shade(side([(-7.8, 5), (-4, 1), (-2, 8), (-2.5, 15.2), (-6, 14), (-8, 9)]), 60, gap=1.7)
    out += line(side([(-5, 9), (0, 11.5), (6, 9)]), 0.5)
    # the head in profile, turned out, sloping down to the muzzle
    head_pts = path_pts((1.5, -13), ((5, -14), (8, -12.5), (11, -10)), (16.5, -5.2), ((17.6, -4), (17, -2), (15.5, -1.8)), (13, -2.2),
                        ((11, -2.5), (9.5, -3.5), (8.5, -4.5)), ((6.5, -5), (4, -7), (2.5, -9)))
    out += shape(side(head_pts), colour)
    out += shape(side([(1.2, -12), (0.6, -16.6), (3.4, -12.8)]), colour, INNER)
    out += shape(side([(3.2, -12.9), (4.6, -17), (5.4, -12.4)]), colour, INNER)
    out += dots(side([(7.2, -10.2)]), 0.65) + dots(side([(15.6, -4.6)]), 0.45)
    out += line(side([(13.2, -2.4), (15.8, -2.4)]), 0.45)
    out += line(side([(6, -7.5), (9, -5.5), (8.8, -4.4)]), 0.45)
    # the yellow mane along the crest
    mane = path_pts((1, -13.5), ((-1, -11), (-3, -6), (-5.5, -1)), (-8.5, 4), ((-7.5, -1.5), (-4.5, -8), (-1.5, -12)), (0.2, -14))
    out += shape(side(mane), 'yellow', INNER)
    out += lines([side([(-2.2, -8.5), (-4.5, -4)]), side([(-3.8, -4.5), (-6.6, 1)])], 0.45)
    return out


def chariot():
    b = ground(150, 150, 'green', tufts=[(8, 159), (83, 159)])
    # the canopy on four posts, its scalloped fringe
    for x, col in ((16, 'blue'), (71, 'red')):
        b += shape(rect(x, 24, 3.5, 72), col) + shade(rect(x + 2, 24, 1.5, 72), 90, gap=1.4, inset=0.2)
    b += shape(path_pts((8, 16.5), ((30, 13.5), (60, 13.5), (82, 16.5)), (82, 22), (8, 22)), 'red')
    b += shade([(10, 17), (80, 17), (80, 21.5), (10, 21.5)], 80, gap=2.4)
    fringe = [(8, 22)]
    for k in range(10):
        x0 = 8 + 7.4 * k
        fringe += bezier((x0, 22), (x0 + 1, 26), (x0 + 6.4, 26), (x0 + 7.4, 22), 4)[1:]
    b += shape(fringe, 'yellow', INNER)
    b += dots([(8 + 7.4 * k + 3.7, 23.6) for k in range(10)], 0.45)
    # the prince: shoulders with their crescent masks, cuirass, sceptre
    b += shape([(34, 57), (56, 57), (57, 90), (33, 90)], 'blue')
    b += shade([(50, 59), (55.5, 58), (56.6, 89.5), (51, 89.5)], 75)
    b += lines([[(39, 62), (45, 66), (51, 62)], [(36, 72), (54, 72)], [(36, 79), (54, 79)]], INNER)
    b += shape(rect(33.5, 81, 23, 3.2), 'yellow', INNER)
    for x, lk in ((33, 1), (57, -1)):
        b += shape(ellipse(x, 60, 5, 4.2, 20), 'yellow')
        b += line([(x - lk * 1.5, 57.5), (x - lk * 0.5, 60), (x - lk * 1.5, 62.5)], 0.5)
        b += dots([(x + lk * 0.8, 59.5)], 0.45) + line([(x + lk * 0.2, 61.8), (x + lk * 1.4, 61.8)], 0.4)
    b += shape([(28.5, 63), (33, 66), (32.5, 77), (29, 78), (28, 70)], 'blue')
    b += line([(31, 84), (27.5, 40)], 2.4) + line([(31, 84), (27.5, 40)], 1.1, PALETTE['yellow'])
    b += shape(ellipse(27.4, 38.4, 2.4, 2.4, 16), 'yellow', INNER) + shape(ellipse(27.3, 34.6, 1.3, 1.3, 10), 'yellow', INNER)
    b += hand(30.2, 78.8, 2.1, fingers=80)
    b += shape([(57, 64), (61, 68), (60, 80), (57, 81)], 'blue') + hand(58.6, 82, 2, fingers=120)
    b += shape([(42.5, 50.5), (47.5, 50.5), (48, 57), (42, 57)], 'flesh', INNER)
    b += hair_lock(path_pts((39.5, 39), ((37.5, 44), (37.5, 50), (39.5, 54)), (42, 54), ((41.5, 49), (41, 44), (41.5, 40))), strands=1)
    b += hair_lock(path_pts((50.5, 39), ((52.5, 44), (52.5, 50), (50.5, 54)), (48, 54), ((48.5, 49), (49, 44), (48.5, 40))), strands=1)
    f, _ = head(45, 46, 12.5, look=-1, turned=0.25)
    b += f + hair_cap(45, 46, 12.5, look=-1, depth=0.2)
    b += crown(45, 41.3, 13, 7, points=5)
    # the chariot box with its shield, the wheels at its sides
    b += wheel_edge_on(12, 124, 5.5, 14) + wheel_edge_on(78, 124, 5.5, 14)
    b += shape([(17, 88), (73, 88), (72, 114), (18, 114)], 'flesh')
    b += shape(rect(16, 86, 58, 4), 'yellow', INNER)
    b += shade([(66, 90), (72.7, 90), (71.9, 113.5), (66, 113.5)], 90, gap=1.8)
    b += folds([[(20, 92), (20, 111)], [(70, 92), (70, 111)]], FINE)
    sh = path_pts((37, 91.5), (53, 91.5), ((53, 102), (49, 107.5), (45, 109.5)), ((41, 107.5), (37, 102), (37, 91.5)))
    cross = [[(45, 93.5), (45, 107)], [(39.5, 97.5), (50.5, 97.5)]]
    b += shape(sh, 'red') + lines(cross, 1.8) + lines(cross, 0.8, PALETTE['yellow'])
    # the two horses, blue and red, heads turned away from each other; no reins
    b += horse(30.5, 118, 'blue', -1, k=1.1)
    b += horse(59.5, 118, 'red', 1, k=1.1)
    return b


def justice():
    b = ground(148, 148, 'green', tufts=[(8, 158), (82, 158)])
    # the throne: two golden pillars with red knobs, the seat under her knees
    for x in (9, 74):
        b += shape(rect(x, 30, 7, 118), 'yellow') + shade(rect(x + 4.2, 30, 2.8, 118), 90, gap=1.6, inset=0.3)
        b += shape(ellipse(x + 3.5, 27, 4.2, 4.2, 18), 'red') + line([(x + 1.5, 25.5), (x + 3, 24.5)], 0.45, PALETTE['white'])
    b += shape([(16, 100), (74, 100), (74, 148), (16, 148)], 'yellow')
    b += shade([(16, 102), (74, 102), (74, 147.5), (16, 147.5)], 90, gap=2.4)
    b += shape(rect(15, 97.5, 60, 3.5), 'yellow', INNER)
    # her red gown, the blue mantle over her knees
    b += shape(path_pts((36, 56), (54, 56), (56, 92), ((60, 100), (64, 110), (65, 120)), (67, 149), (23, 149), (25, 120),
                        ((26, 110), (30, 100), (34, 92))), 'red')
    b += shade([(50, 58), (53.8, 57), (55.8, 92), (51, 92)], 75)
    b += folds([[(44, 125), (43, 148.5)], [(50, 122), (51, 148.5)], [(56, 120), (59, 148.5)]])
    b += shade([(58, 118), (64.5, 116), (66.6, 148.5), (60, 148.5)], 75)
    # the blue mantle thrown over her lap, its hem slanting down to the floor on her right
    mantle = path_pts((24.5, 103), ((33, 98.5), (57, 98.5), (65.5, 103)), ((66, 108), (65.5, 112), (64.5, 115)), ((55, 117), (44, 122), (36, 130)),
                      ((32, 135), (31, 142), (32, 149.5)), (22.5, 149.5), ((23, 135), (24, 118), (24.5, 103)))
    b += shape(mantle, 'blue')
    b += shade([(24.5, 110), (30, 108), (31, 125), (29.5, 149), (23, 149), (23.5, 130)], 80)
    b += folds([[(33, 103), (36, 112), (33, 128)], [(42, 103), (45, 111), (41, 122)], [(52, 103), (54, 109), (51, 117)], [(60, 104), (61.5, 110), (60, 115)]])
    b += shape(path_pts((41, 149.5), ((41, 146.5), (46, 146.5), (46, 149.5))), 'yellow', INNER) + shape(path_pts((51, 149.5), ((51, 146.5), (56, 146.5), (56, 149.5))), 'yellow', INNER)
    b += folds([[(40, 62), (39, 92)], [(45, 64), (45, 92)]])
    b += shape(rect(35.2, 70.5, 19.6, 3), 'yellow', INNER)
    # the scales hanging from her left hand
    b += shape([(54, 60), (60, 65), (64.5, 73.5), (61.5, 76.5), (57, 70), (53, 66)], 'red')
    beam = [(52.5, 84), (73.5, 84)]
    b += line([(63, 77), (63, 84)], 0.6) + line(beam, 2.2) + line(beam, 0.9, PALETTE['yellow'])
    for x in (53.5, 72.5):
        b += lines([[(x, 84), (x - 3.5, 92.5)], [(x, 84), (x + 3.5, 92.5)]], 0.55)
        b += shape(path_pts((x - 4.5, 92.5), (x + 4.5, 92.5), ((x + 3.5, 96), (x - 3.5, 96), (x - 4.5, 92.5))), 'yellow', INNER)
    b += hand(63, 77.5, 2.2, fingers=90)
    # the sword held upright in her right hand
    b += shape([(36, 60), (31, 67), (29, 80), (32.5, 82), (35, 72), (38, 65)], 'red')
    b += shade([(29.8, 79), (31.5, 68), (34, 66), (34.6, 72), (32.5, 81)], 30, gap=1.7)
    blade = [(30.3, 78), (29.2, 78), (28.6, 28), (29.75, 24), (30.9, 28)]
    b += shape(blade, 'white', INNER) + line([(29.75, 28), (29.75, 76)], 0.4)
    b += shape(rect(25, 77.5, 9.5, 2.2), 'yellow', INNER) + shape(rect(28.6, 79.5, 2.3, 6), 'yellow', INNER)
    b += shape(ellipse(29.75, 86.5, 1.6, 1.6, 12), 'yellow', INNER)
    b += hand(30.8, 82, 2.2, fingers=90)
    # necklace, hair, face, and the crown with its round jewel over a white coif
    b += shape(path_pts((38.5, 55.5), ((41, 60), (49, 60), (51.5, 55.5)), (52.5, 57), ((49, 62.5), (41, 62.5), (37.5, 57))), 'yellow', INNER)
    b += shape(path_pts((36, 38), ((34, 45), (34, 52), (36, 57)), (54, 57), ((56, 52), (56, 45), (54, 38))), 'white')
    b += folds([[(37.5, 47), (37.5, 56)], [(52.5, 47), (52.5, 56)]], 0.45)
    b += hair_lock(path_pts((39, 38), ((36.5, 43), (36.5, 50), (38, 55)), (40.5, 55), ((40, 50), (40, 44), (41, 39))), strands=1)
    b += hair_lock(path_pts((51, 38), ((53.5, 43), (53.5, 50), (52, 55)), (49.5, 55), ((50, 50), (50, 44), (49, 39))), strands=1)
    b += shape([(42.5, 49), (47.5, 49), (47.8, 56), (42.2, 56)], 'flesh', INNER)
    f, _ = head(45, 44, 13, look=-1, turned=0.1)
    b += f + hair_cap(45, 44, 13, look=-1, depth=0.2)
    b += crown(45, 39.6, 15, 7, points=5)
    b += shape(ellipse(45, 34.5, 3.0, 3.0, 18), 'yellow', INNER) + shape(ellipse(45, 34.5, 1.5, 1.5, 12), 'red', 0.5)
    return b
