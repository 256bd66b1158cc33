"""Faces XII to XVI: the Hanged Man, the nameless arcanum, Temperance, the Devil, the Tower."""
import math

from figures_12_22 import *  # noqa: F401,F403


# ---------- XII The Hanged Man ----------

def lopped_tree(x0, x1, top, bottom, stubs, seed_side):
    """A trunk with its branches cut back to red stubs, shaded on its right."""
    w = x1 - x0
    trunk = path_pts((x0 + 0.5, top), (x1 - 0.5, top), ((x1 + 0.6, top + 40), (x1 - 0.8, bottom - 50), (x1 + 0.4, bottom)),
                     (x0 - 0.4, bottom), ((x0 + 0.8, bottom - 50), (x0 - 0.6, top + 40), (x0 + 0.5, top)), n=8)
    out = ''
    for sy, side in stubs:
        bx = x0 if side < 0 else x1
        # a short thick stub angled upward, its cut end showing pale wood
        stub = [(bx - side, sy - 2.6), (bx + side * 3.2, sy - 5.6), (bx + side * 5.4, sy - 3.2), (bx - side, sy + 2.8)]
        out += shape(stub, 'red', INNER)
        out += line([(bx + side * 0.6, sy + 0.6), (bx + side * 3.6, sy - 2.2)], FINE)
        out += shape(ellipse(bx + side * 4.3, sy - 4.4, 1.2, 1.8, 10, rotate=side * 45), 'flesh', FINE)
    out += shape(trunk, 'yellow', OUTER)
    out += hatch_in(trunk, rect(x0 + w * 0.55, top, w, bottom - top), 80, gap=2.0)
    # bark: a few long cuts and knots
    out += lines([[(x0 + 2.5, top + 14 + seed_side * 6), (x0 + 2.2, top + 36 + seed_side * 6)],
                  [(x0 + 3.2, top + 62), (x0 + 3.6, top + 84)],
                  [(x0 + 2.4, top + 100 - seed_side * 5), (x0 + 2.8, top + 118 - seed_side * 5)]], FINE)
    for sy, side in stubs:
        bx = x0 if side < 0 else x1
        out += line(arc(bx - side * 1.2, sy, 1.4, 2.2, 90 - side * 90 - 70, 90 - side * 90 + 70, 6), FINE)
    return out


