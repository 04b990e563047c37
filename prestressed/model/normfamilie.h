// The code family of a prestressed component: the two definition sets of
// the program (DIN 4227 with DIN 1075, DIN-Fachbericht 102), stored as these
// numbers in the input file and the section library.
#pragma once

// Code family of the component.
enum class Normfamilie : int { DIN4227 = 0, FB102 = 1 };

// The family of a stored number and back, the number kept as it is (a
// reader checks the range where it reads the number).
constexpr Normfamilie Get_Normfamilie(int nummer) { return static_cast<Normfamilie>(nummer); }
constexpr int Get_Nummer(Normfamilie f) { return static_cast<int>(f); }
