// Material laws and section integration of the footing and punching programs.
#include "slabtools/werkstoffgesetze_fund.h"

#include <cmath>

#include "section/standardquerschnitt_bemessung.h"
#include "section/standardquerschnitt_gesetze.h"
#include "section/standardquerschnitt_zweilagen.h"

namespace {

// Law of the single bars of the design case now running (the rank
// distribution's table entry has no steel law of its own); the default
// law until a design case sets it.
Stahlgesetz_Fund g_stablaw = [] {
    Stahlgesetz_Fund s;
    Init_Stahlgesetz_Fund(&s);
    return s;
}();

double Dehnung_zwischen(double z_a, double eps_a, double z_b, double eps_b, double z)
{
    if (z_a == z_b) {
        if (eps_a == eps_b) return eps_a;
        return z < 0.0 ? -1e100 : 1e100;
    }
    return eps_a + (eps_b - eps_a) * (z - z_a) / (z_b - z_a);
}

double Kantendehnung(const Standardquerschnitt* q, double eps_oben, double eps_unten, double z)
{
    return Dehnung_zwischen(0.0, eps_oben, q->Hoehe, eps_unten, z);
}

// The rank's law: its yield stresses, moduli (MN/m² times 1000) and
// hardening, the ultimate strains of the limits (mm/m times 0.001).
Stahlgesetz_Fund Ranggesetz(const Bewehrungsrang* r, const Dehnungsgrenzen* g)
{
    Stahlgesetz_Fund s;
    Init_Stahlgesetz_Fund(&s);
    s.f_y_Zug = r->f_y_Zug;
    s.k_Zug = r->k_Zug;
    s.E_s_Zug = r->E_s_Zug * 1000.0;
    s.eps_u_Zug = g->eps_u_Zug * 0.001;
    s.f_y_Druck = r->f_y_Druck;
    s.k_Druck = r->k_Druck;
    s.E_s_Druck = r->E_s_Druck * 1000.0;
    s.eps_u_Druck = g->eps_u_Druck * 0.001;
    return s;
}

// ---- entries of the law table ---------------------------------------------------

double Tabelle_Betonspannung(const Betongesetz* b, double eps) { return Calc_Betonspannung_Parabel(b, eps); }

double Tabelle_Stahlspannung(const Stahlgesetz* s, const Betongesetz* b, double eps)
{
    return Calc_Stahlspannung_Zug_Druck(s, b, eps);
}

void Tabelle_Betondruckzone(const Betongesetz* b, int teile, const double* z_oben, const double* z_unten,
                            const double* b_Steigung, const double* b_Null, double eps_a, double eps_b, double z_a,
                            double z_b, double* N, double* M)
{
    Integrate_Betondruckzone_Parabel(b, b->f_c, b->f_ct, b->eps_c2, b->eps_ct, b->eps_ct_peak, b->n_Parabel, teile,
                                     z_oben, z_unten, b_Steigung, b_Null, eps_a, eps_b, z_a, z_b, N, M);
}

double Tabelle_Raenge(const Bewehrungsrang* raenge, const Dehnungsgrenzen* grenzen, const Betongesetz* beton,
                      double kraft, double dehnung_a, double dehnung_b, double ordinate_a, double ordinate_b,
                      double* flaeche, int stabanzahl, const double* stab_As, const double* stab_z)
{
    // The distribution hands the force the concrete leaves to the steel
    // with the engine's sign (steel forces equal to it).
    return Integrate_Stahllagen_Fund(raenge, grenzen, beton, &g_stablaw, -kraft, dehnung_a, dehnung_b, ordinate_a,
                                     ordinate_b, flaeche, stabanzahl, stab_As, stab_z);
}

double Tabelle_Stahlzug(const Standardquerschnitt* q, int n, const Stahlgesetz* gesetze, const double* z,
                        const double* As, double eps_oben, double eps_unten, double Hoehe, int einheitsflaeche)
{
    return Calc_Zugkraft_Hebelarm(n, As, z, q->Beton, gesetze, eps_oben, eps_unten, Hoehe, einheitsflaeche);
}

const Standardgesetze TABELLE_FUND{Tabelle_Betonspannung,
                                   Tabelle_Stahlspannung,
                                   Tabelle_Betondruckzone,
                                   Tabelle_Raenge,
                                   Calc_Bemessungsfall_Dehnungsgrenzen,
                                   Calc_Erf_Bewehrung_Zwei_Lagen,
                                   Calc_Schnittgroessen_Dehnung_Kruemmung,
                                   Tabelle_Stahlzug};

}  // namespace

