#include "components/polygon/polygon_editor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "components/polygon/polygon_austausch.h"
#include "components/polygon/polygon_pruefung.h"
#include "components/polygon/polygon_schluesseldatei.h"
#include "components/polygon/polygon_text.h"
#include "components/polygon/polygon_text_datei.h"
#include "components/details/zweiachsig_ersatz_maske.h"
#include "frame/fehlerliste.h"
#include "frame/orvi.h"
#include "frame/prozessdateien.h"
#include "frame/programmstart.h"
#include "materials/blattmitte.h"
#include "section/querschnitt.h"

int Polygon_Objektkennung_1 = -1;
int Polygon_Objektkennung_2 = -1;

namespace {

constexpr int NORMAL = 0x1000;
constexpr int KLEIN = 0x1002;
constexpr int N_EIN = POLYGON_PUNKTE_EINGABE;

Blattmitte mitte_editor, mitte_rand, mitte_auss, mitte_punkt, mitte_einzel, mitte_linien;

// ---- tables of one sheet ---------------------------------------------------------

// One coordinate table of a sheet: count column, y, z and (point openings)
// the area.
struct Blatttabelle {
  int tabelle = -1;
  int spalte[3] = {-1, -1, -1};
  int spalten = 2;

  void Anlegen(int x1, int y1, int max_zeilen, bool flaeche, bool selektor, double* vorgabe) {
    const int dx = selektor ? 1 : 0;
    spalten = flaeche ? 3 : 2;
    tabelle = Add_Tabel_to_PS_(0, 8, max_zeilen);
    Add_Count_Column_to_Tabel_(x1 + 29 + dx, y1 + 147 + dx, 0, tabelle, 2);
    spalte[0] = Add_Doub_Column_to_Tabel_(x1 + 35 + dx, y1 + 147 + dx, 0, tabelle, 6, "%6.1f", vorgabe);
    spalte[1] = Add_Doub_Column_to_Tabel_(x1 + 101 + dx, y1 + 147 + dx, 0, tabelle, 6, "%6.1f", vorgabe);
    if (flaeche) spalte[2] = Add_Doub_Column_to_Tabel_(x1 + 167, y1 + 147, 0, tabelle, 6, "%6.1f", vorgabe);
  }
  void Fuellen(const Polygontabelle& t) const {
    Destroy_Tabel_Contents_(tabelle);
    const int n = std::clamp(t.anzahl, 0, POLYGON_MAX_PUNKTE);
    for (int i = 0; i < n; ++i) {
      Fill_Doub_Column_of_Tabel_(spalte[0], t.punkte[i].y);
      Fill_Doub_Column_of_Tabel_(spalte[1], t.punkte[i].z);
      if (spalten == 3) Fill_Doub_Column_of_Tabel_(spalte[2], t.punkte[i].w);
    }
  }
  // The rows as they stand, at most `maximum`.
  void Lesen(Polygontabelle* t, int maximum) const {
    const int n = std::clamp(Inquire_Tabel_Length_(tabelle), 0, maximum);
    for (int i = 0; i < n; ++i) {
      t->punkte[i].y = Get_Doub_Column_of_Tabel_(spalte[0], i);
      t->punkte[i].z = Get_Doub_Column_of_Tabel_(spalte[1], i);
      t->punkte[i].w = spalten == 3 ? Get_Doub_Column_of_Tabel_(spalte[2], i) : 0.0;
    }
    for (int i = n; i < POLYGON_MAX_PUNKTE; ++i) t->punkte[i] = {};
    t->anzahl = n;
  }
};

// The frame of a table sheet: picture, table head and the end buttons.
struct Tabellenblatt {
  int x1, y1, x2, y2, puffer;
  Blattmitte* mitte;

