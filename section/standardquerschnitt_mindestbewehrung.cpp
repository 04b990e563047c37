// Minimum reinforcement of a standard-section design.
#include "section/standardquerschnitt_mindestbewehrung.h"

#include <cmath>

#include "section/standardquerschnitt_schnittgroessen.h"

namespace {

// Raises the layer areas in place when bars and layers together fall short of the minimum ratio.
// The full minimum is first tried on the section, and the safety factor it reaches scales the
// ratio that is finally demanded. Only if that still exceeds the present layers are the areas
// replaced and the strains and factor in the result renewed.
void Setze_Dehnungen(const Standardquerschnitt* q, double eo, double eu, Bemessungsergebnis* erg)
{
    erg->eps_oben = eo;
    erg->eps_unten = eu;
    erg->eps_Lage_oben = Calc_Dehnung_Standardquerschnitt(q, eo, eu, q->z_Lage_oben);
    erg->eps_Lage_unten = Calc_Dehnung_Standardquerschnitt(q, eo, eu, q->z_Lage_unten);
}

}  // namespace

int Apply_Mindestbewehrung(const Standardquerschnitt* q, double* As, const double* z, int i_oben,
                           int i_unten, int n, double N, double M, int modus, double gamma,
                           Bemessungsergebnis* erg)
{
    // The share and trial arrays hold STQ_MAX_LAGEN values; layers beyond that are ignored.
    if (n > STQ_MAX_LAGEN) n = STQ_MAX_LAGEN;
    if (n < 1) return 1;
    const double rho = q->rho_min * 0.01;
    const double A_c = Calc_Flaeche_Standardquerschnitt(q);
    if (!(A_c > 0.0)) return 1;  // no concrete area to take a ratio of
    double A_L = 0.0;
    for (int i = 0; i < n; ++i) A_L += As[i];
    double A_S = 0.0;
    const int staebe = q->Stabanzahl < STQ_MAX_STAEBE ? q->Stabanzahl : STQ_MAX_STAEBE;
    for (int i = 0; i < staebe; ++i) A_S += q->Stab_As[i];
    if ((A_S + A_L) / A_c >= rho) return 0;
    // Layer area needed beside the fixed bars: ratio 0.005, concrete 0.2 and bars 0.0002 give
    // 0.0008.
    const double R0 = rho * A_c - A_S;

    double anteil[STQ_MAX_LAGEN];
    // A sum near zero cannot be divided into shares, so they are chosen here: equal, or for modus
    // 0 with a moment all in the tension layer.
    if (std::fabs(A_L) < 1e-5) {
        for (int i = 0; i < n; ++i) anteil[i] = 1.0 / n;
        if (modus == 0 && M != 0.0) {
            for (int i = 0; i < n; ++i) anteil[i] = 0.0;
            anteil[M > 0.0 ? i_unten : i_oben] = 1.0;
        }
    } else {
        for (int i = 0; i < n; ++i) anteil[i] = As[i] / A_L;
    }

    const int gesetz_flag = modus == 0 ? 0 : 1;
    double probe[STQ_MAX_LAGEN];
    for (int i = 0; i < n; ++i) probe[i] = R0 * anteil[i];
    double F;
    double eo;
    double eu;
    const int st = Calc_Sicherheitsnachweis_Standardquerschnitt(q, probe, z, n, N, M, gesetz_flag,
                                                                &F, &eo, &eu);
    const double z_zug = M >= 0.0 ? q->z_Lage_unten : q->z_Lage_oben;
    const double gamma_r =
        Calc_Sicherheitsbeiwert(gamma, Calc_Dehnung_Standardquerschnitt(q, eo, eu, z_zug));
    int ergebnis = 0;
    double rho_s;
    // The zero ratio makes R equal to -A_S, so non-negative areas stay as they are and 1 is
    // returned.
    if ((F > -1e-5 && F < 1e-5) || st != 0) {
        ergebnis = 1;
        rho_s = 0.0;
    } else {
        // If the trial reaches twice the required factor, half the ratio is enough: 0.005 becomes
        // 0.0025.
        rho_s = rho * gamma_r / F;
    }
    const double R = rho_s * A_c - A_S;
    if (R <= A_L) return ergebnis;
    for (int i = 0; i < n; ++i) As[i] = R * anteil[i];
    if (ergebnis == 1) return ergebnis;

    const int st2 = Calc_Sicherheitsnachweis_Standardquerschnitt(q, As, z, n, N, M, gesetz_flag,
                                                                 &F, &eo, &eu);
    erg->gamma = F;
    Setze_Dehnungen(q, eo, eu, erg);
    erg->Flags |= STQ_ERG_MINDESTBEWEHRUNG;
    return st2;
}
