#!/usr/bin/env python3
"""Writes layouts/A1.json, the stored layout of the state window A1.

The state window holds every state cell of the game, one control per cell, laid out on the tabs of
the page control B00 so that the diagnostics window can be read at a glance: group boxes in a grid,
a label with the cell's name beside or above each cell, tables where a family runs over lines or
sections (the table's row and column headings together spell the cell's name, and the cell's hint
holds it whole). Behind the page control lies the neighbour-stations face, the block post panel.

    python3 tools/layouts/gen_a1.py [--check] [--preview DIR]

--check only verifies that the committed layouts/A1.json is what this script writes;
--preview also draws each tab as a PNG of coloured boxes (no text), to look at the grid.
The script checks the geometry it writes: every control lies inside its parent and no two
siblings overlap, except where the layout wants it (the scrolled content, the block post panel).
"""
import json
import os
import struct
import sys
import zlib

from layoutfile import emit

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "layouts", "A1.json")

RED = [255, 0, 0]
LIME = [0, 255, 0]
WHITE = [255, 255, 255]
BLUE = [0, 0, 255]
GREY = [128, 128, 128]
BLACK = [0, 0, 0]
SILVER = [192, 192, 192]
YELLOW = [255, 255, 0]
GREEN = [0, 128, 0]
DARK_GREEN = [0, 106, 0]

CELL_H = 21      # height of an edit, spin edit or combo box
LABEL_H = 13     # one line of MS Sans Serif 8
ROW = 24         # row pitch of cells with labels beside them
ROW_ABOVE = 36   # row pitch of cells with labels above them
CHAR_W = 6       # generous average glyph width of MS Sans Serif 8, for label widths

controls = []
by_name = {}


def add(kind, name, parent=None, left=None, top=None, width=None, height=None, **props):
    if name in by_name:
        raise SystemExit("gen_a1: name used twice: " + name)
    c = {"kind": kind, "name": name}
    if parent:
        if parent not in by_name:
            raise SystemExit("gen_a1: parent %s of %s does not come before it" % (parent, name))
        c["parent"] = parent
    for k, v in (("left", left), ("top", top), ("width", width), ("height", height)):
        if v is not None:
            c[k] = v
    c.update(props)
    controls.append(c)
    by_name[name] = c
    return c


def text_w(s):
    return len(s) * CHAR_W + 2


# ---- the cells: kind and stored value of every state cell ------------------------------------

CELLS = {}


def number(names, value, lo=0, hi=0, color=None, **extra):
    for n in names:
        p = {"minValue": lo, "maxValue": hi, "value": value}
        if color:
            p["color"] = color
        p.update(extra)
        CELLS[n] = ("SpinEdit", p)


def text(names, value, color=None, **extra):
    for n in names:
        p = {"text": value}
        if color:
            p["color"] = color
        p.update(extra)
        CELLS[n] = ("Edit", p)


def choice(names):
    for n in names:
        CELLS[n] = ("ComboBox", {"items": ["Volná"], "text": "Volná"})


def lines(names, value):
    for n in names:
        CELLS[n] = ("Memo", {"lines": list(value)})


def seq(prefix, items):
    return [prefix + str(i) for i in items]


# Block fields: the office's, the signal boxes' and the block post's.
number(["NavDOd", "NavDDo", "NavKOd", "NavKDo", "NavFOd", "NavFDo"], 1, 1, 5, RED)
number(["ZavD", "ZavK", "ZavF", "PHDDo"], 1, 1, 5, WHITE)
number(["PHDOd"], 1, 1, 6, WHITE)
number(["TSD"], 1, 1, 6, RED)
number(["HrDOd", "HrDDo", "HrKOd", "HrKDo", "HrFOd", "HrFDo"], 1, 1, 5, GREY)
number(["NavDOdSt", "NavDDoSt", "NavKOdSt", "NavKDoSt", "NavFOdSt", "NavFDoSt"], 1, 1, 6, RED)
number(["ZavDSt", "ZavKSt", "ZavFSt"], 1, 1, 5, WHITE)
number(["TSB", "NavBOd", "NavBDo"], 1, 1, 6, WHITE)
# Spare fields of the block instruments that nothing reads or writes.
number(["TSD2"], 1, 1, 6, RED)
number(["SouVl", "SouVlSt"], 1, 1, 6, RED, enabled=False)
# Drag thresholds of knobs, direction locks and keys; fault counters of the levers.
number(["KnoflikA", "KnoflikB", "KnoflikC"], 3)
number(["ZavernikA", "ZavernikB", "ZavernikC"], 20)
KEYS_ST1 = ["NavD", "Se11", "Se12", "Se13", "Zavernik11", "Zavernik12", "Zavernik13"]
KEYS_ST2 = ["NavK", "NavF", "Zavernik21", "Zavernik22", "Zavernik23", "Zavernik24", "Zavernik25",
            "Zavernik26", "Se21", "Se22", "Se23", "Se24"]
number(KEYS_ST1 + KEYS_ST2, 20)
LEVERS_ST1 = seq("PakaA", range(1, 15))
LEVERS_ST2 = seq("PakaB", range(1, 19))
number(LEVERS_ST1 + LEVERS_ST2, 0, 0, 100)

