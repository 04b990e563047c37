// What the check run hands to the checks while it works on a block of
// points: the first point of the block, the reader of the point-parameter
// file, and where the check-point driver prints (the result document and the
// opening of a point's output section).  The run sets them; the checks and
// the document read them.  Outside a run: point 0, no reader, no output.
//
// Ownership: the reader and the callbacks are the run's and stay valid until
// the run sets them again (null or an empty record at its end).
#pragma once

#include <cstdio>

// The first point of the block that the engine is processing: the one
// place that holds it.  The engine sets it when it moves to the next block
// and back to 0 when a pass or the run ends.
void Set_Erster_Punkt_des_Blocks(int erster);
int Get_Erster_Punkt_des_Blocks();
// Index in the block plus the first point of the block.
int Get_Globale_Punktnummer(int index_im_block);

// The reader of the point-parameter file ("nwp2.xtr",
// prestressed/run/xtr_dateien.h) the checks read the records of their points
// through; null: none.
struct Nachweisparameterleser;
void Set_Nachweisparameterleser(Nachweisparameterleser* leser);
Nachweisparameterleser* Get_Nachweisparameterleser();

// Where the driver prints: the result document and the opening of a
// point's output section, provided by the engine; none by default.
struct Nachweisausgabe {
    FILE* (*dokument)() = nullptr;                    // the open result document, or null
    int (*begin_abschnitt)(int punkt, int flags) = nullptr;  // non-zero when the point's section is enabled
    int (*ausgabeart)(int punkt) = nullptr;           // Ausgabeart of the point (1..3, 0 none)
};
void Set_Nachweisausgabe(const Nachweisausgabe& a);
const Nachweisausgabe& Get_Nachweisausgabe();
