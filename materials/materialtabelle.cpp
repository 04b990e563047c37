#include "materials/materialtabelle.h"

#include <cstring>

#include "frame/orvi.h"
#include "materials/gueten.h"
#include "materials/kennwerte.h"

namespace {

// Symbols of the output font.
const char* const BETA = "\273";
const char* const EPS = "\276";
const char* const GAMMA = "\300";
const char* const RHO = "\313";
const char* const SIGMA = "\314";
const char* const ALPHA = "\272";
const char* const PROMILLE = "\211";
const char* const GROESSER_GLEICH = "\362";

constexpr int OLI_RAND_RELATIV = 0x10001;
constexpr int Y_SLOT_MATERIAL = 8;

void tabelle_ende(FILE* f) { std::fprintf(f, "#END_OF_TEXT\n"); }
void legende_ende(FILE* f) { std::fprintf(f, "0 0 -1 -1\n#END_OF_TEXT\n"); }

void beton_alt(FILE* f, const BetonEintrag& b) {
  std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n");
  std::fprintf(f, " Beton   %s\316\\WN\316r    %s\316\\R\316r    %s\316\\b1\316r     n       E\316\\b\316r\n",
               BETA, BETA, EPS);
  std::fprintf(f, "        MN/m\316/2\316r  MN/m\316/2\316r   %s      -      MN/m\316/2\316r\n", PROMILLE);
  std::fprintf(f, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", b.Name, b.f_ck, b.f_cd, b.eps_c2, b.n_Exponent,
               b.E_cm);
  tabelle_ende(f);
  OLI_setYPositionCM_(f, 1, -0.5);
  std::fprintf(f, "#SHOWTABLE\n0 0 3\n");
  std::fprintf(f,
               "  Würfeldruckfestigkeit %s\316\\WN\316r,  Rechenwert der Betondruckfestigkeit "
               "%s\316\\R\316r\n",
               BETA, BETA);
  std::fprintf(f, "  Dehnung beim Erreichen der Festigkeitsgrenze %s\316\\b1\316r,  Elastizitätsmodul E\316\\b\316r\n",
               EPS);
  std::fprintf(f,
               "  Betonspannungen %s\316\\b\316r = %s\316\\R\316r (1-(1-%s\316\\b\316r/%s\316\\b1\316r)\316/n\316r) "
               "für 0%s%s\316\\b\316r>%s\316\\b1\316r  und  %s\316\\b\316r = %s\316\\R\316r für "
               "%s\316\\b1\316r%s%s\316\\b\316r>%s\316\\b1u\316r\n",
               SIGMA, BETA, EPS, EPS, GROESSER_GLEICH, EPS, EPS, SIGMA, BETA, EPS, GROESSER_GLEICH, EPS, EPS);
  legende_ende(f);
}

void beton_neu(FILE* f, const MaterialRecord* m, const BetonEintrag& b, int variante) {
  const bool oenorm = m->OENORM != 0;
  const bool dichte = b.Leichtbeton || b.Guete >= BETON_FREI;
  const bool mittel = variante == MATERIALTABELLE_MITTEL;
  std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n9.5\n");
  if (mittel)
    std::fprintf(f, " Beton      f\316\\ck\316r   f\316\\cm\316r  %s\316\\c2\316r   %s\316\\c2u\316r   n  ", EPS, EPS);
  else
    std::fprintf(f, " Beton      f\316\\ck\316r   %s   %s\316\\c2\316r   %s\316\\c2u\316r   n\316\\c\316r ",
                 oenorm ? "\326\316\\d\316r" : "\272\316\\c\316r", EPS, EPS);
  if (dichte) std::fprintf(f, "  %s\316\\c\316r ", RHO);
  std::fprintf(f, "    E\316\\cm\316r    f\316\\ctm\316r \n");
  if (mittel)
    std::fprintf(f, "           MN/m\316/2\316r MN/m\316/2\316r  %s     %s     -   ", PROMILLE, PROMILLE);
  else
    std::fprintf(f, "           MN/m\316/2\316r %s  %s     %s     -   ", oenorm ? "MN/m\316/2\316r" : " -   ",
                 PROMILLE, PROMILLE);
  if (dichte) std::fprintf(f, "kg/m\316/3\316r");
  std::fprintf(f, "  MN/m\316/2\316r   MN/m\316/2\316r\n");
  const char* name = b.Leichtbeton ? Get_Leichtbeton_Name(b.Guete) : b.Name;
  if (mittel)
    std::fprintf(f, " %-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", name, b.f_ck, b.f_cm, b.eps_c2, b.eps_c2u,
                 Format_Exponent_n(b.n_Exponent));
  else
    std::fprintf(f, " %-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", name, b.f_ck,
                 oenorm ? Calc_tau_Rd(b.Guete, b.f_ck) : b.alpha, b.eps_c2, b.eps_c2u,
                 Format_Exponent_n(b.n_Exponent));
  if (dichte) std::fprintf(f, "%5.0lf", b.Rohdichte);
  std::fprintf(f, "%9.1lf%6.2lf\n", b.E_cm, b.f_ctm);
  tabelle_ende(f);
  OLI_setYPositionCM_(f, 1, -0.5);
  std::fprintf(f, "#SHOWTABLE\n0 0 %d\n", oenorm ? 5 : 4);
  if (mittel)
    std::fprintf(f,
                 "  Charakteristische Druckfestigkeit f\316\\ck\316r, Mittelwert der "
                 "Zylinderdruckfestigkeit f\316\\cm\316r\n");
  else
    std::fprintf(f, "  Bemessungswert der Zylinderdruckfestigkeit f\316\\cd\316r = %sf\316\\ck\316r / %s\316\\c\316r\n",
                 oenorm ? "" : "\272\316\\c\316r ", GAMMA);
  if (oenorm) std::fprintf(f, "  Rechenwert der Schubspannungen \326\316\\d\316r\n");
  std::fprintf(f, "  Dehnung beim Erreichen der Festigkeitsgrenze %s\316\\c2\316r,  Bruchdehnung %s\316\\c2u\316r\n",
               EPS, EPS);
  std::fprintf(f,
               "  Betonspannungen %s\316\\c\316r = f\316\\cd\316r (1-(1-%s\316\\c\316r/%s\316\\c2\316r)\316/n\316r) "
               "für 0%s%s\316\\c\316r>%s\316\\c2\316r  und  %s\316\\c\316r = f\316\\cd\316r für "
               "%s\316\\c2\316r%s%s\316\\c\316r>%s\316\\c2u\316r\n",
               SIGMA, EPS, EPS, GROESSER_GLEICH, EPS, EPS, SIGMA, EPS, GROESSER_GLEICH, EPS, EPS);
  std::fprintf(f, "  Elastizitätsmodul E\316\\cm\316r, Mittelwert der zentrischen Zugfestigkeit f\316\\ctm\316r");
  if (dichte) std::fprintf(f, ", Rohdichte %s\316\\c\316r", RHO);
  std::fprintf(f, "\n");
  legende_ende(f);
}

void stahl_kopf(FILE* f) { std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n13.5\n"); }

void stahl_alt(FILE* f, const StahlEintrag& s1, const StahlEintrag& s2, int dritte) {
  stahl_kopf(f);
  std::fprintf(f, "  Bewehrung     %s\316\\S\316r       E\316\\s\316r\n", BETA);
  std::fprintf(f, "               MN/m\316/2\316r    MN/m\316/2\316r\n");
  std::fprintf(f, " %-12s %6.1lf%9.1lf\n", s1.Name, s1.f_yd, s1.E_s);
  if (s2.Guete != s1.Guete) std::fprintf(f, " %-12s %6.1lf%9.1lf\n", s2.Name, s2.f_yd, s2.E_s);
  if (dritte >= 0 && dritte < ANZAHL_STAHL_ALT && dritte != s1.Guete && dritte != s2.Guete)
    std::fprintf(f, " %-12s %6.1lf%9.1lf\n", Get_Stahlguete_Name(dritte), Get_Stahl_fyk(dritte), 210000.0);
  tabelle_ende(f);
  OLI_setYPositionCM_(f, 1, -0.5);
  std::fprintf(f, "#SHOWTABLE\n0 0 2\n");
  std::fprintf(f, "  Streckgrenze der Bewehrung %s\316\\S\316r\n", BETA);
  std::fprintf(f, "  Elastizitätsmodul E\316\\s\316r\n");
  legende_ende(f);
}

void stahl_zeile_neu(FILE* f, const char* name, const char* zusatz, double f_yk, double f_tk, double eps_uk,
                     double E_s) {
  char text[64];
  std::snprintf(text, sizeof text, "%s%s", name, zusatz);
  std::fprintf(f, " %-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", text, f_yk, f_tk, eps_uk, E_s);
}

void stahl_neu(FILE* f, const StahlEintrag& s1, const StahlEintrag& s2, int dritte, int zwei_reihen) {
  stahl_kopf(f);
  std::fprintf(f, "  Bewehrung     f\316\\yk\316r    f\316\\tk\316r   %s\316\\su\316r     E\316\\s\316r\n", EPS);
  std::fprintf(f, "               MN/m\316/2\316r  MN/m\316/2\316r   %s     MN/m\316/2\316r\n", PROMILLE);
  const bool frei1 = s1.Guete >= STAHL_FREI, frei2 = s2.Guete >= STAHL_FREI;
  stahl_zeile_neu(f, s1.Name, zwei_reihen && frei1 ? " \316T(unten)\316r" : "", s1.f_yk, s1.f_tk, s1.eps_uk,
                  s1.E_s);
  if (zwei_reihen && (s2.Guete != s1.Guete || frei2))
    stahl_zeile_neu(f, s2.Name, frei2 ? " \316T(oben)\316r " : "", s2.f_yk, s2.f_tk, s2.eps_uk, s2.E_s);
  if (dritte >= 0 && dritte < STAHL_FREI && dritte != s1.Guete && dritte != s2.Guete) {
    const double f_yk = Get_Stahl_fyk(dritte);
    double eps_uk = 5.0;
    const double f_tk = Calc_Stahl_ftk(dritte, f_yk, &eps_uk);
    stahl_zeile_neu(f, Get_Stahlguete_Name(dritte), "", f_yk, f_tk, eps_uk, Get_Stahl_Es(dritte));
  }
  tabelle_ende(f);
  OLI_setYPositionCM_(f, 1, -0.5);
  std::fprintf(f, "#SHOWTABLE\n0 0 3\n");
  std::fprintf(f, "  Bemessungswert der Streckgrenze f\316\\yd\316r = f\316\\yk\316r / %s\316\\s\316r\n", GAMMA);
  std::fprintf(f, "  Bemessungswert der Zugfestigkeit f\316\\td\316r = f\316\\tk\316r / %s\316\\s\316r\n", GAMMA);
  std::fprintf(f, "  Stahlbruchdehnung %s\316\\su\316r, Elastizitätsmodul E\316\\s\316r\n", EPS);
  legende_ende(f);
}

void hinweis(FILE* f, const char* text) {
  OLI_setYPositionCM_(f, 1, -0.6);
  std::fprintf(f, "#SHOWTABLE\n0 0 1\n%s0 0 -1 -1\n#END_OF_TEXT\n", text);
}

}  // namespace

const char* Format_Exponent_n(double n) {
  static char puffer[32];
  if (n < 0.0) return "  --- ";
  if (n >= 100.0) return " Block";
  formatNumber_(n, 0, 6, 2, 2, puffer);
  return puffer;
}

void Print_Materialtabelle(FILE* f, const MaterialRecord* m, int dritte_guete, int zwei_reihen,
                           int variante) {
  if (!f || !m) return;
  const bool alt = m->Normfamilie == Werkstoffnormfamilie::DIN1045_88;
  OLI_reserveSpaceCM_(f, 3.5);
  if (m->Anzahl_Beton > 0 && m->Betoneintraege[0].Guete >= 0) {
    OLI_storeYPosition_(f, Y_SLOT_MATERIAL);
    if (alt)
      beton_alt(f, m->Betoneintraege[0]);
    else
      beton_neu(f, m, m->Betoneintraege[0], variante);
    OLI_setMarginsCM_(f, OLI_RAND_RELATIV, -0.4, 0);
    OLI_restoreYPosition_(f, Y_SLOT_MATERIAL);
    OLI_setMarginsCM_(f, OLI_RAND_RELATIV, 10.5, 0);
  }
  if (m->Anzahl_Stahl < 1 || m->Stahleintraege[0].Guete < 0) {
    // No reinforcement: the margin of the steel column is taken back.
    OLI_setMarginsCM_(f, OLI_RAND_RELATIV, 0, 0);
    return;
  }
  const StahlEintrag& s1 = m->Stahleintraege[0];
  const StahlEintrag& s2 = m->Stahleintraege[m->Anzahl_Stahl > 1 ? 1 : 0];
  if (alt)
    stahl_alt(f, s1, s2, dritte_guete);
  else
    stahl_neu(f, s1, s2, dritte_guete, zwei_reihen);
  OLI_setMarginsCM_(f, OLI_RAND_RELATIV, -10.0, 0);
  OLI_setYPositionCM_(f, 4, 0);
  if (s1.Guete == STAHL_GFK || s2.Guete == STAHL_GFK)
    hinweis(f,
            " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH "
            "(weitere Informationen s. Handbuch)\n");
  if (s1.Guete == STAHL_GITTERTRAEGER || s2.Guete == STAHL_GITTERTRAEGER || dritte_guete == STAHL_GITTERTRAEGER)
    hinweis(f,
            " Gitterträger: Synonym für Bewehrung mit f\316\\yk\316r = 420 N/mm\316/2\316r (weitere "
            "Informationen s. Handbuch)\n");
  OLI_setMarginsCM_(f, OLI_RAND_RELATIV, 0, 0);
}
