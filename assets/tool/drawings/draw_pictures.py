"""Writes the SVG drawings of assets/pictures and assets/icons (not the card faces): the card
back, the three spread pictures and the start-up logo here, the house symbols from
house_symbols.py, the theme icons, the spiral and the button icons from small_pictures.py.

All of them are cut in the woodcut manner of the faces (woodcut.py): flat stencilled colours,
black carved outlines, black hatching. Change a drawing here and run
`python3 assets/tool/drawings/draw_pictures.py`: the SVG files it writes are kept in the tree,
so the build itself needs no Python. Seeds are fixed: the output only changes when the drawing
does.
"""
import math
import os
import random

from woodcut import ellipse, line, lines, hatch, dots, rect, shape, svg
from prints import Weights, colour, ground, stretched_svg, circle, flat, outlined, offset, crescent, letter_m
import house_symbols
import small_pictures

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..') + os.sep
WT = Weights(1.0, gap=2.0)    # pictures seen at their own size, at the scale of the faces


def write(path, text):
    with open(OUT + path + '.svg', 'w') as f:
        f.write(text)


def carved_letter(m, band, edge):
    """A letter in yellow outlined in red, as the card back and the logo show it: a red band
    round the yellow, and the carved black line on each side of the band."""
    return (shape(m, 'none', band + 2 * edge) +
            shape(m, 'none', band, stroke=colour('red')) +
            flat(m, 'yellow') +
            shape(m, 'none', edge * 0.7))


# ---------- card back ----------

def card_back():
    rnd = random.Random(1)
    b = ground(90, 180, '#6D9BF7')    # the medium blue the layout fixes: (109, 155, 247)
    b += outlined(rect(3.5, 3.5, 83, 173), 'none', 0.9)
    b += outlined(rect(5.5, 5.5, 79, 169), 'none', 0.5)
    # a small four-petalled flower in each corner, between the frame and the oval
    for fx, fy in ((12, 12), (78, 12), (12, 168), (78, 168)):
        for a in range(0, 360, 90):
            petal = ellipse(fx + 2.6*math.cos(math.radians(a)), fy + 2.6*math.sin(math.radians(a)), 2.4, 1.3, 12, a)
            b += outlined(petal, 'sky', 0.6)
        b += outlined(circle(fx, fy, 1.2, 10), 'yellow', 0.5)
    oval = ellipse(45, 90, 38, 80, 96)
    b += outlined(oval, '#A9C6FB', WT.outer * 1.2)
    # the texture: a lattice of fine cuts with a dot in every other mesh
    inner = ellipse(45, 90, 35.5, 77.5, 96)
    # (printed from a block inked in blue, as the backs of the old decks were)
    b += hatch(inner, 60, 5.2, 0.5, inset=0.3, colour=colour('blue'))
    b += hatch(inner, 120, 5.2, 0.5, inset=0.3, colour=colour('blue'))
    meshes = [(45 + 2.6*i, 90 + 4.5*j) for i in range(-14, 15) for j in range(-18, 19) if (i + j) % 2 == 0]
    b += dots([(x, y) for x, y in meshes if ((x - 45) / 33)**2 + ((y - 90) / 75)**2 < 1 and
               not (12 <= x <= 78 and 58 <= y <= 122)], 0.55, '#D9E6FF')
    b += line(ellipse(45, 90, 35.5, 77.5, 96) + [ellipse(45, 90, 35.5, 77.5, 96)[0]], 0.5)
    b += carved_letter(letter_m(13, 62, 64, 56), 2.6, 1.0)
    return 'pictures/card-back', svg(90, 180, b, 'Card back: the initial M in yellow outlined in red on a textured light-blue oval')


# ---------- spread pictures ----------

def squares_cross():
    return [(80, 5), (114, 5), (114, 38), (147, 38), (147, 71), (114, 71), (114, 104), (80, 104), (80, 71),
            (47, 71), (47, 38), (80, 38)]


