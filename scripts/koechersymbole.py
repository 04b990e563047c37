#!/usr/bin/env python3
"""Writes the pictograms of the socket and block footing chapter of the
footing documents (data/FONT/KoecherDBV.ocm, BlockDBV.ocm,
KoecherWandBez.ocm), in the form of the other pictograms (see
scripts/pictograms.py).

Drawn once from this script and kept in the repository; run it again after
a change here.  Each is 6.0 x 4.8 cm, the size the document gives it:
- KoecherDBV: the section through a socket in the x/z plane with the
  strut-and-tie model of the socket (the column's shear force H hung back
  by T_h1 and lifted by T_v1 in the far wall, the column bars' tension F_s
  passed on by T_v2 over the offset a and the strut C1 with its horizontal
  part T_h2), the embedment t and the inner lever arm z;
- BlockDBV: the same for a column set in a block (F_s over a to T_v);
- KoecherWandBez: the socket in plan with its sides 1 and 2 across x and
  3 and 4 across y, the names of the reinforcement tables."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictograms as p  # noqa: E402
from pictograms import Symbol  # noqa: E402

W, H = 6.0, 4.8
# The section (cm of the pictogram): slab, socket walls, pocket and column.
PLATTE_U, PLATTE_O = 0.5, 1.4
WAND_O = 3.6
AUSSEN_L, INNEN_L, INNEN_R, AUSSEN_R = 1.4, 2.0, 4.0, 4.6
TASCHE = 1.0
STUETZE_L, STUETZE_R, FUSS, KOPF = 2.35, 3.65, 1.15, 4.6
BEW_L, BEW_R = 2.55, 3.45          # the column bars
WANDBEW_L, WANDBEW_R = 1.7, 4.3    # the vertical socket bars


def bemassung(s, x1, y1, x2, y2, text, dx=0.0, dy=0.0):
    """A dimension line with ticks at both ends and its letter beside it."""
    s.pen(p.LINE)
    s.width(0.012)
    s.line(x1, y1, x2, y2)
    if y1 == y2:
        for x in (x1, x2):
            s.line(x, y1 - 0.08, x, y1 + 0.08)
        s.text((x1 + x2) / 2 + dx, y1 + 0.06 + dy, text, 0.2, 2 + 32)
    else:
        for y in (y1, y2):
            s.line(x1 - 0.08, y, x1 + 0.08, y)
        s.text(x1 + 0.08 + dx, (y1 + y2) / 2 + dy, text, 0.2, 1 + 16)


def kraft(s, x1, y1, x2, y2, text, tx, ty, align=1 + 16):
    s.pen(p.ARROW)
    s.width(0.025)
    s.arrow(x1, y1, x2, y2, 0.15)
    s.pen(p.LINE)
    s.text(tx, ty, text, 0.2, align)


def stuetze(s):
    pts = [(STUETZE_L, FUSS), (STUETZE_R, FUSS), (STUETZE_R, KOPF), (STUETZE_L, KOPF)]
    s.pen(p.FACE)
    s.poly(pts)
    s.pen(p.LINE)
    s.width(0.03)
    s.outline([(STUETZE_L, KOPF), (STUETZE_L, FUSS), (STUETZE_R, FUSS), (STUETZE_R, KOPF)], closed=False)
    s.width(0.015)
    s.dashes(True)
    for x in (BEW_L, BEW_R):
        s.line(x, FUSS + 0.1, x, KOPF)
    s.dashes(False)


def hebel(s, oben):
    """The offset a of the bars, the inner lever arm z, the embedment t."""
    bemassung(s, WANDBEW_L, 0.25, BEW_L, 0.25, "a")
    bemassung(s, BEW_L, 3.95, BEW_R, 3.95, "z")
    bemassung(s, 5.55, FUSS, 5.55, oben, "t")


def koecher_dbv():
    s = Symbol(W, H)
    s.pen(p.LINE)
    s.width(0.03)
    # slab with the socket walls and the pocket
    s.outline([(0.3, PLATTE_U), (5.7, PLATTE_U), (5.7, PLATTE_O), (AUSSEN_R, PLATTE_O), (AUSSEN_R, WAND_O),
               (INNEN_R, WAND_O), (INNEN_R, TASCHE), (INNEN_L, TASCHE), (INNEN_L, WAND_O), (AUSSEN_L, WAND_O),
               (AUSSEN_L, PLATTE_O), (0.3, PLATTE_O)])
    stuetze(s)
    s.width(0.015)
    s.dashes(True)
    for x in (WANDBEW_L, WANDBEW_R):
        s.line(x, PLATTE_U + 0.15, x, WAND_O - 0.1)
    s.dashes(False)
    # the column's shear force at its head, hung back in the far wall
    kraft(s, 1.2, 4.3, STUETZE_L, 4.3, "H", 1.2, 4.5, 1 + 32)
    kraft(s, INNEN_R + 0.05, 3.3, AUSSEN_R + 0.55, 3.3, "Th1", AUSSEN_R + 0.6, 3.3)
    kraft(s, WANDBEW_R, 2.3, WANDBEW_R, 3.2, "Tv1", AUSSEN_R + 0.1, 2.6)
    # the column bars' tension passed on to the near wall
    kraft(s, BEW_L, 2.2, BEW_L, 1.4, "Fs", BEW_L + 0.08, 1.9)
    kraft(s, WANDBEW_L, 2.2, WANDBEW_L, 3.1, "Tv2", 0.35, 2.7)
    kraft(s, INNEN_L - 0.05, 1.7, 0.9, 1.7, "Th2", 0.35, 1.95)
    # the strut C1 from the column's foot to the top of the near wall
    s.pen(p.LINE)
    s.width(0.015)
    s.dashes(True)
    s.line(BEW_L, FUSS + 0.15, WANDBEW_L, WAND_O - 0.15)
    s.dashes(False)
    s.text(2.05, 2.75, "C1", 0.2, 1 + 16)
    hebel(s, WAND_O)
    s.write("KoecherDBV.ocm")


def block_dbv():
    s = Symbol(W, H)
    s.pen(p.LINE)
    s.width(0.03)
    oben = 2.9
    s.outline([(0.5, PLATTE_U), (5.5, PLATTE_U), (5.5, oben), (INNEN_R, oben), (INNEN_R, TASCHE), (INNEN_L, TASCHE),
               (INNEN_L, oben), (0.5, oben)])
    stuetze(s)
    s.width(0.015)
    s.dashes(True)
    s.line(WANDBEW_L, PLATTE_U + 0.15, WANDBEW_L, oben - 0.1)
    s.dashes(False)
    kraft(s, BEW_L, 2.2, BEW_L, 1.4, "Fs", BEW_L + 0.08, 1.9)
    kraft(s, WANDBEW_L, 1.6, WANDBEW_L, 2.6, "Tv", 0.75, 2.2)
    hebel(s, oben)
    s.write("BlockDBV.ocm")


def wandbezeichnung():
    s = Symbol(W, H)
    aussen = [(1.6, 0.7), (4.8, 0.7), (4.8, 3.9), (1.6, 3.9)]
    innen = [(2.2, 1.3), (4.2, 1.3), (4.2, 3.3), (2.2, 3.3)]
    s.pen(p.LINE)
    s.width(0.03)
    s.outline(aussen)
    s.outline(innen)
    s.face([(2.6, 1.7), (3.8, 1.7), (3.8, 2.9), (2.6, 2.9)])
    # the sides: 1 and 2 across x, 3 and 4 across y
    for x, y, name in ((1.9, 2.3, "1"), (4.5, 2.3, "2"), (3.2, 1.0, "3"), (3.2, 3.6, "4")):
        s.text(x, y, name, 0.24, 2 + 16)
    s.text(3.2, 4.35, "Seiten des K\u00f6chers", 0.2, 2 + 16)
    # the axes
    s.pen(p.LINE)
    s.width(0.02)
    s.arrow(0.3, 0.3, 1.2, 0.3)
    s.arrow(0.3, 0.3, 0.3, 1.2)
    s.text(1.25, 0.3, "x", 0.2, 1 + 16)
    s.text(0.3, 1.3, "y", 0.2, 2 + 32)
    s.write("KoecherWandBez.ocm")


def main():
    os.makedirs(p.OUT, exist_ok=True)
    koecher_dbv()
    block_dbv()
    wandbezeichnung()
    return 0


if __name__ == "__main__":
    sys.exit(main())
