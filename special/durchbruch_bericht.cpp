#include "special/durchbruch_bericht.h"

#include <cmath>
#include <cstdio>

#include "frame/oli.h"
#include "frame/orvi.h"
#include "frame/texte.h"

namespace {

const char* const E = "   ";  // indentation of the result table
const char Tau[] = "\326";
const char Sigma[] = "\314";
const char Rho[] = "\313";
const char Theta[] = "\312";
const char Beta[] = "\273";
const char Pfeil[] = "\210";
const char Kleiner_Gleich[] = "\363";
constexpr char KLEINER_GLEICH = '\363';

// The names of one chord in the result table.
struct Gurtnamen {
  const char* kopf;        // "oben" / "unten"
  const char* index;       // "o" / "u"
  const char* links;       // "ol" / "ul"
  const char* rechts;      // "or" / "ur"
  const char* buegel;      // "sBü1" / "sBü2"
};

const Gurtnamen Oben = {"oben", "o", "ol", "or", "sBü1"};
const Gurtnamen Unten = {"unten", "u", "ul", "ur", "sBü2"};

void Buegelzeile(FILE* f, const Gurtnamen& n, double a)
{
  std::fprintf(f, "a\316\\%s\316r = %.2f cm\316/2\316r/m\n", n.buegel, a);
}

void Schub_Neu(FILE* f, const Gurtnamen& n, const double* r, double V, double theta, double a)
{
  const double v = std::fabs(V);
  if (r[6] == 0.0) {
    std::fprintf(f, "%sSchubbewehrung konstruktiv\n", E);
  } else if (v > r[1] && v > r[3]) {
    std::fprintf(f, "%s|V\316\\Ed,%s\316r| > V\316\\Rd,max\316r = %.1lf kN", E, n.index, r[3]);
    std::fprintf(f, " %s Traglast überschritten !\n", Pfeil);
  } else if (v > r[1]) {
    std::fprintf(f, "%sV\316\\Rd,ct\316r = %.1lf kN < |V\316\\Ed,%s\316r| %s V\316\\Rd,max\316r = %.1lf kN\n", E, r[1],
                 n.index, Get_Relation_Sign(v, r[3]), r[3]);
    if (r[9] > 0.1)
      std::fprintf(f, "%süberzogen:", E);
    else
      std::fprintf(f, "%s%s\316\\l\316r = %.1lf%%: min", E, Rho, r[2]);
    std::fprintf(f, " %s = %.1lf\370", Theta, theta);
    if (r[6] == 2.0)
      std::fprintf(f, " (nicht maßgebend)\n%sMindestbewehrung: ", E);
    else
      std::fprintf(f, " %s ", Pfeil);
    Buegelzeile(f, n, a);
  } else {
    std::fprintf(f, "%s|V\316\\Ed,%s\316r| %s V\316\\Rd,ct\316r = %.1lf kN", E, n.index, Get_Relation_Sign_Le(v, r[1]),
                 r[1]);
    if (r[6] == 2.0)
      std::fprintf(f, "\n%sMindestbewehrung: ", E);
    else
      std::fprintf(f, " %s ", Pfeil);
    Buegelzeile(f, n, a);
  }
}

void Schub_Alt(FILE* f, const Gurtnamen& n, const double* r, int hauptdruckverfahren, double theta, double a)
{
  const bool ueber = r[0] != 0.0;
  if (r[9] > 0.0) {
    std::fputs("   überzogen:", f);
    if (r[1] > r[4]) {
      std::fprintf(f, " %s\316\\0\316r = %.2f MN/m\316/2\316r > %s\316\\02\316r = %.2f MN/m\316/2\316r\n", Tau, r[1], Tau,
                   r[4]);
      std::fprintf(f, "               %s Schubspannungen überschritten !\n", Pfeil);
    } else {
      std::fprintf(f, " %s\316\\0\316r = %.2f MN/m\316/2\316r %s %s\316\\012\316r = %.2f MN/m\316/2\316r\n", Tau, r[1],
                   Kleiner_Gleich, Tau, r[3]);
      std::fprintf(f, "               %s\316r = %.2f MN/m\316/2\316r %s a\316\\%s\316r = %.2f cm\316/2\316r/m\n", Tau,
                   r[2], Pfeil, n.buegel, a);
    }
  } else if (r[9] < 0.0) {
    std::fputs("   überdrückt:", f);
    std::fprintf(f, " %s\316\\1\316r\316/I\316r = %.2lf MN/m\316/2\316r %c 0.4%s\316\\0\316r = %.2lf MN/m\316/2\316r\n",
                 Sigma, r[2], 0.4 * r[1] >= r[2] ? KLEINER_GLEICH : '>', Tau, 0.4 * r[1]);
    const char zeichen = r[3] > r[5] ? '>' : KLEINER_GLEICH;
    if (hauptdruckverfahren == 1)
      std::fprintf(f,
                   "               %s\316\\2\316r\316/II\316r = %.2f MN/m\316/2\316r (%s = %.1f\370) %c "
                   "0.25%s\316\\WN\316r = %.2f MN/m\316/2\316r\n",
                   Sigma, r[3], Theta, theta, zeichen, Beta, r[5]);
    else
      std::fprintf(f, "               %s\316\\2\316r\316/II\316r = %.2f MN/m\316/2\316r %c 2%s\316\\03\316r = %.2f MN/m\316/2\316r\n",
                   Sigma, r[3], zeichen, Tau, r[5]);
    if (ueber)
      std::fprintf(f, "               %s Spannungen überschritten !\n", Pfeil);
    else
      std::fprintf(f, "               %s = %s\316\\1\316r\316/I\316r %s a\316\\%s\316r = %.2f cm\316/2\316r/m\n", Tau, Sigma,
                   Pfeil, n.buegel, a);
  } else {
    const int zone = static_cast<int>(r[6]);
    if (zone < 1 || zone > 3) {
      std::fprintf(f, "%sSchubbewehrung konstruktiv\n", E);
      return;
    }
    static const char* const Grenzen[3] = {"012", "02", "03"};
    std::fprintf(f, "%sSchubbereich %d:", E, zone);
    std::fprintf(f, " %s\316\\0\316r = %.2f MN/m\316/2\316r %c %s\316\\%s\316r = %.2f MN/m\316/2\316r\n", Tau, r[1],
                 ueber ? '>' : KLEINER_GLEICH, Tau, Grenzen[zone - 1], r[2 + zone]);
    if (ueber)
      std::fprintf(f, "                    %s Schubspannungen überschritten !\n", Pfeil);
    else
      std::fprintf(f, "                    %s = %.2f MN/m\316/2\316r %s a\316\\%s\316r = %.2f cm\316/2\316r/m\n", Tau, r[2],
                   Pfeil, n.buegel, a);
  }
}

void Gurt(FILE* f, const BauteilTraegerdurchbruch* b, int k)
{
  const bool neu = b->material.Normfamilie != Werkstoffnormfamilie::DIN1045_88;
  const TraegerdurchbruchErgebnis& e = b->ergebnis;
  const Gurtnamen& n = k == 0 ? Oben : Unten;
  const double N = k == 0 ? e.N_o : e.N_u;
  const double V = k == 0 ? e.V_o : e.V_u;
  const double M_l = k == 0 ? e.M_ol : e.M_ul;
  const double M_r = k == 0 ? e.M_or : e.M_ur;
  const double A_so = k == 0 ? e.A_so1 : e.A_so2;
  const double A_su = k == 0 ? e.A_su1 : e.A_su2;
  const double a = k == 0 ? e.a_sBue1 : e.a_sBue2;
  const char* const ed = neu ? "Ed," : "";
  const char* const v = neu ? "V" : "Q";
  if (std::fabs(M_l + M_r) > 0.05) {
    if (k == 0) {
      const double l = std::fabs(b->geometrie.l_A) * 0.01;
      const double xi = (V != 0.0 && l > 0.0) ? -M_l / (V * l) : 0.5;
      std::fprintf(f, "%s\316SMomentennulldurchgang bei %.2f lA vom linken Öffnungsrand\n", E, xi);
    }
    std::fprintf(f, "%s\316b%s:\n", E, n.kopf);
    if (k == 1 && !neu)
      std::fprintf(f, "%s\316b%s:\316r  N\316\\%s\316r = %.1f kN  Q\316\\%s\316r = %.1f kN\n", E, n.kopf, n.index, N,
                   n.index, V);
    else
      std::fprintf(f, "%sN\316\\%s%s\316r = %.1f kN  %s\316\\%s%s\316r = %.1f kN\n", E, ed, n.index, N, v, ed, n.index, V);
    std::fprintf(f, "%sM\316\\%s%s\316r = %.1f kNm\316r  M\316\\%s%s\316r = %.1f kNm\n", E, ed, n.links, M_l, ed, n.rechts,
                 M_r);
  } else {
    std::fprintf(f, "%s\316b%s:\n", E, n.kopf);
    std::fprintf(f, "%sN\316\\%s%s\316r = %.1f kN  M\316\\%s%s\316r = \316_%c\316r%.1f kNm\316r  %s\316\\%s%s\316r = %.1f kN\n",
                 E, ed, n.index, N, ed, n.index, '+', std::fabs(M_l), v, ed, n.index, V);
  }
  if (A_so < 0.0 || A_su < 0.0) return;
  const char* const so = k == 0 ? "so1" : "so2";
  const char* const su = k == 0 ? "su1" : "su2";
  if (A_so >= 0.1 || A_su >= 0.1)
    std::fprintf(f, "%sA\316\\%s\316r = %.1f cm\316/2\316r  A\316\\%s\316r = %.1f cm\316/2\316r\n", E, so, A_so, su, A_su);
  else
    std::fprintf(f, "%sBewehrung konstruktiv\n", E);
  if (neu)
    Schub_Neu(f, n, e.zeile[k], V, e.theta[k], a);
  else
    Schub_Alt(f, n, e.zeile[k], b->belastung.Hauptdruckverfahren, e.theta[k], a);
}

}  // namespace