# Clock.
lines(["Hodina"], ["12"] * 6)
lines(["Minuta"], ["00", "01", "02", "03", "04", "05"])
text(["Sekunda"], "00")
text(["Rychlost"], "1")
# Lines and their sections.
SECTIONS = ["A1", "A2", "A3", "A4", "B2", "B1", "C"]
choice(seq("Trat", SECTIONS))
number(seq("StavVlak", SECTIONS), 0, color=WHITE)
number(seq("CasVlak", ["A1", "A2", "A3", "A4", "B1", "B2"]), 0, color=WHITE)
text(seq("Zprava", "ABC"), "", WHITE)
number(seq("Odjezd", "ABC"), 0, color=WHITE)
text(["SmerA"], "Poloautoblok", RED, readOnly=True)
text(["SmerB", "SmerC"], "Telefonika", LIME, readOnly=True)
text(["PosledniVlakA"], "", WHITE)
choice(["PosledniVlakB"])
number(["OdjezdVlakC", "PrijezdVlakC"], 0)
number(seq("Cesta", "ABC"), 0)
number(["KolejA"], 1)
number(["KolejB"], 3)
number(["KolejC"], 1)
# Tracks, crossings, occupancy.
text(seq("Kolej", range(1, 5)), "Volná")
choice(["Kolej5"])
SPARE_TRACKS = ["Kolej4a", "Kolej5a", "Kolej5b", "Kolej7", "Kolej7a", "Kolej7b", "Kolej9"]
text(SPARE_TRACKS, "Volná")
text(["PZM", "PZA", "PZX"], "Otevřený")
number(["PZM2", "PZA2", "PZX2"], 0)
OCCUPANCY = seq("KO", range(1, 6)) + seq("IK", range(1, 12)) + ["IKA", "IKB", "IKC"]
text(OCCUPANCY, "Volná")
# Station names, four forms each.
NAMES = {
    "Stanice": ["Lorenov", "z Lorenova", "v Lorenově", "do Lorenova"],
    "StaniceA": ["Kralín východ", "z Kralína východu", "v Kralíně východě", "do Kralína východu"],
    "StaniceB": ["Hutnice", "z Hutnice", "v Hutnici", "do České Hutnice"],
    "StaniceC": ["Viktorín", "z Viktorína", "ve Viktoríně", "do Viktorína nad Mirnicí"],
}
for prefix, forms in NAMES.items():
    for i, f in enumerate(forms):
        text([prefix + str(i + 1)], f)
# Faults.
number(["PoruchaDalsi"], 1000)
number(["PoruchaCislo", "PoruchaKonec"], 0)
# Trains on the platform tracks.
number(["VlakAOd", "VlakBOd", "VlakCOd", "VlakADo", "VlakBDo", "VlakCDo"], 0)
number(seq("KolejVlak", "ABC") + seq("KolejStav", "ABC"), 0)
number([l + "Do" for l in seq("KolejVlak", "ABC")], 0)  # the track an exit started from
choice(seq("KolejCislo", "ABC"))
# Loose cells.
text(["Varovani"], "")
number(["VarovaniT", "TelOn", "TSDOn", "PZZOpen"], 0)
text(["Proud"], "I")
number(["PocetVlaku"], 0, readOnly=True)

placed = set()


def cell(name, parent, left, top, width, height=CELL_H, hint=False):
    kind, props = CELLS[name]
    extra = dict(props)
    if hint:
        extra["hint"] = name
    add(kind, name, parent, left, top, width, height, **extra)
    placed.add(name)


def label(name, parent, left, top, width, caption, **extra):
    add("Label", name, parent, left, top, width, LABEL_H, caption=caption, autoSize=False, **extra)


