#!/usr/bin/env python3
"""Writes the pictures of the prestressing-steel sheet (data/BILDER/):
"quer%02dep.bmp" for the rectangle, T-beam, I-beam and box girder (the
section type + 1) with the reference points of the tendon coordinates
marked and numbered, and the marker "Kosep.bmp" of the chosen point.

The outline is fitted into the picture as the sheet fits the section's
points for its hot spots: 160 x 100 pixels, 14 pixels margin, the scale
of the larger extent, centred.  Drawn once and kept in the repository."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import querschnittsbilder as qb  # noqa: E402

BREITE, HOEHE, RAND = 160, 100, 14

# Outline points of the reference points per type (as the sheet takes them).
INDEX = {1: (0, 1, 2, 3), 2: (0, 1, 5, 6), 3: (0, 1, 6, 7), 4: (16, 4, 9, 11)}


def schwerpunkt(punkte):
    a = sy = sz = 0.0
    n = len(punkte)
    for i in range(n):
        y1, z1 = punkte[i]
        y2, z2 = punkte[(i + 1) % n]
        k = y1 * z2 - y2 * z1
        a += k
        sy += (y1 + y2) * k
        sz += (z1 + z2) * k
    if abs(a) < 1e-12:
        return sum(p[0] for p in punkte) / n, sum(p[1] for p in punkte) / n
    return sy / (3 * a), sz / (3 * a)


def bezugspunkte(typ):
    p = qb.UMRISSE[typ]
    i0, i1, i2, i3 = INDEX[typ]
    yr, zr = schwerpunkt(p)
    pkt = [(yr, zr), p[i0], (yr, (p[i0][1] + p[i1][1]) / 2), p[i1]]
    if typ == 4:
        pkt.append((yr, (p[i2][1] + p[i3][1]) / 2))
    else:
        pkt += [p[i2], (yr, (p[i2][1] + p[i3][1]) / 2), p[i3]]
    return pkt


def main():
    for typ in (1, 2, 3, 4):
        b = qb.Bild(BREITE, HOEHE)
        z = qb.Zeichnung(b, qb.UMRISSE[typ], RAND)
        z.umriss()
        for k, p in enumerate(bezugspunkte(typ)):
            x, y = z.xy(p)
            b.linie(x - 3, y, x + 3, y)
            b.linie(x, y - 3, x, y + 3)
            b.text(x + 3, y + 2 if y < HOEHE / 2 else y - 7, str(k))
        b.rahmen()
        b.schreibe("quer%02dep.bmp" % typ)
    m = qb.Bild(13, 13)
    for i in range(13):
        m.punkt(i, 6)
        m.punkt(6, i)
        m.punkt(i, i)
        m.punkt(12 - i, i)
    m.schreibe("Kosep.bmp")


if __name__ == "__main__":
    main()
