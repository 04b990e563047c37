// Design with equal layer areas (symmetric two-layer design, ring layers).
#include "section/standardquerschnitt_gleichlagen.h"

#include <cmath>
#include <initializer_list>

#include "frame/numerik.h"
#include "section/standardquerschnitt_gesetze.h"
#include "section/standardquerschnitt_schnittgroessen.h"
#include "section/standardquerschnitt_zweilagen.h"

namespace {

constexpr long MAX_AUSWERTUNGEN = 5000;
// Search for a narrow sliver of states with a closed force: halvings, and
// the parts of each side of the first state found inside it.
constexpr int SCHMAL_HALBIERUNGEN = 60;
constexpr int SCHMAL_TEILE = 16;
constexpr double GRAD_15 = 15.0 * M_PI / 180.0;

// Every layer of these designs uses law 3 of the section.
Stahlgesetz g_gesetze[STQ_MAX_LAGEN];

// Sums of one plane: single bars (force, moment about z_Bezug), the layers
// per unit area (stress sum and its moment), the concrete (force, moment).
struct Lagensummen {
    double F_S;
    double M_S;
    double S;
    double Sz;
    double F_c;
    double M_c;
};

void Summen_Gleichmaessig(const Standardquerschnitt* q, const Stahlgesetz* gesetze,
                          const double* z, int n, double eps_0, double eps_H, Lagensummen* L)
{
    if (n > STQ_MAX_LAGEN) n = STQ_MAX_LAGEN;
    L->F_S = L->M_S = 0.0;
    const int staebe = q->Stabanzahl < STQ_MAX_STAEBE ? q->Stabanzahl : STQ_MAX_STAEBE;
    for (int i = 0; i < staebe; ++i) {
        const double eps = Calc_Dehnung_Standardquerschnitt(q, eps_0, eps_H, q->Stab_z[i]);
        const double f = Calc_Stahlspannung_Querschnitt(q, &q->Stahl[3], eps) * q->Stab_As[i];
        L->F_S += f;
        L->M_S += f * (q->Stab_z[i] - q->z_Bezug);
    }
    L->S = L->Sz = 0.0;
    for (int j = 0; j < n; ++j) {
        const double eps = Calc_Dehnung_Standardquerschnitt(q, eps_0, eps_H, z[j]);
        const double sigma = Calc_Stahlspannung_Querschnitt(q, &gesetze[j], eps);
        L->S += sigma;
        L->Sz += sigma * (z[j] - q->z_Bezug);
    }
    double Mc0;
    Integrate_Betondruckzone_Querschnitt(q, &q->Beton, eps_0, eps_H, 0.0, q->Hoehe, &L->F_c, &Mc0);
    L->M_c = Mc0 - q->z_Bezug * L->F_c;
}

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
    // moment residual with the area that closes the force equilibrium even
    // where it is negative (the second method steers by it)
    double mr_frei;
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
    Lagensummen L;
    Summen_Gleichmaessig(g->q, g_gesetze, g->z, g->n, p->eo, p->eu, &L);
    const double rest = p->gamma * g->N - L.F_S - L.F_c;
    const double a = L.S != 0.0 ? rest / L.S : 0.0;
    p->A = a > 0.0 ? a : 0.0;
    p->F_c = L.F_c;
    p->M_c = L.M_c;
    p->fr = rest - p->A * L.S;
    p->mr = p->A * L.Sz + L.M_c + L.M_S - p->gamma * g->M;
    p->mr_frei = a * L.Sz + L.M_c + L.M_S - p->gamma * g->M;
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

// A change of sign of the moment residual between a and b where one of
// them closes the force, refined by root finding: true with the result set.
bool Klammer_Moment(Gang* g, const Punkt* a, const Punkt* b, double f_tol,
                    Bemessungsergebnis* erg)
{
    const bool wechsel = (a->mr <= 0.0 && b->mr >= 0.0) || (a->mr >= 0.0 && b->mr <= 0.0);
    if (!wechsel || !(std::fabs(a->fr) < 1e-5 || std::fabs(b->fr) < 1e-5)) return false;
    g->s0 = a->s;
    int status = 0;
    const double t = Find_Root_Brent(0.0, b->s - a->s, Gleichmaessig_Residuum, 1000, 1e-20, f_tol,
                                     g, &status);
    if (!(status >= 1 || status == -1)) return false;
    Punkt w;
    Werte(g, a->s + t, &w);
    if (!Erfuellt(g, &w)) return false;
    Setze_Ergebnis(g->q, g->n, &w, erg);
    return true;
}

// Where the layer stresses per unit area nearly cancel (a plane that turns
// about the centre of a ring, say), the states whose equal area closes the
// force shrink to a sliver narrower than a step, and both states of the
// step miss it: the force residual changes its sign between them with no
// area.  The sliver is found by halving towards that change of sign, then
// the moment is bracketed on both sides of the first state inside it.
bool Suche_Schmale_Loesung(Gang* g, Punkt lo, Punkt hi, double f_tol, Bemessungsergebnis* erg)
{
    Punkt innen{};
    bool gefunden = false;
    for (int k = 0; k < SCHMAL_HALBIERUNGEN && !gefunden; ++k) {
        Punkt m;
        Werte(g, 0.5 * (lo.s + hi.s), &m);
        if (m.A > 0.0 && std::fabs(m.fr) < 1e-5) {
            innen = m;
            gefunden = true;
        } else if ((m.fr < 0.0) == (lo.fr < 0.0)) {
            lo = m;
        } else {
            hi = m;
        }
    }
    if (!gefunden) return false;
    for (const Punkt* ende : {&lo, &hi}) {
        Punkt a = innen;
        for (int k = 1; k <= SCHMAL_TEILE; ++k) {
            Punkt b;
            Werte(g, innen.s + (ende->s - innen.s) * k / SCHMAL_TEILE, &b);
            if (ende->s < innen.s ? Klammer_Moment(g, &b, &a, f_tol, erg)
                                  : Klammer_Moment(g, &a, &b, f_tol, erg))
                return true;
            a = b;
        }
    }
    return false;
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
            if (Klammer_Moment(g, &alt, &p, f_tol, erg)) return 1;
            if (alt.A == 0.0 && p.A == 0.0 && std::fabs(alt.fr) >= 1e-5 &&
                std::fabs(p.fr) >= 1e-5 && (alt.fr < 0.0) != (p.fr < 0.0) &&
                Suche_Schmale_Loesung(g, alt, p, f_tol, erg))
                return 1;
            alt = p;
            if (p.s >= g->h.Laenge) break;
        }
    }
    return -1;
}


