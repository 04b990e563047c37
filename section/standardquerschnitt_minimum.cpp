// Alternative free design: least total reinforcement along the boundary of
// ultimate strain states.
#include "section/standardquerschnitt_minimum.h"

#include <cmath>

#include "frame/numerik.h"
#include "section/standardquerschnitt_schnittgroessen.h"
#include "section/standardquerschnitt_zweilagen.h"

namespace {

// Searches the boundary of ultimate strains for the state that needs the least total steel. A
// position t on the curve fixes the strains, these fix the safety factor, and equilibrium under
// the factored forces then gives both layer areas. An even scan finds the best admissible point,
// and Brent's method refines it between the neighbouring points. If no point is admissible, the
// section is checked without layers.
constexpr int STUETZSTELLEN = 40;
// Also the starting value of the scan: inadmissible states score at least this much, so the strict
// comparison never selects one.
constexpr double STRAFE = 1e10;

struct Suche {
    const Standardquerschnitt* q;
    double N;
    double M;
    double gamma;
    Huellkurve h;
    double z_Zuglage;
};

struct Stelle {
    double eo, eu, e_o, e_u, gamma, F_c, M_c, As_o, As_u;
    bool zulaessig;
};

void Werte(const Suche* s, double t, Stelle* p)
{
    Calc_Huellkurve_Zustand(&s->h, t, &p->eo, &p->eu);
    p->e_o = Calc_Dehnung_Standardquerschnitt(s->q, p->eo, p->eu, s->q->z_Lage_oben);
    p->e_u = Calc_Dehnung_Standardquerschnitt(s->q, p->eo, p->eu, s->q->z_Lage_unten);
    // The factor depends on the strain in the tension layer, so the factored forces change with t
    // and must be formed anew for each state.
    p->gamma = Calc_Sicherheitsbeiwert(
        s->gamma, Calc_Dehnung_Standardquerschnitt(s->q, p->eo, p->eu, s->z_Zuglage));
    Calc_Lagenflaechen_Gleichgewicht(s->q, p->gamma * s->M, p->gamma * s->N, p->e_o, p->e_u,
                                     &p->F_c, &p->M_c, &p->As_o, &p->As_u);
    // The small tolerance keeps states whose area is zero apart from rounding; a NaN area fails
    // the comparison and counts as inadmissible.
    p->zulaessig = p->As_o > -1e-6 && p->As_u > -1e-6;
}

}  // namespace

double Minimum_Zielfunktion(double s, void* kontext)
{
    Stelle p;
    Werte(static_cast<const Suche*>(kontext), s, &p);
    const double negativ = std::fmax(0.0, -p.As_o) + std::fmax(0.0, -p.As_u);
    // inside the admissible band a negative area still costs, so that the
    // minimum sits where the area is 0 and not at the edge of the band
    if (p.zulaessig) return p.As_o + p.As_u + 1000.0 * negativ;
    return STRAFE + negativ;
}

int Calc_Biegebemessung_Minimum(const Standardquerschnitt* q, double N, double M, double gamma,
                                Bemessungsergebnis* erg)
{
    if (!(q->z_Lage_unten - q->z_Lage_oben > 0.0) || !(q->Hoehe > 0.0)) return 1;
    Suche s;
    s.q = q;
    s.N = N;
    s.M = M;
    s.gamma = gamma;
    // A moment of zero is treated like a positive one, with the lower layer in tension.
    const int oben = M >= 0.0 ? 1 : 0;
    s.z_Zuglage = oben ? q->z_Lage_unten : q->z_Lage_oben;
    Init_Huellkurve(&s.h, q, oben, s.z_Zuglage, q->Stahl[oben ? 1 : 0].eps_u_Zug);
    if (s.h.Laenge <= 0.0) return 1;
    int beste = -1;
    double bester_wert = STRAFE;
    for (int i = 0; i <= STUETZSTELLEN; ++i) {
        const double w = Minimum_Zielfunktion(s.h.Laenge * i / STUETZSTELLEN, &s);
        if (w < bester_wert) {
            bester_wert = w;
            beste = i;
        }
    }
    if (beste < 0) {
        // no admissible state: the plain section may carry the load
        double faktor;
        double eo;
        double eu;
        if (Calc_Sicherheitsnachweis_Standardquerschnitt(q, nullptr, nullptr, 0, N, M, 0, &faktor, &eo,
                                                         &eu) != 0)
            return 1;
        const double erforderlich =
            Calc_Sicherheitsbeiwert(gamma, Calc_Dehnung_Standardquerschnitt(q, eo, eu, s.z_Zuglage));
        if (faktor < erforderlich) return 1;
        erg->eps_oben = eo;
        erg->eps_unten = eu;
        erg->eps_Lage_oben = Calc_Dehnung_Standardquerschnitt(q, eo, eu, q->z_Lage_oben);
        erg->eps_Lage_unten = Calc_Dehnung_Standardquerschnitt(q, eo, eu, q->z_Lage_unten);
        erg->gamma = faktor;
        erg->As_oben = erg->As_unten = erg->As_gesamt = 0.0;
        return 0;
    }
    // The bracket is cut off at the ends of the curve. With length 0.02 and best point 12 it runs
    // from 0.0055 to 0.0065, starting at 0.006.
    const double a = s.h.Laenge * (beste > 0 ? beste - 1 : 0) / STUETZSTELLEN;
    const double b = s.h.Laenge * (beste < STUETZSTELLEN ? beste + 1 : STUETZSTELLEN) / STUETZSTELLEN;
    double t = s.h.Laenge * beste / STUETZSTELLEN;
    double wert;
    Find_Minimum_Brent(Minimum_Zielfunktion, &s, a, b, 1e-10, 1000, &t, &wert, nullptr, nullptr, nullptr);
    // The refinement may end on a worse value than the scan; the scan point is then restored.
    if (wert > bester_wert) t = s.h.Laenge * beste / STUETZSTELLEN;
    Stelle p;
    // The search returns only position and value, so strains and areas are computed again for the
    // final t.
    Werte(&s, t, &p);
    erg->eps_oben = p.eo;
    erg->eps_unten = p.eu;
    erg->eps_Lage_oben = p.e_o;
    erg->eps_Lage_unten = p.e_u;
    erg->gamma = p.gamma;
    // Clips the negative rest that the tolerance lets through, so the total is the sum of the
    // reported areas.
    erg->As_oben = std::fmax(0.0, p.As_o);
    erg->As_unten = std::fmax(0.0, p.As_u);
    erg->As_gesamt = erg->As_oben + erg->As_unten;
    return 0;
}
