#include "section/umriss.h"

static Spannungsdehnungslinie* kopiere_linie(Querschnitt* q, const Spannungsdehnungslinie* l) {
  Spannungsdehnungslinie* c = Copy_Spannungsdehnungslinie(l);
  if (!c) return nullptr;
  if (!Add_Spannungsdehnungslinie(q, c)) {
    Free_Spannungsdehnungslinie(c);
    return nullptr;
  }
  return c;
}

static Querschnittsknoten* neuer_knoten(Querschnitt* q, int nummer, double y, double z) {
  Querschnittsknoten* k = Create_Querschnittsknoten(nummer, y, z);
  if (k && !Add_Querschnittsknoten(q, k)) {
    Free_Querschnittsknoten(k);
    return nullptr;
  }
  return k;
}

static bool neue_kante(Querschnitt* q, Querschnittsgruppe* flaeche, int nummer, Querschnittsknoten* a,
                       Querschnittsknoten* b) {
  Querschnittskante* e = Create_Querschnittskante(nummer, a, b, 0.0);
  if (!e) return false;
  if (!Add_Querschnittskante(q, e)) {
    Free_Querschnittskante(e);
    return false;
  }
  return Add_Querschnittsflaeche_Kante(flaeche, e) == 1;
}

static bool neue_gruppe(Querschnitt* q, Querschnittsgruppe* g) {
  if (!g) return false;
  if (!Add_Querschnittsgruppe(q, g)) {
    Free_Querschnittsgruppe(g);
    return false;
  }
  return true;
}

static bool baue(Querschnitt* q, int n, const double* y, const double* z, int m, const double* sy,
                 const double* sz, const double* sa, const Spannungsdehnungslinie* beton,
                 const Spannungsdehnungslinie* stahl) {
  if (!beton) beton = Find_Spannungsdehnungslinie_Bibliothek("B25");
  if (!stahl) stahl = Find_Spannungsdehnungslinie_Bibliothek("BSt 500 SA");
  if (!beton || !stahl) return false;
  Spannungsdehnungslinie* lb = kopiere_linie(q, beton);
  if (!lb) return false;
  Spannungsdehnungslinie* ls = kopiere_linie(q, stahl);
  if (!ls) return false;
  if (n >= 3) {
    Querschnittsgruppe* fl = Create_Querschnittsflaeche(1, lb);
    if (!neue_gruppe(q, fl)) return false;
    Querschnittsknoten* erster = neuer_knoten(q, 1, y[0], z[0]);
    if (!erster) return false;
    Querschnittsknoten* vorher = erster;
    for (int i = 2; i <= n; ++i) {
      Querschnittsknoten* k = neuer_knoten(q, i, y[i - 1], z[i - 1]);
      if (!k || !neue_kante(q, fl, i - 1, vorher, k)) return false;
      vorher = k;
    }
    if (!neue_kante(q, fl, n, vorher, erster)) return false;
  }
  for (int j = 1; j <= m; ++j) {
    Querschnittsknoten* k = neuer_knoten(q, j, sy[j - 1], sz[j - 1]);
    if (!k) return false;
    Querschnittsgruppe* g = Create_Punktgruppe(j + 1, ls);
    if (!neue_gruppe(q, g)) return false;
    if (!Add_Punktgruppe_Punkt(g, k, sa[j - 1])) return false;
  }
  return true;
}

Querschnitt* Create_Querschnitt_aus_Polygon(int benutzernummer, int n, const double* y, const double* z, int m,
                                            const double* stab_y, const double* stab_z, const double* stab_flaeche,
                                            const Spannungsdehnungslinie* beton,
                                            const Spannungsdehnungslinie* stahl) {
  if (n >= 3 && (!y || !z || !beton)) return nullptr;
  if (m > 0 && (!stab_y || !stab_z || !stab_flaeche || !stahl)) return nullptr;
  Querschnitt* q = Create_Querschnitt(benutzernummer, 0);
  if (!q) return nullptr;
  if (!baue(q, n, y, z, m < 0 ? 0 : m, stab_y, stab_z, stab_flaeche, beton, stahl)) {
    Free_Querschnitt(q);
    return nullptr;
  }
  return q;
}
