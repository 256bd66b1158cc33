"""Writes the card faces I to XI (assets/faces/face-01.svg to face-11.svg) in the woodcut manner
of the old Marseille cards.

Run `python3 assets/tool/drawings/faces/faces_01_11.py`; the SVG files it writes are kept in the
tree, so the build needs no Python. The output only changes when a drawing does.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from faces_01_11_kit import frame  # noqa: E402
import faces_01_04  # noqa: E402
import faces_05_08  # noqa: E402
import faces_09_11  # noqa: E402

FACES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'faces')

# number: (numeral, title, drawing function, what the face shows)
FACES = {
    1: ('I', 'The Magician', faces_01_04.magician,
        'I The Magician: a young juggler in a broad hat behind his table of cups, coins and knife, wand raised'),
    2: ('II', 'The High Priestess', faces_01_04.high_priestess,
        'II The High Priestess: the seated papess in tiara and wimple, her book open, the veil hung behind her'),
    3: ('III', 'The Empress', faces_01_04.empress,
        'III The Empress: the crowned empress enthroned and winged, sceptre and eagle shield'),
    4: ('IIII', 'The Emperor', faces_01_04.emperor,
        'IIII The Emperor: the bearded emperor in profile on his throne, legs crossed, sceptre raised, eagle shield at his feet'),
    5: ('V', 'The Pope', faces_05_08.pope,
        'V The Pope: the pope in triple crown between two pillars, blessing, triple cross in his gloved hand, two tonsured clerics kneeling'),
    6: ('VI', 'The Lover', faces_05_08.lover,
        'VI The Lover: the young man between two women, Cupid in his rayed disc aiming his arrow down'),
    7: ('VII', 'The Chariot', faces_05_08.chariot,
        'VII The Chariot: the crowned prince in his canopied chariot drawn by two horses, no reins'),
    8: ('VIII', 'Justice', faces_05_08.justice,
        'VIII Justice: the crowned woman enthroned between two pillars with her sword and scales'),
    9: ('VIIII', 'The Hermit', faces_09_11.hermit,
        'VIIII The Hermit: the old hooded man with his lantern and staff'),
    10: ('X', 'Wheel of Fortune', faces_09_11.wheel,
         'X Wheel of Fortune: the wheel with its crank, the crowned sphinx above, one creature rising and one falling'),
    11: ('XI', 'The Force', faces_09_11.force,
         'XI The Force: the woman in the broad hat opening the jaws of the lion'),
}


def main(only=None):
    for number, (numeral, title, draw, comment) in FACES.items():
        if only and number not in only:
            continue
        path = os.path.join(FACES_DIR, f'face-{number:02d}.svg')
        with open(path, 'w') as out:
            out.write(frame(numeral, title, draw(), comment))


if __name__ == '__main__':
    main({int(a) for a in sys.argv[1:]})