def face_12():
    b = ''
    # two mounds of ground, the head hanging over the dip between them
    earth = path_pts((-2, 157), ((6, 148), (20, 147), (29, 153)), ((35, 158), (40, 162), (45, 162)),
                     ((50, 162), (55, 158), (61, 153)), ((70, 147), (84, 148), (92, 157)), (92, 172), (-2, 172))
    b += ground(earth, -25, tufts=[(6, 152), (24, 152), (66, 152), (86, 153), (37, 160), (53, 160)])
    b += lopped_tree(4, 13, 20, 156, [(44, -1), (62, 1), (96, -1), (116, 1), (140, -1)], 0)
    b += lopped_tree(77, 86, 20, 156, [(36, 1), (74, -1), (90, 1), (128, -1), (142, 1)], 1)
    # the crossbar laid on the two trunks
    bar = path_pts((4, 18), ((30, 16.5), (60, 16.5), (86, 18)), (86, 25), ((60, 23.5), (30, 23.5), (4, 25)), n=8)
    b += shape(bar, 'green', OUTER)
    b += hatch_in(bar, rect(0, 21.5, 90, 5), 0, gap=1.7)
    b += shape(ellipse(4, 21.5, 1.6, 3.5, 12), 'yellow', INNER)
    b += shape(ellipse(86, 21.5, 1.6, 3.5, 12), 'yellow', INNER)
    b += lines([[(24, 19.5), (32, 19.2)], [(56, 19.2), (66, 19.6)]], FINE)

    # arms tied behind the back: only the red sleeves and elbows show either side of the body
    for s in (-1, 1):
        sleeve = [(45 + s * 11, 123), (45 + s * 21, 108), (45 + s * 18, 98.5), (45 + s * 10, 96), (45 + s * 9, 112)]
        b += shape(sleeve, 'red', OUTER)
        b += hatch(sleeve, 60 if s < 0 else 120, gap=1.9)
        b += line([(45 + s * 19.5, 103.5), (45 + s * 14.5, 102)], FINE)

    # the bent leg behind, making a figure four with the hanging one
    bent = path_pts((48, 86), (57.5, 60), ((59, 56), (63, 55.5), (64.5, 59)), ((65, 62), (64, 64), (63.5, 65)),
                    (56.5, 89), (48, 86), n=6)
    shin = path_pts((62, 57), ((52, 55.5), (38, 54.5), (30, 54.5)), (29.5, 62), ((38, 62.5), (52, 64), (63, 66)), n=6)
    b += shape(shin, 'red', OUTER)
    b += hatch(shin, 75, gap=1.8)
    b += shape(bent, 'red', OUTER)
    b += hatch(bent, 20, gap=1.8)
    b += shape(path_pts((31, 54.5), (31, 62), (28.5, 65.5), (23.5, 66), (23, 63.5), (26, 60), (26.5, 54.5)), 'blue', OUTER)

    # the hanging leg, tied by the ankle
    leg = path_pts((40.5, 40), (49.5, 40), ((50, 56), (52, 72), (51.5, 88)), (38.5, 88), ((38, 72), (40, 56), (40.5, 40)), n=6)
    b += shape(leg, 'red', OUTER)
    b += hatch_in(leg, rect(47, 40, 6, 48), 80, gap=1.9)
    b += line([(43.5, 64), (45.3, 66.5), (47, 64)], FINE)              # kneecap
    b += shape(path_pts((41, 41), (41, 33), (42.5, 30.5), (49, 30), (51.5, 32.5), (49.5, 35), (49.5, 41)), 'blue', OUTER)
    rope = path_pts((44, 24), (47, 24), (47, 30.5), (44, 30.5))
    b += shape(rope, 'white', INNER)
    b += lines([[(44.1, 25.5 + i * 2), (46.9, 27 + i * 2)] for i in range(2)], FINE)
    b += shape(rect(40, 35.5, 10.5, 3.2), 'white', INNER)            # the loop round the ankle
    b += lines([[(42, 35.6), (43.5, 38.6)], [(45, 35.6), (46.5, 38.6)], [(48, 35.6), (49.5, 38.6)]], FINE)

    # tunic: red skirt, yellow belt, blue body with its row of buttons
    skirt = [(38, 80), (52, 80), (60, 91), (30, 91)]
    b += shape(skirt, 'red', OUTER)
    b += lines([[(40.5, 82), (36, 90)], [(45, 81), (45, 90)], [(49.5, 82), (54, 90)]], FINE)
    body = path_pts((31, 93), (59, 93), ((59, 106), (58, 116), (57, 123)), (33, 123), ((32, 116), (31, 106), (31, 93)), n=6)
    b += shape(body, 'blue', OUTER)
    b += hatch_in(body, rect(51, 92, 10, 32), 70, gap=1.9)
    b += shape(rect(29, 89, 32, 4.5), 'yellow', OUTER)
    b += line([(45, 94), (45, 123)], INNER)
    b += dots([(43, 98), (43, 103), (43, 108), (43, 113), (43, 118)], 0.65)
    b += folds([curve((36, 95), ((37, 104), (36.5, 112), (37.5, 121))), curve((53, 96), ((52.5, 104), (53, 112), (52.5, 121)))], FINE)
    b += shape(path_pts((35, 122), (55, 122), (54, 126.5), (36, 126.5)), 'yellow', INNER)   # collar

    # the head, upside down, eyes open; the blue hair hangs toward the ground
    b += shape(rect(42, 125.5, 6, 4), 'flesh', INNER)
    hair = path_pts((35.5, 135), ((35, 145), (35, 151), (36.5, 156)), (39.5, 152), (42, 157.5), (45, 153), (48, 157.5),
                    (50.5, 152), (53.5, 156), ((55, 151), (55, 145), (54.5, 135)), n=6)
    b += shape(hair, 'blue', OUTER)
    b += strands([[(38.5, 144), (39, 153)], [(42, 147), (42.3, 155)], [(45, 147), (45, 152.5)],
                  [(48, 147), (47.7, 155)], [(51.5, 144), (51, 153)]])
    b += head(45, 137.5, 18, look=0, rot=180)
    return face_svg('XII', 'The Hanged Man', b,
                    'XII The Hanged Man: hung by one foot from a bar between two lopped trees, legs crossed, '
                    'hands tied behind')


# ---------- XIII ----------

def wheat_spine(pts, size=2.0):
    """The spine of the old cards, carved like an ear of wheat: grains alternating either side."""
    out = ''
    for i, ((x1, y1), (x2, y2)) in enumerate(zip(pts, pts[1:])):
        a = math.degrees(math.atan2(y2 - y1, x2 - x1))
        side = 1 if i % 2 else -1
        cx, cy = (x1 + x2) / 2, (y1 + y2) / 2
        out += shape(ellipse(cx + side * 0.6, cy, size, size * 0.62, 10, a + side * 35), 'flesh', 0.6)
    return out


