#include "materials/nad_seiten.h"

#include <cmath>
#include <cstring>

#include "frame/zahlen_lesen.h"

const char* const Nad_Einwirkungsart_Text[NAD_ANZAHL_EINWIRKUNGSARTEN] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten", "Zwang",
    "Vorspannung",     "außergewöhnliche Einwirkungen", "Erdbeben"};

const char* const Nad_Kategorie_Text[NAD_ANZAHL_KATEGORIEN] = {
    "Wohn-, Büroräume",           "Versammlungs-, Verkaufsräume", "Lagerräume",
    "Fahrzeuge bis 30 kN",        "Fahrzeuge bis 160 kN",         "Dächer",
    "Schnee/Eis bis 1000 m ü.NN", "Schnee/Eis über 1000 m ü.NN",  "Wind",
    "Temperatur",                 "Baugrundsetzungen",            "sonstige Einwirkungen"};

const char* const Nad_Kategorie_Kuerzel[NAD_ANZAHL_KATEGORIEN] = {
    "A, B", "C, D", "  E ", "  F ", "  G ", "  H ", "", "", "", "", "", ""};

namespace {

const char* const expositionsklassen[NAD_ANZAHL_EXPOSITIONSKLASSEN] = {
    "---", "X  0", "XC 1", "XC 2", "XC 3", "XC 4", "XD 1", "XD 2", "XD 3", "XS 1", "XS 2", "XS 3"};
const char* const rauigkeiten[NAD_ANZAHL_RAUIGKEITEN] = {"verzahnt", "rau", "glatt",
                                                         "sehr glatt"};

// Every double of the page that is stored, copied and compared.
template <typename F>
void fuer_alle_werte(const NadMaterialseite* s, F f) {
  for (int i = 0; i < NAD_ANZAHL_EXPOSITIONSKLASSEN; ++i) f(s->c_min_dur[i]);
  for (int i = 0; i < NAD_ANZAHL_EXPOSITIONSKLASSEN; ++i) f(s->delta_c_dev[i]);
  const double* einzel[] = {
      &s->delta_c_dur_gamma, &s->delta_c_dur_st,  &s->delta_c_dur_add,  &s->alpha_ct,
      &s->as_min_balken,     &s->as_min_stuetzen, &s->as_min_waende,    &s->k1_umlagerung,
      &s->k2_umlagerung,     &s->k3_umlagerung,   &s->k4_umlagerung,    &s->k5_umlagerung,
      &s->k6_umlagerung,     &s->umlagerung_grenzwert, &s->crd_c,       &s->v_min,
      &s->k1_querkraft,      &s->nu,              &s->clrd_c,           &s->vl_min,
      &s->kl1,               &s->nu_l,            &s->cot_theta_min,    &s->cot_theta_max,
      &s->cot_theta_l_max,   &s->nu1,             &s->nu1_l,            &s->alpha_cw,
      &s->k_anschluss,       &s->rho_w_min,       &s->cot_theta_f_zug,  &s->cot_theta_f_druck,
      &s->cot_theta_l_min,   &s->k3_risse,        &s->k4_risse,         &s->k1_ermuedung,
      &s->gamma_f_fat,       &s->c_vrd_cc,        &s->alpha_cc};
  for (const double* p : einzel) f(*p);
  for (int i = 0; i < NAD_ANZAHL_RAUIGKEITEN; ++i) f(s->c_fuge[i]);
  for (int i = 0; i < NAD_ANZAHL_RAUIGKEITEN; ++i) f(s->mu_fuge[i]);
}

template <typename F>
void fuer_alle_modi(const NadMaterialseite* s, F f) {
  const int* modi[] = {&s->modus_as_min_balken, &s->modus_as_min_stuetzen, &s->modus_as_min_waende,
                       &s->modus_k2,            &s->modus_k4,              &s->modus_v_min,
                       &s->modus_nu,            &s->modus_vl_min,          &s->modus_nu_l,
                       &s->modus_nu1,           &s->modus_nu1_l,           &s->modus_rho_w_min,
                       &s->regelsatz};
  for (const int* p : modi) f(*p);
}

// Sequential reader that stops at the first item that does not convert or
// is refused by the checked readers (out of range, not finite).
struct Leser {
  FILE* f;
  int anzahl = 0;
  bool ok = true;
  Lesestelle stelle = {};  // of the item that did not convert
  void lies(int& x) {
    int v;
    if (ok && Lies_Ganzzahl(f, &v)) {
      x = v;
      ++anzahl;
    } else {
      halt();
    }
  }
  void lies(double& x) {
    double v;
    if (ok && Lies_Gleitzahl(f, &v)) {
      x = v;
      ++anzahl;
    } else {
      halt();
    }
  }
  void halt() {
    if (ok) stelle = Get_Lesestelle(f);
    ok = false;
  }
  int ende(Lesestelle* fehlerstelle) const {
    if (fehlerstelle) *fehlerstelle = stelle;
    return anzahl;
  }
};

}  // namespace

