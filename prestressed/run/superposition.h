// The superposition engine per verification: for a block of result points
// it forms the results of every extremisation and load collective of a
// verification, lets the verification's check plug-in evaluate them,
// combines them into the verification's result (the pointwise extreme over
// its definitions), hands every partial and total result to the output
// hooks, and merges the check results into the run summary per point.
//
// Two paths: in memory, for plug-ins without a point computation, and
// point by point through a private scratch file (Run_Superposition_
// Punktweise), for those with one.
//
// Ownership: every result record is owned by the engine for one
// verification of one block; the run owns the Gesamtergebnis.  Records are
// RAII handles (unique_ptr with the record's Free_* as deleter).
// Status returns: 1 success, 0 failure.
#pragma once

#include "kit/werteliste.h"
#include "prestressed/run/herkunft.h"
#include "prestressed/run/nachweisplugin.h"
#include "prestressed/run/superposition_primitive.h"
#include "prestressed/run/superposition_regeln.h"

#include <cstdint>
#include <memory>
#include <vector>

struct DefNachweis;
struct DefNachweisliste;
struct DefExtremierung;
struct DefLastkollektiv;

// ---- result records (one row per point of the block; p components, a check results) ----

// The verification's result: component extremes (Extremblock p, min 0,
// max p*p) and check-result extremes (Extremblock a behind them).
struct Superpositionsergebnis {
    int32_t zeilen = 0, p = 0, a = 0;
    int initialisiert = 0;
    std::vector<double> werte;
    std::vector<int32_t> flags;  // per row
    Extremblock komponenten;
    Extremblock ergebnisse;
    HerkunftstabellePtr tab_komponenten;  // with origin tracking only
    HerkunftstabellePtr tab_ergebnisse;
};

// One extremisation: component extremes, the check results of its 2p
// extreme vectors (min vectors first, a values each), check-result extremes.
struct Extremierungsergebnis {
    int32_t zeilen = 0, p = 0, a = 0;
    int initialisiert = 0;
    std::vector<double> werte;
    std::vector<int32_t> flags;
    Extremblock komponenten;
    Extremblock ergebnisse;
    HerkunftstabellePtr tab_komponenten;
    HerkunftstabellePtr tab_ergebnisse;
    double* Vektorergebnis(int zeile, int komponente, int seite);
};

// One load collective: its component vector and check-result vector per row.
struct Lastkollektivergebnis {
    int32_t zeilen = 0, p = 0, a = 0;
    int initialisiert = 0;
    std::vector<double> werte;
    std::vector<int32_t> flags;
    Wertematrix vektor;
    Wertematrix ergebnis;
    HerkunftstabellePtr tabelle;  // one extra cell per row
};

// The run summary of a block: per point `anzahl` values (PUNKTEXTREMWERTE
// in the run), a flag word, and with tracking one extra cell per value.
struct Gesamtergebnis {
    int32_t zeilen = 0, anzahl = 0;
    int initialisiert = 0;
    std::vector<double> werte;
    std::vector<int32_t> flags;
    HerkunftstabellePtr tabelle;
    double* Zeile(int i) { return werte.data() + static_cast<size_t>(i) * static_cast<size_t>(anzahl); }
};

// Sized from the verification's description (points of the block, p, a);
// all values and flags 0; tables while tracking is on.  None without
// type data or description, for sizes beyond the memory or no memory.
Superpositionsergebnis* Create_Superpositionsergebnis(const DefNachweis* v, int index);
Extremierungsergebnis* Create_Extremierungsergebnis(const DefNachweis* v, int index);
Lastkollektivergebnis* Create_Lastkollektivergebnis(const DefNachweis* v, int index);
void Free_Superpositionsergebnis(Superpositionsergebnis* r);
void Free_Extremierungsergebnis(Extremierungsergebnis* r);
void Free_Lastkollektivergebnis(Lastkollektivergebnis* r);
Gesamtergebnis* Create_Gesamtergebnis(int punkte, int werte);
void Free_Gesamtergebnis(Gesamtergebnis* g);