def severed_hand(x, y, rot, s=1.0):
    """A hand rising from the earth, fingers spread."""
    palm = place([(-1.8, 0), (-2, -3), (-1.2, -4.5), (1.2, -4.5), (2, -3), (1.8, 0)], x, y, s, rot)
    out = shape(palm, 'flesh', 0.7)
    for fx, top in ((-1.3, -7.2), (-0.2, -8), (0.9, -7.6)):
        out += shape(place([(fx - 0.5, -4.3), (fx - 0.4, top), (fx + 0.5, top), (fx + 0.6, -4.3)], x, y, s, rot), 'flesh', 0.55)
    out += shape(place([(1.8, -1.5), (3.6, -4), (4.2, -3.3), (2, -0.2)], x, y, s, rot), 'flesh', 0.55)
    return out


def face_13():
    b = ''
    top, base = (76, 14), (60, 152)
    handle = [(top[0] - 1.7, top[1]), (top[0] + 1.7, top[1]), (base[0] + 1.8, base[1]), (base[0] - 1.8, base[1])]

    # the black earth with what the scythe has mown: heads, hands, a foot, new leaves
    earth = path_pts((-2, 151), ((14, 146), (30, 150), (45, 149)), ((60, 148), (76, 145), (92, 149)), (92, 182), (-2, 182))
    b += shape(earth, 'black', OUTER)
    for x, y, c, rot in ((3, 174, 'blue', -20), (26, 179, 'yellow', 10), (43, 161, 'blue', 30), (62, 178, 'blue', -15),
                         (88, 166, 'yellow', 20), (50, 179, 'yellow', -30), (24, 158, 'yellow', -35)):
        b += shape(place([(0, 0), (-2.2, -4), (0, -9), (2.2, -4)], x, y, 1, rot), c, 0.6)
        b += line(place([(0, -0.5), (0, -7)], x, y, 1, rot), 0.5)
    # a king's head with its crown, a woman's head with her yellow hair
    b += shape(path_pts((4, 162), (7.5, 151.5), (10, 156), (13, 150), (16, 156), (18.5, 151.5), (22, 162)), 'yellow', 0.8)
    b += dots([(7.5, 151.5), (13, 150), (18.5, 151.5)], 0.8)
    b += head(13, 167, 15, look=1, eyes='closed')
    b += shape(rect(4.5, 158.5, 17, 3.2), 'yellow', 0.7)
    b += dots([(9, 160.1), (13, 160.1), (17, 160.1)], 0.6)
    hair = path_pts((72, 160), ((75, 156.5), (82, 156), (85, 160)), ((87, 166), (87, 173), (86, 178)), (78, 178), (80, 170))
    b += shape(hair, 'yellow', 0.8)
    b += strands([[(82, 160), (84, 176)], [(79, 160.5), (81.5, 175)]])
    b += head(75, 167.5, 14, look=-1)
    b += severed_hand(34, 168, -12, 1.3)
    b += severed_hand(58, 172, 18, 1.3)
    b += foot(41, 177, 11, look=1, rot=-10)

    # the skeleton's far limbs, in shadow
    b += bone((33, 104), (21, 125), 5.4, shade=True)
    b += bone((21, 125), (9, 145), 4.6, shade=True)
    b += shape(path_pts((5, 144.5), (12, 144), (21, 148), (21.5, 151), (5, 151)), 'flesh', INNER)
    b += line([(13, 147), (19, 149.3)], FINE)
    b += bone((38, 57), (44, 82), 4.6, shade=True)
    b += bone((44, 82), (65, 88), 4.0, shade=True)

    # handle and blade
    b += shape(handle, 'yellow', OUTER)
    b += line([(top[0] + 0.6, top[1] + 2), (base[0] + 0.8, base[1] - 2)], FINE)
    blade = path_pts((57, 147), ((64, 134), (78, 127), (93, 127)), ((84, 131), (71, 137), (62.5, 153)))
    b += shape(blade, 'red', OUTER)
    b += hatch_in(blade, [(60, 150), (90, 131), (95, 134), (64, 156)], 25, gap=1.9)
    b += line(curve((59.5, 145.5), ((66, 134.5), (78, 129), (90, 128.2))), FINE)
    b += shape(rect(57.5, 145, 5.5, 4), 'yellow', INNER)          # the ferrule holding the blade

    # spine like an ear of wheat, ribs, pelvis
    spine = curve((35, 46), ((31, 62), (30, 82), (36, 100)), n=15)
    b += wheat_spine(spine, 2.6)
    cage = path_pts((34, 51), ((44, 50), (53, 55), (54.5, 65)), ((55, 74), (49, 82), (38, 84)), ((34, 74), (33, 62), (34, 51)))
    b += shape(cage, 'flesh', OUTER)
    b += lines([curve((35, y), ((41, y - 3), (48, y - 1.5), (53.5 - abs(y - 66) * 0.35, y + 3.5)), n=6)
                for y in (56, 62, 68, 74)], 1.0)
    b += line([(36, 79), (46, 79.5)], 0.8)
    pelvis = path_pts((27.5, 97), (47, 95), (49, 102), (43, 109), (33, 109), (27, 103))
    b += shape(pelvis, 'flesh', OUTER)
    b += shape(ellipse(33.5, 102, 2.4, 3, 10), 'black', 0)
    b += shape(ellipse(42, 101.5, 2.4, 3, 10), 'black', 0)

    # near leg and arm
    b += bone((42, 104), (53, 125), 6)
    b += bone((53, 125), (52, 145), 5)
    b += shape(path_pts((48.5, 144), (55, 143.5), (64, 147.5), (64.5, 151), (48, 151)), 'flesh', INNER)
    b += lines([[(55, 146), (62, 148.5)], [(52.5, 147.5), (58, 149.8)]], FINE)
    b += line([(34, 52), (48, 52.5)], 1.8)   # collarbone
    b += bone((48, 55), (58, 72), 4.8)
    b += bone((58, 72), (70, 58), 4.0)
    b += hand(71.5, 56.5, 2.8, rot=-40)
    b += hand(67.5, 88, 2.8, rot=-10)

    # the skull, turned toward where it walks
    skull = place(path_pts((29, 35), ((25, 24), (34, 17.5), (42, 19.5)), ((48, 21), (49.5, 28), (47.5, 33)), (49, 37),
                           (46.5, 39), (46, 43.5), (40, 45), ((35, 45), (31, 41), (29, 35))), -7.4, -6, 1.2)
    b += shape(skull, 'flesh', OUTER)
    b += hatch_in(skull, [(18, 12), (33, 12), (29, 50), (18, 50)], 60, gap=2.0)
    P = lambda pts: place(pts, -7.4, -6, 1.2)  # noqa: E731
    b += shape(P(ellipse(40.5, 30.5, 2.8, 2.5, 12)), 'black', 0)
    b += shape(P(ellipse(46.3, 30.5, 1.2, 2.2, 10)), 'black', 0)
    b += shape(P([(45.5, 34), (47.5, 37.5), (44.6, 37.2)]), 'black', 0)
    b += line(P([(38, 41.2), (46.3, 40.2)]), 0.8)
    b += lines([P([(x, 39.8), (x, 42.2)]) for x in (40, 42, 44)], 0.6)
    b += line(P(curve((31, 38), ((33, 41.5), (36, 41.5), (38, 41.2)))), 0.7)
    return face_svg('XIII', '', b,
                    'XIII: the skeleton mowing with its scythe over heads, hands and a foot in black earth '
                    'where new leaves grow', title_band=False)