void Init_Betongesetz_Fund(Betongesetz_Fund* b) { *b = {17500.0, -0.0035, -0.002, 2.0, 0.0, 0.0, 0.0}; }

void Init_Stahlgesetz_Fund(Stahlgesetz_Fund* s)
{
    *s = {500000.0, 1.0, 0.005, 0.003, 2.1e8, 500000.0, 1.0, 0.005, 2.1e8, 0};
}

double Calc_Betonspannung_Parabel(const Betongesetz_Fund* b, double eps)
{
    if (eps > b->eps_ct) return 0.0;
    if (eps > 0.0) {
        if (eps >= b->eps_ct_peak) return b->f_ct;
        return b->f_ct * (1.0 - Calc_Parabel_Term(1.0 - eps / b->eps_ct_peak, b->n_Parabel));
    }
    if (eps <= b->eps_c2) return -b->f_c;
    return -b->f_c * (1.0 - Calc_Parabel_Term(1.0 - eps / b->eps_c2, b->n_Parabel));
}

double Calc_Stahlspannung_Zug_Druck(const Stahlgesetz_Fund* s, const Betongesetz_Fund* b, double eps)
{
    double sigma = Calc_Stahlspannung_Gesetz(s, eps);
    if (b && s->Abzug) sigma -= Calc_Betonspannung_Parabel(b, eps);
    return sigma;
}

