"""Writes the SVG drawings of assets/pictures and assets/icons (not the card faces).

The crayon pictures are thousands of jittered strokes, which nobody would edit by hand: change
a drawing here and run `python3 assets/tool/drawings/draw_pictures.py`. The SVG files it writes
are kept in the tree, so the build itself needs no Python. Seeds are fixed: the output only
changes when the drawing does.
"""
import math, os, random
from crayon import *

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..') + os.sep
def write(path, text):
    open(OUT + path, 'w').write(text)

def shift(pts, dx, dy): return [(x+dx, y+dy) for x, y in pts]
def rect(x, y, w, h): return [(x, y), (x+w, y), (x+w, y+h), (x, y+h)]

# ---------- card back ----------
def card_back():
    rnd = random.Random(1)
    b = '  <rect x="0" y="0" width="90" height="180" fill="#6D9BF7"/>\n'
    oval = ellipse_pts(45, 90, 38, 80, 64)
    b += flat(oval, '#A9C6FB')
    # texture: a fine lattice of slightly darker and lighter strokes inside the oval
    b += hatch(ellipse_pts(45, 90, 37, 79, 64), '#93B7F8', rnd, 45, 4.0, 0.9, 1.0, cross=True)
    dots = " ".join(f"M{fmt(x)} {fmt(y)} h0.01" for x, y in
                    [(rnd.uniform(12, 78), rnd.uniform(14, 166)) for _ in range(160)]
                    if ((x-45)/36)**2 + ((y-90)/78)**2 < 1)
    b += f'  <path fill="none" stroke="#D6E5FF" stroke-width="1.6" stroke-linecap="round" d="{dots}"/>\n'
    b += f'  <path fill="none" stroke="#4A78D8" stroke-width="2" d="{poly_d(oval)}"/>\n'
    m = letter_m(14, 62, 62, 56)
    b += f'  <path fill="#FFE21C" stroke="#D41818" stroke-width="2.6" stroke-linejoin="round" d="{poly_d(m)}"/>\n'
    write('pictures/card-back.svg', svg(90, 180, b, 'Card back: the initial M in yellow outlined in red on a textured light-blue oval'))

# ---------- spreads ----------
def spread_cross():
    rnd = random.Random(2)
    b = paper(194, 108, '#FFF59A', '#FFE640', rnd, 25, 3.2, 1.6)
    cross = [(80, 4), (114, 4), (114, 37), (147, 37), (147, 71), (114, 71), (114, 104), (80, 104), (80, 71),
             (47, 71), (47, 37), (80, 37)]
    b += flat(cross, '#FFFFFF')
    b += hatch(cross, '#F2F4FF', rnd, -40, 3.0, 1.0, 0.7)
    b += outline(cross, '#1F4FD0', rnd, 2.0)
    squares = [((97, 21), '#2A5BE0', '#123A9A'), ((64, 54), '#2A5BE0', '#123A9A'), ((97, 54), '#E02020', '#8A1010'),
               ((130, 54), '#FFD000', '#C08000'), ((97, 87), '#FFD000', '#C08000')]
    for (cx, cy), fill, edge in squares:
        sq = rect(cx - 12, cy - 12, 24, 24)
        b += flat(rect(cx - 11, cy - 11, 22, 22), fill + '')
        b += hatch(sq, fill, rnd, rnd.choice([30, 45, 60]), 1.9, 1.5, 0.95)
        b += outline(sq, edge, rnd, 1.5)
    write('pictures/spread-cross.svg', svg(194, 108, b, 'Cross spread: crayon on yellow, a white cross outlined in blue with five coloured squares'))

def house_shape(x, y, s):
    return [(x, y + 0.45*s), (x + 0.5*s, y), (x + s, y + 0.45*s), (x + 0.88*s, y + 0.45*s), (x + 0.88*s, y + s),
            (x + 0.12*s, y + s), (x + 0.12*s, y + 0.45*s)]

