// The material and verification settings of a prestressed member: the
// materials and the verifications that run, one block for DIN 4227 and one
// for DIN-Fachbericht 102, and the parameters of a freely defined concrete
// and reinforcing steel.  One record per component run; it is stored in the
// input file right after the SPANNSTAHL section, without keyword, and
// handed to the check run (requirement class, exchange file "Brd1.ein").
//
// Units: strengths and moduli in kN/m², strains as ratios (negative for
// compression), angles in degrees, the nominal cover in cm.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

// Packed form of the record (the exchange file copies byte ranges of it).
inline constexpr int MATERIALEINSTELLUNGEN_BYTES = 401;
// Version of the record the writer writes.
inline constexpr int MATERIALEINSTELLUNGEN_VERSION = 8;

enum Vorspanngrad : int { VORSPANNUNG_BESCHRAENKT = 0, VORSPANNUNG_VOLL = 1 };
// Requirement class A..E after DIN-Fachbericht 102.
enum Anforderungsklasse : int { KLASSE_A = 1, KLASSE_B, KLASSE_C, KLASSE_D, KLASSE_E };
enum Zwangmodus : int { ZWANG_BIEGEZWANG = 1, ZWANG_K_VORGEGEBEN = 2 };
enum Hebelarmmodus : int { HEBELARM_BRUCHZUSTAND = 1, HEBELARM_FAKTOR = 2 };

// Grade lists of the two sheets.
inline constexpr int BETON_4227_ANZAHL = 5;   // B15 .. B55
inline constexpr int STAHL_4227_ANZAHL = 3;   // BSt 220/340, BSt 420 S, BSt 500 S
inline constexpr int BETON_FB102_ANZAHL = 21; // B15 .. B55, C12/15 .. C100/115, "frei"
inline constexpr int STAHL_FB102_ANZAHL = 6;  // ..., BSt 500 S(A), BSt 500 S(B), "frei"
inline constexpr int BETON_FB102_FREI = 20;
inline constexpr int STAHL_FB102_FREI = 5;

// Bits of the robustness field.
inline constexpr int ROBUSTHEIT_SCHALTER = 0x1;
inline constexpr int ROBUSTHEIT_MERKER = 0x2;

struct Materialeinstellungen {
    int32_t alt_int[3] = {0, 0, 1};   // legacy ints (1, 1 after converting an old file)
    double alt_wert[6] = {};          // legacy values
    int32_t modulindex[2] = {};       // written by the component run
    uint8_t vorspanngrad = 0;         // Vorspanngrad (DIN 4227)
    // DIN 4227
    int32_t spannungen_4227 = 1;          // "zulässige Stahl- und Betonsp."
    int32_t riss_4227 = 1;                // "Rissbreitenbeschränkung"
    int32_t bruch_4227 = 1;               // "Bruchsicherheit"
    int32_t hauptspannung_gebrauch = 1;   // "Im Gebrauchszustand"
    int32_t hauptspannung_bruch = 1;      // "Im rechnerischen Bruchzustand"
    int32_t schub_4227 = 1;               // "Schubbewehrung aus Querkr." (+ torsion)
    double buegelneigung_4227 = 90.0;
    int32_t mitgefuehrt_4227_a = 1;       // not edited
    int32_t beton_4227 = 1;               // 0..4 = B15..B55
    int32_t stahl_4227 = 2;               // 0..2
    int32_t mitgefuehrt_4227_b = 0;       // not edited
    int32_t quervorspannung = 0;          // "Kraft aus Quervorspannung"
    double quervorspannkraft = 0.0;       // kN/m
    // DIN-Fachbericht 102
    int32_t stahl_fb102 = 4;              // 0..5, 5 "frei"
    int32_t beton_fb102 = 8;              // 0..20, 8 C25/30, 20 "frei"
    int32_t anforderungsklasse = KLASSE_C;
    int32_t dekompression = 1;
    int32_t riss_fb102 = 1;
    int32_t biegung = 1;                  // "Biegung mit Längskraft"
    int32_t schub_fb102 = 1;              // "Schubbewehrung aus Querkr."
    double buegelneigung_fb102 = 90.0;
    int32_t mindestbewehrung = 1;         // "Mindestbewehrung gemäß 4.4.2.2"
    int32_t zwangmodus = ZWANG_BIEGEZWANG;
    double k = 1.0;
    double mitgefuehrt_wert = 0.3;        // not edited
    double faktor_zt = 1.0;               // concrete age factor z,t
    int32_t robustheit = ROBUSTHEIT_SCHALTER;
    int32_t randspannungen = 1;           // "Rand- und Stahlspannungen"
    int32_t biegung_situation[3] = {1, 1, 1};   // persistent/transient, accidental, earthquake
    int32_t querkraft_torsion = 1;
    int32_t querkraft_situation[3] = {1, 1, 1};
    double druckstrebenneigung = 30.0;
    double hebelarm_faktor = 0.9;
    int32_t hebelarm_modus = HEBELARM_FAKTOR;
    double nom_c = 4.5;                   // cm
    int32_t mindestquerkraft_platte = 0;
    double bh_grenze = 5.0;
    int32_t ermuedung = 1;
    // Reinforcing steel at member start and end, prestressing steel at
    // member start and end, two values carried.
    double ermuedung_faktor[6] = {1.3, 1.3, 1.5, 1.5, 1.3, 1.3};
    // Free materials
    double frei_fck = 25000.0;
    double frei_eps_c2 = -0.002;
    double frei_eps_cu = -0.0035;
    double frei_n = 2.0;
    double frei_Ecm = 3.15e7;
    double frei_fyk = 500000.0;
    double frei_ftk = 525000.0;
    double frei_eps_uk = 0.025;
    double frei_Es = 2.0e8;
    int32_t austausch = 0;  // set only for the exchange file; not stored
};