void Integrate_Betondruckzone_Parabel(const Betongesetz_Fund*, double f_c, double f_ct, double eps_c2,
                                      double eps_ct_max, double eps_ct_peak, double n, int teile,
                                      const double* z_oben, const double* z_unten, const double* b_Steigung,
                                      const double* b_Null, double eps_1, double eps_2, double z_1, double z_2,
                                      double* N_c, double* M_c)
{
    *N_c = 0.0;
    *M_c = 0.0;
    if (!(z_2 > 0.0)) return;
    // Two different strains at one depth fix no plane.
    if (z_1 == z_2 && eps_1 != eps_2) return;
    const double D = 1000.0 * eps_1;
    const double s = z_1 == z_2 ? 0.0 : (1000.0 * eps_2 - D) / (z_2 - z_1);
    const double F = 1000.0 * eps_c2;
    const double G = 1000.0 * eps_ct_max;
    const double P = 1000.0 * eps_ct_peak;
    const bool zugast = G > 1e-5;
    if (teile > STQ_MAX_TEILE) teile = STQ_MAX_TEILE;

    if (s == 0.0) {
        const Betongesetz_Fund gesetz{f_c, 0.0, eps_c2, n, f_ct, eps_ct_max, eps_ct_peak};
        const double sigma = Calc_Betonspannung_Parabel(&gesetz, eps_1);
        for (int i = 0; i < teile; ++i)
            if (z_unten[i] > z_oben[i])
                Integrate_Linearstreifen(-sigma, b_Steigung[i], b_Null[i], z_oben[i], z_unten[i], N_c, M_c);
        return;
    }
    auto tiefe = [&](double wert) { return z_1 - (D - wert) / s; };
    const double z0 = tiefe(0.0);
    const double zc2 = tiefe(F);
    const double zpk = tiefe(P);
    const double zmax = tiefe(G);
    const double K = -s * z0;  // strain at depth 0 (mm/m)
    constexpr double UNENDLICH = 1e300;

    for (int i = 0; i < teile; ++i) {
        const double a = z_oben[i];
        const double b = z_unten[i];
        if (!(b > a)) continue;
        const double bs = b_Steigung[i];
        const double b0 = b_Null[i];
        // The clipped piece [lo, hi] of the part, when it has a length.
        auto stueck = [&](double lo, double hi, double* z_lo, double* z_hi) {
            *z_lo = std::fmax(lo, a);
            *z_hi = std::fmin(hi, b);
            return *z_hi > *z_lo;
        };
        double lo, hi;
        if (s > 0.0) {  // tension at the bottom
            if (zugast) {
                if (stueck(z0, std::fmin(zpk, zmax), &lo, &hi))
                    Integrate_Parabelstreifen_Gauss(b0, bs, lo, hi, K, s, -f_ct, P, n, N_c, M_c);
                if (stueck(zpk, zmax, &lo, &hi)) Integrate_Linearstreifen(-f_ct, bs, b0, lo, hi, N_c, M_c);
            }
            if (stueck(-UNENDLICH, zc2, &lo, &hi)) Integrate_Linearstreifen(f_c, bs, b0, lo, hi, N_c, M_c);
            if (stueck(zc2, z0, &lo, &hi)) Integrate_Parabelstreifen_Gauss(b0, bs, lo, hi, K, s, f_c, F, n, N_c, M_c);
        } else {  // tension at the top
            if (zugast) {
                if (stueck(std::fmax(zpk, zmax), z0, &lo, &hi))
                    Integrate_Parabelstreifen_Gauss(b0, bs, lo, hi, K, s, -f_ct, P, n, N_c, M_c);
                if (stueck(zmax, zpk, &lo, &hi)) Integrate_Linearstreifen(-f_ct, bs, b0, lo, hi, N_c, M_c);
            }
            if (stueck(z0, zc2, &lo, &hi)) Integrate_Parabelstreifen_Gauss(b0, bs, lo, hi, K, s, f_c, F, n, N_c, M_c);
            if (stueck(zc2, UNENDLICH, &lo, &hi)) Integrate_Linearstreifen(f_c, bs, b0, lo, hi, N_c, M_c);
        }
    }
}

double Calc_Schnittgroessen_Randdehnungen(const Standardquerschnitt* q, const Stahlgesetz_Fund* gesetze,
                                          const double* z, int n, double N, double eps_oben, double eps_unten,
                                          Randdehnungssummen* s)
{
    *s = Randdehnungssummen{};
    double N_b = 0.0, M_b = 0.0;
    const int staebe = q->Stabanzahl < STQ_MAX_STAEBE ? q->Stabanzahl : STQ_MAX_STAEBE;
    for (int i = 0; i < staebe; ++i) {
        const double eps = Kantendehnung(q, eps_oben, eps_unten, q->Stab_z[i]);
        const double f = Calc_Stahlspannung_Zug_Druck(&q->Stahl[3], &q->Beton, eps) * q->Stab_As[i];
        N_b += f;
        M_b += f * (q->Stab_z[i] - q->z_Bezug);
    }
    if (n > STQ_MAX_LAGEN) n = STQ_MAX_LAGEN;
    for (int i = 0; i < n; ++i) {
        const double sigma = Calc_Stahlspannung_Zug_Druck(&gesetze[i], &q->Beton,
                                                          Kantendehnung(q, eps_oben, eps_unten, z[i]));
        s->sigma += sigma;
        s->sigma_z += sigma * (z[i] - q->z_Bezug);
        s->sigma_z_abs += std::fabs(z[i] - q->z_Bezug) * std::fabs(sigma);
    }
    const Betongesetz_Fund* b = &q->Beton;
    double N_c, M_c;
    Integrate_Betondruckzone_Parabel(b, b->f_c, b->f_ct, b->eps_c2, b->eps_ct, b->eps_ct_peak, b->n_Parabel,
                                     q->Teilanzahl, q->z_oben, q->z_unten, q->b_Steigung, q->b_Null, eps_oben,
                                     eps_unten, 0.0, q->Hoehe, &N_c, &M_c);
    s->A = s->sigma != 0.0 ? (N - N_b - N_c) / s->sigma : 0.0;
    if (s->A < 0.0) s->A = 0.0;
    s->N_c = N_c;
    s->M_c = M_c - q->z_Bezug * N_c;
    s->M = s->A * s->sigma_z + s->M_c + M_b;
    return N - N_b - (s->A * s->sigma + N_c);
}

