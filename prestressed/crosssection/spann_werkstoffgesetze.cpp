#include "prestressed/crosssection/spann_werkstoffgesetze.h"

#include <algorithm>
#include <cmath>

#include "prestressed/model/teilsicherheitsbeiwerte.h"
#include "prestressed/settings/brueckeneinstellungen.h"

namespace {

void Grundwerte(double p[ANZAHL_LINIENPARAMETER])
{
    for (int i = 0; i < ANZAHL_LINIENPARAMETER; ++i) p[i] = 0.0;
    p[P_BETA_D] = p[P_BETA_Z] = 500000.0;
    p[P_EPS_D] = -25.0;
    p[P_EPS_U] = -25.0;
    p[P_EXPONENT] = 1.0;
}

double Form(double exponent, double t)
{
    if (exponent == 2.0) return t * (2.0 - t);
    if (exponent == 1.0) return t;
    if (exponent == 0.0) return 0.0;
    return t >= 1.0 ? 1.0 : 1.0 - std::pow(1.0 - t, exponent);
}

}  // namespace

int Set_Betonlinie_Parameter(double p[ANZAHL_LINIENPARAMETER], const Werkstoffauswahl* w, Normfamilie normfamilie,
                             int situation, const BeiwerteTabelle& einstellungen)
{
    Grundwerte(p);
    p[P_EPS_Z] = 0.0;
    if (normfamilie == Normfamilie::DIN4227) {
        // DIN 4227-1, 11 refers to beta_R of DIN 1045 (7.88), Table 12: never above it.
        p[P_BETA_D] = p[P_BETA_Z] = std::min(0.6 * w->beton_alt.beta_WN, w->beton_alt.beta_R);
        p[P_EPS_D] = -2.0;
        p[P_EPS_U] = -3.5;
        p[P_EXPONENT] = 2.0;
        return BETONLINIE_ALTNORM;
    }
    const BetonKennwerte& b = w->beton;
    const double fck = b.fck, fcm = fck + 8000.0;
    const double gamma = Get_Gamma_Beton(situation) * std::max(1.0, 1.0 / (1.1 - fck / 1000.0 / 500.0));
    const bool gebrauch = situation == NACHWEISSITUATION_CHARAKTERISTISCH || situation == NACHWEISSITUATION_ERMUEDUNG;
    const int linie = einstellungen.zustand2_linie;
    if (gebrauch && linie == BETONLINIE_LINEAR) {
        const double beta = fcm / gamma;
        p[P_BETA_D] = p[P_BETA_Z] = beta;
        if (einstellungen.zustand2_modus == LINEAR_EMODUL_BETON)
            p[P_EPS_D] = -1000.0 * beta / b.Ecm;
        else
            p[P_EPS_D] = -1000.0 * beta * einstellungen.zustand2_wert / w->stahl[0].Es;
        p[P_EPS_U] = 1000.0 * b.eps_c2u;
        p[P_EXPONENT] = 1.0;
        return BETONLINIE_GEBRAUCH_LINEAR;
    }
    if (gebrauch && linie == BETONLINIE_ABB_4_1) {
        p[P_BETA_D] = p[P_BETA_Z] = fcm / gamma;
        p[P_EPS_D] = p[P_EPS_U] = 1000.0 * b.eps_c1;
        p[P_EXPONENT] = -Calc_Ec0m_DIN1045_1(fck) * b.eps_c1 / fcm;
        return BETONLINIE_GEBRAUCH_NICHTLINEAR;
    }
    const double alpha = b.alpha > 0.0 ? b.alpha : 0.85;
    p[P_BETA_D] = p[P_BETA_Z] = alpha * fck / gamma;
    p[P_EPS_D] = 1000.0 * b.eps_c2;
    p[P_EPS_U] = 1000.0 * b.eps_c2u;
    p[P_EXPONENT] = b.n;
    return BETONLINIE_BEMESSUNG;
}

