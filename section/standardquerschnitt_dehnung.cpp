// Strain state of a standard section: hybrid solver with restarts, and a
// scanning search that cannot stall.
#include "section/standardquerschnitt_dehnung.h"

#include <cminpack.h>

#include <cmath>
#include <cstdio>

#include "frame/numerik.h"
#include "section/standardquerschnitt_schnittgroessen.h"

namespace {

// The residual routine keeps the point at which it asked for the stop; the
// solver itself hands back its last accepted iterate.
struct Loeserkontext {
    Dehnungskontext* k;
    int gestoppt;
    double x_stopp[2];
    double norm_stopp;
};

void Resultierende(const Dehnungskontext* k, double x0, double x1, double* N, double* M)
{
    Calc_Spannungsresultierende_Standardquerschnitt(k->q, k->As, k->z, k->n, x0 - x1, x0 + x1,
                                                    k->gesetz_flag, N, M);
}

int Residuum_Minpack(void* p, int n, const double* x, double* fvec, int iflag)
{
    auto* l = static_cast<Loeserkontext*>(p);
    const int r = Residuum_Dehnungszustand(l->k, n, x, fvec, iflag);
    if (r < 0 && !l->gestoppt) {
        l->gestoppt = 1;
        l->x_stopp[0] = x[0];
        l->x_stopp[1] = x[1];
        l->norm_stopp = std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1]);
    }
    return r;
}

double Stahlgrenze_Zug(const Standardquerschnitt* q, int gesetz_flag)
{
    if (gesetz_flag) return q->Stahl[2].eps_u_Zug;
    return std::fmax(q->Stahl[0].eps_u_Zug, q->Stahl[1].eps_u_Zug);
}

// Tension layer of a state whose compressed edge is the top (oben_gedrueckt)
// or the bottom: the layer farthest towards the tension side.
double Zuglage_Zustand(const Standardquerschnitt* q, const double* z, int n, int oben_gedrueckt)
{
    double s = oben_gedrueckt ? q->z_Lage_unten : q->z_Lage_oben;
    for (int i = 0; i < n; ++i) {
        if (i == 0) s = z[0];
        s = oben_gedrueckt ? std::fmax(s, z[i]) : std::fmin(s, z[i]);
    }
    return s;
}

// 2 when the state exceeds the strain limits, else 0.
int Pruefe_Dehnungsgrenzen(const Standardquerschnitt* q, const double* z, int n, double eo,
                           double eu)
{
    const int unten_gedrueckt = eo >= eu;
    const double eps_cu = q->Beton.eps_cu;
    const double eps_c2 = q->Beton.eps_c2;
    const double e_druck = unten_gedrueckt ? eu : eo;
    const double e_andere = unten_gedrueckt ? eo : eu;
    const double d_pivot = eps_cu != 0.0 ? (1.0 - eps_c2 / eps_cu) * q->Hoehe : 0.0;
    double zulaessig = eps_cu;
    if (e_andere <= eps_c2) {
        const double rest = q->Hoehe - d_pivot;
        zulaessig = rest > 0.0 ? e_andere + (eps_c2 - e_andere) * q->Hoehe / rest : eps_c2;
    }
    if (e_druck < 1.001 * zulaessig) return 2;
    const double zs = Zuglage_Zustand(q, z, n, !unten_gedrueckt);
    const double es = Calc_Dehnung_Standardquerschnitt(q, eo, eu, zs);
    if (es > 1.001 * q->Stahl[0].eps_u_Zug) return 2;
    return 0;
}

}  // namespace

int Residuum_Dehnungszustand(void* kontext, int n, const double* x, double* fvec, int iflag)
{
    (void)n;
    (void)iflag;
    auto* k = static_cast<Dehnungskontext*>(kontext);
    double Ni;
    double Mi;
    Resultierende(k, x[0], x[1], &Ni, &Mi);
    ++k->Auswertungen;
    fvec[0] = Ni - k->N;
    fvec[1] = Mi - k->M;
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= k->Toleranz * k->Toleranz) return -1;
    return 0;
}

