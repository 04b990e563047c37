// Section values of selected groups of a polygonal section: area, centroid,
// second moments about the reference axes, principal moments and the angle
// of the principal axes.  Measured by the element integrators with unit
// stress (area, first moments) and with the stress equal to the coordinate
// (second moments).
#pragma once

#include "section/querschnitt.h"

struct Querschnittswerte {
  double A;
  double ys, zs;
  double Iy0, Iz0, Iyz0;  // int z^2, int y^2, int y z about the reference point
  double I1, I2;          // principal moments
  double phi;             // reference y axis to the principal axis of I1, -pi/4..pi/4
};

// Selection masks by the class of a group's line.
enum {
  QW_BETON = 1,
  QW_STAHL_BEMESSUNG = 2,
  QW_STAHL_FEST = 4,
  QW_SONSTIGE = 0x10000,
  QW_ALLE = QW_BETON | QW_STAHL_BEMESSUNG | QW_STAHL_FEST | QW_SONSTIGE,
};

// level 1: area and centroid; 2 or more (0 or less = all): every value.
int Calc_Querschnittswerte(Querschnitt* q, int maske, int stufe, Querschnittswerte* ergebnis);
int Calc_Querschnittswerte_Gruppe(Querschnitt* q, Querschnittsgruppe* g, int stufe, Querschnittswerte* ergebnis);