def beside(parent, names, x, y, label_w, cell_w, cols=1, gap=10):
    """Cells with their names on labels to their left, filled row by row."""
    unit = label_w + 2 + cell_w + gap
    for i, n in enumerate(names):
        cx = x + (i % cols) * unit
        cy = y + (i // cols) * ROW
        label("Lbl" + n, parent, cx, cy + 4, label_w, n)
        cell(n, parent, cx + label_w + 2, cy, cell_w)


def above(parent, names, x, y, pitch, cell_w, cols, wider=None):
    """Cells with their names on labels above them, filled row by row; `wider` gives some cells a
    width of their own (reaching into the empty places beside them)."""
    for i, n in enumerate(names):
        cx = x + (i % cols) * pitch
        cy = y + (i // cols) * ROW_ABOVE
        if n is None:
            continue
        # A name too long for its column takes a smaller font rather than being cut off.
        small = {"font": {"family": "MS Sans Serif", "size": 7}} if text_w(n) > pitch - 2 else {}
        label("Lbl" + n, parent, cx, cy, pitch - 2, n, **small)
        cell(n, parent, cx, cy + LABEL_H + 1, (wider or {}).get(n, cell_w))


def group(name, parent, left, top, width, height, caption, **extra):
    add("GroupBox", name, parent, left, top, width, height, caption=caption, **extra)


# ---- the window -------------------------------------------------------------------------------

FORM = {"name": "A1", "class": "TA1", "caption": "Tesmar ŽST Lorenov - Diagnostika",
        "borderStyle": "single", "systemMenu": True, "minimizeBox": False, "maximizeBox": False,
        "position": "desktopCenter", "clientWidth": 632, "clientHeight": 448}

# The neighbour-stations face lies under the page control; the menu shows it with the page control
# hidden. Positions of the block post panel are those its drive and scroll bar work with.
add("GroupBox", "SouZST", None, 0, -5, 640, 484, color=DARK_GREEN, visible=False)
group("GroupBox16", "SouZST", 292, 16, 329, 449, "Kralín / hr. Roklina", color=DARK_GREEN,
      font={"family": "Verdana", "size": 10, "bold": True, "color": LIME})
add("Panel", "Panel1", "GroupBox16", 16, 24, 279, 409, bevelOuter="none", color=DARK_GREEN)
add("GroupBox", "CHBlok", "Panel1", 0, -262, 281, 764)
add("Image", "Image2", "CHBlok", 0, 0, 279, 764, picture="pictures/A6/Hradlo.jpg")
for field, x in (("TSB", 51), ("NavBOd", 128), ("NavBDo", 205)):
    add("Image", field + "2", "CHBlok", x, 456, 23, 23, picture="pictures/A3/ClonkaB.bmp", autoSize=True)
for latch, x in (("ZapB", 35), ("ZapBOd", 112), ("ZapBDo", 189)):
    add("Image", latch, "CHBlok", x, 626, 14, 14, picture="pictures/A3/ZapadkaB.bmp", autoSize=True)
for lever, x in (("PakaTSB", 52), ("PakaNavBOd", 129), ("PakaNavBDo", 206)):
    add("Image", lever, "CHBlok", x, 341, 21, 50, transparent=True, picture="pictures/A6/Paka.bmp")
add("Image", "InduktorA", "CHBlok", 42, 234, 40, 40, picture="pictures/A6/Induktor.bmp", transparent=True)
add("Image", "InduktorA2", "CHBlok", 59, 300, 6, 6, visible=False)
add("ScrollBar", "ScrollBar1", "GroupBox16", 296, 24, 17, 409, horizontal=False, min=0, max=100, position=74)
# Beside the instrument, our plan of line A: Lorenov, the block post Roklina and line A's neighbour
# (its name set from the name cell when the face is shown), a track between them.
group("TratPlan", "SouZST", 16, 16, 262, 410, "Trať A", color=DARK_GREEN, decoration=True,
      font={"family": "Verdana", "size": 10, "bold": True, "color": LIME})
add("Shape", "TratKolej", "TratPlan", 52, 48, 4, 320, decoration=True, shape="rectangle",
    brushColor=[224, 224, 214], penStyle="clear")
PLAN_NAME = {"decoration": True, "transparent": True, "font": {"family": "Verdana", "size": 8, "bold": True, "color": WHITE}}
for place, name, top in (("Kralin", "Kralín východ", 36), ("Lorenov", "Lorenov", 364)):
    add("Shape", "Trat" + place, "TratPlan", 28, top, 52, 16, decoration=True, shape="rectangle",
        brushColor=SILVER, penColor=BLACK)
    add("Label", "Trat" + place + "Jmeno", "TratPlan", 92, top + 1, caption=name, **PLAN_NAME)
add("Shape", "TratHradlo", "TratPlan", 42, 188, 24, 24, decoration=True, shape="square", brushColor=WHITE,
    penColor=BLACK)
add("Shape", "TratHradloZnak", "TratPlan", 48, 194, 12, 12, decoration=True, shape="square", brushColor=BLACK,
    penStyle="clear")
add("Label", "TratHradloJmeno", "TratPlan", 92, 193, caption="hr. Roklina", **PLAN_NAME)
# "zavřít": the only way out of the borderless face, centred under the plan.
add("Label", "Label1", "SouZST", 105, 440, 84, 17, caption="zavřít", autoSize=False, alignment="center",
    layout="center", color=GREEN, font={"family": "MS Sans Serif", "size": 8, "bold": True, "color": LIME})

add("PageControl", "B00", None, 0, 0, 632, 448, activePage="C00")
for tab, caption, shown in (("B0", "Ukládání a načítání", False), ("C00", "Návěstidla", True),
                            ("ZabZar", "Zabezpečovací zařízení", True), ("Simulace", "Simulace", True),
                            ("Nastaveni", "Nastavení", False), ("TabZvuky", "Zvuky", True)):
    props = {"caption": caption}
    if not shown:
        props["tabVisible"] = False
    add("TabSheet", tab, "B00", **props)
SHEET_W, SHEET_H = 624, 420   # a tab sheet's client area inside B00

# ---- tab "Ukládání a načítání" (never shown): the loaded timetable file, two spare memos -------

CELLS["Grafikon"] = ("Memo", {"lines": []})
CELLS["GrafikonDir"] = ("Edit", {"text": ""})
CELLS["Memo1"] = ("Memo", {"lines": []})
CELLS["Memo2"] = ("Memo", {"lines": []})
label("LblGrafikon", "B0", 8, 8, 60, "Grafikon")
cell("Grafikon", "B0", 8, 24, 360, 300)
label("LblGrafikonDir", "B0", 380, 8, 70, "GrafikonDir")
cell("GrafikonDir", "B0", 380, 24, 230)
label("LblMemo1", "B0", 380, 56, 40, "Memo1")
cell("Memo1", "B0", 380, 72, 230, 120)
label("LblMemo2", "B0", 380, 200, 40, "Memo2")
cell("Memo2", "B0", 380, 216, 230, 108)

# ---- tab "Návěstidla": aspects, their lists, faulty distant signals, the preview --------------

ASPECTS_ENTRANCE = ["Stůj", "Volno", "Výstraha", "40 a volno", "40 a výstraha", "40 a 40", "PN", "Porucha"]
ASPECTS_FS = ["Stůj", "Výstraha", "40 a výstraha", "40 a 40", "PN", "Porucha"]
ASPECTS_SE1 = ["Posun zakázán", "Posun dovolen", "Porucha"]
ASPECTS_EXIT = ["Stůj", "Volno", "40 a volno", "Posun dovolen", "PN", "Porucha"]
# (caption label, aspect cell, aspect list, caption, list items, list colour)
SIGNALS_TOP = [("C02", "C03", "C04", "L", ASPECTS_ENTRANCE, RED),
               ("C05", "C06", "C07", "S", ASPECTS_ENTRANCE, RED),
               ("C08", "C09", "C10", "FS", ASPECTS_FS, RED),
               ("C15", "C16", "C17", "Se 1", ASPECTS_SE1, BLUE)]
SIGNALS_EXIT = [("C%02d" % (18 + 3 * i), "C%02d" % (19 + 3 * i), "C%02d" % (20 + 3 * i), cap, ASPECTS_EXIT, RED)
                for i, cap in enumerate(["L1", "L2", "L3", "L4", "S1", "S2", "S3", "S4"])]

group("C01", "C00", 4, 2, 616, 298, "Stav návěstidel")


# The aspects are set in the narrow face: eight exit signals share the tab's width, and "Posun
# dovolen" or "Posun zakázán" in the window's face would not fit their columns.
ASPECT_FONT = {"family": "Arial Narrow", "size": 8}


def signal(sig, x, y, w):
    cap, cell_name, lst, caption, items, colour = sig
    label(cap, "C01", x, y, w, caption)
    CELLS[cell_name] = ("Edit", {"text": "", "readOnly": True, "font": ASPECT_FONT})
    cell(cell_name, "C01", x, y + 14, w)
    add("ListBox", lst, "C01", x, y + 38, w, len(items) * 13 + 4, items=items, color=colour, font=ASPECT_FONT)
    placed.add(lst)


for i, sig in enumerate(SIGNALS_TOP):
    signal(sig, 8 + i * 86, 16, 80)
group("C11", "C01", 356, 12, 100, 92, "Porucha")
for i, (name, caption) in enumerate((("C12", "PřL"), ("C13", "PřS"), ("C14", "PřFS"))):
    add("CheckBox", name, "C11", 10, 18 + i * 22, 80, 17, caption=caption, checked=False)
    placed.add(name)
for i, sig in enumerate(SIGNALS_EXIT):
    signal(sig, 8 + i * 75, 170, 71)

group("C48", "C00", 4, 304, 616, 112, "Zobrazení návěstidla")
add("Shape", "C50", "C48", 12, 16, 24, 90, shape="roundRect", brushColor=BLACK, penColor=BLACK)
for i, (name, colour) in enumerate((("C51", YELLOW), ("C52", LIME), ("C53", RED), ("C54", WHITE), ("C55", YELLOW))):
    add("Shape", name, "C48", 17, 20 + i * 17, 14, 14, shape="circle", brushColor=colour, penColor=BLACK)
add("ComboBox", "C49", "C48", 52, 20, 130, CELL_H, text="(vyber návěstidlo)",
    items=["L", "S", "FS", "Se1", "L1", "L2", "L3", "L4", "S1", "S2", "S3", "S4"])
add("Button", "C60", "C48", 52, 50, 75, 25, caption="Obnov")

# ---- tab "Zabezpečovací zařízení" ---------------------------------------------------------------

group("SkHradla", "ZabZar", 4, 2, 616, 126, "Polohy hradlových závěrů")
above("SkHradla", ["NavDOd", "NavDDo", "NavKOd", "NavKDo", "NavFOd", "NavFDo",
                   "HrDOd", "HrDDo", "HrKOd", "HrKDo", "HrFOd", "HrFDo",
                   "NavDOdSt", "NavDDoSt", "NavKOdSt", "NavKDoSt", "NavFOdSt", "NavFDoSt",
                   "ZavD", "ZavK", "ZavF", "ZavDSt", "ZavKSt", "ZavFSt",
                   "PHDOd", "PHDDo", "TSD", "TSD2", "TSB", "NavBOd", "NavBDo", "SouVl", "SouVlSt"],
      8, 16, 50, 46, 12)
group("SkPakySt1", "ZabZar", 4, 132, 306, 126, "Stavěcí páky - St.1")
above("SkPakySt1", LEVERS_ST1, 8, 16, 42, 38, 7)
group("SkPakySt2", "ZabZar", 314, 132, 306, 126, "Stavěcí páky - St.2")
above("SkPakySt2", LEVERS_ST2, 8, 16, 42, 38, 7)
group("SkKnofliky", "ZabZar", 4, 262, 180, 56, "Posuvné knoflíky")
above("SkKnofliky", ["KnoflikA", "KnoflikB", "KnoflikC"], 8, 16, 56, 52, 3)
group("SkZaverniky", "ZabZar", 4, 322, 180, 56, "Směrové závěrníky")
above("SkZaverniky", ["ZavernikA", "ZavernikB", "ZavernikC"], 8, 16, 56, 52, 3)
group("SkKlickySt1", "ZabZar", 188, 262, 432, 56, "Stav kliček - St.1")
above("SkKlickySt1", KEYS_ST1, 8, 16, 60, 52, 7)
group("SkKlickySt2", "ZabZar", 188, 322, 432, 92, "Stav kliček - St.2")
above("SkKlickySt2", KEYS_ST2, 8, 16, 60, 52, 7)

# ---- tab "Simulace": taller than the sheet, scrolled by its scroll bar ----------------------------
# The content panel moves up by (content height - sheet height) * position div 100.

CONTENT_W = SHEET_W - 19
add("Panel", "SimulaceObsah", "Simulace", 0, 0, CONTENT_W, 0, bevelOuter="none")
add("ScrollBar", "SimulaceScroll", "Simulace", SHEET_W - 17, 0, 17, SHEET_H, horizontal=False,
    min=0, max=100, position=0, smallChange=5, largeChange=25)
P = "SimulaceObsah"

group("SkHodiny", P, 2, 2, 150, 124, "Hodiny")
label("LblHodina", "SkHodiny", 8, 16, 40, "Hodina")
cell("Hodina", "SkHodiny", 8, 30, 36, 82)
label("LblMinuta", "SkHodiny", 50, 16, 40, "Minuta")
cell("Minuta", "SkHodiny", 50, 30, 36, 82)
label("LblSekunda", "SkHodiny", 92, 16, 50, "Sekunda")
cell("Sekunda", "SkHodiny", 92, 30, 48)
label("LblRychlost", "SkHodiny", 92, 56, 50, "Rychlost")
cell("Rychlost", "SkHodiny", 92, 70, 48)


def table(parent, rows, cols, x, y, row_w, col_ws, name_of, row_label, col_label, pitch=ROW):
    """A table of cells: row headings on the left, column headings on top; name_of(row, col)
    names the cell (None: no cell there)."""
    cx = x + row_w + 4
    for c, (col, w) in enumerate(zip(cols, col_ws)):
        label(col_label(col), parent, cx, y, w, col)
        for r, row in enumerate(rows):
            n = name_of(row, col)
            if n:
                cell(n, parent, cx, y + LABEL_H + 1 + r * pitch, w, hint=True)
        cx += w + 4
    for r, row in enumerate(rows):
        label(row_label(row), parent, x, y + LABEL_H + 5 + r * pitch, row_w, row)
    return cx


# Beside the clock, the countdowns its tick runs and the other loose cells (no group of their own).
beside(P, ["Varovani"], 160, 12, 64, 300)
beside(P, ["VarovaniT", "TelOn", "TSDOn", "PZZOpen"], 160, 12 + ROW, 64, 50, cols=2)
beside(P, ["Proud", "PocetVlaku"], 160, 12 + 3 * ROW, 64, 50, cols=2)

# The cells are wide enough for the longest texts the game writes into them: a section's choice
# cell for a five-digit train number beside its drop-down button, a line's message cell for
# "Telefonická odhláška" and such a number. The last trains and line C's counters stand beside
# the lines' table, in line with its rows.
group("SkTrate", P, 2, 130, 601, 230, "Tratě")
table("SkTrate", ["Trat", "StavVlak", "CasVlak"], SECTIONS, 8, 16, 50, [58] * 7,
      lambda r, c: None if (r + c) == "CasVlakC" else r + c,
      lambda r: "LblTrate" + r, lambda c: "LblTrate" + c)
right = table("SkTrate", ["A", "B", "C"], ["Zprava", "Odjezd", "Smer", "Cesta", "Kolej"], 8, 110, 12,
              [150, 46, 76, 46, 46], lambda r, c: c + r, lambda r: "LblLinka" + r, lambda c: "LblLinky" + c)
beside("SkTrate", ["PosledniVlakA", "PosledniVlakB", "OdjezdVlakC", "PrijezdVlakC"], right + 8, 110 + LABEL_H + 1, 78, 64)

# Everything below the lines' group, moved down by the rows that group has grown by.
BELOW = 364
group("SkKO", P, 2, BELOW, 601, 116, "KO")
for i, n in enumerate(OCCUPANCY[:5]):
    beside("SkKO", [n], 8 + i * 98, 16, 28, 60)
for i, n in enumerate(OCCUPANCY[5:16]):
    beside("SkKO", [n], 8 + (i % 6) * 98, 40 + (i // 6) * ROW, 28, 60)
for i, n in enumerate(OCCUPANCY[16:]):
    beside("SkKO", [n], 8 + i * 98, 88, 28, 60)

# Track 5's cell is a choice cell: its drop-down button leaves room for "posun.díl" only in the
# empty place beside it.
group("SkKoleje", P, 2, BELOW + 120, 410, 92, "Koleje")
above("SkKoleje", seq("Kolej", range(1, 6)) + [None, None] + SPARE_TRACKS, 8, 16, 56, 52, 7, wider={"Kolej5": 76})
group("SkPZZ", P, 416, BELOW + 120, 187, 92, "PZZ")
for i, (a, b) in enumerate((("PZM", "PZM2"), ("PZA", "PZA2"), ("PZX", "PZX2"))):
    beside("SkPZZ", [a], 8, 16 + i * ROW, 24, 66)
    beside("SkPZZ", [b], 104, 16 + i * ROW, 30, 44)

group("SkPohyb", P, 2, BELOW + 216, 398, 104, "Pohyb vlaků po peronu")
table("SkPohyb", ["A", "B", "C"], ["VlakOd", "VlakDo", "KolejVlak", "KolejStav", "KolejCislo", "KolejDo"], 8, 16, 12,
      [62, 62, 62, 62, 64, 38],
      lambda r, c: ("Vlak" + r + c[4:]) if c.startswith("Vlak") else ("KolejVlak" + r + "Do") if c == "KolejDo" else c + r,
      lambda r: "LblPohyb" + r, lambda c: "LblPohyb" + c)
group("SkPoruchy", P, 404, BELOW + 216, 199, 110, "Poruchy")
beside("SkPoruchy", ["PoruchaDalsi", "PoruchaCislo", "PoruchaKonec"], 8, 16, 74, 60)
add("CheckBox", "KodPoruchy", "SkPoruchy", 8, 16 + 3 * ROW + 2, 120, 17, caption="Poruchy", checked=False)
placed.add("KodPoruchy")

# The name forms across the whole width, so that the longest of them reads whole.
group("SkNazvy", P, 2, BELOW + 330, 601, 124, "Názvy stanic")
table("SkNazvy", list(NAMES), ["1", "2", "3", "4"], 8, 16, 56, [104, 124, 124, 164],
      lambda r, c: r + c, lambda r: "LblNazvy" + r, lambda c: "LblNazvy" + c, pitch=24)
CONTENT_H = BELOW + 466
by_name["SimulaceObsah"]["height"] = CONTENT_H

# ---- tab "Nastavení" (never shown): the options -----------------------------------------------

OPTIONS = [("NCK", "Opravovat chyby pomocí programového kódu", True),
           ("NCD", "Zastavit při chybě ladění", True),
           ("KodRychTel", "Zpomalit při telefonování", True),
           ("KodZapadky", "Nezávislost na náhr.západkách", False),
           ("KodOzkal", "Nefunkční počítadla", False),
           ("Kod5kolej", "Vlakové cesty na 5.kolej", False),
           ("KodF5kolej", "Vlakové cesty Viktorín / 5.kolej", False),
           ("KodKrizeni", "Křížení vlakových cest na St.2", False),
           ("KodPoloautoblok", "Poloautoblok do Přívratic/Č.Hutnice", False),
           ("NakladniVlaky", "Nákladní vlaky", True),
           ("KodSt1", "Automatický signalista 1", True),
           ("KodSt2", "Automatický signalista 2", True)]
group("SkMoznosti", "Nastaveni", 8, 8, 320, 16 + len(OPTIONS) * 22 + 8, "Možnosti")
for i, (name, caption, on) in enumerate(OPTIONS):
    add("CheckBox", name, "SkMoznosti", 12, 18 + i * 22, 296, 17, caption=caption, checked=on)
    placed.add(name)

# ---- tab "Zvuky": the sound switch and the 22 media players, each with play and stop ----------

add("CheckBox", "Zvuky", "TabZvuky", 8, 6, 140, 17, caption="Přehrávat zvuky", checked=True)
placed.add("Zvuky")
SOUND_GROUPS = [
    # (group name, caption, players, column, top)
    ("SkTelefon", "Telefon", ["Telefon"], 0, 28),
    ("SkInduktor", "Induktor", ["InduktorOn", "InduktorOff", "Klika"], 0, 76),
    ("SkHradloveZavery", "Hradlové závěry", ["ZaverDK", "ZaverSt1", "ZaverSt2", "ZaverD", "Zarazka"], 0, 172),
    ("SkUvolneniIK", "Uvolnění IK", ["IK"], 0, 316),
    ("SkZvonekID", "Zvonek ID", ["ID"], 0, 364),
    ("SkDesticky", "Destičky hradlových zvonků",
     ["DestickaDK", "DestickaSt1", "DestickaSt2", "DestickaD", "DestickaOn", "DestickaOff"], 1, 28),
    ("SkTlacZvonku", "Tlač. hradlových zvonků", ["ZvonekOn", "ZvonekOff"], 1, 196),
    ("SkTlacZaveru", "Tlač. hradlových závěrů", ["PakaOn", "PakaOff"], 1, 268),
    ("SkZavernik", "Závěrník", ["Zavernik"], 1, 340),
]
PLAYERS = []
for gname, caption, players, col, top in SOUND_GROUPS:
    group(gname, "TabZvuky", 8 + col * 304, top, 296, 16 + len(players) * ROW + 4, caption)
    for i, p in enumerate(players):
        n = "Snd" + p
        PLAYERS.append(n)
        y = 16 + i * ROW
        label("Lbl" + n, gname, 8, y + 4, 90, n)
        add("MediaPlayer", n, gname, 100, y, 40, CELL_H)
        add("Button", n + "Play", gname, 144, y, 68, CELL_H, caption="Přehrát")
        add("Button", n + "Stop", gname, 216, y, 68, CELL_H, caption="Zastavit")
assert len(PLAYERS) == 22

# ---- timers -----------------------------------------------------------------------------------

TIMERS = [("Hodiny", 1000, True), ("Blikac", 500, True), ("Kmitac", 10, False), ("Induktor", 50, False),
          ("Klika", 50, False), ("ZaverDK", 300, False), ("ZaverSt1", 300, False), ("ZaverSt2", 300, False),
          ("ZaverD", 300, False)]
TIMERS += [("TimerVlak" + l + d, 50, False) for d in ("Od", "Do") for l in "ABC"]
TIMERS += [("Signalista" + l, 1000, False) for l in "ABC"]
for name, interval, on in TIMERS:
    add("Timer", name, None, interval=interval, enabled=on)
assert len(TIMERS) == 18

# ---- checks -------------------------------------------------------------------------------------

missing = sorted(set(CELLS) - placed)
if missing:
    raise SystemExit("gen_a1: cells not placed: " + ", ".join(missing))

# Containers whose children are meant to reach outside them or overlap: the scrolled content,
# the block post panel (its instrument is moved under a window by a scroll bar) and its plan.
FREE = {"SouZST", "GroupBox16", "Panel1", "CHBlok", "Simulace", "TratPlan"}
errors = []


def rect(c):
    return c.get("left", 0), c.get("top", 0), c.get("width", 0), c.get("height", 0)


children = {}
for c in controls:
    if c["kind"] == "Timer":
        continue
    children.setdefault(c.get("parent", ""), []).append(c)
for parent, kids in children.items():
    if parent in FREE or parent in ("", "B00"):
        continue
    pw, ph = (SHEET_W, SHEET_H) if by_name[parent]["kind"] == "TabSheet" else rect(by_name[parent])[2:]
    for k in kids:
        l, t, w, h = rect(k)
        if l < 0 or t < 0 or l + w > pw or t + h > ph:
            errors.append("%s leaves its parent %s (%d,%d %dx%d in %dx%d)" % (k["name"], parent, l, t, w, h, pw, ph))
    for i, a in enumerate(kids):
        al, at, aw, ah = rect(a)
        for b in kids[i + 1:]:
            bl, bt, bw, bh = rect(b)
            if "C50" in (a["name"], b["name"]):
                continue   # the lamps of the preview stand on its mast
            if al < bl + bw and bl < al + aw and at < bt + bh and bt < at + ah:
                errors.append("%s overlaps %s in %s" % (a["name"], b["name"], parent))
if errors:
    raise SystemExit("gen_a1: geometry:\n  " + "\n  ".join(errors))


# ---- handlers ------------------------------------------------------------------------------------

FORM["events"] = {"OnClose": "FormClose", "OnMouseWheel": "FormMouseWheel"}

EVENTS = {
    "Hodiny": {"OnTimer": "HodinyTimer"},
    "Blikac": {"OnTimer": "BlikacTimer"},
    "Kmitac": {"OnTimer": "KmitacTimer"},
    "Label1": {"OnClick": "Label1Click"},
    "Rychlost": {"OnChange": "RychlostChange"},
    "Varovani": {"OnChange": "VarovaniChange"},
    "PosledniVlakA": {"OnChange": "VarovaniChange"},
    "C60": {"OnClick": "C60Click"},
    "SimulaceScroll": {"OnChange": "SimulaceScrollChange"},
    "ScrollBar1": {"OnChange": "ScrollBar1Change"},
}
# Timers that run a handler named after them.
for name in ["Induktor", "Klika", "ZaverDK", "ZaverSt1", "ZaverSt2", "ZaverD"] + \
        ["TimerVlak" + l + d for d in ("Od", "Do") for l in "ABC"] + ["Signalista" + l for l in "ABC"]:
    EVENTS[name] = {"OnTimer": name + "Timer"}
# The levers of the block post panel: pressed and released.
for name in ("PakaTSB", "PakaNavBOd", "PakaNavBDo"):
    EVENTS[name] = {"OnMouseDown": name + "MouseDown", "OnMouseUp": name + "MouseUp"}
# Aspect cells and their lists.
for cell, lst in (("C03", "C04"), ("C06", "C07"), ("C09", "C10"), ("C16", "C17"), ("C19", "C20"), ("C22", "C23"),
                  ("C25", "C26"), ("C28", "C29"), ("C31", "C32"), ("C34", "C35"), ("C37", "C38"), ("C40", "C41")):
    EVENTS[cell] = {"OnChange": cell + "Change"}
    EVENTS[lst] = {"OnClick": lst + "Click"}
# Block fields and indicator cells: each bound to the handler named after it.
for name in ("NavDOd NavDDo NavKOd NavKDo NavFOd NavFDo ZavD ZavK ZavF NavDOdSt NavDDoSt NavKOdSt NavKDoSt "
             "NavFOdSt NavFDoSt ZavDSt ZavKSt ZavFSt HrDOd HrDDo HrKOd HrKDo HrFOd HrFDo PHDOd PHDDo TSD TSB NavBOd NavBDo "
             "Kolej1 Kolej2 Kolej3 Kolej4 KO1 KO2 KO3 KO4 KO5 IK1 IK2 IK3 IK4 IK5 IK6 IK7 IK8 IK9 IK10 IK11 "
             "IKA IKB IKC PZM PZA PZX").split():
    EVENTS[name] = {"OnChange": name + "Change"}
# The play and stop buttons of the media players on the tab "Zvuky".
for c in list(controls):
    if c["kind"] == "Button" and c["name"].startswith("Snd") and c["name"].endswith(("Play", "Stop")):
        EVENTS[c["name"]] = {"OnClick": "SoundButtonClick"}
for name, events in EVENTS.items():
    if name not in by_name:
        raise SystemExit("gen_a1: events for a control that does not exist: " + name)
    by_name[name]["events"] = events


# Families of cells that the program walks by index: the stuck-lever counters and the drag
# thresholds of the signal boxes' route and shunting keys.
FAMILIES = [
    {"name": "StuckLeversSt1", "first": 1, "last": 14, "control": "PakaA{i}"},
    {"name": "StuckLeversSt2", "first": 1, "last": 18, "control": "PakaB{i}"},
    {"name": "RouteKeyThresholdsSt1", "first": 1, "last": 3, "control": "Zavernik1{i}"},
    {"name": "RouteKeyThresholdsSt2", "first": 1, "last": 6, "control": "Zavernik2{i}"},
    {"name": "ShuntingKeyThresholdsSt1", "first": 1, "last": 3, "control": "Se1{i}"},
    {"name": "ShuntingKeyThresholdsSt2", "first": 1, "last": 4, "control": "Se2{i}"},
]


def dump():
    out = ['{', '  "form": ' + json.dumps(FORM, ensure_ascii=False) + ',', '  "controls": [']
    out.append(",\n".join("    " + json.dumps(c, ensure_ascii=False) for c in controls))
    out.append('  ],')
    out.append('  "families": [')
    out.append(",\n".join("    " + json.dumps(f, ensure_ascii=False) for f in FAMILIES))
    out.append('  ]')
    out.append('}')
    return "\n".join(out) + "\n"


# ---- preview ------------------------------------------------------------------------------------

FILL = {"GroupBox": None, "Label": (250, 240, 190), "Edit": (255, 255, 255), "SpinEdit": (220, 235, 255),
        "ComboBox": (225, 255, 225), "Memo": (255, 255, 255), "ListBox": (255, 210, 210),
        "CheckBox": (210, 210, 255), "Button": (200, 200, 200), "MediaPlayer": (120, 120, 120),
        "Shape": (60, 60, 60), "Image": (150, 100, 50), "Panel": None, "ScrollBar": (170, 170, 170)}


def png(path, w, h, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * w * 3:(y + 1) * w * 3]) for y in range(h))
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def preview(directory, root, w, h):
    pixels = bytearray([240] * (w * h * 3))

    def box(x, y, bw, bh, fill, edge):
        for yy in range(max(0, y), min(h, y + bh)):
            for xx in range(max(0, x), min(w, x + bw)):
                border = yy in (y, y + bh - 1) or xx in (x, x + bw - 1)
                col = edge if border else fill
                if col is not None:
                    pixels[(yy * w + xx) * 3:(yy * w + xx) * 3 + 3] = bytes(col)

    def walk(parent, ox, oy):
        for c in children.get(parent, []):
            l, t, cw, ch = rect(c)
            fill = tuple(c["color"]) if c["kind"] in ("Edit", "SpinEdit", "ListBox") and "color" in c else FILL.get(c["kind"])
            box(ox + l, oy + t, cw, ch, fill, (0, 0, 0) if c["kind"] != "Label" else None)
            walk(c["name"], ox + l, oy + t)

    walk(root, 0, 0)
    png(os.path.join(directory, "A1-%s.png" % root), w, h, pixels)


def main(argv):
    if "--check" in argv:
        sys.exit(0 if emit(OUT, dump(), check=True) else 1)
    emit(OUT, dump(), check=False)
    if "--preview" in argv:
        d = argv[argv.index("--preview") + 1]
        os.makedirs(d, exist_ok=True)
        for tab in ("C00", "ZabZar", "TabZvuky", "B0", "Nastaveni"):
            preview(d, tab, SHEET_W, SHEET_H)
        preview(d, "SimulaceObsah", CONTENT_W, CONTENT_H)
        preview(d, "SouZST", 640, 484)


main(sys.argv[1:])