int Calc_Schnittgroessen_Dehnung_Kruemmung(const Standardquerschnitt* q, const double* As, const double* z, int n,
                                           double eps_oben, double eps_unten, int gesetz_3, double* N, double* M)
{
    if (n > STQ_MAX_LAGEN) n = STQ_MAX_LAGEN;
    double F = 0.0, Fz = 0.0;
    auto kraft = [&](const Stahlgesetz_Fund* gesetz, double A, double zi) {
        const double f = Calc_Stahlspannung_Zug_Druck(gesetz, &q->Beton, Kantendehnung(q, eps_oben, eps_unten, zi)) * A;
        F += f;
        Fz += f * zi;
    };
    const int staebe = q->Stabanzahl < STQ_MAX_STAEBE ? q->Stabanzahl : STQ_MAX_STAEBE;
    for (int i = 0; i < staebe; ++i) kraft(&q->Stahl[3], q->Stab_As[i], q->Stab_z[i]);
    if (n == 2 && !gesetz_3) {
        // the upper layer law 1, the lower law 2; at one depth the second takes law 1
        const int oben = z[0] < z[1] ? 0 : 1;
        kraft(&q->Stahl[0], As[oben], z[oben]);
        kraft(&q->Stahl[1], As[1 - oben], z[1 - oben]);
    } else {
        for (int i = 0; i < n; ++i) kraft(&q->Stahl[2], As[i], z[i]);
    }
    const Betongesetz_Fund* b = &q->Beton;
    double N_c, M_c;
    Integrate_Betondruckzone_Parabel(b, b->f_c, b->f_ct, b->eps_c2, b->eps_ct, b->eps_ct_peak, b->n_Parabel,
                                     q->Teilanzahl, q->z_oben, q->z_unten, q->b_Steigung, q->b_Null, eps_oben,
                                     eps_unten, 0.0, q->Hoehe, &N_c, &M_c);
    *N = N_c + F;
    *M = M_c + Fz - *N * q->z_Bezug;
    return 1;
}

double Calc_Erf_Bewehrung_Zwei_Lagen(const Standardquerschnitt* q, double M, double N, double eps_1, double eps_2,
                                     double* N_c, double* M_c, double* A_s1, double* A_s2)
{
    const double z1 = q->z_Lage_oben, z2 = q->z_Lage_unten, zr = q->z_Bezug;
    double N_b = 0.0, M_b = 0.0;
    const int staebe = q->Stabanzahl < STQ_MAX_STAEBE ? q->Stabanzahl : STQ_MAX_STAEBE;
    for (int i = 0; i < staebe; ++i) {
        const double eps = Dehnung_zwischen(z1, eps_1, z2, eps_2, q->Stab_z[i]);
        const double f = Calc_Stahlspannung_Zug_Druck(&q->Stahl[3], &q->Beton, eps) * q->Stab_As[i];
        N_b += f;
        M_b += f * (q->Stab_z[i] - zr);
    }
    double s1 = Calc_Stahlspannung_Zug_Druck(&q->Stahl[0], &q->Beton, eps_1);
    double s2 = Calc_Stahlspannung_Zug_Druck(&q->Stahl[1], &q->Beton, eps_2);
    if (s1 == 0.0) s1 = 1e-10;
    if (s2 == 0.0) s2 = 1e-10;
    const Betongesetz_Fund* b = &q->Beton;
    double Nc, Mc;
    Integrate_Betondruckzone_Parabel(b, b->f_c, b->f_ct, b->eps_c2, b->eps_ct, b->eps_ct_peak, b->n_Parabel,
                                     q->Teilanzahl, q->z_oben, q->z_unten, q->b_Steigung, q->b_Null, eps_1, eps_2,
                                     z1, z2, &Nc, &Mc);
    const double t = Nc != 0.0 ? Mc / Nc : 0.0;
    const double dN = N - N_b, dM = M - M_b;
    const double a = z2 - zr, bb = zr - z1, d = zr - t, L = z2 - z1;
    if (L == 0.0) {
        // both layers at one depth: their areas cannot be told apart
        *A_s1 = *A_s2 = 1e10;
    } else {
        *A_s1 = (dM - dN * a + (a + d) * Nc) / (-L * s1);
        *A_s2 = (-dN * bb - dM + (bb - d) * Nc) / (-L * s2);
    }
    *N_c = Nc;
    *M_c = Mc - zr * Nc;
    return *A_s2 == 0.0 ? 1e10 : *A_s1 / *A_s2;
}

