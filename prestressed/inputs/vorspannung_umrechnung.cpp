/*
 * Turns a prestress value into the prestrain and from there into the wanted form, through the
 * steel laws. Equal forms and ratio to force return before a strain is computed, while force to
 * ratio uses the strain only to test that one exists. The result is written just before an OK
 * return.
 */
#include "prestressed/inputs/vorspannung_umrechnung.h"

#include <cmath>

#include "prestressed/model/spannstahlgesetze.h"

namespace {

bool Form(int f) { return f >= VORSPANNUNG_DEHNUNG && f <= VORSPANNUNG_AUSNUTZUNG; }

}  // namespace

Umrechnung_Status Convert_Vorspannung(double wert, int von, int nach, const Spannstahlgesetz& g, double* ergebnis)
{
    if (!ergebnis || !Form(von) || !Form(nach) || !std::isfinite(wert)) return Umrechnung_Status::UNGUELTIG;
    // Comes before the P_zul test, so ratio to ratio succeeds even with P_zul = 0.
    if (von == nach) {
        *ergebnis = wert;
        return Umrechnung_Status::OK;
    }
    const bool mit_p_zul = von == VORSPANNUNG_AUSNUTZUNG || nach == VORSPANNUNG_AUSNUTZUNG;
    if (mit_p_zul && !(std::isfinite(g.P_zul) && g.P_zul > 0.0)) return Umrechnung_Status::OHNE_P_ZUL;

    // Every form goes through the prestrain, the one the row stores.
    double eps = wert;
    switch (von) {
    case VORSPANNUNG_KRAFT: eps = Calc_Dehnung_aus_Spannkraft(wert, g.E, g.A, g.fp01k, g.fpk, g.gamma); break;
    case VORSPANNUNG_SPANNUNG: eps = Calc_Dehnung_aus_Spannung(wert, g.E, g.fp01k, g.fpk, g.gamma); break;
    case VORSPANNUNG_AUSNUTZUNG:
        // Plain scaling without the strain test below: 0.8 at P_zul = 200 kN gives 160 kN.
        if (nach == VORSPANNUNG_KRAFT) {
            *ergebnis = wert * g.P_zul;
            return Umrechnung_Status::OK;
        }
        eps = Calc_Dehnung_aus_Spannkraft(wert * g.P_zul, g.E, g.A, g.fp01k, g.fpk, g.gamma);
        break;
    default: break;
    }
    if (!std::isfinite(eps)) return Umrechnung_Status::UNERREICHBAR;
    // Divides the input itself, so no rounding from a trip through eps enters the ratio.
    if (von == VORSPANNUNG_KRAFT && nach == VORSPANNUNG_AUSNUTZUNG) {
        *ergebnis = wert / g.P_zul;
        return Umrechnung_Status::OK;
    }
    double r = eps;
    switch (nach) {
    case VORSPANNUNG_KRAFT: r = Calc_Spannkraft_aus_Dehnung(eps, g.E, g.A, g.fp01k, g.fpk, g.gamma); break;
    case VORSPANNUNG_SPANNUNG: r = Calc_Spannstahlspannung(eps, g.E, g.fp01k, g.fpk, g.gamma); break;
    case VORSPANNUNG_AUSNUTZUNG:
        r = Calc_Spannkraft_aus_Dehnung(eps, g.E, g.A, g.fp01k, g.fpk, g.gamma) / g.P_zul;
        break;
    default: break;
    }
    *ergebnis = r;
    return Umrechnung_Status::OK;
}
