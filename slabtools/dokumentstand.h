// Whether the result document beside the input file is the document of the
// data in memory, so that an end with saving that changed nothing is saved
// without a second design run (drevofund, drevostanz).
//
// At the start the input file names no document, so the proof is what both
// files show: the input file holds exactly what the program writes for the
// data it read (written by this program's save, nothing normalised on
// reading); no crash guard stood beside it (a loaded or refused copy of a
// run that ended during its calculation); the document is there and no
// newer than the input file (a save writes the document of its design run
// first and then the input file, while a compute of a run that was not
// saved leaves a newer document); and the document names the position as a
// run would write it now.  After a compute of the session the document just
// written is the one of the data it was computed from.  A save whose last
// design run failed leaves its document one second newer than the input
// file, so the next end designs again.
#pragma once

#include <cstdint>
#include <string>

struct Dokumentstand {
    bool gueltig = false;     // the document is the one of `daten`
    std::string daten;        // the data as the document depends on them
    std::int64_t zeit = 0;    // the document's time of change (ns) then
    std::uintmax_t groesse = 0;
};

// At the start, right after the input file was read: `sicherung_da` tells
// that a crash guard stood beside it before it was read; `dateitext` is
// what the data read write into the input file now, `daten` what the
// document depends on (the file's text and what the file does not hold);
// `kopf` tells whether a document begins as a run would write it now.
[[nodiscard]] Dokumentstand Get_Dokumentstand_Start(bool sicherung_da, const std::string& dateitext,
                                                    std::string daten, bool (*kopf)(const std::string&));

// Right after a run that wrote the document of `daten` without failure.
[[nodiscard]] Dokumentstand Get_Dokumentstand_Berechnet(std::string daten);

// At the end with saving: the data are `daten` still, and the document is
// as it was then (no later run rewrote it).
[[nodiscard]] bool Is_Dokument_Der_Eingabe(const Dokumentstand& stand, const std::string& daten);

// After a save whose design run failed: the document, when there is one, is
// made newer than the input file.
void Mark_Dokument_Veraltet();
