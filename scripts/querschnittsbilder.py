#!/usr/bin/env python3
"""Writes the pictures of the bridge cross-section sheet (data/BILDER/*.bmp).

Drawn once from this script and kept in the repository; run it again after
a change here.  The pictures are plain one-bit bitmaps: the outline of the
default section of each type, each dimension field of the geometry page as
a dimension line labelled with its field code (the label the sheet shows
beside the field), the flange parts of the effective-width pages, the
reinforcing-steel layers numbered as the sheet numbers them, the span
systems, and the small pictures of the buttons and sheets."""
import math
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "BILDER")

# 3 x 5 pixel glyphs.
GLYPHS = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
    "d": ["001", "001", "111", "101", "111"], "b": ["100", "100", "111", "101", "111"],
    "h": ["100", "100", "111", "101", "101"], "D": ["110", "101", "101", "101", "110"],
    "l": ["010", "010", "010", "010", "011"], "s": ["011", "100", "010", "001", "110"],
    "e": ["111", "101", "111", "100", "111"], "m": ["000", "110", "111", "101", "101"],
    "c": ["000", "111", "100", "100", "111"], "x": ["000", "101", "010", "010", "101"],
    "f": ["011", "010", "111", "010", "010"], "/": ["001", "001", "010", "100", "100"],
    "?": ["111", "001", "011", "000", "010"], "!": ["010", "010", "010", "000", "010"],
    "+": ["000", "010", "111", "010", "000"], "-": ["000", "000", "111", "000", "000"],
    " ": ["000", "000", "000", "000", "000"], "L": ["100", "100", "100", "100", "111"],
    "K": ["101", "110", "100", "110", "101"], "E": ["111", "100", "111", "100", "111"],
    "I": ["111", "010", "010", "010", "111"], "A": ["010", "101", "111", "101", "101"],
}


