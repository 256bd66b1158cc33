"""Faces I to IIII: the Magician, the High Priestess, the Empress and the Emperor."""
from faces_01_11_kit import *  # noqa: F401,F403


def magician():
    b = ground(147, 149, 'yellow', tufts=[(7, 157), (46, 157), (84, 156)])
    b += tuft(24, 150, 3.5) + tuft(66, 151, 3.0)
    # the table legs behind his own legs
    b += shape(rect(63.5, 107, 3, 40), 'blue')
    # his legs, parti-coloured, feet turned out
    left_leg = [(38, 107), (44.5, 107), (43.5, 128), (42.8, 143), (38.6, 143), (37.6, 128)]
    right_leg = [(46.5, 107), (53, 107), (54.2, 128), (55.4, 143), (51.2, 143), (48.6, 128)]
    b += shape(left_leg, 'red') + shade([(41.2, 109), (44.3, 109), (43.4, 128), (42.6, 142), (40.8, 142)], 60)
    b += shape(right_leg, 'blue') + shade([(50.6, 109), (53, 109), (54, 128), (55.2, 142), (53, 142), (51.8, 128)], 60)
    b += folds([[(38.4, 126), (43.6, 127)], [(48.3, 126), (54, 127)]], FINE)
    b += shape(path_pts((43, 142.5), (43.4, 147.5), (32, 148), ((31.5, 146), (34, 144.5), (38.5, 142.5))), 'yellow', INNER)
    b += shape(path_pts((51, 142.5), ((55, 142), (58.5, 144.5), (59.8, 146.5)), (59.5, 148), (50.8, 147.8)), 'yellow', INNER)
    # tunic: blue on one side, red on the other, with its skirt flaring below the belt
    b += shape([(35, 52), (41, 49.5), (45, 51.5), (45, 99), (29.5, 99), (32, 77), (33.5, 60)], 'blue')
    b += shape([(45, 51.5), (49, 49.5), (55.5, 52), (57, 60), (58.5, 77), (61.5, 99), (45, 99)], 'red')
    b += shade([(53, 56), (55.5, 53), (57, 60), (58.5, 77), (61.3, 98), (55.5, 98), (54.5, 78)], 50)
    b += shade([(30.2, 98), (32.3, 79), (34.5, 79), (33.5, 98)], 50)
    b += folds([[(37, 80), (35.5, 97)], [(41, 80), (40.5, 97)], [(50, 80), (51, 97)], [(54.5, 80), (56.5, 97)]])
    b += shape(rect(32.2, 75, 26.4, 3.2), 'yellow', INNER) + shape(rect(43.4, 74.5, 3.2, 4.2), 'yellow', INNER)
    b += dots([(45, 58), (45, 63), (45, 68)], 0.7, PALETTE['yellow'])
    b += dots([(45, 58), (45, 63), (45, 68)], 0.25)
    # the raised arm with the wand
    b += shape([(21.2, 54), (23.8, 70.5), (27.5, 72.5), (30.8, 70), (35.5, 62), (36, 53.5), (33, 53.5), (28.2, 63.5), (25.8, 54)], 'red')
    b += shade([(27.5, 72), (30.6, 69.8), (35.3, 61.6), (33.8, 58.8), (28.6, 68.5)], 45)
    b += shape([(21, 52.5), (26, 52.5), (26, 55), (21.2, 55)], 'yellow', INNER)
    b += line([(27, 58.5), (19.3, 33)], 2.4) + line([(27, 58.5), (19.3, 33)], 1.1, PALETTE['white'])
    b += shape(ellipse(19.2, 32.6, 1.5, 1.5, 12), 'yellow', INNER)
    b += hand(23.6, 50.2, 2.0, fingers=-70)
    # the lowered arm holding a coin up
    b += shape([(55.5, 52.5), (61.5, 59), (64.2, 70), (63, 83.5), (58.6, 83.5), (59.3, 72), (56.4, 64.5), (53.6, 60)], 'blue')
    b += shade([(61.2, 60), (63.8, 70), (62.7, 83), (60.8, 83), (61.2, 71)], 30)
    b += shape([(58.3, 82.5), (63.2, 82.5), (63.2, 85), (58.3, 85)], 'yellow', INNER)
    b += hand(60.6, 87.2, 2.0, fingers=80)
    b += shape(ellipse(62.6, 90.6, 1.9, 1.9, 14), 'yellow', INNER) + dots([(62.6, 90.6)], 0.35)
    # hair in curls falling to the shoulders
    b += hair_lock(path_pts((38.5, 33), ((34.5, 38), (33, 45), (35.5, 51.5)), ((37.5, 52), (39.5, 50), (40, 47)),
                            ((39, 42), (40, 37), (41, 34))), strands=2)
    b += hair_lock(path_pts((51.5, 33.5), ((55.5, 38), (57, 45), (54.5, 51.5)), ((52.5, 52), (50.5, 50), (50.5, 47)),
                            ((51.5, 42), (50.5, 37), (49.5, 34))), strands=2)
    b += shape([(42.5, 47), (47.5, 47), (47.8, 51.5), (42.2, 51.5)], 'flesh', INNER)
    face, _ = head(45, 41, 13, look=-1)
    b += face + hair_cap(45, 41, 13, look=-1)
    # collar
    b += shape(path_pts((38.5, 50.5), ((41, 53.5), (49, 53.5), (51.5, 50.5)), (52.5, 52), ((49, 56), (41, 56), (37.5, 52))), 'yellow', INNER)
    b += broad_hat(45, 35)
    # the table with its things
    b += shape([(4, 97), (86, 97), (86.5, 102.5), (3.5, 102.5)], 'flesh')
    b += shape([(3.5, 102.5), (86.5, 102.5), (86.5, 107.5), (3.5, 107.5)], 'red')
    b += shade([(3.5, 102.5), (86.5, 102.5), (86.5, 107.5), (3.5, 107.5)], 80, gap=2.2)
    b += folds([[(8, 99.5), (20, 99.5)], [(60, 100.5), (80, 100.5)]], FINE)
    for x in (9, 76):
        b += shape(rect(x, 107.5, 4, 40), 'blue') + shade(rect(x + 2, 108, 2, 39), 90, gap=1.8, inset=0.3)
    # cup
    b += shape(path_pts((12, 87.5), (20, 87.5), ((20, 92), (17.5, 93.5), (16.8, 93.5)), (16.8, 95.5), (19, 97.3),
                        (13, 97.3), (15.2, 95.5), (15.2, 93.5), ((14.5, 93.5), (12, 92), (12, 87.5))), 'yellow', INNER)
    b += line([(12.4, 89.3), (19.6, 89.3)], FINE)
    # knife: white blade, dark handle
    b += shape([(22, 96.2), (31.5, 93.2), (32.2, 94.6), (22.6, 97.2)], 'white', INNER)
    b += shape([(31.5, 92.8), (37.5, 91.2), (38.2, 92.9), (32.2, 94.8)], 'black', INNER)
    # two dice
    b += shape(rect(47.5, 92.5, 4, 4), 'white', INNER) + dots([(48.7, 93.7), (50.3, 95.3)], 0.4)
    b += shape(rect(53, 93.5, 3.4, 3.4), 'white', INNER) + dots([(54.7, 95.2)], 0.4)
    # coins
    for x, y in ((67, 96), (72.5, 96.6), (78.5, 95.6), (74.5, 93.4)):
        b += shape(ellipse(x, y, 2.5, 1.2, 14), 'yellow', INNER)
    return b