int Init_NAD_Materialseite(Bemessungsnorm norm, NadMaterialseite* s) {
  if (!s) return 0;
  std::memset(s, 0, sizeof *s);
  for (int i = 0; i < NAD_ANZAHL_EXPOSITIONSKLASSEN; ++i)
    std::strcpy(s->expositionsklasse[i], expositionsklassen[i]);
  for (int i = 0; i < NAD_ANZAHL_RAUIGKEITEN; ++i) std::strcpy(s->rauigkeit[i], rauigkeiten[i]);
  const bool ec2 = norm == Bemessungsnorm::EC2;
  static const double cmin_ec2[12] = {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5};
  static const double cmin_sonst[12] = {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
  static const double dev_ec2[12] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  static const double dev_sonst[12] = {0, 0, 1.0, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5};
  for (int i = 0; i < NAD_ANZAHL_EXPOSITIONSKLASSEN; ++i) {
    s->c_min_dur[i] = ec2 ? cmin_ec2[i] : cmin_sonst[i];
    s->delta_c_dev[i] = ec2 ? dev_ec2[i] : dev_sonst[i];
  }
  const double ein_durch_wurzel_3 = 1.0 / std::sqrt(3.0);
  s->delta_c_dur_gamma = 0.0;
  s->delta_c_dur_st = 0.0;
  s->delta_c_dur_add = 0.0;
  s->alpha_ct = 1.0;
  s->as_min_balken = ec2 ? 0.26 : 1.0;
  s->as_min_stuetzen = ec2 ? 0.10 : 0.15;
  s->as_min_waende = ec2 ? 0.002 : 0.0015;
  s->k1_umlagerung = ec2 ? 0.44 : 0.64;
  s->k2_umlagerung = ec2 ? 1.25 : 0.8;
  s->k3_umlagerung = ec2 ? 0.54 : 0.72;
  s->k4_umlagerung = ec2 ? 1.25 : 0.8;
  s->k5_umlagerung = 0.7;
  s->k6_umlagerung = ec2 ? 0.8 : 0.85;
  s->umlagerung_grenzwert = ec2 ? 0.7 : 0.8;
  s->crd_c = ec2 ? 0.18 : 0.10;
  s->v_min = ec2 ? 0.035 : 0.0;
  s->k1_querkraft = ec2 ? 0.15 : 0.12;
  s->nu = ec2 ? 0.6 : 0.75;
  s->clrd_c = ec2 ? 0.15 : 0.10;
  s->vl_min = ec2 ? 0.3 : 0.0;
  s->kl1 = ec2 ? 0.15 : 0.12;
  s->nu_l = ec2 ? 0.5 : 0.75;
  s->cot_theta_min = ec2 ? 1.0 : ein_durch_wurzel_3;
  s->cot_theta_max = ec2 ? 2.5 : 3.0;
  s->cot_theta_l_max = ec2 ? 2.5 : 2.0;
  s->nu1 = ec2 ? 0.6 : 0.75;
  s->nu1_l = ec2 ? 0.5 : 0.75;
  s->alpha_cw = 1.0;
  s->k_anschluss = ec2 ? 0.4 : 0.0;
  // EN 1992-1-1 6.2.5(2): indented 0.50, rough 0.40, smooth 0.20, very smooth
  // 0.025 (the lower end of 0.025 to 0.10).
  static const double cf_ec2[4] = {0.5, 0.40, 0.20, 0.025}, cf_sonst[4] = {2.4, 2.0, 1.4, 0};
  static const double mu_ec2[4] = {0.9, 0.7, 0.6, 0.5}, mu_sonst[4] = {1.0, 0.7, 0.6, 0.5};
  for (int i = 0; i < NAD_ANZAHL_RAUIGKEITEN; ++i) {
    s->c_fuge[i] = ec2 ? cf_ec2[i] : cf_sonst[i];
    s->mu_fuge[i] = ec2 ? mu_ec2[i] : mu_sonst[i];
  }
  s->rho_w_min = ec2 ? 0.08 : 0.16;
  s->cot_theta_f_zug = 1.0;
  s->cot_theta_f_druck = 1.2;
  s->cot_theta_l_min = ec2 ? 1.0 : ein_durch_wurzel_3;
  s->k3_risse = ec2 ? 3.4 : 0.0;
  s->k4_risse = ec2 ? 0.425 : 0.7;
  s->k1_ermuedung = ec2 ? 0.85 : 1.0;
  s->gamma_f_fat = 1.0;
  s->modus_as_min_balken = s->modus_as_min_stuetzen = s->modus_as_min_waende = NAD_MODUS_FUNKTION;
  s->modus_k2 = s->modus_k4 = s->modus_v_min = s->modus_nu = NAD_MODUS_FUNKTION;
  s->modus_vl_min = s->modus_nu_l = s->modus_nu1 = s->modus_nu1_l = NAD_MODUS_FUNKTION;
  s->modus_rho_w_min = NAD_MODUS_FUNKTION;
  s->regelsatz = ec2 ? NAD_REGELN_EC2 : NAD_REGELN_DE;
  s->c_vrd_cc = 0.5;
  s->alpha_cc = ec2 ? 1.0 : 0.85;
  return 0;
}

int Init_NAD_Materialseite_EC2(NadMaterialseite* s) { return Init_NAD_Materialseite(Bemessungsnorm::EC2, s); }

int Init_NAD_Materialseite_DE(NadMaterialseite* s) {
  if (!s) return 0;
  // Cover (Table 4.4DE, 4.4.1.3(1)P), minimum reinforcement of columns and
  // walls, redistribution limits k3, k5, k6, cracking (k3 = 0, k4 such that
  // k1 k2 k4 = 1/3.6 of (7.11DE)), fatigue and the flange struts of the
  // second set are the annex's.
  Init_NAD_Materialseite(Bemessungsnorm::DIN1045_1, s);
  s->regelsatz = NAD_REGELN_DE;
  s->alpha_cc = 0.85;            // 3.1.6(1)P
  s->alpha_ct = 0.85;            // 3.1.6(2)P
  s->as_min_balken = 0.26;       // 9.2.1.1(1): the annex takes the cracking moment with f_ctm
  s->k1_umlagerung = 0.64;       // 5.5(4): delta >= 0.64 + 0.8 x_u/d
  s->k2_umlagerung = 0.8;
  s->k4_umlagerung = 0.8;
  s->modus_k2 = s->modus_k4 = NAD_MODUS_WERT;
  s->crd_c = 0.15;               // 6.2.2(1): C_Rd,c = 0.15/gamma_c
  s->v_min = 0.0525 / 1.5;       // (6.3aDE), (6.3bDE) with gamma_c = 1.5
  s->k1_querkraft = 0.12;
  s->nu = 0.675;                 // 6.2.2(6): 0.675 nu_2 (nu_2 of the rule set)
  s->clrd_c = 0.15;              // 11.6.1(1)
  s->vl_min = 0.0525 / 1.5;
  s->kl1 = 0.12;
  s->cot_theta_min = 1.0;        // 6.2.3(2): 1.0 <= cot theta <= (6.7aDE) <= 3.0
  s->cot_theta_max = 3.0;
  s->cot_theta_l_min = 1.0;
  s->cot_theta_l_max = 2.0;
  s->nu1 = 0.75;                 // 6.2.3(3): nu_1 = 0.75 nu_2
  s->alpha_cw = 1.0;
  s->k_anschluss = 0.4;          // 6.2.4(6)
  static const double c_fuge[4] = {0.50, 0.40, 0.20, 0.0}, mu_fuge[4] = {0.9, 0.7, 0.6, 0.5};
  for (int i = 0; i < NAD_ANZAHL_RAUIGKEITEN; ++i) {  // 6.2.5(2)
    s->c_fuge[i] = c_fuge[i];
    s->mu_fuge[i] = mu_fuge[i];
  }
  s->rho_w_min = 0.16;           // 9.2.2(5): rho_w,min = 0.16 f_ctm/f_yk
  s->c_vrd_cc = 0.5;             // (6.7bDE)
  return 0;
}

NadLastfaktoren* Init_NAD_Lastfaktoren(NadLastfaktoren* s) {
  if (!s) return s;
  static const double gamma[NAD_ANZAHL_SITUATIONEN][NAD_ANZAHL_EINWIRKUNGSARTEN][2] = {
      {{1.35, 1.0}, {1.5, 0}, {1.35, 1.0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
      {{1.0, 1.0}, {1.0, 0}, {1.0, 1.0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
      {{1.0, 1.0}, {1.0, 0}, {1.0, 1.0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
      {{1.0, 1.0}, {1.0, 0}, {1.0, 1.0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}}};
  static const double psi[NAD_ANZAHL_KATEGORIEN][3] = {
      {0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.7, 0.7, 0.6},
      {0.7, 0.5, 0.3}, {0, 0, 0},       {0.5, 0.2, 0},   {0.7, 0.5, 0.2},
      {0.6, 0.2, 0},   {0.6, 0.5, 0},   {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5}};
  std::memcpy(s->teilsicherheitsfaktoren, gamma, sizeof gamma);
  std::memcpy(s->kombinationsbeiwerte, psi, sizeof psi);
  return s;
}

void Copy_NAD_Materialseite(NadMaterialseite* ziel, const NadMaterialseite* quelle) {
  if (!ziel || !quelle || ziel == quelle) return;
  NadMaterialseite namen;
  std::memcpy(namen.expositionsklasse, ziel->expositionsklasse, sizeof namen.expositionsklasse);
  std::memcpy(namen.rauigkeit, ziel->rauigkeit, sizeof namen.rauigkeit);
  *ziel = *quelle;
  std::memcpy(ziel->expositionsklasse, namen.expositionsklasse, sizeof namen.expositionsklasse);
  std::memcpy(ziel->rauigkeit, namen.rauigkeit, sizeof namen.rauigkeit);
}

int Compare_NAD_Materialseite(const NadMaterialseite* a, const NadMaterialseite* b) {
  if (!a || !b) return a == b ? 0 : 1;
  double wa[128], wb[128];
  int na = 0, nb = 0;
  fuer_alle_werte(a, [&](double v) { wa[na++] = v; });
  fuer_alle_werte(b, [&](double v) { wb[nb++] = v; });
  for (int i = 0; i < na; ++i)
    if (std::fabs(wa[i] - wb[i]) > 0.0001) return 1;
  int ma[16], mb[16];
  na = nb = 0;
  fuer_alle_modi(a, [&](int v) { ma[na++] = v; });
  fuer_alle_modi(b, [&](int v) { mb[nb++] = v; });
  for (int i = 0; i < na; ++i)
    if (ma[i] != mb[i]) return 1;
  return 0;
}

int Compare_NAD_Lastfaktoren(const NadLastfaktoren* a, const NadLastfaktoren* b) {
  if (!a || !b) return a == b ? 0 : 1;
  const double* pa = &a->teilsicherheitsfaktoren[0][0][0];
  const double* pb = &b->teilsicherheitsfaktoren[0][0][0];
  for (int i = 0; i < NAD_ANZAHL_SITUATIONEN * NAD_ANZAHL_EINWIRKUNGSARTEN * 2; ++i)
    if (std::fabs(pa[i] - pb[i]) > 0.0001) return 1;
  pa = &a->kombinationsbeiwerte[0][0];
  pb = &b->kombinationsbeiwerte[0][0];
  for (int i = 0; i < NAD_ANZAHL_KATEGORIEN * 3; ++i)
    if (std::fabs(pa[i] - pb[i]) > 0.0001) return 1;
  return 0;
}

int Write_NAD_Materialseite(FILE* f, const NadMaterialseite* s) {
  if (!f || !s) return 1;
  bool fehler = false;
  auto w = [&](int r) { fehler = fehler || r < 0; };
  w(std::fprintf(f, " %d %d", s->modus_k2, s->modus_k4));
  w(std::fprintf(f, " %d %d", s->modus_as_min_balken, s->modus_v_min));
  w(std::fprintf(f, " %d %d", s->modus_nu, s->modus_vl_min));
  w(std::fprintf(f, " %d %d", s->modus_nu_l, s->modus_nu1));
  w(std::fprintf(f, " %d %.2f", s->modus_rho_w_min, s->delta_c_dur_gamma));
  w(std::fprintf(f, " %.3f %.3f", s->delta_c_dur_st, s->delta_c_dur_add));
  w(std::fprintf(f, " %.3f %.3f\n", s->gamma_f_fat, s->alpha_ct));
  auto zeile = [&](const double* v[10], int n) {
    for (int i = 0; i + 2 < n; i += 2) w(std::fprintf(f, " %.3f %.3f", *v[i], *v[i + 1]));
    w(std::fprintf(f, " %.3f %.3f\n", *v[n - 2], *v[n - 1]));
  };
  const double* z2[10] = {&s->as_min_balken, &s->rho_w_min,     &s->cot_theta_f_zug,
                          &s->cot_theta_f_druck, &s->k1_umlagerung, &s->k2_umlagerung,
                          &s->k3_umlagerung, &s->k4_umlagerung};
  zeile(z2, 8);
  const double* z3[10] = {&s->k5_umlagerung, &s->k6_umlagerung, &s->umlagerung_grenzwert,
                          &s->crd_c,         &s->v_min,         &s->k1_querkraft,
                          &s->nu,            &s->clrd_c,        &s->vl_min,
                          &s->kl1};
  zeile(z3, 10);
  const double* z4[10] = {&s->nu_l,     &s->cot_theta_min, &s->cot_theta_max, &s->cot_theta_l_max,
                          &s->nu1,      &s->alpha_cw,      &s->k_anschluss,   &s->k1_ermuedung,
                          &s->k3_risse, &s->k4_risse};
  zeile(z4, 10);
  for (int i = 0; i < NAD_ANZAHL_RAUIGKEITEN; ++i)
    w(std::fprintf(f, " %.3f %.3f", s->c_fuge[i], s->mu_fuge[i]));
  w(std::fprintf(f, "\n"));
  for (int i = 0; i < NAD_ANZAHL_EXPOSITIONSKLASSEN; ++i) w(std::fprintf(f, " %.3f", s->c_min_dur[i]));
  w(std::fprintf(f, "\n"));
  for (int i = 0; i < NAD_ANZAHL_EXPOSITIONSKLASSEN; ++i)
    w(std::fprintf(f, " %.3f", s->delta_c_dev[i]));
  w(std::fprintf(f, "\n"));
  w(std::fprintf(f, " %d\n", 3));
  w(std::fprintf(f, " %d %.3f %.3f\n", s->modus_nu1_l, s->nu1_l, s->cot_theta_l_min));
  w(std::fprintf(f, " %d %.3f %d %.3f\n", s->modus_as_min_stuetzen, s->as_min_stuetzen,
                 s->modus_as_min_waende, s->as_min_waende));
  // The wall minimum once more with the digits its value needs (0.0015 of
  // the German annex does not survive the three decimals of line 10).
  w(std::fprintf(f, " %d %.3f %.3f %.5f\n", s->regelsatz, s->c_vrd_cc, s->alpha_cc, s->as_min_waende));
  return fehler ? 1 : 0;
}

int Read_NAD_Materialseite(FILE* f, NadMaterialseite* s, Lesestelle* fehlerstelle) {
  if (fehlerstelle) *fehlerstelle = {};
  if (!f || !s) return 0;
  Leser l{f};
  l.lies(s->modus_k2);
  l.lies(s->modus_k4);
  l.lies(s->modus_as_min_balken);
  l.lies(s->modus_v_min);
  l.lies(s->modus_nu);
  l.lies(s->modus_vl_min);
  l.lies(s->modus_nu_l);
  l.lies(s->modus_nu1);
  l.lies(s->modus_rho_w_min);
  double* werte[] = {
      &s->delta_c_dur_gamma, &s->delta_c_dur_st, &s->delta_c_dur_add, &s->gamma_f_fat,
      &s->alpha_ct,          &s->as_min_balken,  &s->rho_w_min,       &s->cot_theta_f_zug,
      &s->cot_theta_f_druck, &s->k1_umlagerung,  &s->k2_umlagerung,   &s->k3_umlagerung,
      &s->k4_umlagerung,     &s->k5_umlagerung,  &s->k6_umlagerung,   &s->umlagerung_grenzwert,
      &s->crd_c,             &s->v_min,          &s->k1_querkraft,    &s->nu,
      &s->clrd_c,            &s->vl_min,         &s->kl1,             &s->nu_l,
      &s->cot_theta_min,     &s->cot_theta_max,  &s->cot_theta_l_max, &s->nu1,
      &s->alpha_cw,          &s->k_anschluss,    &s->k1_ermuedung,    &s->k3_risse,
      &s->k4_risse};
  for (double* p : werte) l.lies(*p);
  for (int i = 0; i < NAD_ANZAHL_RAUIGKEITEN; ++i) {
    l.lies(s->c_fuge[i]);
    l.lies(s->mu_fuge[i]);
  }
  for (int i = 0; i < NAD_ANZAHL_EXPOSITIONSKLASSEN; ++i) l.lies(s->c_min_dur[i]);
  for (int i = 0; i < NAD_ANZAHL_EXPOSITIONSKLASSEN; ++i) l.lies(s->delta_c_dev[i]);
  int zusatz = 0;
  l.lies(zusatz);
  if (l.ok && zusatz >= 1) {
    l.lies(s->modus_nu1_l);
    l.lies(s->nu1_l);
    l.lies(s->cot_theta_l_min);
  }
  if (l.ok && zusatz > 1) {
    l.lies(s->modus_as_min_stuetzen);
    l.lies(s->as_min_stuetzen);
    l.lies(s->modus_as_min_waende);
    l.lies(s->as_min_waende);
  }
  if (l.ok && zusatz > 2) {
    l.lies(s->regelsatz);
    l.lies(s->c_vrd_cc);
    l.lies(s->alpha_cc);
    l.lies(s->as_min_waende);
    if (s->regelsatz != NAD_REGELN_DE) s->regelsatz = NAD_REGELN_EC2;
  } else if (s->cot_theta_max > 2.5 + 0.001) {
    // A block of an earlier version: a strut limit flatter than the
    // recommended 2.5 is the German annex's, which bounds it by (6.7aDE).
    s->regelsatz = NAD_REGELN_DE;
  }
  return l.ende(fehlerstelle);
}

int Write_NAD_Lastfaktoren(FILE* f, const NadLastfaktoren* s) {
  if (!f || !s) return 1;
  bool fehler = std::fprintf(f, " Lastfaktoren 1\n") < 0;
  for (int sit = 0; sit < NAD_ANZAHL_SITUATIONEN; ++sit)
    for (int art = 0; art < NAD_ANZAHL_EINWIRKUNGSARTEN; ++art)
      fehler = std::fprintf(f, " %.2f %.2f\n", s->teilsicherheitsfaktoren[sit][art][0],
                            s->teilsicherheitsfaktoren[sit][art][1]) < 0 || fehler;
  for (int k = 0; k < NAD_ANZAHL_KATEGORIEN; ++k)
    fehler = std::fprintf(f, " %.2f %.2f %.2f\n", s->kombinationsbeiwerte[k][0],
                          s->kombinationsbeiwerte[k][1], s->kombinationsbeiwerte[k][2]) < 0 ||
             fehler;
  return fehler ? 1 : 0;
}

int Read_NAD_Lastfaktoren(FILE* f, NadLastfaktoren* s, Lesestelle* fehlerstelle) {
  if (fehlerstelle) *fehlerstelle = {};
  if (!f || !s) return 0;
  char wort[32];
  if (std::fscanf(f, "%31s", wort) != 1 || std::strcmp(wort, "Lastfaktoren") != 0) return 0;
  Leser l{f};
  int version = 0;
  l.lies(version);
  const int situationen = version > 0 ? NAD_ANZAHL_SITUATIONEN : 1;
  for (int sit = 0; sit < situationen; ++sit)
    for (int art = 0; art < NAD_ANZAHL_EINWIRKUNGSARTEN; ++art) {
      l.lies(s->teilsicherheitsfaktoren[sit][art][0]);
      l.lies(s->teilsicherheitsfaktoren[sit][art][1]);
    }
  for (int k = 0; k < NAD_ANZAHL_KATEGORIEN; ++k)
    for (int j = 0; j < 3; ++j) l.lies(s->kombinationsbeiwerte[k][j]);
  return l.ende(fehlerstelle);
}