double Calc_Zugkraft_Hebelarm(int n, const double* As, const double* z, Betongesetz_Fund beton,
                              const Stahlgesetz_Fund* gesetze, double eps_oben, double eps_unten, double h,
                              int leere_flaechen)
{
    if (n > STQ_MAX_LAGEN) n = STQ_MAX_LAGEN;
    double summe = 0.0;
    for (int i = 0; i < n; ++i) summe += As[i];
    const bool einheit = leere_flaechen && std::fabs(summe) < 1e-8;
    double T = 0.0, S = 0.0;
    for (int i = 0; i < n; ++i) {
        const double eps = Dehnung_zwischen(0.0, eps_oben, h, eps_unten, z[i]);
        const double f = Calc_Stahlspannung_Zug_Druck(&gesetze[i], &beton, eps) * (einheit ? 1.0 : As[i]);
        if (f > 0.0) {
            T += f;
            S += f * z[i];
        }
    }
    if (std::fabs(T) < 1e-10) return -1.0;
    return S / T;
}

double Integrate_Stahllagen_Fund(const Bewehrungsrang* raenge, const Dehnungsgrenzen* grenzen,
                                 const Betongesetz_Fund* beton, const Stahlgesetz_Fund* stahl, double kraft,
                                 double dehnung_a, double dehnung_b, double ordinate_a, double ordinate_b,
                                 double* flaeche, int stabanzahl, const double* stab_As, const double* stab_z)
{
    *flaeche = 0.0;
    auto dehnung = [&](double z) { return Dehnung_zwischen(ordinate_a, dehnung_a, ordinate_b, dehnung_b, z) * 0.001; };
    double moment = 0.0, F_Staebe = 0.0;
    if (stabanzahl > STQ_MAX_STAEBE) stabanzahl = STQ_MAX_STAEBE;
    for (int i = 0; i < stabanzahl; ++i) {
        const double f = Calc_Stahlspannung_Zug_Druck(stahl, beton, dehnung(stab_z[i])) * stab_As[i];
        F_Staebe += f;
        moment += f * stab_z[i];
    }
    double rest = -kraft - F_Staebe;
    const int n = raenge->Anzahl < STQ_MAX_RAENGE ? raenge->Anzahl : STQ_MAX_RAENGE;
    if (n <= 0) return moment;
    const Stahlgesetz_Fund gesetz = Ranggesetz(raenge, grenzen);
    auto sigma_bei = [&](int i) { return Calc_Stahlspannung_Zug_Druck(&gesetz, beton, dehnung(raenge->z[i])); };
    for (int i = 0; i < n; ++i) {
        const double sigma = sigma_bei(i);
        const double kapazitaet = sigma * raenge->As_max[i];
        const bool letzter = i == n - 1;
        // a rank short of the rest is filled; the last one (or one that can
        // carry it) takes the rest
        const double teil = !letzter && std::fabs(kapazitaet) < std::fabs(rest) ? kapazitaet : rest;
        moment += teil * raenge->z[i];
        if (std::fabs(sigma) >= 1e-5) *flaeche += teil == kapazitaet ? raenge->As_max[i] : teil / sigma;
        rest -= teil;
        if (teil != kapazitaet || letzter) break;
    }
    return moment;
}

