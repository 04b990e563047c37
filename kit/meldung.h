// The message routine of the prestressed, footing and punching programs: a
// formatted text shown as a full-screen message box.  Its fatal mode ends
// the current check run (when a run frame is armed) or the program.
//
// A fatal message inside a run frame throws `Laufabbruch`; the frame catches
// it, so every destructor between the message and the frame runs and the
// run's own cleanup (work files, restored trees) happens on the way out.
// Outside a frame the program ends with exit code 999 once the box was
// confirmed (the system reports the low byte, 231).  A fatal message must
// not be raised inside a callback of a C library (the solver's residual
// routine, qsort): the unwinding may not cross C frames.
#pragma once

// Message modes; only the low byte of the mode counts, and any other
// non-zero value behaves like MELDUNGSMODUS_ZEIGEN.
enum Meldungsmodus {
    MELDUNGSMODUS_STILL = 0,   // nothing is shown
    MELDUNGSMODUS_ZEIGEN = 1,  // show and go on
    MELDUNGSMODUS_FATAL = 3,   // show, then end the run or the program
};

inline constexpr int MELDUNG_ABBRUCHCODE = 999;   // code of a fatal message
inline constexpr int MELDUNG_MAX_TEXT = 999;      // characters after formatting; longer texts are cut

// Thrown by a fatal message while a run frame is armed; carries 999.
struct Laufabbruch {
    int code;
};

// Shows the message (number is the caller's, unused here).  Returns 0 when
// it returns at all.  The text is cut into lines at every line feed.
int Show_Meldung(int nummer, int modus, const char* format, ...) __attribute__((format(printf, 3, 4)));

// 1 while a run frame is armed.
int Is_Laufrahmen_Aktiv();

// Arms the run frame for its lifetime (frames nest: the previous state comes
// back at the end).  Use through Run_Im_Laufrahmen.
class Laufrahmen {
public:
    Laufrahmen();
    ~Laufrahmen();
    Laufrahmen(const Laufrahmen&) = delete;
    Laufrahmen& operator=(const Laufrahmen&) = delete;

private:
    int vorher_;
};

// Runs body() inside an armed run frame: its result, or 999 when a fatal
// message ended it (after every object of the body was destroyed).
template <typename Body>
int Run_Im_Laufrahmen(Body&& body)
{
    Laufrahmen rahmen;
    try {
        return body();
    } catch (const Laufabbruch& abbruch) {
        return abbruch.code;
    }
}
