"""Faces VIIII to XI: the Hermit, the Wheel of Fortune and the Force."""
import math

from faces_01_11_kit import *  # noqa: F401,F403


def hermit():
    g = ground(148, 149, 'yellow', tufts=[(10, 157), (80, 158)])
    g += tuft(74, 150, 3.5) + tuft(14, 150, 3.0)
    b = ''
    # the red robe in front, the blue cloak over his back, its red lining turned out
    b += shape(path_pts((38, 54), (48, 56), (48, 100), ((47, 120), (46, 135), (47, 148.5)), (28, 148.5), ((30, 130), (32, 100), (38, 54))), 'red')
    b += folds([[(36, 95), (34, 148)], [(41, 95), (40, 148)]])
    b += shade([(42.5, 100), (47, 100), (46, 148), (43, 148)], 80)
    cloak = path_pts((44, 28), ((55, 27), (60, 38), (60, 50)), ((66, 75), (73, 110), (76, 148.5)), (44, 148.5),
                     ((46, 125), (47, 95), (47, 70)), ((46, 60), (43, 54), (40, 50)))
    b += shape(cloak, 'blue')
    b += shade([(58, 52), (60.5, 55), (66, 78), (72, 110), (75, 148), (66, 148), (62, 110), (58, 80)], 65)
    b += folds([[(52, 60), (55, 100), (58, 148)], [(56, 90), (62, 148)], [(49, 70), (50, 110), (51, 148)]])
    lining = path_pts((47, 70), ((47, 95), (46, 125), (44, 148.5)), (48.5, 148.5), ((50, 125), (50.5, 95), (49.5, 72)))
    b += shape(lining, 'red', INNER)
    # the hood round his head, lined in red
    hood = path_pts((33.5, 31), ((36, 24), (48, 22), (54, 28)), ((58, 34), (58, 44), (55, 52)), (45, 56), ((40, 52), (35, 44), (33.5, 31)))
    b += shape(hood, 'blue')
    b += shade([(50, 27), (55, 30), (57, 40), (55, 50), (51, 52), (53, 40)], 80, gap=1.7)
    b += line([(34.5, 32), (38, 29), (44, 28.5), (49, 31)], 1.6, PALETTE['red'])
    # his face in profile with the long white beard
    b += profile_head(41, 39.5, 13.5, look=-1, beard='white')
    b += shape(path_pts((37.5, 45), ((40, 50), (42, 56), (40, 64)), (37, 60), ((36, 56), (35, 51), (35.2, 47))), 'white', INNER)
    b += lines([[(37.5, 50), (38.5, 58)], [(36.5, 52), (37.2, 58)]], 0.45)
    b += line([(33, 31.5), (36, 28.5), (42, 27.5), (48.5, 29.5), (51, 32.5)], INNER)
    # the arm raised with the lantern
    b += shape([(45, 54), (49, 62), (40, 69), (30, 66), (29, 61.5), (38, 62)], 'blue')
    b += shade([(31, 65.5), (40, 68), (48, 61.5), (48.6, 62.6), (40, 69), (30.5, 66.3)], 10, gap=1.6)
    b += shape([(29.2, 61.2), (31.5, 61), (31.8, 66.3), (29.5, 66.6)], 'red', INNER)
    b += hand(27.5, 63, 2.2, fingers=100)
    b += line([(27.2, 64.5), (27.2, 67.5)], 0.6)
    lantern = [(23.5, 69), (31, 69), (32, 71), (32, 80), (30.5, 82), (24, 82), (22.5, 80), (22.5, 71)]
    b += shape(lantern, 'yellow')
    b += shape(rect(24.5, 71.5, 5.6, 8), 'red', 0.6)
    b += shape(rect(25.8, 72.8, 3, 5.4), 'white', 0.4)
    b += shape(path_pts((23.5, 69), ((24, 66.5), (30.5, 66.5), (31, 69))), 'yellow', INNER)
    # the staff set on the ground before him, in his other hand
    staff = [(30.5, 149), (43, 80)]
    b += line(staff, 3.0) + line(staff, 1.5, PALETTE['flesh'])
    b += shape([(46, 70), (48, 84), (43, 88), (41.5, 84), (44.5, 80)], 'blue')
    b += hand(41.8, 86.5, 2.1, fingers=200)
    # drawn a little larger than designed, standing on the ground line
    return g + placed(b, 1.06, 50, 148.5)