  Tabellenblatt(Blattmitte* m, int breite, int hoehe, const char* titel, int elemente, const char* bild,
                bool punkte, bool selektor, const char* index_flaeche, int x_ok, int ok)
      : mitte(m) {
    Blatt_Rahmen(m, breite, hoehe, &x1, &y1, &x2, &y2);
    puffer = pxBuff_(1);
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, titel, elemente, 1);
    const int d = selektor ? 1 : 0;
    const int bx = punkte ? 74 : 41 + d;
    Draw_Funny_Area_to_PS_(4, x1 + bx, y1 + 40 + d, x1 + bx + 94, y1 + 113 + d, 0);
    Draw_RPC_File_(bild, x1 + (punkte ? 86 : 53), y1 + 46, x1 + bx + 90, y1 + 110);
    Draw_Funny_Area_to_PS_(1, x1 + 11 + d, y1 + 120 + d, x1 + (punkte ? 231 : 165 + d), y1 + 145 + d, 0);
    Draw_Funny_Text_to_PS_(x1 + 66 + d, y1 + 130 + d, "y", NORMAL, 2);
    Draw_Funny_Text_to_PS_(x1 + 133 + d, y1 + 130 + d, "z", NORMAL, 2);
    Draw_Funny_Text_to_PS_(x1 + 64 + d, y1 + 141 + 2 * d, "cm", KLEIN, 2);
    Draw_Funny_Text_to_PS_(x1 + 131 + d, y1 + 141 + 2 * d, "cm", KLEIN, 2);
    if (punkte) {
      Draw_Funny_Text_to_PS_(x1 + 199, y1 + 130, "A", NORMAL, 2);
      Draw_Funny_Text_to_PS_(x1 + 208, y1 + 133, index_flaeche, KLEIN, 2);
      Draw_Funny_Text_to_PS_(x1 + 200, y1 + 141, "cm²", KLEIN, 2);
    }
    const int el_abbruch = Add_Single_Button_to_PS_(x1 + 9, y1 + 282, 1, 2, nullptr, &_SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS_(x1 + (x_ok + 9) / 2, y1 + 282, 1, 0, nullptr, "GEOMETRY_021d");
    Add_Single_Button_to_PS_(x1 + x_ok, y1 + 282, 1, ok, nullptr, &_SYMBOLIC_OK_RASTER);
    Move_Mouse_Cursor_to_Button_of_PS_(el_abbruch);
    Set_Prop_Sheet_Edit_Float_Auto_Mode_();
  }
  ~Tabellenblatt() {
    Blatt_Schliessen(mitte);
    pxBuff_(puffer);
  }
};

// ---- single tables: outline and point openings ------------------------------------

int Pruefe_Berandung(Polygontabelle* t, int* umkehrung) {
  double y[POLYGON_MAX_PUNKTE], z[POLYGON_MAX_PUNKTE];
  for (int i = 0; i < t->anzahl; ++i) y[i] = t->punkte[i].y, z[i] = t->punkte[i].z;
  return Check_Aussenberandung(y, z, t->anzahl, umkehrung);
}

int Pruefe_Punktaussparungen(Polygontabelle* t) {
  double y[POLYGON_MAX_PUNKTE], z[POLYGON_MAX_PUNKTE];
  for (int i = 0; i < t->anzahl; ++i) y[i] = t->punkte[i].y, z[i] = t->punkte[i].z;
  return Check_Punktaussparungen(y, z, t->anzahl);
}

// ---- groups behind a selector -----------------------------------------------------

enum class Gruppenart { Aussparung, Einzel, Linie };

// The working copies of the groups of a selector sheet (points up to 50).
struct Gruppenkopie {
  int n = 0;  // groups
  Polygontabelle tabellen[POLYGON_MAX_GRUPPEN];
};

int Pruefe_Gruppen(Gruppenart art, const Gruppenkopie& k, int umkehrung[POLYGON_MAX_AUSSPARUNGEN]) {
  static double y[POLYGON_MAX_GRUPPEN][N_EIN], z[POLYGON_MAX_GRUPPEN][N_EIN];
  int anzahl[POLYGON_MAX_GRUPPEN] = {};
  for (int g = 0; g < POLYGON_MAX_GRUPPEN; ++g) {
    anzahl[g] = g < k.n ? std::min(k.tabellen[g].anzahl, N_EIN) : 0;
    for (int i = 0; i < anzahl[g]; ++i) y[g][i] = k.tabellen[g].punkte[i].y, z[g][i] = k.tabellen[g].punkte[i].z;
  }
  switch (art) {
    case Gruppenart::Aussparung: return Check_Aussparungen(y, z, anzahl, umkehrung);
    case Gruppenart::Einzel: return Check_Einzelbewehrungsgruppen(y, z, anzahl);
    case Gruppenart::Linie: return Check_Linienbewehrung(y, z, anzahl);
  }
  return 1;
}

int Gruppen_Meldung(int n) {
  Init_Message_();
  Fill_Message_("Es sind maximal 49 Bewehrungsgruppen");
  Fill_Message_("(Einzel- und Linienbewehrungen zusammen)");
  char zeile[60];
  std::snprintf(zeile, sizeof zeile, "möglich, eingegeben: %d", n);
  Fill_Message_(zeile);
  Draw_Message_();
  return 1;
}

BewehrungsgruppeZweiachsig Vorgabe_Gruppe() {
  BewehrungsgruppeZweiachsig g{};
  g.flaechenverhaeltnis = 1.0;
  return g;
}

// Packs the groups with points into the editor tables; the design settings
// of the check parameters move with their group.  n_vorher: groups of the
// kind stored before the sheet opened.
void Speichere_Gruppen(Gruppenart art, const Gruppenkopie& k, const int umkehrung[POLYGON_MAX_AUSSPARUNGEN],
                       int n_vorher, NachweisparameterZweiachsig* p, Polygoneingabe* t) {
  int herkunft[POLYGON_MAX_GRUPPEN];
  int n = 0;
  for (int g = 0; g < k.n; ++g)
    if (k.tabellen[g].anzahl > 0) herkunft[n++] = g;
  if (art == Gruppenart::Aussparung) {
    for (int j = 0; j < POLYGON_MAX_AUSSPARUNGEN; ++j) {
      if (j < n) {
        t->aussparungen[j] = k.tabellen[herkunft[j]];
        t->umkehrung_aussparungen[j] = umkehrung[herkunft[j]];
      } else {
        t->aussparungen[j] = {};
        t->umkehrung_aussparungen[j] = 0;
      }
    }
    t->n_aussparungen = n;
    return;
  }
  const int n_e_alt = t->n_einzelgruppen, n_l_alt = t->n_linienzuege;
  BewehrungsgruppeZweiachsig neu[POLYGON_MAX_GRUPPEN];
  for (BewehrungsgruppeZweiachsig& g : neu) g = Vorgabe_Gruppe();
  auto alt = [&](int index) { return p && index < POLYGON_MAX_GRUPPEN ? p->gruppen[index] : Vorgabe_Gruppe(); };
  Polygontabelle* ziel = art == Gruppenart::Einzel ? t->einzelgruppen : t->linienzuege;
  for (int j = 0; j < POLYGON_MAX_GRUPPEN; ++j) {
    ziel[j] = j < n ? k.tabellen[herkunft[j]] : Polygontabelle{};
    ziel[j].einstellungen = {0, 0.0, 0.0, 1.0};
  }
  if (art == Gruppenart::Einzel) {
    for (int j = 0; j < n; ++j) {
      const int i = herkunft[j];
      if (i < n_vorher) {
        neu[j] = alt(i);
        ziel[j].einstellungen = {neu[j].rang, neu[j].a_min, neu[j].a_max, neu[j].flaechenverhaeltnis};
      }
    }
    for (int r = 0; r < n_l_alt && n + r < POLYGON_MAX_GRUPPEN; ++r) neu[n + r] = alt(n_e_alt + r);
    t->n_einzelgruppen = n;
  } else {
    for (int g = 0; g < n_e_alt; ++g) neu[g] = alt(g);
    for (int j = 0; j < n && n_e_alt + j < POLYGON_MAX_GRUPPEN; ++j) {
      const int i = herkunft[j];
      if (i < n_vorher) {
        neu[n_e_alt + j] = alt(n_e_alt + i);
        ziel[j].einstellungen = {neu[n_e_alt + j].rang, neu[n_e_alt + j].a_min, neu[n_e_alt + j].a_max,
                                 neu[n_e_alt + j].flaechenverhaeltnis};
      }
    }
    t->n_linienzuege = n;
  }
  if (p) std::copy(std::begin(neu), std::end(neu), p->gruppen);
}

struct Selektorart {
  Gruppenart art;
  Blattmitte* mitte;
  const char* titel;
  int breite, hoehe, elemente;
  const char* bild;
  int x_ok;
  int gruppen;    // tables
  int knoepfe;    // selector buttons
  int y0, dy;     // selector positions
  char steuerwort;
};

const Selektorart AUSSPARUNGEN{Gruppenart::Aussparung, &mitte_auss, "AUSSPARUNGEN", 219, 310, 24, "ZRVKOOR2.RPC", 183,
                               POLYGON_MAX_AUSSPARUNGEN, 5, 90, 27, STEUERWORT_AUSSPARUNG};
const Selektorart EINZEL{Gruppenart::Einzel, &mitte_einzel, "BEWEHRUNGSGRUPPEN", 242, 309, 160, "ZRVKOOR3.RPC", 187,
                         POLYGON_MAX_GRUPPEN, 9, 40, 26, STEUERWORT_EINZELBEWEHRUNG};
const Selektorart LINIEN{Gruppenart::Linie, &mitte_linien, "LINIENBEWEHRUNG", 219, 310, 160, "ZRVKOOR4.RPC", 187,
                         POLYGON_MAX_GRUPPEN, 9, 40, 26, STEUERWORT_LINIENBEWEHRUNG};

Polygontabelle* Editortabellen(Gruppenart art, Polygoneingabe* t, int* n) {
  switch (art) {
    case Gruppenart::Aussparung: *n = t->n_aussparungen; return t->aussparungen;
    case Gruppenart::Einzel: *n = t->n_einzelgruppen; return t->einzelgruppen;
    case Gruppenart::Linie: *n = t->n_linienzuege; return t->linienzuege;
  }
  *n = 0;
  return nullptr;
}

int Zusammen_Zu_Viele(Gruppenart art, const Gruppenkopie& k, const Polygoneingabe* t) {
  if (art == Gruppenart::Aussparung) return 0;
  int n = 0;
  for (int g = 0; g < k.n; ++g) n += k.tabellen[g].anzahl > 0;
  const int andere = art == Gruppenart::Einzel ? t->n_linienzuege : t->n_einzelgruppen;
  return n + andere > POLYGON_MAX_GRUPPEN ? n + andere : 0;
}

// File mode of the selector sheets: groups of the control word one after
// another from the start of the file.
int Gruppen_aus_Datei(const Selektorart& s, NachweisparameterZweiachsig* p, Polygoneingabe* t, FILE* datei) {
  static Gruppenkopie k;
  k = {};
  std::rewind(datei);
  for (int g = 0; g < s.gruppen; ++g) {
    double y[N_EIN], z[N_EIN];
    int n = 0;
    if (!Read_Polygontabelle_aus_Datei(datei, y, z, nullptr, 2, &n, N_EIN, s.steuerwort) || n <= 0) break;
    Polygontabelle& tab = k.tabellen[k.n++];
    tab.anzahl = n;
    for (int i = 0; i < n; ++i) tab.punkte[i] = {y[i], z[i], 0.0};
  }
  int umkehrung[POLYGON_MAX_AUSSPARUNGEN] = {};
  if (Pruefe_Gruppen(s.art, k, umkehrung) != 0) return 0;
  if (const int zusammen = Zusammen_Zu_Viele(s.art, k, t)) {
    Gruppen_Meldung(zusammen);
    return 0;
  }
  // File-imported groups get the default design settings.
  Speichere_Gruppen(s.art, k, umkehrung, 0, p, t);
  return 1;
}

int Gruppenblatt(const Selektorart& s, NachweisparameterZweiachsig* p, Polygoneingabe* t, FILE* datei) {
  if (datei) return Gruppen_aus_Datei(s, p, t, datei);
  static Gruppenkopie k;
  int n_vorher = 0;
  const Polygontabelle* quelle = Editortabellen(s.art, t, &n_vorher);
  n_vorher = std::clamp(n_vorher, 0, s.gruppen);
  k = {};
  k.n = s.gruppen;
  for (int g = 0; g < n_vorher; ++g) k.tabellen[g] = quelle[g];
  // The last group that holds points, else the first.
  int gewaehlt = 0;
  for (int g = 0; g < n_vorher; ++g)
    if (k.tabellen[g].anzahl > 0) gewaehlt = g;

  constexpr int ABBRUCH = 2, OK = 3, WAHL = 4;
  Tabellenblatt blatt(s.mitte, s.breite, s.hoehe, s.titel, s.elemente, s.bild, false, s.art != Gruppenart::Aussparung,
                      "", s.x_ok, OK);
  double vorgabe = 0.0;
  Blatttabelle tab;
  tab.Anlegen(blatt.x1, blatt.y1, N_EIN, false, s.art != Gruppenart::Aussparung, &vorgabe);
  int auswahl = gewaehlt + 1;
  static ORVI_RASTER knopf{};
  for (int i = 1; i <= s.knoepfe; ++i) {
    char text[12];
    std::snprintf(text, sizeof text, "%d", i);
    Add_Alternativ_Button_to_PS_(blatt.x1 + 186, blatt.y1 + s.y0 + (i - 1) * s.dy, 1, WAHL, 1, i, text, nullptr,
                                 &auswahl);
  }
  (void)knopf;
  tab.Fuellen(k.tabellen[gewaehlt]);
  Activate_Prop_Sheet_();
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == ABBRUCH) return 0;
    if (code == WAHL && auswahl - 1 != gewaehlt) {
      tab.Lesen(&k.tabellen[gewaehlt], N_EIN);
      gewaehlt = std::clamp(auswahl - 1, 0, s.gruppen - 1);
      tab.Fuellen(k.tabellen[gewaehlt]);
      continue;
    }
    if (code != OK) continue;
    tab.Lesen(&k.tabellen[gewaehlt], N_EIN);
    int umkehrung[POLYGON_MAX_AUSSPARUNGEN] = {};
    if (Pruefe_Gruppen(s.art, k, umkehrung) != 0) continue;
    if (const int zusammen = Zusammen_Zu_Viele(s.art, k, t)) {
      Gruppen_Meldung(zusammen);
      continue;
    }
    Speichere_Gruppen(s.art, k, umkehrung, n_vorher, p, t);
    return 1;
  }
}