int Solve_Dehnungszustand_Minpack(Dehnungskontext* k, double x0, double x1, int max_auswertungen,
                                  double toleranz, double schrittfaktor, double* loesung,
                                  double* residuum, int* auswertungen, int* status)
{
    k->Toleranz = toleranz;
    Loeserkontext l = {k, 0, {0.0, 0.0}, 0.0};
    double x[2] = {x0, x1};
    double fvec[2];
    double diag[2] = {1.0, 1.0};  // mode 2 with unit scaling, as the simple driver does
    double fjac[4];
    double r[3];
    double qtf[2];
    double wa1[2];
    double wa2[2];
    double wa3[2];
    double wa4[2];
    int nfev = 0;
    int info = hybrd(Residuum_Minpack, &l, 2, x, fvec, 0.001 * toleranz, max_auswertungen, 1, 1,
                     1e-8 * schrittfaktor, diag, 2, 100.0, 0, &nfev, fjac, 2, r, 3, qtf, wa1, wa2,
                     wa3, wa4);
    if (info == 5) info = 4;
    *auswertungen = nfev;
    *status = info;
    if (l.gestoppt) {
        loesung[0] = l.x_stopp[0];
        loesung[1] = l.x_stopp[1];
        *residuum = l.norm_stopp;
        return 1;
    }
    loesung[0] = x[0];
    loesung[1] = x[1];
    *residuum = std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1]);
    return 0;
}

int Calc_Dehnungszustand_Standardquerschnitt(const Standardquerschnitt* q, const double* As,
                                             const double* z, int n, double N, double M,
                                             int gesetz_flag, double* eps_oben,
                                             double* eps_unten)
{
    if (n > STQ_MAX_LAGEN) n = STQ_MAX_LAGEN;
    const double eps_cu = q->Beton.eps_cu;
    const double basis = (N <= 0.0 || M != 0.0) ? eps_cu : Stahlgrenze_Zug(q, gesetz_flag);
    double x0 = 0.01 * basis;
    double x1 = 0.01 * eps_cu * (M > 0.0 ? -2.0 : (M < 0.0 ? 2.0 : 0.0));
    const double start0 = x0;
    const double start1 = x1;

    Dehnungskontext k = {q, As, z, n, gesetz_flag, N, M, 0.0025, 0};
    double loesung[2];
    double norm;
    int nfev;
    int status;
    int gefunden = Solve_Dehnungszustand_Minpack(&k, x0, x1, 1000, 0.0025, 1.0, loesung, &norm,
                                                 &nfev, &status);
    for (int neustart = 0; !gefunden && status == 4 && neustart < 5; ++neustart) {
        double faktor = 1.0;
        if (neustart == 0) {
            double Ns;
            double Ms;
            Resultierende(&k, x0, x1, &Ns, &Ms);
            x0 = Ns != 0.0 ? x0 * N / Ns : (x0 != 0.0 ? std::copysign(1e100, N) : 0.0);
            x1 = Ms != 0.0 ? x1 * M / Ms : (x1 != 0.0 ? std::copysign(1e100, M) : 0.0);
        } else if (neustart == 1) {
            double g;
            double eo;
            double eu;
            Calc_Sicherheitsnachweis_Standardquerschnitt(q, As, z, n, N, M, gesetz_flag, &g, &eo, &eu);
            if (g <= 0.0) break;
            x0 = 0.5 * (eo + eu) / g;
            x1 = (eu - eo) / g;
        } else {
            x0 = start0;
            x1 = start1;
            faktor = neustart == 2 ? 10.0 : (neustart == 3 ? 100.0 : 1000.0);
        }
        gefunden = Solve_Dehnungszustand_Minpack(&k, x0, x1, 1000, 0.0025, faktor, loesung, &norm,
                                                 &nfev, &status);
    }
    if (gefunden) {
        *eps_unten = loesung[0] + loesung[1];
        *eps_oben = loesung[0] - loesung[1];
    } else {
        const int r = Search_Dehnungszustand_Standardquerschnitt(q, As, z, n, N, M, gesetz_flag,
                                                                 eps_oben, eps_unten);
        if (r > 0) return STQ_DEHNUNG_KEIN_ZUSTAND;
    }
    return Pruefe_Dehnungsgrenzen(q, z, n, *eps_oben, *eps_unten);
}

// ---------------------------------------------------------------------------
// Scanning search

