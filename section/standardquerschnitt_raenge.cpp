// Reinforcement ranks: distribution of the tension and compression
// reinforcement of the two-layer design over the ranks of both sides.
#include "section/standardquerschnitt_raenge.h"

#include <cmath>

#include "frame/numerik.h"
#include "section/standardquerschnitt_gesetze.h"

namespace {

constexpr int MAX_SCHRITTE = 10000;
constexpr int MAX_VERSCHIEBUNGEN = 10001;

double Rangspannung(const Bewehrungsrang* r, const Dehnungsgrenzen* g, double eps)
{
    if (eps <= 0.0)
        return Calc_Stahlspannung_Bilinear(r->f_y_Druck, r->k_Druck, r->E_s_Druck * 1000.0,
                                           g->eps_u_Druck * 0.001, eps * 0.001);
    return Calc_Stahlspannung_Bilinear(r->f_y_Zug, r->k_Zug, r->E_s_Zug * 1000.0,
                                       g->eps_u_Zug * 0.001, eps * 0.001);
}

double Dehnung_bei(double sa, double sb, double oa, double ob, double z)
{
    if (oa == ob) return sa;
    return sa + (sb - sa) * (z - oa) / (ob - oa);
}

// One branch of the distribution: tension ranks T, compression ranks C.
struct Zweig {
    const Rangquerschnitt* q;
    const Bewehrungsrang* T;
    const Bewehrungsrang* C;
    const Dehnungsgrenzen* g;
    int oben_zug;  // branch S: tension at the top (table 1), compression at the bottom
    double N_t;
    double M_t;
    int stabanzahl;
    const double* stab_As;
    const double* stab_z;
};

struct Zustand {
    double rand;   // edge strain (mm/m)
    double stahl;  // steel strain at the first tension rank (mm/m)
    double Nc;
    double Mc;
    double flaeche;
    double M_tot;
};

void Werte_Zustand(const Zweig* z, double rand, double stahl, Zustand* s)
{
    const Rangquerschnitt* q = z->q;
    const double z_T = z->T->z[0];
    const double z_R = z->oben_zug ? q->Hoehe : 0.0;
    s->rand = rand;
    s->stahl = stahl;
    // the concrete integration wants the lower ordinate first
    const Standardgesetze* t = q->Gesetze;
    if (t && t->betondruckzone) {
        if (z->oben_zug)
            t->betondruckzone(&q->Beton, q->Teilanzahl, q->z_oben, q->z_unten, q->b_Steigung, q->b_Null,
                              stahl * 0.001, rand * 0.001, z_T, z_R, &s->Nc, &s->Mc);
        else
            t->betondruckzone(&q->Beton, q->Teilanzahl, q->z_oben, q->z_unten, q->b_Steigung, q->b_Null,
                              rand * 0.001, stahl * 0.001, z_R, z_T, &s->Nc, &s->Mc);
    } else if (z->oben_zug)
        Integrate_Betondruckzone(q->f_c, q->f_ct, z->g->eps_c2 * 0.001, z->g->eps_ct * 0.001,
                                 z->g->n_Parabel, q->Teilanzahl, q->z_oben, q->z_unten,
                                 q->b_Steigung, q->b_Null, stahl * 0.001, rand * 0.001, z_T, z_R,
                                 &s->Nc, &s->Mc);
    else
        Integrate_Betondruckzone(q->f_c, q->f_ct, z->g->eps_c2 * 0.001, z->g->eps_ct * 0.001,
                                 z->g->n_Parabel, q->Teilanzahl, q->z_oben, q->z_unten,
                                 q->b_Steigung, q->b_Null, rand * 0.001, stahl * 0.001, z_R, z_T,
                                 &s->Nc, &s->Mc);
    const double Ms =
        t && t->stahlkraefte_raenge
            ? t->stahlkraefte_raenge(z->T, z->g, &q->Beton, z->N_t - s->Nc, rand, stahl, z_R, z_T, &s->flaeche,
                                     z->stabanzahl, z->stab_As, z->stab_z)
            : Calc_Stahlkraefte_Raenge(z->T, z->g, z->N_t - s->Nc, rand, stahl, z_R, z_T, &s->flaeche,
                                       z->stabanzahl, z->stab_As, z->stab_z);
    s->M_tot = s->Mc + Ms;
}

// "Carries more than needed" in the sense of the branch.
bool Traegt_mehr(const Zweig* z, double M_tot)
{
    return z->oben_zug ? M_tot < z->M_t : M_tot > z->M_t;
}

// Regula falsi (Illinois form) on the edge strain (variable 0) or the steel
// strain (variable 1) between two states; true with the found state in s.
bool Regula_Falsi(const Zweig* z, int variable, Zustand lo, Zustand hi, double tol, Zustand* s)
{
    double x_lo = variable == 0 ? lo.rand : lo.stahl;
    double x_hi = variable == 0 ? hi.rand : hi.stahl;
    double f_lo = lo.M_tot - z->M_t;
    double f_hi = hi.M_tot - z->M_t;
    int seite = 0;
    for (int i = 0; i < MAX_SCHRITTE; ++i) {
        if (std::fabs(f_hi - f_lo) < 1e-15) return false;
        const double x = x_lo - f_lo * (x_hi - x_lo) / (f_hi - f_lo);
        if (std::fabs(x) > 5e99) return false;
        if (variable == 0)
            Werte_Zustand(z, x, lo.stahl, s);
        else
            Werte_Zustand(z, lo.rand, x, s);
        const double f = s->M_tot - z->M_t;
        if (std::fabs(f) < tol) return true;
        if ((f > 0.0) == (f_lo > 0.0)) {
            x_lo = x;
            f_lo = f;
            if (seite == -1) f_hi *= 0.5;
            seite = -1;
        } else {
            x_hi = x;
            f_hi = f;
            if (seite == 1) f_lo *= 0.5;
            seite = 1;
        }
    }
    return false;
}

double Hebel(const Zustand* s) { return std::fabs(s->Nc) < 1e-5 ? 0.0 : std::fabs(s->Mc / s->Nc); }

int Versuch(const Zweig* z, Rangergebnis* erg)
{
    const int seite_T = z->oben_zug ? 0 : 1;
    const Dehnungsgrenzen* g = z->g;
    Zustand s1;
    Werte_Zustand(z, g->eps_cu, g->eps_u_Zug, &s1);
    double tol = std::fmax(0.001, 1e-4 * std::fabs(z->M_t - s1.M_tot));
    if (tol > 1.0) tol = 1.0;
    Zustand s;
    if (Traegt_mehr(z, s1.M_tot)) {
        Zustand s0;
        Werte_Zustand(z, 0.0, g->eps_u_Zug, &s0);
        if (std::fabs(s0.M_tot - z->M_t) < tol) {
            s = s0;
        } else if (!Regula_Falsi(z, 0, s0, s1, tol, &s)) {
            return 0;
        }
        erg->Hebel = Hebel(&s);
        return Fill_Bewehrung_Raenge(erg, z->T, seite_T, s.flaeche, s.rand, s.stahl);
    }
    Zustand s2;
    Werte_Zustand(z, g->eps_cu, g->eps_Grenze, &s2);
    if (Traegt_mehr(z, s2.M_tot)) {
        if (!Regula_Falsi(z, 1, s1, s2, tol, &s)) return 0;
        erg->Hebel = Hebel(&s);
        return Fill_Bewehrung_Raenge(erg, z->T, seite_T, s.flaeche, s.rand, s.stahl);
    }
    if (!Fill_Bewehrung_Raenge(erg, z->T, seite_T, s2.flaeche, s2.rand, s2.stahl)) return 0;
    erg->Hebel = Hebel(&s2);
    const double z_R = z->oben_zug ? z->q->Hoehe : 0.0;
    if (z->oben_zug)
        return Shift_Bewehrung_Raenge(erg->As_2, z->C, erg->As_1, z->T, g, z->M_t - s2.M_tot,
                                      s2.rand, s2.stahl, z_R, z->T->z[0]);
    return Shift_Bewehrung_Raenge_Reverse(erg->As_1, z->C, erg->As_2, z->T, g, z->M_t - s2.M_tot,
                                          s2.rand, s2.stahl, z_R, z->T->z[0]);
}

int Schiebe(double* As_A, const Bewehrungsrang* A, double* As_B, const Bewehrungsrang* B,
            const Dehnungsgrenzen* g, double t, double dehnung_1, double dehnung_2,
            double ordinate_1, double ordinate_2, bool positiv)
{
    if (ordinate_1 == ordinate_2) return 0;
    const double e = (dehnung_1 - dehnung_2) / (ordinate_1 - ordinate_2);
    const double a = dehnung_1 - ordinate_1 * e;
    const int nA = A->Anzahl < STQ_MAX_RAENGE ? A->Anzahl : STQ_MAX_RAENGE;
    const int nB = B->Anzahl < STQ_MAX_RAENGE ? B->Anzahl : STQ_MAX_RAENGE;
    for (int zug = 0; zug < MAX_VERSCHIEBUNGEN; ++zug) {
        int j = -1;
        int k = -1;
        for (int i = 0; i < nB && j < 0; ++i)
            if (B->As_max[i] - As_B[i] > 0.0) j = i;
        for (int i = 0; i < nA && k < 0; ++i)
            if (A->As_max[i] - As_A[i] > 0.0) k = i;
        if (j < 0 || k < 0) return 0;
        // stresses of the ranks' own laws (they harden beyond the yield strain);
        // without strain limits the yield plateau
        double l;
        double v;
        if (g) {
            l = Rangspannung(B, g, a + e * B->z[j]);
            v = -Rangspannung(A, g, a + e * A->z[k]);
        } else {
            l = std::fmin(B->f_y_Zug, B->E_s_Zug * (a + e * B->z[j]));
            v = std::fmin(A->f_y_Druck, -(a + e * A->z[k]) * A->E_s_Druck);
        }
        // a rank that is not in tension (resp. compression) cannot take a pair
        if (l <= 1e-5 || v <= 1e-5) return 0;
        const double g = std::fmin((A->As_max[k] - As_A[k]) * v, l * (B->As_max[j] - As_B[j]));
        const double u = (B->z[j] - A->z[k]) * g;
        const bool ganz = positiv ? t > u : t < u;
        if (ganz) {
            As_A[k] += g / v;
            As_B[j] += g / l;
            t -= u;
            continue;
        }
        const double f = u != 0.0 ? t / u : 0.0;
        As_A[k] += f * g / v;
        As_B[j] += f * g / l;
        return -1;
    }
    return 0;
}

}  // namespace