// ---- preview ----------------------------------------------------------------------

struct Abbildung {
  double massstab, y0, z0;
  int px0, py0;
  int X(double y_cm) const { return px0 + static_cast<int>(std::lround((y_cm - y0) * massstab)); }
  int Y(double z_cm) const { return py0 + static_cast<int>(std::lround((z_cm - z0) * massstab)); }
};

void Linie(const Abbildung& a, const Querschnittsknoten* p, const Querschnittsknoten* q) {
  pxLine_(a.X(p->y * 100.0), a.Y(p->z * 100.0), a.X(q->y * 100.0), a.Y(q->z * 100.0));
}

void Flaechenrand(const Abbildung& a, const Querschnittsgruppe* g) {
  for (int i = 0; i < Count_Querschnittsflaeche_Kanten(g); ++i) {
    const Querschnittskante* k = Get_Querschnittsflaeche_Kante(g, i);
    if (k && k->anfang && k->ende) Linie(a, k->anfang, k->ende);
  }
}

}  // namespace

int Vorschau_Gruppennummer(int g) { return g + 1; }

void Draw_Polygonquerschnitt_Vorschau(const BauteilZweiachsig* kopf, int links, int oben, int rechts, int unten,
                                      int rand) {
  const int farbe = pxFgc_(_WHITE_CI);
  pxRect_(links, oben, rechts, unten);
  const Querschnitt* q = kopf ? kopf->querschnitt : nullptr;
  if (!q) {
    pxFgc_(farbe);
    return;
  }
  const double dy = kopf->y_max - kopf->y_min, dz = kopf->z_max - kopf->z_min;
  const double sy = dy > 0.0 ? (rechts - links - 2.0 * rand) / dy : 1.0e6;
  const double sz = dz > 0.0 ? (unten - oben - 2.0 * rand) / dz : 1.0e6;
  Abbildung a;
  a.massstab = std::min(sy, sz);
  a.y0 = kopf->y_min;
  a.z0 = kopf->z_min;
  a.px0 = (links + rechts) / 2 - static_cast<int>(std::lround(0.5 * dy * a.massstab));
  a.py0 = (oben + unten) / 2 - static_cast<int>(std::lround(0.5 * dz * a.massstab));

  const int n_auss = Get_Polygon_Aussparungen(kopf);
  const int n_e = Get_Polygon_Einzelgruppen(kopf);
  const int n_l = Get_Polygon_Linienzuege(kopf);
  // Outline (concrete colour) and openings (background), edges black.
  pxFgc_(_LGREY_CI);
  Flaechenrand(a, Get_Querschnittsgruppe(q, 0));
  pxFgc_(_BLACK_CI);
  Flaechenrand(a, Get_Querschnittsgruppe(q, 0));
  for (int j = 0; j < n_auss; ++j) Flaechenrand(a, Get_Querschnittsgruppe(q, 1 + j));
  // Bars: 5 x 5 squares with the group's character beside them.
  pxFgc_(_RED_CI);
  const int g_e = 1 + n_auss;
  for (int g = 0; g < n_e; ++g) {
    const Querschnittsgruppe* gr = Get_Querschnittsgruppe(q, g_e + g);
    const char zeichen[2] = {static_cast<char>('0' + Vorschau_Gruppennummer(g)), '\0'};
    for (int i = 0; i < Count_Punktgruppe_Punkte(gr); ++i) {
      const Gruppenglied* m = Get_Punktgruppe_Punkt(gr, i);
      if (!m || !m->knoten) continue;
      const int x = a.X(m->knoten->y * 100.0), y = a.Y(m->knoten->z * 100.0);
      pxRect_(x - 2, y - 2, x + 2, y + 2);
      pxText_(x + 4, y - 4, zeichen, 1);
    }
  }
  // Runs: thick segments with the running group number at their middles.
  for (int r = 0; r < n_l; ++r) {
    const Querschnittsgruppe* gr = Get_Querschnittsgruppe(q, g_e + n_e + r);
    char nummer[12];
    std::snprintf(nummer, sizeof nummer, "%d", Vorschau_Gruppennummer(n_e + r));
    for (int i = 0; i < Count_Liniengruppe_Linien(gr); ++i) {
      const Gruppenglied* m = Get_Liniengruppe_Linie(gr, i);
      if (!m || !m->kante || !m->kante->anfang || !m->kante->ende) continue;
      Linie(a, m->kante->anfang, m->kante->ende);
      const int x = (a.X(m->kante->anfang->y * 100.0) + a.X(m->kante->ende->y * 100.0)) / 2;
      const int y = (a.Y(m->kante->anfang->z * 100.0) + a.Y(m->kante->ende->z * 100.0)) / 2;
      pxText_(x + 3, y - 3, nummer, static_cast<int>(std::strlen(nummer)));
    }
  }
  // Point openings: members with a negative area.
  pxFgc_(_BLACK_CI);
  const int g_p = g_e + n_e + n_l;
  if (g_p < Count_Querschnittsgruppen(q)) {
    const Querschnittsgruppe* gr = Get_Querschnittsgruppe(q, g_p);
    for (int i = 0; i < Count_Punktgruppe_Punkte(gr); ++i) {
      const Gruppenglied* m = Get_Punktgruppe_Punkt(gr, i);
      if (!m || !m->knoten || m->wert >= 0.0) continue;
      const int x = a.X(m->knoten->y * 100.0), y = a.Y(m->knoten->z * 100.0);
      pxDot_(x, y);
      pxRect_(x - 3, y - 3, x + 3, y + 3);
    }
  }
  pxFgc_(farbe);
}

