// Pieces shared by the serviceability sections of the uniaxial result
// document (crack width, fatigue, stress limits, watertightness): the status
// code a check leaves in its first additional area, the reinforcement each
// section starts from, and the growth of the document's total.
#pragma once

#include <cmath>
#include <cstdio>

#include "components/reports/bericht_abschnitte_einachsig.h"
#include "components/reports/bericht_symbole.h"
#include "components/reports/bericht_werte_einachsig.h"

namespace bericht {

// Layer indices of the record arrays.
inline constexpr int L_UNTEN = 0;   // bottom, circle outer, plates B1u
inline constexpr int L_OBEN = 1;    // top, circle inner, plates B1o
inline constexpr int L_UNTEN_2 = 2; // plates B2u
inline constexpr int L_OBEN_2 = 3;  // plates B2o

// The status of a check: the integer part of its first additional area when
// that is 0 or below, else 0.  A value that is no number counts as a failure.
inline int Status_Code(double a0)
{
    if (!std::isfinite(a0)) return -1;
    if (a0 > 0.0) return 0;
    if (a0 < -1.0e6) return -1;
    return static_cast<int>(a0);
}

// An additional area as it counts in a sum: only a positive area, never a
// status code or a value that is no number.
inline double Positiv(double a) { return a > 0.0 && std::isfinite(a) ? a : 0.0; }

// The design area of layer i (summary of the longitudinal reinforcement).
inline double Bemessung_Lage(const BauteilEinachsig* b, int i) { return b->ergebnis.As_max[i]; }

// The reinforcement of layer i after the checks before `stufe`: 0 design
// only, 1 plus crack, 2 plus fatigue, 3 plus stress, 4 plus tightness.
inline double Lage_Nach(const BauteilEinachsig* b, int i, int stufe)
{
    double a = Bemessung_Lage(b, i);
    if (stufe >= 1) a += Positiv(Riss_As_Zus(b, i));
    if (stufe >= 2) a += Positiv(Ermued_As_Zus(b, i));
    if (stufe >= 3) a += Positiv(Spann_As_Zus(b, i));
    if (stufe >= 4) a += Positiv(Dicht_As_Zus(b, i));
    return a;
}

// Grows the total required reinforcement by the positive additional areas
// of the first `lagen` layers; a total that is not determined (-1.0) stays.
inline void Summe_Erhoehen(BerichtZustandEinachsig* z, const double* zusatz, int lagen)
{
    if (z->erf_summe <= -0.1) return;
    for (int i = 0; i < lagen && i < 4; ++i) z->erf_summe += Positiv(zusatz[i]);
}

// Copies the first n additional areas of a check into zus (the rest 0);
// true when none is above `schwelle`.
inline bool Kein_Zusatz(const double* feld, int n, double* zus, double schwelle)
{
    bool keine = true;
    for (int i = 0; i < 4; ++i) {
        zus[i] = i < n ? feld[i] : 0.0;
        if (i < n && zus[i] > schwelle) keine = false;
    }
    return keine;
}

// A check switched on that finds no load combination to check: it takes
// the design loads (state 1, no rows of its own; the normaliser gives state
// 2 only to rows that carry a force) and there are none.  Its section then
// says so and ends (Write_Ohne_Nachweisschnittgroessen closes the text).
inline bool Ohne_Nachweisschnittgroessen(const BauteilEinachsig* b, bool platte, int status)
{
    const LastblockEinachsig& l = b->lasten;
    return status == 1 && (platte ? (l.platte ? l.n_platte : 0) : (l.stab ? l.n_stab : 0)) <= 0;
}
inline void Write_Ohne_Nachweisschnittgroessen(FILE* f)
{
    std::fputs("   keine Nachweisschnittgrößen - Nachweis nicht geführt !\n#END_OF_TEXT\n", f);
}

// The total exceeds the largest area the maximum ratio allows.
inline bool Ueber_Maximum(const BauteilEinachsig* b, const BerichtZustandEinachsig* z)
{
    return z->erf_summe > -0.1 && z->erf_summe > Maximale_Bewehrung(b);
}

// Closes the running text and opens a new plain table at the left margin
// with `reserve` cm kept together (0: nothing reserved).
inline void Beginne_Nachweis(FILE* f, double reserve)
{
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setYPositionCM_(f, 4, 0.0);
    OLI_setMarginsCM_(f, 1, 0.0, 0.0);
    if (reserve > 0.0) OLI_reserveSpaceCM_(f, reserve);
}

// The status message of a failed check in its own table; sets the star.
// `texte` lists the messages of the codes -2, -3, -5, -6 (null: not used by
// the check) and `sonst` the text of any other negative code.
struct Statustexte {
    const char* c2;
    const char* c3;
    const char* c5;
    const char* c6;
    const char* sonst;
};

inline bool Status_Schreiben(FILE* f, int code, const Statustexte& t, BerichtZustandEinachsig* z)
{
    if (code >= 0) return false;
    OLI_setMarginsCM_(f, 1, 2.0, 0.0);
    std::fputs(Textblock, f);
    const char* s = t.sonst;
    if (code == -2 && t.c2) s = t.c2;
    else if (code == -3 && t.c3) s = t.c3;
    else if (code == -5 && t.c5) s = t.c5;
    else if (code == -6 && t.c6) s = t.c6;
    std::fputs(s, f);
    z->stern = true;
    std::fputs("#END_OF_TEXT\n", f);
    return true;
}

// The plate layers in the order the checks print them, top layers first:
// B1o, B2o, B1u, B2u.
inline constexpr int PLATTE_OBEN_ZUERST[4] = {L_OBEN, L_OBEN_2, L_UNTEN, L_UNTEN_2};
inline const char* Plattenname(int i)
{
    static const char* const n[4] = {"B1u", "B1o", "B2u", "B2o"};
    return n[i & 3];
}

}  // namespace bericht