# ---------- XIIII Temperance ----------

def temperance_wing(flip, fill):
    """A wing spread behind the shoulder: long feathers with scalloped ends, rows of coverts, and
    shading next to the body."""
    P = lambda pts: place(pts, 45, 0, 1, 0, flip)  # noqa: E731
    outline = (curve((-7, 50), ((-15, 38), (-28, 30), (-39, 33)), n=8) + scallops((-39, 33), (-42, 62), 3, -2.2)
               + scallops((-42, 62), (-31, 100), 4, -2.2) + [(-26, 92), (-22, 100)] + curve((-22, 100), ((-18, 86), (-12, 72), (-7, 60)), n=8))
    pts = P(outline)
    out = shape(pts, fill, OUTER)
    out += hatch_in(pts, P([(-19, 30), (-5, 30), (-5, 104), (-19, 104)]), 110 if not flip else 70, gap=2.1)
    rows = [scallops((-12, 44), (-36, 40), 3, 2), scallops((-13, 56), (-38, 56), 3, 2), scallops((-14, 70), (-35, 80), 3, 2)]
    out += lines([P(r) for r in rows], INNER)
    out += lines([P([(-22, 82), (-28, 96)]), P([(-27, 62), (-36, 80)]), P([(-30, 44), (-38, 52)])], FINE)
    return out


