"""Faces XX and the Fool."""
import math

from figures_12_22 import *  # noqa: F401,F403


# ---------- XX The Judgement ----------

def praying(x, foot_y, look, hair_fill, woman, s=1.0):
    """A risen figure, bare, hands joined, turned toward the tomb."""
    P = lambda pts: place(pts, x, foot_y, s, 0, flip=look < 0)  # noqa: E731
    b = ''
    if woman:   # her long hair falls down her back
        hair = path_pts((-6.5, -62), ((-7, -68), (4, -70), (6, -62)), (1, -56), ((-4, -52), (-8, -46), (-9, -38)), (-7.5, -50))
        b += shape(P(hair), hair_fill, OUTER)
        b += strands([P(curve((-5, -60), ((-6.5, -54), (-7.5, -48), (-8.5, -41))))])
    b += shape(P(path_pts((-5, -48), (-9, -40), (-8.5, -33), (-6, -33), (-6, -39), (-3, -45))), 'flesh', OUTER)   # far arm
    body = path_pts((-6.5, -51), (5.5, -51), ((7.5, -47), (7.5, -42), (6, -37)), ((5, -33), (6.5, -29), (7, -25)),
                    ((6.5, -18), (5.5, -8), (5, 0)), (-4.5, 0), ((-5.5, -10), (-7.5, -18), (-7.5, -25)),
                    ((-7, -32), (-6, -36), (-6.5, -42)), (-6.5, -51))
    b += shape(P(body), 'flesh', OUTER)
    b += hatch_in(P(body), P(rect(-9, -52, 5, 54)), 100 if look > 0 else 80, gap=2.0)
    if woman:
        b += line(P(arc(3.5, -43, 3, 2.4, 10, 150, 6)), INNER)
    else:
        b += lines([P([(-1, -45), (4, -45.5)]), P([(4.5, -44.5), (5.5, -44.5)])], FINE)
    b += lines([P([(0.5, -18), (0.3, 0)]), P(curve((-4, -24), ((-1, -22), (2, -22), (5, -24))))], INNER)
    b += dots([P([(1.5, -33)])[0]], 0.55)
    # the near arm bent, both hands joined before the breast
    b += shape(P(path_pts((4, -49), (7, -40), (9.5, -43.5), (11, -47), (13, -46), (10, -39), (6, -35.5), (2, -44))), 'flesh', OUTER)
    hx, hy = P([(12, -48)])[0]
    b += shape(place([(-1.6, 2), (-1.2, -3.5), (0, -5), (1.2, -3.5), (1.6, 2)], hx, hy, s, 20 * look), 'flesh', 0.6)
    b += shape(P(rect(-2, -55, 4, 5)), 'flesh', INNER)
    hx, hy = P([(0.5, -60.5)])[0]
    b += head(hx, hy, 15 * s, look=look)
    b += shape(P(path_pts((-6, -62), ((-5, -69.5), (5, -69.5), (6.5, -63.5)), (2, -65.5), (-2, -64.5))), hair_fill, INNER)
    return b