def creature_rising(cx, cy):
    """The yellow creature climbing the wheel's rising side, head up, with its red collar."""
    out = shape(path_pts((cx - 2, cy + 13), ((cx - 5, cy + 17), (cx - 4, cy + 22), (cx - 1, cy + 24)), (cx - 0.5, cy + 25.5),
                         ((cx - 6, cy + 24), (cx - 7.5, cy + 18), (cx - 4, cy + 12))), 'yellow', INNER)
    body = path_pts((cx - 3.5, cy - 1), ((cx - 5.5, cy + 4), (cx - 5, cy + 10), (cx - 2, cy + 15)), (cx + 3.5, cy + 14),
                    ((cx + 4.5, cy + 8), (cx + 4, cy + 3), (cx + 3, cy - 1)))
    out += shape(body, 'yellow')
    out += shade([(cx + 0.5, cy + 2), (cx + 3.5, cy + 2), (cx + 4.2, cy + 8), (cx + 3.2, cy + 13.5), (cx + 0.5, cy + 13.5)], 60, gap=1.7)
    out += shape([(cx - 5, cy + 12.5), (cx - 9, cy + 15.5), (cx - 8.5, cy + 17.5), (cx - 3.8, cy + 15)], 'yellow', INNER)
    out += shape([(cx - 4, cy + 3), (cx - 8, cy + 0.5), (cx - 7.5, cy - 1.5), (cx - 3, cy + 0.5)], 'yellow', INNER)
    out += shape([(cx - 3.8, cy - 1.5), (cx + 3.4, cy - 1.5), (cx + 3.4, cy + 0.8), (cx - 4, cy + 0.8)], 'red', 0.6)
    hd = path_pts((cx - 3, cy - 1.5), ((cx - 4, cy - 6), (cx - 2, cy - 8.5), (cx + 0.5, cy - 8.5)), (cx + 5.5, cy - 7), (cx + 5.5, cy - 4.5),
                  ((cx + 3.5, cy - 3.5), (cx + 3.5, cy - 2), (cx + 3, cy - 1.5)))
    out += shape(hd, 'yellow')
    out += shape([(cx - 2, cy - 8), (cx - 3.5, cy - 12), (cx + 0, cy - 8.5)], 'yellow', INNER)
    out += dots([(cx + 1.2, cy - 6.2)], 0.55) + dots([(cx + 5.2, cy - 6.5)], 0.45)
    return out