def spread_houses():
    rnd = random.Random(3)
    b = paper(194, 108, '#FFF59A', '#FFE640', rnd, -25, 3.2, 1.6)
    spots = [(8, 8, 24), (44, 14, 22), (82, 6, 24), (120, 12, 22), (158, 6, 26),
             (12, 60, 26), (50, 66, 22), (86, 56, 26), (126, 64, 24), (162, 58, 22)]
    for x, y, s in spots:
        x += rnd.uniform(-2, 2); y += rnd.uniform(-2, 2)
        h = house_shape(x, y, s)
        b += flat(h, '#F26060')
        b += hatch(h, '#E01818', rnd, rnd.choice([20, 40, 70, 110]), 1.8, 1.4, 0.95)
        b += outline(h, '#7A0A0A', rnd, 1.3)
        door = rect(x + 0.42*s, y + 0.68*s, 0.16*s, 0.32*s)
        b += flat(door, '#7A0A0A')
    write('pictures/spread-houses.svg', svg(194, 108, b, 'Ten-houses spread: ten red houses scattered on yellow, in crayon'))

def spread_bohemian():
    rnd = random.Random(4)
    b = paper(191, 108, '#FFD2E2', '#FFAFCB', rnd, 30, 3.2, 1.6)
    # ground line
    b += outline([(4, 96), (187, 96)], '#D77A9A', rnd, 1.6, 2, 0.8, close=False)
    # drawbar
    b += outline([(40, 70), (10, 82)], '#8A5A10', rnd, 2.2, 2, 0.4, close=False)
    # body with an arched roof
    body = [(38, 78), (38, 40)] + [(95 + 57*math.cos(math.radians(a)), 40 - 24*math.sin(math.radians(a)))
                                   for a in range(180, -1, -10)] + [(152, 40), (152, 78)]
    b += flat(body, '#FFE45A')
    b += hatch(body, '#F5CC00', rnd, 60, 2.0, 1.5, 0.95)
    b += outline(body, '#A06A00', rnd, 1.6)
    # roof trim, windows and the door at the back
    b += outline([(38, 40), (152, 40)], '#E02020', rnd, 2.0, 2, 0.4, close=False)
    for wx in (50, 78):
        win = rect(wx, 48, 18, 14)
        b += flat(win, '#9FD4FF')
        b += outline(win, '#A06A00', rnd, 1.2)
    door = rect(118, 46, 20, 32)
    b += flat(door, '#F09A20')
    b += hatch(door, '#E07A10', rnd, 80, 2.2, 1.3)
    b += outline(door, '#A06A00', rnd, 1.3)
    # red steps under the door
    for i, sy in enumerate((80, 86, 92)):
        st = rect(120 + i*2, sy, 18 + i*4, 4)
        b += flat(st, '#E02020')
        b += outline(st, '#8A1010', rnd, 1.0, 1)
    # red wheels with spokes
    for wx in (62, 104):
        wheel = ellipse_pts(wx, 84, 12, 12, 28)
        b += outline(wheel, '#E02020', rnd, 3.0, 2, 0.5)
        spokes = " ".join(poly_d([(wx + 11*math.cos(math.radians(a)), 84 + 11*math.sin(math.radians(a))),
                                  (wx - 11*math.cos(math.radians(a)), 84 - 11*math.sin(math.radians(a)))], close=False)
                          for a in (0, 45, 90, 135))
        b += f'  <path fill="none" stroke="#E02020" stroke-width="1.6" stroke-opacity="0.9" d="{spokes}"/>\n'
        b += flat(ellipse_pts(wx, 84, 3, 3, 12), '#8A1010')
    write('pictures/spread-bohemian.svg', svg(191, 108, b, 'Bohemian spread: a yellow caravan with red wheels and steps on pink, in crayon'))

# ---------- theme icons and small pictures ----------
def cross_shape(cx, cy, arm, thick):
    a, t = arm, thick / 2
    return [(cx - t, cy - a), (cx + t, cy - a), (cx + t, cy - t), (cx + a, cy - t), (cx + a, cy + t), (cx + t, cy + t),
            (cx + t, cy + a), (cx - t, cy + a), (cx - t, cy + t), (cx - a, cy + t), (cx - a, cy - t), (cx - t, cy - t)]