def face_20():
    b = ''
    earth = land(146, 142, 146)
    b += ground(earth, -20, tufts=[(4, 162), (86, 162), (30, 164), (60, 164)])

    # rays and flames from the cloud
    for i in range(15):
        a = math.radians(20 + i * 140 / 14)
        c = 'red' if i % 2 else 'yellow'
        p0 = (45 + 26 * math.cos(a), 36 + 13 * math.sin(a))
        ray = [(p0[0] - 1.4 * math.sin(a), p0[1] + 1.4 * math.cos(a)), (45 + 50 * math.cos(a), 36 + 34 * math.sin(a)),
               (p0[0] + 1.4 * math.sin(a), p0[1] - 1.4 * math.cos(a))]
        b += shape(ray, c, 0.6)
    for (dx, dy), c in zip([(6, 62), (84, 62), (26, 76), (64, 76)], ['yellow', 'red', 'red', 'yellow']):
        b += shape(ellipse(dx, dy, 1.6, 2.4, 10), c, 0.6)

    # the angel's wings, the cloud he rises from, the angel with his trumpet and banner
    for sd, fill in ((-1, 'red'), (1, 'blue')):
        wing = ([(45 + sd * 6, 28), (45 + sd * 12, 16), (45 + sd * 22, 13), (45 + sd * 32, 14)] +
                [(45 + sd * x, y) for x, y in scallops((32, 14), (24, 32), 3, 2.4)[1:]] + [(45 + sd * 8, 34)])
        b += shape(wing, fill, OUTER)
        b += hatch_in(wing, [(45 + sd * 6, 20), (45 + sd * 20, 20), (45 + sd * 20, 36), (45 + sd * 6, 36)], 30 if sd < 0 else 150,
                      gap=2.1)
        b += lines([[(45 + sd * 11, 24), (45 + sd * 28, 17)], [(45 + sd * 12, 28), (45 + sd * 26, 25)]], INNER)
    cloud = puffs(45, 37, 40, 9, 11, 0.22)
    b += shape(cloud, 'sky', OUTER)
    b += lines([arc(45 + dx, 39 + dy, 4, 2, 200, 340, 6) for dx, dy in ((-30, 2), (-18, 4), (-6, 5), (18, 4), (30, 2), (8, 6))], INNER)
    b += shape(path_pts((37, 41), ((37, 34), (38, 31), (41, 30)), (49, 30), ((52, 31), (53, 34), (53, 41)),
                        ((48, 43), (42, 43), (37, 41))), 'blue', OUTER)                 # his shoulders out of the cloud
    b += shape(rect(42.5, 25, 5, 6), 'flesh', INNER)
    hair = path_pts((37, 23), ((37, 11), (54, 11), (54, 23)), (52, 29), (38, 29))
    b += shape(hair, 'yellow', OUTER)
    b += strands([[(39.5, 19), (39, 27)], [(51, 19), (51.5, 27)]])
    b += head(45, 22, 15, look=-1, mouth='open')
    b += shape(path_pts((38, 19), ((39, 13), (51, 13), (52.5, 19)), (46, 16.5)), 'yellow', INNER)
    horn = [(40.5, 27), (42.5, 28.5), (22, 62), (15, 67), (13.5, 62.5), (19.5, 59.5)]
    b += shape(horn, 'yellow', OUTER)
    b += line([(40, 30), (20, 61)], FINE)
    banner = [(33.5, 40), (27.5, 50), (13, 44), (19, 34)]
    b += shape(banner, 'white', OUTER)
    b += shape([(22, 36), (25, 37.5), (20, 48), (17, 46.5)], 'yellow', INNER)
    b += shape([(15.5, 39), (30.5, 44.5), (29.5, 47.2), (14.3, 41.8)], 'yellow', INNER)
    b += hand(39.5, 33, 2.3, rot=120)

    # the open tomb and the one who rises from it, seen from behind
    body = path_pts((35.5, 100), (54.5, 100), ((56.5, 110), (55.5, 120), (54.5, 130)), (35.5, 130), ((34.5, 120), (33.5, 110), (35.5, 100)))
    b += shape(body, 'flesh', OUTER)
    b += line(curve((45, 102), ((45.5, 110), (44.5, 120), (45, 130))), INNER)
    b += lines([arc(40, 106, 3, 2, 200, 320, 5), arc(50, 106, 3, 2, 220, 340, 5)], FINE)
    b += hatch_in(body, rect(50.5, 99, 8, 32), 80, gap=2.0)
    for sd in (-1, 1):
        arm = path_pts((45 + sd * 8, 102), (45 + sd * 13.5, 98), (45 + sd * 13.5, 88), (45 + sd * 10.5, 88), (45 + sd * 10.5, 96),
                       (45 + sd * 6, 99))
        b += shape(arm, 'flesh', OUTER)
        b += hand(45 + sd * 12, 86.5, 2.4, rot=-90)
    b += shape(rect(42.5, 94, 5, 7), 'flesh', INNER)
    back = ellipse(45, 89, 6.5, 7.6, 24)
    b += shape(back, 'blue', OUTER)
    b += strands([curve((42, 83.5), ((41, 88), (41.5, 92), (42, 95))), curve((45, 82), ((45, 88), (45, 92), (45, 96))),
                  curve((48, 83.5), ((49, 88), (48.5, 92), (48, 95)))])
    tomb = rect(25, 128, 40, 26)
    b += shape(tomb, 'green', OUTER)
    b += hatch(tomb, 70, gap=2.2)
    b += shape(rect(23, 124, 44, 5), 'green', OUTER)
    b += hatch(rect(23, 124, 44, 5), 0, gap=1.7)
    b += praying(14, 154, 1, 'yellow', True, 1.12)
    b += praying(76, 154, -1, 'blue', False, 1.12)
    return face_svg('XX', 'The Judgement', b,
                    'XX The Judgement: the angel in the cloud sounds the trumpet; three rise, one of them from the tomb')


