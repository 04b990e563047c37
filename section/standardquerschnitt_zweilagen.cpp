// Two-layer design of a standard section.
#include "section/standardquerschnitt_zweilagen.h"

#include <cmath>

#include "section/standardquerschnitt_gesetze.h"
#include "section/standardquerschnitt_raenge.h"
#include "section/standardquerschnitt_schnittgroessen.h"

namespace {

constexpr double UNBEGRENZT = 1e10;      // largest area of a rank: practically unlimited
constexpr int MAX_VERFEINERUNG = 100000;  // moves of the refinement

// Working data of the dispatcher, kept from call to call.
Standardquerschnitt g_spiegel;
Bemessungsergebnis g_erg_spiegel;
Rangquerschnitt g_rang_q;
Bewehrungsrang g_raenge_1;
Bewehrungsrang g_raenge_2;
Dehnungsgrenzen g_grenzen;
Rangergebnis g_rang_erg;

double Interpoliere(double z1, double e1, double z2, double e2, double z)
{
    if (z1 == z2) return e1;
    return e1 + (e2 - e1) * (z - z1) / (z2 - z1);
}

// Strains at both layers of the result from its edge strains.
void Setze_Lagendehnungen(const Standardquerschnitt* q, Bemessungsergebnis* e)
{
    e->eps_Lage_oben = Calc_Dehnung_Standardquerschnitt(q, e->eps_oben, e->eps_unten, q->z_Lage_oben);
    e->eps_Lage_unten = Calc_Dehnung_Standardquerschnitt(q, e->eps_oben, e->eps_unten, q->z_Lage_unten);
}

void Staebe(const Standardquerschnitt* q, double eps_o, double eps_u, bool fest, double eps_fest,
            double* F_S, double* M_S)
{
    *F_S = 0.0;
    *M_S = 0.0;
    const int n = q->Stabanzahl < STQ_MAX_STAEBE ? q->Stabanzahl : STQ_MAX_STAEBE;
    for (int i = 0; i < n; ++i) {
        const double eps =
            fest ? eps_fest : Interpoliere(q->z_Lage_oben, eps_o, q->z_Lage_unten, eps_u, q->Stab_z[i]);
        const double f = Calc_Stahlspannung_Querschnitt(q, &q->Stahl[3], eps) * q->Stab_As[i];
        *F_S += f;
        *M_S += f * (q->Stab_z[i] - q->z_Bezug);
    }
}

void Baue_Rangdaten(const Standardquerschnitt* q, double M)
{
    g_rang_q.Teilanzahl = q->Teilanzahl;
    g_rang_q.Hoehe = q->Hoehe;
    g_rang_q.f_c = q->Beton.f_c;
    g_rang_q.f_ct = q->Beton.f_ct;
    for (int i = 0; i < q->Teilanzahl && i < STQ_MAX_TEILE; ++i) {
        g_rang_q.z_oben[i] = q->z_oben[i];
        g_rang_q.z_unten[i] = q->z_unten[i];
        g_rang_q.b_Steigung[i] = q->b_Steigung[i];
        g_rang_q.b_Null[i] = q->b_Null[i];
    }
    g_rang_q.z_Bezug = q->z_Bezug;
    g_rang_q.Gesetze = q->Gesetze;
    g_rang_q.Beton = q->Beton;
    const Stahlgesetz* gesetz[2] = {&q->Stahl[0], &q->Stahl[1]};
    Bewehrungsrang* rang[2] = {&g_raenge_1, &g_raenge_2};
    const double z[2] = {q->z_Lage_oben, q->z_Lage_unten};
    for (int i = 0; i < 2; ++i) {
        Bewehrungsrang* r = rang[i];
        r->Anzahl = 1;
        r->f_y_Zug = gesetz[i]->f_y_Zug;
        r->E_s_Zug = gesetz[i]->E_s_Zug * 0.001;
        r->k_Zug = gesetz[i]->k_Zug;
        r->f_y_Druck = gesetz[i]->f_y_Druck;
        r->E_s_Druck = gesetz[i]->E_s_Druck * 0.001;
        r->k_Druck = gesetz[i]->k_Druck;
        r->z[0] = z[i];
        r->As_max[0] = UNBEGRENZT;
    }
    const Stahlgesetz* zug = M > 0.0 ? &q->Stahl[1] : &q->Stahl[0];
    const Stahlgesetz* druck = M > 0.0 ? &q->Stahl[0] : &q->Stahl[1];
    g_grenzen.eps_ct = q->Beton.eps_ct * 1000.0;
    g_grenzen.eps_cu = q->Beton.eps_cu * 1000.0;
    g_grenzen.eps_c2 = q->Beton.eps_c2 * 1000.0;
    g_grenzen.eps_u_Zug = zug->eps_u_Zug * 1000.0;
    g_grenzen.eps_Grenze = zug->eps_Grenze * 1000.0;
    g_grenzen.eps_u_Druck = druck->eps_u_Druck * 1000.0;
    g_grenzen.n_Parabel = q->Beton.n_Parabel;
}

// Safety factor of the plain section for the direction of (N, M) into the
// result's strains; the status of the search.
int Sicherheit_unbewehrt(const Standardquerschnitt* q, double N, double M, double* faktor,
                         Bemessungsergebnis* e)
{
    double eo;
    double eu;
    const int st = Calc_Sicherheitsnachweis_Standardquerschnitt(q, nullptr, nullptr, 0, N, M, 0,
                                                                faktor, &eo, &eu);
    if (st <= 0) {
        e->eps_oben = eo;
        e->eps_unten = eu;
        Setze_Lagendehnungen(q, e);
    }
    return st;
}

// One plane of the bending design: family 4 through (0, eps_cu), family 5
// through the pivot; both given by their bottom-edge strain.
struct Ebene {
    int art;
    double eps_H;
    double eps_0;
    double gamma;
    double F_c;
    double M_c;
    double As_o;
    double As_u;
    bool zulaessig;
};

void Bewerte_Ebene(const Standardquerschnitt* q, double N, double M, double gamma, int art,
                   double eps_H, Ebene* e)
{
    const double H = q->Hoehe;
    const double eps_cu = q->Beton.eps_cu;
    const double eps_c2 = q->Beton.eps_c2;
    e->art = art;
    e->eps_H = eps_H;
    if (art == 4) {
        e->eps_0 = eps_cu;
    } else {
        const double z_C = (1.0 - eps_c2 / eps_cu) * H;
        e->eps_0 = H - z_C > 0.0 ? eps_c2 + (eps_c2 - eps_H) * z_C / (H - z_C) : eps_c2;
        if (e->eps_0 < eps_cu) e->eps_0 = eps_cu;
    }
    const double eo = Interpoliere(0.0, e->eps_0, H, eps_H, q->z_Lage_oben);
    const double eu = Interpoliere(0.0, e->eps_0, H, eps_H, q->z_Lage_unten);
    if (art == 4)
        e->gamma = Calc_Sicherheitsbeiwert(gamma, eu);
    else
        e->gamma = std::fabs(gamma) >= 1e-5 ? gamma : 2.1;
    Calc_Lagenflaechen_Gleichgewicht(q, e->gamma * M, e->gamma * N, eo, eu, &e->F_c, &e->M_c,
                                     &e->As_o, &e->As_u);
    e->zulaessig = e->As_o > -1e-6 && e->As_u > -1e-6;
}

double Summe(const Ebene* e, double bestes) { return e->zulaessig ? e->As_o + e->As_u : bestes + 999.0; }

}  // namespace