def creature_falling(cx, cy):
    """The dog-headed creature going down the falling side head first, in a blue coat, its feet
    still gripping the rim and its tail in the air."""
    out = ''
    tail = curve((cx - 2, cy - 9), ((cx - 6, cy - 13), (cx - 6, cy - 19), (cx - 2.5, cy - 21)))
    out += line(tail, 1.8) + line(tail, 0.7, PALETTE['yellow'])
    for x0 in (-2.5, 1.5):
        leg = [(cx + x0, cy - 8), (cx + x0 + 2.8, cy - 8), (cx + x0 + 3.2, cy - 15), (cx + x0 + 5.5, cy - 16), (cx + x0 + 5.5, cy - 17.6), (cx + x0 + 0.6, cy - 16.5)]
        out += shape(leg, 'yellow', INNER)
    coat = path_pts((cx - 4.5, cy - 9), (cx + 4.5, cy - 9), ((cx + 5.5, cy - 4), (cx + 5, cy), (cx + 3.8, cy + 3.5)), (cx - 3.8, cy + 3.5),
                    ((cx - 5, cy), (cx - 5.5, cy - 4), (cx - 4.5, cy - 9)))
    out += shape(coat, 'blue')
    out += shade([(cx + 0.5, cy - 8.5), (cx + 4.3, cy - 8.5), (cx + 5, cy - 4), (cx + 3.6, cy + 3), (cx + 0.5, cy + 3)], 60, gap=1.7)
    out += shape([(cx - 5.2, cy - 6.5), (cx + 5.2, cy - 6.5), (cx + 5.3, cy - 4.8), (cx - 5.3, cy - 4.8)], 'yellow', 0.5)
    # an arm reaching back to the rim
    out += shape([(cx + 3.5, cy - 1), (cx + 8.5, cy - 3.5), (cx + 9, cy - 1.5), (cx + 4, cy + 1.8)], 'yellow', INNER)
    # the head hanging down, muzzle turned to the wheel, ear flopping
    out += shape([(cx - 3.5, cy + 9), (cx - 5.5, cy + 14.5), (cx - 1.5, cy + 11)], 'yellow', INNER)
    hd = path_pts((cx - 3.8, cy + 3), (cx + 3.5, cy + 3), ((cx + 4.5, cy + 5), (cx + 5, cy + 7), (cx + 7.5, cy + 9.5)), (cx + 6.5, cy + 12),
                  ((cx + 4, cy + 12), (cx + 2, cy + 11), (cx + 0.5, cy + 11)), ((cx - 3, cy + 11), (cx - 4.5, cy + 8), (cx - 3.8, cy + 3)))
    out += shape(hd, 'yellow')
    out += dots([(cx + 1.2, cy + 7)], 0.6) + dots([(cx + 7, cy + 11)], 0.5)
    out += line([(cx + 3.2, cy + 10.4), (cx + 5.5, cy + 11.6)], 0.45)
    return out


def sphinx(cx, base):
    """The crowned winged sphinx lying on the platform at the top of the wheel, sword in hand."""
    out = ''
    wing = path_pts((cx - 3, base - 9), ((cx - 8, base - 16), (cx - 14, base - 21), (cx - 17, base - 20)), ((cx - 16, base - 14), (cx - 13, base - 8), (cx - 8, base - 4)))
    out += shape(wing, 'blue') + shape(flip(wing, cx), 'blue')
    out += lines([[(cx - 6, base - 10), (cx - 14, base - 18)], [(cx - 6, base - 7), (cx - 12.5, base - 11)],
                  [(cx + 6, base - 10), (cx + 14, base - 18)], [(cx + 6, base - 7), (cx + 12.5, base - 11)]], 0.45)
    body = path_pts((cx - 10, base), ((cx - 11, base - 5), (cx - 7, base - 8), (cx - 3, base - 8)), (cx + 3, base - 8),
                    ((cx + 7, base - 8), (cx + 11, base - 5), (cx + 10, base)))
    out += shape(body, 'red')
    out += shade([(cx + 3, base - 7.5), (cx + 7, base - 7.5), (cx + 10, base - 4), (cx + 9.5, base - 0.5), (cx + 3, base - 0.5)], 70, gap=1.7)
    out += shape([(cx - 11, base - 2), (cx - 7, base - 2), (cx - 7, base), (cx - 11.5, base)], 'yellow', 0.6)
    out += shape([(cx + 7, base - 2), (cx + 11, base - 2), (cx + 11.5, base), (cx + 7, base)], 'yellow', 0.6)
    # the sword held up at its side
    out += shape([(cx + 8.3, base - 5), (cx + 9.5, base - 5), (cx + 12.5, base - 27), (cx + 12, base - 30), (cx + 11, base - 27)], 'white', INNER)
    out += shape([(cx + 5.5, base - 6.8), (cx + 12, base - 8), (cx + 12.2, base - 6.4), (cx + 5.8, base - 5.2)], 'yellow', 0.6)
    out += hand(cx + 8.8, base - 3.8, 1.6, width=0.5)
    face, _ = head(cx, base - 14, 10, look=-1, turned=0.1)
    out += face + hair_cap(cx, base - 14, 10, look=-1, depth=0.2)
    out += crown(cx, base - 17.6, 10, 5.5, points=4)
    return out


