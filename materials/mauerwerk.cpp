#include "materials/mauerwerk.h"

#include <cstring>

#include "frame/orvi.h"

const char* const Mauerwerk_SFK_Text[MW_ANZAHL_SFK] = {"2",  "4",  "6",  "8",  "10", "12",
                                                       "16", "20", "28", "36", "48", "60"};
const char* const Mauerwerk_MG_Text[MW_ANZAHL_MG] = {"I",    "II",       "IIa",  "III",
                                                     "IIIa", "Dünnbett", "LM21", "LM36"};
const char* const Mauerwerk_Steinart_Text[MW_ANZAHL_STEINART] = {
    "Mauerziegel", "Kalksandstein", "Leichtbetonstein", "Betonstein", "Porenbetonstein"};
const char* const Mauerwerk_Steinform_Text[MW_ANZAHL_STEINFORM] = {"Hohlblockstein", "Hochlochstein",
                                                                   "Vollstein"};

namespace {

const double steinfestigkeit[MW_ANZAHL_SFK] = {2, 4, 6, 8, 10, 12, 16, 20, 28, 36, 48, 60};
const double e_faktor[MW_ANZAHL_STEINART] = {1100, 950, 1600, 2400, 800};
const double steinart_faktor[MW_ANZAHL_STEINART] = {1.0, 1.5, 2.0, 1.0, 1.5};
const double zug_faktor[MW_ANZAHL_STEINFORM] = {0.025, 0.033, 0.04};
const double haftscher[MW_ANZAHL_MG] = {0.02, 0.08, 0.18, 0.22, 0.26, 0.22, 0.18, 0.18};

// f_k by stone strength class (rows) and mortar group (columns); 0 = not allowed.
const double druckfestigkeit[MW_ANZAHL_SFK][MW_ANZAHL_MG] = {
    {0.9, 1.5, 1.5, 0, 0, 1.8, 1.2, 1.5},        {1.2, 2.2, 2.5, 2.8, 0, 3.4, 2.2, 2.5},
    {1.5, 2.8, 3.1, 3.7, 0, 4.7, 2.2, 2.8},      {1.8, 3.1, 3.7, 4.4, 0, 6.2, 2.5, 3.1},
    {2.2, 3.4, 4.4, 5.0, 0, 6.6, 2.7, 3.3},      {2.5, 3.7, 5.0, 5.6, 6.0, 6.9, 2.8, 3.4},
    {2.8, 4.4, 5.5, 6.6, 7.7, 8.5, 2.8, 3.4},    {3.1, 5.0, 6.0, 7.5, 9.4, 10.0, 2.8, 3.4},
    {0, 5.6, 7.2, 9.4, 11.0, 11.6, 2.8, 3.4},    {0, 0, 0, 11.0, 12.5, 0, 0, 0},
    {0, 0, 0, 12.5, 14.0, 0, 0, 0},              {0, 0, 0, 14.0, 15.5, 0, 0, 0},
};

bool in(int i, int n) { return i >= 0 && i < n; }

void set_name(char (&ziel)[20], const char* text) {
  std::strncpy(ziel, text, sizeof ziel - 1);
  ziel[sizeof ziel - 1] = '\0';
}

}  // namespace

double Get_Steindruckfestigkeit(int sfk) { return in(sfk, MW_ANZAHL_SFK) ? steinfestigkeit[sfk] : 0.0; }

double Get_Mauerwerksdruckfestigkeit(int sfk, int mg) {
  return in(sfk, MW_ANZAHL_SFK) && in(mg, MW_ANZAHL_MG) ? druckfestigkeit[sfk][mg] : 0.0;
}

double Get_Haftscherfestigkeit(int mg, int abgemindert) {
  if (!in(mg, MW_ANZAHL_MG)) return 0.0;
  return abgemindert ? 0.5 * haftscher[mg] : haftscher[mg];
}

double Calc_Steinzugfestigkeit(int steinform, double f_bk) {
  return in(steinform, MW_ANZAHL_STEINFORM) ? zug_faktor[steinform] * f_bk : 0.0;
}

double Get_E_Modul_Faktor(int steinart) {
  return in(steinart, MW_ANZAHL_STEINART) ? e_faktor[steinart] : 0.0;
}

double Calc_Mauerwerk_E_Modul(double f_k, int steinart) { return Get_E_Modul_Faktor(steinart) * f_k; }

double Get_Steinart_Faktor(int steinart) {
  return in(steinart, MW_ANZAHL_STEINART) ? steinart_faktor[steinart] : 0.0;
}

