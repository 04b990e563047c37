// Build of a standard section from its dimensions and a completed material
// record: geometry of the shape, concrete law and the four steel laws.
#include <cstring>

#include "materials/material_record.h"
#include "section/standardquerschnitt.h"

namespace {

// Fills a section from a material record: geometry first, then concrete and steel laws, then
// defaults. Strengths and moduli are multiplied by 1000 and strains by 0.001, so an ultimate steel
// strain of 25 becomes 0.025. All arguments are checked before the section is touched, so a return
// of 0 leaves it unchanged.
Stahlgesetz Stahlgesetz_aus_Eintrag(const StahlEintrag* s)
{
    Stahlgesetz g;
    g.f_y_Zug = g.f_y_Druck = s->f_yd * 1000.0;
    // A zero f_yd gives the ratio 1.0 instead of a division by zero.
    g.k_Zug = g.k_Druck = s->f_yd != 0.0 ? s->f_td / s->f_yd : 1.0;
    g.eps_u_Zug = g.eps_u_Druck = s->eps_uk * 0.001;
    g.eps_Grenze = s->eps_su * 0.001;
    g.E_s_Zug = g.E_s_Druck = s->E_s * 1000.0;
    return g;
}

}  // namespace

int Build_Standardquerschnitt(Standardquerschnitt* q, int form, double d1, double d2, double d3,
                              double d4, double d5, double d6, double d7, double d8, double d9,
                              const MaterialRecord* material)
{
    if (form < 0 || form > 3) return 0;
    if (material == nullptr || material->Anzahl_Beton < 1 || material->Anzahl_Stahl < 1 ||
        material->Betoneintraege == nullptr || material->Stahleintraege == nullptr)
        return 0;
    Build_Standardquerschnitt_Geometrie(q, form, d1, d2, d3, d4, d5, d6, d7, d8, d9);

    const BetonEintrag* b = &material->Betoneintraege[0];
    q->Beton.f_c = b->f_cd * 1000.0;
    q->Beton.eps_cu = b->eps_c2u * 0.001;
    q->Beton.eps_c2 = b->eps_c2 * 0.001;
    q->Beton.n_Parabel = b->n_Exponent;
    q->Beton.f_ct = b->f_ctm * 1000.0;
    q->Beton.eps_ct = b->eps_ct * 0.001;

    const StahlEintrag* unten = &material->Stahleintraege[0];
    // With one steel entry all four laws are equal; a second entry changes Stahl[0] alone.
    const StahlEintrag* oben = material->Anzahl_Stahl > 1 ? &material->Stahleintraege[1] : unten;
    q->Stahl[0] = Stahlgesetz_aus_Eintrag(oben);
    q->Stahl[1] = q->Stahl[2] = q->Stahl[3] = Stahlgesetz_aus_Eintrag(unten);

    // Resets any earlier value, so a caller that wants a minimum ratio must set it after this
    // call.
    q->rho_min = 0.0;
    q->Zusatzwert = 100.0;
    q->Anteil_Ring_innen = 0.0;
    q->Stabanzahl = 0;
    q->Flags = 0;
    return 1;
}
