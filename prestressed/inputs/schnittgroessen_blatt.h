// The sheet "SCHNITTGRÖSSEN": the six internal forces N, Qy, Qz, T, My, Mz
// of every load case of the definitions model in one table, typed or
// imported from a text file.  The model holds them in the principal axes of
// the cross-section; the sheet may show them in the global y/z system and
// rotates the shear forces and moments between the two.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// One row of forces in the order N, Qy, Qz, T, My, Mz.
struct Schnittgroessenzeile {
    double k[6] = {};
};
enum Schnittgroesse : int { SG_N = 0, SG_QY, SG_QZ, SG_T, SG_MY, SG_MZ };

// a' = c a − s b, b' = a s + c b.
void Rotate_Paar(double c, double s, double a, double b, double* a_neu, double* b_neu);
// Rotates the force pairs (Qy, Qz) and (My, Mz) of every row by the
// principal-axes angle alpha (degrees): direction −1 from the principal to
// the global system, +1 back.  Nothing changes for |alpha| < 0.00001 (or a
// non-finite angle).
void Rotate_Schnittgroessen(int richtung, double alpha, std::vector<Schnittgroessenzeile>* zeilen);

// No internal force (kN) or moment (kNm) of a member reaches this; a larger
// number in an import is damage and would overflow in the rotation of the
// axes and the checks.
inline constexpr double SCHNITTGROESSE_MAX = 1.0e9;

// Reads six numbers per row, in order, from the open text file (numbers
// separated by any white space; line ends have no meaning of their own):
// 0 when every row was filled, 1 when reading stopped at a row for which
// six finite numbers within SCHNITTGROESSE_MAX could not be read (that row
// and the following keep their values).  Numbers beyond the last row are
// ignored.
[[nodiscard]] int Read_Schnittgroessen_Datei(FILE* datei, std::vector<Schnittgroessenzeile>* zeilen);

// The import file name kept for the run (blank at the start; for tests).
const std::string& Get_Schnittgroessen_Importdatei();

// The sheet with the principal-axes angle alpha (degrees) of the current
// section, the module's coordinate system choice (1 global, 2 principal;
// stored on take-over) and the folder the file dialog starts in: 1 taken
// over (or nothing to show), 0 cancelled.
int Edit_Schnittgroessen(double alpha, int* system, const char* ordner);
// The main-menu button: the angle of the module's section, the module's
// choice, the position's folder.
int Edit_Schnittgroessen();