def wheel():
    b = ground(150, 150, 'green', tufts=[(8, 159), (82, 159)])
    cx, cy, r = 45, 93, 29
    # the frame: two legs from the axle to a plank on the ground
    b += shape([(41, 96), (44, 96), (35, 143), (30, 143)], 'yellow') + shape([(46, 96), (49, 96), (60, 143), (55, 143)], 'yellow')
    b += shade([(46.5, 97), (48.5, 97), (59.2, 142.5), (57, 142.5)], 70, gap=1.5, inset=0.2)
    b += shape(rect(20, 142, 50, 6), 'red') + shade(rect(20, 142, 50, 6), 80, gap=2.2)
    # the wheel: six red spokes, the yellow rim, the hub
    for k in range(6):
        a = math.radians(k * 60 + 15)
        spoke = [(cx, cy), (cx + (r - 3) * math.cos(a), cy + (r - 3) * math.sin(a))]
        b += line(spoke, 3.0) + line(spoke, 1.5, PALETTE['red'])
    b += ring(cx, cy, r, r - 5, 'yellow')
    b += shade(ellipse(cx, cy, r - 0.3, r - 0.3, 48)[3:22] + list(reversed(ellipse(cx, cy, r - 4.7, r - 4.7, 48)[3:22])), 45, gap=1.8)
    b += dots([(cx + (r - 2.5) * math.cos(math.radians(a)), cy + (r - 2.5) * math.sin(math.radians(a))) for a in range(195, 345, 30)], 0.6)
    # the crank handle on the right
    b += line([(cx, cy), (cx + r + 8, cy), (cx + r + 8, cy + 8)], 3.2) + line([(cx, cy), (cx + r + 8, cy), (cx + r + 8, cy + 8)], 1.6, PALETTE['white'])
    b += shape(rect(cx + r + 6.3, cy + 7, 3.4, 8), 'red', INNER)
    b += shape(ellipse(cx, cy, 4.2, 4.2, 16), 'blue', INNER) + dots([(cx, cy)], 0.8)
    # the platform on the top of the wheel and the sphinx on it
    b += shape(rect(cx - 13, cy - r - 4, 26, 4), 'yellow', INNER)
    b += placed(sphinx(cx, cy - r - 4), 1.25, cx, cy - r - 4)
    # the two creatures turning with the wheel: one going down on the left, one up on the right
    b += placed(creature_falling(12, 96), 1.3, 12, 96)
    b += placed(creature_rising(76, 72), 1.3, 76, 72)
    return b


def mane_curls(cx, cy, rx, ry, a0, a1, n, size=2.4):
    """The lion's mane: a row of round curls along an arc, each cut with a little hook."""
    out = ''
    for k in range(n):
        a = math.radians(a0 + (a1 - a0) * k / max(n - 1, 1))
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        out += shape(ellipse(x, y, size, size * 0.9, 12), 'yellow', INNER)
        out += line(arc(x, y, size * 0.5, size * 0.45, 200, 420, n=6), 0.45)
    return out


