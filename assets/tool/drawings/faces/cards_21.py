"""Face XXI, the World: the dancer in her wreath and the four living creatures round her."""
import math

from figures_12_22 import *  # noqa: F401,F403

CX, CY, RX, RY = 45, 91, 18, 56     # the wreath's middle line


def wreath():
    """The oval garland: leaves laid in a herringbone along the ring, bound with red at top and bottom."""
    b = shape(ellipse(CX, CY, RX + 4, RY + 4, 72), 'green', OUTER)
    b += shape(ellipse(CX, CY, RX - 4, RY - 4, 72), 'ground', OUTER)
    n = 40
    for i in range(n):
        t = 2 * math.pi * (i + 0.5) / n
        x, y = CX + RX * math.cos(t), CY + RY * math.sin(t)
        along = math.degrees(math.atan2(RY * math.cos(t), -RX * math.sin(t)))
        for side in (-1, 1):
            leaf = place([(0, 0), (1.8, -1.3), (4.6, -0.2), (1.8, 1.0)], x, y, 1, along + side * 150)
            b += shape(leaf, 'green', 0.55)
    for sy in (-1, 1):
        y = CY + sy * RY
        band = [(CX - 5.5, y - 4.2), (CX + 5.5, y - 4.2), (CX + 5.5, y + 4.2), (CX - 5.5, y + 4.2)]
        b += shape(band, 'red', OUTER)
        b += lines([[(CX - 5.5, y - 1.4), (CX + 5.5, y + 1.4)], [(CX - 5.5, y + 1.4), (CX + 5.5, y - 1.4)]], INNER)
        b += shape([(CX - 2, y - 4.2), (CX + 2, y - 4.2), (CX + 2, y + 4.2), (CX - 2, y + 4.2)], 'yellow', INNER)
    return b


def angel():
    """Top left: the angel, winged, rising out of a cloud, turned toward the dancer."""
    b = ''
    for wing, ang in (([(8, 44), (3, 34), (-1, 20), (3, 22), (3, 14), (7, 21), (9, 14), (11, 24), (13, 40)], 70),
                      ([(22, 44), (26, 32), (29, 18), (30, 25), (33, 21), (32, 30), (35, 29), (30, 42)], 110)):
        b += shape(wing, 'red', OUTER)
        b += hatch(wing, ang, gap=2.0)
    b += lines([[(4, 28), (10, 36)], [(27, 28), (25, 38)]], INNER)
    robe = path_pts((3, 58), ((3, 48), (8, 42), (16, 41)), ((24, 42), (29, 48), (29, 58)))
    b += shape(robe, 'blue', OUTER)
    b += hatch_in(robe, rect(22, 40, 10, 20), 70, gap=2.0)
    b += folds([curve((11, 46), ((10, 50), (10, 54), (11, 58))), curve((20, 46), ((21, 50), (21, 54), (20, 58)))])
    b += shape(path_pts((12, 41.5), (20, 41.5), (18, 45), (14, 45)), 'yellow', INNER)
    cloud = puffs(15, 57, 16, 6, 7, 0.25)
    b += shape(cloud, 'sky', OUTER)
    b += lines([arc(6, 58, 3, 1.6, 200, 340, 5), arc(16, 59, 3, 1.6, 200, 340, 5), arc(25, 58, 3, 1.6, 200, 340, 5)], INNER)
    b += shape(rect(13.5, 35, 5, 7), 'flesh', INNER)
    hair = path_pts((8, 30), ((7, 18), (24, 17), (24, 27)), (22, 26), (14, 26), (13, 33), (11, 39), (8, 38))
    b += shape(hair, 'yellow', OUTER)
    b += head(17, 29.5, 16, look=1)
    b += shape(path_pts((9, 28), ((9, 20), (22, 18), (24.5, 25)), (19, 23.5), (13, 25)), 'yellow', INNER)
    b += strands([curve((10, 27), ((9.5, 31), (10, 35), (9.5, 38)))])
    return b