void Spiegel_Standardquerschnitt(const Standardquerschnitt* q, Standardquerschnitt* s)
{
    *s = *q;
    const double H = q->Hoehe;
    const int n = q->Teilanzahl < STQ_MAX_TEILE ? q->Teilanzahl : STQ_MAX_TEILE;
    for (int i = 0; i < n; ++i) {
        const int j = n - 1 - i;
        s->z_oben[i] = H - q->z_unten[j];
        s->z_unten[i] = H - q->z_oben[j];
        s->b_oben[i] = q->b_unten[j];
        s->b_unten[i] = q->b_oben[j];
    }
    Calc_Breitengesetz_Standardquerschnitt(s);
    s->z_Bezug = H - q->z_Bezug;
    s->z_Lage_oben = H - q->z_Lage_unten;
    s->z_Lage_unten = H - q->z_Lage_oben;
    s->Stahl[0] = q->Stahl[1];
    s->Stahl[1] = q->Stahl[0];
    const int staebe = q->Stabanzahl < STQ_MAX_STAEBE ? q->Stabanzahl : STQ_MAX_STAEBE;
    for (int i = 0; i < staebe; ++i) s->Stab_z[i] = H - q->Stab_z[i];
    s->Flags = 0;
}

double Calc_Lagenflaechen_Gleichgewicht(const Standardquerschnitt* q, double M, double N,
                                        double eps_oben, double eps_unten, double* F_c,
                                        double* M_c, double* As_oben, double* As_unten)
{
    if (q->Gesetze && q->Gesetze->lagenflaechen)
        return q->Gesetze->lagenflaechen(q, M, N, eps_oben, eps_unten, F_c, M_c, As_oben, As_unten);
    double F_S;
    double M_S;
    Staebe(q, eps_oben, eps_unten, false, 0.0, &F_S, &M_S);
    const double N1 = N - F_S;
    const double M1 = M - M_S;
    const double s_o = Calc_Stahlspannung_Querschnitt(q, &q->Stahl[0], eps_oben);
    const double s_u = Calc_Stahlspannung_Querschnitt(q, &q->Stahl[1], eps_unten);
    double Fc;
    double Mc0;
    Integrate_Betondruckzone_Querschnitt(q, &q->Beton, eps_oben, eps_unten, q->z_Lage_oben,
                                         q->z_Lage_unten, &Fc, &Mc0);
    const double zc = Fc != 0.0 ? Mc0 / Fc : 0.0;
    const double a = q->z_Lage_unten - q->z_Bezug;
    const double b = q->z_Bezug - q->z_Lage_oben;
    const double e = q->z_Bezug - zc;
    // A layer at zero stress (or both layers at one height) cannot take a
    // force: its area is then reported as practically unlimited.
    const double n_o = -(a + b) * s_o;
    const double n_u = -(a + b) * s_u;
    *As_oben = n_o != 0.0 ? ((e + a) * Fc - a * N1 + M1) / n_o : 1e10;
    *As_unten = n_u != 0.0 ? ((b - e) * Fc - b * N1 - M1) / n_u : 1e10;
    *F_c = Fc;
    *M_c = Mc0 - q->z_Bezug * Fc;
    return *As_unten == 0.0 ? 1e10 : *As_oben / *As_unten;
}

