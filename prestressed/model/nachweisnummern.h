// The numbers of the prestressed checks as the check definitions of a
// position and the check catalogue "NACH0035.DEF" store them (the stored
// files keep these numbers).  The first group is DIN 4227 (301..324), the
// second DIN-Fachbericht 102 (331..380), the last the load-case results
// the creep of the later checks reads (398, 399).  What the driver, the
// check blocks and the result tables do per number stands in the table of
// the checks (prestressed/checks/nachweistabelle.h).
#pragma once

enum class Nachweisnummer : int {
    BIEGUNG_4227 = 301,            // "Bruchsicherheit (DIN 4227)"
    MINDESTBEWEHRUNG_4227 = 311,   // "Mindestbewehrung (DIN 4227)"
    HAUPTZUG_GEBRAUCH_4227 = 316,  // "Hauptzugspannungen Gebrauch (DIN 4227)"
    SCHUB_BRUCH_4227 = 317,        // "Schubdeckung Bruchzustand (DIN 4227)"
    SPANNUNGEN_4227_1 = 321,       // "Spannungsnachweis 1 (DIN 4227)" .. 4 (324)
    SPANNUNGEN_4227_2 = 322,
    SPANNUNGEN_4227_3 = 323,
    SPANNUNGEN_4227_4 = 324,
    BIEGUNG_STAENDIG = 331,                     // "Biegung ständig/vorübergehend" (design situation 1)
    BIEGUNG_AUSSERGEWOEHNLICH = 332,            // situation 2
    BIEGUNG_ERDBEBEN = 333,                     // situation 3
    QUERKRAFT_TORSION_STAENDIG = 336,           // "Querkraft und Torsion ständig/vorüberg." (situation 1)
    QUERKRAFT_TORSION_AUSSERGEWOEHNLICH = 337,  // situation 2
    QUERKRAFT_TORSION_ERDBEBEN = 338,           // situation 3
    ROBUSTHEIT = 341,                           // "Robustheitsbewehrung"
    ERMUEDUNG_STUFE1 = 342,                     // "Ermüdungsnachweis Stufe 1"
    ERMUEDUNG_STUFE2 = 343,                     // "Ermüdungsnachweis Stufe 2"
    RANDSPANNUNGEN = 350,                       // "Rand- und Stahlspannungen": the section state of the point
    RISSBREITE_A = 351,                         // "Rissbreite Anforderungsklasse A" .. E (355)
    RISSBREITE_B = 352,
    RISSBREITE_C = 353,
    RISSBREITE_D = 354,
    RISSBREITE_E = 355,
    BETONSPANNUNGEN_BAUZUSTAND = 360,  // "Betonspannungen Bauzustand"
    SPANNUNGEN_NICHT_HAEUFIG = 361,    // "Spannungen nicht häufige Kombination"
    SPANNUNGEN_QUASI_STAENDIG = 362,   // "Spannungen quasi-ständige Kombination"
    SPANNUNGEN_HAEUFIG = 363,          // "Spannungen häufige Kombination"
    SPANNSTAHLSPANNUNGEN = 364,        // "Zulässige Spannstahlspannungen"
    DEKOMPRESSION_A = 371,             // "Dekompression Anforderungsklasse A" .. C (373)
    DEKOMPRESSION_B = 372,
    DEKOMPRESSION_C = 373,
    HAUPTZUG = 380,         // "Hauptzugspannungen"
    KRIECHLASTEN_G1 = 398,  // "Kriecherzeugende Lastkollektive G1"
    KRIECHLASTEN = 399,     // "Kriecherzeugende Lastkollektive"
};

// The number as stored.
constexpr int Get_Nummer(Nachweisnummer n) { return static_cast<int>(n); }
constexpr bool operator==(int nummer, Nachweisnummer n) { return nummer == Get_Nummer(n); }

// The number bands of the catalogue: DIN 4227 from 300, DIN-Fachbericht 102
// from 330, the load-case results from 390 up to 399.
inline constexpr int NACHWEISBAND_4227 = 300;
inline constexpr int NACHWEISBAND_FB102 = 330;
inline constexpr int NACHWEISBAND_LASTFAELLE = 390;
inline constexpr int NACHWEISBAND_ENDE = Get_Nummer(Nachweisnummer::KRIECHLASTEN);

// A check of this program (301..399) rather than an ordinary one of the engine.
constexpr bool Is_Spannbetonnachweis(int n)
{
    return n >= Get_Nummer(Nachweisnummer::BIEGUNG_4227) && n <= NACHWEISBAND_ENDE;
}
