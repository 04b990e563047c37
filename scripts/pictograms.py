#!/usr/bin/env python3
"""Writes the pictograms of the output documents (data/FONT/*.OCM).

The files are drawn once from this script and kept in the repository; run
it again after a change here.  Each file is a symbol of the viewer: the
line "#ORVISYMBOL", its window "x1 x2 y1 y2" in cm (y upwards), then
drawing commands of the graphic blocks up to " -1".  Bytes are code page
850 (the Greek letters of the output font where a text needs one)."""
import math
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "FONT")

FACE, LINE, BAR, ARROW = 20, 0, 64, 55


class Symbol:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.cmd = []

    def pen(self, p):
        self.cmd.append(" 20  %d" % p)

    def width(self, v):
        self.cmd.append(" 6 %.3f" % v)

    def line(self, x1, y1, x2, y2):
        self.cmd.append(" 1  %.3f %.3f %.3f %.3f" % (x1, y1, x2, y2))

    def poly(self, pts):
        self.cmd.append(" 18 %d" % len(pts) + "".join(" %.3f %.3f" % p for p in pts) + " ")

    def outline(self, pts, closed=True):
        n = len(pts)
        for i in range(n if closed else n - 1):
            a, b = pts[i], pts[(i + 1) % n]
            self.line(a[0], a[1], b[0], b[1])

    def face(self, pts, pen=FACE):
        self.pen(pen)
        self.poly(pts)
        self.pen(LINE)
        self.width(0.03)
        self.outline(pts)

    def dot(self, x, y, r=0.06):
        self.pen(BAR)
        self.poly(circle(x, y, r, 12))
        self.pen(LINE)

    def dashes(self, on):
        self.cmd.append(" 38 2 0.06 0.04 0" if on else " 38 0   0")

    def text(self, x, y, s, height=0.22, align=1 + 32):
        self.cmd.append(" 13 %.3f" % height)
        self.cmd.append(" 9 %.3f %.3f %.3f %.3f %d \u00ab%s\u00bb" % (x, y, x, y, align, s))

    def arrow(self, x1, y1, x2, y2, head=0.12):
        self.line(x1, y1, x2, y2)
        a = math.atan2(y2 - y1, x2 - x1)
        l = (x2 - head * math.cos(a - 0.4), y2 - head * math.sin(a - 0.4))
        r = (x2 - head * math.cos(a + 0.4), y2 - head * math.sin(a + 0.4))
        self.poly([(x2, y2), l, r])

    def write(self, name):
        body = ["#ORVISYMBOL", "0 %.2f 0 %.2f" % (self.w, self.h)] + self.cmd + [" -1"]
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(("\n".join(body) + "\n").encode("cp850"))


def circle(x, y, r, n=36):
    return [(x + r * math.cos(2 * math.pi * k / n), y + r * math.sin(2 * math.pi * k / n)) for k in range(n)]


def stirrup(s, x1, y1, x2, y2):
    s.pen(LINE)
    s.width(0.015)
    s.outline([(x1, y1), (x2, y1), (x2, y2), (x1, y2)])


def caption(s, text):
    s.pen(LINE)
    s.text(s.w / 2, 0.08, text, 0.2, 2 + 32)


# Sections of beams and columns: the face, the stirrup and the bars.
def rechteck(s, cx=1.75, b=1.0, h=1.6, y0=0.45):
    x1, x2 = cx - b / 2, cx + b / 2
    s.face([(x1, y0), (x2, y0), (x2, y0 + h), (x1, y0 + h)])
    stirrup(s, x1 + 0.1, y0 + 0.1, x2 - 0.1, y0 + h - 0.1)
    for k in range(4):
        s.dot(x1 + 0.2 + k * (b - 0.4) / 3, y0 + 0.2)
    s.dot(x1 + 0.2, y0 + h - 0.2)
    s.dot(x2 - 0.2, y0 + h - 0.2)


def plattenbalken(s, steg_breiter=False, cx=1.75, y0=0.45):
    h, hf = 1.6, 0.4
    bw, bf = (1.2, 0.8) if steg_breiter else (0.6, 2.4)
    top = y0 + h
    pts = [(cx - bw / 2, y0), (cx + bw / 2, y0), (cx + bw / 2, top - hf), (cx + bf / 2, top - hf),
           (cx + bf / 2, top), (cx - bf / 2, top), (cx - bf / 2, top - hf), (cx - bw / 2, top - hf)]
    if steg_breiter:
        pts = [(cx - bw / 2, y0), (cx + bw / 2, y0), (cx + bw / 2, top - hf), (cx + bf / 2, top - hf),
               (cx + bf / 2, top), (cx - bf / 2, top), (cx - bf / 2, top - hf), (cx - bw / 2, top - hf)]
    s.face(pts)
    stirrup(s, cx - bw / 2 + 0.08, y0 + 0.08, cx + bw / 2 - 0.08, top - 0.08 if not steg_breiter else top - hf - 0.02)
    for k in range(3):
        s.dot(cx - bw / 2 + 0.18 + k * (bw - 0.36) / 2, y0 + 0.18)