def face_14():
    b = ''
    earth = land(150, 146, 151)
    b += ground(earth, -20, tufts=[(8, 154), (30, 150), (60, 150), (84, 155)])
    b += plant(8, 150, 14, 'blue', 1)
    b += plant(83, 151, 13, 'red', -1)
    b += temperance_wing(False, 'sky')
    b += temperance_wing(True, 'red')

    # the long dress: blue on one side, a red mantle on the other, falling to the ground
    dress = path_pts((35, 56), (55, 56), ((58, 80), (62, 120), (68, 152)), ((50, 155), (38, 155), (22, 152)),
                     ((27, 120), (32, 80), (35, 56)))
    b += shape(dress, 'blue', OUTER)
    b += hatch_in(dress, rect(20, 96, 12, 60), 70)
    b += folds([curve((39, 80), ((37, 105), (34, 130), (31, 152))), curve((44, 96), ((43, 118), (42, 138), (41, 153)))])
    mantle = path_pts((46, 56), (55, 56), ((58, 80), (62, 120), (68, 152)), ((62, 154), (56, 154.5), (50, 154)),
                      ((50, 120), (48, 84), (46, 56)))
    b += shape(mantle, 'red', OUTER)
    b += hatch_in(mantle, rect(58, 56, 14, 100), 75, gap=1.9)
    b += folds([curve((52, 84), ((54, 110), (56, 132), (59, 153))), curve((49, 110), ((50, 126), (52, 142), (54, 154)))])
    bodice = path_pts((35.5, 54), (54.5, 54), (53, 74), (37, 74))
    b += shape(bodice, 'red', OUTER)
    b += hatch_in(bodice, rect(49, 54, 8, 22), 70, gap=1.9)
    b += shape(path_pts((37, 53), (53, 53), (49, 60), (45, 62), (41, 60)), 'yellow', INNER)
    b += shape(rect(36, 73, 18.5, 3.2), 'yellow', INNER)

    # the arms: one lifts the blue vase and pours, the other holds the red one low; the water runs between
    sleeve_l = path_pts((37.5, 57), (31, 66), (26, 74), (30, 77.5), (36, 70), (41, 62))
    b += shape(sleeve_l, 'blue', OUTER)
    sleeve_r = path_pts((52, 57), (57, 72), (58.5, 92), (54.5, 93), (53, 76), (49, 64))
    b += shape(sleeve_r, 'blue', OUTER)
    b += hatch(sleeve_r, 80, gap=2.0)
    b += vase(20, 72, 1.3, 112, 'red')
    b += hand(27.5, 76.5, 2.5, rot=20)
    b += vase(60, 103, 1.3, 0, 'blue')
    b += hand(56, 97, 2.5, rot=-20)
    mouth = place([(0, -7.4)], 20, 72, 1.3, 112)[0]
    stream = path_pts(mouth, ((40, 64), (55, 76), (58.4, 92.5)), (61.6, 92.5), ((58, 74), (42, 62), (mouth[0] + 0.3, mouth[1] + 2.8)))
    b += shape(stream, 'white', INNER)
    b += line(curve((mouth[0] + 0.6, mouth[1] + 1.3), ((41, 64.5), (56, 77), (60, 92.5))), 0.5, PALETTE['blue'])

    # her head turned toward the pouring, yellow hair, the red flower on her brow
    hair = path_pts((36, 30), ((38, 22), (50, 21), (53, 28)), ((56, 36), (55, 46), (57, 56)), (50, 54), (45, 42), (38, 42))
    b += shape(hair, 'yellow', OUTER)
    b += strands([curve((50, 26), ((53, 34), (52, 44), (55, 54))), curve((47, 30), ((49, 38), (49, 46), (51, 53)))])
    b += shape(rect(42.5, 44, 5, 7), 'flesh', INNER)
    b += head(43.5, 36.5, 17, look=-1, rot=-8)
    b += shape(path_pts((38, 28), ((40, 23), (48, 23), (51, 27)), (47, 27), (42, 29)), 'yellow', INNER)
    b += shape(star(43.5, 22, 3.6, 1.8, 5), 'red', 0.7)
    b += dots([(43.5, 22)], 0.9, PALETTE['yellow'])
    return face_svg('XIIII', 'Temperance', b,
                    'XIIII Temperance: the winged woman pouring water from one vase into the other, a flower on her brow')


# ---------- XV The Devil ----------

