// Fire design part of the biaxial design document (EN 1992-1-2): the
// simplified case or the zone method with its temperature profile, the
// temperatures of zones and reinforcement, the damaged edge zones and the
// hot design of the reinforcement with the forces it used.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "components/reports/bericht_zweiachsig_teile.h"

namespace {

using namespace zb;

void Randzonen(FILE* f, const BrandergebnisZweiachsig& r, const char* kopf) {
  if (!(r.a_zl > 0.0 || r.a_zr > 0.0 || r.a_zo > 0.0 || r.a_zu > 0.0)) return;
  std::fputs(kopf, f);
  if (r.a_zl > 0.0) std::fprintf(f, " a\316\\zl\316r = %.2lf cm ", r.a_zl);
  if (r.a_zr > 0.0) std::fprintf(f, " a\316\\zr\316r = %.2lf cm ", r.a_zr);
  if (r.a_zo > 0.0) std::fprintf(f, " a\316\\zo\316r = %.2lf cm ", r.a_zo);
  if (r.a_zu > 0.0) std::fprintf(f, " a\316\\zu\316r = %.2lf cm ", r.a_zu);
  std::fputs("\n", f);
}

double Stahltemperatur(const BauteilZweiachsig* b, int i) {
  const double t = b->spannungsergebnis[i].temperatur;
  return t >= 0.0 ? t : b->parameter.gruppen[i].stahltemperatur;
}

}  // namespace