def doppel_t(s, cx=1.75, y0=0.45):
    h, hf, bw, bf = 1.6, 0.3, 0.4, 1.6
    top = y0 + h
    pts = [(cx - bf / 2, y0), (cx + bf / 2, y0), (cx + bf / 2, y0 + hf), (cx + bw / 2, y0 + hf),
           (cx + bw / 2, top - hf), (cx + bf / 2, top - hf), (cx + bf / 2, top), (cx - bf / 2, top),
           (cx - bf / 2, top - hf), (cx - bw / 2, top - hf), (cx - bw / 2, y0 + hf), (cx - bf / 2, y0 + hf)]
    s.face(pts)
    for k in range(4):
        s.dot(cx - bf / 2 + 0.2 + k * (bf - 0.4) / 3, y0 + 0.15)
    s.dot(cx - bf / 2 + 0.2, top - 0.15)
    s.dot(cx + bf / 2 - 0.2, top - 0.15)


def kreis(s, ring=False, wendel=False, cx=1.75, cy=1.25, r=0.8):
    s.face(circle(cx, cy, r))
    if ring:
        s.face(circle(cx, cy, 0.4), pen=15)
        rb = 0.6
    else:
        rb = 0.62
    if wendel:
        s.dashes(True)
        s.width(0.015)
        s.outline(circle(cx, cy, 0.7))
        s.dashes(False)
    for k in range(8):
        a = 2 * math.pi * k / 8
        s.dot(cx + rb * math.cos(a), cy + rb * math.sin(a))


def polygon(s, cx=1.75, y0=0.45):
    pts = [(cx - 0.9, y0), (cx + 0.6, y0), (cx + 0.9, y0 + 0.7), (cx + 0.4, y0 + 1.6), (cx - 0.5, y0 + 1.4),
           (cx - 0.9, y0 + 0.8)]
    s.face(pts)
    for p in [(cx - 0.65, y0 + 0.2), (cx + 0.45, y0 + 0.2), (cx + 0.6, y0 + 0.7), (cx + 0.25, y0 + 1.3),
              (cx - 0.4, y0 + 1.15), (cx - 0.65, y0 + 0.8)]:
        s.dot(*p)


def platte(s):
    pts = [(0.3, 0.55), (2.6, 0.55), (3.2, 1.55), (0.9, 1.55)]
    s.face(pts)
    s.pen(FACE)
    s.poly([(0.3, 0.55), (2.6, 0.55), (2.6, 0.35), (0.3, 0.35)])
    s.poly([(2.6, 0.55), (3.2, 1.55), (3.2, 1.35), (2.6, 0.35)])
    s.pen(LINE)
    s.outline([(0.3, 0.55), (0.3, 0.35), (2.6, 0.35), (3.2, 1.35), (3.2, 1.55)], closed=False)
    s.line(2.6, 0.55, 2.6, 0.35)
    s.width(0.012)
    s.dashes(True)
    for k in range(1, 4):
        t = k / 4
        s.line(0.3 + 2.3 * t, 0.55, 0.9 + 2.3 * t, 1.55)
        s.line(0.3 + 0.6 * t, 0.55 + t, 2.6 + 0.6 * t, 0.55 + t)
    s.dashes(False)


def wand(s):
    s.face([(1.2, 0.4), (2.2, 0.4), (2.2, 2.1), (1.2, 2.1)])
    s.pen(FACE)
    s.poly([(2.2, 0.4), (2.5, 0.6), (2.5, 2.3), (2.2, 2.1)])
    s.pen(LINE)
    s.outline([(2.2, 0.4), (2.5, 0.6), (2.5, 2.25), (2.2, 2.1)], closed=False)
    s.arrow(1.7, 2.25, 1.7, 2.12)


def faltwerk(s):
    # The folds seen at a slant: each plate a parallelogram going back.
    pts = [(0.3, 0.5), (1.0, 1.5), (1.7, 0.5), (2.4, 1.5), (3.1, 0.5)]
    back = (0.3, 0.25)
    s.width(0.03)
    for a, b in zip(pts, pts[1:]):
        s.face([a, b, (b[0] + back[0], b[1] + back[1]), (a[0] + back[0], a[1] + back[1])])


