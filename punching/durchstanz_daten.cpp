#include "punching/durchstanz_daten.h"

#include <cstring>

void Init_Durchstanz_Geometrie(DurchstanzGeometrie* g) {
  std::memset(g, 0, sizeof *g);
  g->h = 0.26;
  g->anzahl_flaechen = 1;
  for (int i = 0; i < DURCHSTANZ_MAX_FLAECHEN; ++i) {
    g->b_x[i] = g->b_y[i] = 0.45;
    g->stuetzweite_x[i] = g->stuetzweite_y[i] = 5.0;
  }
  g->d = g->h - 0.04;
  g->beton.alpha = 0.85;
  g->beton.dichte = NORMALBETON_DICHTE;
  // Persistent design situation.
  g->gamma_c = 1.5;
  g->gamma_s = 1.15;
}

void Init_Durchstanz_Lasten(DurchstanzLasten* l) {
  std::memset(l, 0, sizeof *l);
  for (double& v : l->V_Ed) v = 905.34;
}

void Init_Durchstanz_Parameter(DurchstanzParameter* p) {
  std::memset(p, 0, sizeof *p);
  p->norm = Norm_Zahl(Bemessungsnorm::DIN1045_88);
  p->fundamentfaktor_788 = 0.7;
  p->erhoehungsfaktor_788 = 1.4;
  p->schraegstab_bereich = 1.5;
  p->erste_reihe_modus = 1;
  p->erste_reihe_faktor = 0.5;
  p->reihenabstand_faktor = 0.75;
  p->beta_modus = 1;
  p->beta = 1.05;
  p->mindestbewehrung = 1;
  p->a_s_x = 0.00195;
  p->a_s_y = 0.0019;
  p->schubbewehrung_vermeiden = 1;
  p->schnittigkeit = 1;
  p->stab_index = 2;
  p->stab_max = 0.010;  // third entry of the bar list 6, 8, 10, ... mm
  p->aufbiegewinkel = 60.0;
  p->reserve_int[1] = 6;
  p->schwingbreite = 100000.0;
  p->schub_vermeiden_zwischen = 1;
  p->strebenwinkel_auto = 1;
  p->strebenwinkel = 30.0;
}