namespace {

constexpr long SUCHE_MAX_AUSWERTUNGEN = 100000;
constexpr double SUCHE_TOLERANZ = 0.0025;

struct Suche {
    Dehnungskontext k;
    double dN;
    double dM;
};

void Werte(Suche* s, double x0, double x1)
{
    double Ni;
    double Mi;
    Resultierende(&s->k, x0, x1, &Ni, &Mi);
    ++s->k.Auswertungen;
    s->dN = Ni - s->k.N;
    s->dM = Mi - s->k.M;
}

bool Erschoepft(const Suche* s) { return s->k.Auswertungen > SUCHE_MAX_AUSWERTUNGEN; }

// Scans the variable v (0: mean strain with the half difference fixed,
// 1: half difference with the mean strain fixed) from a to b in 10 steps for a
// sign change of the residual of that variable, then narrows the bracket in
// the same way until the residual is within max(0.0025, 0.005 |other|).
// Returns 1 with the variable set, 0 without sign change, -1 at the limit.
int Scanne(Suche* s, int v, double a, double b, double* x, bool ganzer_bereich)
{
    double lo = 0.0;
    double hi = 0.0;
    bool klammer = false;
    {
        double alt_x = a;
        x[v] = a;
        Werte(s, x[0], x[1]);
        double alt_r = v == 0 ? s->dN : s->dM;
        for (int i = 1; i <= 10; ++i) {
            const double xi = a + (b - a) * i / 10.0;
            x[v] = xi;
            Werte(s, x[0], x[1]);
            const double r = v == 0 ? s->dN : s->dM;
            if ((alt_r <= 0.0 && r >= 0.0) || (alt_r >= 0.0 && r <= 0.0)) {
                lo = alt_x;
                hi = xi;
                klammer = true;
                if (!ganzer_bereich) break;
            }
            alt_x = xi;
            alt_r = r;
        }
    }
    if (!klammer) return 0;
    for (;;) {
        if (Erschoepft(s)) return -1;
        double alt_x = lo;
        x[v] = lo;
        Werte(s, x[0], x[1]);
        double alt_r = v == 0 ? s->dN : s->dM;
        double andere = v == 0 ? s->dM : s->dN;
        if (std::fabs(alt_r) < std::fmax(SUCHE_TOLERANZ, 0.005 * std::fabs(andere))) return 1;
        bool neu = false;
        for (int i = 1; i <= 10; ++i) {
            const double xi = lo + (hi - lo) * i / 10.0;
            x[v] = xi;
            Werte(s, x[0], x[1]);
            const double r = v == 0 ? s->dN : s->dM;
            andere = v == 0 ? s->dM : s->dN;
            if (std::fabs(r) < std::fmax(SUCHE_TOLERANZ, 0.005 * std::fabs(andere))) return 1;
            if ((alt_r <= 0.0 && r >= 0.0) || (alt_r >= 0.0 && r <= 0.0)) {
                lo = alt_x;
                hi = xi;
                neu = true;
                break;
            }
            alt_x = xi;
            alt_r = r;
        }
        if (!neu || std::fabs(hi - lo) < 1e-15) {
            x[v] = 0.5 * (lo + hi);
            Werte(s, x[0], x[1]);
            return 1;
        }
    }
}

}  // namespace