def traegerdurchbruch(s, form):
    s.face([(0.3, 1.0), (7.75, 1.0), (7.75, 3.0), (0.3, 3.0)])
    if form == 0:
        s.face([(3.2, 1.5), (4.8, 1.5), (4.8, 2.5), (3.2, 2.5)], pen=15)
    elif form == 1:
        s.face(circle(4.0, 2.0, 0.55), pen=15)
    else:
        s.face([(3.0, 1.5), (5.0, 1.5), (5.0, 2.5), (3.0, 2.5)], pen=15)
        s.face(circle(3.0, 2.0, 0.5), pen=15)
    s.pen(LINE)
    s.width(0.015)
    for x in (2.6, 2.8, 5.2, 5.4):
        s.line(x, 1.1, x, 2.9)
    s.pen(ARROW)
    s.arrow(1.5, 3.8, 1.5, 3.05)
    s.arrow(6.5, 3.8, 6.5, 3.05)
    s.pen(LINE)


def konsole(s, form):
    s.face([(0.5, 0.3), (1.8, 0.3), (1.8, 4.7), (0.5, 4.7)])
    if form == 0:
        s.face([(1.8, 2.2), (4.6, 2.9), (4.6, 3.6), (1.8, 3.6)])
    else:
        s.face([(1.8, 2.5), (4.6, 2.5), (4.6, 3.6), (1.8, 3.6)])
    s.width(0.015)
    s.line(1.2, 3.45, 4.45, 3.45)
    s.line(4.45, 3.45, 4.45, 3.0)
    s.pen(ARROW)
    s.arrow(3.8, 4.7, 3.8, 3.65)
    s.pen(LINE)


def ausklinkung(s, form):
    s.face([(0.3, 1.0), (3.0, 1.0), (3.0, 2.0), (5.7, 2.0), (5.7, 3.4), (0.3, 3.4)]
           if form == 0 else [(0.3, 1.0), (3.3, 1.0), (3.0, 2.0), (5.7, 2.0), (5.7, 3.4), (0.3, 3.4)])
    s.face([(4.2, 0.3), (5.6, 0.3), (5.6, 1.9), (4.2, 1.9)], pen=20)
    s.width(0.015)
    s.line(2.8, 1.1, 2.8, 3.3)
    s.line(2.6, 1.1, 2.6, 3.3)
    s.line(0.4, 1.15, 5.6, 1.15 if form else 1.15)


def lasteinleitung(s, form):
    s.face([(0.5, 0.5), (7.2, 0.5), (7.2, 5.5), (0.5, 5.5)])
    s.pen(ARROW)
    if form == 0:
        s.arrow(3.85, 8.0, 3.85, 5.6)
    else:
        s.arrow(2.4, 8.0, 2.4, 5.6)
        s.arrow(5.3, 8.0, 5.3, 5.6)
    s.pen(LINE)
    s.width(0.015)
    for k in range(5):
        s.line(1.2 + k * 0.3, 5.2, 1.2 + k * 0.3, 0.8)


def koord(s, flaeche):
    s.pen(LINE)
    s.width(0.02)
    if flaeche:
        s.arrow(0.1, 0.3, 0.8, 0.3)
        s.arrow(0.1, 0.3, 0.1, 1.0)
        s.text(0.8, 0.4, "x", 0.2, 4 + 32)
        s.text(0.2, 1.0, "y", 0.2, 1 + 8)
    else:
        s.arrow(0.1, 1.0, 0.8, 1.0)
        s.arrow(0.1, 1.0, 0.1, 0.3)
        s.text(0.8, 1.1, "y", 0.2, 4 + 32)
        s.text(0.2, 0.3, "z", 0.2, 1 + 32)


def bewehrung(s, art):
    # The x axis and the directions B1, B2 of the bars, from the point o.
    o = (0.5, 0.1)
    s.pen(LINE)
    s.width(0.02)
    s.arrow(o[0], o[1], o[0] + 0.9, o[1])
    s.text(o[0] + 0.95, o[1], "x", 0.18, 1 + 16)
    s.pen(4)
    if art == 3:  # orthogonal, turned
        s.arrow(o[0], o[1], o[0] + 0.8, o[1] + 0.45)
        s.arrow(o[0], o[1], o[0] - 0.4, o[1] + 0.72)
    elif art == 0:  # skew
        s.arrow(o[0], o[1], o[0] + 0.8, o[1] + 0.45)
        s.arrow(o[0], o[1], o[0] + 0.25, o[1] + 0.8)
    elif art == 1:  # radial
        for a in range(0, 360, 45):
            r = math.radians(a)
            s.line(1.9 + 0.15 * math.cos(r), 0.5 + 0.15 * math.sin(r), 1.9 + 0.4 * math.cos(r),
                   0.5 + 0.4 * math.sin(r))
        s.outline(circle(1.9, 0.5, 0.28, 24))
    else:  # fanned
        for a in range(20, 80, 15):
            r = math.radians(a)
            s.line(o[0], o[1], o[0] + 0.85 * math.cos(r), o[1] + 0.85 * math.sin(r))
    s.pen(LINE)
    if art == 3:
        s.text(o[0] + 0.85, o[1] + 0.55, "B1", 0.16, 1 + 16)
        s.text(o[0] - 0.35, o[1] + 0.85, "B2", 0.16, 4 + 16)
    elif art == 0:
        s.text(o[0] + 0.85, o[1] + 0.55, "B1", 0.16, 1 + 16)
        s.text(o[0] + 0.3, o[1] + 0.82, "B2", 0.16, 1 + 16)