def eagle():
    """Top right: the eagle, wings raised, its hooked beak turned toward the dancer."""
    b = ''
    lw = [(74, 31), (67, 23), (61, 13.5), (57.5, 17.5), (61.5, 20.5), (57.5, 25), (62.5, 26.5), (59.5, 31.5), (65, 32.5),
          (63.5, 38), (71, 41)]
    for wing, ang in ((lw, 45), (mirror(lw, 78), 135)):
        b += shape(wing, 'yellow', OUTER)
    b += hatch_in(lw, rect(56, 27, 20, 16), 45, gap=2.0)
    b += hatch_in(mirror(lw, 78), rect(80, 27, 20, 16), 135, gap=2.0)
    cuts = [[(72, 33), (61.5, 20.5)], [(71, 36), (62.5, 26.5)], [(71, 39), (65, 32.5)]]
    b += lines(cuts + [mirror(c, 78) for c in cuts], INNER)
    tail = [(73, 49), (83, 49), (86, 58), (81.5, 56), (78, 60), (74.5, 56), (70, 58)]
    b += shape(tail, 'yellow', OUTER)
    b += lines([[(78, 51), (78, 59)], [(75.5, 51), (73, 57)], [(80.5, 51), (83, 57)]], FINE)
    body = ellipse(78, 41, 6, 10, 24)
    b += shape(body, 'yellow', OUTER)
    b += lines([[(75, 38 + i * 3.5), (78, 40 + i * 3.5), (81, 38 + i * 3.5)] for i in range(3)], FINE)
    for lx, d in ((75, -1), (81, 1)):
        b += line([(lx, 49), (lx + d * 0.8, 53)], 1.6)
        b += lines([[(lx + d * 0.8, 53), (lx + d * 0.8 - 1.6, 55)], [(lx + d * 0.8, 53), (lx + d * 0.8 + 1.6, 55)]], 0.8)
    hd = path_pts((74, 34), ((71.5, 29), (71.5, 21), (77, 19)), ((81.5, 18), (83.5, 22), (82, 27)), (81, 34))
    b += shape(hd, 'yellow', OUTER)
    beak = [(73, 21.5), (68.5, 21.8), (66, 24.5), (66.8, 27.2), (68.2, 25.2), (73.2, 26.3)]
    b += shape(beak, 'yellow', INNER)
    b += line([(73, 24), (68, 24)], FINE)
    b += dots([(75.8, 22.6)], 0.9)
    b += line(arc(75.8, 21.9, 2, 1.1, 200, 340, 4), 0.75)
    b += lines([[(75, 28), (77.5, 29.5)], [(76, 31), (79, 32)], [(79.5, 26), (81, 28)]], FINE)
    return b


def bull():
    """Bottom left: the bull, lying, its horned head turned toward the dancer."""
    b = ''
    body = path_pts((-2, 170), (-2, 138), ((6, 140), (18, 146), (26, 150)), ((32, 154), (34, 160), (34, 170)))
    b += shape(body, 'flesh', OUTER)
    b += hatch_in(body, rect(-2, 150, 22, 22), 30, gap=2.1)
    b += shape(path_pts((14, 162), (28, 160), (35, 163), (35, 168), (14, 168)), 'flesh', OUTER)    # a folded foreleg
    b += line([(28, 164), (33, 164)], FINE)
    for horn in ([(9, 125), (4.5, 120), (3, 114), (6, 110.5), (6.5, 116), (11.5, 122.5)],
                 [(19, 124.5), (22.5, 119), (22.5, 113), (19.5, 110.5), (20, 116), (16.5, 122.5)]):
        b += shape(horn, 'yellow', INNER)
        b += line(horn[1:4], FINE)
    for ear in ([(8, 127), (1, 125), (2, 130), (8, 131)], [(21, 127), (27.5, 125.5), (26, 130), (21, 131)]):
        b += shape(ear, 'flesh', INNER)
    hd = path_pts((8, 124), ((11, 121.5), (17, 121.5), (21, 124)), ((23.5, 130), (24, 138), (23, 143)),
                  ((21.5, 148), (9.5, 148), (8, 143)), ((6.5, 137), (6, 130), (8, 124)))
    b += shape(hd, 'flesh', OUTER)
    b += hatch_in(hd, rect(6, 122, 4, 28), 70, gap=1.9)
    b += lines([[(11, 124.5), (13, 127)], [(15, 124), (15, 126.8)], [(19, 124.5), (17, 127)]], FINE)   # the curls of the brow
    b += lines([arc(11.5, 131.2, 2, 1.1, 200, 340, 4), arc(19, 131.2, 2, 1.1, 200, 340, 4)], 0.7)
    b += dots([(11.5, 132.8), (19, 132.8)], 0.9)
    b += shape(ellipse(15.5, 143, 6.2, 3.8, 16), 'flesh', INNER)                 # the broad muzzle
    b += dots([(13, 143), (18, 143)], 0.8)
    b += line([(12.5, 146.2), (18.5, 146.2)], 0.6)
    return b


def lion():
    """Bottom right: the lion, his mane about his face, a paw forward, turned toward the dancer."""
    b = ''
    body = path_pts((92, 170), (92, 140), ((84, 144), (72, 148), (64, 152)), ((58, 156), (56, 162), (56, 170)))
    b += shape(body, 'yellow', OUTER)
    b += hatch_in(body, rect(72, 150, 22, 22), 150, gap=2.1)
    paw = path_pts((56, 168), (56, 161), ((58, 159), (64, 159), (66, 161)), (66, 168))
    b += shape(paw, 'yellow', OUTER)
    b += lines([[(59, 163), (59, 168)], [(62, 163), (62, 168)]], FINE)
    mane = []
    for i in range(22):
        a = math.radians(i * 360 / 22)
        r = 14 if i % 2 == 0 else 11.2
        mane.append((77 + r * math.cos(a), 134 + r * 1.02 * math.sin(a)))
    b += shape(mane, 'yellow', OUTER)
    b += lines([[(77 + 8.5 * math.cos(math.radians(a)), 134 + 8.5 * math.sin(math.radians(a))),
                 (77 + 12.5 * math.cos(math.radians(a)), 134 + 12.5 * math.sin(math.radians(a)))]
                for a in range(0, 360, 20)], 0.6)
    for ex in (70.5, 82):
        b += shape(ellipse(ex, 124.5, 2.4, 2.2, 10), 'yellow', INNER)
    face = path_pts((70.5, 127), ((72, 123.5), (80, 123), (82.5, 126.5)), ((84, 132), (82.5, 139), (77, 143.5)),
                    ((71, 141), (69, 134), (70.5, 127)))
    b += shape(face, 'yellow', OUTER)
    b += lines([[(71.5, 129.5), (75, 130.5)], [(78, 130.5), (81.5, 129.5)]], 0.7)     # the frown
    b += dots([(73.5, 131.8), (79.5, 131.8)], 0.9)
    b += shape([(74.6, 135.5), (78.4, 135.5), (76.5, 138)], 'black', 0)
    b += line([(76.5, 138), (76.5, 139.3)], 0.6)
    b += line([(73.5, 140.3), (76.5, 139.3), (79.5, 140.3)], 0.7)
    b += dots([(72.8, 137.8), (80.2, 137.8)], 0.45)
    return b


