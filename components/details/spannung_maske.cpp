// Stress check sheet "SPANNUNGSNACHWEIS" of both components: the limits of
// the concrete and of the reinforcement, each entered as a factor of the
// characteristic strength or as a stress.
#include <cmath>

#include "components/base/detailblatt.h"
#include "components/base/einachsig_normalisieren.h"
#include "components/details/nachweis_detailmasken.h"
#include "components/base/zweiachsig_normalisieren.h"

namespace {

constexpr int NORMAL = 0x1000;
constexpr int BETON_SPANNUNG = 1, ABBRUCH = 37, OK = 38, BETON_FAKTOR = 43, STAHL_SPANNUNG = 49,
              STAHL_FAKTOR = 50, STAHL_AN = 69, BETON_AN = 71, ZUSTAND = 76, QUERSCHNITT = 80,
              BETON_VORGABE_F = 82, BETON_VORGABE_S = 86, STAHL_VORGABE_F = 89, STAHL_VORGABE_S = 93;

Blattmitte mitte_einachsig, mitte_zweiachsig;

// DIN 1045-1 11.1.2, 11.1.3; EN 1992-1-1 7.2(2), (3), (5).
constexpr const char* BETON_STANDARD =
    "Standardwert 0.60 fck: Grenze unter der\nseltenen (charakteristischen) Kombination;\n"
    "unter quasi-ständigen Lasten gilt\n0.45 fck (bitte selbst vorgeben)";
constexpr const char* STAHL_STANDARD =
    "Standardwert 0.80 fyk: Grenze unter der\nseltenen (charakteristischen) Kombination,\n"
    "1.0 fyk bei Zwang allein (ältere Eingabe-\ndateien: 0.8 fyd = 0.70 fyk)";

// One of the two partial checks: switch, factor, stress and mode (1 factor,
// 2 stress) with its elements.
struct Teil {
  int an, modus;
  double faktor, spannung, festigkeit;
  int el_an, el_faktor, el_spannung, el_r1, el_r2;
  int texte[8];
  int n_texte = 0;
  void Aus_Faktor() { spannung = faktor * festigkeit; }
  void Aus_Spannung() { faktor = Spannung_Faktor(spannung, festigkeit); }
  void Zeichnen() const {
    for (int i = 0; i < n_texte; ++i) Normal_Wenn(texte[i], an);
    Change_Activity_PS_(el_spannung, an ? (modus == 1 ? -2 : 1) : -1);
    Change_Activity_PS_(el_faktor, an ? (modus == 2 ? -2 : 1) : -1);
    Aktiv_Wenn(el_r1, an);
    Aktiv_Wenn(el_r2, an);
  }
};

void Formelzeile(const Detailblatt& s, Teil& t, int y, int fx, int code_faktor, int code_spannung, bool alt,
                 bool beton) {
  t.texte[t.n_texte++] = s.Text(14, y + 12, "zul \314  =");
  t.texte[t.n_texte++] = s.Index(37, y + 16, beton ? (alt ? "b" : "c") : "s");
  t.el_faktor = Add_Float_to_PS_(s.x1 + fx, s.y1 + y, 4, "%4.2f", 1, code_faktor, &t.faktor);
  t.texte[t.n_texte++] = s.Text(124, y + 12, ".");
  if (alt) {
    t.texte[t.n_texte++] = s.Text(132, y + 12, "\273    =");
    t.texte[t.n_texte++] = s.Index(141, y + 16, beton ? "WN" : "S");
  } else {
    t.texte[t.n_texte++] = s.Text(132, y + 12, "f    =");
    t.texte[t.n_texte++] = s.Index(140, y + 16, beton ? "ck" : "yk");
  }
  t.el_spannung = Add_Float_to_PS_(s.x1 + 184, s.y1 + y, 5, "%5.1f", 1, code_spannung, &t.spannung);
  t.texte[t.n_texte++] = s.Text(240, y + 12, "N/mm²");
}

void Vorgaben(const Detailblatt& s, Teil& t, int y, int x, int gruppe, int code_f, int code_s) {
  t.el_r1 = Add_Alternativ_Button_to_PS_(s.x1 + x, s.y1 + y, 1, code_f, gruppe, 1, "Faktor", &_RADIO_BUTTON_LAYOUT,
                                         &t.modus);
  t.el_r2 = Add_Alternativ_Button_to_PS_(s.x1 + x + 100, s.y1 + y, 1, code_s, gruppe, 2, "Spannung",
                                         &_RADIO_BUTTON_LAYOUT, &t.modus);
  t.texte[t.n_texte++] = s.Index(x + 16, y + 24, "vorgeben");
  t.texte[t.n_texte++] = s.Index(x + 116, y + 24, "vorgeben");
}

template <class P, class Setzen>
int Spannungsblatt(P* p, const MaterialRecord* m, Blattmitte* mitte, Setzen setzen) {
  const bool alt = m->Normfamilie == Werkstoffnormfamilie::DIN1045_88;
  const bool fachbericht = m->Normfamilie != Werkstoffnormfamilie::DIN1045_88 && m->DIN_Fb_102 != 0;
  Teil beton{}, stahl{};
  beton.festigkeit = Referenz_fck(m);
  stahl.festigkeit = Referenz_fyk(m);
  beton.an = p->spann_beton != 0;
  stahl.an = p->spann_stahl != 0;
  beton.modus = p->spann_beton_vorgabe == 1 ? 2 : 1;
  stahl.modus = p->spann_stahl_vorgabe == 1 ? 2 : 1;
  beton.spannung = std::fabs(p->spann_beton_grenze);
  stahl.spannung = p->spann_stahl_grenze;
  beton.faktor = p->spann_beton_faktor;
  stahl.faktor = p->spann_stahl_faktor;
  for (Teil* t : {&beton, &stahl}) {
    if (t->modus == 2) t->Aus_Spannung();
    else t->Aus_Faktor();
  }
  int zustand1 = p->spann_zustand1 != 0;
  int querschnitt = p->spann_querschnitt >= 0 && p->spann_querschnitt <= 2 ? p->spann_querschnitt : 0;

  Detailblatt s(mitte, 304, 282, "SPANNUNGSNACHWEIS", 22);
  beton.el_an = Add_Logical_Button_to_PS_(s.x1 + 191, s.y1 + 44, 1, BETON_AN, &beton.an, "Nachweis für den Beton",
                                          &_CHBOX_BUTTON_LAYOUT);
  Formelzeile(s, beton, 63, 84, BETON_FAKTOR, BETON_SPANNUNG, alt, true);
  Vorgaben(s, beton, 90, 83, 1, BETON_VORGABE_F, BETON_VORGABE_S);
  stahl.el_an = Add_Logical_Button_to_PS_(s.x1 + 191, s.y1 + 116, 1, STAHL_AN, &stahl.an,
                                          "Nachweis für die Bewehrung", &_CHBOX_BUTTON_LAYOUT);
  Formelzeile(s, stahl, 135, 83, STAHL_FAKTOR, STAHL_SPANNUNG, alt, false);
  Vorgaben(s, stahl, 162, 82, 2, STAHL_VORGABE_F, STAHL_VORGABE_S);
  if (!alt) {
    // What the values a new component starts with stand for.
    for (int el : {beton.el_faktor, beton.el_spannung}) Set_Comment_to_Button_PS_(el, BETON_STANDARD);
    for (int el : {stahl.el_faktor, stahl.el_spannung}) Set_Comment_to_Button_PS_(el, STAHL_STANDARD);
  }
  Draw_Funny_Line_to_PS_(0, s.x1, s.y1 + 187, s.x2, s.y1 + 187);
  Add_Logical_Button_to_PS_(s.x1 + 18, s.y1 + 197, fachbericht ? 1 : -1, ZUSTAND, &zustand1,
                            "Der Querschnitt befindet sich im Zustand 1",
                            &_CHBOX_BUTTON_LAYOUT);
  const int lbl_am = s.Text(17, 230, "Spannungsermittl. am");
  const int el_qs = Add_Stringlist_to_PS_(s.x1 + 143, s.y1 + 217, -1, QUERSCHNITT, 5, 3, 3, &querschnitt);
  for (const char* t : {"Brutto-        ", "Netto-         ", "ideellen       "})
    Fill_Stringlist_of_PS_(el_qs, _BLACK_CI, t);
  const int lbl_qs = s.Text(219, 230, "Querschnitt");
  s.Endknoepfe((s.y2 - s.y1 - 30), 16, ABBRUCH, 136, "CALC_015g", (s.x2 - s.x1 - 45), OK);

  auto zeichnen = [&] {
    beton.Zeichnen();
    stahl.Zeichnen();
    const bool liste = fachbericht && zustand1;
    Normal_Wenn(lbl_am, liste);
    Normal_Wenn(lbl_qs, liste);
    Aktiv_Wenn(el_qs, liste);
  };
  zeichnen();
  Activate_Prop_Sheet_();
  for (;;) {
    switch (Edit_Prop_Sheet_()) {
      case BETON_SPANNUNG: case BETON_VORGABE_S: beton.Aus_Spannung(); break;
      case BETON_FAKTOR: case BETON_VORGABE_F: beton.Aus_Faktor(); break;
      case STAHL_SPANNUNG: case STAHL_VORGABE_S: stahl.Aus_Spannung(); break;
      case STAHL_FAKTOR: case STAHL_VORGABE_F: stahl.Aus_Faktor(); break;
      case STAHL_AN: case BETON_AN: case ZUSTAND: break;
      case ABBRUCH: return 0;
      case OK:
        // A ticked check needs its limit: refused with the limit named,
        // never stored as off without a word.
        if (beton.an && std::fabs(beton.spannung) <= 0.001) {
          Zeige_Meldung("Fehler: Spannungsnachweis\nBitte die zulässige Betondruckspannung angeben\n"
                        "(Faktor oder Spannung) oder den Nachweis für den Beton abwählen!");
          continue;
        }
        if (stahl.an && std::fabs(stahl.spannung) <= 0.001) {
          Zeige_Meldung("Fehler: Spannungsnachweis\nBitte die zulässige Stahlspannung angeben\n"
                        "(Faktor oder Spannung) oder den Nachweis für die Bewehrung abwählen!");
          continue;
        }
        if (setzen(p, std::fabs(beton.spannung), std::fabs(stahl.spannung)) != 0) break;
        p->spann_beton = p->spann_beton_grenze > 0.001 ? beton.an : 0;
        p->spann_stahl = p->spann_stahl_grenze > 0.001 ? stahl.an : 0;
        p->spann_beton_vorgabe = beton.modus - 1;
        p->spann_stahl_vorgabe = stahl.modus - 1;
        p->spann_beton_faktor = beton.faktor;
        p->spann_stahl_faktor = stahl.faktor;
        if (fachbericht) {
          p->spann_zustand1 = zustand1;
          p->spann_querschnitt = zustand1 ? querschnitt : 0;
        }
        return 1;
      default: continue;
    }
    zeichnen();
  }
}

}  // namespace

double Spannung_Faktor(double spannung, double festigkeit) {
  return festigkeit > 1e-9 ? spannung / festigkeit : 0.0;
}

double Referenz_fck(const MaterialRecord* m) {
  return m->Anzahl_Beton > 0 && m->Betoneintraege ? m->Betoneintraege[0].f_ck : 0.0;
}

double Referenz_fyk(const MaterialRecord* m) {
  return m->Anzahl_Stahl > 0 && m->Stahleintraege ? m->Stahleintraege[0].f_yd * m->gamma_s : 0.0;
}

int Edit_Spannungsnachweis_Einachsig(NachweisparameterEinachsig* p, MaterialRecord* m) {
  return Spannungsblatt(p, m, &mitte_einachsig, Set_Spannungsnachweis_Einachsig);
}

int Edit_Spannungsnachweis_Zweiachsig(NachweisparameterZweiachsig* p, MaterialRecord* m) {
  return Spannungsblatt(p, m, &mitte_zweiachsig, Set_Spannungsnachweis_Zweiachsig);
}