def imp(x, foot_y, look, cap, s=1.15):
    """One of the two little devils tied to the pedestal: horned cap, pointed ears, tail, hooves,
    hands tied behind the back."""
    P = lambda pts: place(pts, x, foot_y, s, 0, flip=look < 0)  # noqa: E731
    b = ''
    tail = P(curve((-4, -17), ((-11, -16), (-11, -27), (-13, -31))))
    b += line(tail, 1.5)
    b += line(tail, 0.6, PALETTE['flesh'])
    for sd in (-1, 1):   # elbows bent behind the back
        b += shape(P([(sd * 4, -30), (sd * 7.5, -25), (sd * 5.5, -20), (sd * 4, -23)]), 'flesh', INNER)
    body = path_pts((-4.5, -31), (4.5, -31), ((6.5, -26), (6.5, -20), (5, -15)), (4.2, -2), (1, -2), (0, -12), (-1, -2),
                    (-4.2, -2), (-5, -15), ((-6.5, -20), (-6.5, -26), (-4.5, -31)))
    b += shape(P(body), 'flesh', OUTER)
    b += hatch_in(P(body), P(rect(1.5, -32, 7, 32)), 75 if look > 0 else 105, gap=2.0)
    b += line(P(arc(0, -22, 3, 2, 20, 160, 6)), FINE)            # round belly
    b += shape(P(path_pts((-5.3, -17), (5.3, -17), (5.2, -13.5), (-5.2, -13.5))), cap, INNER)   # a belt of fur
    b += lines([P([(-3.6, -2), (-4, 0.5)]), P([(2.6, -2), (3, 0.5)])], 2.0)                      # hooves
    b += shape(P(rect(-2, -34, 4, 4)), 'flesh', INNER)
    for sd in (-1, 1):   # horns from the cap, ears below them
        b += shape(P([(sd * 4, -42), (sd * 8.5, -50), (sd * 6.5, -42.5), (sd * 5.5, -40)]), cap, 0.7)
        b += shape(P([(sd * 4.5, -38), (sd * 7.5, -40.5), (sd * 5, -35.5)]), 'flesh', 0.6)
    hx, hy = P([(0, -38.5)])[0]
    b += head(hx, hy, 11.5 * s, look=look)
    b += shape(P(path_pts((-4.8, -41), ((-3.5, -46.5), (3.5, -46.5), (4.8, -41)), (0, -42.5))), cap, 0.7)
    return b