// ---------------------------------------------------------------------------
// Second method: iteration of the strain state from the start of a domain

constexpr int DIREKT_MAX_ITERATIONEN = 1000;
constexpr int DIREKT_FREI_AB = 500;
constexpr double DIREKT_TOLERANZ = 0.0025;
constexpr double DIREKT_RELAXATION = 0.1;
constexpr double DIREKT_KLEINSTER_SCHRITT = 1e-10;  // of the first step bound
// A start that has not bracketed the moment after this many iterations
// stalls (it creeps where the moment hardly follows the curvature).
constexpr int DIREKT_OHNE_KLAMMER = 150;
constexpr double DIREKT_BESTER_FEHLER = 0.025;  // largest moment error of a best state

struct Direkt {
    long iterationen;  // over all starts
    bool hat_besten;
    Punkt bester;
    double bester_fehler;
    bool frei;  // stalled after many iterations: the free design stands in
};

// Relative moment error of a state; for M = 0 the error counts as 0 while
// the internal moment is below 1e-5 (else the moment itself).
double Momentfehler(const Gang* g, const Punkt* p, double mr)
{
    const double gM = p->gamma * g->M;
    const double M_i = mr + gM;
    if (gM != 0.0) return std::fabs(mr / gM);
    return std::fabs(M_i) < 1e-5 ? 0.0 : std::fabs(M_i);
}