def dancer():
    """The dancer, bare but for her scarf, a wand in one hand and a flask in the other, one leg
    crossed behind the other."""
    b = ''
    far_leg = path_pts((45.5, 112), ((40, 120), (38, 128), (39.5, 137)), (42, 139.5), ((41.5, 131), (44, 124), (49.5, 116)))
    b += shape(far_leg, 'flesh', OUTER)
    b += hatch(far_leg, 60, gap=1.9)
    b += shape([(39, 136), (44.5, 141.5), (42.5, 143), (37.8, 138.5)], 'flesh', INNER)
    leg = path_pts((43, 110), (50.5, 110), ((51, 124), (49, 134), (48.5, 145)), (44.5, 145), ((44.5, 134), (43.5, 124), (43, 110)))
    b += shape(leg, 'flesh', OUTER)
    b += hatch_in(leg, rect(48.5, 110, 4, 36), 80, gap=1.9)
    b += line([(45.3, 127), (47.4, 127.6)], FINE)
    b += foot(47, 146, 6.5, look=1)
    torso = path_pts((39, 68), (51, 68), ((53, 80), (51.5, 94), (53, 112)), (40, 113), ((39.5, 96), (38, 80), (39, 68)))
    b += shape(torso, 'flesh', OUTER)
    b += lines([arc(42, 78, 2.4, 2.2, 20, 160, 6), arc(48.5, 78, 2.4, 2.2, 20, 160, 6), [(45.6, 92), (45.8, 93.4)]], INNER)
    # the scarf across her and over her shoulder, red outside, blue inside
    b += shape(path_pts((39, 70), ((33, 74), (31, 84), (33, 96)), (30, 99), ((27.5, 86), (30, 74), (37.5, 67.5))), 'blue', OUTER)
    scarf = path_pts((50, 69), ((57, 80), (57, 97), (51, 108)), ((45, 116), (38, 112), (34, 119)), (32.5, 112),
                     ((39, 104), (47, 104), (49, 94)), ((50.5, 86), (47, 76), (50, 69)))
    b += shape(scarf, 'red', OUTER)
    b += hatch_in(scarf, rect(50, 70, 12, 40), 70, gap=1.9)
    b += folds([curve((52, 80), ((54, 88), (53, 96), (50, 102)))], FINE)
    # arms: the wand in one hand, the flask in the other
    b += shape(path_pts((40, 70), (34.5, 79), (32, 87.5), (35, 88.5), (38, 81), (43, 74)), 'flesh', OUTER)
    b += shape(path_pts((50, 70), (56, 78), (57.5, 87), (54.5, 88), (53, 81), (48, 75)), 'flesh', OUTER)
    b += line([(29.5, 78), (36.5, 103)], 2.0)
    b += line([(29.5, 78), (36.5, 103)], 0.8, PALETTE['yellow'])
    b += hand(33.5, 89, 2.3, rot=70)
    b += shape(path_pts((55, 87), (58, 87), (58.5, 92), (56.5, 94), (54.5, 92)), 'blue', INNER)     # the little flask
    b += hand(56, 87.5, 2.2, rot=100)
    hair = path_pts((38, 56), ((38, 46.5), (52, 45.5), (53, 56)), ((54, 62), (53, 67), (54.5, 71)), (48, 68), (41, 62))
    b += shape(hair, 'yellow', OUTER)
    b += strands([curve((49, 54), ((51, 60), (51, 66), (53, 70)))])
    b += shape(rect(43, 62, 4.5, 6.5), 'flesh', INNER)
    b += head(45, 56, 15, look=-1)
    b += shape(path_pts((38, 54), ((38.5, 47.5), (50, 46.5), (52.5, 53)), (46.5, 50.5), (41, 53)), 'yellow', INNER)
    return b


def face_21():
    b = angel() + eagle() + bull() + lion() + wreath() + dancer()
    return face_svg('XXI', 'The World', b,
                    'XXI The World: the dancer in her oval wreath with the angel, the eagle, the bull and the lion in the corners')


FACES = {21: face_21}