def high_priestess():
    # the veil hung behind her from a rod, in deep folds that spread as they fall
    hem = [(8, 101)] + [(8 + 74 * k / 18, 101 + (1.8 if k % 2 else 0)) for k in range(1, 18)] + [(82, 101)]
    b = shape([(10, 16), (80, 16)] + list(reversed(hem)), 'flesh')
    tops = [10 + 70 * k / 9 for k in range(10)]
    bots = [8 + 74 * k / 9 for k in range(10)]
    for k in range(9):
        if k % 2 == 0:
            valley = curve((tops[k] + 2.6, 18), ((tops[k] + 3.6, 45), (bots[k] + 2.4, 70), (bots[k] + 4.6, 100)), n=8)
            back = curve((tops[k + 1] - 0.6, 18), ((tops[k + 1], 45), (bots[k + 1] - 1.5, 70), (bots[k + 1] - 0.8, 100)), n=8)
            b += shade(valley + list(reversed(back)), 75, gap=1.9)
        b += line(curve((tops[k + 1], 17), ((tops[k + 1] + 0.5, 45), (bots[k + 1] - 1, 70), (bots[k + 1], 101.5)), n=8), INNER)
    b += line(hem + [(82, 101)], INNER)
    b += shape([(5.5, 13.5), (84.5, 13.5), (84.5, 17.5), (5.5, 17.5)], 'yellow', INNER)
    b += dots([(6.8, 15.5), (83.2, 15.5)], 1.0)
    # the posts of her throne
    for x in (12, 73):
        b += shape(rect(x, 66, 5, 84), 'yellow') + shade(rect(x + 2.6, 66, 2.4, 84), 90, gap=1.6, inset=0.3)
        b += shape(ellipse(x + 2.5, 64.5, 3.4, 2.6, 16), 'red')
    # the tiled floor
    b += shape([(-1, 148), (91, 148), (91, 169), (-1, 169)], 'yellow')
    b += lines([[(-1, 155), (91, 155)], [(-1, 162.5), (91, 162.5)]] +
               [[(45 + (x - 45) * 0.75, 148), (45 + (x - 45) * 1.25, 168)] for x in range(-3, 95, 12)], 0.7)
    # gown over the knees and down to her feet
    gown = path_pts((38, 55), (52, 55), (55, 100), ((58, 104), (59, 110), (58, 114)), (60, 149.5), (30, 149.5), (32, 114),
                    ((31, 110), (32, 104), (35, 100)))
    b += shape(gown, 'red')
    b += shade([(46, 116), (57.5, 114), (59.5, 149), (50, 149)], 70)
    b += folds([[(33, 112), (39, 116), (45, 114), (51, 116), (57.5, 112)],
                [(40, 117), (38, 149)], [(45, 115), (45, 149)], [(50, 117), (52.5, 149)]])
    b += shape(path_pts((37.5, 150), ((37.5, 147), (42.5, 147), (42.5, 150))), 'yellow', INNER)
    b += shape(path_pts((47.5, 150), ((47.5, 147), (52.5, 147), (52.5, 150))), 'yellow', INNER)
    # the mantle, wide over the knees
    mantle_l = path_pts((37, 53.5), ((30, 55), (26, 62), (25.5, 74)), ((25, 92), (18, 112), (19, 125)), ((19.5, 137), (16, 146), (14.5, 151.5)),
                        (34, 151.5), ((33.5, 135), (30.5, 124), (31.5, 114)), ((33, 105), (37.5, 100), (38.5, 96)),
                        ((39, 80), (39, 65), (40.5, 56)))
    mantle_r = flip(mantle_l, 45)
    b += shape(mantle_l, 'blue') + shape(mantle_r, 'blue')
    b += shade([(26, 74), (25.5, 92), (19, 112), (19.5, 125), (20, 137), (16.5, 146), (15.5, 150.5), (22, 150.5), (24, 135),
                (23, 118), (27, 108), (30, 90), (31, 70)], 60)
    b += shade(flip([(33.5, 118), (33, 135), (33, 150.5), (28.5, 150.5), (29, 135), (28.5, 118)], 45), 60)
    b += folds([[(29, 100), (24, 115), (25.5, 130), (23.5, 150.5)], [(61, 100), (66, 115), (64.5, 130), (66.5, 150.5)],
                [(28, 112), (31.5, 116)], [(62, 112), (58.5, 116)]])
    # the yellow cords across her breast
    b += lines([[(38.5, 60), (51.5, 76)], [(51.5, 60), (38.5, 76)]], 2.4)
    b += lines([[(38.5, 60), (51.5, 76)], [(51.5, 60), (38.5, 76)]], 1.1, PALETTE['yellow'])
    # her wimple: a white cloth round the face and over the throat, pleated
    wimple = path_pts((45, 32), ((52, 32), (55.5, 37), (55.5, 44)), ((55.5, 49), (57, 53), (58, 56.5)),
                      ((53, 58.5), (37, 58.5), (32, 56.5)), ((33, 53), (34.5, 49), (34.5, 44)), ((34.5, 37), (38, 32), (45, 32)))
    b += shape(wimple, 'white')
    b += shade([(38, 50.5), (45, 51.5), (52, 50.5), (53.5, 54), (45, 55.5), (36.5, 54)], 0, gap=1.5, width=0.45, inset=0.5)
    b += folds([[(34.3, 56), (39, 53.2)], [(55.7, 56), (51, 53.2)]], 0.45)
    face, _ = head(45, 43, 12, look=-1, turned=0.35)
    b += face
    tiers = [(33.5, 14.5, 4.5), (29, 13, 4.5), (24.5, 11.4, 4.5)]
    for y, w, h in tiers:
        b += shape([(45 - w / 2, y + h * 0.5), (45 - w / 2 + 0.6, y - h * 0.5), (45 + w / 2 - 0.6, y - h * 0.5), (45 + w / 2, y + h * 0.5)], 'yellow', INNER)
        b += line([(45 - w / 2 + 0.5, y), (45 + w / 2 - 0.5, y)], FINE)
        b += dots([(45 + k * w / 4, y - h * 0.25) for k in (-1, 0, 1)], 0.55, PALETTE['red'])
    b += shape(path_pts((40, 22.3), ((40, 16.5), (50, 16.5), (50, 22.3))), 'yellow', INNER)
    b += shape(ellipse(45, 15.8, 1.3, 1.3, 12), 'yellow', INNER)
    # the open book on her lap, held in both hands
    b += shape([(31.5, 93.5), (45, 95.5), (58.5, 93.5), (59.5, 107.5), (45, 109.5), (30.5, 107.5)], 'red')
    b += shape([(32.5, 92.5), (45, 94.5), (45, 107.5), (31.6, 105.6)], 'white', INNER)
    b += shape([(45, 94.5), (57.5, 92.5), (58.4, 105.6), (45, 107.5)], 'white', INNER)
    b += lines([[(34.5, 95.5 + k * 2.2), (43.3, 97 + k * 2.2)] for k in range(5)] +
               [[(46.7, 97 + k * 2.2), (55.5, 95.5 + k * 2.2)] for k in range(5)], 0.5)
    # her sleeves coming out of the mantle
    b += shape([(33, 70), (38, 72), (33.5, 97), (29.8, 97.5), (28.5, 88)], 'blue')
    b += shape(flip([(33, 70), (38, 72), (33.5, 98), (29.8, 99.5), (28.5, 88)], 45), 'blue')
    b += shade([(29.2, 88), (33, 72), (34.5, 73), (31.5, 96.5), (30.3, 96.5)], 30)
    b += hand(31.5, 99.5, 2.0, fingers=-10) + hand(58.5, 101, 2.0, fingers=190)
    return b