struct Superpositionsergebnis_Loeschen {
    void operator()(Superpositionsergebnis* r) const { Free_Superpositionsergebnis(r); }
};
struct Extremierungsergebnis_Loeschen {
    void operator()(Extremierungsergebnis* r) const { Free_Extremierungsergebnis(r); }
};
struct Lastkollektivergebnis_Loeschen {
    void operator()(Lastkollektivergebnis* r) const { Free_Lastkollektivergebnis(r); }
};
struct Gesamtergebnis_Loeschen {
    void operator()(Gesamtergebnis* g) const { Free_Gesamtergebnis(g); }
};
using SuperpositionsergebnisPtr = std::unique_ptr<Superpositionsergebnis, Superpositionsergebnis_Loeschen>;
using ExtremierungsergebnisPtr = std::unique_ptr<Extremierungsergebnis, Extremierungsergebnis_Loeschen>;
using LastkollektivergebnisPtr = std::unique_ptr<Lastkollektivergebnis, Lastkollektivergebnis_Loeschen>;
using GesamtergebnisPtr = std::unique_ptr<Gesamtergebnis, Gesamtergebnis_Loeschen>;

// ---- output hooks of a check group -------------------------------------------------------
// Before-hooks answer 0 to refuse, after-hooks 0 to report a failure.
// Every hook is optional.
struct Ausgabehaken {
    int (*vor_nachweis)(Werteliste* w, const DefNachweis* v, void* daten, int index) = nullptr;
    int (*vor_extremierung)(Werteliste* w, const DefNachweis* v, const DefExtremierung* x, void* daten,
                            int index) = nullptr;
    int (*nach_extremierung)(Werteliste* w, const DefNachweis* v, const DefExtremierung* x,
                             Extremierungsergebnis* e, void* daten, int index) = nullptr;
    int (*vor_lastkollektiv)(Werteliste* w, const DefNachweis* v, const DefLastkollektiv* lk, void* daten,
                             int index) = nullptr;
    int (*nach_lastkollektiv)(Werteliste* w, const DefNachweis* v, const DefLastkollektiv* lk,
                              Lastkollektivergebnis* e, void* daten, int index) = nullptr;
    void* gruppen[4] = {};  // load-collective groups: never called (the run reads no groups)
    int (*nach_nachweis)(Werteliste* w, const DefNachweis* v, Superpositionsergebnis* e, void* daten,
                         int index) = nullptr;
    void* daten = nullptr;
};

// ---- switches of the run -----------------------------------------------------------------

// Origin tracking: every Create reads it.  Returns the previous state.
int Set_Herkunftsverfolgung(int an);
int Get_Herkunftsverfolgung();
// The verification whose results are merged into the run summary (none
// outside Merge_Gesamtergebnis).
const DefNachweis* Get_Aktueller_Nachweis();

// ---- the engine -----------------------------------------------------------------------------

using Nachweisfilter_Fn = int (*)(const DefNachweis* v, void* daten);

// Every verification of the list that passes the filter; 0 as soon as one
// fails.
[[nodiscard]] int Calc_Nachweise(const DefNachweisliste* liste, Gesamtergebnis* gesamt, int index,
                                 Nachweisfilter_Fn filter, void* filterdaten);
[[nodiscard]] int Run_Superposition_Nachweis(const DefNachweis* v, Gesamtergebnis* gesamt, int index);
[[nodiscard]] int Run_Superposition_Speicher(const DefNachweis* v, SuperpositionsergebnisPtr& ergebnis, int index);
[[nodiscard]] int Run_Superposition_Punktweise(const DefNachweis* v, SuperpositionsergebnisPtr& ergebnis, int index);
[[nodiscard]] int Calc_Extremierung(const DefNachweis* v, const DefExtremierung* x, Superpositionsergebnis* s,
                                    int index);
[[nodiscard]] int Calc_Lastkollektiv(const DefNachweis* v, const DefLastkollektiv* lk, Superpositionsergebnis* s,
                                     int index);
int Merge_Extremierungsergebnis(Extremierungsergebnis* e, Superpositionsergebnis* s);
int Merge_Lastkollektivergebnis(Lastkollektivergebnis* e, Superpositionsergebnis* s);
[[nodiscard]] int Merge_Gesamtergebnis(Werteliste* w, const DefNachweis* v, Superpositionsergebnis* s,
                                       Gesamtergebnis* g, Plugin_Zusammenfuehrung hook);
// Takes the check-result vector of extreme vector (j, side) of row i into
// the record's check-result extremes (initialising while the row's flag is
// 0; with tables the cell gets the origin entry `h`) and ORs the flags in.
void Take_Vektorergebnis(Extremierungsergebnis& e, int i, int j, int seite, const Herkunftseintrag& h, int32_t flags);
void Call_Plugin_Abschluss(Werteliste* w, int32_t* flags, Extremblock& ergebnisse, Plugin_Vektorabschluss vektor,
                           Plugin_Punktabschluss punkt);

// Index of the number in a sorted array, or -1.
int Find_Sortierte_Nummer(int32_t nummer, const int32_t* feld, int anzahl);
