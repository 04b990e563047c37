// Whether the result document beside the project file is the document of
// the project file as the start read it, so that a reopened position ended
// with saving and without a change is saved without a second design run
// (which would stop at every bar choice again).
//
// The project file names no document, so the proof is what both files show
// at the start: the project file holds exactly what the program writes for
// the data it read (written by this program's save, nothing normalised on
// reading); no crash guard stood beside it (a loaded or refused copy of a
// run that ended during its calculation); the document is there and no
// newer than the project file (a save writes the document of its design run
// first and then the project file, while a compute of a run that was not
// saved leaves a newer document); and the document names the position and
// the program version as a run would now.  A save whose last design run
// failed leaves its document one second newer than the project file, so the
// next end designs again.
#pragma once

#include <cstdint>
#include <string>

struct Dokumentstand {
    bool gueltig = false;     // the proof held at the start
    std::string eingabe;      // the project file as read
    std::int64_t zeit = 0;    // the document's time of change (ns) at the start
    std::uintmax_t groesse = 0;
};

// At the start, right after the project file was read: `sicherung_da` tells
// that a crash guard stood beside it before it was read.
[[nodiscard]] Dokumentstand Get_Dokumentstand_Start(bool sicherung_da);

// At the end with saving: the data write the project file as read, and the
// document is as it was at the start (no compute of this run rewrote it).
[[nodiscard]] bool Is_Dokument_Der_Eingabe(const Dokumentstand& stand);

// After a save whose design run failed (Berechnung_Veraltet still set):
// the document, when there is one, is made newer than the project file.
void Mark_Dokument_Veraltet();