def heart_d(cx, cy, s):
    # s = half width
    return (f"M{fmt(cx)} {fmt(cy + 0.95*s)} C{fmt(cx - 0.2*s)} {fmt(cy + 0.7*s)} {fmt(cx - s)} {fmt(cy + 0.25*s)} "
            f"{fmt(cx - s)} {fmt(cy - 0.3*s)} C{fmt(cx - s)} {fmt(cy - 0.8*s)} {fmt(cx - 0.3*s)} {fmt(cy - 0.95*s)} "
            f"{fmt(cx)} {fmt(cy - 0.45*s)} C{fmt(cx + 0.3*s)} {fmt(cy - 0.95*s)} {fmt(cx + s)} {fmt(cy - 0.8*s)} "
            f"{fmt(cx + s)} {fmt(cy - 0.3*s)} C{fmt(cx + s)} {fmt(cy + 0.25*s)} {fmt(cx + 0.2*s)} {fmt(cy + 0.7*s)} "
            f"{fmt(cx)} {fmt(cy + 0.95*s)} Z")

def doll(cx, top, s, hands_from, hands_to):
    """A paper-doll figure: head, arms stretched to the hands (joining its neighbours), dress, legs."""
    head = poly_d(ellipse_pts(cx, top + 0.17*s, 0.15*s, 0.16*s, 24))
    body = poly_d([(hands_from, top + 0.36*s), (cx - 0.12*s, top + 0.34*s), (cx + 0.12*s, top + 0.34*s),
                   (hands_to, top + 0.36*s), (hands_to, top + 0.44*s), (cx + 0.13*s, top + 0.46*s),
                   (cx + 0.24*s, top + 0.74*s), (cx + 0.1*s, top + 0.74*s), (cx + 0.12*s, top + s),
                   (cx + 0.03*s, top + s), (cx, top + 0.76*s), (cx - 0.03*s, top + s), (cx - 0.12*s, top + s),
                   (cx - 0.1*s, top + 0.74*s), (cx - 0.24*s, top + 0.74*s), (cx - 0.13*s, top + 0.46*s),
                   (hands_from, top + 0.44*s)])
    return head + ' ' + body

def doll_chain(x0, x1, top, s, n):
    step = (x1 - x0) / n
    parts = []
    for i in range(n):
        cx = x0 + step * (i + 0.5)
        parts.append(doll(cx, top, s, x0 + step * i, x0 + step * (i + 1)))
    return " ".join(parts)

def icon_health():
    b = '  <rect x="0" y="0" width="44" height="32" fill="#C8F2C0"/>\n'
    b += f'  <path fill="#1FA030" stroke="#0C6018" stroke-width="1" d="{poly_d(cross_shape(22, 16, 12.5, 8))}"/>\n'
    write('pictures/icon-health.svg', svg(44, 32, b, 'Health: a green cross on light green'))

def icon_love():
    b = '  <rect x="0" y="0" width="45" height="32" fill="#FFC4D8"/>\n'
    b += f'  <path fill="#E01828" stroke="#900810" stroke-width="1" d="{heart_d(22.5, 16.5, 13)}"/>\n'
    write('pictures/icon-love.svg', svg(45, 32, b, 'Love: a red heart on pink'))

def icon_projects():
    rnd = random.Random(5)
    b = '  <rect x="0" y="0" width="46" height="32" fill="#C4E0FF"/>\n'
    dots = " ".join(f"M{fmt(rnd.uniform(2, 44))} {fmt(rnd.uniform(2, 30))} h0.01" for _ in range(34))
    b += f'  <path fill="none" stroke="#3A6FE0" stroke-width="1.8" stroke-linecap="round" d="{dots}"/>\n'
    b += f'  <path fill="#2F62E8" stroke="#0C2A80" stroke-width="1" stroke-linejoin="round" d="{poly_d([(23, 4), (9, 27), (26, 29)])}"/>\n'
    b += f'  <path fill="#16399E" stroke="#0C2A80" stroke-width="1" stroke-linejoin="round" d="{poly_d([(23, 4), (26, 29), (38, 24)])}"/>\n'
    write('pictures/icon-projects.svg', svg(46, 32, b, 'Projects: a blue pyramid on light blue sprinkled with blue dots'))

