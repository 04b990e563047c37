// Layout routines of the footing and punching documents: the column-
// oriented table writer with its column descriptors, a row-oriented table
// writer, numbered headings, text and comment lines, graphic macros, the
// margins and vertical positions of the output mark-up.
#pragma once

#include <cstdio>

struct Bewehrungsposition;

inline constexpr int OLITABLLE_GRUPPE_GROESSE = 100;
inline constexpr int OLITABLLE_TITEL_GROESSE = 45;
inline constexpr int OLITABLLE_ZEILE_MAX = 256;

// Marker values of number columns: cells without an ordinary number.
inline constexpr double OLI_MARKE_MINUS_UNENDLICH = -1e100;  // "-" and the infinity sign
inline constexpr double OLI_MARKE_UNENDLICH = 1e100;         // the infinity sign
inline constexpr double OLI_MARKE_NICHT_ERMITTELT = 2e100;   // "n.e."
inline constexpr double OLI_MARKE_AUTO = 3e100;              // "auto"
inline constexpr double OLI_MARKE_STRICHE = -2e100;          // "---"

// Marking rules of a number column.
enum OliMarkierung : int {
    OLI_MARK_ABSMIN = -2,
    OLI_MARK_MIN = -1,
    OLI_MARK_KEINE = 0,
    OLI_MARK_MAX = 1,
    OLI_MARK_ABSMAX = 2,
    OLI_MARK_ABS_BEIDE = 3,
};

// Option bits of OliTablle.
inline constexpr int OLI_OHNE_EINHEITEN = 1;     // no units line
inline constexpr int OLI_OHNE_NULLZEILEN = 2;    // rows whose number cells are all 0 are left out
inline constexpr int OLI_OHNE_ABSTAENDE = 4;     // no vertical moves around the table

// One column.  Kinds: "ZZ" row counter (no values; number = startnummer,
// at least 1, plus the row), "TXT" texts (values: const char* const*,
// one per row), "CHAR" one character per row (values: const char*),
// "GEW" chosen reinforcement (values: const Bewehrungsposition*), anything
// else the unit of a number column (values: doubles, every abstand-th one
// unless abstand is -1).
struct OliTablleSpalte {
    char gruppe[OLITABLLE_GRUPPE_GROESSE];  // group caption; "=..." continues the group before
    char titel[OLITABLLE_TITEL_GROESSE];
    char art[OLITABLLE_TITEL_GROESSE];
    int breite;
    int dezimalen;
    const void* werte;
    int abstand;
    double faktor;
    int markierung[2];
    int summe;
    int startnummer;
};

// A column array owned through Alloc_OliTablle_Spalten (n = 0 frees it).
struct OliTablleSpalten {
    OliTablleSpalte* spalte = nullptr;
    int anzahl = 0;
};
void Alloc_OliTablle_Spalten(int n, OliTablleSpalten* spalten);

// Descriptor setters (the usual five fields in one call).
void Set_OliTablle_Spalte(OliTablleSpalte* s, const char* titel, const char* art, int breite, int dezimalen,
                          const void* werte);

// Writes one table.  Nothing (0) for a null stream, switched-off table
// output or fewer than one row or column; more columns than allocated is
// a programming error: the message and the end of the program.  marke: k
// (1..n) marks the largest value of column k, -k the smallest; above n the
// largest over all number columns, below -n the smallest, 9999 both.
int OliTablle(FILE* stream, int nspalten, int nzeilen, const OliTablleSpalten* spalten, int optionen,
              int marke, int nfussnoten, const char* const* fussnoten);

// Row of the smallest magnitude, largest magnitude, smallest and largest
// value (after rounding to the decimals), marker values skipped; ties keep
// the earlier row; -1 when every value is a marker.
int Find_Tabellenwert_Absmin(int n, const double* werte, int dezimalen = 6);
int Find_Tabellenwert_Absmax(int n, const double* werte, int dezimalen = 6);
int Find_Tabellenwert_Min(int n, const double* werte, int dezimalen = 6);
int Find_Tabellenwert_Max(int n, const double* werte, int dezimalen = 6);
// 1 when the value stands for a marker.
int Is_Tabellenmarke(double wert);

// The text of one cell (static buffer, valid until the next call).
const char* Format_Tabellenzelle(const OliTablleSpalte* s, int zeile, int breite, int markiert, int markiert2);
int Is_Zahlenspalte(const OliTablleSpalte* s);

// Row-oriented table: one row per quantity, one column per value.
struct OliTabellenzeile {
    char titel[45];
    char art[15];
    int breite;
    int dezimalen;
    const double* werte;
    double faktor;
    const Bewehrungsposition* positionen = nullptr;  // the values of a "GEW" row
};
FILE* Print_Tabelle_Zeilenweise(FILE* stream, int nzeilen, int nwerte, const OliTabellenzeile* zeilen);

// Text and comment lines (formats up to 255 characters).
void Print_Textzeile(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Print_Textabsatz(FILE* stream, const char* text);
void Print_Kommentarzeile(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Print_Kommentartext(FILE* stream, const char* text);
// The text line; flag 0 adds a bold "!!" at the right margin (not satisfied).
void Print_Textzeile_Markiert(FILE* stream, const char* text, int erfuellt);
// The last text of Print_Textzeile.
const char* Get_Letzte_Textzeile();  // for tests

// Numbered headings.
void Init_Ueberschriften(int ebenen, int groessenart, int flag);
void Print_Ueberschrift(FILE* stream, int ebene, const char* text);
int Get_Ueberschriftzaehler(int ebene);  // 1..4 (for tests)

double Get_Linker_Rand();
void Set_Linker_Rand(FILE* stream, double cm);
void Reserve_Tabellenzeilen(FILE* stream, int n);
void Reserve_Textzeilen(FILE* stream, int n);
void Move_Textzeilen(FILE* stream, double n);
void Print_Grafikmakro(FILE* stream, double breite, double hoehe, double groesse, const char* datei);
// '=' when |a - b| rounds to 0 at the decimals, else '<' or '>'.
char Get_Vergleichszeichen(double a, double b, int dezimalen);

// Verdicts are decided on the values as computed: a value counts as equal
// to its limit only within 1e-9 (the noise of the arithmetic).
// Get_Nachweisvergleich: -1, 0 or 1 for a below, at or above b.
int Get_Nachweisvergleich(double a, double b);
// The sign that goes with it: '<', '=' or '>'.
char Get_Nachweiszeichen(double a, double b);
// The value of a verdict as printed against its limit: in the printf
// format given for one double ("%.2f", "%.2g") while the printed number
// stands on the same side of the limit as the value, else with as many
// decimals as show it (at most 9).  The text lives until the fourth
// call after.
const char* Format_Nachweiswert(double wert, double grenze, const char* format);
// A value and a limit printed both with "%.*f": the decimals, from
// 'stellen' on (at most 9), at which the printed numbers compare as the
// values do.
int Get_Nachweisstellen(double wert, double grenze, int stellen);

// Output switches: the explanations switch of the project file turns the
// comment lines, the symbol list and the literature list on or off.
void Set_Erlaeuterungsausgabe(int an);
void Set_Tabellenausgabe(int an);  // for tests
