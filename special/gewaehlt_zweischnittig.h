// The chosen-reinforcement sheet of the special members whose rows are all
// 2-legged bars (corbel, dapped beam end, load introduction): per row a
// count of 2-legged bars and a diameter, compared with the required area,
// or free text lines.  The member hands in its rows and layout.
#pragma once

#include "materials/blattmitte.h"
#include "special/gewaehlt_sonderbauteil.h"

struct ZweischnittigeReihe {
  int y;                 // mask y of the count field
  const char* ueberschrift;  // group heading drawn above the row, or none
  const char* index;     // subscript of "A"
  double erforderlich;   // cm²
  bool konstruktiv;      // a requirement below 0.001 cm² is constructive
  bool aktiv;            // inactive rows are drawn grey
  bool im_textmodus;     // shown among the required values of the text mode
};

struct ZweischnittigesBlatt {
  Blattmitte* mitte;
  int breite, hoehe, kapazitaet;
  int textzeilen_sichtbar;
  const char* bild;
  const char* vergleich;  // mask comparison: provided, relation sign, required
  const char* erf_text;   // text mode: the required value
  int n;
  ZweischnittigeReihe reihen[SONDER_GEWAEHLT_REIHEN];
};

// The provided area of count 2-legged bars of the diameter index for the
// required area: a negative count is found; an odd number of legs is
// raised by one.  The count (2-legged bars) is written back.
double Calc_Vorhanden_Zweischnittig(double* anzahl, int durchmesserindex, double erforderlich);

// 1 confirmed (the block updated), 0 cancelled.
int Edit_Gewaehlte_Bewehrung_Zweischnittig(const ZweischnittigesBlatt& blatt, GewaehlteBewehrungSonderbauteil* g);