def durchmesser(s):
    s.pen(LINE)
    s.width(0.02)
    s.outline(circle(0.15, 0.15, 0.1, 24))
    s.line(0.03, 0.03, 0.27, 0.27)


def ersatz(s, hohl):
    s.face([(0.5, 0.2), (2.5, 0.2), (2.5, 2.3), (0.5, 2.3)])
    if hohl:
        s.face([(0.9, 0.6), (2.1, 0.6), (2.1, 1.9), (0.9, 1.9)], pen=15)
    s.text(2.6, 1.25, "h'", 0.2, 1 + 16)
    s.text(1.5, 2.35, "b'", 0.2, 2 + 32)


def main():
    os.makedirs(OUT, exist_ok=True)
    einachsig = {15: (rechteck, "Rechteck"), 16: (plattenbalken, "Plattenbalken"),
                 116: (lambda s: plattenbalken(s, True), "Plattenbalken"), 17: (doppel_t, "Doppel-T"),
                 18: (lambda s: kreis(s, ring=True), "Kreisring"), 118: (kreis, "Kreis"),
                 218: (lambda s: kreis(s, wendel=True), "Kreis mit Wendel"), 26: (platte, "Platte"),
                 27: (wand, "Wandscheibe"), 28: (faltwerk, "Faltwerk"), 318: (polygon, "Polygon")}
    # The biaxial sections: the same shapes; kinds 1 and 2 of the layout
    # (the 100s and 200s) share the drawing of kind 0.
    zweiachsig = {21: (rechteck, "Rechteck"), 121: (rechteck, "Rechteck"), 221: (rechteck, "Rechteck"),
                  22: (plattenbalken, "Plattenbalken"), 222: (plattenbalken, "Plattenbalken"),
                  122: (lambda s: plattenbalken(s, True), "Plattenbalken"),
                  322: (lambda s: plattenbalken(s, True), "Plattenbalken"),
                  23: (doppel_t, "Doppel-T"), 123: (doppel_t, "Doppel-T"), 223: (doppel_t, "Doppel-T")}
    for table in (einachsig, zweiachsig):
        for number, (draw, name) in table.items():
            for family in (0, 500):
                s = Symbol(3.5, 2.3)
                draw(s)
                caption(s, name)
                s.write("ZRV_%03d.OCM" % (number + family))
    sonder = [(1, lambda s: traegerdurchbruch(s, 0), 8.05, 4.0), (101, lambda s: traegerdurchbruch(s, 1), 8.05, 4.0),
              (201, lambda s: traegerdurchbruch(s, 2), 8.05, 4.0), (102, lambda s: konsole(s, 0), 6.5, 5.0),
              (202, lambda s: konsole(s, 1), 6.5, 5.0), (103, lambda s: ausklinkung(s, 0), 6.0, 4.0),
              (203, lambda s: ausklinkung(s, 1), 6.0, 4.0), (104, lambda s: lasteinleitung(s, 0), 7.7, 8.5),
              (204, lambda s: lasteinleitung(s, 1), 7.7, 8.5)]
    for number, draw, w, h in sonder:
        for family in (0, 500):
            s = Symbol(w, h)
            draw(s)
            s.write("ZRV_%03d.OCM" % (number + family))
    for name, fl in (("ZRVkoord.OCM", False), ("ZRVkoorp.OCM", True)):
        s = Symbol(0.9, 1.2)
        koord(s, fl)
        s.write(name)
    for art in range(4):
        s = Symbol(3.0, 1.0)
        bewehrung(s, art)
        s.write("ZRVbew%d.OCM" % art)
    s = Symbol(0.3, 0.3)
    durchmesser(s)
    s.write("DURCHM.OCM")
    for name, hohl in (("ZRV_721H.OCM", True), ("ZRV_721S.OCM", False), ("ZRV_221H.OCM", True),
                       ("ZRV_221S.OCM", False)):
        s = Symbol(4.0, 2.5)
        ersatz(s, hohl)
        s.write(name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