def lion():
    """The lion crouched at the woman's feet, its head thrown back, jaws wide open: mane, muzzle,
    teeth and tongue, body, forepaws and the tail curled up behind."""
    out = ''
    # tail and hind quarters going off to the left
    tail = curve((10, 118), ((4, 112), (3, 100), (8, 95)))
    out += line(tail, 2.4) + line(tail, 1.0, PALETTE['yellow'])
    out += shape(ellipse(8.5, 94, 2.2, 2.6, 12), 'yellow', INNER) + lines([[(7.5, 92.5), (8.5, 95.5)], [(9.3, 92.5), (9.6, 95.3)]], 0.4)
    body = path_pts((30, 108), ((22, 108), (12, 110), (7, 118)), ((2, 126), (3, 138), (6, 143)), (13, 143), ((14, 138), (15, 134), (18, 132)),
                    (30, 130))
    out += shape(body, 'yellow')
    out += shade([(8, 124), (14, 116), (22, 114), (18, 124), (15, 132), (12.5, 142.5), (7, 142.5), (4.5, 135)], 60, gap=1.8)
    out += folds([[(12, 128), (16, 124), (21, 123)]], FINE)
    # the hind paw and the two forepaws on the ground, with claws
    out += shape([(6, 140), (13.5, 140), (15, 146.5), (4.5, 146.5)], 'yellow', INNER) + lines([[(7.5, 146.3), (7.5, 144.6)], [(10, 146.3), (10, 144.6)], [(12.5, 146.3), (12.5, 144.6)]], 0.45)
    for x0, far in ((18, True), (28, False)):
        leg = path_pts((x0 - 1, 121), (x0 + 7.5, 121), ((x0 + 7, 128), (x0 + 6, 133), (x0 + 6, 139)), ((x0 + 6.5, 141.5), (x0 + 9.5, 142.5), (x0 + 9.5, 145.5)),
                       (x0 + 9, 147.5), (x0 - 0.5, 147.5), ((x0 - 0.8, 144), (x0 + 0.2, 141), (x0 + 0.3, 138)), ((x0 + 0.3, 132), (x0 - 0.5, 127), (x0 - 1, 121)))
        out += shape(leg, 'yellow')
        if far:
            out += shade([(x0 + 3.5, 123), (x0 + 7, 123), (x0 + 6, 133), (x0 + 5.8, 140), (x0 + 3.5, 140)], 80, gap=1.4, inset=0.2)
        out += lines([[(x0 + 2.6, 147.3), (x0 + 2.6, 145.2)], [(x0 + 5, 147.3), (x0 + 5, 145.2)], [(x0 + 7.3, 147.3), (x0 + 7.3, 145.4)]], 0.45)
        out += line([(x0 + 0.8, 131), (x0 + 2.5, 133.5)], 0.45)
    # the head: mane all round, the muzzle raised toward her with the jaws held apart
    hx, hy = 30, 103
    out += shape(ellipse(hx - 1, hy + 1, 11.5, 12, 32), 'yellow')
    out += shade(ellipse(hx - 2.5, hy + 2, 9.5, 10.5, 28), 120, gap=1.8)
    out += mane_curls(hx - 1, hy + 1, 11, 11.5, 70, 300, 12)
    out += shape(ellipse(hx + 1, hy, 7, 7.5, 24), 'yellow')
    out += shape(ellipse(hx - 2.5, hy - 7, 1.8, 2.2, 10), 'yellow', INNER)
    # upper jaw reaching up and out, lower jaw dropped: dark throat, red tongue, white teeth
    mouth = [(hx + 4, hy - 1), (hx + 13, hy - 6), (hx + 14, hy + 7), (hx + 4, hy + 3)]
    out += shape(mouth, 'black', INNER)
    out += shape([(hx + 5, hy + 2), (hx + 10, hy + 2.5), (hx + 13, hy + 5.5), (hx + 8, hy + 4.5)], 'red', 0.5)
    upper = path_pts((hx + 1, hy - 5), ((hx + 6, hy - 8.5), (hx + 11, hy - 10), (hx + 14.5, hy - 9)), (hx + 14.5, hy - 5.5), (hx + 4, hy - 0.5))
    out += shape(upper, 'yellow')
    out += shape([(hx + 13.3, hy - 9.8), (hx + 15.6, hy - 9.2), (hx + 15.5, hy - 7.3), (hx + 13.6, hy - 7.8)], 'black', 0.4)
    lower = path_pts((hx + 3, hy + 2.5), (hx + 14.5, hy + 6.5), ((hx + 15, hy + 9), (hx + 12, hy + 10), (hx + 9, hy + 9.5)), (hx + 2, hy + 6.5))
    out += shape(lower, 'yellow')
    teeth_up = [(hx + 5.5 + 2 * k, hy - 1.2 - 1.0 * k) for k in range(4)]
    out += ''.join(shape([(x - 0.8, y - 0.2), (x + 0.8, y - 0.6), (x + 0.3, y + 1.5)], 'white', 0.4) for x, y in teeth_up)
    teeth_lo = [(hx + 6 + 2 * k, hy + 3.3 + 0.75 * k) for k in range(4)]
    out += ''.join(shape([(x - 0.8, y + 0.4), (x + 0.8, y + 0.8), (x + 0.1, y - 1.4)], 'white', 0.4) for x, y in teeth_lo)
    # eye under a heavy brow, whiskers on the muzzle
    out += shape(ellipse(hx + 2.5, hy - 3.2, 1.5, 1.0, 10), 'white', 0.5) + dots([(hx + 2.9, hy - 3.2)], 0.5)
    out += line([(hx + 0.5, hy - 5), (hx + 3, hy - 5.6), (hx + 5, hy - 4.6)], 0.7)
    out += dots([(hx + 9, hy - 6.8), (hx + 10.5, hy - 7.2), (hx + 12, hy - 7.4)], 0.35)
    return out