int Calc_Biegebemessung_Standardquerschnitt(const Standardquerschnitt* q, double N, double M,
                                            double gamma, Bemessungsergebnis* erg)
{
    const double H = q->Hoehe;
    const double eps_cu = q->Beton.eps_cu;
    const double eps_c2 = q->Beton.eps_c2;
    const double z_N = N != 0.0 ? M / N + q->z_Bezug : 1e100;
    const bool innen = z_N > 0.0 && z_N < H;
    const double schritt = 1e-4;
    if (H <= 0.0 || q->z_Lage_unten <= 0.0 || eps_cu >= 0.0) return 1;

    Ebene bestes_e{};
    double bestes = 1e10;
    bool gefunden = false;
    for (int durchgang = 1; durchgang <= 2; ++durchgang) {
        bool stopp = false;
        auto pruefe = [&](const Ebene& e) {
            if (e.zulaessig) {
                const double s = e.As_o + e.As_u;
                if (s < bestes) {
                    bestes = s;
                    bestes_e = e;
                    gefunden = true;
                }
            } else if (durchgang == 1 && innen && e.F_c <= e.gamma * N && e.gamma * M <= e.M_c) {
                stopp = true;
            }
        };
        // family 4: crushing at the top, the lower layer from eps_u downwards
        const double z_u = q->z_Lage_unten;
        for (int i = 0; i < MAX_VERFEINERUNG && !stopp; ++i) {
            const double eps_s = q->Stahl[1].eps_u_Zug - i * schritt;
            const double eps_H = eps_cu + (eps_s - eps_cu) * H / z_u;
            if (i == 0 && !(eps_H > 0.0)) break;
            Ebene e;
            Bewerte_Ebene(q, N, M, gamma, 4, eps_H, &e);
            pruefe(e);
            if (!(eps_H > 0.0)) break;
        }
        // family 5: full compression about the pivot
        for (int i = 0; i < MAX_VERFEINERUNG && !stopp; ++i) {
            const double eps_H = -i * schritt;
            if (!(eps_H > eps_c2 - schritt / 2.0)) break;
            Ebene e;
            Bewerte_Ebene(q, N, M, gamma, 5, eps_H, &e);
            pruefe(e);
        }
        if (!stopp) break;
        // the concrete alone may carry the load
        double faktor;
        if (Sicherheit_unbewehrt(q, N, M, &faktor, erg) > 0) return 1;
        erg->gamma = faktor;
        const double erforderlich = Calc_Sicherheitsbeiwert(gamma, erg->eps_Lage_unten);
        if (erforderlich <= faktor) {
            erg->As_oben = erg->As_unten = erg->As_gesamt = 0.0;
            return 0;
        }
        bestes = 1e10;
        gefunden = false;
    }

    Ebene e;
    if (gefunden) {
        // refinement around the best plane by its bottom-edge strain
        const double fein = schritt / 10.0;
        Ebene plus;
        Ebene minus;
        Bewerte_Ebene(q, N, M, gamma, bestes_e.art, bestes_e.eps_H + fein, &plus);
        Bewerte_Ebene(q, N, M, gamma, bestes_e.art, bestes_e.eps_H - fein, &minus);
        double richtung = Summe(&plus, bestes) <= Summe(&minus, bestes) ? fein : -fein;
        for (int i = 0; i < MAX_VERFEINERUNG; ++i) {
            Ebene t;
            Bewerte_Ebene(q, N, M, gamma, bestes_e.art, bestes_e.eps_H + richtung, &t);
            if (!(Summe(&t, bestes) < bestes)) break;
            bestes = Summe(&t, bestes);
            bestes_e = t;
        }
        e = bestes_e;
    } else {
        e.art = 5;
        e.eps_0 = e.eps_H = eps_c2;
        e.gamma = std::fabs(gamma) >= 1e-5 ? gamma : 2.1;
        Calc_Lagenflaechen_Gleichgewicht(q, e.gamma * M, e.gamma * N, eps_c2, eps_c2, &e.F_c,
                                         &e.M_c, &e.As_o, &e.As_u);
    }
    erg->eps_oben = e.eps_0;
    erg->eps_unten = e.eps_H;
    Setze_Lagendehnungen(q, erg);
    erg->gamma = e.gamma;
    // An admissible plane may leave an area a hair below zero: that layer
    // needs nothing, the other keeps its area.
    if (gefunden) {
        if (e.As_o < 0.0) e.As_o = 0.0;
        if (e.As_u < 0.0) e.As_u = 0.0;
    }
    erg->As_oben = e.As_o;
    erg->As_unten = e.As_u;
    erg->As_gesamt = e.As_o + e.As_u;
    return gefunden ? 0 : 1;
}

