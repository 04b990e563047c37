// Validation of the uniaxial design input: code-dependent switch-offs,
// material completion (x/d limit, creep, shrinkage), section checks, surface
// forces into design rows, minimum and maximum reinforcement, the check
// blocks, the per-layer reinforcement and the strain plane of run mode 3.
#pragma once

#include <cstdio>

#include "design/bauteil_einachsig.h"

// 0 go on, 1 refuse.  Every finding is one line on `fehler` (may be null);
// corrections stay in the record.
int Check_Bemessungsdaten_Einachsig(BauteilEinachsig* b, FILE* fehler, int lagen,
                                    int zeilen_je_lastzeile);

// The message box of the validation (the user-interface library's by
// default); tests replace it.
extern void (*Meldungsbox_Eingabepruefung)(const char* text);