def face_15():
    b = ''
    earth = land(149, 146, 149)
    b += shape(earth, 'black', OUTER)

    # bat wings, ribbed and dark
    lw = path_pts((36, 58), ((28, 44), (16, 36), (6, 40)), (10, 46), (4, 52), (11, 56), (5, 64), (13, 67), (9, 76),
                  ((20, 76), (30, 74), (37, 72)))
    b += shape(lw, 'blue', OUTER)
    b += hatch(lw, 30, gap=2.2)
    b += lines([[(35, 60), (7, 41)], [(35, 63), (5, 53)], [(36, 67), (6, 64)], [(36, 70), (10, 75)]], INNER)
    rw = mirror(lw, 45)
    b += shape(rw, 'blue', OUTER)
    b += hatch(rw, 150, gap=2.2)
    b += lines([mirror(p, 45) for p in ([(35, 60), (7, 41)], [(35, 63), (5, 53)], [(36, 67), (6, 64)], [(36, 70), (10, 75)])], INNER)

    # the pedestal with the ring that holds the cords
    ped = path_pts((31, 110), (59, 110), ((60, 124), (62, 138), (64, 149)), (26, 149), ((28, 138), (30, 124), (31, 110)))
    b += shape(ped, 'red', OUTER)
    b += hatch_in(ped, rect(52, 108, 14, 42), 80, gap=1.9)
    b += shape(ellipse(45, 110, 14, 3.2, 24), 'red', OUTER)
    b += shape(ellipse(45, 127, 3.6, 3.6, 14), 'yellow', OUTER)
    b += shape(ellipse(45, 127, 1.6, 1.6, 10), 'red', INNER)

    # the two imps and their cords
    b += imp(15, 149, 1, 'red')
    b += imp(75, 149, -1, 'yellow')
    for cord in (curve((41.5, 127), ((32, 127), (24, 114), (17.5, 111.5))), curve((48.5, 127), ((58, 127), (66, 114), (72.5, 111.5)))):
        b += line(cord, 1.5)
        b += line(cord, 0.7, PALETTE['white'])

    # the Devil: clawed blue legs on the pedestal, a face on his belly, breasts, antlers, torch
    for s in (-1, 1):
        leg = path_pts((45 + s * 1, 88), (45 + s * 9, 88), ((45 + s * 10, 96), (45 + s * 8, 104), (45 + s * 8.5, 109)),
                       (45 + s * 2, 109), ((45 + s * 2.5, 100), (45 + s * 1, 94), (45 + s * 1, 88)))
        b += shape(leg, 'blue', OUTER)
        b += lines([[(45 + s * 3, 94 + i * 4), (45 + s * 5, 95.5 + i * 4), (45 + s * 7.5, 94 + i * 4)] for i in range(3)], FINE)
        b += lines([[(45 + s * (2 + i * 2.5), 108.5), (45 + s * (1.3 + i * 2.8), 111.5)] for i in range(3)], 0.9)
    torso = path_pts((36, 50), (54, 50), ((56, 62), (56, 74), (55, 88)), (35, 88), ((34, 74), (34, 62), (36, 50)))
    b += shape(torso, 'flesh', OUTER)
    b += hatch_in(torso, rect(50, 50, 8, 40), 80, gap=2.0)
    b += lines([arc(40.5, 61, 3.5, 3, 20, 160, 6), arc(49.5, 61, 3.5, 3, 20, 160, 6)], INNER)
    b += dots([(40.5, 62.5), (49.5, 62.5)], 0.6)
    # the face on the belly
    b += lines([arc(41.5, 73, 1.8, 0.9, 200, 340, 4), arc(48.5, 73, 1.8, 0.9, 200, 340, 4)], 0.75)
    b += dots([(41.5, 74.6), (48.5, 74.6)], 0.8)
    b += line([(42.5, 80), (45, 81.8), (47.5, 80)], 0.75)
    b += shape(path_pts((34.5, 83), (55.5, 83), (55, 89), (35, 89)), 'red', OUTER)   # a red belt
    b += line([(35, 86), (55, 86)], FINE)

    # arms: one raised with the palm open, the other holding the torch low
    b += shape(path_pts((37, 52), (30, 44), (26, 32), (30, 30.5), (34, 41), (40, 48)), 'flesh', OUTER)
    palm = path_pts((25.5, 32), (25, 26.5), (26, 22.5), (27.3, 26), (27.8, 21.5), (29, 25.8), (30, 22), (30.8, 26.2),
                    (32, 23.5), (32.2, 28), (31.5, 32))
    b += shape(palm, 'flesh', INNER)
    b += shape(path_pts((53, 52), (59, 62), (62, 78), (58, 79), (55, 66), (50, 57)), 'flesh', OUTER)
    b += hatch(path_pts((53, 52), (59, 62), (62, 78), (58, 79), (55, 66), (50, 57)), 80, gap=2.0)
    b += shape([(59.5, 79), (62.5, 78), (67.5, 93), (64.5, 94.5)], 'yellow', INNER)
    flame = shift(path_pts((67.5, 98.5), (63.5, 104), (66, 103.5), (66, 110), (68.5, 105), (71, 111), (71.5, 104.5), (74, 106),
                           (71, 97.5)), -3.5, -5)
    b += shape(flame, 'red', INNER)
    b += shape(shift([(68, 101), (67.5, 105), (69.5, 103.5), (70.5, 106.5), (70.5, 100.5)], -3.5, -5), 'yellow', 0)
    b += hand(60.5, 80, 2.8, rot=70)

    # head with antlers, the grin of the old cards
    for s in (-1, 1):
        antler = [(45 + s * 4, 28), (45 + s * 10, 18), (45 + s * 9, 13), (45 + s * 11.5, 17), (45 + s * 15, 12),
                  (45 + s * 14.5, 19), (45 + s * 19, 17), (45 + s * 13, 24), (45 + s * 6, 31)]
        b += shape(antler, 'yellow', OUTER)
        b += line([(45 + s * 6, 28), (45 + s * 11.5, 19)], FINE)
    b += shape(path_pts((36.5, 36), (40, 28), (50, 28), (53.5, 36)), 'yellow', OUTER)   # helmet
    b += shape(rect(42.5, 44, 5, 7), 'flesh', INNER)
    b += head(45, 38, 17, look=0, mouth='tongue')
    b += hatch_in(head_outline(45, 38, 17, 0), rect(49, 28, 8, 20), 80, gap=2.0)
    b += shape(path_pts((36, 33), ((40, 29.5), (50, 29.5), (54, 33)), (51, 34), (45, 33), (39, 34)), 'yellow', INNER)
    return face_svg('XV', 'The Devil', b,
                    'XV The Devil: horned and bat-winged on his pedestal, two small devils tied to it by cords')


# ---------- XVI Tower of Destruction ----------

def falling_man(x, y, rot, coat, hose, s=1.0):
    """A man thrown head first from the tower: drawn standing, then turned about his middle."""
    P = lambda pts: place(pts, x, y, s, rot)  # noqa: E731
    b = ''
    legs = [(-3.5, 8), (-4.5, 24), (-1, 24), (0, 12), (1, 24), (4.5, 24), (3.5, 8)]
    b += shape(P(legs), hose, OUTER)
    b += line(P([(0, 12), (0, 9)]), FINE)
    b += shape(P([(-5.5, 22.5), (-0.5, 22.5), (-0.5, 26), (-6, 26)]), 'black', 0.6)
    b += shape(P([(0.5, 22.5), (5.5, 22.5), (6, 26), (0.5, 26)]), 'black', 0.6)
    body = [(-5, -8), (5, -8), (6.5, 10), (-6.5, 10)]
    b += shape(P(body), coat, OUTER)
    b += hatch(P([(1, -8), (5, -8), (6.5, 10), (1, 10)]), rot + 80, gap=1.9)
    b += shape(P([(-6.5, 6), (6.5, 6), (6.8, 9), (-6.8, 9)]), 'yellow', INNER)
    for sd in (-1, 1):   # arms flung out toward the ground
        b += shape(P([(sd * 4, -7.5), (sd * 11, -16.5), (sd * 13, -14), (sd * 6.5, -3)]), hose, OUTER)
        b += hand(*P([(sd * 12.5, -17)])[0], 2.2, rot + sd * -60)
    b += shape(P([(-1.8, -11), (1.8, -11), (1.8, -7), (-1.8, -7)]), 'flesh', INNER)
    hx, hy = P([(0, -16)])[0]
    b += head(hx, hy, 12 * s, look=0, rot=rot)
    return b