def wing(root, top, low, inner, colour='blue', axis=None, feathers=5):
    """A wing spread to the left behind a figure (mirrored about x = axis when given): the
    leading edge from the shoulder up to the top, the outer edge down to the low tip, then the
    scalloped ends of the long feathers back to `inner` and up to the root."""
    lead = bezier(root, (root[0] - 3, root[1] - 12), (top[0] + 6, top[1] - 2), top, 10)
    outer = bezier(top, (top[0] - 5, top[1] + 8), (low[0] - 4, low[1] - 24), low, 10)[1:]
    tips = [lerp(low, inner, k / feathers) for k in range(feathers + 1)]
    scallops = []
    for k in range(feathers):
        a, c = tips[k], tips[k + 1]
        scallops += bezier(a, (a[0] + 0.5, a[1] + 2.2), (c[0] - 0.5, c[1] + 2.2), c, 4)[1:]
    pts = lead + outer + scallops
    cuts = []
    for k in range(1, feathers):
        start = lerp(lead[3], outer[4], k / feathers)
        cuts.append([start, lerp(start, tips[k], 0.5), tips[k]])
    covert = [lerp(lead[5], outer[2], 0.2), lerp(root, outer[6], 0.45), lerp(root, inner, 0.6)]
    shadow = [lerp(root, inner, 0.2), lerp(top, low, 0.75), low, inner]
    out_pts, out_cuts, out_cov, out_sh = pts, cuts, covert, shadow
    if axis is not None:
        out_pts = flip(pts, axis)
        out_cuts = [flip(c, axis) for c in cuts]
        out_cov = flip(covert, axis)
        out_sh = flip(shadow, axis)
    return (shape(out_pts, colour) + shade(out_sh, 70 if axis is None else 110, gap=2.2)
            + lines(out_cuts, 0.5) + line(out_cov, 0.5))


