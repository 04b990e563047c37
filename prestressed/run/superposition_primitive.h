// Row-wise arithmetic of the superposition: one row per result point, on
// two shapes of matrix, each operation in a form without and (where the
// superposition tracks origins) with origin cells kept in step.
//
// Common parameters: source, source column offset, count (components
// handled, at most the n of the destination; 0 or less changes nothing),
// the destination record (where the operation writes: the destination,
// its first row (source row i goes to destination row first + i), its
// column offset and, for the flagged forms, its flags), one or two factors
// f and g, and the origin arguments:
//   entry form ("_Herkunft"): one entry per factor; the destination cell of
//     the row and component gets the entry of the factor whose value was
//     taken;
//   chain form ("_Kette"): the source carries its own table; the cell gets a
//     copy of the source cell (an Extremblock's cell of the same row,
//     component and side that was taken; a Wertematrix's extra cell 0),
//     scaled by the factor taken.
// Initialising and updating replace the destination cell, adding extends
// it.  Values are always computed; the status is 0 when an origin step
// failed (out of memory) or the destination record is not valid (then
// nothing is written), else 1.  No allocation besides origin pools.
#pragma once

#include "prestressed/run/herkunft.h"

#include <cstddef>
#include <cstdint>

struct Wertematrix {
    double* werte = nullptr;
    int32_t zeilen = 0;
    int32_t spalten = 0;
    int32_t stride = 0;  // doubles from one row to the next
};

// Row i holds at i*stride + min offset n vectors of n values (vector j: the
// state at the minimum of component j), at i*stride + max offset the same
// for the maxima.  Vector j of a part begins at part offset + column
// offset + j*n.
struct Extremblock {
    double* werte = nullptr;
    int32_t zeilen = 0;
    int32_t n = 0;
    int32_t stride = 0;
    int32_t min_offset = 0;
    int32_t max_offset = 0;
};

// Where an operation on a Wertematrix writes.
struct Werteziel {
    Wertematrix* matrix = nullptr;
    int zeile = 0;   // destination row of source row 0
    int spalte = 0;  // column offset
};
// Where an operation on an Extremblock writes; the flags (one per row of
// the block) are read and written by the flagged forms only and may be
// null there.
struct Extremziel {
    Extremblock* block = nullptr;
    int zeile = 0;   // destination row of source row 0
    int spalte = 0;  // column offset inside each vector part
    int32_t* flags = nullptr;
};
// True when the destination is there, its sizes are not negative, it has
// values when it has rows and components, and the first row and the column
// offset are not negative.
[[nodiscard]] bool Is_Gueltig_Werteziel(const Werteziel& z);
[[nodiscard]] bool Is_Gueltig_Extremziel(const Extremziel& z);

// Origin arguments of the entry and chain forms.
struct Herkunftsangabe {
    const Herkunftseintrag* eintrag[2] = {nullptr, nullptr};  // entry form: per factor f, g
    const Herkunftstabelle* quelle = nullptr;                 // chain form: the source's table
    Herkunftstabelle* ziel = nullptr;                         // destination table
};

// ---- Wertematrix -> Wertematrix ------------------------------------------------
int Set_Werte(const Wertematrix& q, int q_spalte, int anzahl, const Werteziel& z, double f);
int Set_Werte_Herkunft(const Wertematrix& q, int q_spalte, int anzahl, const Werteziel& z, double f,
                       const Herkunftsangabe& h);
int Add_Werte(const Wertematrix& q, int q_spalte, int anzahl, const Werteziel& z, double f);
int Add_Werte_Herkunft(const Wertematrix& q, int q_spalte, int anzahl, const Werteziel& z, double f,
                       const Herkunftsangabe& h);

// ---- Wertematrix -> Extremblock ------------------------------------------------
int Init_Extrem_Werte(const Wertematrix& q, int q_spalte, int anzahl, const Extremziel& z, double f, double g);
int Init_Extrem_Werte_Herkunft(const Wertematrix& q, int q_spalte, int anzahl, const Extremziel& z, double f,
                               double g, const Herkunftsangabe& h);
int Init_Extrem_Werte_Kette(const Wertematrix& q, int q_spalte, int anzahl, const Extremziel& z, double f, double g,
                            const Herkunftsangabe& h);
