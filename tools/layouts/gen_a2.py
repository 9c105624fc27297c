#!/usr/bin/env python3
"""Writes layouts/A2.json, the timetable window "Jízdní řád".

The window is the player's timetable and the store of every train in play: 16 rows in three
groups, each row 13 visible read-only cells, 3 hidden cells to the right of the client area and
ten vehicle pictures on a group box below the client area (never seen).

    python3 tools/layouts/gen_a2.py [--check]

--check only verifies that the committed layouts/A2.json is what this script writes.

Cell names: columns 1 to 12 and 16 take their names in turn from one letter-and-digit sequence
(B3, B4, ..., B9, C0, ...), 13 a row, skipping G5 and N1 (the group labels); column 13 is
Poznamka01 .. Poznamka16; columns 14 and 15 are the column-16 name followed by "a" and "b".
"""
import json
import os
import sys

from layoutfile import emit

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "layouts", "A2.json")

WHITE = [255, 255, 255]
BLACK = [0, 0, 0]
GREEN = [0, 128, 0]
SILVER = [192, 192, 192]
VERDANA = {"family": "Verdana", "size": 8}

HEADER = ("  Číslo           Ze směru      Odj.s.  Příj.   J.d.  K.  Odj.  Příj.s. J.d. Směr  "
          "           Dél.  Hmot.  Poznámka        ")

# Group label, caption, top, and the tops of its rows.
GROUPS = [
    ("B2", "A - Rychlíky a spěšné vlaky", 26, [43, 61, 79, 97]),
    ("G5", "B - Osobní vlaky", 119, [136, 154, 172, 190, 208]),
    ("N1", "C - Nákladní vlaky", 230, [247, 265, 283, 301, 319, 337, 355]),
]

# Column: hint, left, width. Columns 14 to 16 are hidden.
COLUMNS = [
    ("Číslo vlaku", 8, 73),
    ("Ze směru", 80, 89),
    ("Odjezd vlaku ze sousední stanice", 168, 41),
    ("Příjezd vlaku", 208, 41),
    ("Jízdní doba ze sousední stanice", 248, 33),
    ("Pravidelná kolej", 280, 17),
    ("Odjezd vlaku", 296, 41),
    ("Příjezd vlaku do sousední stanice", 336, 41),
    ("Jízdní doba do sousední stanice", 376, 25),
    ("Směr", 400, 89),
    ("Délka vlaku", 488, 33),
    ("Hmotnost vlaku", 520, 49),
    ("Poznámka", 568, 89),
    ("Poznámka", 696, 41),
    ("Poznámka", 736, 41),
    ("Poznámka", 776, 41),
]

VEHICLES = "abcdefghij"
LOCOMOTIVE = "pictures/A2/Lokomotiva.bmp"   # 179 x 64, vehicle a at creation
COACH = "pictures/A2/Vuz.bmp"               # 247 x 64, vehicles b and c
EMPTY = "pictures/A3/VozidloPrazdne.bmp"    # 1 x 64, vehicles d to j


def name_sequence():
    """B3, B4, ..., B9, C0, ... without the group labels' names."""
    letter, digit = "B", 3
    while True:
        n = letter + str(digit)
        if n not in ("G5", "N1"):
            yield n
        digit += 1
        if digit == 10:
            letter, digit = chr(ord(letter) + 1), 0


def cell_names():
    """The 16 names of each of the 16 rows, by column."""
    seq = name_sequence()
    rows = []
    for r in range(1, 17):
        names = [next(seq) for _ in range(12)]
        last = next(seq)
        names += ["Poznamka%02d" % r, last + "a", last + "b", last]
        rows.append(names)
    return rows


def controls():
    out = []
    out.append({"kind": "Label", "name": "B1", "left": 0, "top": 8, "width": 672, "height": 17,
                "caption": HEADER, "autoSize": False, "transparent": True,
                "font": dict(VERDANA, bold=True, underline=True, color=WHITE)})
    names = cell_names()
    row = 0
    for label, caption, top, tops in GROUPS:
        out.append({"kind": "Label", "name": label, "left": 8, "top": top, "width": 601, "height": 17,
                    "caption": caption, "autoSize": False, "transparent": True,
                    "font": dict(VERDANA, color=WHITE)})
        for row_top in tops:
            for col, (hint, left, width) in enumerate(COLUMNS, start=1):
                c = {"kind": "Edit", "name": names[row][col - 1], "left": left, "top": row_top,
                     "width": width, "height": 19, "text": "", "readOnly": True, "color": WHITE,
                     "font": dict(VERDANA, color=BLACK), "hint": hint}
                if col >= 14:
                    c["visible"] = False
                out.append(c)
            row += 1
    out.append({"kind": "GroupBox", "name": "GroupBox1", "left": 8, "top": 383, "width": 689, "height": 593,
                "caption": "Vlaky", "color": SILVER})
    for r in range(1, 17):
        p = (r - 1) // 2
        left = 8 if r % 2 == 1 else 360
        top = 16 + 72 * p
        for k, v in enumerate(VEHICLES):
            picture, width = (LOCOMOTIVE, 179) if k == 0 else (COACH, 247) if k < 3 else (EMPTY, 1)
            out.append({"kind": "Image", "name": "Vlak%d%s" % (r, v), "parent": "GroupBox1",
                        "left": left + 8 * k, "top": top, "width": width, "height": 64, "autoSize": True,
                        "picture": picture})
    return out


def families():
    """The rows as one family: each row's 16 cells by column and its ten vehicles."""
    names = cell_names()
    columns = [[names[r][c] for r in range(16)] for c in range(16)]
    columns[12] = "Poznamka{i:2}"
    return [{"name": "Rows", "first": 1, "last": 16,
             "members": {"Cells": {"each": columns},
                         "Vehicles": {"each": ["Vlak{i}" + v for v in VEHICLES]}}}]


def main(argv):
    form = {"name": "A2", "class": "TA2", "caption": "Jízdní řád", "borderStyle": "single", "systemMenu": True,
            "minimizeBox": False, "maximizeBox": False, "position": "desktopCenter", "clientWidth": 665,
            "clientHeight": 383, "color": GREEN, "events": {"OnClose": "FormClose"}}
    out = ["{", '  "form": ' + json.dumps(form, ensure_ascii=False) + ",", '  "controls": [',
           ",\n".join("    " + json.dumps(c, ensure_ascii=False) for c in controls()), "  ],",
           '  "families": [',
           ",\n".join("    " + json.dumps(f, ensure_ascii=False) for f in families()), "  ]", "}"]
    text = "\n".join(out) + "\n"
    sys.exit(0 if emit(OUT, text, check="--check" in argv) else 1)


main(sys.argv[1:])