def throne_seat(x0, x1, y, floor):
    """The yellow block of a throne seen from the front, under a seated figure's knees."""
    out = shape([(x0, y), (x1, y), (x1 + 1, floor), (x0 - 1, floor)], 'yellow')
    out += shape(rect(x0 - 1.5, y - 2.5, x1 - x0 + 3, 3.2), 'yellow', INNER)
    out += shade([(x1 - 5, y + 1), (x1, y + 1), (x1 + 1, floor - 0.5), (x1 - 4.5, floor - 0.5)], 90, gap=1.7)
    return out


def empress():
    b = ground(149, 149, 'green', tufts=[(8, 159), (82, 160)])
    # the wings of her throne rising behind her shoulders
    b += wing((37, 60), (13, 34), (18, 100), (33, 92))
    b += wing((37, 60), (13, 34), (18, 100), (33, 92), axis=45)
    b += throne_seat(21, 69, 100, 150)
    # skirt: the red gown to her feet, the blue mantle thrown over her knees
    b += shape(path_pts((36, 92), (54, 92), ((58, 98), (64, 104), (65, 112)), (67, 150), (23, 150), (25, 112),
                        ((26, 104), (32, 98), (36, 92))), 'red')
    b += folds([[(30, 125), (28.5, 149.5)], [(36, 128), (37, 149.5)], [(42, 132), (44, 149.5)]])
    b += shade([(23.8, 149.5), (25.2, 118), (28.5, 118), (27, 149.5)], 80)
    mantle = path_pts((25, 108), ((32, 101), (58, 101), (65.5, 108)), ((66.5, 120), (67.5, 135), (68, 150.5)), (52, 150.5),
                      ((50, 140), (46, 130), (40, 124)), ((34, 119), (27, 117), (25, 108)))
    b += shape(mantle, 'blue')
    b += shade([(57, 106), (65, 109), (66.3, 125), (67.4, 150), (59, 150), (58, 128)], 65)
    b += folds([[(31, 106), (35, 112), (33, 118)], [(40, 105), (44, 113), (42, 123)], [(49, 105), (52, 115), (50, 129)],
                [(56, 106), (59, 118), (56, 140), (57, 150)]])
    b += shape(path_pts((33, 150.5), ((33, 147.5), (38, 147.5), (38, 150.5))), 'yellow', INNER)
    # bodice and sleeves
    b += shape([(36, 55), (54, 55), (56, 70), (55, 94), (35, 94), (34, 70)], 'red')
    b += shade([(50.5, 57), (53.8, 56), (55.8, 70), (54.8, 93), (51, 93)], 75)
    b += shape(rect(34.2, 74, 21.6, 3.2), 'yellow', INNER)
    b += folds([[(40, 80), (39, 93)], [(45, 80), (45, 93)], [(50, 80), (51, 93)]])
    # hair falling over the shoulders, then the face and the crown
    b += hair_lock(path_pts((38.5, 35.5), ((34.5, 40), (33, 50), (34, 57)), ((36, 58.5), (38.5, 57), (39.5, 53)),
                            ((39.5, 47), (39.5, 41), (40.5, 37))))
    b += hair_lock(path_pts((51.5, 35.5), ((55.5, 40), (57, 50), (56, 57)), ((54, 58.5), (51.5, 57), (50.5, 53)),
                            ((50.5, 47), (50.5, 41), (49.5, 37))))
    b += shape([(42.3, 46), (47.7, 46), (48, 54.5), (42, 54.5)], 'flesh', INNER)
    face, _ = head(45, 42, 13, look=-1, turned=0.2)
    b += face + hair_cap(45, 42, 13, look=-1, depth=0.22)
    b += crown(45, 37.2, 13, 8, points=5)
    b += shape(path_pts((39, 54.5), ((41, 57.5), (49, 57.5), (51, 54.5)), (52, 56), ((49, 60), (41, 60), (38, 56))), 'yellow', INNER)
    b += dots([(45, 61.5)], 1.2, PALETTE['red'])
    # the arm with the sceptre and its orb and cross
    b += shape([(36, 57), (31, 64), (28.5, 77), (31, 82), (34.5, 80.5), (34, 70), (38, 62)], 'red')
    b += shade([(29.5, 76), (31.5, 65), (34, 66), (33.8, 79), (31.2, 80.5)], 30)
    b += line([(33, 104), (28.5, 42)], 2.4) + line([(33, 104), (28.5, 42)], 1.1, PALETTE['yellow'])
    b += shape(ellipse(28.3, 39.4, 2.7, 2.7, 18), 'yellow', INNER)
    b += line([(25.7, 39.4), (30.9, 39.4)], 0.45)
    b += lines([[(28.3, 36.7), (28.3, 31.6)], [(26.5, 33.6), (30.1, 33.6)]], 1.0)
    b += hand(31.5, 82.8, 2.2, fingers=0)
    # the other arm holding the shield with the eagle against her side
    b += shape([(54, 57), (59, 63), (61.5, 74), (58, 78), (55.5, 70), (52, 62)], 'red')
    b += eagle_shield(61, 90, 17, 21)
    b += hand(54, 80.5, 2.1, fingers=180)
    return b


