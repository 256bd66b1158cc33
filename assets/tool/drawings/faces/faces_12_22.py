"""Writes the card faces XII to XXI and the Fool (assets/faces/face-12.svg to face-22.svg).

The faces are woodcuts in the manner of the old Marseille cards: flat stencil colours, carved
black outlines and hatching, drawn with the shared woodcut library. Change a drawing here and run
`python3 assets/tool/drawings/faces/faces_12_22.py` (optionally with the numbers of the faces to
write, e.g. `12 21`); the SVG files it writes are kept in the tree, so the build needs no Python.
"""
import os
import sys

sys.dont_write_bytecode = True     # leave no cache folders in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cards_12_16 import FACES as FACES_12_16  # noqa: E402
from cards_17_19 import FACES as FACES_17_19  # noqa: E402
from cards_20_22 import FACES as FACES_20_22  # noqa: E402
from cards_21 import FACES as FACES_21  # noqa: E402

FACES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'faces')
FACES = {**FACES_12_16, **FACES_17_19, **FACES_20_22, **FACES_21}


def main(numbers):
    for n in numbers:
        path = os.path.join(FACES_DIR, f'face-{n:02d}.svg')
        with open(path, 'w', encoding='utf-8') as out:
            out.write(FACES[n]())
        print(os.path.normpath(path))


if __name__ == '__main__':
    main([int(a) for a in sys.argv[1:]] or sorted(FACES))
