// The national-annex pages of a result document: the material-side values
// and the load factors of the active national-annex document.
#pragma once

#include <cstdio>

// Each writes its page when the current object's application is 50, 54 or
// 56, or when the project holds switched-on verifications of the check
// types 41 to 44; nothing without an active document.  The verifications
// are the load library's: the caller counts those of the four types
// (Count_Nachweise_vom_Typ) and hands the sum in.
void Print_NAD_Parameter(FILE* f, int nachweise_41_44);
// The load-factor page is ready for a document that wants it; no result
// document prints it yet.
void Print_NAD_Lastfaktoren(FILE* f, int nachweise_41_44);
