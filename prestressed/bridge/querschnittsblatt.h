// The working values of the bridge cross-section sheet and their way to and
// from a section record: the named dimensions of the geometry page (each a
// double under the return code of its field, dNNN), the effective-width
// fields, the torsion fields and the switches.  The record keeps no
// dimensions: storing builds the outline from them, loading measures them
// back from the outline.
#pragma once

#include <vector>

#include "prestressed/bridge/brueckenquerschnitt.h"

inline constexpr int BLATT_CODES = 700;

struct Querschnittsblatt {
    double d[BLATT_CODES];   // working values by field code (cm, dm⁴ for 502/504)
    int aktiv;               // switch "aktiv"
    int symmetrisch;         // switch "Symmetrischer Querschnitt"
    int system;              // span type (list 130), shared by both width pages
    int modus1075;           // alternative group 1 (134/135/136 -> 1/2/3)
    int modus102;            // alternative group 2 (449/450/451 -> 1/2/3)
    int wahl;                // four-way choice 295..298 (1..4)
    int t_vorgeben4227;      // switch 514
    int t_vorgeben102;       // switch 533
};

// Field codes of the effective-width pages by type: b_k, e_k pairs.
struct Breitenfelder {
    int teile;
    int b[GURTTEILE_MAX];
    int e[GURTTEILE_MAX];
};
// DIN 1075 (code 0) or DIN FB 102 (code 1); the box girder's fields cover
// all four views.  Types 0 and 4 have none.
Breitenfelder Get_Breitenfelder(int typ, int norm);

// Dimension field codes of a type (the fields of the geometry page).
const std::vector<int>& Get_Abmessungsfelder(int typ);

// Outline from the working dimensions (symmetric pairs applied first when
// the switch is on); the ring writes D and d into the h / di slots of the
// block.  y, z hold the type's point count.
void Build_Querschnittsumriss(int typ, Querschnittsblatt* b, double* y, double* z, Brueckenquerschnittswerte* w);
// The dimensions measured from the record's outline, and its symmetry switch.
void Load_Abmessungen_aus_Umriss(const BrueckenQuerschnitt& q, Querschnittsblatt* b);
// Right := left for the pairs of the type when the switch is on.
void Apply_Symmetrie(int typ, Querschnittsblatt* b);
// Mirror about the z axis (T-beam and I-beam; the other types unchanged):
// the pairs swapped, the height chained on the left kept.
void Mirror_Querschnitt_z_Achse(int typ, Querschnittsblatt* b);

void Store_Mitwirkende_Breite_DIN1075(BrueckenQuerschnitt* q, const Querschnittsblatt& b, int position);
void Store_Mitwirkende_Breite_FB102(BrueckenQuerschnitt* q, const Querschnittsblatt& b, int position);
void Load_Mitwirkende_Breite_DIN1075(const BrueckenQuerschnitt& q, Querschnittsblatt* b, int position);
void Load_Mitwirkende_Breite_FB102(const BrueckenQuerschnitt& q, Querschnittsblatt* b, int position);

// Torsion fields: 514/498/515 (DIN 4227), 533/537/543 (DIN FB 102), 502
// I_T in dm⁴, 503 reduction, 504 I_T,cal.  A given It (It mode 1) of the
// record is kept by the store.
void Store_Torsionswerte(BrueckenQuerschnitt* q, const Querschnittsblatt& b);
void Load_Torsionswerte(const BrueckenQuerschnitt& q, Querschnittsblatt* b);
// I_T (d502, dm⁴) and I_T,cal from the working dimensions.  0, or 1 when
// the scratch outline cannot be allocated (values unchanged).
int Calc_Torsionstraegheitsmoment_Blatt(int typ, Querschnittsblatt* b);
// W1, W2 (and t1, t2 where computed) from the working dimensions and the
// derived block of the section (its half-thicknesses and inner diameter).
int Calc_Torsionswiderstandsmomente_Blatt(int typ, Querschnittsblatt* b, const Brueckenquerschnittswerte& w);

// The sheet's pages into the record (position `position` of the width
// blocks), then layers, derived values and widths recomputed.
void Store_Querschnitt_aus_Blatt(BrueckenQuerschnitt* q, Querschnittsblatt* b, int position);
// The record into the pages.
void Load_Querschnitt_in_Blatt(BrueckenQuerschnitt* q, Querschnittsblatt* b, int position);