namespace {

// The two sheets of one table: outline (y, z) and point openings (y, z, A).
struct Einzeltabelle {
  bool flaeche;
  char steuerwort;
  Blattmitte* mitte;
  const char* titel;
  int breite, hoehe, elemente;
  const char* bild;
  int x_ok;
};

const Einzeltabelle BERANDUNG{false, STEUERWORT_BERANDUNG, &mitte_rand, "AUßENBERANDUNG", 177, 310, 7,
                              "ZRVKOOR1.RPC", 143};
const Einzeltabelle PUNKTE{true, STEUERWORT_PUNKTAUSSPARUNGEN, &mitte_punkt, "PUNKTAUSSPARUNGEN", 242, 309, 8,
                           "Zrvkoor3.RPC", 203};

// Check and store; false when the check refused (its message shown).
bool Uebernimm_Einzeltabelle(const Einzeltabelle& art, Polygontabelle& neu, Polygoneingabe* t) {
  if (art.flaeche) {
    if (Pruefe_Punktaussparungen(&neu) != 0) return false;
    t->punktaussparungen = neu;
    return true;
  }
  int umkehrung = 0;
  if (Pruefe_Berandung(&neu, &umkehrung) != 0) return false;
  neu.einstellungen = t->berandung.einstellungen;
  t->berandung = neu;
  t->umkehrung_berandung = umkehrung;
  return true;
}

int Einzeltabellenblatt(const Einzeltabelle& art, Polygoneingabe* t, Bemessungsnorm norm, FILE* datei) {
  static Polygontabelle neu;
  neu = Polygontabelle{};
  if (datei) {
    std::rewind(datei);
    static double y[POLYGON_MAX_PUNKTE], z[POLYGON_MAX_PUNKTE], w[POLYGON_MAX_PUNKTE];
    int n = 0;
    if (!Read_Polygontabelle_aus_Datei(datei, y, z, art.flaeche ? w : nullptr, art.flaeche ? 3 : 2, &n,
                                       POLYGON_MAX_PUNKTE, art.steuerwort))
      return 0;
    if (!art.flaeche && n <= 0) return 0;
    neu.anzahl = n;
    for (int i = 0; i < n; ++i) neu.punkte[i] = {y[i], z[i], art.flaeche ? w[i] : 0.0};
    return Uebernimm_Einzeltabelle(art, neu, t) ? 1 : 0;
  }
  constexpr int ABBRUCH = 2, OK = 1;
  Tabellenblatt blatt(art.mitte, art.breite, art.hoehe, art.titel, art.elemente, art.bild, art.flaeche, false,
                      norm == Bemessungsnorm::DIN1045_88 ? "b" : "c", art.x_ok, OK);
  double vorgabe = 0.0;
  Blatttabelle tab;
  tab.Anlegen(blatt.x1, blatt.y1, POLYGON_MAX_PUNKTE, art.flaeche, false, &vorgabe);
  tab.Fuellen(art.flaeche ? t->punktaussparungen : t->berandung);
  Activate_Prop_Sheet_();
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == ABBRUCH) return 0;
    if (code != OK) continue;
    tab.Lesen(&neu, POLYGON_MAX_PUNKTE);
    if (Uebernimm_Einzeltabelle(art, neu, t)) return 1;
  }
}

}  // namespace