void Set_Betonstahllinie_Parameter(double p[ANZAHL_LINIENPARAMETER], const Werkstoffauswahl* w, Normfamilie normfamilie,
                                   int situation, const BeiwerteTabelle& einstellungen)
{
    Grundwerte(p);
    p[P_EXPONENT] = 1.0;
    if (normfamilie == Normfamilie::DIN4227) {
        const Betonstahl_DIN1045& s = w->stahl_alt[0];
        p[P_BETA_D] = p[P_BETA_Z] = s.beta_S;
        p[P_EPS_D] = -1000.0 * s.beta_S / s.E;
        p[P_EPS_Z] = 1000.0 * s.beta_S / s.E;
        p[P_EPS_U] = 5.0;
        p[P_STEIGUNG] = 0.0;
        return;
    }
    const StahlKennwerte& s = w->stahl[0];
    const double gamma = Get_Gamma_Stahl(situation, einstellungen);
    const double beta = s.fyk / gamma;
    p[P_BETA_D] = p[P_BETA_Z] = beta;
    p[P_EPS_D] = -1000.0 * beta / s.Es;
    p[P_EPS_Z] = 1000.0 * beta / s.Es;
    p[P_EPS_U] = 25.0;
    // DIN 1045-1, 9.2.4, Fig. 27: the hardening ends at ftk / gamma_s.
    p[P_STEIGUNG] = (s.ftk - s.fyk) / gamma / (25.0 - p[P_EPS_Z]);
}

void Set_Spannstahllinie_Parameter(double p[ANZAHL_LINIENPARAMETER], double Ep, double fp01k, double fpk,
                                   double vordehnung, double vorspannung, Normfamilie normfamilie, int situation,
                                   int spannmodus, const BeiwerteTabelle& einstellungen)
{
    Grundwerte(p);
    // The old code works without partial factors.
    const double gamma = normfamilie == Normfamilie::DIN4227 ? 1.0 : Get_Gamma_Stahl(situation, einstellungen);
    const double beta = 1000.0 * fp01k / gamma;
    p[P_BETA_D] = p[P_BETA_Z] = beta;
    p[P_EPS_D] = -beta / Ep;
    p[P_EPS_Z] = beta / Ep;
    p[P_EPS_U] = normfamilie == Normfamilie::DIN4227 ? 5.0 : 25.0;
    p[P_EPS_V] = vordehnung;
    p[P_EXPONENT] = 1.0;
    p[P_STEIGUNG] = (1000.0 * fpk / gamma - beta) / (p[P_EPS_U] - p[P_EPS_Z]);
    if (spannmodus == SPANNMODUS_VORGESPANNT) {
        p[P_EPS_V] = 0.0;
        p[P_EPS_D] -= vordehnung;
        p[P_EPS_Z] -= vordehnung;
        p[P_BETA_D] += 1000.0 * vorspannung;
        p[P_BETA_Z] -= 1000.0 * vorspannung;
    }
}

double Calc_Linienspannung_Parameter(const double* p, double eps)
{
    const double bD = p[P_BETA_D], bZ = p[P_BETA_Z], eD = p[P_EPS_D], eZ = p[P_EPS_Z];
    const double h = std::fabs(p[P_EPS_U]), n = p[P_EXPONENT], k = p[P_STEIGUNG];
    if (n >= 10000.0) {
        if (eps < 0.0) return bD > 0.0 ? -bD : 0.0;
        if (eps > 0.0) return bZ > 0.0 ? bZ : 0.0;
        return 0.0;
    }
    if (eps < 0.0) {
        if (!(eD < 0.0 && bD > 0.0)) return 0.0;
        if (eD > -h) {
            if (eps <= -h) return -bD + k * (-h - eD);
            if (eps <= eD) return -bD + k * (eps - eD);
            return -bD * Form(n, eps / eD);
        }
        return eps > eD ? -bD * Form(n, eps / eD) : -bD;
    }
    if (eps > 0.0) {
        if (!(eZ > 0.0 && bZ > 0.0)) return 0.0;
        if (eZ < h) {
            if (eps >= h) return bZ + k * (h - eZ);
            if (eps >= eZ) return bZ + k * (eps - eZ);
            return bZ * Form(n, eps / eZ);
        }
        return eps < eZ ? bZ * Form(n, eps / eZ) : bZ;
    }
    return 0.0;
}

