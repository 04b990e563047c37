// The check-point driver: once per verification and result point the
// engine's compute callback hands over the point's result set (one entry
// per load collective and per extremised component, each with its
// superposed 16-value vector).  The driver loads the check context of the
// point, runs the check of the verification's number for every active
// entry under the switches of the member record, as the check's row in the
// table of the checks (nachweistabelle.h) says, writes each entry's
// result vector and flag bits, keeps what later checks of the point need
// (the section state of check 350 in "Br_350.tmp", the force records of
// checks 398 and 399 in "BrKS00.tmp" and "BrKS01.tmp"); its caller
// (prestressed/documents/punktausgabe.h) prints the check's result table
// into the result document.  When a stress-limit
// check (360, 361, 362, 364) finds no cracked state for one extreme of the
// point, its values on every entry it takes at the point become not
// determinable (-1.0) after the passes.  A check that finds nothing to
// record for an entry ends the pass there; the entries already treated
// keep their values.
//
// A check number the driver treats but that has no check block (none of
// the table's numbers) marks the utilisation of its entries not
// determinable (-1.0), never fulfilled; one without a result table gets a
// line in the document that says so.
#pragma once

#include <cstdint>
#include <cstdio>

#include "prestressed/checks/nachweiskontext.h"
#include "prestressed/checks/nachweispunkt.h"
#include "prestressed/checks/nachweistabelle.h"
#include "prestressed/run/laufuebergabe.h"
#include "prestressed/run/nachweisplugin.h"

// Flag bits of an entry.
inline constexpr int32_t NACHWEISFLAG_AUSNUTZUNG = 0x40;
inline constexpr int32_t NACHWEISFLAG_ZULAGE = 0x04;
inline constexpr int32_t NACHWEISFLAG_ZULAGE_HOHLKASTEN = 0x200000;
inline constexpr int32_t NACHWEISFLAG_SCHUB = 0x02;
// Limit words (with the report bits of prestressed/run/nachweisplugin.h).
inline constexpr int32_t GRENZWORT_6203 = 0x11080000;  // web narrower than 5 cm (shear and torsion)
inline constexpr int32_t GRENZWORT_6204 = 0x12080000;  // the record of check 350 is missing
inline constexpr int32_t GRENZWORT_6205 = 0x14080000;  // the section cannot carry the bending
inline constexpr int32_t GRENZWORT_6206 = 0x18080000;  // crack width, fatigue or stress limit failed

// The driver with the point's data and the selection values given; with
// `bloecke` the records of the check blocks stay there for the result table.
struct Nachweisbloecke;
void Run_Punktnachweis_Daten(int nachweisnummer, int s0, int s1, const Punktparameter_Werte& p, int punktnummer,
                             const Nachweispunktsatz& s, Punktvektorsatz* satz, Nachweiskontext* k,
                             Nachweisbloecke* bloecke = nullptr);

// The call of a check block on one entry (Run_Nachweisblock by default).  A
// check that leaves its result record without entries (`satz_leer` of the
// Nachweisbloecke) ends the pass at that entry: the later entries of the
// pass keep their values; a further pass of the check, the invalidation
// after the passes and the record of check 350 still follow.  Tests put a
// block of their own here to drive the entries loop; null restores it.
void Set_Nachweisblock_Funktion(Nachweisblock_Funktion f);

// Sum of the additional reinforcement of the layers of position 0..5.
double Sum_Lagen_Position(int typ, const NachweisLage* lagen, int anzahl, int position);
// The point's output kind when its output section can be opened, else 0.
int Get_Detailausgabe_Punkt(int punkt);

// The defaults of a check number without block or table (see above).
void Set_Nachweis_Nicht_Ermittelbar(Vektoreintrag* e, int ergebnisanzahl);
void Print_Nachweis_Ohne_Tabelle(FILE* dokument, int nachweisnummer);