int Update_Extrem_Werte(const Wertematrix& q, int q_spalte, int anzahl, const Extremziel& z, double f, double g);
int Update_Extrem_Werte_Herkunft(const Wertematrix& q, int q_spalte, int anzahl, const Extremziel& z, double f,
                                 double g, const Herkunftsangabe& h);
int Update_Extrem_Werte_Kette(const Wertematrix& q, int q_spalte, int anzahl, const Extremziel& z, double f,
                              double g, const Herkunftsangabe& h);
// g == 0 (either sign): one-sided, f*x goes to the min side where f*x_j < 0,
// else to the max side.
int Add_Extrem_Werte(const Wertematrix& q, int q_spalte, int anzahl, const Extremziel& z, double f, double g);
int Add_Extrem_Werte_Herkunft(const Wertematrix& q, int q_spalte, int anzahl, const Extremziel& z, double f,
                              double g, const Herkunftsangabe& h);
// Flagged forms: a row whose source flag is 0 is skipped.  Merge updates
// (factors 1) where there are no destination flags or the row's flag is set,
// else initialises; the destination flag gets the source flag OR-ed in.
// Initialise copies every flagged row and sets the destination flag.
int Merge_Extrem_Werte_Punktweise(const Wertematrix& q, const int32_t* q_flags, int q_spalte, int anzahl,
                                  const Extremziel& z);
int Init_Extrem_Werte_Punktweise(const Wertematrix& q, const int32_t* q_flags, int q_spalte, int anzahl,
                                 const Extremziel& z);
int Merge_Extrem_Werte_Punktweise_Kette(const Wertematrix& q, const int32_t* q_flags, int q_spalte, int anzahl,
                                        const Extremziel& z, const Herkunftsangabe& h);
int Init_Extrem_Werte_Punktweise_Kette(const Wertematrix& q, const int32_t* q_flags, int q_spalte, int anzahl,
                                       const Extremziel& z, const Herkunftsangabe& h);

// ---- Extremblock -> Extremblock ------------------------------------------------
int Init_Extrem_Extrem(const Extremblock& q, int q_spalte, int anzahl, const Extremziel& z, double f, double g);
int Init_Extrem_Extrem_Kette(const Extremblock& q, int q_spalte, int anzahl, const Extremziel& z, double f,
                             double g, const Herkunftsangabe& h);
int Update_Extrem_Extrem(const Extremblock& q, int q_spalte, int anzahl, const Extremziel& z, double f, double g);
int Update_Extrem_Extrem_Kette(const Extremblock& q, int q_spalte, int anzahl, const Extremziel& z, double f,
                               double g, const Herkunftsangabe& h);
int Add_Extrem_Extrem(const Extremblock& q, int q_spalte, int anzahl, const Extremziel& z, double f, double g);
int Add_Extrem_Extrem_Kette(const Extremblock& q, int q_spalte, int anzahl, const Extremziel& z, double f, double g,
                            const Herkunftsangabe& h);
int Merge_Extrem_Extrem_Punktweise(const Extremblock& q, const int32_t* q_flags, int q_spalte, int anzahl,
                                   const Extremziel& z);
int Init_Extrem_Extrem_Punktweise(const Extremblock& q, const int32_t* q_flags, int q_spalte, int anzahl,
                                  const Extremziel& z);
int Merge_Extrem_Extrem_Punktweise_Kette(const Extremblock& q, const int32_t* q_flags, int q_spalte, int anzahl,
                                         const Extremziel& z, const Herkunftsangabe& h);
int Init_Extrem_Extrem_Punktweise_Kette(const Extremblock& q, const int32_t* q_flags, int q_spalte, int anzahl,
                                        const Extremziel& z, const Herkunftsangabe& h);

// The min and max candidate for component j of a source row among f and g
// times its min and max vector j: the smallest (ties: the one with g) and
// the largest (ties: the one with f).  For tests: the primitives above
// choose through the same routine.
struct Extremkandidat {
    double faktor;
    int seite;       // source vector: 0 min, 1 max
    int faktorwahl;  // 0 f, 1 g
};
void Select_Extremkandidaten(const Extremblock& q, int zeile, int q_spalte, int j, double f, double g,
                             Extremkandidat* min_kandidat, Extremkandidat* max_kandidat);

// Search by halving: comparator(key, element) 0 found, negative below,
// positive above.  None for a count of 0.
const void* Search_Sortiert(const void* schluessel, const void* feld, size_t anzahl, size_t groesse,
                            int (*vergleich)(const void*, const void*));