int Edit_Aussenberandung(Polygoneingabe* t, FILE* datei) { return Einzeltabellenblatt(BERANDUNG, t, Bemessungsnorm::DIN1045_1, datei); }

int Edit_Punktaussparungen(Polygoneingabe* t, Bemessungsnorm norm, FILE* datei) {
  return Einzeltabellenblatt(PUNKTE, t, norm, datei);
}

int Edit_Aussparungen(Polygoneingabe* t, FILE* datei) { return Gruppenblatt(AUSSPARUNGEN, nullptr, t, datei); }

int Edit_Einzelbewehrungsgruppen(NachweisparameterZweiachsig* p, Polygoneingabe* t, FILE* datei) {
  return Gruppenblatt(EINZEL, p, t, datei);
}

int Edit_Linienbewehrung(NachweisparameterZweiachsig* p, BauteilZweiachsig*, Polygoneingabe* t, FILE* datei) {
  return Gruppenblatt(LINIEN, p, t, datei);
}

void Show_Hinweis_Dateiimport() {
  Init_Message_();
  Fill_Message_("Steuerworte #Berandung, #Aussparung,");
  Fill_Message_("#Einzelbewehrungsgruppe, #Linienbewehrungszug:");
  Fill_Message_("Es werden Wertepaare (y, z) eingelesen.");
  Fill_Message_(" ");
  Fill_Message_("Steuerwort #Punktaussparungen:");
  Fill_Message_("Es werden Wertegruppen (y, z, A) eingelesen.");
  Draw_Message_();
}