void Clear_Bewehrung_Raenge(Rangergebnis* erg, const Bewehrungsrang* raenge_1,
                            const Bewehrungsrang* raenge_2)
{
    erg->Dehnung_1 = erg->Dehnung_2 = erg->Hebel = 0.0;
    erg->Zweig = 0;
    for (int i = 0; i < raenge_1->Anzahl && i < STQ_MAX_RAENGE; ++i) erg->As_1[i] = 0.0;
    for (int i = 0; i < raenge_2->Anzahl && i < STQ_MAX_RAENGE; ++i) erg->As_2[i] = 0.0;
}

int Fill_Bewehrung_Raenge(Rangergebnis* erg, const Bewehrungsrang* raenge, int seite,
                          double flaeche, double dehnung_1, double dehnung_2)
{
    erg->Dehnung_1 = dehnung_1;
    erg->Dehnung_2 = dehnung_2;
    double* As = seite == 0 ? erg->As_1 : erg->As_2;
    const int n = raenge->Anzahl < STQ_MAX_RAENGE ? raenge->Anzahl : STQ_MAX_RAENGE;
    if (n <= 0) return 0;
    double rest = flaeche;
    for (int i = 0; i < n - 1; ++i) {
        const double teil = rest > raenge->As_max[i] ? raenge->As_max[i] : rest;
        As[i] = teil;
        rest -= teil;
        if (rest <= 0.0) {
            for (int j = i + 1; j < n; ++j) As[j] = 0.0;
            return 1;
        }
    }
    As[n - 1] = rest;
    return rest > raenge->As_max[n - 1] ? 0 : 1;
}