def inset_cross(d):
    (l, t), r, bm, ml, mr, mt, mb = (80 + d, 5 + d), 114 - d, 104 - d, 47 + d, 147 - d, 38 + d, 71 - d
    return [(l, t), (r, t), (r, mt), (mr, mt), (mr, mb), (r, mb), (r, bm), (l, bm), (l, mb), (ml, mb), (ml, mt), (l, mt)]


def spread_cross():
    b = ground(194, 108, '#F8E08A')
    cross = squares_cross()
    b += hatch(offset(cross, 4, 3), 45, WT.gap * 1.1, WT.hatch * 1.2)
    b += outlined(cross, 'white', 0)
    b += outlined(cross, 'none', 4.4)
    b += shape(cross, 'none', 2.6, stroke=colour('blue'))
    b += outlined(inset_cross(1.6), 'none', 0.7)
    squares = [((97, 21.5), 'blue'), ((63.5, 54.5), 'blue'), ((97, 54.5), 'red'), ((130.5, 54.5), 'yellow'),
               ((97, 87.5), 'yellow')]
    for (cx, cy), fill in squares:
        sq = rect(cx - 11, cy - 11, 22, 22)
        b += outlined(sq, fill, WT.outer)
        b += hatch([(cx + 11, cy - 11), (cx + 11, cy + 11), (cx - 11, cy + 11), (cx + 5, cy + 5), (cx + 5, cy - 5)],
                   45, WT.gap, WT.hatch * 1.2)
    return 'pictures/spread-cross', svg(194, 108, b, 'Cross spread: a white cross outlined in blue with five coloured squares, on yellow')


def house_outline(x, y, s):
    """A little house `s` wide standing at (x, y + s): wall and roof."""
    wall = [(x + 0.12*s, y + 0.45*s), (x + 0.88*s, y + 0.45*s), (x + 0.88*s, y + s), (x + 0.12*s, y + s)]
    roof = [(x - 0.02*s, y + 0.47*s), (x + 0.5*s, y), (x + 1.02*s, y + 0.47*s)]
    return wall, roof


def spread_houses():
    rnd = random.Random(3)
    b = ground(194, 108, '#F8E08A')
    spots = [(8, 8, 24), (44, 14, 22), (82, 6, 25), (120, 12, 22), (158, 6, 26),
             (12, 60, 26), (50, 66, 22), (86, 56, 26), (126, 64, 24), (162, 58, 22)]
    for x, y, s in spots:
        x += rnd.uniform(-2, 2)
        y += rnd.uniform(-2, 2)
        wall, roof = house_outline(x, y, s)
        b += hatch([(x + 0.05*s, y + s), (x + 1.05*s, y + s), (x + 1.15*s, y + 1.12*s), (x + 0.1*s, y + 1.12*s)], 0,
                   1.8, WT.hatch * 1.1)
        b += outlined(wall, 'red', WT.outer)
        b += hatch([(x + 0.6*s, y + 0.47*s), (x + 0.86*s, y + 0.47*s), (x + 0.86*s, y + 0.98*s), (x + 0.6*s, y + 0.98*s)],
                   70, WT.gap, WT.hatch * 1.1)
        b += outlined(roof, 'red', WT.outer)
        b += hatch(roof, 90 + rnd.uniform(-8, 8), 1.9, WT.hatch * 1.1, inset=1.0)
        b += outlined(rect(x + 0.4*s, y + 0.68*s, 0.18*s, 0.32*s), 'black', 0)
        b += outlined(rect(x + 0.2*s, y + 0.58*s, 0.13*s, 0.13*s), 'yellow', 0.6)
    return 'pictures/spread-houses', svg(194, 108, b, 'Ten-houses spread: ten red houses scattered on yellow')


