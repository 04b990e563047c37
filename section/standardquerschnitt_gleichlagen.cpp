// Design with equal layer areas (symmetric two-layer design, ring layers).
#include "section/standardquerschnitt_gleichlagen.h"

#include <cmath>

#include "frame/numerik.h"
#include "section/standardquerschnitt_gesetze.h"
#include "section/standardquerschnitt_schnittgroessen.h"
#include "section/standardquerschnitt_zweilagen.h"

namespace {

constexpr long MAX_AUSWERTUNGEN = 5000;
constexpr double GRAD_15 = 15.0 * M_PI / 180.0;

// Every layer of these designs uses law 3 of the section.
Stahlgesetz g_gesetze[STQ_MAX_LAGEN];

struct Punkt {
    double s;
    double eo;
    double eu;
    double gamma;
    double fr;  // force residual
    double mr;  // moment residual M_i - gamma M
    double A;
    double F_c;
    double M_c;
};

struct Gang {
    const Standardquerschnitt* q;
    const double* z;
    int n;
    double N;
    double M;
    double gamma;
    Huellkurve h;
    double z_Zuglage;
    double s0;
    double T_N;
    double T_M;
    long auswertungen;
    bool unbewehrt_geprueft;
};

void Werte(Gang* g, double s, Punkt* p)
{
    Calc_Huellkurve_Zustand(&g->h, s, &p->eo, &p->eu);
    p->s = s;
    const double es = Calc_Dehnung_Standardquerschnitt(g->q, p->eo, p->eu, g->z_Zuglage);
    p->gamma = Calc_Sicherheitsbeiwert(g->gamma, es);
    double M_i;
    p->fr = Calc_Gleichgewicht_Gleichmaessig(g->q, g_gesetze, g->z, g->n, p->gamma * g->N, p->eo,
                                             p->eu, &p->F_c, &p->M_c, &M_i, &p->A);
    p->mr = M_i - p->gamma * g->M;
    ++g->auswertungen;
}

bool Erfuellt(const Gang* g, const Punkt* p)
{
    return std::fabs(p->fr) < g->T_N && std::fabs(p->mr) < g->T_M;
}

void Setze_Ergebnis(const Standardquerschnitt* q, int n, const Punkt* p, Bemessungsergebnis* erg)
{
    erg->eps_oben = p->eo;
    erg->eps_unten = p->eu;
    erg->eps_Lage_oben = Calc_Dehnung_Standardquerschnitt(q, p->eo, p->eu, q->z_Lage_oben);
    erg->eps_Lage_unten = Calc_Dehnung_Standardquerschnitt(q, p->eo, p->eu, q->z_Lage_unten);
    erg->gamma = p->gamma;
    erg->As_oben = erg->As_unten = p->A;
    erg->As_gesamt = n * p->A;
}

void Init_Gang(Gang* g, const Standardquerschnitt* q, const double* z, int n, double N, double M,
               double gamma)
{
    g->q = q;
    g->z = z;
    g->n = n;
    g->N = N;
    g->M = M;
    g->gamma = gamma;
    g->s0 = 0.0;
    g->T_N = 0.003;
    const double tn = std::fmin(0.001 * std::fabs(N), 0.005 * q->Hoehe);
    if (tn > g->T_N) g->T_N = tn;
    g->T_M = 0.003;
    const double tm = std::fmin(0.001 * std::fabs(M), 0.025 * q->Hoehe * q->Hoehe);
    if (tm > g->T_M) g->T_M = tm;
    g->auswertungen = 0;
    g->unbewehrt_geprueft = false;
    for (int i = 0; i < STQ_MAX_LAGEN; ++i) g_gesetze[i] = q->Stahl[2];
}

void Init_Seite(Gang* g, int oben_gedrueckt)
{
    g->z_Zuglage = oben_gedrueckt ? g->q->z_Lage_unten : g->q->z_Lage_oben;
    Init_Huellkurve(&g->h, g->q, oben_gedrueckt, g->z_Zuglage, g->q->Stahl[2].eps_u_Zug);
}

// The plain-concrete exit: the concrete alone carries gamma (N, M) in nearly
// the same direction; true with the result filled (zero area).
bool Unbewehrt(Gang* g, const Punkt* p, Bemessungsergebnis* erg)
{
    const Standardquerschnitt* q = g->q;
    const double z_N = g->N != 0.0 ? g->M / g->N + q->z_Bezug : 1e100;
    if (g->unbewehrt_geprueft || !(z_N > 0.0 && z_N < q->Hoehe)) return false;
    const double gN = p->gamma * g->N;
    const double gM = p->gamma * g->M;
    if (!(gN < 1e-5 && p->F_c < 1e-5)) return false;
    if (std::fabs(p->F_c) < std::fabs(gN) || std::fabs(p->M_c) < std::fabs(gM)) return false;
    const double w = std::fabs(std::atan2(gN * p->M_c - gM * p->F_c, gN * p->F_c + gM * p->M_c));
    if (!(w < GRAD_15)) return false;
    g->unbewehrt_geprueft = true;
    double faktor;
    double eo;
    double eu;
    if (Calc_Sicherheitsnachweis_Standardquerschnitt(q, nullptr, nullptr, 0, g->N, g->M, 1,
                                                     &faktor, &eo, &eu) != 0)
        return false;
    const double es = Calc_Dehnung_Standardquerschnitt(q, eo, eu, g->z_Zuglage);
    const double erforderlich = Calc_Sicherheitsbeiwert(g->gamma, es);
    if (Runden_Dezimalstellen(faktor - erforderlich, 2) < 0.0) return false;
    Punkt r = *p;
    r.eo = eo;
    r.eu = eu;
    r.gamma = faktor;
    r.A = 0.0;
    Setze_Ergebnis(q, g->n, &r, erg);
    return true;
}

// One walk of one side: 1 designed, 0 end of the boundary, -1 evaluation limit.
int Gehe(Gang* g, Bemessungsergebnis* erg)
{
    if (g->h.Laenge <= 0.0) return 0;
    const double weg = 1.1 * g->h.Laenge;
    Punkt alt;
    Werte(g, 0.0, &alt);
    if (Erfuellt(g, &alt)) {
        Setze_Ergebnis(g->q, g->n, &alt, erg);
        return 1;
    }
    double f_tol = 0.1 * g->T_M;
    for (long schritte = 5; g->auswertungen <= MAX_AUSWERTUNGEN; schritte *= 10, f_tol *= 0.1) {
        const double schritt = weg / schritte;
        Werte(g, 0.0, &alt);
        for (long i = 1; i <= schritte; ++i) {
            if (g->auswertungen > MAX_AUSWERTUNGEN) return -1;
            Punkt p;
            Werte(g, i * schritt, &p);
            if (Unbewehrt(g, &p, erg)) return 1;
            const bool wechsel = (alt.mr <= 0.0 && p.mr >= 0.0) || (alt.mr >= 0.0 && p.mr <= 0.0);
            if (wechsel && (std::fabs(alt.fr) < 1e-5 || std::fabs(p.fr) < 1e-5)) {
                g->s0 = alt.s;
                int status = 0;
                const double t = Find_Root_Brent(0.0, p.s - alt.s, Gleichmaessig_Residuum, 1000,
                                                 1e-20, f_tol, g, &status);
                if (status >= 1 || status == -1) {
                    Punkt w;
                    Werte(g, alt.s + t, &w);
                    if (Erfuellt(g, &w)) {
                        Setze_Ergebnis(g->q, g->n, &w, erg);
                        return 1;
                    }
                }
            }
            alt = p;
            if (p.s >= g->h.Laenge) break;
        }
    }
    return -1;
}

}  // namespace

