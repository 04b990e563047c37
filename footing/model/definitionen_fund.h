// The footing program's hooks into the definitions model of actions and
// verifications: the one-time set-up of the model's settings, the handler
// tables the program hands out (no type data for actions, folders and load
// cases; the factor record for attachments; the group tables by group
// type), the factor record of the footing program, and the runs of the two
// editors with their main-menu buttons.
#pragma once

#include "kit/faktorsatz.h"

struct DefTyphandler;
struct DefEinwirkung;
struct DefLastfall;
struct Werteliste;

inline constexpr int LKGRUPPE_ART_FUND = 0x10000001;  // art of collectives of type-0 groups

// Sets the model's settings and installs the handler provider and the
// group tables, once (later calls change nothing); 0.
int Init_Definitionen_Fund();
// The catalogue name "NACH0012.DEF", on the first call only; 0.
int Init_Nachweisdatei_Fund();

// Handler tables.
const DefTyphandler* Get_Einwirkung_Typhandler_Fund(int typ);     // none
const DefTyphandler* Get_Lastfallordner_Typhandler_Fund(int typ); // none
const DefTyphandler* Get_Lastfall_Typhandler_Fund(int typ);       // none
const DefTyphandler* Get_Faktorsatz_Typhandler_Fund(int typ = 0); // type 100: create, destroy, read, write
const DefTyphandler* Get_Nachweis_Typhandler_Fund();              // the model's table of verification type data
// Type 0: the model's list-group table with its art 0x10000001 (copied on
// the first request); type 100: the model's type-100 table; else none.
const DefTyphandler* Get_Lastkollektivgruppe_Typhandler_Fund(int gruppentyp);

// The factor record of a load case: id 0, the six factors of the program's
// default table (0.0), no back pointers.  An allocation failure ends the
// program (Check_Allocation).
Faktorsatz* Create_Faktorsatz_Fund();
void Init_Faktorsatz_Fund(Faktorsatz* f);
void Free_Faktorsatz_Fund(Faktorsatz* f);  // null-safe

// Grows the pair table of a verification's type data to n entries, each
// new one the default entry; 1 when it has n entries now, 0 for none or
// no memory.
[[nodiscard]] int Grow_Nachweistyp_Spalten_Fund(Werteliste* daten, int n);

// The actions editor on the current model (and on the current action and
// load case, when given); 1 when its result was taken.
int Edit_Einwirkungen_Fund(DefEinwirkung* einwirkung, DefLastfall* lastfall);
int Edit_Einwirkungen_Fund_Start();

// The picture buttons of the two editors on the main menu, inactive.
int Add_Einwirkungen_Button_Fund(int x, int y, int code);
int Add_Nachweise_Button_Fund(int x, int y, int code);

// Main-menu code 10: the verifications editor without a preselected
// verification; 1 when it was confirmed and its result taken.  (Code 9 runs
// Edit_Einwirkungen_Fund_Start.)  The menu shows both buttons inactive, so
// their codes only arrive when the library delivers them otherwise; the
// project file does not keep the definitions model.
int Edit_Nachweise_Fund_Start();
