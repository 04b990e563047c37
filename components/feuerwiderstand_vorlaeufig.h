// TEMPORARY STAND-IN for the fire-resistance class of walls and columns
// after DIN 4102-4 (Tables 31 and 35), which comes with the fire design.
#pragma once

#include <cstddef>

// tabelle 31 or 35, alpha1 the utilisation factor, d the thickness and u the
// axis distance in mm.  On success (0) fills the minimum thickness and axis
// distance (mm) and the class text; negative when no class was found.  The
// stand-in always answers -1 and leaves the outputs unchanged.
[[nodiscard]] int Get_Feuerwiderstandsklasse_Wand_Vorlaeufig(int tabelle, double alpha1, double d, double u,
                                                             double* d_min, double* u_min, char* klasse,
                                                             std::size_t klasse_groesse);
