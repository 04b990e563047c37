#include "materials/nad_listing.h"

#include "frame/orvi.h"
#include "materials/nad_dokument.h"

namespace {

constexpr int ANWENDUNG_MIT_DECKUNG = 32;

bool seite_gewuenscht(int anwendung, int nachweise) {
  if (anwendung == 50 || anwendung == 54 || anwendung == 56) return true;
  return nachweise > 0;
}

void kopf(FILE* f, const char* titel) {
  std::fprintf(f, "#NEWPAGE\n");
  OLI_setFlags_(f, 0x380);
  std::fprintf(f, "#SHOWTABLE\n1 1 0\n%s %s\n0 0 -1 -1\n#END_OF_TEXT\n", titel, Get_NAD_Name());
}

// A row with a fixed value (mode 1) or a factor of the code's formula.
void zeile(FILE* f, int modus, const char* fest, const char* funktion, double wert) {
  std::fprintf(f, modus == NAD_MODUS_WERT ? fest : funktion, wert);
}

void klassenzeilen(FILE* f, const NadMaterialseite* s, const double* werte, const char* erste,
                   const char* zweite, const char* weitere) {
  std::fprintf(f, erste, s->expositionsklasse[0], werte[0]);
  std::fprintf(f, zweite, s->expositionsklasse[1], werte[1]);
  for (int i = 2; i < NAD_ANZAHL_EXPOSITIONSKLASSEN; ++i)
    std::fprintf(f, weitere, s->expositionsklasse[i], werte[i]);
}

void materialseite(FILE* f, const NadMaterialseite* s, bool deckung) {
  std::fprintf(f, " 3.1.6(1)P    \340\316\\cc\316r = %4.2lf                    Beiwert zur Ber\201cksichtigung von Langzeitauswirkungen auf\n", s->alpha_cc);
  std::fprintf(f, "                                            die Betondruckfestigkeit\n");
  std::fprintf(f, " 3.1.6(2)P    \340\316\\ct\316r = %4.2lf                    Beiwert zur Ber\201cksichtigung von Langzeitauswirkungen auf\n", s->alpha_ct);
  std::fprintf(f, "                                            die Betonzugfestigkeit und von ung\201nstigen Auswirkungen\n");
  std::fprintf(f, "                                            durch die Art der Beanspruchung\n");
  if (deckung) {
    klassenzeilen(f, s, s->c_min_dur,
                  " 4.4.1.2(5)   C\316\\min,dur\316r[%s] = %3.1lf           Mindestbetondeckung in Abh\204ngigkeit von der\n",
                  "              C\316\\min,dur\316r[%s] = %3.1lf             Expositionsklasse [cm]\n",
                  "              C\316\\min,dur\316r[%s] = %3.1lf\n");
    std::fprintf(f, " 4.4.1.2(6)   \243c\316\\dur,\300\316r   = %3.1lf               Mindestbetondeckung: additives Sicherheitselement [cm]\n", s->delta_c_dur_gamma);
    std::fprintf(f, " 4.4.1.2(7)   \243c\316\\dur,st\316r  = %3.1lf               Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n", s->delta_c_dur_st);
    std::fprintf(f, " 4.4.1.2(8)   \243c\316\\dur,add\316r = %3.1lf               Mindestbetondeckung: Beton mit zus\204tzlichem Schutz [cm]\n", s->delta_c_dur_add);
    klassenzeilen(f, s, s->delta_c_dev,
                  " 4.4.1.3(1)P  \243c\316\\dev\316r[%s]  = %3.1lf             Vorhaltema\341 f\201r die Betondeckung in Abh\204ngigkeit von der\n",
                  "              \243C\316\\dev\316r[%s] = %3.1lf             Expositionsklasse [cm]\n",
                  "              \243C\316\\dev\316r[%s] = %3.1lf\n");
    std::fprintf(f, " 5.5(4)       k\316\\1\316r = %4.2lf                     Umlagerung: Beiwerte zur Ermittlung des erlaubten\n", s->k1_umlagerung);
    zeile(f, s->modus_k2, "              k\316\\2\316r = %5.2lf                    ",
          "              k\316\\2\316r = %4.2lf (0.6 + 0.0014/\276\316\\cu2\316r) ", s->k2_umlagerung);
    std::fprintf(f, "            Umlagerungsverh\204ltnisses\n");
    std::fprintf(f, "              k\316\\3\316r = %4.2lf                                 s.o.\n", s->k3_umlagerung);
    zeile(f, s->modus_k4, "              k\316\\4\316r = %5.2lf                    ",
          "              k\316\\4\316r = %4.2lf (0.6 + 0.0014/\276\316\\cu2\316r) ", s->k4_umlagerung);
    std::fprintf(f, "            s.o.\n");
    std::fprintf(f, "              k\316\\5\316r = %4.2lf                                 s.o.\n", s->k5_umlagerung);
    std::fprintf(f, "              k\316\\6\316r = %4.2lf                                 s.o.\n", s->k6_umlagerung);
  }
  std::fprintf(f, " 6.2.2(1)     C\316\\Rd,c\316r = %4.2lf / \300\316\\c\316r             Beiwerte zur Ermittlung des Querkraftwiderstandes\n", s->crd_c);
  zeile(f, s->modus_v_min, "              \307\316\\min\316r = %5.3lf                  ",
        "              \307\316\\min\316r = %5.3lf k\316/2/3\316r f\316\\ck\316r\316/1/2\316r      ", s->v_min);
  std::fprintf(f, "s.o.\n");
  std::fprintf(f, "              k\316\\1\316r = %4.2lf                     s.o.\n", s->k1_querkraft);
  // The German annex's factors of nu and nu_1 are on nu_2 = 1.1 - f_ck/500
  // (at most 1), its rho_w,min on f_ctm/f_yk.
  const bool de = s->regelsatz == NAD_REGELN_DE;
  zeile(f, s->modus_nu, " 6.2.2(6)     \307 = %5.2lf                     ",
        de ? " 6.2.2(6)     \307 = %4.2lf (1.1 - f\316\\ck\316r/500 \363 1)  "
           : " 6.2.2(6)     \307 = %4.2lf (1 - f\316\\ck\316r/250)        ",
        s->nu);
  std::fprintf(f, "Festigkeitsabminderungsbeiwert f\201r unter Querkraft gerissenen\n");
  std::fprintf(f, "                                            Beton\n");
  std::fprintf(f, " 6.2.3(2)     min cot \260 = %4.2lf              untere Grenze der Druckstrebenneigung\n", s->cot_theta_min);
  std::fprintf(f, "              max cot \260 = %4.2lf              obere Grenze der Druckstrebenneigung\n", s->cot_theta_max);
  if (s->regelsatz == NAD_REGELN_DE) {
    std::fprintf(f, "              cot \260 \363 (1.2 + 1.4 \314\316\\cd\316r/f\316\\cd\316r) / (1 - V\316\\Rd,cc\316r/V\316\\Ed\316r)"
                    "    Druckstrebenneigung nach DIN EN 1992-1-1/NA, Gl. (6.7aDE)\n");
    std::fprintf(f, "              V\316\\Rd,cc\316r = c 0.48 f\316\\ck\316r\316/1/3\316r (1 - 1.2 \314\316\\cd\316r/f\316\\cd\316r) b\316\\w\316r z,"
                    "  c = %4.2lf   (6.7bDE)\n", s->c_vrd_cc);
  } else {
    std::fprintf(f, "                                            Druckstrebenneigung innerhalb der Grenzen frei w\204hlbar\n");
  }
  std::fprintf(f, " 6.2.3(3)     \340\316\\cw\316r = %5.2lf                   Beiwert zur Ber\201cksichtigung des Spannungszustands im Druckgurt\n", s->alpha_cw);
  zeile(f, s->modus_nu1, "              \307\316\\1\316r = %5.2lf                    ",
        de ? "              \307\316\\1\316r = %4.2lf (1.1 - f\316\\ck\316r/500 \363 1) "
           : "              \307\316\\1\316r = %4.2lf (1 - f\316\\ck\316r/250)       ",
        s->nu1);
  std::fprintf(f, "Beiwert zur Ermittlung der maximalen Querkrafttragf\204higkeit\n");
  std::fprintf(f, " 6.2.4(4)     cot \260\316\\fz\316r = %4.2lf                Anschl\201sse: Druckstrebenneigung f\201r Zuggurte\n", s->cot_theta_f_zug);
  std::fprintf(f, "              cot \260\316\\fd\316r = %4.2lf                Anschl\201sse: Druckstrebenneigung f\201r Druckgurte\n", s->cot_theta_f_druck);
  std::fprintf(f, " 6.2.4(6)     k = %4.2lf                      Anschl\201sse: Beiwert f\201r die aufnehmbare Zugspannung ohne\n", s->k_anschluss);
  std::fprintf(f, "                                                        Anschlussbewehrung\n");
  std::fprintf(f, " 6.8.4(1)     \300\316\\F,fat\316r = %4.2lf                 Erm\201dung: Sicherheitsbeiwert f\201r die Einwirkungen\n", s->gamma_f_fat);
  std::fprintf(f, " 6.8.7(1)     k\316\\1\316r = %4.2lf                     Erm\201dung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n", s->k1_ermuedung);
  std::fprintf(f, "                                                      Betons\n");
  std::fprintf(f, " 7.3.4(3)     k\316\\3\316r = %4.2lf                     Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n", s->k3_risse);
  std::fprintf(f, "                                                   abgeschlossenem Rissbild\n");
  std::fprintf(f, "              k\316\\4\316r = %5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n", s->k4_risse);
  std::fprintf(f, "                                                   abgeschlossenem Rissbild\n");
  if (s->modus_as_min_balken == NAD_MODUS_WERT) {
    std::fprintf(f, " 9.2.1.1(1)   A\316\\s,min\316r = %5.2lf cm\375            ", s->as_min_balken);
  } else {
    std::fprintf(f, " 9.2.1.1(1)   A\316\\s,min\316r = %4.2lf f\316\\ctm\316r/f\316\\yk\316r b\316\\t\316r d\n", s->as_min_balken);
    std::fprintf(f, "                     \362 0.0013 b\316\\t\316r d          ");
  }
  std::fprintf(f, "Mindestbewehrung f\201r Balken [cm\375]\n");
  zeile(f, s->modus_rho_w_min, " 9.2.2(5)     \313\316\\w,min\316r = %5.3lf                ",
        de ? " 9.2.2(5)     \313\316\\w,min\316r = %5.3lf f\316\\ctm\316r / f\316\\yk\316r     "
           : " 9.2.2(5)     \313\316\\w,min\316r = %5.3lf f\316\\ck\316r\316/1/2\316r / f\316\\yk\316r   ",
        s->rho_w_min);
  std::fprintf(f, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
  if (s->modus_as_min_stuetzen == NAD_MODUS_WERT) {
    std::fprintf(f, " 9.5.2(2)     A\316\\s,min\316r = %5.2lf cm\375            ", s->as_min_stuetzen);
  } else {
    std::fprintf(f, " 9.5.2(2)     A\316\\s,min\316r = %4.2lf N\316\\Ed\316r/f\316\\yd\316r\n", s->as_min_stuetzen);
    std::fprintf(f, "                     \362 0.002 A\316\\c\316r             ");
  }
  std::fprintf(f, "Mindestbewehrung f\201r St\201tzen [cm\375]\n");
  zeile(f, s->modus_as_min_waende, " 9.6.2(1)     a\316\\s,min\316r = %5.3lf cm\375/m          ",
        " 9.6.2(1)     a\316\\s,min\316r = %5.3lf h\316\\c\316r             ", s->as_min_waende);
  std::fprintf(f, "Mindestbewehrung f\201r W\204nde [cm\375/m]\n");
  std::fprintf(f, " 11.6.1(1)    C\316\\lRd,c\316r = %4.2lf / \300\316\\c\316r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n", s->clrd_c);
  zeile(f, s->modus_vl_min, "              \307\316\\l,min\316r = %5.3lf                ",
        "              \307\316\\l,min\316r = %5.3lf k\316/2/3\316r f\316\\lck\316r\316/1/2\316r   ", s->vl_min);
  std::fprintf(f, "             s.o.\n");
  std::fprintf(f, "              k\316\\l1\316r = %4.2lf                                 s.o.\n", s->kl1);
  zeile(f, s->modus_nu_l, " 11.6.1(2)    \307\316\\l\316r = %4.2lf                     ",
        " 11.6.1(2)    \307\316\\l\316r = %4.2lf \301\316\\1\316r (1 - f\316\\lck\316r/250)   ", s->nu_l);
  std::fprintf(f, "Leichtbeton: Festigkeitsabminderungsbeiwert f\201r unter Querkraft\n");
  std::fprintf(f, "                                                         gerissenen Beton\n");
  std::fprintf(f, " 11.6.2       min cot \260\316\\l\316r = %4.2lf             Leichtbeton: untere Grenze der Druckstrebenneigung\n", s->cot_theta_l_min);
  std::fprintf(f, "              max cot \260\316\\l\316r = %4.2lf             Leichtbeton: obere Grenze der Druckstrebenneigung\n", s->cot_theta_l_max);
  zeile(f, s->modus_nu1_l, " 11.6.2(1)    \307\316\\1l\316r = %4.2lf                    ",
        " 11.6.2(1)    \307\316\\1l\316r = %4.2lf \301\316\\1\316r (1 - f\316\\lck\316r/250)  ", s->nu1_l);
  std::fprintf(f, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
  std::fprintf(f, "                                                         Querkrafttragf\204higkeit\n");
}

void faktortabelle(FILE* f, const NadLastfaktoren* l, int situation, const char* titel, const int* arten,
                   int n) {
  std::fprintf(f, "#SHOWTABLE\n0 1 1\n%s1 0 -1 -1 2\n 35 43\n", titel);
  std::fprintf(f, " %-33s    \300\316\\Fsup\316r   \300\316\\Finf\316r\n", "Einwirkungsart");
  for (int i = 0; i < n; ++i) {
    const int art = arten[i];
    std::fprintf(f, " %-33s   %5.2lf   %5.2lf\n", Nad_Einwirkungsart_Text[art],
                 l->teilsicherheitsfaktoren[situation][art][0], l->teilsicherheitsfaktoren[situation][art][1]);
  }
  std::fprintf(f, "#END_OF_TEXT\n");
}

}  // namespace

void Print_NAD_Parameter(FILE* f, int nachweise) {
  if (!f) return;
  const int anwendung = CurOb_Application_Number_();
  const NadMaterialseite* s = Get_NAD_Materialseite();
  if (!s || !seite_gewuenscht(anwendung, nachweise)) return;
  kopf(f, " Ausgew\204hlte Parameter des nationalen Anhangs zur EN 1992-1-1:2005 (Eurocode 2)\n");
  std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
  std::fprintf(f, " Kapitel      Wert                          Bedeutung\n");
  materialseite(f, s, anwendung == ANWENDUNG_MIT_DECKUNG);
  std::fprintf(f, "#END_OF_TEXT\n");
}

void Print_NAD_Lastfaktoren(FILE* f, int nachweise) {
  if (!f) return;
  const NadLastfaktoren* l = Get_NAD_Lastfaktoren();
  if (!l || !seite_gewuenscht(CurOb_Application_Number_(), nachweise)) return;
  kopf(f, " Lastfaktoren der EN 1990:2002 (Eurocode)\n");
  static const int arten0[] = {0, 1, 2, 3, 4}, arten1[] = {0, 1, 2, 3, 4, 5}, arten2[] = {0, 1, 2, 3, 4, 6};
  struct Tabelle {
    const char* titel;
    const int* arten;
    int n;
  };
  const Tabelle tabellen[NAD_ANZAHL_SITUATIONEN] = {
      {" \316bTeilsicherheitsfaktoren f\201r Einwirkungen\n  der st\204ndigen und vor\201bergehenden Bemessungssituation\n", arten0, 5},
      {" \316bTeilsicherheitsfaktoren f\201r Einwirkungen\n  der au\341ergew\224hnlichen Bemessungssituation\n", arten1, 6},
      {" \316bTeilsicherheitsfaktoren f\201r Einwirkungen\n  der Erdbebenbemessungssituation\n", arten2, 6},
      {" \316bTeilsicherheitsfaktoren f\201r Einwirkungen\n  der Gebrauchstauglichkeits- und Erm\201dungsnachweise\n", arten0, 5},
  };
  for (int sit = 0; sit < NAD_ANZAHL_SITUATIONEN; ++sit) {
    if (sit % 2 == 0) {
      OLI_storeYPosition_(f, 4);
      OLI_setMarginsCM_(f, 1, 0, 0);
    } else {
      OLI_restoreYPosition_(f, 4);
      OLI_setMarginsCM_(f, 0x10001, 9.5, 0);
    }
    faktortabelle(f, l, sit, tabellen[sit].titel, tabellen[sit].arten, tabellen[sit].n);
    if (sit % 2 == 1) {
      OLI_setYPositionCM_(f, 4, 0);
      OLI_setMarginsCM_(f, 1, 0, 0);
    }
  }
  std::fprintf(f, "#SHOWTABLE\n0 1 0\n \316bKombinationsbeiwerte\n1 0 -1 -1 4\n 30 41 49 57\n");
  std::fprintf(f, " %-30s %-10s   \270\316\\0\316r      \270\316\\1\316r      \270\316\\2\316r \n", "Einwirkung",
               "Kategorie");
  for (int k = 0; k < NAD_ANZAHL_KATEGORIEN; ++k)
    std::fprintf(f, " %-30s   %-5s    %5.2lf   %5.2lf   %5.2lf\n", Nad_Kategorie_Text[k], Nad_Kategorie_Kuerzel[k],
                 l->kombinationsbeiwerte[k][0], l->kombinationsbeiwerte[k][1], l->kombinationsbeiwerte[k][2]);
  std::fprintf(f, "#END_OF_TEXT\n");
  std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  std::fprintf(f, " \316bAnmerkung:\316r Fl\201ssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n");
  std::fprintf(f, "            sind nicht Teil der EN 1990:2002 (Eurocode).\n");
  std::fprintf(f, "#END_OF_TEXT\n");
}