double Calc_Gleichgewicht_Gleichmaessig(const Standardquerschnitt* q, const Stahlgesetz* gesetze,
                                        const double* z, int n, double N_stern, double eps_0,
                                        double eps_H, double* F_c, double* M_c, double* M_i,
                                        double* A)
{
    if (n > STQ_MAX_LAGEN) n = STQ_MAX_LAGEN;
    double F_S = 0.0;
    double M_S = 0.0;
    const int staebe = q->Stabanzahl < STQ_MAX_STAEBE ? q->Stabanzahl : STQ_MAX_STAEBE;
    for (int i = 0; i < staebe; ++i) {
        const double eps = Calc_Dehnung_Standardquerschnitt(q, eps_0, eps_H, q->Stab_z[i]);
        const double f = Calc_Stahlspannung_Gesetz(&q->Stahl[3], eps) * q->Stab_As[i];
        F_S += f;
        M_S += f * (q->Stab_z[i] - q->z_Bezug);
    }
    double S = 0.0;
    double Sz = 0.0;
    for (int j = 0; j < n; ++j) {
        const double eps = Calc_Dehnung_Standardquerschnitt(q, eps_0, eps_H, z[j]);
        const double sigma = Calc_Stahlspannung_Gesetz(&gesetze[j], eps);
        S += sigma;
        Sz += sigma * (z[j] - q->z_Bezug);
    }
    double Fc;
    double Mc0;
    Integrate_Betondruckzone_Querschnitt(q, &q->Beton, eps_0, eps_H, 0.0, q->Hoehe, &Fc, &Mc0);
    *F_c = Fc;
    *M_c = Mc0 - q->z_Bezug * Fc;
    double a = S != 0.0 ? (N_stern - F_S - Fc) / S : 0.0;
    if (!(a > 0.0)) a = 0.0;
    *A = a;
    *M_i = a * Sz + *M_c + M_S;
    return N_stern - F_S - Fc - a * S;
}

double Gleichmaessig_Residuum(double t, void* kontext)
{
    auto* g = static_cast<Gang*>(kontext);
    Punkt p;
    Werte(g, g->s0 + t, &p);
    return p.mr;
}