int Check_Mauerwerk_Indices(const MauerwerkRecord* r) {
  if (!r) return 1;
  return in(r->SFK, MW_ANZAHL_SFK) && in(r->MG, MW_ANZAHL_MG) &&
                 in(r->Steinart, MW_ANZAHL_STEINART) && in(r->Steinform, MW_ANZAHL_STEINFORM)
             ? 0
             : 1;
}

int Complete_Mauerwerk_Record(MauerwerkRecord* r) {
  if (Check_Mauerwerk_Indices(r)) return 1;
  set_name(r->SFK_Name, Mauerwerk_SFK_Text[r->SFK]);
  set_name(r->MG_Name, Mauerwerk_MG_Text[r->MG]);
  set_name(r->Steinart_Name, Mauerwerk_Steinart_Text[r->Steinart]);
  set_name(r->Steinform_Name, Mauerwerk_Steinform_Text[r->Steinform]);
  if (r->k0 < 0.001) r->k0 = 1.0;
  if (r->gamma_M0 < 0.001) r->gamma_M0 = 1.5;
  if (r->f_k < 0.001) r->f_k = Get_Mauerwerksdruckfestigkeit(r->SFK, r->MG);
  if (r->eta < 0.001) r->eta = 0.85;
  if (r->E_M < 0.001) r->E_M = Calc_Mauerwerk_E_Modul(r->f_k, r->Steinart);
  if (r->f_bk < 0.001) r->f_bk = Get_Steindruckfestigkeit(r->SFK);
  r->gamma_M = r->k0 * r->gamma_M0;
  r->f_d = r->eta * r->f_k / r->gamma_M;
  r->f_vk0 = Get_Haftscherfestigkeit(r->MG, r->fvk0_abgemindert);
  r->f_bz = Calc_Steinzugfestigkeit(r->Steinform, r->f_bk);
  return 0;
}

int Clear_Mauerwerk_Record(MauerwerkRecord* r) {
  if (!r) return 1;
  std::memset(r, 0, sizeof *r);
  return 0;
}

void Copy_Mauerwerk_Record(const MauerwerkRecord* quelle, MauerwerkRecord* ziel) {
  if (!quelle || !ziel || quelle == ziel) return;
  Clear_Mauerwerk_Record(ziel);
  *ziel = *quelle;
}

void Print_Mauerwerk_Tabelle(FILE* f, const MauerwerkRecord* r) {
  if (!f || !r) return;
  std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n13.5\n");
  std::fprintf(f,
               "  SFK      MG    f\316\\k\316r    \301     \300\316\\M\316r    f\316\\d\316r       "
               "E\316\\M\316r     f\316\\bk\316r   f\316\\vk0\316r  f\316\\bz\316r   \n");
  std::fprintf(f,
               "               MN/m\316/2\316r             MN/m\316/2\316r     MN/m\316/2\316r  "
               "MN/m\316/2\316r MN/m\316/2\316r MN/m\316/2\316r\n");
  std::fprintf(f, " %4s %8s%6.2lf%6.2lf%6.2lf%6.2lf%10.1lf ", r->SFK_Name, r->MG_Name, r->f_k, r->eta,
               r->gamma_M, r->f_d, r->E_M);
  std::fprintf(f, "%6.2lf%6.2lf%6.2lf", r->f_bk, r->f_vk0, r->f_bz);
  std::fprintf(f, "\n#END_OF_TEXT\n");
  OLI_setYPositionCM_(f, 1, -0.5);
  const char* mal = "\316/.\316r";
  std::fprintf(f, "#SHOWTABLE\n0 0 %d\n", 4);
  std::fprintf(f, "  SFK: Steinfestigkeitsklasse,  MG: M\224rtelgruppe\n");
  std::fprintf(f,
               "  charakteristische Druckfestigkeit von Mauerwerk mit M\224rtel f\316\\k\316r,  "
               "Dauerstandeinfluss \301\n");
  std::fprintf(f,
               "  Materialsicherheitsbeiwert \300\316\\M\316r = k\316\\0\316r%s\300\316\\M0\316r,  "
               "Bemessungsdruckfestigkeit f\316\\d\316r = \301%sf\316\\k\316r/\300\316\\M\316r,  "
               "Elastizit\204tsmodul E\316\\M\316r\n",
               mal, mal);
  std::fprintf(f,
               "  charakteristische Steindruckfestigkeit f\316\\bk\316r, abgeminderte "
               "Haftscherfestigkeit f\316\\vk0\316r,  Steinzugfestigkeit f\316\\bz\316r\n");
  std::fprintf(f, "\n0 0 -1 -1\n#END_OF_TEXT\n");
}
