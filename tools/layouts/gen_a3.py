#!/usr/bin/env python3
"""Writes layouts/A3.json, the picture store: one auto-sized image per picture of
layouts/pictures/A3, named as the picture, packed into the window's client area.

    python3 tools/layouts/gen_a3.py [--check]

The window is never shown; the packing only keeps the pictures apart and inside 736 x 551.
"""
import json
import os
import struct
import sys

from layoutfile import emit

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PICTURES = os.path.join(ROOT, "layouts", "pictures", "A3")
OUT = os.path.join(ROOT, "layouts", "A3.json")
CLIENT_W, CLIENT_H = 736, 551
GAP = 2

# The store order: telephone lamps, block windows, latches, keys, buttons, levers, office keys,
# emergency buttons and releases, cranks, the empty vehicle place.
ORDER = (["TelBilaOff", "TelBilaOn", "ClonkaB", "ClonkaC", "ClonkaR", "ClonkaZ"]
         + ["Clonka%s%d" % (c, i) for c in ("CB", "RB", "ZB", "BR", "BZ", "BC") for i in (1, 2, 3)]
         + ["ZapadkaB", "ZapadkaR", "ZapadkaC", "Klicka0", "KlickaL", "KlickaP", "Zavernik0", "ZavernikL",
            "ZavernikP", "Tl", "Tl2", "Tl4", "Tl3", "Tl5"]
         + ["Paka%d" % i for i in range(1, 12)]
         + ["PakaHL", "PakaHP", "PakaDL", "PakaDP", "PakaSL", "PakaSP", "KlicOff", "Klic0", "KlicOn",
            "NVTOff", "NVTOn", "NVTStop", "NVTStop2", "NVZ", "NVZStop", "KlikaLOff", "KlikaLOn", "KlikaPOff",
            "KlikaPOn", "VozidloPrazdne"])
# Pictures drawn with their background colour left out.
TRANSPARENT = {"Klicka0", "KlickaL", "KlickaP", "Zavernik0", "ZavernikL", "ZavernikP", "Tl", "PakaHL", "PakaHP",
               "PakaDL", "PakaDP", "PakaSL", "PakaSP", "KlicOff", "Klic0", "KlicOn", "NVTOff", "NVTOn", "NVTStop",
               "NVTStop2", "NVZ", "NVZStop"}


def bmp_size(path):
    with open(path, "rb") as f:
        head = f.read(26)
    if head[:2] != b"BM":
        raise SystemExit("gen_a3: %s is not a bitmap" % path)
    w, h = struct.unpack("<ii", head[18:26])
    return w, abs(h)


def pack(sizes):
    """Skyline packing, tallest first: each picture goes where its top is lowest."""
    sky = [(0, CLIENT_W, 0)]  # segments (x, width, y)
    placed = {}
    for name in sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], ORDER.index(n))):
        w, h = sizes[name][0] + GAP, sizes[name][1] + GAP
        best = None
        for i, (x, _, _) in enumerate(sky):
            if x + w > CLIENT_W:
                break
            top, span, j = 0, 0, i
            while span < w:
                top = max(top, sky[j][2])
                span += sky[j][1]
                j += 1
            if best is None or top < best[1]:
                best = (x, top)
        if best is None or best[1] + h - GAP > CLIENT_H:
            raise SystemExit("gen_a3: %s does not fit" % name)
        x, y = best
        placed[name] = (x, y)
        new = []
        for sx, sw, sy in sky:
            if sx + sw <= x or sx >= x + w:
                new.append((sx, sw, sy))
                continue
            if sx < x:
                new.append((sx, x - sx, sy))
            if sx + sw > x + w:
                new.append((x + w, sx + sw - x - w, sy))
        new.append((x, w, y + h))
        sky = sorted(new)
    return placed


def main(argv):
    files = sorted(f[:-4] for f in os.listdir(PICTURES) if f.endswith(".bmp"))
    if sorted(files) != sorted(ORDER) or len(ORDER) != 69:
        raise SystemExit("gen_a3: the pictures in layouts/pictures/A3 are not the 69 store pictures")
    sizes = {n: bmp_size(os.path.join(PICTURES, n + ".bmp")) for n in ORDER}
    at = pack(sizes)
    form = {"name": "A3", "class": "TA3", "caption": "A3", "borderStyle": "sizeable",
            "clientWidth": CLIENT_W, "clientHeight": CLIENT_H}
    controls = []
    for n in ORDER:
        c = {"kind": "Image", "name": n, "left": at[n][0], "top": at[n][1], "width": sizes[n][0],
             "height": sizes[n][1], "autoSize": True, "picture": "pictures/A3/%s.bmp" % n}
        if n in TRANSPARENT:
            c["transparent"] = True
        controls.append(c)
    out = ["{", '  "form": ' + json.dumps(form, ensure_ascii=False) + ",", '  "controls": [',
           ",\n".join("    " + json.dumps(c, ensure_ascii=False) for c in controls), "  ]", "}"]
    text = "\n".join(out) + "\n"
    sys.exit(0 if emit(OUT, text, check="--check" in argv) else 1)


main(sys.argv[1:])
