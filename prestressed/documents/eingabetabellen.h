// The input tables of the check document that echo a check point's data
// before its results: the title block, the materials, the tendon layers
// and tendon types with their ducts, the reinforcing-steel layers, the
// section values and the effective widths.  Every table reads the check
// context of the point and writes into the open output document; the
// frame of the tables is that of prestressed/results/tabellenrahmen.h.
//
// The code of the point is the context's material family (0 DIN 4227 with
// DIN 1045 (7.88) materials, 1 DIN-Fachbericht 102).
#pragma once

#include <cstdio>

#include "prestressed/checks/nachweiskontext.h"

// The fixed texts of prestress degrees, bond kinds, strand kinds and duct
// forms; null outside 0..15.
inline constexpr int VORSPANNUNGSTEXTE = 16;
const char* Get_Vorspannungstext(int index);

// Title block of the point: closes the open point heading, then by the
// application number the DIN 4227 line with the degree of prestressing
// (0..2) or the name line with bridge type and category (1..5).
void Print_Nachweistitel(Nachweiskontext* k, int vorspanngrad, int kategorie, std::FILE* stream, int massstab_index);
// "Materialdaten": concrete and reinforcing steel of the code, side by side.
void Print_Materialdaten(const Nachweiskontext& k, std::FILE* stream);
// The DIN 1045 (7.88) design strength the section model uses: 0.6 beta_WN,
// never above beta_R of the grade (kN/m²).
double Get_Rechenfestigkeit_DIN1045(const Beton_DIN1045& b);

// "Spanngliedlagen": the layers with tendons and steel area, underlined
// last row and the sum of the forces when there are several.
void Print_Spanngliedlagen(const Nachweiskontext& k, std::FILE* stream);
// "Spanngliedtypen" and, when a type has a duct, "Hüllrohre"; registers
// the symbol d_v.
void Print_Spanngliedtypen(const Nachweiskontext& k, std::FILE* stream);
// Head of "Betonstahlbewehrung" (left margin x, r rows announced), the
// table left open; the row of layer k: 1, or 0 for a layer without area.
void Print_Betonstahl_Kopf(const Nachweiskontext& k, std::FILE* stream, double x, int r);
int Print_Betonstahllage(const Nachweiskontext& k, std::FILE* stream, int lage);
// The row of the reinforcing-steel tables of both documents.
void Write_Betonstahlzeile(std::FILE* stream, int k, int iDs, double s, double c, double As, double As_min);

// Section values of the full and (flanged sections) the effective section
// of the code, with the torsion values of the code.
void Print_Querschnittswerte(const Nachweiskontext& k, std::FILE* stream);
// "Mitwirkende Breiten" of n sides after DIN FB 102 as the context holds
// them, and after DIN 1075 computed while written (t: section height, cm;
// the widths are stored into the block).
void Print_Mitwirkende_Breiten_FB102(std::FILE* stream, const Mitwirkungsbreiten& b, int n);
void Print_Mitwirkende_Breiten_DIN1075(std::FILE* stream, Mitwirkungsbreiten& b, int n, double t);

// The rows of the width tables of both documents: the side i of a block
// of mode `modus` (3 and above: given widths).  bibliothek selects the
// one-decimal form of the section description.
struct Breitenzeile {
    int modus, system;
    double l, s, b, bv, beff;
};
void Write_Breitenkopf_FB102(std::FILE* stream, bool bibliothek);
void Write_Breitenzeile_FB102(std::FILE* stream, int seite, const Breitenzeile& z, bool bibliothek);
void Write_Breitenkopf_DIN1075(std::FILE* stream, bool bibliothek);
// Evaluates the rule for the side (its width stored into *beff) and writes
// the row; nothing for a zero flange width.
void Write_Breitenzeile_DIN1075(std::FILE* stream, int seite, const Breitenzeile& z, double t, double* beff,
                                bool bibliothek);
void Write_Breitenende(std::FILE* stream);