class Bild:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.p = [[0] * w for _ in range(h)]

    def punkt(self, x, y):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[y][x] = 1

    def linie(self, x1, y1, x2, y2, dick=1):
        n = int(max(abs(x2 - x1), abs(y2 - y1))) + 1
        for i in range(n + 1):
            t = i / n
            x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
            for dx in range(dick):
                for dy in range(dick):
                    self.punkt(x + dx, y + dy)

    def text(self, x, y, s):
        for k, ch in enumerate(s):
            g = GLYPHS.get(ch, GLYPHS["?"])
            for r, zeile in enumerate(g):
                for c, bit in enumerate(zeile):
                    if bit == "1":
                        self.punkt(x + 4 * k + c, y + r)

    def rahmen(self):
        self.linie(0, 0, self.w - 1, 0)
        self.linie(0, self.h - 1, self.w - 1, self.h - 1)
        self.linie(0, 0, 0, self.h - 1)
        self.linie(self.w - 1, 0, self.w - 1, self.h - 1)

    def schreibe(self, name):
        zeile = ((self.w + 31) // 32) * 4
        daten = bytearray()
        for y in range(self.h - 1, -1, -1):
            b = bytearray(zeile)
            for x in range(self.w):
                if not self.p[y][x]:  # white background: bit 1 = palette entry 1 (white)
                    b[x // 8] |= 0x80 >> (x % 8)
            daten += b
        kopf = struct.pack("<2sIHHI", b"BM", 62 + len(daten), 0, 0, 62)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 1, 0, len(daten), 2835, 2835, 2, 2)
        palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(kopf + info + palette + bytes(daten))


# Default outlines (cm), as the program creates them.
def kreis(n=32, D=80.0):
    return [(D / 2 + D / 2 * math.cos(math.radians(90 + k * 360 / n)),
             D / 2 + D / 2 * math.sin(math.radians(90 + k * 360 / n))) for k in range(n)]


UMRISSE = {
    1: [(0, 0), (80, 0), (80, 120), (0, 120)],
    2: [(0, 0), (700, 0), (700, 30), (560, 30), (450, 60), (425, 160), (275, 160), (250, 60), (140, 30), (0, 30)],
    3: [(0, 0), (300, 0), (300, 30), (200, 30), (200, 100), (300, 100), (300, 130), (0, 130), (0, 100), (100, 100),
        (100, 30), (0, 30)],
    4: [(0, 0), (230, 0), (293, 0), (500, 0), (575, 1), (575, 21), (353, 44), (293, 91), (250, 291), (220, 311),
        (0, 311), (-220, 311), (-250, 291), (-293, 91), (-353, 44), (-575, 21), (-575, 1), (-500, 0), (-293, 0),
        (-230, 0), (0, 0), (0, 28), (-100, 28), (-230, 45), (-230, 45), (-230, 91), (-200, 251), (-180, 271),
        (0, 271), (180, 271), (200, 251), (230, 91), (230, 45), (230, 45), (100, 28), (0, 28)],
    5: kreis(),
}

# Dimension fields: code -> (axis, point i, point j); the dimension is the
# coordinate difference of the two points along the axis ("y" or "z").
MASSE = {
    1: {375: ("y", 0, 1), 374: ("z", 1, 2)},
    2: {385: ("y", 9, 8), 387: ("y", 8, 7), 394: ("y", 7, 6), 379: ("y", 6, 5), 395: ("y", 5, 4),
        388: ("y", 4, 3), 386: ("y", 3, 2), 380: ("z", 0, 9), 382: ("z", 8, 7), 384: ("z", 7, 6),
        381: ("z", 1, 2), 383: ("z", 3, 4)},
    3: {459: ("y", 11, 10), 458: ("y", 10, 3), 460: ("y", 3, 2), 379: ("y", 9, 4), 395: ("y", 4, 5),
        394: ("y", 8, 9), 380: ("z", 0, 11), 382: ("z", 11, 10), 381: ("z", 1, 2), 383: ("z", 2, 3),
        388: ("z", 5, 6), 386: ("z", 4, 5), 457: ("z", 8, 7), 456: ("z", 9, 8), 384: ("z", 10, 9)},
    4: {380: ("y", 35, 34), 382: ("y", 34, 33), 459: ("y", 0, 3), 458: ("y", 3, 4), 381: ("y", 6, 4),
        460: ("y", 7, 6), 457: ("y", 10, 9), 394: ("y", 9, 8), 558: ("z", 4, 5), 560: ("z", 5, 6),
        561: ("z", 6, 7), 562: ("z", 7, 8), 563: ("z", 8, 9), 553: ("z", 20, 21), 552: ("z", 21, 28),
        551: ("z", 28, 10), 488: ("y", 11, 10), 489: ("y", 12, 11), 550: ("z", 12, 11), 487: ("y", 17, 20),
        486: ("y", 16, 17), 491: ("y", 16, 14), 490: ("y", 14, 13), 548: ("z", 13, 12), 547: ("z", 14, 13),
        546: ("z", 15, 14), 545: ("z", 16, 15), 493: ("y", 22, 21), 492: ("y", 23, 22), 554: ("z", 22, 23),
        555: ("z", 23, 24), 497: ("y", 24, 25), 496: ("y", 25, 26), 495: ("y", 26, 27), 494: ("y", 27, 28),
        556: ("z", 25, 26), 557: ("z", 26, 27), 456: ("y", 28, 29), 384: ("y", 29, 30), 383: ("y", 30, 31),
        386: ("y", 31, 32), 566: ("z", 30, 29), 565: ("z", 31, 30), 559: ("z", 34, 33), 564: ("z", 33, 32)},
    5: {},
}
ANSICHTEN_HK = {
    1: range(486, 498),
    2: list(range(545, 549)) + list(range(550, 558)),
    3: [380, 381, 382, 383, 384, 386, 394, 456, 457, 458, 459, 460],
    4: range(558, 567),
}


class Zeichnung:
    """An outline fitted into a picture, y to the right, z downwards."""

    def __init__(self, bild, punkte, rand=22):
        self.b = bild
        ys = [p[0] for p in punkte]
        zs = [p[1] for p in punkte]
        self.y0, self.z0 = min(ys), min(zs)
        breite, hoehe = max(ys) - self.y0 or 1, max(zs) - self.z0 or 1
        self.m = min((bild.w - 2 * rand) / breite, (bild.h - 2 * rand) / hoehe)
        self.ry = (bild.w - breite * self.m) / 2
        self.rz = (bild.h - hoehe * self.m) / 2
        self.punkte = punkte

    def xy(self, p):
        return self.ry + (p[0] - self.y0) * self.m, self.rz + (p[1] - self.z0) * self.m

    def umriss(self, dick=1, von=0, bis=None):
        pts = self.punkte
        n = len(pts)
        bis = n if bis is None else bis
        for i in range(von, bis):
            a, b = self.xy(pts[i]), self.xy(pts[(i + 1) % n])
            self.b.linie(a[0], a[1], b[0], b[1], dick)

    def mass(self, code, achse, i, j, lage):
        a, b = self.xy(self.punkte[i]), self.xy(self.punkte[j])
        text = str(code)
        if achse == "y":
            z = a[1] + lage
            self.b.linie(a[0], z, b[0], z)
            self.b.linie(a[0], z - 2, a[0], z + 2)
            self.b.linie(b[0], z - 2, b[0], z + 2)
            self.b.text((a[0] + b[0]) / 2 - 6, z + (2 if lage > 0 else -7), text)
        else:
            y = a[0] + lage
            self.b.linie(y, a[1], y, b[1])
            self.b.linie(y - 2, a[1], y + 2, a[1])
            self.b.linie(y - 2, b[1], y + 2, b[1])
            self.b.text(y + (2 if lage > 0 else -13), (a[1] + b[1]) / 2 - 2, text)


def geometrie(typ, name, felder=None):
    b = Bild(440, 200)
    z = Zeichnung(b, UMRISSE[typ], 28)
    z.umriss()
    mitte = sum(p[0] for p in UMRISSE[typ]) / len(UMRISSE[typ])
    for k, (code, (achse, i, j)) in enumerate(sorted(MASSE[typ].items())):
        if felder is not None and code not in felder:
            continue
        p = UMRISSE[typ][i]
        if achse == "y":
            lage = -8 - 7 * (k % 2) if p[1] <= 40 else 8 + 7 * (k % 2)
        else:
            lage = 8 + 8 * (k % 2) if p[0] >= mitte else -8 - 8 * (k % 2)
        z.mass(code, achse, i, j, lage)
    if typ == 5:
        z.b.text(b.w // 2 - 2, b.h // 2 - 2, "D")
        z.b.text(10, 10, "370 D  371 d")
    b.rahmen()
    b.schreibe(name)


def breiten(typ, name, teile):
    b = Bild(440, 200)
    z = Zeichnung(b, UMRISSE[typ], 28)
    z.umriss()
    for k, (i, j) in enumerate(teile):
        a, c = z.xy(UMRISSE[typ][i]), z.xy(UMRISSE[typ][j])
        zz = min(a[1], c[1]) - 10
        b.linie(a[0], zz, c[0], zz)
        b.text((a[0] + c[0]) / 2 - 4, zz - 8, "b%d" % (k + 1))
    b.rahmen()
    b.schreibe(name)


def lagen(typ, name, hervor=None, ansicht=None):
    b = Bild(440, 200)
    pts = UMRISSE[typ]
    z = Zeichnung(b, pts, 28)
    z.umriss()
    if typ == 5:
        c = z.xy((40, 40))
        for k, r in enumerate((34, 10)):
            for g in range(64):
                w1, w2 = 2 * math.pi * g / 64, 2 * math.pi * (g + 1) / 64
                b.linie(c[0] + r * z.m * math.cos(w1), c[1] + r * z.m * math.sin(w1),
                        c[0] + r * z.m * math.cos(w2), c[1] + r * z.m * math.sin(w2), 3 if hervor == k else 1)
            b.text(c[0] + r * z.m - 3, c[1] - 8, str(k + 1))
    else:
        n = len(pts)
        mitte = z.xy((sum(p[0] for p in pts) / n, sum(p[1] for p in pts) / n))
        for i in range(n):
            if typ == 4 and ansicht is not None:
                links = 10 <= i <= 27
                if links != (ansicht == 1):
                    continue
            a, c = z.xy(pts[i]), z.xy(pts[(i + 1) % n])
            if abs(a[0] - c[0]) + abs(a[1] - c[1]) < 1:
                continue
            # the layer just inside its edge
            mx, my = (a[0] + c[0]) / 2, (a[1] + c[1]) / 2
            dx, dy = mitte[0] - mx, mitte[1] - my
            l = math.hypot(dx, dy) or 1
            o = 4
            b.linie(a[0] + dx / l * o, a[1] + dy / l * o, c[0] + dx / l * o, c[1] + dy / l * o, 3 if hervor == i else 1)
            b.text(mx + dx / l * 10 - 3, my + dy / l * 10 - 2, str(i + 1))
    b.rahmen()
    b.schreibe(name)


def system(name, art, norm):
    b = Bild(220, 80)
    y0, y1, z = 20, 200, 45
    b.linie(y0, z, y1, z, 2)
    lager = {0: (y0, y1), 1: (y0, y1), 2: (y0, y1), 3: (y1,)}[art]
    for y in lager:
        b.linie(y - 5, z + 8, y, z)
        b.linie(y + 5, z + 8, y, z)
        b.linie(y - 5, z + 8, y + 5, z + 8)
    if art in (1, 2):  # continuing spans
        b.linie(y1, z, y1 + 15, z, 1)
    if art == 2:
        b.linie(y0 - 15, z, y0, z, 1)
    if art == 3:
        b.linie(y1 - 2, z - 10, y1 - 2, z + 10, 3)
    b.text(100, z + 14, "l")
    b.text(8, 8, "1075" if norm == 0 else "fb102")
    b.rahmen()
    b.schreibe(name)


def knopf(name, zeichen):
    b = Bild(150, 25)
    b.text(6, 10, zeichen)
    b.rahmen()
    b.schreibe(name)


def main():
    os.makedirs(OUT, exist_ok=True)
    for typ in (1, 2, 3, 5):
        geometrie(typ, "quer%02d_1.bmp" % typ)
        lagen(typ, "quer%02d_4.bmp" % typ)
        zahl = {1: 6, 2: 14, 3: 18, 5: 2}[typ]
        for i in range(zahl):
            lagen(typ, "quer%02d_4_%02d.bmp" % (typ, i), hervor=i)
    for v in range(1, 5):
        geometrie(4, "quer04_1_%d.bmp" % v, set(ANSICHTEN_HK[v]))
    breiten(2, "quer02_2.bmp", [(9, 7), (4, 2)])
    breiten(3, "quer03_2.bmp", [(11, 10), (3, 2), (8, 9), (4, 5)])
    breiten(4, "quer04_2_1.bmp", [(16, 18), (19, 20), (26, 28)])
    breiten(4, "quer04_2_2.bmp", [(0, 1), (2, 4), (28, 30)])
    lagen(4, "quer04_4_1.bmp", ansicht=1)
    lagen(4, "quer04_4_2.bmp", ansicht=3)
    for art in range(4):
        system("MWB_1075_%02d.bmp" % (art + 1), art, 0)
        system("MWB_FB102_%02d.bmp" % (art + 1), art, 1)
    knopf("querbut_1.bmp", "+  /  -")
    for typ in range(1, 6):
        knopf("querbut_2_%d.bmp" % typ, ["RE", "PB", "DT", "HK", "KR"][typ - 1].replace("R", "L"))
    knopf("querbut_3.bmp", "? !")
    for name in ("BST_Pos.bmp", "BST_vor.bmp"):
        b = Bild(92, 95)
        b.linie(10, 20, 80, 20, 2)
        for x in range(15, 80, 15):
            b.linie(x, 40, x + 2, 40, 3)
        b.text(40, 50, "s")
        b.text(82, 30, "c")
        b.rahmen()
        b.schreibe(name)
    for k in (0, 1):
        b = Bild(5, 5)
        for x in range(5):
            for y in range(5):
                if (x - 2) ** 2 + (y - 2) ** 2 <= (4 if k else 2):
                    b.punkt(x, y)
        b.schreibe("Bew1_%d.bmp" % k)
    b = Bild(72, 55)
    b.linie(10, 45, 36, 5, 2)
    b.linie(36, 5, 62, 45, 2)
    b.linie(10, 45, 62, 45, 2)
    b.text(35, 20, "!")
    b.schreibe("checkpic.bmp")


if __name__ == "__main__":
    main()