def leaping_dog(x, y):
    """The Fool's dog, up on its hind legs, forepaws against his leg (y is the ground)."""
    body = path_pts((x - 16, y), ((x - 16, y - 8), (x - 12, y - 16), (x - 6, y - 20)), (x - 1, y - 25), (x, y - 30),
                    (x + 1.5, y - 36), (x + 4, y - 34), (x + 8, y - 33), (x + 10.5, y - 30.5), (x + 9.5, y - 29),
                    (x + 5.5, y - 28.5), (x + 6.5, y - 25.5), (x + 10, y - 22.5), (x + 9, y - 20.5), (x + 4, y - 22.5),
                    (x + 2, y - 18), ((x - 2, y - 12), (x - 6, y - 8), (x - 7, y)), (x - 10, y), (x - 10, y - 5),
                    ((x - 12, y - 4), (x - 13, y - 2), (x - 12, y)))
    b = shape(body, 'white', OUTER)
    b += hatch_in(body, [(x - 17, y - 12), (x - 6, y - 12), (x - 6, y + 1), (x - 17, y + 1)], 45, gap=2.1)
    b += shape([(x + 0.8, y - 34), (x - 2, y - 39), (x + 2.8, y - 35.5)], 'white', INNER)       # ear
    b += dots([(x + 4.5, y - 31.5), (x + 10.3, y - 30.2)], 0.7)
    b += lines([[(x + 3, y - 25), (x + 6.5, y - 25.5)], [(x - 6, y - 16), (x - 3, y - 18.5)]], INNER)
    b += line(curve((x - 15, y - 6), ((x - 20, y - 8), (x - 21, y - 14), (x - 19, y - 18))), 1.5)   # tail
    return b