int Calc_Bemessungsfall_Standardquerschnitt(Standardquerschnitt* q, double N, double M, double gamma,
                                            Bemessungsergebnis* erg)
{
    const Standardgesetze* t = q->Gesetze;
    if (t && t->bemessungsfall) return t->bemessungsfall(q, N, M, gamma, erg);
    return Calc_Bemessung_Zweilagig(q, N, M, gamma, erg);
}

int Calc_Bemessung_Zweilagig(Standardquerschnitt* q, double N, double M, double gamma,
                             Bemessungsergebnis* erg)
{
    const double zo = q->z_Lage_oben;
    const double zu = q->z_Lage_unten;
    if (!(zu - zo > 0.0)) return STQ_FEHLER_LAGEN_GLEICH;
    const double z_N = N != 0.0 ? M / N + q->z_Bezug : (M >= 0.0 ? 1e100 : -1e100);
    const bool im_band = z_N >= zo && z_N <= zu;

    if (N > 0.0 && im_band) {
        const double g = std::fabs(gamma) >= 1e-5 ? gamma : 1.75;
        erg->gamma = g;
        const double Ng = N * g;
        const double Mg = M * g;
        erg->eps_oben = erg->eps_Lage_oben = q->Stahl[0].eps_u_Zug;
        erg->eps_unten = erg->eps_Lage_unten = q->Stahl[1].eps_u_Zug;
        const double s_o = Calc_Stahlspannung_Querschnitt(q, &q->Stahl[0], q->Stahl[0].eps_u_Zug);
        const double s_u = Calc_Stahlspannung_Querschnitt(q, &q->Stahl[1], q->Stahl[1].eps_u_Zug);
        double F_S;
        double M_S;
        Staebe(q, 0.0, 0.0, true, q->Stahl[3].eps_u_Zug, &F_S, &M_S);
        const double R = Ng - F_S;
        const double z_R = R != 0.0 ? (Mg - M_S) / R + q->z_Bezug : 99999999.0;
        if (s_o == 0.0 || s_u == 0.0) return 1;
        erg->As_oben = R / s_o * (zu - z_R) / (zu - zo);
        erg->As_unten = R / s_u * (z_R - zo) / (zu - zo);
        erg->As_gesamt = erg->As_oben + erg->As_unten;
        return 0;
    }

    if (N < 0.0 && im_band) {
        int r;
        if (M >= 0.0) {
            r = Calc_Biegebemessung_Standardquerschnitt(q, N, M, gamma, erg);
        } else {
            if (!(q->Flags & STQ_FLAG_GESPIEGELT)) {
                Spiegel_Standardquerschnitt(q, &g_spiegel);
                q->Flags |= STQ_FLAG_GESPIEGELT;
            }
            Reset_Bemessungsergebnis(&g_erg_spiegel);
            r = Calc_Biegebemessung_Standardquerschnitt(&g_spiegel, N, -M, gamma, &g_erg_spiegel);
            if (r <= 0) {
                const Bemessungsergebnis& s = g_erg_spiegel;
                erg->eps_oben = s.eps_unten;
                erg->eps_unten = s.eps_oben;
                erg->eps_Lage_oben = s.eps_Lage_unten;
                erg->eps_Lage_unten = s.eps_Lage_oben;
                erg->As_oben = s.As_unten;
                erg->As_unten = s.As_oben;
                erg->As_gesamt = s.As_gesamt;
                erg->gamma = s.gamma;
                erg->z_Stahlzug = q->Hoehe - s.z_Stahlzug;
            }
        }
        if (r <= 0) return r;
    }

    // rank distribution
    Baue_Rangdaten(q, M);
    q->Flags |= STQ_FLAG_RAENGE;
    const double g = std::fabs(gamma) >= 1e-5 ? gamma : 1.75;
    erg->gamma = g;
    const int r = Distribute_Bewehrung_Raenge(&g_rang_q, &g_raenge_1, &g_raenge_2, &g_grenzen,
                                              z_N > zo ? 1 : 0, N, M, g, q->Stabanzahl, q->Stab_As,
                                              q->Stab_z, &g_rang_erg);
    if (r == 0) return 1;
    double A_o = g_rang_erg.As_1[0];
    double A_u = g_rang_erg.As_2[0];
    if (A_o >= -1e-6 && A_o < 0.0) A_o = 0.0;
    if (A_u >= -1e-6 && A_u < 0.0) A_u = 0.0;
    if ((A_u < -1e-6 && -A_u > A_o) || (A_o < -1e-6 && -A_o > A_u)) {
        // no reinforcement needed: the plain section carries the load
        double faktor;
        const int st = Sicherheit_unbewehrt(q, N, M, &faktor, erg);
        if (st <= 0) {
            erg->As_oben = erg->As_unten = erg->As_gesamt = 0.0;
            // the factor reached belongs to the failure state returned; a plain
            // section short of the required factor must not pass as designed
            erg->gamma = faktor;
        }
        return st;
    }
    const double e1 = g_rang_erg.Dehnung_1 * 0.001;
    const double e2 = g_rang_erg.Dehnung_2 * 0.001;
    if (g_rang_erg.Zweig == 1) {
        erg->eps_oben = e1;
        erg->eps_Lage_unten = e2;
        erg->eps_unten = Interpoliere(0.0, e1, zu, e2, q->Hoehe);
        erg->eps_Lage_oben = Interpoliere(0.0, e1, zu, e2, zo);
    } else {
        erg->eps_unten = e1;
        erg->eps_Lage_oben = e2;
        erg->eps_oben = Interpoliere(q->Hoehe, e1, zo, e2, 0.0);
        erg->eps_Lage_unten = Interpoliere(q->Hoehe, e1, zo, e2, zu);
    }
    erg->As_oben = A_o;
    erg->As_unten = A_u;
    erg->As_gesamt = A_o + A_u;
    return 0;
}