def spread_bohemian():
    b = ground(191, 108, 'pink ground')
    # the ground the caravan stands on
    b += hatch([(3, 96), (188, 96), (188, 105), (3, 105)], 0, 2.2, WT.hatch * 1.2)
    b += line([(3, 96), (188, 96)], WT.inner)
    # the shaft
    b += line([(40, 74), (8, 86)], 2.6)
    b += line([(40, 74), (8, 86)], 1.2, colour('yellow'))
    # body under an arched roof
    body = ([(38, 80), (38, 40)] + [(95 + 57*math.cos(math.radians(a)), 40 - 24*math.sin(math.radians(a)))
                                    for a in range(180, -1, -6)] + [(152, 40), (152, 80)])
    b += outlined(body, 'yellow', WT.outer * 1.2)
    roof = [(38, 40)] + [(95 + 57*math.cos(math.radians(a)), 40 - 24*math.sin(math.radians(a)))
                         for a in range(180, -1, -6)] + [(152, 40)]
    b += hatch(roof, 100, WT.gap * 1.1, WT.hatch * 1.2, inset=1.2)
    b += hatch([(38.8, 70), (151.2, 70), (151.2, 79.2), (38.8, 79.2)], 0, 2.0, WT.hatch)
    # the chimney pipe
    b += outlined(rect(124, 10, 6, 12), 'black', 0)
    # the red trim under the roof, the windows and the door at the back
    b += outlined(rect(37, 38.5, 116, 4), 'red', WT.inner)
    for wx in (50, 78):
        b += outlined(rect(wx, 48, 18, 14), 'sky', WT.outer)
        b += lines([[(wx + 9, 48), (wx + 9, 62)], [(wx, 55), (wx + 18, 55)]], WT.inner)
        b += flat(rect(wx - 1.5, 62, 21, 2.6), 'red')
        b += outlined(rect(wx - 1.5, 62, 21, 2.6), 'none', 0.5)
    door = rect(118, 46, 20, 34)
    b += outlined(door, 'blue', WT.outer)
    b += hatch(rect(129, 46, 9, 34), 80, WT.gap, WT.hatch * 1.2)
    b += dots([(122, 63)], 0.9, colour('yellow'))
    # red steps under the door
    for i, sy in enumerate((81, 86.5, 92)):
        b += outlined(rect(119 + i*2, sy, 18 + i*4, 4.5), 'red', WT.inner)
    # red wheels with spokes
    for wx in (62, 104):
        spokes = [[(wx + 10*math.cos(math.radians(a)), 84 + 10*math.sin(math.radians(a))),
                   (wx - 10*math.cos(math.radians(a)), 84 - 10*math.sin(math.radians(a)))] for a in (0, 45, 90, 135)]
        b += lines(spokes, 2.8)
        b += lines(spokes, 1.3, colour('red'))
        ring = circle(wx, 84, 11.5, 48)
        b += line(ring + [ring[0]], 5.4)
        b += line(ring + [ring[0]], 3.2, colour('red'))
        b += outlined(circle(wx, 84, 3, 16), 'red', WT.inner)
    return 'pictures/spread-bohemian', svg(191, 108, b, 'Bohemian spread: a yellow caravan with red wheels and steps on pink')


# ---------- start-up logo ----------

LOGO_SHOWN = (117, 112)   # the start-up window's logo box, which stretches the logo to its size


def logo():
    w, h = LOGO_SHOWN
    wt = Weights(1.3, gap=2.6)
    b = ground(w, h, 'off-white')
    cx, cy, r = w / 2, h / 2, 52
    b += hatch(offset(circle(cx, cy, r, 96), 2.5, 2.5), 45, wt.gap, wt.hatch)
    b += outlined(circle(cx, cy, r, 96), '#6D9BF7', wt.outer * 1.2)    # the blue of the card back
    b += line(circle(cx, cy, r - 3.2, 96) + [circle(cx, cy, r - 3.2, 96)[0]], wt.inner)
    b += hatch(crescent(cx, cy, r - 3.2, -20, 110, 9), 45, wt.gap, wt.hatch)
    b += carved_letter(letter_m(cx - 30, cy - 25, 60, 50), 3.6, 1.3)
    return 'pictures/logo', stretched_svg(178, 159, w, h, b,
                                          'Start-up logo: the initial M in yellow outlined in red on a blue roundel, off-white ground')


def main():
    for draw in [card_back, spread_cross, spread_houses, spread_bohemian, logo] + small_pictures.SMALL_PICTURES:
        write(*draw())
    for draw in house_symbols.HOUSES:
        name, text = draw()
        write('pictures/' + name, text)


if __name__ == '__main__':
    main()