int Calc_Linienspannung_Spann(const Spannungsdehnungslinie* l, double eps, double* spannung)
{
    *spannung = Calc_Linienspannung_Parameter(l->parameter, eps);
    return 1;
}

#include "section/linienabschnitte.h"
#include "section/querschnittszustand.h"

namespace {

int Form_Art(double exponent)
{
    if (exponent == 2.0) return ABSCHNITT_PARABEL;
    if (exponent == 1.0) return ABSCHNITT_LINEAR;
    return ABSCHNITT_POTENZ;
}

struct Segmente {
    Linienabschnitt a[MAX_LINIENABSCHNITTE];
    int n = 0;
    Linienabschnitt& neu(double bis)
    {
        Linienabschnitt& s = a[n++];
        s = Linienabschnitt{};
        s.skala = 1.0;
        s.art = ABSCHNITT_LEER;
        s.bis = bis;
        return s;
    }
    void konstant(double bis, double wert)
    {
        Linienabschnitt& s = neu(bis);
        s.offset = wert;
        s.art = ABSCHNITT_KONSTANT;
    }
    // wert0 + steigung (eps - von)
    void linear(double bis, double von, double wert0, double steigung)
    {
        Linienabschnitt& s = neu(bis);
        s.von = von;
        s.offset = wert0;
        s.amplitude = steigung;
        s.parameter = 1.0;
        s.art = ABSCHNITT_LINEAR;
    }
    void steigend(double bis, double amplitude, double skala, double exponent)
    {
        Linienabschnitt& s = neu(bis);
        s.von = 0.0;
        s.amplitude = amplitude;
        s.skala = skala;
        s.parameter = exponent;
        s.art = Form_Art(exponent);
    }
};

}  // namespace

int Build_Linienabschnitte_Spann(Spannungsdehnungslinie* l, const Querschnittsoptionen* optionen)
{
    if (!l) return 0;
    const double* p = l->parameter;
    l->vordehnung = Dehnungsebene{0.0, p[P_EPS_V], 0.0};
    const double bD = p[P_BETA_D], bZ = p[P_BETA_Z], eD = p[P_EPS_D], eZ = p[P_EPS_Z], k = p[P_STEIGUNG];
    const double n = p[P_EXPONENT];
    double lo = 0, hi = 0;
    Get_Dehnungsgrenzen(l, &lo, &hi);
    Segmente t;
    if (n >= 10000.0) {
        if (bD > 0.0) t.konstant(0.0, -bD);
        if (bZ > 0.0) t.konstant(OFFENE_GRENZE, bZ);
    } else {
        if (eD < 0.0 && bD > 0.0) {
            if (lo < eD && k != 0.0) {
                t.konstant(lo, -bD + k * (lo - eD));
                t.linear(eD, eD, -bD, k);
            } else {
                t.konstant(eD, -bD);
            }
            if (n != 0.0) t.steigend(0.0, -bD, 1.0 / eD, n);
            else t.konstant(0.0, 0.0);
        }
        if (eZ > 0.0 && bZ > 0.0) {
            if (n != 0.0) t.steigend(eZ, bZ, 1.0 / eZ, n);
            else t.konstant(eZ, 0.0);
            if (hi > eZ && k != 0.0) {
                t.linear(hi, eZ, bZ, k);
                t.konstant(OFFENE_GRENZE, bZ + k * (hi - eZ));
            } else {
                t.konstant(OFFENE_GRENZE, bZ);
            }
        }
        // Minimum stiffness of the outer constant segments.
        if (optionen && (optionen->flags & 1) && optionen->faktor > 0.0 && t.n > 0) {
            const double summe = std::fabs(eD) + std::fabs(eZ);
            if (summe > 0.0) {
                const double v = optionen->faktor * (std::fabs(bD) + std::fabs(bZ)) / summe;
                for (Linienabschnitt* s : {&t.a[0], &t.a[t.n - 1]}) {
                    if (s->art != ABSCHNITT_KONSTANT) continue;
                    const double grenze = s == &t.a[0] ? s->bis : (t.n > 1 ? t.a[t.n - 2].bis : 0.0);
                    s->von = grenze;
                    s->amplitude = v;
                    s->parameter = 1.0;
                    s->art = ABSCHNITT_LINEAR;
                }
            }
        }
    }
    // Jumps of stress and slope at the upper bounds, as the engine keeps them.
    for (int i = 0; i + 1 < t.n; ++i) {
        double e0 = 0, e1 = 0;
        const Integrand probe_a{{}, 1, {t.a[i]}, nullptr};
        Integrand probe_b{{}, 1, {t.a[i + 1]}, nullptr};
        const double x = t.a[i].bis;
        const double s0 = Calc_Spannung_Integrand(&probe_a, x, &e0);
        probe_b.abschnitt[0].bis = OFFENE_GRENZE;
        const double s1 = Calc_Spannung_Integrand(&probe_b, x, &e1);
        t.a[i].spannungssprung = s1 - s0;
        t.a[i].steigungssprung = e1 - e0;
    }
    Integrand& ziel = l->arbeit;
    for (int i = 0; i < MAX_LINIENABSCHNITTE; ++i) {
        if (i < t.n) {
            ziel.abschnitt[i] = t.a[i];
        } else {
            ziel.abschnitt[i] = Linienabschnitt{};
            ziel.abschnitt[i].skala = 1.0;
            ziel.abschnitt[i].art = ABSCHNITT_LEER;
        }
    }
    ziel.anzahl = t.n;
    return 1;
}

