// The sheets behind the main button "Material auswählen\nNachweisoptionen":
// materials and verifications of the member after DIN 4227 or after
// DIN-Fachbericht 102, on a working copy of the material settings record.
#pragma once

#include "prestressed/model/materialeinstellungen.h"

// Return codes of the two sheets' buttons.
inline constexpr int NACHWEISOPTIONEN_ABBRUCH = 98;
inline constexpr int NACHWEISOPTIONEN_OK = 100;

// 1 confirmed (record updated), 0 cancelled (record untouched).  A null
// record opens nothing (0).
int Edit_Nachweisoptionen_4227(Materialeinstellungen* m);
int Edit_Nachweisoptionen_FB102(Materialeinstellungen* m);

// The working copy of the sheets: the record with the free materials in
// the units of the sheet (MN/m², per mille with positive strains), the
// robustness field split into its switch and its carried flag, and the
// design strength of the free concrete (kept while the program runs).
struct Nachweisoptionen_Arbeitskopie {
    Materialeinstellungen satz;
    double fck, eps_c2, eps_cu, n, Ecm;  // free concrete
    double fyk, ftk, eps_uk, Es;         // free steel
    double fcd;                          // design strength of the free concrete, MN/m²
    double stahl_kratzwert;              // scratch value of the steel sheet
    int robustheit_schalter, robustheit_merker;
    int quervorspannung;
};
// Record -> working copy, and back.  A value of the sheet that was not
// changed keeps its record value bit for bit.
void Load_Nachweisoptionen_Maske(const Materialeinstellungen* m);
void Store_Nachweisoptionen_Maske(Materialeinstellungen* m);