bool Konvergiert(const Gang* g, const Punkt* p)
{
    return std::fabs(p->fr) <= DIREKT_TOLERANZ && Momentfehler(g, p, p->mr) <= DIREKT_TOLERANZ;
}

// Travel along the boundary of the starting state of a domain:
// 0 uniform tension; 1 zero strain at the compressed edge and 2 half of
// eps_cu there, both with the tension-side layer at eps_u_Zug; 3 eps_cu at
// the compressed edge and zero at the far edge; 4 eps_cu with the yield
// strain at the tension-side layer; 5 uniform compression at eps_c2.
double Start_Bereich(const Huellkurve* h, const Standardquerschnitt* q, int bereich)
{
    double s;
    switch (bereich) {
    case 0:
        s = 0.0;
        break;
    case 1:
        s = std::fmin(h->eps_su, h->L1);
        break;
    case 3:
        s = h->L1 + h->L2;
        break;
    case 4: {
        const double E = q->Stahl[2].E_s_Zug;
        const double eps_y = E != 0.0 ? q->Stahl[2].f_y_Zug / E : 0.0;
        const double r = h->d_Lage > 0.0 ? h->eps_cu + (eps_y - h->eps_cu) * h->Hoehe / h->d_Lage
                                         : 0.0;
        s = h->L1 + std::fmin(h->L2, std::fmax(0.0, h->q_max - r));
        break;
    }
    case 5:
        s = h->Laenge;
        break;
    default:
        s = std::fmin(h->eps_su - 0.5 * h->eps_cu, h->L1);
        break;
    }
    return std::fmax(0.0, std::fmin(s, h->Laenge));
}

// Change of the curvature per unit travel on the part of the boundary at s:
// about the tension-side layer it grows, about the compressed edge and the
// pivot it falls.
double Kruemmung_je_Weg(const Huellkurve* h, double s)
{
    if (s < h->L1) return h->d_Lage > 0.0 ? 1.0 / h->d_Lage : 0.0;
    if (s < h->L1 + h->L2 || h->L3 <= 0.0) return h->Hoehe > 0.0 ? -1.0 / h->Hoehe : 0.0;
    const double rest = h->Hoehe - h->d_Drehpunkt;
    return rest > 0.0 ? -1.0 / rest : 0.0;
}

// The order of the first three domains.
void Waehle_Bereiche(Gang* g, int oben_gedrueckt, int* b)
{
    const Standardquerschnitt* q = g->q;
    const double N = g->N;
    const double M = g->M;
    const double z_N = N != 0.0 ? M / N + q->z_Bezug : (M >= 0.0 ? 1e100 : -1e100);
    const int letzter = q->Teilanzahl > 0 ? q->Teilanzahl - 1 : 0;
    auto setze = [b](int x, int y, int z) {
        b[0] = x;
        b[1] = y;
        b[2] = z;
    };
    if (z_N < q->z_oben[0] || z_N > q->z_unten[letzter]) {
        setze(3, 2, 4);
    } else if (N <= 0.0) {
        if (std::fabs(M) < 1e-5 || std::fabs(M / N) < 0.05) {
            setze(5, 4, 3);
        } else {
            // trial at uniform compression: steel needed there puts the
            // full-compression domain first
            Init_Seite(g, oben_gedrueckt);
            Punkt p;
            Werte(g, g->h.Laenge, &p);
            if (p.A > 0.0 && std::fabs(p.fr) <= DIREKT_TOLERANZ)
                setze(5, 4, 3);
            else
                setze(3, 5, 4);
        }
    } else if (std::fabs(M / N) / q->Hoehe > 0.01) {
        const double rand = std::fmin(std::fabs(z_N), std::fabs(q->Hoehe - z_N));
        if (rand / q->Hoehe <= 0.3)
            setze(2, 1, 3);
        else
            setze(1, 0, 2);
    } else {
        setze(0, 1, 2);
    }
}

// A state whose equal area closes the force equilibrium.
bool Gueltig(const Punkt* p) { return p->A > 0.0 && std::fabs(p->fr) <= DIREKT_TOLERANZ; }