namespace zb {

void Write_Brandschutz_Zweiachsig(FILE* f, const BauteilZweiachsig* b, BerichtZustandZweiachsig* z) {
  const NachweisparameterZweiachsig& p = b->parameter;
  const BrandergebnisZweiachsig& r = b->brand;
  // the sheet and the validation keep the zones far below this bound
  const int zonen = std::clamp(p.brand_zonen, 0, 99);
  const char* zuschlag = p.brand_zuschlag ? "kalkstein" : "quarz";
  const char* stahl = p.brand_stahl ? "kaltverformt" : "warmgewalzt";
  E(f);
  Unten(f);
  Rand(f, 0.0);
  Halte(f, 2.0);
  std::fputs("#SHOWTABLE\n0 1 0\n", f);
  std::fputs(" \316bBrandschutznachweis nach DIN EN 1992-1-2 (EC2 Teil 1-2, 10.06)\n", f);
  std::fputs("0 0 -1 -1\n", f);
  if (zonen <= 0) {
    std::fprintf(f, "  Normalbeton mit %shaltigen Zuschlägen", zuschlag);
    std::fprintf(f, ",  %ser Bewehrungsstahl\n", stahl);
  } else {
    std::fprintf(f, "  \316bAnhang B.2 - Zonenmethode\316r (%d Zonen)\n", zonen);
    std::fprintf(f, "  Beflammung %s von ", p.brand_tragverhalten ? "einer Stütze" : "eines Balkens");
    if (p.brand_seiten & 1) std::fputs(" links,", f);
    if (p.brand_seiten & 2) std::fputs(" rechts,", f);
    if (p.brand_seiten & 4) std::fputs(" oben,", f);
    if (p.brand_seiten & 8) std::fputs(" unten,", f);
    std::fprintf(f, "  Branddauer %d min\n", p.brand_dauer);
    std::fprintf(f, "  konvektiver Wärmeübergangskoeffizient \272 = %.1lf W/m²K,  Emissionswert für die Betonoberfläche \276 = %.2lf\n", p.waermeuebergang,
                 p.emissionswert);
    std::fprintf(f, "  Normalbeton mit %shaltigen Zuschlägen,  Feuchtegehalt %.1lf%%,  %s Grenze der therm. Leitfähigkeit\n", zuschlag, p.anfangsfeuchte,
                 p.brand_leitfaehigkeit ? "obere" : "untere");
    std::fprintf(f, "  %ser Bewehrungsstahl,  Rohdichte von Stahlbeton \313\316\\c\316r = %.0lf kg/m\316/3\316r\n", stahl, p.rohdichte);
  }
  int code = 0;
  if (zonen > 0 && !r.profil) code = -6;
  for (int i = 0; code == 0 && i < Gruppen(b); ++i)
    if (b->gruppenergebnis[i].As_Heiss < -0.1) code = Fehlercode_Von(b->gruppenergebnis[i].As_Heiss);
  if (code == 0 && r.fehler < 0) code = r.fehler;
  if (code == 0 && !r.gelaufen) code = -5;
  if (code != 0) {
    E(f);
    Rand(f, 2.0);
    T(f);
    std::fprintf(f, Fehlertext_Zweiachsig(code, "  \316b%s  Temperaturprofil kann nicht ermittelt werden !\n"), Pfeil);
    z->fehler_gesehen = true;
    return;
  }
  if (zonen > 0 && p.brand_protokoll) {
    std::fputs("  \n", f);
    std::fputs("  Näherungsverfahren für instationären Wärmetransport:\n", f);
    std::fputs("  \316SFinite-Volumen-Methode mit expliziter Zeitintegration unter Berücksichtigung nichtlinearer Material- und Randbedingungen\n", f);
    E(f);
    Ab(f, 0.5);
    Include_Tabelle_Zweiachsig(f, "_TPR.oli");
    Unten(f);
    Halte(f, 2.0);
    T(f);
  }
  const int n = Gruppen(b);
  if (zonen <= 0) {
    std::fprintf(f, "  mittlere Betontemperatur  \260\316\\c\316r = %.0lf°C\n", p.betontemperatur);
    std::fputs("  Temperaturen in der Bewehrung ", f);
    for (int i = 0; i < n; ++i) std::fprintf(f, " \260\316\\s%d\316r = %.0lf°C ", i + 1, Stahltemperatur(b, i));
    std::fputs("\n", f);
    Randzonen(f, r, "  geschädigte Betonrandzone: ");
  } else {
    std::fprintf(f, "   Temperaturen in der Mitte der %d Zonen mit zugehörigen Reduktionskoeffizienten:", zonen);
    const int gehalten = (r.zonen_temperatur && r.zonen_faktor) ? r.n_zonen : 0;
    for (int j = 1; j <= zonen; ++j) {
      if (j % 3 == 1) std::fputs("\n   ", f);
      const double t = j <= gehalten ? r.zonen_temperatur[j - 1] : 0.0;
      const double k = j <= gehalten ? r.zonen_faktor[j - 1] : 0.0;
      std::fprintf(f, " \260\316\\%d\316r = %.1lf°C, k\316\\c%d\316r = %.3lf  ", j, t, j, k);
    }
    std::fputs("\n", f);
    std::fprintf(f, "   mittlerer Reduktionskoeffizient:  k\316\\cm\316r = %.3lf  (\260\316\\cm\316r = %.1lf°C)\n", r.kc_m, r.theta_cm);
    std::fprintf(f, "   Temperatur im Punkt M mit zugehörigen Reduktionskoeffizienten:  \260\316\\cM\316r = %.1lf°C, k\316\\cM\316r = %.3lf\n", r.theta_M, r.kc_M);
    std::fputs("   Temperaturen in der Bewehrung:", f);
    for (int i = 1; i <= n; ++i) {
      if (i == 5 || (i > 5 && (i - 5) % 6 == 0)) std::fputs("\n   ", f);
      std::fprintf(f, " \260\316\\s%d\316r = %.1lf°C  ", i, Stahltemperatur(b, i - 1));
    }
    std::fputs("\n", f);
    Randzonen(f, r, "   geschädigte Betonrandzone: ");
  }
  if (!p.heissbemessung) {
    E(f);
    Rand(f, 2.0);
    T(f);
    std::fprintf(f, "  \316b%s  keine Heißbemessung !\n", Pfeil);
    return;
  }
  std::fputs("\n", f);
  std::fputs(" \316bHeißbemessung für \300\316\\c\316r\316b=\300\316\\s\316r\316b=1\n", f);
  std::fputs("   \316SSpannungs-Dehnungsbeziehung nach DIN EN 1992-1-2, 3.2.2 (Beton) und 3.2.3 (Bewehrung)\n", f);
  std::fprintf(f, "   reduzierter Querschnitt:  b = %.2lf cm  h = %.2lf cm\n", r.b_fi, r.h_fi);
  // The forces the hot design used: the governing row, with the factor the
  // design loads were reduced by (fire state 1).
  std::fprintf(f, "   Bemessungsgrößen:  N\316\\Ed,fi\316r = %.2lf kN  M\316\\yEd,fi\316r = %.2lf kNm  M\316\\zEd,fi\316r = %.2lf kNm\n", r.N_fi, r.My_fi, r.Mz_fi);
  if (r.lastquelle == 1 && Zeilennummer(r.zeile) > 0)
    std::fprintf(f, "   \316S(maßgebend LF %d, Bemessungsgrößen %s %s\316\\fi\316r = %.2lf)\n", Zeilennummer(r.zeile), Mal, Eta, r.reduktionsfaktor);
  E(f);
  Ab(f, 0.3);
  Include_Tabelle_Zweiachsig(f, "_TVX.oli");
  Include_Tabelle_Zweiachsig(f, "_SED.oli");
  z->sed_eingebunden = true;
  Rand(f, 2.0);
  T(f);
  const double a_max = As_Max(b);
  z->gesamtsumme = 0.0;
  double v[ZWEIACHSIG_GRUPPEN] = {};
  for (int i = 0; i < n; ++i) {
    v[i] = std::min(b->gruppenergebnis[i].As_Heiss, std::max(a_max - z->gesamtsumme, 0.0));
    z->gesamtsumme += b->gruppenergebnis[i].As_Heiss;
  }
  Summen_Werte(f, b, " \316b %s  Brandbewehrung:    erf A\316\\s,\260\316r\316b = %.1f", [&](int i) { return v[i]; });
  Summen_Ende(f, b, z, true);
}

}  // namespace zb