def face_16():
    b = ''
    earth = land(151, 146.5, 150)
    b += ground(earth, -20, tufts=[(10, 156), (58, 158), (86, 155)])
    b += plant(54, 150, 12, 'yellow', 1)

    # the flame of heaven: a plume of tongues out of the corner, striking the crown
    for ang, length, w, c in ((130, 46, 6, 'red'), (146, 58, 7.5, 'red'), (160, 50, 6, 'yellow'), (138, 54, 6, 'yellow'),
                              (153, 54, 4.5, 'red')):
        P = lambda pts: place(pts, 95, 8, 1, ang)  # noqa: E731
        edge = [(t, 1.4 * math.sin(t / 4)) for t in range(4, int(length) - 2, 2)]
        tongue = ([(0, -w)] + [(t, -w * (1 - t / length) ** 0.8 + dy) for t, dy in edge] + [(length, 0)] +
                  [(t, w * (1 - t / length) ** 0.8 + dy) for t, dy in reversed(edge)] + [(0, w)])
        b += shape(P(tongue), c, INNER)
        b += line(P(edge[:-4]), FINE)
    # the balls of fire falling everywhere
    for (bx, by), c in zip([(8, 24), (20, 38), (9, 58), (24, 80), (70, 60), (82, 44), (78, 84), (68, 104), (16, 106),
                            (84, 110), (27, 20), (42, 22)],
                           ['red', 'blue', 'yellow', 'white', 'red', 'blue', 'yellow', 'red', 'blue', 'white', 'yellow', 'blue']):
        b += shape(ellipse(bx, by, 1.9, 1.9, 10), c, 0.7)

    # the tower of rose stone, its courses cut in the block
    tower = path_pts((30, 50), (60, 50), (61.5, 150), (28.5, 150))
    b += shape(tower, 'flesh', OUTER)
    courses = []
    for i, yy in enumerate(range(57, 151, 7)):
        x0, x1 = 29.5 - (yy - 50) * 0.015, 60.5 + (yy - 50) * 0.015
        courses.append([(x0, yy), (x1, yy)])
        off = 0 if i % 2 else 5
        courses += [[(xx, yy - 7), (xx, yy)] for xx in range(int(34 + off), int(x1), 10)]
    b += lines(courses, 0.55)
    b += hatch_in(tower, rect(53, 50, 10, 100), 75, gap=2.0)
    for wx, wy in ((37, 66), (49, 66), (43, 90)):
        win = path_pts((wx - 2.5, wy + 6), (wx - 2.5, wy), ((wx - 2.5, wy - 3), (wx + 2.5, wy - 3), (wx + 2.5, wy)), (wx + 2.5, wy + 6))
        b += shape(win, 'blue', INNER)
    door = path_pts((39, 150), (39, 133), ((39, 126), (51, 126), (51, 133)), (51, 150))
    b += shape(door, 'blue', OUTER)
    b += hatch(door, 90, gap=2.0)
    # the crown, knocked off and tilted
    crown = place([(-17, 8), (-17, -2), (-13, -2), (-13, -6), (-8.5, -6), (-8.5, -2), (-2.5, -2), (-2.5, -6), (2.5, -6),
                   (2.5, -2), (8.5, -2), (8.5, -6), (13, -6), (13, -2), (17, -2), (17, 8)], 46, 42, 1, -14)
    b += shape(crown, 'yellow', OUTER)
    b += hatch_in(crown, place(rect(5, -8, 14, 18), 46, 42, 1, -14), 100, gap=1.9)
    b += line(place([(-17, 3), (17, 3)], 46, 42, 1, -14), INNER)

    # the two builders falling head first
    b += falling_man(15, 124, 198, 'red', 'blue', 1.15)
    b += falling_man(76, 126, 164, 'blue', 'red', 1.15)
    return face_svg('XVI', 'Tower of Destruction', b,
                    'XVI Tower of Destruction: the flame of heaven knocks the crown off the tower; two men fall head first '
                    'among balls of fire')


FACES = {12: face_12, 13: face_13, 14: face_14, 15: face_15, 16: face_16}