def icon_relations():
    b = '  <rect x="0" y="0" width="45" height="29" fill="#FA9C84"/>\n'
    b += f'  <path fill="#D81818" stroke="#800808" stroke-width="0.8" stroke-linejoin="round" d="{doll_chain(2, 43, 3, 24, 3)}"/>\n'
    write('pictures/icon-relations.svg', svg(45, 29, b, 'Personal relations: three red paper dolls holding hands on salmon'))

def spiral_d(cx, cy, turns, r_end, steps=120):
    pts = []
    for i in range(steps + 1):
        t = i / steps
        a = t * turns * 2 * math.pi
        r = 1.0 + t * r_end
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(pts, close=False)

def new_reading():
    b = '  <rect x="0" y="0" width="41" height="35" fill="#FFFBC4"/>\n'
    b += f'  <path fill="none" stroke="#F060A8" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round" d="{spiral_d(20.5, 17.5, 3, 14)}"/>\n'
    write('pictures/new-reading.svg', svg(41, 35, b, 'New reading: a pink spiral on pale yellow'))

# ---------- house symbols ----------
def house_01():
    b = '  <rect x="0" y="0" width="120" height="109" fill="#D8F5D0"/>\n'
    b += f'  <path fill="#22A832" stroke="#0C6018" stroke-width="2" stroke-linejoin="round" d="{poly_d(cross_shape(60, 54.5, 42, 28))}"/>\n'
    b += f'  <path fill="none" stroke="#7ADB84" stroke-width="2" stroke-linecap="round" d="M49 18 L49 43 L22 43"/>\n'
    write('pictures/house-01-health.svg', svg(120, 109, b, 'House 1, health: a green cross on pale green'))

def house_02():
    b = '  <rect x="0" y="0" width="140" height="85" fill="#FFFBC8"/>\n'
    b += f'  <path fill="#F47CB0" stroke="#A8306A" stroke-width="1.2" stroke-linejoin="round" d="{doll_chain(6, 134, 12, 64, 5)}"/>\n'
    write('pictures/house-02-friends.svg', svg(140, 85, b, 'House 2, friends: a pink chain of paper dolls on pale yellow'))

def person(cx, top, s, fill, edge):
    head = ellipse_pts(cx, top + 0.12*s, 0.11*s, 0.12*s, 32)
    body = [(cx - 0.1*s, top + 0.26*s), (cx + 0.1*s, top + 0.26*s), (cx + 0.26*s, top + 0.34*s), (cx + 0.28*s, top + 0.62*s),
            (cx + 0.2*s, top + 0.62*s), (cx + 0.18*s, top + 0.42*s), (cx + 0.16*s, top + 0.6*s), (cx + 0.14*s, top + s),
            (cx + 0.02*s, top + s), (cx, top + 0.66*s), (cx - 0.02*s, top + s), (cx - 0.14*s, top + s),
            (cx - 0.16*s, top + 0.6*s), (cx - 0.18*s, top + 0.42*s), (cx - 0.2*s, top + 0.62*s), (cx - 0.28*s, top + 0.62*s),
            (cx - 0.26*s, top + 0.34*s)]
    return (f'  <path fill="{fill}" stroke="{edge}" stroke-width="1.5" stroke-linejoin="round" d="{poly_d(head)} {poly_d(body)}"/>\n')

def house_03():
    b = '  <rect x="0" y="0" width="103" height="120" fill="#D4F6FA"/>\n'
    b += person(30, 14, 98, '#18B8D0', '#06708A')
    b += person(73, 22, 90, '#18B8D0', '#06708A')
    write('pictures/house-03-relatives.svg', svg(103, 120, b, 'House 3, relatives: two cyan figures side by side on pale cyan'))

