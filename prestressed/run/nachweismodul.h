// Coupling of the definitions model to the prestressed program: the model
// settings of the program, the check catalogue "NACH0035.DEF", the filter
// of the check types that exist for the current code family, the
// main-menu runs of the two editors, and the internal forces that every
// load case carries (its attachment of type 100, a `Faktorsatz`).
#pragma once

#include "kit/faktorsatz.h"

struct DefLastfall;

inline constexpr const char* NACHWEISKATALOG_SPANN = "NACH0035.DEF";

// Sets the model settings of the program (actions-editor mode 8, numbering
// 5, flags 1, the catalogue, verifications-editor mode 128) and loads the
// check catalogue once.  index: as main derives it from the check type.
void Init_Nachweismodul(int index);

// 1 when the check type n exists for code family F (0 DIN 4227, 1
// DIN-Fachbericht 102), requirement class U (1..5 = A..E) and S tendon
// types; the mirrors of the component give them in Filter_Nachweisnummer.
int Filter_Nachweisnummer_Werte(int n, int F, int U, int S);
int Filter_Nachweisnummer(int n);

// The main-menu buttons: the actions editor and the verifications editor,
// each without preselection.
void Edit_Einwirkungen_Menue();
void Edit_Nachweise_Menue();
