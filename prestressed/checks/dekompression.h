// Decompression check of a check point (checks 371 to 373 after
// DIN-Fachbericht 102, 4.4.2.1 and Table 4.118, one of them selected by the
// point's requirement class): per extreme of the superposed internal forces
// the concrete at the decompression edge must stay in compression; in the
// construction-stage mode of 4.4.2.1 (107)P the largest concrete tensile
// stress must stay below 0.85 f_ctk;0.05.  The check reads only the four
// corner stresses of the superposed vector (components 12 to 15).
//
// The decompression edge is the corner edge facing the tendons
// (Spannstahldaten::spannrand, the edge nearest to the tendon centroid as
// the point build finds it): 0 corners 1-2, 1 corners 2-3, 2 corners 3-4,
// 3 corners 4-1.
//
// Ratio of an entry: construction stage sigma_max / limit (0 when no corner
// is in tension); decompression 1 + sigma for sigma > 0, 1.2^sigma for
// -50 <= sigma <= 0 (exactly 1.0 at sigma = 0, fulfilled), 0 below -50.
// A ratio above 1.0 fails.
//
// Stresses MN/m², tension positive.  Ownership: the record owns its entry
// array (malloc'ed); Free_Dekompressionsdaten releases it.
#pragma once

#include <cstdint>

#include "prestressed/checks/nachweiskontext.h"
#include "prestressed/run/nachweisplugin.h"

inline constexpr double DEKOMPRESSION_START = -1.0e21;

struct Dekompressionseintrag {
    char bezeichnung[20];
    char klasse[4];               // "A" .. "E"
    double eckspannung[4];
    double eckspannung_kopie[4];  // the copy the printout reads
    double spannung;              // decisive stress
    double quote;                 // ratio (see above)
    int32_t fest;                 // -1; the printout marks the governing one with 1
    int32_t komponente;
    int32_t maxflag;
    int32_t anforderungsklasse;   // 1..5
    int32_t wert;                 // the caller's result-set value
    const Ergebniseintrag* eintrag;  // the engine entry it belongs to, or null
};

struct Dekompressionsdaten {
    int32_t anzahl = 0;
    int32_t massgebend = 0;
    int32_t bauzustand = 0;       // 1 when the check ran in the construction-stage mode
    double quote = DEKOMPRESSION_START;  // governing ratio
    double spannung = 0.0;        // decisive stress of the governing entry
    double grenze = 0.0;          // 0.85 f_ctk;0.05 in the construction stage, else 0
    Dekompressionseintrag* eintraege = nullptr;
};
void Free_Dekompressionsdaten(Dekompressionsdaten* d);

enum Dekompressionsmodus : int {
    DEKOMPRESSION_NORMAL = 1,
    DEKOMPRESSION_BAUZUSTAND = 2,
};

// The class letter of a requirement class 1..5 ("A".."E"; "?" outside).
const char* Get_Anforderungsklasse_Text(int klasse);

// Copies the corner stresses into kopie and gives the larger and the
// smaller stress of the corner pair of the edge; 0, or 1 (nothing set but
// the copy) for an edge outside 0..3.
[[nodiscard]] int Get_Dekompressionsspannung(int rand, const double ecken[4], double kopie[4], double* groesser,
                                             double* kleiner);

// The ratio of the decompression check for the decisive stress.
double Calc_Dekompressionsquote(double sigma);

// Appends an entry and evaluates it; the governing entry is the first with
// the largest ratio.  f_ck in kN/m² (BetonKennwerte).  Out of memory or a
// corrupt count is the fatal message 6201.  Returns 0.
int Calc_Dekompression_Punkt(const Nachweiskontext& k, int modus, int klasse, int wert, int komponente, int maxflag,
                             int punktnummer, Dekompressionsdaten* d, const double ecken[4],
                             const Ergebniseintrag* eintrag = nullptr);
