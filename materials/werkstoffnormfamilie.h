// The code family of the materials and of a design: the grades, laws and
// checks of DIN 1045 (7.88) or those of the newer codes (DIN 1045-1 and,
// by the flags of a material record, DIN-Fachbericht 102, ÖNORM B 4700 and
// EN 1992-1-1).  The material record, the material choice of the
// prestressed, footing and punching programs and the design routines share
// it.
#pragma once

#include "frame/texte.h"

// Stored files and records carry the family as these numbers;
// Normfamilie_Zahl and Normfamilie_Aus_Zahl convert at those places and keep
// any other number as it is (a reader checks the range where its file allows
// no other).  A material record keeps a stray number until
// Check_Material_Record folds one below 0 into DIN 1045 (7.88) and one above
// 1 into the newer codes; until then a test "DIN 1045 (7.88) or not" takes
// it for the newer codes, and a test for the newer codes by name takes it
// for neither.
enum class Werkstoffnormfamilie : int { DIN1045_88 = 0, NEUE_NORMEN = 1 };

constexpr int Normfamilie_Zahl(Werkstoffnormfamilie f) { return static_cast<int>(f); }
constexpr Werkstoffnormfamilie Normfamilie_Aus_Zahl(int zahl) { return static_cast<Werkstoffnormfamilie>(zahl); }
// The design code a family stands for by itself, DIN 1045 (7.88) or
// DIN 1045-1 (another number of the family kept as it is).
constexpr Bemessungsnorm Get_Familiennorm(Werkstoffnormfamilie f) { return Norm_Aus_Zahl(Normfamilie_Zahl(f)); }