int Search_Dehnungszustand_Standardquerschnitt(const Standardquerschnitt* q, const double* As,
                                               const double* z, int n, double N, double M,
                                               int flags, double* eps_oben, double* eps_unten)
{
    if (n > STQ_MAX_LAGEN) n = STQ_MAX_LAGEN;
    const int gesetz_flag = flags & 1;
    const double eps_cu = q->Beton.eps_cu;
    const double eps_su = Stahlgrenze_Zug(q, gesetz_flag);
    const double d = std::fmax(q->Hoehe - q->z_Lage_oben, q->Hoehe - q->z_Lage_unten);
    double eps_f;
    if (d > 0.0)
        eps_f = eps_cu + (eps_su - eps_cu) * q->Hoehe / d;
    else
        eps_f = eps_su != eps_cu ? std::copysign(1e100, eps_su - eps_cu) : eps_cu;
    const double unten = 10.0 * eps_cu;
    const double oben = 10.0 * eps_f;
    double summe = 0.0;
    for (int i = 0; i < n; ++i) summe += As[i];
    const bool ohne_lagen = Runden_Dezimalstellen(summe, 7) == 0.0;
    const bool ganz = (flags & STQ_SUCHE_GANZER_BEREICH) && !ohne_lagen;

    Suche s = {{q, As, z, n, gesetz_flag, N, M, SUCHE_TOLERANZ, 0}, 0.0, 0.0};
    double x[2] = {0.0, 0.0};
    constexpr int OFFEN = -2;  // scans ended without the tolerance
    int ergebnis = 2;
    const int durchlaeufe = 2;
    for (int lauf = 0; lauf < durchlaeufe && ergebnis != 0; ++lauf) {
        x[1] = 0.0;
        ergebnis = OFFEN;
        for (int wechsel = 0; wechsel < 200 && ergebnis == OFFEN; ++wechsel) {
            const double h = std::fabs(x[1]);
            int r = Scanne(&s, 0, unten + h, oben - h, x, ganz);
            if (r > 0) {
                const double Q = x[0];
                const double dd = std::fmin(Q - unten, oben - Q);
                r = M < 0.0 ? Scanne(&s, 1, dd, -dd, x, false) : Scanne(&s, 1, -dd, dd, x, false);
            }
            if (r <= 0) {
                ergebnis = r < 0 ? 1 : 2;
                break;
            }
            Werte(&s, x[0], x[1]);
            if (std::fabs(s.dN) < SUCHE_TOLERANZ && std::fabs(s.dM) < SUCHE_TOLERANZ)
                ergebnis = 0;
            else if (Erschoepft(&s))
                ergebnis = 1;
        }
        if (ergebnis == 1) break;
    }
    if (ergebnis == OFFEN) {
        // Refine: move both strains together against the force residual, then
        // turn the plane about z_Bezug against the moment residual.
        double eo = x[0] - x[1];
        double eu = x[0] + x[1];
        const double H = q->Hoehe > 0.0 ? q->Hoehe : 1.0;
        ergebnis = 1;
        while (!Erschoepft(&s)) {
            Werte(&s, 0.5 * (eo + eu), 0.5 * (eu - eo));
            if (std::fabs(s.dN) <= SUCHE_TOLERANZ && std::fabs(s.dM) <= SUCHE_TOLERANZ) {
                ergebnis = 0;
                break;
            }
            for (int art = 0; art < 2; ++art) {
                double alt = art == 0 ? s.dN : s.dM;
                double schritt = std::fmin(0.0015, 0.0015 * std::fabs(alt) / 37.5);
                while (std::fabs(alt) > SUCHE_TOLERANZ && !Erschoepft(&s)) {
                    const double richtung = alt > 0.0 ? -1.0 : 1.0;
                    if (art == 0) {
                        eo += richtung * schritt;
                        eu += richtung * schritt;
                    } else {
                        eo -= richtung * schritt * q->z_Bezug / H;
                        eu += richtung * schritt * (H - q->z_Bezug) / H;
                    }
                    Werte(&s, 0.5 * (eo + eu), 0.5 * (eu - eo));
                    const double neu = art == 0 ? s.dN : s.dM;
                    if ((neu > 0.0) != (alt > 0.0))
                        schritt *= std::fabs(neu) / (std::fabs(neu) + std::fabs(alt));
                    alt = neu;
                }
            }
        }
        x[0] = 0.5 * (eo + eu);
        x[1] = 0.5 * (eu - eo);
    }
    double eo = x[0] - x[1];
    double eu = x[0] + x[1];
    if (ergebnis == 0) {
        const Stahlgesetz* g1 = gesetz_flag ? &q->Stahl[2] : &q->Stahl[0];
        const Stahlgesetz* g2 = gesetz_flag ? &q->Stahl[2] : &q->Stahl[1];
        const double e_lo = Calc_Dehnung_Standardquerschnitt(q, eo, eu, q->z_Lage_oben);
        const double e_lu = Calc_Dehnung_Standardquerschnitt(q, eo, eu, q->z_Lage_unten);
        const int unten_gedrueckt = eo >= eu;
        const double e_druck = unten_gedrueckt ? eu : eo;
        const double e_andere = unten_gedrueckt ? eo : eu;
        const double d_pivot =
            q->Beton.eps_cu != 0.0 ? (1.0 - q->Beton.eps_c2 / q->Beton.eps_cu) * q->Hoehe : 0.0;
        const double z_pivot = unten_gedrueckt ? q->Hoehe - d_pivot : d_pivot;
        const double e_pivot = Calc_Dehnung_Standardquerschnitt(q, eo, eu, z_pivot);
        if (Runden_Dezimalstellen(e_lo - g1->eps_u_Zug, 8) > 0.0 ||
            Runden_Dezimalstellen(e_lu - g2->eps_u_Zug, 8) > 0.0 ||
            Runden_Dezimalstellen(e_druck - eps_cu, 8) < 0.0 ||
            Runden_Dezimalstellen(e_pivot - q->Beton.eps_c2, 8) < 0.0 ||
            Runden_Dezimalstellen(e_andere - q->Beton.eps_c2, 8) < 0.0)
            ergebnis = 3;
    }
    if (ergebnis >= 1) {
        double g;
        double fo;
        double fu;
        const int st = Calc_Sicherheitsnachweis_Standardquerschnitt(q, As, z, n, N, M, gesetz_flag,
                                                                    &g, &fo, &fu);
        if (st == 0 && g > 0.995 && g < 1.005) {
            ergebnis = -1;
            eo = fo;
            eu = fu;
        }
    }
    *eps_oben = Runden_Dezimalstellen(eo, 10);
    *eps_unten = Runden_Dezimalstellen(eu, 10);
    return ergebnis;
}

