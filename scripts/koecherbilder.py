#!/usr/bin/env python3
"""Writes the pictures of the footing program's socket sheet
(data/BILDER/bmp12/Koecher*.bmp).

Drawn once from this script and kept in the repository; run it again after
a change here.  Plain one-bit bitmaps of 302 x 292 pixels, white
transparent, laid over each other at the same place of the sheet: the
section through the socket with keyed or smooth inner faces, the overlay
with the dimension lines beside the fields of the section tabs, the
overlays of the bar distances and of the vertical socket bars, and the
column's cross-section with its four reinforced faces.  The sheet's fields
sit on the pictures: the dimension lines end beside them."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import querschnittsbilder as q  # noqa: E402
from querschnittsbilder import Bild  # noqa: E402
from stanzbilder import gestrichelt, rechteck  # noqa: E402

q.OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "BILDER", "bmp12")
q.GLYPHS.setdefault("O", ["111", "101", "101", "101", "111"])
q.GLYPHS.setdefault("y", ["101", "101", "111", "001", "111"])

W, H = 302, 292
# The section (picture pixels): slab top and bottom, the walls' outer and
# inner faces at the top, the pocket's bottom, the column and its foot.
OK, UK = 178, 286
WAND_OBEN = 42
AUSSEN_L, INNEN_L, INNEN_R, AUSSEN_R = 78, 108, 214, 244
TASCHE = 240
STUETZE_L, STUETZE_R, FUSS = 122, 200, 228


def zacken(b, x, y1, y2, richtung):
    """An inner face with keys: teeth 6 px deep every 12 px."""
    y = y1
    while y + 12 <= y2:
        b.linie(x, y, x + richtung * 6, y + 4)
        b.linie(x + richtung * 6, y + 4, x + richtung * 6, y + 8)
        b.linie(x + richtung * 6, y + 8, x, y + 12)
        y += 12
    if y < y2:
        b.linie(x, y, x, y2)


def schnitt(verzahnt):
    b = Bild(W, H)
    # slab
    b.linie(4, OK, AUSSEN_L, OK, 2)
    b.linie(AUSSEN_R, OK, W - 5, OK, 2)
    b.linie(4, UK, W - 5, UK, 2)
    b.linie(4, OK, 4, UK, 2)
    b.linie(W - 5, OK, W - 5, UK, 2)
    # socket walls above the slab
    b.linie(AUSSEN_L, WAND_OBEN, AUSSEN_L, OK, 2)
    b.linie(AUSSEN_R, WAND_OBEN, AUSSEN_R, OK, 2)
    b.linie(AUSSEN_L, WAND_OBEN, INNEN_L, WAND_OBEN, 2)
    b.linie(INNEN_R, WAND_OBEN, AUSSEN_R, WAND_OBEN, 2)
    # inner faces down to the pocket's bottom
    if verzahnt:
        zacken(b, INNEN_L, WAND_OBEN, TASCHE, 1)
        zacken(b, INNEN_R, WAND_OBEN, TASCHE, -1)
    else:
        b.linie(INNEN_L, WAND_OBEN, INNEN_L, TASCHE, 2)
        b.linie(INNEN_R, WAND_OBEN, INNEN_R, TASCHE, 2)
    b.linie(INNEN_L, TASCHE, INNEN_R, TASCHE, 2)
    # the column in the pocket
    b.linie(STUETZE_L, 2, STUETZE_L, FUSS, 2)
    b.linie(STUETZE_R, 2, STUETZE_R, FUSS, 2)
    b.linie(STUETZE_L, FUSS, STUETZE_R, FUSS, 2)
    # the joint filling, dashed
    for x in (INNEN_L + 7, INNEN_R - 7):
        gestrichelt(b, x, WAND_OBEN + 4, x, TASCHE - 2, 30)
    gestrichelt(b, STUETZE_L + 4, FUSS + 6, STUETZE_R - 4, FUSS + 6, 12)
    return b


def mass_x(b, x1, x2, y):
    b.linie(x1, y, x2, y)
    b.linie(x1, y - 4, x1, y + 4)
    b.linie(x2, y - 4, x2, y + 4)


def mass_y(b, x, y1, y2):
    b.linie(x, y1, x, y2)
    b.linie(x - 4, y1, x + 4, y1)
    b.linie(x - 4, y2, x + 4, y2)


def abmessungen():
    b = Bild(W, H)
    mass_x(b, STUETZE_L, STUETZE_R, 14)          # column width (field at 143/22)
    mass_x(b, INNEN_L, STUETZE_L, 52)            # top joint (field at 73/60)
    mass_x(b, AUSSEN_L, INNEN_L, 96)             # top wall thickness (field at 13/102)
    mass_y(b, 66, WAND_OBEN, OK)                 # height above the slab (field at 13/153)
    mass_y(b, 66, OK, TASCHE)                    # depth below the slab (field at 13/202)
    mass_y(b, 112, FUSS, TASCHE)                 # joint under the column's foot (field at 44/248)
    b.linie(98, 234, 112, 234)
    mass_x(b, STUETZE_R, INNEN_R, 256)           # bottom joint (field at 147/260)
    b.linie(STUETZE_R, FUSS, STUETZE_R, 252)
    b.linie(INNEN_R, TASCHE, INNEN_R, 252)
    b.text(AUSSEN_R + 6, OK - 10, "OK")
    return b


def stahlabstand():
    b = Bild(W, H)
    # the column bar and its edge distance (field at 142/19)
    b.linie(STUETZE_L + 8, 30, STUETZE_L + 8, FUSS - 8, 1)
    mass_x(b, STUETZE_L, STUETZE_L + 8, 14)
    # the inner socket bar and its distance from the inner face (field at 74/66)
    b.linie(INNEN_L - 8, WAND_OBEN + 6, INNEN_L - 8, UK - 10, 1)
    mass_x(b, INNEN_L - 8, INNEN_L, 58)
    return b


def vertikalbewehrung():
    b = Bild(W, H)
    # two legs of the vertical socket bars with their distance (field at 27/110)
    for x in (AUSSEN_L + 7, INNEN_L - 8):
        b.linie(x, WAND_OBEN + 6, x, UK - 10, 2)
    b.linie(AUSSEN_L + 7, UK - 10, INNEN_L - 8, UK - 10, 2)
    mass_x(b, AUSSEN_L + 7, INNEN_L - 8, 104)
    for x in (INNEN_R + 8, AUSSEN_R - 7):
        b.linie(x, WAND_OBEN + 6, x, UK - 10, 2)
    b.linie(INNEN_R + 8, UK - 10, AUSSEN_R - 7, UK - 10, 2)
    return b


def stuetzenbewehrung():
    """The column's cross-section: faces 1 and 2 (x) opposite each other,
    3 and 4 (y); the areas are entered in the rows of A_s1 = A_s2 (field at
    137/25) and A_s3 = A_s4 (137/62), the bar diameter at 192/144."""
    b = Bild(W, H)
    x1, y1, x2, y2 = 40, 110, 170, 240
    rechteck(b, x1, y1, x2, y2, 2)
    r = 10
    for x in range(x1 + r + 6, x2 - r, 18):
        for y in (y1 + r, y2 - r):
            rechteck(b, x - 2, y - 2, x + 2, y + 2)
    for y in range(y1 + r + 18, y2 - r - 6, 18):
        for x in (x1 + r, x2 - r):
            rechteck(b, x - 2, y - 2, x + 2, y + 2)
    b.text((x1 + x2) // 2 - 2, y1 - 10, "1")
    b.text((x1 + x2) // 2 - 2, y2 + 5, "2")
    b.text(x1 - 10, (y1 + y2) // 2 - 2, "3")
    b.text(x2 + 6, (y1 + y2) // 2 - 2, "4")
    b.text(x2 + 20, y2 - 8, "x")
    b.linie(x2 + 10, y2 - 2, x2 + 18, y2 - 2)
    b.text(x1 - 3, y2 + 16, "y")
    b.linie(x1 + 2, y2 + 4, x1 + 2, y2 + 14)
    return b


def main():
    schnitt(True).schreibe("Koecher_rauh.bmp")
    schnitt(False).schreibe("Koecher_glatt.bmp")
    abmessungen().schreibe("Koecher_Abmessungen.bmp")
    stahlabstand().schreibe("Koecher_Stahlabstand.bmp")
    vertikalbewehrung().schreibe("KoecherVertBew2.bmp")
    stuetzenbewehrung().schreibe("KoecherBewStuetze.bmp")


if __name__ == "__main__":
    main()