double Calc_Stahlkraefte_Raenge(const Bewehrungsrang* raenge, const Dehnungsgrenzen* grenzen,
                                double kraft, double dehnung_a, double dehnung_b,
                                double ordinate_a, double ordinate_b, double* flaeche,
                                int stabanzahl, const double* stab_As, const double* stab_z)
{
    double moment = 0.0;
    double F_Staebe = 0.0;
    if (stabanzahl > STQ_MAX_STAEBE) stabanzahl = STQ_MAX_STAEBE;
    for (int i = 0; i < stabanzahl; ++i) {
        const double eps = Dehnung_bei(dehnung_a, dehnung_b, ordinate_a, ordinate_b, stab_z[i]);
        const double f = Rangspannung(raenge, grenzen, eps) * stab_As[i];
        F_Staebe += f;
        moment += f * stab_z[i];
    }
    double rest = kraft - F_Staebe;
    double summe = 0.0;
    const int n = raenge->Anzahl < STQ_MAX_RAENGE ? raenge->Anzahl : STQ_MAX_RAENGE;
    for (int i = 0; i < n; ++i) {
        const double eps = Dehnung_bei(dehnung_a, dehnung_b, ordinate_a, ordinate_b, raenge->z[i]);
        const double sigma = Rangspannung(raenge, grenzen, eps);
        const double kapazitaet = sigma * raenge->As_max[i];
        double teil = rest;
        if (i < n - 1 && std::fabs(kapazitaet) < std::fabs(rest)) teil = kapazitaet;
        summe += std::fabs(sigma) < 1e-5 ? 0.0 : teil / sigma;
        moment += teil * raenge->z[i];
        rest -= teil;
        if (rest == 0.0) break;
    }
    *flaeche = summe;
    return moment;
}