// What every serviceability section knows of its member and code.
struct Gebrauchslauf {
    const BauteilEinachsig* b;
    Bemessungsnorm norm;
    bool neu;
    bool kreis;
    bool platte;
};

inline Gebrauchslauf Gebrauchslauf_Fuer(const BauteilEinachsig* b, const BerichtZustandEinachsig* z)
{
    return {b, z->norm, z->neu, b->typ == BAUTEIL_KREIS, Ist_Flaechentragwerk(b->typ)};
}

// The totals line "einschl. <art>bewehrung" of a check: per layer the sums
// after the check (Lage_Nach with `stufe`: 1 crack, 2 fatigue, 3 stress, 4
// tightness), for a ring also the inner layer; the total grows by the
// check's positive areas and the line ends with the maximum note when it
// then exceeds the maximum.  The crack line keeps its own spacing (two
// blanks between plate layers, a blank before the end, the note without a
// leading blank).
void Write_Einschluss_Zeilen(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z, const char* art, int stufe,
                             const double* zusatz, bool ring);

// The additional areas of the stress and tightness checks with their
// governing combinations (cells blank unless `lf_zeigen`): beams and circles
// top and bottom after `einzug` and the arrow, plates each layer above 0.001
// in the order B1o, B2o, B1u, B2u.  `index` names the check in the
// subscript (the sigma byte, "D").  Writes nothing when no area is above
// 0.001.
void Write_Zusatzzeilen(FILE* f, bool platte, const double* zusatz, const int* lf, bool lf_zeigen, const char* index,
                        const char* einzug);

// A check switched on that the run left out because a value it needs is
// missing (the input validation named it): its section says which and ends
// (the text is closed).  False, and nothing written, when the check ran.
bool Write_Nicht_Gefuehrt(FILE* f, const BauteilEinachsig* b, NichtGefuehrt grund);

// The line of the starting reinforcement of the stress and tightness
// sections: design area plus the additional areas before `stufe`
// (Lage_Nach).
void Write_Anfangsbewehrung_Einachsig(FILE* f, const BauteilEinachsig* b, int stufe);