def house_04():
    b = '  <rect x="0" y="0" width="120" height="39" fill="#FFC4DA"/>\n'
    for cx in (22, 60, 98):
        b += f'  <circle cx="{cx}" cy="19.5" r="16" fill="#FFF4C0" stroke="#C0306A" stroke-width="2"/>\n'
    b += '  <text x="22" y="27.5" font-family="Liberation Sans" font-weight="bold" font-size="23" text-anchor="middle" fill="#208030">$</text>\n'
    b += '  <circle cx="54.5" cy="15" r="2" fill="#202020"/>\n  <circle cx="65.5" cy="15" r="2" fill="#202020"/>\n'
    b += '  <path fill="none" stroke="#202020" stroke-width="2" stroke-linecap="round" d="M52 22 Q60 29 68 22"/>\n'
    b += '  <text x="98" y="27.5" font-family="Liberation Sans" font-weight="bold" font-size="23" text-anchor="middle" fill="#D01818">!</text>\n'
    write('pictures/house-04-finance.svg', svg(120, 39, b, 'House 4, finance: three circles with a dollar sign, a smiling face and an exclamation mark, on pink'))

def house_05():
    b = '  <rect x="0" y="0" width="140" height="80" fill="#B284D8"/>\n'
    b += '  <path fill="#EBD8F8" stroke="#4A1A78" stroke-width="2.5" stroke-linejoin="round" d="M12 40 Q70 -12 128 40 Q70 92 12 40 Z"/>\n'
    b += '  <circle cx="70" cy="40" r="21" fill="#F6D820" stroke="#4A1A78" stroke-width="1.5"/>\n'
    b += '  <circle cx="70" cy="40" r="13" fill="#2EA040"/>\n'
    b += '  <circle cx="70" cy="40" r="6.5" fill="#101010"/>\n'
    b += '  <circle cx="65" cy="35" r="2.5" fill="#FFFFFF"/>\n'
    write('pictures/house-05-spirituality.svg', svg(140, 80, b, 'House 5, spirituality: an eye, a violet almond with a yellow and green iris, on violet'))

def house_06():
    g, e = '#22A040', '#0C5A20'
    b = '  <rect x="0" y="0" width="120" height="72" fill="#FFC4DA"/>\n'
    # house
    b += f'  <path fill="{g}" stroke="{e}" stroke-width="1.2" stroke-linejoin="round" d="{poly_d(house_shape(4, 8, 34))}"/>\n'
    b += f'  <path fill="#FFC4DA" d="{poly_d(rect(17, 30, 8, 12))} {poly_d(rect(10, 25, 5, 5))} {poly_d(rect(28, 25, 5, 5))}"/>\n'
    # car
    b += f'  <path fill="{g}" stroke="{e}" stroke-width="1.2" stroke-linejoin="round" d="M44 58 L44 50 Q46 46 52 46 L57 39 L72 39 L78 46 Q84 46 84 50 L84 58 Z"/>\n'
    b += f'  <path fill="#FFC4DA" d="M59 41 L64 41 L64 46 L55 46 Z M66 41 L71 41 L75 46 L66 46 Z"/>\n'
    b += f'  <circle cx="52" cy="58" r="4.5" fill="{e}"/>\n  <circle cx="76" cy="58" r="4.5" fill="{e}"/>\n'
    b += '  <circle cx="52" cy="58" r="1.6" fill="#FFC4DA"/>\n  <circle cx="76" cy="58" r="1.6" fill="#FFC4DA"/>\n'
    # boat
    b += f'  <path fill="{g}" stroke="{e}" stroke-width="1.2" stroke-linejoin="round" d="M88 44 L118 44 L112 53 L93 53 Z"/>\n'
    b += f'  <path fill="none" stroke="{e}" stroke-width="1.5" d="M103 44 L103 12"/>\n'
    b += f'  <path fill="{g}" stroke="{e}" stroke-width="1" stroke-linejoin="round" d="M104.5 14 L104.5 41 L116 41 Z M101.5 18 L101.5 41 L92 41 Z"/>\n'
    b += f'  <path fill="none" stroke="{g}" stroke-width="1.5" stroke-linecap="round" d="M88 58 Q92 55 96 58 Q100 61 104 58 Q108 55 112 58 Q115 60 118 58"/>\n'
    write('pictures/house-06-acquisitions.svg', svg(120, 72, b, 'House 6, acquisitions: a house, a car and a boat in green on pink'))