// One start: 1 designed (result set), -1 stalled, 0 iteration limit.
// Where the equal area closes the force equilibrium the move is the
// curvature correction; where it does not (the area would be negative), the
// state moves by the step towards the side that the force asks for.  Once
// two such states bracket a change of sign of the moment residual, the
// iteration stays within the bracket.
int Iteriere(Gang* g, Direkt* d, double s, Bemessungsergebnis* erg)
{
    const Huellkurve* h = &g->h;
    const double schritt0 = 0.1 * h->Laenge;
    double schritt = schritt0;
    double relax = DIREKT_RELAXATION;
    double richtung = 1.0;
    bool klammer = false;
    double s_lo = 0.0;  // ends of the bracket, mr_lo < 0 < mr_hi
    double s_hi = 0.0;
    Punkt p;
    Werte(g, s, &p);
    double fehler = Momentfehler(g, &p, p.mr);
    bool hat_gueltigen = Gueltig(&p);
    Punkt gueltiger = p;  // the last state that closed the force
    double s_gueltig = s;
    bool hat_vorher = false;
    Punkt vorher = p;  // the one before it
    double s_vorher = s;
    for (int eigene = 0; d->iterationen < DIREKT_MAX_ITERATIONEN; ++eigene) {
        ++d->iterationen;
        if (!klammer && eigene >= DIREKT_OHNE_KLAMMER) return -1;
        if (Konvergiert(g, &p)) {
            Setze_Ergebnis(g->q, g->n, &p, erg);
            return 1;
        }
        if (Unbewehrt(g, &p, erg)) return 1;
        const bool gueltig = Gueltig(&p);
        if (gueltig && fehler <= DIREKT_BESTER_FEHLER && fehler < d->bester_fehler) {
            d->bester_fehler = fehler;
            d->bester = p;
            d->hat_besten = true;
        }
        double weg;
        if (gueltig) {
            // curvature correction, bounded by the step
            const double gM = p.gamma * g->M;
            const double M_i = p.mr + gM;
            double korrektur;
            if (std::fabs(M_i) > 1e-12)
                korrektur = gM / M_i - 1.0;
            else
                korrektur = gM > 0.0 ? 1e10 : (gM < 0.0 ? -1e10 : 0.0);
            const double dk = Kruemmung_je_Weg(h, s);
            if (dk == 0.0) return -1;
            const double k = std::fabs((p.eu - p.eo) / h->Hoehe);
            const double k_ref = std::fmax(k, std::fabs(dk) * schritt);
            weg = relax * korrektur * k_ref / dk;
            weg = richtung * std::fmax(-schritt, std::fmin(schritt, weg));
            // where the moment does not follow the curvature (beyond the
            // turn of the boundary at the tension layer, say), the last two
            // states with a closed force tell the way
            if (hat_vorher && s_vorher != s && vorher.mr != p.mr) {
                const double steigung = (p.mr - vorher.mr) / (s - s_vorher);
                const double weg_sekante = -p.mr / steigung;
                if ((weg_sekante > 0.0) != (weg > 0.0)) weg = -weg;
            }
        } else {
            // too much compression (fr > 0) moves towards tension
            weg = p.fr > 0.0 ? -schritt : schritt;
        }
        double s_neu = std::fmax(0.0, std::fmin(s + weg, h->Laenge));
        if (klammer && !(s_neu > std::fmin(s_lo, s_hi) && s_neu < std::fmax(s_lo, s_hi)))
            s_neu = 0.5 * (s_lo + s_hi);
        if (s_neu == s) return -1;  // pinned at an end of the boundary
        Punkt neu;
        Werte(g, s_neu, &neu);
        const double fehler_neu = Momentfehler(g, &neu, neu.mr);
        const bool gueltig_neu = Gueltig(&neu);
        if (gueltig_neu && hat_gueltigen && (neu.mr < 0.0) != (gueltiger.mr < 0.0)) {
            // the moment changes sign between this state and the last one
            // that closed the force: a bracket
            relax *= 0.5;
            schritt *= 0.5;
            klammer = true;
            if (neu.mr < 0.0) {
                s_lo = s_neu;
                s_hi = s_gueltig;
            } else {
                s_hi = s_neu;
                s_lo = s_gueltig;
            }
        } else if (gueltig_neu && klammer) {
            if (neu.mr < 0.0)
                s_lo = s_neu;
            else
                s_hi = s_neu;
        } else if (gueltig && gueltig_neu && fehler_neu > fehler) {
            schritt *= 0.75;
            richtung = -richtung;
        } else if (gueltig && gueltig_neu) {
            // steady progress where the moment hardly follows the curvature:
            // the relaxation grows until the step bounds the move, and a
            // step cut at an edge grows back
            relax = std::fmin(2.0 * relax, 1e6);
            schritt = std::fmin(1.5 * schritt, schritt0);
        } else if (gueltig != gueltig_neu || (!gueltig && (neu.fr > 0.0) != (p.fr > 0.0))) {
            schritt *= 0.5;  // across an edge of the states with a closed force
        }
        if (gueltig_neu) {
            if (hat_gueltigen) {
                hat_vorher = true;
                vorher = gueltiger;
                s_vorher = s_gueltig;
            }
            hat_gueltigen = true;
            gueltiger = neu;
            s_gueltig = s_neu;
        }
        s = s_neu;
        p = neu;
        fehler = fehler_neu;
        if (schritt < DIREKT_KLEINSTER_SCHRITT * schritt0) return -1;
    }
    return 0;
}

}  // namespace