#include "section/element_integration.h"
#include "section/elementintegrale.h"

int Integrate_Querschnittsgruppe_Spann(const Dehnungsebene* ebene, Querschnittsgruppe* g, double bemessungsfaktor,
                                       Schnittgroessenintegral* integral, int flags)
{
    if (!ebene || !g || !integral || !g->linie) return 0;
    if (g->art < GRUPPE_PUNKTE || g->art > GRUPPE_LINIEN) return 0;
    Spannungsdehnungslinie* l = g->linie;
    l->arbeit.ebene = Dehnungsebene{ebene->alpha, ebene->eps0 + l->parameter[P_EPS_V], std::fabs(ebene->kappa)};
    double f = (Linie_Typ(l) == LINIE_STAHL && g->bemessung != 0) ? bemessungsfaktor : 1.0;
    f *= g->flaechenfaktor;
    if (f == 0.0) return 1;
    switch (g->art) {
    case GRUPPE_PUNKTE: return Integrate_Punktgruppe(&l->arbeit, g, f, integral, flags);
    case GRUPPE_FLAECHE: return Integrate_Querschnittsflaeche(&l->arbeit, g, f, integral, flags);
    case GRUPPE_KREIS: return Integrate_Querschnittskreis(&l->arbeit, g, f, integral, flags);
    default: return Integrate_Liniengruppe(&l->arbeit, g, f, integral, flags);
    }
}

void Add_Punkt_Spannungsresultierende_Spann(const Integrand* tabelle, double eps0, double kappa,
                                            const Gruppenglied* glied, double faktor,
                                            Schnittgroessenintegral* integral, int flags)
{
    if (!tabelle || !glied || !glied->knoten || !integral) return;
    // The engine's arithmetic of one member; this program's tables hold the
    // kinds 0 to 3 only.
    elementintegrale::integriere_punkt(tabelle, eps0, kappa, glied->knoten->y_bezug, glied->knoten->z_bezug,
                                       glied->wert, faktor, integral, flags);
}

const Querschnittsgesetze Spann_Querschnittsgesetze = {Build_Linienabschnitte_Spann,
                                                       Integrate_Querschnittsgruppe_Spann,
                                                       Add_Punkt_Spannungsresultierende_Spann};
