// Conversion of a tendon row's prestress between the four input forms of
// the prestressing-steel sheet: 1 prestrain in per mille, 2 force P in kN,
// 3 steel stress in N/mm², 4 ratio P / P_zul.  The laws are those of
// prestressed/model/spannstahlgesetze.h (E, strengths in N/mm², A in cm²).
#pragma once

enum Vorspannform : int {
    VORSPANNUNG_DEHNUNG = 1,
    VORSPANNUNG_KRAFT = 2,
    VORSPANNUNG_SPANNUNG = 3,
    VORSPANNUNG_AUSNUTZUNG = 4,
};

struct Spannstahlgesetz {
    double E, A, fp01k, fpk, gamma;
    double P_zul;  // kN, for the ratio form
};

enum class Umrechnung_Status : int {
    OK = 0,
    UNERREICHBAR,     // the stress or force lies at or above fpk / gamma: no strain
    OHNE_P_ZUL,       // the ratio form with P_zul <= 0 (or not finite): nothing divided
    UNGUELTIG,        // a form outside 1..4 or a value that is not finite
};

// Converts the value from one form into the other.  On anything but OK the
// result is not written, so the row keeps what it had.
[[nodiscard]] Umrechnung_Status Convert_Vorspannung(double wert, int von, int nach, const Spannstahlgesetz& g,
                                                    double* ergebnis);