void Show_Hinweis_Querschnittsimport() {
  Init_Message_();
  Fill_Message_("Über das Programm 9G-LORX können");
  Fill_Message_("derzeit die Außenberandung sowie");
  Fill_Message_("maximal 5 große Aussparungen");
  Fill_Message_("importiert werden.");
  Draw_Message_();
}

namespace {

void Import_Textdatei(NachweisparameterZweiachsig* p, BauteilZweiachsig* kopf, Polygoneingabe* t, Bemessungsnorm norm) {
  Show_Hinweis_Dateiimport();
  FILE* f = Open_Textdatei(TEXTDATEI_LESEN);
  if (!f) return;
  if (Edit_Aussenberandung(t, f) == 0) {
    Init_Message_();
    Fill_Message_("Es wurden keine Daten der Außenberandung eingelesen.");
    Fill_Message_("Bitte überprüfen Sie das Dateiformat.");
    Draw_Message_();
  } else {
    Edit_Aussparungen(t, f);
    Edit_Punktaussparungen(t, norm, f);
    Edit_Einzelbewehrungsgruppen(p, t, f);
    Edit_Linienbewehrung(p, kopf, t, f);
  }
  std::fclose(f);
}

void Import_Querschnittsprogramm(BauteilZweiachsig* kopf, Polygoneingabe* t) {
  if (!Check_Querschnittsprogramm_verfuegbar()) {
    Init_Message_();
    Fill_Message_("Das Programm 9G-LORX ist nicht verfügbar");
    Draw_Message_();
    return;
  }
  Show_Hinweis_Querschnittsimport();
  (void)kopf;
  Exchange_Querschnittsprogramm(prozessdateien.componentId, t, 1.0);
}

// The building blocks of the editor's OK: a section that can be built and
// has concrete.
int Check_Editorquerschnitt(BauteilZweiachsig* kopf, int gebaut) {
  if (!gebaut || !kopf->querschnitt) {
    Show_Datenfehler();
    return 1;
  }
  if (Check_Polygonmodell(kopf, Datenpruefung) != 0) return 1;
  if (!(kopf->betonflaeche > 1e-8)) {
    Init_Message_();
    Fill_Message_("Fehler: äußere Berandung - keine Betonfläche");
    Draw_Message_();
    return 1;
  }
  return 0;
}

}  // namespace

