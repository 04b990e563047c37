// The national-annex pages of a result document: the material-side values
// and the load factors of the active national-annex document.
#pragma once

#include <cstdio>

// Each writes its page when the current object's application is 50, 54 or
// 56, or when the project holds switched-on verifications of the check
// types 41 to 44; nothing without an active document.
void Print_NAD_Parameter(FILE* f);
void Print_NAD_Lastfaktoren(FILE* f);