double Calc_Gleichgewicht_Gleichmaessig(const Standardquerschnitt* q, const Stahlgesetz* gesetze,
                                        const double* z, int n, double N_stern, double eps_0,
                                        double eps_H, double* F_c, double* M_c, double* M_i,
                                        double* A)
{
    Lagensummen L;
    Summen_Gleichmaessig(q, gesetze, z, n, eps_0, eps_H, &L);
    *F_c = L.F_c;
    *M_c = L.M_c;
    double a = L.S != 0.0 ? (N_stern - L.F_S - L.F_c) / L.S : 0.0;
    if (!(a > 0.0)) a = 0.0;
    *A = a;
    *M_i = a * L.Sz + L.M_c + L.M_S;
    return N_stern - L.F_S - L.F_c - a * L.S;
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
    const int starts = q->Teilanzahl >= 2 ? 6 : 3;
    const int erste = M >= 0.0 ? 1 : 0;
    int bereiche[3];
    Waehle_Bereiche(&g, erste, bereiche);
    Direkt d = {};
    d.bester_fehler = 1e100;
    for (int k = 0; k < starts; ++k) {
        const int seite = k < 3 ? erste : 1 - erste;
        Init_Seite(&g, seite);
        if (g.h.Laenge <= 0.0) continue;
        const int r = Iteriere(&g, &d, Start_Bereich(&g.h, q, bereiche[k % 3]), erg);
        if (r == 1) return 0;
        if (d.iterationen >= DIREKT_MAX_ITERATIONEN) break;
        if (r < 0 && d.iterationen > DIREKT_FREI_AB && n == 2) {
            d.frei = true;
            break;
        }
    }
    if (d.frei && n == 2) {
        // the iteration stalls after many iterations: the free design with
        // both layers made equal to the larger area
        Standardquerschnitt kopie = *q;
        kopie.Flags = 0;
        Reset_Bemessungsergebnis(erg);
        const int r = Calc_Bemessungsfall_Standardquerschnitt(&kopie, N, M, gamma, erg);
        if (r != 0) return r;
        const double A = std::fmax(erg->As_oben, erg->As_unten);
        erg->As_oben = erg->As_unten = A;
        erg->As_gesamt = 2.0 * A;
        return -1;
    }
    if (!d.hat_besten) return 1;
    Setze_Ergebnis(q, n, &d.bester, erg);
    return -2;
}