def emperor():
    b = ground(148, 148, 'green', tufts=[(9, 158), (24, 160)])
    # the throne behind him, seen from the side, with its high post
    b += shape([(47, 100), (74, 100), (74, 148), (47, 148)], 'yellow')
    b += shade([(48, 105), (73, 105), (73, 147), (48, 147)], 90, gap=2.4)
    b += shape(rect(45.5, 97.5, 30, 3.5), 'yellow', INNER)
    b += shape(rect(68, 50, 5, 98), 'yellow') + shade(rect(70.5, 51, 2.5, 96), 90, gap=1.6, inset=0.3)
    b += shape(ellipse(70.5, 48.5, 3.2, 3.2, 16), 'yellow', INNER)
    # the red cloak hanging from his shoulders down the back of the throne
    b += shape(path_pts((50, 48), ((59, 50), (62, 62), (63, 75)), ((64, 88), (66, 100), (67, 118)), (55, 118), (53, 80)), 'red')
    b += shade([(58, 55), (61.5, 63), (63.5, 80), (66, 117), (60, 117), (58.5, 82)], 70)
    # the far leg, crossed behind the near one, its foot out toward the throne
    b += shape([(31, 103), (37, 101), (49.5, 135), (49, 140.5), (44.5, 140.5)], 'blue')
    b += shade([(35, 103), (37, 102), (49.3, 135), (48.6, 139.5)], 20)
    b += shape(path_pts((44, 138.5), ((49, 137.5), (55, 139.5), (57, 144)), (45.5, 144.5), (43.8, 141)), 'yellow', INNER)
    # the near leg: thigh along the seat, shin straight down
    b += shape(path_pts((56, 95), (56, 106), (37, 107.5), (37.2, 126), (36.6, 143.5), (30.4, 143.5), (30.8, 126),
                        ((29.5, 110), (29, 102), (33, 98.5))), 'red')
    b += shade([(34, 104.5), (55.6, 103), (55.8, 105.6), (36.8, 107.2)], 0, gap=1.2, inset=0.3)
    b += shade([(34.5, 108.5), (37, 108.5), (37, 126), (36.4, 142.5), (34.2, 142.5)], 90, gap=1.6, inset=0.3)
    b += folds([[(31, 124), (37, 124)], [(29.6, 103), (32.5, 107)]], FINE)
    b += shape(path_pts((36.8, 142.5), (37.1, 148), (23.8, 148), ((23.8, 145.5), (26.3, 144), (30.3, 142.5))), 'yellow', INNER)
    # the body in its blue tunic
    b += shape(path_pts((36, 52), (51, 47), ((55, 60), (56, 75), (56, 98)), (32, 100), ((31, 90), (32, 75), (36, 52))), 'blue')
    b += shade([(48, 52), (50.8, 48.5), (54.5, 60), (55.5, 75), (55.6, 97.5), (49.5, 98)], 75)
    b += folds([[(35, 86), (34.5, 99.5)], [(41, 86), (41, 99)], [(47, 86), (47.5, 98.5)]])
    b += shape([(31.5, 81), (54.8, 80), (54.8, 84), (31.6, 85)], 'yellow', INNER)
    b += dots([(36, 83), (42, 82.7), (48, 82.4)], 0.45)
    # the necklace of golden links
    neck = [(37, 54), (39.5, 61), (45, 63), (51, 59)]
    b += line(neck, 2.2) + line(neck, 1.0, PALETTE['yellow'])
    # the raised arm with the sceptre, its orb and cross
    b += shape([(43, 53), (50, 57), (46, 73), (40, 76), (33, 69), (34.5, 64), (39.5, 67.5)], 'red')
    b += shade([(40.5, 74.5), (45.5, 71), (49, 58.5), (49.8, 59), (46, 73), (40.5, 75.5)], 40, gap=1.6)
    b += line([(35, 94), (32.5, 34)], 2.4) + line([(35, 94), (32.5, 34)], 1.1, PALETTE['yellow'])
    b += shape(ellipse(32.4, 31, 3, 3, 18), 'yellow', INNER) + line([(29.4, 31), (35.4, 31)], 0.45)
    b += lines([[(32.4, 28), (32.4, 22.5)], [(30.4, 24.8), (34.4, 24.8)]], 1.1)
    b += hand(33.6, 66, 2.3, fingers=80)
    # the other hand on his belt
    b += shape([(50, 58), (55, 64), (54, 79), (50, 79.5), (50.5, 68)], 'red')
    b += hand(51.5, 81.5, 2.1, fingers=150)
    # his head in profile: white hair and beard, the helmet with its crown
    b += profile_head(44, 41.5, 14, look=-1, beard='white', hair='white', old=True)
    b += shape(path_pts((37, 34), ((37, 25.5), (52, 24.5), (53, 33)), ((51.5, 34.5), (39, 35), (37, 34))), 'yellow')
    b += shade([(46, 27.5), (51.5, 29), (52.3, 33), (46.5, 33.8)], 70, gap=1.6)
    b += crown(44.5, 35.6, 16, 6.2, points=5)
    b += shape(path_pts((52, 33), (56.5, 40.5), (55.3, 42.5), (50.8, 36)), 'yellow', INNER)
    # the eagle shield at his feet, leaning on the throne
    b += eagle_shield(63, 133, 16, 20)
    return b
