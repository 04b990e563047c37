#!/usr/bin/env python3
"""Writes the sketches of the punching program's geometry and load sheets
(data/BILDER/b009*.bmp for the slab, b010*.bmp for the ground slab).

Drawn once from this script and kept in the repository; run it again after
a change here.  Plain one-bit bitmaps of 380 x 320 pixels (the load-sheet
pictures 136 x 126), white transparent: the base sketch of each view, and
the overlays the sheet lays over it (free edges, the column head's outline,
the column).  Lines only, labelled with the letters of the dimensions the
sheet prints beside its spots."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from querschnittsbilder import Bild  # noqa: E402

W, H = 380, 320
# Plan: the slab square and the column about its middle.
PX0, PY0, PX1, PY1 = 40, 40, 300, 290
CX, CY, C = 170, 165, 30


def gestrichelt(b, x1, y1, x2, y2, n=24):
    for k in range(n):
        if k % 2 == 0:
            t1, t2 = k / n, (k + 1) / n
            b.linie(x1 + (x2 - x1) * t1, y1 + (y2 - y1) * t1, x1 + (x2 - x1) * t2, y1 + (y2 - y1) * t2)


def rechteck(b, x1, y1, x2, y2, dick=1):
    b.linie(x1, y1, x2, y1, dick)
    b.linie(x2, y1, x2, y2, dick)
    b.linie(x2, y2, x1, y2, dick)
    b.linie(x1, y2, x1, y1, dick)


def kreis(b, x, y, r, dick=1):
    import math
    n = max(24, int(r * 3))
    for k in range(n):
        a1, a2 = 2 * math.pi * k / n, 2 * math.pi * (k + 1) / n
        b.linie(x + r * math.cos(a1), y + r * math.sin(a1), x + r * math.cos(a2), y + r * math.sin(a2), dick)


def draufsicht(name, boden):
    b = Bild(W, H)
    for x1, y1, x2, y2 in ((PX0, PY0, PX1, PY0), (PX1, PY0, PX1, PY1), (PX1, PY1, PX0, PY1), (PX0, PY1, PX0, PY0)):
        gestrichelt(b, x1, y1, x2, y2)
    b.text(PX1 - 20, PY1 + 6, "x")
    b.text(PX0 - 10, PY0 + 4, "y")
    if boden:
        b.text(PX0 + 4, PY0 + 4, "B")
    b.schreibe(name)


def ueberlagerung(name, zeichnen):
    b = Bild(W, H)
    zeichnen(b)
    b.schreibe(name)


def schnitt(name, art, boden, rand):
    b = Bild(W, H)
    oben, unten = (150, 180) if not boden else (200, 230)
    b.linie(30, oben, 340, oben, 2)
    b.linie(30, unten, 150, unten, 2)
    b.linie(190, unten, 340, unten, 2)
    if art == 2:  # sloped head
        b.linie(150, unten, 160, unten + 20, 2)
        b.linie(180, unten + 20, 190, unten, 2)
    elif art == 3:  # stepped head
        b.linie(150, unten, 150, unten + 20, 2)
        b.linie(150, unten + 20, 160, unten + 20, 2)
        b.linie(190, unten, 190, unten + 20, 2)
        b.linie(180, unten + 20, 190, unten + 20, 2)
    fuss = unten + (20 if art > 1 else 0)
    if boden:
        b.linie(160, oben, 160, 100, 2)
        b.linie(180, oben, 180, 100, 2)
    else:
        b.linie(160, fuss, 160, 280, 2)
        b.linie(180, fuss, 180, 280, 2)
    gestrichelt(b, 30, oben, 30, unten, 4)
    gestrichelt(b, 340, oben, 340, unten, 4)
    b.text(350, oben + 12, "h")
    b.text(350, oben + 24, "d")
    if rand:
        b.linie(30, oben, 30, unten, 2)
    b.schreibe(name)


def rand_schnitt(name, boden):
    b = Bild(W, H)
    oben, unten = (150, 180) if not boden else (200, 230)
    b.linie(30, oben, 30, unten, 3)
    b.text(20, unten + 8, "r")
    b.schreibe(name)


def aussparungen():
    b = Bild(W, H)
    rechteck(b, 150, 20, 180, 50, 2)
    rechteck(b, 230, 25, 260, 45)
    b.linie(230, 25, 260, 45)
    b.linie(230, 45, 260, 25)
    b.text(205, 50, "xA")
    b.text(262, 28, "yA")
    b.schreibe("b009lf.bmp")


def lastbild(name, boden):
    b = Bild(136, 126)
    b.linie(10, 70, 126, 70, 2)
    b.linie(10, 90, 126, 90, 2)
    if boden:
        b.linie(58, 70, 58, 20, 2)
        b.linie(78, 70, 78, 20, 2)
        for x in range(14, 126, 12):
            b.linie(x, 110, x, 92)
        b.text(60, 112, "sB")
    else:
        b.linie(58, 90, 58, 122, 2)
        b.linie(78, 90, 78, 122, 2)
        for x in range(14, 126, 12):
            b.linie(x, 50, x, 68)
        b.text(64, 40, "q")
    b.schreibe(name)


def menueleiste():
    """The main bar of the program (mainbuts_009.bmp, 418 x 40): the seven
    button frames of 40 x 30 at their places, labelled."""
    b = Bild(418, 40)
    # Labels in the glyphs the picture font has: parameters, geometry, loads,
    # compute, print, help, end.
    for x, name in ((1, "1"), (46, "2"), (91, "3"), (168, "4"), (258, "5"), (303, "?"), (348, "ENDE")):
        rechteck(b, x, 1, x + 39, 30)
        b.text(x + 4, 12, name)
    b.schreibe("mainbuts_009.bmp")


def main():
    menueleiste()
    draufsicht("b009d.bmp", False)
    draufsicht("b010d.bmp", True)
    ueberlagerung("b009drx.bmp", lambda b: b.linie(PX0, PY1, PX1, PY1, 3))
    ueberlagerung("b009drxk.bmp", lambda b: (b.linie(PX0, PY1, PX1, PY1, 3), b.text(CX + 4, PY1 - 10, "r")))
    ueberlagerung("b009dry.bmp", lambda b: b.linie(PX0, PY0, PX0, PY1, 3))
    ueberlagerung("b009dvr.bmp", lambda b: rechteck(b, CX - C - 20, CY - C - 20, CX + C + 20, CY + C + 20))
    ueberlagerung("b009dvk.bmp", lambda b: kreis(b, CX, CY, C + 25))
    ueberlagerung("b009dsr.bmp", lambda b: rechteck(b, CX - C, CY - C, CX + C, CY + C, 2))
    ueberlagerung("b009dsk.bmp", lambda b: kreis(b, CX, CY, C, 2))
    for achse in ("xz", "yz"):
        for art in (1, 2, 3):
            schnitt("b009%s%d.bmp" % (achse, art), art, False, False)
        schnitt("b010%s1.bmp" % achse, 1, True, False)
        rand_schnitt("b009%sr.bmp" % achse, False)
        rand_schnitt("b010%sr.bmp" % achse, True)
    aussparungen()
    lastbild("b009lp.bmp", False)
    lastbild("b010lp.bmp", True)


if __name__ == "__main__":
    main()