int Calc_Bemessungsfall_Dehnungsgrenzen(Standardquerschnitt* q, double N, double M, double gamma,
                                        Bemessungsergebnis* erg)
{
    g_stablaw = q->Stahl[3];
    // The engine's case analysis; with this program's table on the section
    // every stress, the concrete zone and the ranks take the laws above.
    const Standardgesetze* vorher = q->Gesetze;
    q->Gesetze = &TABELLE_FUND;
    const int r = Calc_Bemessung_Zweilagig(q, N, M, gamma, erg);
    q->Gesetze = vorher;
    return r;
}

const Standardgesetze* Get_Standardgesetze_Fund() { return &TABELLE_FUND; }

void Set_Standardgesetze_Fund(Standardquerschnitt* q) { q->Gesetze = &TABELLE_FUND; }

void Set_Werkstoffgesetze_DIN1045_1(const BetonKennwerte* beton, const StahlKennwerte* stahl, double gamma_c,
                                    double gamma_s, Standardquerschnitt* q)
{
    Betongesetz_Fund* b = &q->Beton;
    Init_Betongesetz_Fund(b);
    b->f_c = beton->alpha * beton->fck / gamma_c;
    b->eps_cu = beton->eps_c2u;
    b->eps_c2 = beton->eps_c2;
    b->n_Parabel = beton->n;
    const double xi = beton->fck < 54999.0 ? 0.45 : 0.35;
    for (Stahlgesetz_Fund& s : q->Stahl) {
        Init_Stahlgesetz_Fund(&s);
        s.f_y_Zug = s.f_y_Druck = stahl->fyk / gamma_s;
        s.k_Zug = s.k_Druck = stahl->ftk / stahl->fyk;
        s.eps_u_Zug = s.eps_u_Druck = stahl->eps_uk;
        s.E_s_Zug = s.E_s_Druck = stahl->Es;
        s.eps_Grenze = (1.0 - 1.0 / xi) * beton->eps_c2u;
    }
    Set_Standardgesetze_Fund(q);
}

int Calc_Bemessung_Plattenstreifen_DIN1045_1(double h, double d, const BetonKennwerte* beton,
                                             const StahlKennwerte* stahl, double gamma_c, double gamma_s, double m,
                                             double* As, double* As2)
{
    *As = *As2 = -1.0;
    if (!(h > 0.0) || !(d > 0.0) || !(d <= h) || !(gamma_c > 0.0) || !(gamma_s > 0.0) || !(stahl->fyk > 0.0))
        return STQ_FEHLER_FLAECHE_NULL;
    Standardquerschnitt q;
    Init_Standardquerschnitt(&q);
    const double rand = (h - d) * 100.0;
    Build_Standardquerschnitt_Geometrie(&q, 0, h * 100.0, 100.0, 0.0, 0.0, 0.0, 0.0, rand, rand, h * 50.0);
    Set_Werkstoffgesetze_DIN1045_1(beton, stahl, gamma_c, gamma_s, &q);
    Bemessungsergebnis erg;
    Reset_Bemessungsergebnis(&erg);
    const int r = Calc_Bemessung_Standardquerschnitt(&q, 0.0, m, 1.0, STQ_MODUS_FREI, &erg);
    if (r > 0) return r;
    *As = m < 0.0 ? erg.As_oben : erg.As_unten;
    *As2 = m < 0.0 ? erg.As_unten : erg.As_oben;
    return 0;
}