int Calc_Bemessung_Gleichmaessig(const Standardquerschnitt* q, const double* z, int n, double N,
                                 double M, double gamma, Bemessungsergebnis* erg)
{
    if (n > STQ_MAX_LAGEN) n = STQ_MAX_LAGEN;
    Gang g;
    Init_Gang(&g, q, z, n, N, M, gamma);
    const int erste = M >= 0.0 ? 1 : 0;
    Init_Seite(&g, erste);
    int r = Gehe(&g, erg);
    if (r == 1) return 0;
    if (q->Teilanzahl >= 2) {
        g.auswertungen = 0;
        Init_Seite(&g, 1 - erste);
        r = Gehe(&g, erg);
        if (r == 1) return 0;
    }
    return 1;
}

int Calc_Bemessung_Symmetrisch_Direkt(const Standardquerschnitt* q, const double* z, int n,
                                      double N, double M, double gamma, Bemessungsergebnis* erg)
{
    if (n > STQ_MAX_LAGEN) n = STQ_MAX_LAGEN;
    Gang g;
    Init_Gang(&g, q, z, n, N, M, gamma);
    if (std::fabs(M) < 1e-5) {
        // a pure normal force: uniform compression or uniform tension
        M = 0.0;
        g.M = 0.0;
        Punkt p{};
        bool start = true;
        if (N < 0.0) {
            p.eo = p.eu = q->Beton.eps_c2;
            p.gamma = std::fabs(gamma) >= 1e-5 ? gamma : 2.1;
        } else if (N > 0.0) {
            p.eo = p.eu = q->Stahl[2].eps_u_Zug;
            p.gamma = std::fabs(gamma) >= 1e-5 ? gamma : 1.75;
        } else {
            p.eo = p.eu = 0.0;
            p.gamma = std::fabs(gamma) >= 1e-5 ? gamma : 1.75;
        }
        double M_i = 0.0;
        if (N != 0.0) {
            p.fr = Calc_Gleichgewicht_Gleichmaessig(q, g_gesetze, z, n, p.gamma * N, p.eo, p.eu,
                                                    &p.F_c, &p.M_c, &M_i, &p.A);
            if (std::fabs(p.fr) >= 1e-5) {
                if (N < 0.0 && p.F_c <= p.gamma * N) {
                    p.A = 0.0;
                    p.gamma = p.F_c / N;
                } else {
                    start = false;
                }
            }
        }
        if (start && std::fabs(M_i) < 1e-5) {
            Setze_Ergebnis(q, n, &p, erg);
            return 0;
        }
    }
    // Dense walk of both sides with a bisection on the moment residual.
    Punkt bester{};
    double bester_fehler = 1e100;
    bool hat_besten = false;
    for (int seite = 0; seite < 2; ++seite) {
        Init_Seite(&g, seite == 0 ? (M >= 0.0 ? 1 : 0) : (M >= 0.0 ? 0 : 1));
        if (g.h.Laenge <= 0.0) continue;
        const int schritte = 400;
        Punkt alt;
        Werte(&g, 0.0, &alt);
        for (int i = 1; i <= schritte; ++i) {
            Punkt p;
            Werte(&g, g.h.Laenge * i / schritte, &p);
            if ((alt.mr <= 0.0) != (p.mr <= 0.0)) {
                Punkt lo = alt;
                Punkt hi = p;
                for (int k = 0; k < 60; ++k) {
                    Punkt m;
                    Werte(&g, 0.5 * (lo.s + hi.s), &m);
                    if ((m.mr <= 0.0) == (lo.mr <= 0.0))
                        lo = m;
                    else
                        hi = m;
                }
                const Punkt& m = std::fabs(lo.mr) < std::fabs(hi.mr) ? lo : hi;
                const double gm = m.gamma * M;
                const double fehler_m =
                    gm != 0.0 ? std::fabs(m.mr / gm) : (std::fabs(m.mr) < 1e-5 ? 0.0 : 1.0);
                if (std::fabs(m.fr) <= 0.0025 && fehler_m <= 0.0025) {
                    Setze_Ergebnis(q, n, &m, erg);
                    return 0;
                }
                const double fehler = std::fabs(m.fr) + fehler_m;
                if (fehler < bester_fehler) {
                    bester_fehler = fehler;
                    bester = m;
                    hat_besten = true;
                }
            }
            alt = p;
        }
    }
    if (n == 2) {
        // the free design with both layers made equal to the larger area
        Standardquerschnitt kopie = *q;
        Bemessungsergebnis frei;
        Reset_Bemessungsergebnis(&frei);
        const int r = Calc_Bemessung_Zweilagig(&kopie, N, M, gamma, &frei);
        if (r != 0) {
            if (!hat_besten) return r;
        } else {
            *erg = frei;
            const double A = std::fmax(frei.As_oben, frei.As_unten);
            erg->As_oben = erg->As_unten = A;
            erg->As_gesamt = 2.0 * A;
            return -1;
        }
    }
    if (!hat_besten) return 1;
    Setze_Ergebnis(q, n, &bester, erg);
    return -2;
}