void Write_Durchbruch_Dokument(FILE* f, const BauteilTraegerdurchbruch* b)
{
  if (!f) return;
  const TraegerdurchbruchGeometrie& g = b->geometrie;
  const TraegerdurchbruchBelastung& l = b->belastung;
  const bool neu = b->material.Normfamilie != Werkstoffnormfamilie::DIN1045_88;
  switch (l.Nachweisverfahren) {
    case DURCHBRUCH_LEHRBUCH: std::fputs(" \316b\316_Verfahren nach Vorlesungen über Massivbau, Teil 3\n", f); break;
    case DURCHBRUCH_HEFT_399: std::fputs(" \316b\316_Verfahren nach Heft 399 (459), DAfStb\n", f); break;
    case DURCHBRUCH_JAHRBUCH_2005: std::fputs(" \316b\316_Verfahren nach Beton-Kalender 2005\n", f); break;
    default: break;
  }
  const int typ = g.Querschnittstyp;
  if (typ >= DURCHBRUCH_RECHTECK && typ <= DURCHBRUCH_DOPPEL_T) {
    static const char* const Kopf[3] = {" \316bRechteckquerschnitt\n", " \316bPlattenbalkenquerschnitt\n",
                                        " \316bDoppel-T-Querschnitt\n"};
    std::fputs(Kopf[typ], f);
    std::fprintf(f, "   Breite b\316\\1\316r = %.1f cm  Höhe d\316\\1\316r = %.1f cm\n", g.b1, g.d1);
    if (typ >= DURCHBRUCH_PLATTENBALKEN)
      std::fprintf(f, "   Breite b\316\\2\316r = %.1f cm  Höhe d\316\\2\316r = %.1f cm\n", g.b2, g.d2);
    if (typ == DURCHBRUCH_DOPPEL_T)
      std::fprintf(f, "   Breite b\316\\3\316r = %.1f cm  Höhe d\316\\3\316r = %.1f cm\n", g.b3, g.d3);
  }
  std::fputs(" \316bStahlrandabstand\n", f);
  std::fprintf(f, "   oben:   h\316\\o1\316r = %.1f cm  h\316\\u1\316r = %.1f cm\n", g.h_o1, g.h_u1);
  std::fprintf(f, "   unten:  h\316\\o2\316r = %.1f cm  h\316\\u2\316r = %.1f cm\n", g.h_o2, g.h_u2);
  std::fputs(" \316bAussparung\n", f);
  std::fprintf(f, "   l\316\\A\316r = %.1f cm  h\316\\A\316r = %.1f cm  e = %.1f cm\n", std::fabs(g.l_A), g.h_A, g.e);
  if (neu) {
    std::fputs(" \316bBemessungsgrößen - Designlasten\n", f);
    std::fprintf(f, "   N\316\\Ed,m\316r = %.1f kN  V\316\\Ed,m\316r = %.1f kN  M\316\\Ed,m\316r = %.1f kNm\n", l.N, l.V, l.M);
  } else {
    std::fputs(" \316bSchnittgrößen\n", f);
    std::fprintf(f, "   N\316\\m\316r = %.1f kN  Q\316\\m\316r = %.1f kN  M\316\\m\316r = %.1f kNm\n", l.N, l.V, l.M);
  }
  // The chord the share belongs to is the one the design gave it: the top
  // chord when it is compressed (N_o < 0); before a design, by the moment.
  const TraegerdurchbruchErgebnis& r = b->ergebnis;
  const bool obergurt = r.N_o != 0.0 || r.N_u != 0.0 ? r.N_o < 0.0 : l.M > 0.0;
  if (g.Verteilungszahl >= 0.001)
    std::fprintf(f, " \316bBemessung\316r (Verteilungszahl (%s) = %.2f)\n", obergurt ? "Obergurt" : "Untergurt",
                 g.Verteilungszahl);
  else
    std::fputs(" \316bBemessung\316r (Aufteilung nach Gurtsteifigkeiten)\n", f);
  if (!neu) {
    std::fputs("   \316SNachweis der schiefen Hauptdruckspannungen nach ", f);
    std::fputs(l.Hauptdruckverfahren == 0 ? "Heft 400, DAfStb\n" : "Beton-Kalender 1989\n", f);
  }
  std::fputs(OLI_END_OF_TEXT, f);
  OLI_setYPositionCM_(f, 1, neu ? -0.6 : -0.7);
  std::fputs(OLI_TEXTTABELLE, f);

  if (!neu) std::fprintf(f, "%s\316SHinweis: Mindestbewehrung in Druckgurten wird nicht berücksichtigt !\n", E);
  Gurt(f, b, 0);
  Gurt(f, b, 1);
  std::fputs("   \316bAufhängebewehrung:\316r", f);
  const TraegerdurchbruchErgebnis& e = b->ergebnis;
  switch (l.Nachweisverfahren) {
    case DURCHBRUCH_HEFT_399:
      std::fprintf(f, "   A\316\\Q,Al\316r = %.1f cm\316/2\316r  A\316\\Q,Ar\316r = %.1f cm\316/2\316r\n", e.A_Q_l, e.A_Q_r);
      break;
    case DURCHBRUCH_LEHRBUCH: std::fprintf(f, "   A\316\\Q,Al\316r = A\316\\Q,Ar\316r = %.1f cm\316/2\316r\n", e.A_Q_l); break;
    default: std::fputs("\n", f); break;
  }
}

double Get_Erforderlich_Traegerdurchbruch(const BauteilTraegerdurchbruch* b, int reihe)
{
  const TraegerdurchbruchErgebnis& e = b->ergebnis;
  switch (reihe) {
    case REIHE_A_SU1: return e.A_su1;
    case REIHE_A_SO1: return e.A_so1;
    case REIHE_A_SBUE1: return e.a_sBue1;
    case REIHE_A_SU2: return e.A_su2;
    case REIHE_A_SO2: return e.A_so2;
    case REIHE_A_SBUE2: return e.a_sBue2;
    case REIHE_A_QL: return e.A_Q_l;
    case REIHE_A_QR: return e.A_Q_r;
    default: return 0.0;
  }
}
