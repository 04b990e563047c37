// The soil stability chapter of a footing after DIN 1054 (11.76): the
// footing and soil data of the checks, the loads of every collective moved
// to the base centroid, the chapter header, tilting under permanent and
// total load, then by the method the standard cases or the direct checks,
// and last uplift.
#pragma once

#include <cstdio>

#include "footing/soil/standsicherheit.h"

// The records of the footing position the chapter reads: the slab and its
// base, the column or wall, the socket, the soil with its check options and
// the load collectives.  The caller owns them; nothing is changed.
struct Standsicherheitseingabe {
    const FundamentDaten* fundament = nullptr;
    const Stuetzendaten* stuetze = nullptr;
    const Koecherdaten* koecher = nullptr;
    const Bodendaten* boden = nullptr;
    const FundamentLasten* lasten = nullptr;
};

// What the chapter can run on.
enum class Standsicherheitsstatus : int {
    GUELTIG = 0,
    UNVOLLSTAENDIG = 1,         // a record is missing
    KEIN_LASTKOLLEKTIV = 2,     // no load collective to check
    NORM_NICHT_VORGESEHEN = 3,  // a standard other than DIN 1054 (11.76)
};

// Checks in this order that every record is there, that there is at least
// one load collective and that the soil standard is DIN 1054 (11.76).
// Silent.
[[nodiscard]] Standsicherheitsstatus Check_Standsicherheitseingabe(const Standsicherheitseingabe& eingabe);

// The data of the checks from the records handed (every one of them present).
void Build_Standsicherheitsdaten(const Standsicherheitseingabe& eingabe, Standsicherheitsdaten* daten);

// Runs the chapter into the stream: 0 or less when all checks ran, a
// positive code when a check stopped the run, 1 for an input that the
// check above refuses (an unsupported standard is also announced through
// Print_Meldung).  Failed checks go to message list 1.
[[nodiscard]] int Calc_Standsicherheitsnachweise(FILE* stream, const Standsicherheitseingabe& eingabe);