def face_22():
    b = ''
    earth = land(150, 146, 150)
    b += ground(earth, -20, tufts=[(8, 156), (44, 160), (84, 157)])
    b += plant(82, 150, 12, 'red', -1)

    # the bundle on its stick over his shoulder
    bag = path_pts((22, 27), ((13, 25), (8, 32), (11, 39)), ((14, 45), (25, 45), (28, 38)), ((30, 32), (27, 27), (22, 27)))
    b += shape(bag, 'blue', OUTER)
    b += hatch_in(bag, rect(8, 36, 24, 12), 30, gap=2.0)
    b += lines([curve((14, 30), ((16, 34), (18, 36), (22, 37))), [(20, 41), (25, 38)]], FINE)
    b += shape([(19.5, 27.5), (22, 22), (25.5, 24), (23.5, 28)], 'blue', INNER)          # the knot

    # legs: the far one stepping back (the dog tugs at it), the near one striding forward
    far_leg = path_pts((40, 98), (48, 100), ((44, 114), (38, 130), (34, 146)), (28, 146), ((31, 130), (35, 114), (40, 98)))
    b += shape(far_leg, 'blue', OUTER)
    b += hatch(far_leg, 60, gap=2.0)
    b += shape(path_pts((27, 145), (35, 145), (39, 149), (39, 151), (27, 151)), 'red', OUTER)
    near_leg = path_pts((48, 98), (57, 98), ((59, 114), (61, 130), (62, 146)), (56, 146), ((54, 130), (51, 114), (48, 98)))
    b += shape(near_leg, 'red', OUTER)
    b += hatch_in(near_leg, rect(57, 98, 8, 50), 80, gap=1.9)
    b += line(curve((52.5, 120), ((54, 121.5), (56, 121.5), (57.5, 120))), FINE)         # the knee
    b += shape(path_pts((55, 145), (63, 145), (69, 149), (69, 151), (55, 151)), 'blue', OUTER)
    b += leaping_dog(31, 150)

    # the staff, in front of him
    b += line([(72, 54), (68, 152)], 2.8)
    b += line([(72, 54), (68, 152)], 1.3, PALETTE['yellow'])

    # the far arm carries the stick on his shoulder
    b += shape(path_pts((41, 52), (38, 62), (44, 68), (50, 67), (50, 63.5), (45, 63), (45, 55)), 'red', OUTER)
    b += hatch(path_pts((41, 52), (38, 62), (44, 68), (50, 67), (50, 63.5), (45, 63), (45, 55)), 30, gap=1.9)

    # the tunic: blue body, belt of bells, a skirt of red and yellow points with bells
    body = path_pts((39, 50), (59, 50), ((61, 62), (60, 72), (59, 82)), (40, 82), ((39, 72), (38, 62), (39, 50)))
    b += shape(body, 'blue', OUTER)
    b += hatch_in(body, rect(54, 50, 8, 34), 75, gap=2.0)
    b += line(curve((49, 52), ((50, 62), (49.5, 72), (50, 82))), INNER)
    skirt = [(40, 80), (59, 80), (63.5, 100), (60, 97), (56.5, 101), (53, 97.5), (49.5, 101.5), (46, 97.5), (42.5, 101), (39, 97),
             (35.5, 100)]
    b += shape(skirt, 'red', OUTER)
    b += hatch_in(skirt, rect(55, 80, 10, 22), 75, gap=1.9)
    b += shape([(44, 81), (49.5, 81), (49.5, 101.5), (46, 97.5), (43, 100)], 'yellow', INNER)
    b += dots([(35.5, 101), (42.5, 102), (49.5, 102.5), (56.5, 102), (63.5, 101)], 1.0, PALETTE['yellow'])
    b += shape(rect(38.5, 78, 22, 4.2), 'yellow', OUTER)
    b += dots([(42, 80.1), (46.5, 80.1), (51, 80.1), (55.5, 80.1)], 0.75)
    b += line([(50, 66), (22, 26)], 2.6)                                                   # the bundle's stick
    b += line([(50, 66), (22, 26)], 1.2, PALETTE['yellow'])
    b += hand(50.5, 65.5, 2.5, rot=-50)

    # the near arm reaches for the staff
    arm = path_pts((56, 52), (63, 62), (69, 72), (66.5, 75), (60, 67), (53, 58))
    b += shape(arm, 'yellow', OUTER)
    b += hatch(arm, 130, gap=2.0)
    b += shape([(66, 71), (69.5, 69.5), (71, 73), (67.5, 75.5)], 'red', INNER)
    b += hand(70, 75, 2.7, rot=-90)

    # the collar with its bells, the head turned up the road, the fool's cap
    collar = [(38, 48), (60, 48), (58, 53), (55, 51.5), (52, 55), (49, 52), (46, 55), (43, 52), (40, 54)]
    b += shape(collar, 'yellow', OUTER)
    b += dots([(40, 54.8), (46, 55.8), (52, 55.8), (58, 54)], 0.9, PALETTE['red'])
    b += shape(rect(47, 42, 5, 7), 'flesh', INNER)
    b += head(50.5, 36.5, 17, look=1, rot=-8)
    up = lambda pts: shift(pts, 0, -4)  # noqa: E731
    cap = up(path_pts((41.5, 36), ((40, 26), (48, 21.5), (55, 23.5)), (63, 18.5), (62.5, 24), (60, 27), (58.5, 32), (54, 28.5),
                      (46, 30.5), (43, 38)))
    b += shape(cap, 'yellow', OUTER)
    b += shape(up(path_pts((54, 23.5), (63, 18.5), (62.5, 24), (60, 27), (58.5, 32), (55, 28.5))), 'red', OUTER)
    b += hatch_in(cap, rect(38, 24, 8, 12), 80, gap=1.9)
    b += shape(ellipse(63.5, 14, 2.3, 2.3, 10), 'yellow', INNER)
    b += shape(up(path_pts((41, 34.5), (58.5, 30.5), (59.5, 33.5), (42.5, 38))), 'blue', INNER)    # the band of the cap
    b += dots(up([(44, 34.8), (49, 33.6), (54, 32.4)]), 0.6, PALETTE['yellow'])
    return face_svg('', 'The Fool', b,
                    'The Fool: walking with his bundle and staff, a dog leaping at his leg')


FACES = {20: face_20, 22: face_22}