int Edit_Polygonquerschnitt(BauteilZweiachsig* b, Bemessungsnorm norm) {
  if (!b) return Show_Datenfehler();
  // Working copies: the header without model and the check parameters.
  static BauteilZweiachsig kopf;
  std::memcpy(&kopf, b, offsetof(BauteilZweiachsig, material));
  kopf.querschnitt = nullptr;
  static NachweisparameterZweiachsig params;
  params = b->parameter;
  Polygoneingabe* t = &Polygon_Eingabe;
  Fill_Polygontabellen(&params, b, t);

  constexpr int OK = 1, ABBRUCH = 2, RAND = 7, AUSS = 6, PUNKT = 13, EINZEL_C = 8, LINIEN_C = 10, PRUEF = 17,
                KOPIE = 11, DATEI = 20, LORX = 22;
  int x1, y1, x2, y2;
  Blatt_Rahmen(&mitte_editor, 432, 292, &x1, &y1, &x2, &y2);
  const int puffer = pxBuff_(1);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "POLYGONALER QUERSCHNITT", 13, 1);
  Draw_Funny_Area_to_PS_(1, x1 + 11, y1 + 40, x1 + 423, y1 + 253, 0);
  Draw_Funny_Area_to_PS_(1, x1 + 14, y1 + 114, x1 + 198, y1 + 193, 0);
  Draw_Funny_Area_to_PS_(1, x1 + 14, y1 + 195, x1 + 198, y1 + 250, 0);
  Draw_Funny_Area_to_PS_(4, x1 + 201, y1 + 43, x1 + 419, y1 + 249, 0);
  int pruefung = Datenpruefung;
  Add_Logical_Button_to_PS_(x1 + 19, y1 + 49, 1, PRUEF, &pruefung, "incl. Datenüberprüfung", &_SYMBOLIC_YES_RASTER,
                            &_SYMBOLIC_NO_RASTER);
  // The two imports are shown but cannot be pressed.
  const int el_datei = Add_Single_Button_to_PS_(x1 + 168, y1 + 70, -1, DATEI, nullptr, nullptr);
  Init_Single_Button(el_datei, 1, "Einlesen aus Datei");
  Draw_Funny_Text_to_PS_(x1 + 19, y1 + 81, "aus Ascii-Datei einlesen", NORMAL, 1);
  const int el_lorx = Add_Single_Button_to_PS_(x1 + 168, y1 + 90, -1, LORX, nullptr, nullptr);
  Init_Single_Button(el_lorx, 1, "Außenberandung und Aussparungen\nvon 9G-LORX importieren");
  Draw_Funny_Text_to_PS_(x1 + 19, y1 + 101, "von 9G-LORX importieren", NORMAL, 1);
  const struct { int y, code; const char* text; const char* tip; } knoepfe[5] = {
      {118, RAND, "der Außenberandung", "Außenberandung"},
      {143, AUSS, "großer Aussparungen", "große Aussparungen"},
      {168, PUNKT, "punktf. Aussparungen", "punktförmige\nAussparungen"},
      {199, EINZEL_C, "von Einzelbewehrungen", "Einzelbewehrungen"},
      {224, LINIEN_C, "von Linienbewehrungen", "gleichmäßig\nverteilte Bewehrungen"}};
  for (const auto& k : knoepfe) {
    const int el = Add_Single_Button_to_PS_(x1 + 168, y1 + k.y, 1, k.code, nullptr, &_SYMBOLIC_MORE_RASTER);
    Set_Comment_to_Button_PS_(el, k.tip);
    Draw_Funny_Text_to_PS_(x1 + 19, y1 + k.y + 13, k.text, NORMAL, 2);
  }
  Add_Copy_Button_to_PS_(x1 + 142, y1 + 264, KOPIE, 0);
  Add_Help_to_PS_(x1 + 264, y1 + 264, 1, 0, nullptr, "GEOMETRY_021d");
  Add_Single_Button_to_PS_(x1 + 373, y1 + 264, 1, OK, nullptr, &_SYMBOLIC_OK_RASTER);
  const int el_abbruch = Add_Single_Button_to_PS_(x1 + 33, y1 + 264, 1, ABBRUCH, nullptr, &_SYMBOLIC_BREAK_RASTER);
  Move_Mouse_Cursor_to_Button_of_PS_(el_abbruch);
  Activate_Prop_Sheet_();

  int ergebnis = -1;
  while (ergebnis < 0) {
    const int gebaut = Build_Polygonquerschnitt(&params, &kopf, t) == 0;
    // A new position has no outline yet: nothing entered is no data error.
    if (!gebaut && t->berandung.anzahl > 0)
      Show_Datenfehler();
    else
      Draw_Polygonquerschnitt_Vorschau(&kopf, x1 + 202, y1 + 44, x1 + 418, y1 + 248, 12);
    const int code = Edit_Prop_Sheet_();
    switch (code) {
      case OK:
        if (Check_Editorquerschnitt(&kopf, gebaut) != 0) break;
        Free_Querschnitt(b->querschnitt);
        std::memcpy(b, &kopf, offsetof(BauteilZweiachsig, material));
        b->parameter = params;
        kopf.querschnitt = nullptr;
        Fill_Polygontabellen(nullptr, nullptr, t);
        ergebnis = 1;
        break;
      case ABBRUCH: ergebnis = 0; break;
      case RAND: Edit_Aussenberandung(t, nullptr); break;
      case AUSS: Edit_Aussparungen(t, nullptr); break;
      case PUNKT: Edit_Punktaussparungen(t, norm, nullptr); break;
      case EINZEL_C: Edit_Einzelbewehrungsgruppen(&params, t, nullptr); break;
      case LINIEN_C: Edit_Linienbewehrung(&params, &kopf, t, nullptr); break;
      case PRUEF: Datenpruefung = pruefung; break;
      case KOPIE: Kopiere_Polygonquerschnitt(&params, &kopf, t); break;
      case DATEI: Import_Textdatei(&params, &kopf, t, norm); break;
      case LORX: Import_Querschnittsprogramm(&kopf, t); break;
      default: break;
    }
  }
  // A cancelled editor frees its working model.
  Free_Querschnitt(kopf.querschnitt);
  kopf.querschnitt = nullptr;
  Blatt_Schliessen(&mitte_editor);
  pxBuff_(puffer);
  if (ergebnis == 1 && b->parameter.schub_status != 0) {
    Init_Message_();
    Fill_Message_("Vergessen Sie nicht, den Schub-Ersatzquerschnitt anzupassen:");
    Draw_Message_();
    Edit_Ersatzrechteck(&b->parameter, norm, 1);
  }
  return ergebnis;
}
