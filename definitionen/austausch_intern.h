// Pieces the exchange files share among themselves (not for other callers).
#pragma once

struct DefKopf;

// Removes the rows of every verification of the current verification root
// that refer to the action or load case (before it is freed).
void Entferne_Def_Referenzen(DefKopf* objekt);