def house_07():
    b = '  <rect x="0" y="0" width="140" height="116" fill="#F2C21E"/>\n'
    b += '  <circle cx="70" cy="58" r="52" fill="#FFF6B4" stroke="#C89A00" stroke-width="2"/>\n'
    # an open right hand, palm facing us, fingers up
    hand = ('M52 100 L50 74 Q48 66 42 58 L34 46 Q31 40 36 38 Q40 37 44 43 L52 54 L50 24 Q50 18 55 18 Q60 18 60 24 '
            'L61 48 L62 16 Q62 10 67 10 Q72 10 72 16 L72 48 L74 20 Q74 14 79 14 Q84 14 84 20 L83 52 L86 30 '
            'Q87 25 91 25 Q96 26 95 32 L92 66 Q90 80 86 88 L86 100 Z')
    b += f'  <path fill="#F7A8B8" stroke="#B04A64" stroke-width="2" stroke-linejoin="round" d="{hand}"/>\n'
    b += '  <path fill="none" stroke="#C86A80" stroke-width="1.2" stroke-linecap="round" d="M57 80 Q68 84 80 78 M60 70 Q70 66 82 70"/>\n'
    write('pictures/house-07-encounters.svg', svg(140, 116, b, 'House 7, encounters: a pink hand in a pale yellow circle on deeper yellow'))

def house_08():
    b = '  <rect x="0" y="0" width="120" height="85" fill="#FFC4DA"/>\n'
    b += '  <ellipse cx="60" cy="47" rx="38" ry="28" fill="none" stroke="#9A6A00" stroke-width="14"/>\n'
    b += '  <ellipse cx="60" cy="47" rx="38" ry="28" fill="none" stroke="#F6CC1A" stroke-width="11"/>\n'
    b += '  <path fill="none" stroke="#FFF3A0" stroke-width="3" stroke-linecap="round" d="M30 34 Q40 23 56 21"/>\n'
    b += '  <path fill="none" stroke="#C89400" stroke-width="3" stroke-linecap="round" d="M70 73 Q86 70 94 58"/>\n'
    write('pictures/house-08-unconscious.svg', svg(120, 85, b, 'House 8, unconscious: a yellow ring on pink'))

def house_09():
    b = '  <rect x="0" y="0" width="104" height="120" fill="#D2F4C8"/>\n'
    # head and neck in profile, facing right
    head = ('M30 116 L32 92 Q18 80 18 56 Q18 20 52 14 Q80 12 86 36 L88 46 L96 60 Q97 64 92 65 L89 66 L90 72 '
            'L87 75 L89 80 Q88 88 80 88 L68 88 L66 116 Z')
    b += f'  <path fill="#2AA83A" stroke="#0C5A1A" stroke-width="2" stroke-linejoin="round" d="{head}"/>\n'
    b += '  <path fill="#0C5A1A" d="M76 40 Q80 38 83 41 Q80 44 76 42 Z"/>\n'
    b += '  <path fill="none" stroke="#0C5A1A" stroke-width="1.8" stroke-linecap="round" d="M44 50 Q38 56 44 64"/>\n'
    write('pictures/house-09-personality.svg', svg(104, 120, b, 'House 9, personality: a green head in profile on light green'))

def house_10():
    b = '  <rect x="0" y="0" width="120" height="105" fill="#FFC4DA"/>\n'
    b += f'  <path fill="#E01828" stroke="#900810" stroke-width="2.5" stroke-linejoin="round" d="{heart_d(60, 54, 46)}"/>\n'
    b += '  <path fill="none" stroke="#FF8A8A" stroke-width="4" stroke-linecap="round" d="M30 34 Q34 24 44 24"/>\n'
    write('pictures/house-10-love.svg', svg(120, 105, b, 'House 10, love: a red heart on pink'))

