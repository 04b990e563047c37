// Whether the result document beside the input file is the document of the
// data in memory, so that an end with saving that changed nothing is saved
// without a second design run (drevofund, drevostanz).
//
// The proof of the file beside the input is frame/eingabedokument.h, as for
// drevo: after a save both files carry one time, and at the start the
// input file holds exactly what the program writes for the data it read
// and the document names the position as a run would write it now.  Beyond
// it: no crash guard stood beside the input file at the start (a loaded or
// refused copy of a run that ended during its calculation), and the data
// compared at the end are all the document depends on (the file's text
// and what the file does not hold).  After a compute of the session the
// document just written is the one of the data it was computed from.  A
// save whose last design run failed leaves its document one second newer
// than the input file, so the next end designs again.
#pragma once

#include "frame/eingabedokument.h"

#include <string>

struct Dokumentstand {
    Eingabedokument dokument;  // the document and the input file it belongs to
    std::string daten;         // the data as the document depends on them
    Dokumentherkunft herkunft = Dokumentherkunft::SPEICHERLAUF;  // START or SITZUNG when valid
};

// At the start, right after the input file was read: `sicherung_da` tells
// that a crash guard stood beside it before it was read; `dateitext` is
// what the data read write into the input file now, `daten` what the
// document depends on; `kopf` tells whether a document begins as a run
// would write it now.
[[nodiscard]] Dokumentstand Get_Dokumentstand_Start(bool sicherung_da, const std::string& dateitext,
                                                    std::string daten, bool (*kopf)(const std::string&));

// Right after a compute of the session that wrote the document of
// `dateitext` and `daten` without failure.
[[nodiscard]] Dokumentstand Get_Dokumentstand_Berechnet(const std::string& dateitext, std::string daten);

// At the end with saving, before the input file is written: where the
// document beside it comes from when it is the one of the data (they write
// `dateitext` and are `daten` still, and the document is as it was then);
// SPEICHERLAUF when it is not.
[[nodiscard]] Dokumentherkunft Get_Dokumentherkunft_Ende(const Dokumentstand& stand, const std::string& dateitext,
                                                         const std::string& daten);

// After a save that wrote `dateitext` and whose document is the one of it
// (from `herkunft`, or written by the save's design run without failure):
// both files take one time (Set_Eingabedokument_Zeit).
void Set_Dokumentstand_Gespeichert(const Dokumentstand& stand, Dokumentherkunft herkunft,
                                   const std::string& dateitext);

// After a save whose design run failed: the document, when there is one, is
// made newer than the input file.
void Mark_Dokument_Veraltet();