int Shift_Bewehrung_Raenge(double* As_A, const Bewehrungsrang* raenge_A, double* As_B,
                           const Bewehrungsrang* raenge_B, const Dehnungsgrenzen* grenzen,
                           double moment, double dehnung_1, double dehnung_2, double ordinate_1,
                           double ordinate_2)
{
    return Schiebe(As_A, raenge_A, As_B, raenge_B, grenzen, moment, dehnung_1, dehnung_2, ordinate_1,
                   ordinate_2, false);
}

int Shift_Bewehrung_Raenge_Reverse(double* As_A, const Bewehrungsrang* raenge_A, double* As_B,
                                   const Bewehrungsrang* raenge_B, const Dehnungsgrenzen* grenzen,
                                   double moment, double dehnung_1, double dehnung_2,
                                   double ordinate_1, double ordinate_2)
{
    return Schiebe(As_A, raenge_A, As_B, raenge_B, grenzen, moment, dehnung_1, dehnung_2, ordinate_1,
                   ordinate_2, true);
}

int Distribute_Bewehrung_Raenge(const Rangquerschnitt* q, const Bewehrungsrang* raenge_1,
                                const Bewehrungsrang* raenge_2, const Dehnungsgrenzen* grenzen,
                                int seite, double N, double M, double gamma, int stabanzahl,
                                const double* stab_As, const double* stab_z, Rangergebnis* erg)
{
    if (std::fabs(M) < 1e-4) M = 0.0;
    Clear_Bewehrung_Raenge(erg, raenge_1, raenge_2);
    if (raenge_1->Anzahl < 1 || raenge_2->Anzahl < 1) return 0;
    Zweig z = {q, raenge_1, raenge_2, grenzen, 1, N * gamma, (N * q->z_Bezug + M) * gamma,
               stabanzahl, stab_As, stab_z};
    int erster;
    if (M < 0.0) {
        erster = 1;
    } else if (M > 0.0) {
        erster = 0;
    } else {
        if (Runden_Dezimalstellen(std::fabs(N), 3) == 0.0) return 1;
        erster = seite ? 0 : 1;
    }
    for (int versuch = 0; versuch < 2; ++versuch) {
        z.oben_zug = versuch == 0 ? erster : (seite ? 0 : 1);
        z.T = z.oben_zug ? raenge_1 : raenge_2;
        z.C = z.oben_zug ? raenge_2 : raenge_1;
        Clear_Bewehrung_Raenge(erg, raenge_1, raenge_2);
        const int r = Versuch(&z, erg);
        erg->Zweig = z.oben_zug ? 0 : 1;
        if (r != 0) return r;
    }
    return 0;
}