def force():
    b = ground(149, 149, 'green', tufts=[(84, 158), (66, 160)])
    # her gown: the blue mantle behind, the red gown in front falling to her feet
    w = shape(path_pts((43, 52), ((55, 48), (62, 52), (64, 60)), ((68, 90), (74, 120), (80, 149)), (40, 149), ((40, 120), (41, 90), (43, 52))), 'blue')
    w += shade([(62, 58), (64.5, 62), (68, 90), (73.5, 120), (79, 148.5), (70, 148.5), (66, 120), (63, 90)], 65)
    w += folds([[(64, 100), (70, 148)], [(59, 110), (62, 148)]])
    w += shape(path_pts((45, 54), (56, 54), ((58, 80), (60, 110), (62, 149)), (42, 149), ((42, 110), (43, 80), (45, 54))), 'red')
    w += shade([(53, 90), (58.5, 90), (61.5, 148.5), (55, 148.5)], 75)
    w += folds([[(47, 90), (46, 148)], [(51, 90), (52, 148)], [(55.5, 95), (57.5, 148)]])
    w += shape(rect(44.3, 72, 13, 3), 'yellow', INNER)
    b += placed(w, dx=5)
    # the lion in front of her
    b += placed(lion(), 1.12, 0, 148)
    # her two arms reaching down to its jaws: one hand on the muzzle, one under the chin
    a = shape([(46, 56), (41, 64), (39, 76), (41.5, 86), (45, 85), (43, 76), (45, 68), (49, 60)], 'yellow')
    a += shade([(41.5, 66), (44, 62), (45, 68), (43, 76), (44.6, 84.5), (42, 85)], 60, gap=1.6)
    a += hand(43.8, 88, 2.4, fingers=40)
    a += shape([(56, 57), (59.5, 70), (55, 92), (47.5, 106.5), (43.5, 104.5), (50, 90), (54, 72), (53, 61)], 'yellow')
    a += shade([(57, 66), (59, 70), (55, 91), (48, 105.5), (46, 105), (53, 90)], 30, gap=1.6)
    a += hand(44.2, 107.5, 2.4, fingers=120)
    # hair, face and the broad hat
    a += hair_lock(path_pts((45.5, 35.5), ((42, 40), (41, 47), (43, 53)), ((45, 53.5), (47, 52), (47.5, 49)), ((47, 44), (47, 39.5), (48, 37))), strands=2)
    a += hair_lock(path_pts((54.5, 36), ((58, 40), (59, 47), (57, 53)), ((55, 53.5), (53, 52), (53, 49)), ((53.5, 44), (53, 39.5), (52, 37))), strands=2)
    a += shape([(47.5, 47), (52.5, 47), (52.8, 54.5), (47.2, 54.5)], 'flesh', INNER)
    face, _ = head(50, 42, 13, look=-1, turned=0.45)
    a += face + hair_cap(50, 42, 13, look=-1)
    a += shape(path_pts((43.5, 53), ((46, 56.5), (54, 56.5), (56.5, 53)), (57.5, 55), ((54, 59), (46, 59), (42.5, 55))), 'yellow', INNER)
    a += broad_hat(50, 36)
    b += placed(a, dx=4)
    return b