struct MaterialeinstellungenFree {
    void operator()(Materialeinstellungen* m) const;
};
using MaterialeinstellungenPtr = std::unique_ptr<Materialeinstellungen, MaterialeinstellungenFree>;

// A new record with its defaults; null when memory runs out.
Materialeinstellungen* Init_Materialeinstellungen();
void Free_Materialeinstellungen(Materialeinstellungen* m);

// The 401 bytes of the record, fields in order without gaps, little-endian;
// returns the number of bytes written (MATERIALEINSTELLUNGEN_BYTES).
int Pack_Materialeinstellungen(const Materialeinstellungen& m, unsigned char bytes[MATERIALEINSTELLUNGEN_BYTES]);

// Writes the record (version 8, seven lines): 0, 1 on a write error or when
// the record holds a value its reader refuses ("Datenfehler !!!" shown,
// nothing written); a null record writes nothing (0).  The module index is
// not used.
[[nodiscard]] int Write_Materialeinstellungen(FILE* datei, int modulindex, const Materialeinstellungen* m);

// Results of the reader.
enum Materialeinstellungen_Lesefehler : int {
    MATERIAL_GELESEN = 0,
    MATERIAL_ZU_NEU = -1,   // a record version above 8
    // 1 .. 7: the line that could not be read ("Fehler N beim Einlesen der
    // Materialeinstellungen", 4 with two forms "4a" / "4b", 5 and 6 the
    // last line with and without E_cm).
    MATERIAL_FEHLER_1 = 1, MATERIAL_FEHLER_2, MATERIAL_FEHLER_3, MATERIAL_FEHLER_4A, MATERIAL_FEHLER_4B,
    MATERIAL_FEHLER_5, MATERIAL_FEHLER_6, MATERIAL_FEHLER_VERSION,
};
// Reads a record of version 0..8 written by this writer or an older one.
// On success the record holds what the file holds (older versions take the
// defaults of the fields they lack).  A line that cannot be read (missing
// field, number not finite or out of its int, a grade or mode outside its
// list, a real number beyond what its sheet field can
// enter: a field of w characters holds at most 10^w - 1, either sign, in
// the units of the sheet; the values no sheet edits within 1e15) gives its
// message (`PrintMessage_`) and its code; the caller ends the
// component without writing, so the file stays as it is.  A version above
// 8 gives MATERIAL_ZU_NEU without message (the caller refuses the file).
// The record may hold part of the new values after a failure.  A null
// record reads nothing (0).
[[nodiscard]] int Read_Materialeinstellungen(FILE* datei, int modulindex, Materialeinstellungen* m);