# ---------- start-up logo ----------
def logo():
    rnd = random.Random(6)
    b = paper(178, 159, '#FBF7EA', '#F2ECD8', rnd, 20, 3.5, 1.4)
    blob = rounded_rect_pts(14, 12, 150, 135, 40, 10)
    blob = [(x + rnd.uniform(-1, 1), y + rnd.uniform(-1, 1)) for x, y in blob]
    b += flat(blob, '#7FA6F2')
    b += hatch(blob, '#2A5FE0', rnd, 35, 2.4, 1.6, 0.85)
    b += hatch(blob, '#1C48C0', rnd, -50, 5.0, 1.2, 0.6)
    b += outline(blob, '#163A9A', rnd, 2.2)
    m = letter_m(34, 34, 110, 92)
    b += flat(m, '#FFE95A')
    b += hatch(m, '#FFD400', rnd, 70, 2.0, 1.6, 0.95)
    b += outline(m, '#E01818', rnd, 3.0, 2, 0.7)
    write('pictures/logo.svg', svg(178, 159, b, 'Start-up logo: crayon M in yellow outlined in red on a blue rounded shape, off-white ground'))

# ---------- button icons (32 x 32, also drawn at 16 x 16) ----------
def quit_icon():
    o = [(16 + 15.5*math.cos(math.radians(22.5 + 45*i)), 16 + 15.5*math.sin(math.radians(22.5 + 45*i))) for i in range(8)]
    i_ = [(16 + 13.5*math.cos(math.radians(22.5 + 45*i)), 16 + 13.5*math.sin(math.radians(22.5 + 45*i))) for i in range(8)]
    b = f'  <path fill="#FFFFFF" d="{poly_d(o)}"/>\n  <path fill="#E00000" d="{poly_d(i_)}"/>\n'
    b += '  <text x="16" y="19.6" font-family="Liberation Sans" font-weight="bold" font-size="9.6" text-anchor="middle" fill="#FFFFFF">STOP</text>\n'
    write('icons/quit.svg', svg(32, 32, b, 'Quit: a red octagonal stop sign with STOP in white'))

def bubble(b_extra, name, comment):
    bub = ('M6 2.5 L26 2.5 Q30 2.5 30 6.5 L30 19 Q30 23 26 23 L14 23 L6.5 29.5 L9 23 L6 23 Q2 23 2 19 L2 6.5 Q2 2.5 6 2.5 Z')
    b = f'  <path fill="#FFFFFF" stroke="#000000" stroke-width="1.5" stroke-linejoin="round" d="{bub}"/>\n' + b_extra
    write(f'icons/{name}.svg', svg(32, 32, b, comment))

def about_icon():
    bubble('  <circle cx="16" cy="7.5" r="2.2" fill="#0030E0"/>\n'
           '  <path fill="#0030E0" d="M12.5 11 L18 11 L18 18.5 L20 18.5 L20 20.5 L12.5 20.5 L12.5 18.5 L14.5 18.5 L14.5 13 L12.5 13 Z"/>\n',
           'about', 'About: a white speech bubble with a blue letter i')

def help_icon():
    bubble('  <text x="16" y="20.5" font-family="Liberation Serif" font-weight="bold" font-size="19" text-anchor="middle" fill="#0030E0">?</text>\n',
           'help', 'Help: a white speech bubble with a blue question mark')

def window_icon():
    b = '  <rect x="0" y="0" width="32" height="32" fill="#000080"/>\n'
    b += '  <rect x="0" y="0" width="1" height="32" fill="#FFFF00"/>\n  <rect x="31" y="0" width="1" height="32" fill="#FFFF00"/>\n'
    b += '  <rect x="0" y="0" width="32" height="1" fill="#FF0000"/>\n  <rect x="0" y="31" width="32" height="1" fill="#FF0000"/>\n'
    m = [(5, 23), (5, 5), (9, 5), (16, 15), (23, 5), (27, 5), (27, 23), (23, 23), (23, 12), (17.5, 20), (14.5, 20), (9, 12), (9, 23)]
    b += f'  <path fill="#FF0000" d="{poly_d(m)}"/>\n'
    b += '  <rect x="4" y="25" width="24" height="2" fill="#00C000"/>\n'
    write('icons/window.svg', svg(32, 32, b, 'Window icon: red M underlined in green on navy, yellow frame at the sides, red at top and bottom'))

for f in [card_back, spread_cross, spread_houses, spread_bohemian, icon_health, icon_love, icon_projects, icon_relations,
          new_reading, house_01, house_02, house_03, house_04, house_05, house_06, house_07, house_08, house_09, house_10,
          logo, quit_icon, about_icon, help_icon, window_icon]:
    f()
print("written")
